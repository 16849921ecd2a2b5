#pragma once

#include <array>
#include <string>

#include "base/Ref.h"
#include "stage/tween/Tween.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class GameCycleItemView;
class MetaTutorialOverlayContent;

/// Explains the game's cycle when soft currency runs short: beat levels, complete tasks, then
/// renovate, dress up and make up. It shows the next level's number, reveals the three cycle
/// items one after another and offers to play that level or to open the quest window. The HUD
/// hub makes it once per loading run and loads it before each show.
class MetaTutorialOverlay : public Overlay {
    STAGE_COMPONENT(MetaTutorialOverlay)

public:
    static constexpr float MainItemShowTime = 0.5f;
    /// When, after the main item starts, the first cycle item follows.
    static constexpr float FirstItemAt = 0.4f;

    /// From Load until the overlay's object is disabled; the quest window starts no quest then.
    static bool IsActive() { return _isActive; }

    /// Prepares the overlay; `fromQuest` when the quest window stays open below it.
    void Load(bool fromQuest);

    void PrepareForAnimation(float delay) override;
    void ClearAnimation() override;

    void Bind(Core::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    /// A screen that turns while the overlay shows: the new orientation's layout takes its place,
    /// shown whole, and its buttons take the taps.
    void OnLateUpdate() override;

protected:
    void AnimateShowChildren() override;
    void AnimateHideChildren() override;

private:
    /// The layout of the current orientation.
    Core::Ref<MetaTutorialOverlayContent> Content() const;
    void TakeContent();
    /// The tooltips, the level's number and the button labels of the layout taken.
    void FillTexts();
    /// Swaps to the layout of the orientation the screen has now, as its show leaves it.
    void TakeTurnedContent();
    /// Listens to the buttons of the layout shown now, and to no other.
    void ListenToButtons();
    void StopListening();
    Stage::Sequence AnimateMainItem();
    void ShowNextItem();
    /// "Level 12" on the play button and the tasks' word on the other.
    void SetButtonLabels(const std::string& levelNumber);
    void OnLevelBtnClick(Core::Ref<BaseButton> button);
    void OnQuestBtnClick(Core::Ref<BaseButton> button);

    static inline bool _isActive = false;
    static inline int _tempIdCounter = 0;

    Core::Ref<MetaTutorialOverlayContent> _horContent;
    Core::Ref<MetaTutorialOverlayContent> _verContent;
    Core::Ref<MetaTutorialOverlayContent> _takenContent;
    Core::Ref<GameCycleItemView> _beatLevels;
    Core::Ref<GameCycleItemView> _completeTasks;
    Core::Ref<GameCycleItemView> _makeupDressupRenovate;
    Core::Ref<Stage::CanvasGroup> _mainItem;
    Core::Ref<Stage::Text> _levelNumber;
    std::array<Core::Ref<GameCycleItemView>, 3> _items;
    int _currentItemIndex = -1;
    bool _fromQuest = false;
    /// Whether the show of this showing has ended, and whether its hide has begun.
    bool _showDone = false;
    bool _hiding = false;
    Stage::Sequence _appearingSeq;
    int _tempId = ++_tempIdCounter;
    bool _isInitialized = false;
};

}  // namespace Quorlin::Game
