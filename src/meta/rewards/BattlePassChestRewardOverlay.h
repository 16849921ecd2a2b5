#pragma once

#include <vector>

#include "base/Callback.h"
#include "library/rewards/DropManagement.h"
#include "library/rewards/Drops.h"
#include "meta/rewards/RewardPresenter.h"
#include "stage/canvas/PointerEventData.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class Node;
class Text;
class VerticalLayoutGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class DropInstantiator;
class OpenedChest;

/// Opens a battle-pass chest: the chest flies from its stage cell to the middle of the screen
/// and bobs there until a tap bursts it open, its lid flying off while the rewards come out into
/// rows; the next tap flies them to the HUD. A free-track chest is silver, a paid one gold. The
/// cells, their paths and flights and the blinking prompt are the reward overlays' own.
class BattlePassChestRewardOverlay : public Overlay, public Stage::PointerClickHandler {
    STAGE_COMPONENT(BattlePassChestRewardOverlay)

public:
    using DropManagement = Game::DropManagement;
    static constexpr int DropsPerRow = 4;
    static constexpr float ChestScaleOnStart = 0.32f;
    /// The time unit of the chest's keyframes, in seconds.
    static constexpr float Dur = 0.02f;
    /// In units of Dur: the chest's flight, the wait before the first bob and between bobs, a
    /// bob, the opening and the moment in it when the rewards come out.
    static constexpr int FlightLength = 30, GlowAt = 15, FirstBobWait = 20, BobWait = 100, BobLength = 39,
                         OpeningLength = 59, UnpackAt = 30, OpenSparksAt = 23;
    /// How far below (or above) its way the chest's path bends, in canvas units.
    static constexpr float PathDip = 100.0f, PathRise = 150.0f;

    void Load(const Drops& drops, Core::Callback<void()> onDone, DropManagement dropManagement,
              Ref<Stage::Node> chestPos, bool isFreeChest);

    void OnPointerClick(Stage::PointerEventData& event) override;
    /// What a tap does: opens the chest (at once, or when a running bob ends), then collects.
    void OnContinueBtnClick();
    /// The dimming layer takes no taps and the back key does nothing.
    void OnHideTriggered() override {}

    bool IsListeningForClicks() const { return _listenClick; }
    bool IsOpen() const { return _isSecondStep; }
    bool IsIdlePlaying() const { return _idlePlaying; }
    int BobsPlayed() const { return _bobsPlayed; }
    Ref<OpenedChest> Chest() const { return _present; }
    const std::vector<DropAnimationInfo>& Drops_() const { return _drops; }
    /// The chest's own path from `from` to `to`, both in the overlay's local space.
    static std::vector<glm::vec3> ChestPath(glm::vec3 from, glm::vec3 to);

    void Bind(Core::Fields& fields) override;

protected:
    void AnimateShowChildren() override;
    void AnimateHideChildren() override;
    void PerformDispose() override;

private:
    void OnCellData(int serial, const std::vector<UIDropData>& rows);
    void PrerareForAnimation();
    void OnChestArrived();
    void ScheduleBob(bool first);
    void PlayBob(int serial);
    void OnBobDone();
    void OpenChest();
    void OnChestOpened();
    void OnFlightDone();
    void OnClosed(Ref<Overlay> overlay);
    Ref<Stage::Graphic> Prompt() const;
    std::string Tag(const char* step) const;
    std::string Tag(const char* step, int number) const;
    Ref<Stage::Node> TitleNode() const;

    // Template fields.
    Ref<Stage::Node> _chest;
    Ref<Stage::Text> _title, _description;
    Ref<Stage::Node> _dropAppearPosition, _dropSupportPosition;
    Ref<Stage::Node> _trail;
    Ref<Stage::Node> _defaultDropPosition;
    Ref<Stage::VerticalLayoutGroup> _dropLayout;
    Ref<DropInstantiator> _dropInstantiator;
    Ref<Stage::Node> _bg, _glow, _chestEndPos;

    // State of one showing.
    Core::Callback<void()> _onDone;
    PromptBlink _descriptionTween;
    std::vector<DropAnimationInfo> _drops;
    RewardLayout _rows;
    DropManagement _dropManagement = DropManagement::Fake;
    Ref<Stage::Node> _chestStartPos;
    Ref<OpenedChest> _present;
    Stage::Sequence _sequence;
    Stage::Tween _bobCall;
    float _dur = Dur;
    int _serial = 0;
    int _bobsPlayed = 0;
    bool _chestOpenClick = false;
    bool _idlePlaying = false;
    bool _listenClick = false;
    bool _isFreeChest = false;
    bool _isSecondStep = false;
    bool _openingStarted = false;
};

}  // namespace Quorlin::Game
