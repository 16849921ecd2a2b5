#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "library/rewards/UIDropData.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class BattlePass;
class BattlePassWindow;
class DecorSkinLibItem;
class UIDrop;

/// One reward of a pass stage, free or paid: a reward cell, a chest or a skin picture, with its
/// take button, taken check mark and, on the paid track, a lock and a travelling shimmer.
class BattlePassDropItem : public Stage::Component {
    STAGE_COMPONENT(BattlePassDropItem)

public:
    enum class BPDropState : std::int32_t { None = 0, SingleDrop = 1, BoxDrop = 2, Skin = 3 };
    using DecorClick = Core::Callback<void(const std::vector<Core::Shared<DecorSkinLibItem>>&, BPDropState)>;

    /// Where the shimmer band enters and leaves, across the item's width.
    static constexpr float ShimmerStartX = -561;
    static constexpr float ShimmerEndX = 555;
    static constexpr float ShimmerCycleSeconds = 6;

    /// What the take button shows for a claim state: its alpha, and whether it takes taps (none:
    /// left as it is).
    struct TakeButtonLook {
        float alpha = 0;
        std::optional<bool> unlocked;
    };
    static TakeButtonLook LookFor(BPDropState state, bool taken, bool available);
    /// A set with a skin is taken without an overlay: whether it also holds rewards that the
    /// HUD's counters show, which then have to be raised without a flight.
    static bool RaisesCountersWithoutOverlay(const Game::Drops& drops);

    void Load(Core::Ref<BattlePass> pass, std::optional<Game::Drops> drops, std::int32_t stepNumber, bool isPaid,
              DecorClick onDecorClick);
    void SetDropInfo(const std::optional<Game::Drops>& drops);
    void SetColor();
    void AddListeners();
    void DetachListeners();
    void SetState(bool isTaken, bool isAvailable);
    bool CheckPurchased();
    void SetOpenAnim(Stage::Sequence& sequence, float delay);
    void SetDisabledIfTimeEnd();
    /// The take and preview buttons stop taking taps; a taken reward's button stays locked after
    /// AllowInteraction.
    void LockInteraction();
    void AllowInteraction();
    void Disable();
    void Clear();
    void TogglePaidIdleAnimation(bool enable);
    void StartPaidIdleAnimation();
    void StopPaidIdleAnimation();

    const std::optional<Game::Drops>& Drop() const { return _dropSet; }
    bool IsPaid() const { return _isPaid; }
    std::int32_t StepNumber() const { return _stepNumber; }
    /// The display rows of the reward set; empty until they arrive.
    const std::vector<UIDropData>& Rows() const { return _drops; }
    const Core::Ref<BattlePass>& Controller() const { return _controller; }
    BPDropState DropState() const { return _dropState; }
    bool IsTaken() const { return _isTaken; }
    bool IsShimmering() const { return static_cast<bool>(_paidIdleAnimation); }
    Core::Ref<Stage::Node> TopHelpPanelPos() const { return _topHelpPanelPos; }
    Core::Ref<Stage::Node> BottomHelpPanelPos() const { return _bottomHelpPanelPos; }
    Core::Ref<BaseButton> TakeButton() const { return _takeButton; }

    void TakeItem(Core::Ref<BaseButton> button);
    void OnPreviewClick(Core::Ref<BaseButton> button);

    void Bind(Core::Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    void OnRows(std::vector<UIDropData> rows);
    void Collect();
    void OnCollectDone();
    void OnCollectSequenceDone();
    void SetTakeAlpha(float alpha);
    void PlayLock(const char* state);
    bool LockShown() const;
    Core::Ref<BattlePassWindow> Window() const;

    Core::Ref<Stage::Node> _simpleDrop;
    Core::Ref<UIDrop> _drop;
    Core::Ref<Stage::Node> _checkGO;
    Core::Ref<Stage::Node> _lockGO;
    Core::Ref<Stage::Animator> _lockAnim;
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    Core::Ref<Stage::Node> _skin;
    Core::Ref<Stage::Image> _skinImage;
    Core::Ref<Stage::CanvasGroup> _takeCanvas;
    Core::Ref<Stage::Node> _dropItem;
    Core::Ref<BaseButton> _previewBtn;
    Core::Ref<BaseButton> _takeButton;
    Core::Ref<Stage::Text> _takeButtonLabel;
    Core::Ref<Stage::Node> _prizeGroup;
    Core::Ref<Stage::Node> _topHelpPanelPos;
    Core::Ref<Stage::Node> _bottomHelpPanelPos;
    Core::Ref<Stage::Image> _highlight;
    Core::Ref<Stage::Image> _freeItemBorder;
    Core::Ref<Stage::Node> _loader;

    std::optional<Game::Drops> _dropSet;
    bool _isPaid = false;
    std::int32_t _stepNumber = 0;
    Core::Ref<BattlePass> _controller;
    Core::Ref<BattlePassWindow> _currentWin;
    std::vector<UIDropData> _drops;
    BPDropState _dropState = BPDropState::None;
    bool _isAvailable = false;
    bool _isTaken = false;
    /// Each load asks for the rows anew; rows of an earlier load are dropped.
    std::int32_t _rowsRequest = 0;
    std::vector<Core::Shared<DecorSkinLibItem>> _decorSkins;
    DecorClick _onDecorClick;
    Stage::Sequence _sequence;
    Stage::Sequence _paidIdleAnimation;
};

}  // namespace Quorlin::Game
