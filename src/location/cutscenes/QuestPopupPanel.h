#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/Event.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"
#include "ui/panels/Panel.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class Animator;
class Button;
class HorizontalLayoutGroup;
class Image;
class Node;
class Sprite;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class HardCurrencyPanel;
class IAssetFactory;
class LivesPanel;
class PriceGroup;
class QuestChapterLibItem;
class QuestController;
class QuestLibItem;
class QuestRangeLibItem;
class SettingsPanel;
class SimpleTextButton;
class SoftCurrencyPanel;

/// A popup over the location for one quest of the current chapter, or a chain of quests shown as
/// steps: its picture, title and soft price, step checkboxes with a counter, a complete button,
/// copies of the four HUD counters that open their windows, and keys flying from the
/// soft-currency counter into the price when the quest is paid. The location's quest-popup state
/// listens to its decline, confirm and done events.
class QuestPopupPanel : public OverlayPanel {
    STAGE_COMPONENT(QuestPopupPanel)

public:
    /// One quest shown: its record and its place in the chapter (which picks its picture).
    struct QuestEntry {
        Core::Shared<QuestLibItem> lib;
        int order = 0;
    };

    static constexpr float KeyFlightInterval = 0.3f;
    static constexpr float KeyFlightDuration = 0.9f;
    static constexpr float KeyShrinkDelay = 0.3f;
    static constexpr float KeyShrinkDuration = 0.6f;
    static constexpr float CheckboxShowDelay = 0.3f;
    static constexpr float CounterUpdateDelay = 0.4f;
    static constexpr float LastStepHold = 1.2f;

    QuestPopupPanel();

    Core::Event<> OnDone;
    Core::Event<> OnDecline;
    Core::Event<> OnQuestConfirmed;
    Core::Event<Core::Shared<QuestLibItem>> OnButtonClick;

    /// The id of the quest shown (the last entry's), 0 before the first show.
    int QuestId() const { return _questId; }

    /// The quests shown at the next show, in order; with several the last one's data stays shown.
    void SetQuests(std::vector<QuestEntry> quests) { _quests = std::move(quests); }
    /// Shows the shown quest as the first step of a chain with the quests after it; call it after
    /// `Show`, since showing loads the quest data afresh. A second call replaces the first's steps.
    void SetMerged(std::vector<Core::Shared<QuestLibItem>> mergeQuests);
    /// The paying animation: keys fly into the price, then the next checkbox ticks.
    Core::Shared<Core::Process> ShowComplete();
    void SetIcon(Core::Shared<Stage::Sprite> sprite);
    /// Closes the panel and calls back once it has hidden.
    void ClosePanel(Core::Callback<void()> callback);
    /// Preloads the quest's assets, then calls back.
    void LoadBundles(const Core::Shared<QuestLibItem>& quest, Core::Callback<void()> callback);
    void OpenBundlesDownloadWindow();

    /// Whether the quest, or one after it, needs a bundle that is neither cached nor shipped.
    static bool CheckNeedUpdateBundlesForQuest(const QuestLibItem& quest);

    const Core::Shared<QuestLibItem>& CurrentQuest() const { return _currentQuest; }
    bool HasCheckBoxes() const { return !_checkBoxes.empty(); }
    const std::vector<Core::Ref<Stage::Animator>>& CheckBoxes() const { return _checkBoxes; }
    int CompleteCheckboxes() const { return _completeCheckboxes; }

    void Bind(Core::Fields& fields) override;

protected:
    void PerformBeforeShow() override;
    void PerformAfterShow() override;
    void PerformBeforeHide() override;
    void PerformAfterHide() override;
    void PerformDispose() override;
    void Close() override;

private:
    void LoadQuestData();
    void ClearCheckBoxes();
    void ReloadRange();
    void SetQuestInfo(const QuestEntry& entry);
    void AttachListeners();
    void DetachListeners();
    void ShowHudPanels();
    void HideHudPanels();
    void DisposeHudPanels();

    void OnHardCurrencyClick(Core::Ref<BaseButton> button);
    void OnLivesClick(Core::Ref<BaseButton> button);
    void OnSettingsClick(Core::Ref<BaseButton> button);
    void OnSoftCurrencyClick();
    void OnCompleteClick(Core::Ref<BaseButton> button);
    void DispatchOnClick();
    void OnItemClick(Core::Shared<QuestLibItem> quest);
    void RangeComplete(Core::Shared<QuestRangeLibItem> completed, Core::Shared<QuestRangeLibItem> next);
    void RunProcesses();

    Stage::Sequence ShowKeyFly(bool last);
    Core::Routine WaitHidden(Core::Callback<void()> callback);

    Core::Ref<HardCurrencyPanel> _hardCurrencyPanel;
    Core::Ref<LivesPanel> _livesPanel;
    Core::Ref<SoftCurrencyPanel> _softCurrencyPanel;
    Core::Ref<SettingsPanel> _settingsPanel;
    Core::Ref<Stage::Image> _preview;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Node> _checkbox;
    Core::Ref<Stage::HorizontalLayoutGroup> _stepsLayoutGroup;
    Core::Ref<Stage::HorizontalLayoutGroup> _checkboxContainer;
    Core::Ref<Stage::Text> _checkboxCounter;
    Core::Ref<PriceGroup> _softPrice;
    Core::Ref<SimpleTextButton> _completeButton;
    Core::Ref<Stage::Text> _completeButtonTitle;
    Core::Ref<Stage::Node> _key;
    Core::Ref<Stage::Button> _tapAnywhereElse;

    int _currentTransaction = -1;
    int _questId = 0;
    std::vector<QuestEntry> _quests;
    Core::Ref<QuestController> _questController;
    Core::Shared<QuestChapterLibItem> _currentChapter;
    Core::Shared<QuestLibItem> _currentQuest;
    Core::Shared<IAssetFactory> _chapterFactory;
    std::vector<Core::Shared<QuestLibItem>> _mergeQuests;
    std::vector<Core::Ref<Stage::Animator>> _checkBoxes;
    int _completeCheckboxes = 0;
    std::deque<Core::Shared<Core::Process>> _processes;
    Core::Shared<Core::Process> _currentProcess;
    Core::Shared<Core::Process> _itemProcess;
    bool _isItemPressed = false;
    bool _listenersAttached = false;
    bool _questCompleted = false;  // nothing sets it: closing always declines
};

}  // namespace Quorlin::Game
