#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Routine.h"
#include "library/rewards/Drops.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Core {
class SerialProcess;
}
namespace Quorlin::Stage {
class CanvasGroup;
class Node;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class DecorRewardItem;
class DecorSkinLibItem;
class HardCurrencyPanel;
class IconButton;
class QuestLibItem;
class SceneDecor;
class SoftCurrencyPanel;

/// Presents won decor variants on the location screen: their pictures in one or two rows
/// (scrolling when there are many), a single one described with its room, locked ones with the
/// chapter that opens them. The first tap credits the reward (unless the caller has), flies the
/// variants to the HUD's decor receiver, and then the location puts them on and takes the player
/// straight into editing the first unlocked decor. Its show follows a screen change: the
/// transition lifts the scene curtain and completes at once.
class DecorRewardOverlay : public Overlay {
    STAGE_COMPONENT(DecorRewardOverlay)

public:
    static constexpr int MAX_COUNT_ITEMS_ON_LINE = 6;
    static constexpr float ContentFadeIn = 1.0f;
    static constexpr float IconFadeOut = 0.3f;
    static constexpr float TextFadeOut = 0.3f;
    static constexpr float TitleFadeOut = 1.0f;
    static constexpr float CameraSpeed = 20.0f;
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* RoomNameKey = "{roomName}";
    static constexpr const char* RoomNameColor = "<color=#38FF00>";

    /// The analytics type of a reward shown at a place: the caller's, else "ads" for the advert
    /// places and "reward" for any other.
    static std::string LogTypeFor(const std::string& placeTag, const std::string& logType);

    /// A showing of a reward; `transactionId` is -1 when the reward is not credited yet.
    void Load(const Drops& drop, const std::string& placeTag, const std::string& logType, const std::string& status,
              std::int32_t transactionId, Core::Callback<void()> onDone);
    /// A showing at the start of a quest: nothing won, nothing logged, no editing afterwards.
    void Load(const Core::Shared<QuestLibItem>& quest, Core::Callback<void()> onDone);
    /// Prepares the cells, then shows at the end of the frame.
    void Show() override;
    /// A tap: the first gives the reward, a later one hides.
    void Hide() override;
    void OnLeftArrClick(Core::Ref<BaseButton> button = {});
    void OnRightArrClick(Core::Ref<BaseButton> button = {});

    const std::vector<Core::Ref<DecorRewardItem>>& Items() const { return _decorItemsList; }
    const std::vector<Core::Ref<DecorRewardItem>>& UpIcons() const { return _upIcons; }
    const std::vector<Core::Ref<DecorRewardItem>>& DownIcons() const { return _downIcons; }
    float ScrollStep() const { return _scrollStep; }
    bool IsStartQuestDrops() const { return _isStartQuestDrops; }
    int TouchCounter() const { return _touchCounter; }
    Core::Ref<SceneDecor> EditSceneDecor() const { return _editSceneDecor; }
    std::size_t PreloadCount() const { return _sceneDecorsToPreload.size(); }
    Core::Ref<Stage::Text> Title() const { return _title; }
    Core::Ref<Stage::Text> Description() const { return _decorDescription; }
    Core::Ref<Stage::ScrollRect> Scroll() const { return _scrollRect; }
    Core::Ref<Stage::Node> DownRow() const;

    void Bind(Core::Fields& fields) override;
    /// A screen that turns while the cards show lays them out for the new orientation.
    void OnLateUpdate() override;

protected:
    void PerformDispose() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void Begin(const Drops& drop, Core::Callback<void()> onDone);
    void PrepareCells();
    /// Lays each row's cards in the lines of the orientation and of the cards it holds now; past twelve
    /// cards, in one line each.
    void ApplyRowGrids();
    /// Gives each row of cards the height of the lines its cards fill, and the band those rows.
    void FitBandToCards(std::size_t upCount, std::size_t downCount);
    Core::Ref<DecorRewardItem> TakeItem(std::vector<Core::Ref<DecorRewardItem>>& owned, std::size_t& used,
                                        const Core::Ref<Stage::Node>& row);
    void DescribeSingleSkin();
    Core::Routine ShowAtEndOfFrame();
    Core::Routine LoadIcons();
    /// What the skins' decors were before the reward was credited, read as the cards are laid out.
    void TakeSkinLooks();
    /// The card of skin `index` gets its lock, or its decor joins the editing or the preloads.
    void SortSkin(std::size_t index);
    void Scroll(float direction);
    void Give();
    void LogReward();
    void OnFlightDone();
    Core::Shared<Core::SerialProcess> AfterRewardSteps(Drops reward, std::int32_t transaction);
    void UpdatePreloadedDecors();
    void EditDecor(Core::Callback<void()> done);
    void ShowLeftovers(const Drops& reward, std::int32_t transaction, Core::Callback<void()> done);
    void OnClosed(Core::Ref<Overlay> overlay);
    void OnNpcSkinMoveFinished();
    void FadeOut(const Core::Ref<Stage::Node>& node, float duration, const char* tag);
    void KillSequences();
    Core::Shared<DecorSkinLibItem> SkinAt(std::size_t index) const;

    // Template fields.
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::CanvasGroup> _titleCanvasGroup;
    Core::Ref<Stage::Text> _decorDescription, _tapDescription;
    Core::Ref<Stage::VerticalLayoutGroup> _verLayout;
    Core::Ref<Stage::Node> _horLayoutUp, _horLayoutDown;
    Core::Ref<Stage::Node> _item;
    Core::Ref<Stage::Node> _outDecorTransform;
    Core::Ref<IconButton> _leftArrBtn, _rightArrBtn;
    Core::Ref<Stage::CanvasGroup> _fadeCanvasGroup;
    Core::Ref<Stage::ScrollRect> _scrollRect;
    Core::Ref<Stage::Node> _npcSkinPanelFakeBtn;
    Core::Ref<HardCurrencyPanel> _hardPanel;
    Core::Ref<SoftCurrencyPanel> _softCurrencyPanel;

    // State of one showing.
    Core::Callback<void()> _onDone;
    /// The cards in each row and the screen size the band was fitted for.
    std::size_t _fittedUp = 0, _fittedDown = 0;
    glm::vec2 _fittedScreen{0, 0};
    Drops _drop;
    Drops _dropOnlySkins;
    bool _isStartQuestDrops = false;
    int _touchCounter = 0;
    bool _hidden = false;
    std::vector<Stage::Sequence> _sequences;
    float _scrollStep = 0;
    std::int32_t _transaction = -1;
    Core::Ref<SceneDecor> _editSceneDecor;
    Core::Shared<DecorSkinLibItem> _editSceneDecorSkinLibs;
    /// Whether the decor to edit already showed its won variant before the reward was credited.
    bool _editShowedWonVariant = false;
    /// Per skin, as it stood before the reward was credited (crediting unlocks a decor).
    struct SkinLook {
        bool locked = false;
        bool showsWonVariant = false;
    };
    std::vector<SkinLook> _skinLooks;
    /// The skins sorted so far, in skin order.
    std::size_t _skinsSorted = 0;
    std::vector<Core::Ref<SceneDecor>> _sceneDecorsToPreload;
    std::vector<Core::Shared<DecorSkinLibItem>> _sceneDecorSkinLibsLoad;
    std::vector<Core::Ref<DecorRewardItem>> _upIcons, _downIcons;
    std::vector<Core::Ref<DecorRewardItem>> _decorItemsList;
    std::vector<Core::Ref<Stage::CanvasGroup>> _iconCanvasGroups;
    std::string _placeTag, _logType, _status;
    Stage::RoutineHandle _iconRoutine;
};

}  // namespace Quorlin::Game
