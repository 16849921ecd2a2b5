#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/rules/input/InputMech.h"
#include "level/IM3Updatable.h"
#include "level/views/MechView.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Engines {
class MjTile;
}
namespace Quorlin::Stage {
class Camera;
class Node;
struct Finger;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseMjTileView;

/// Turns the player's touches on the board into tile picks: a press scales the tile, a release
/// near it picks it. Takes touches only while its interactions flag is set, it holds no lock,
/// the level screen's gate is open and no recorded replay plays back.
class InputMechView : public MechViewT<Engines::InputMech>, public IM3Updatable {
public:
    /// The scale of a pressed tile and how long the press and the release take.
    static constexpr float PRESSED_SCALE = 1.15f;
    static constexpr float PRESS_SCALE_DURATION = 0.2f;
    /// How far (chessboard metric, cells) from the tile's centre a release still picks it.
    static constexpr float PICK_DISTANCE = 0.65f;

    /// Takes the level screen's board camera when there is a level screen.
    InputMechView();
    ~InputMechView() override;

    static Core::Ref<InputMechView> CurrentInstance();

    /// Raised with the picked tile's id.
    Core::Event<int> TilePickEvent;

    void AddLock();
    void RemoveLock();
    void AllowInteractions();
    void DisallowInteractions();
    /// Back to idle, dropping a touch in progress.
    void TryAbortCurrentInteraction();
    void SwitchToIdleState();
    /// Only these tiles may be picked (the tutorial). The view keeps the caller's list itself, so
    /// what the caller changes in it later counts at the next press.
    void SetAllowedOnlyTileIds(Core::Shared<std::vector<int>> tileIds);
    void ClearAllowedOnlyTileIds();
    bool TestExitActionAllowed() const;

    void UpdateM3() override;

    /// The camera that maps touches to the board; the constructor takes the level screen's.
    void SetCamera(Core::Ref<Stage::Camera> camera) { _camera = std::move(camera); }
    /// For the tutorial and tests: a press is held on a tile.
    bool IsDown() const { return _state == &_downState; }
    Engines::MjTile* SelectedTile() const { return _selectedTile.Get(); }
    /// Whether a touch would be taken now: interactions on, no lock, the level screen's gate open
    /// and no replay playing back. Drivers wait on it before they tap the board.
    bool InputOpen() const;

protected:
    void PerformLoad() override;
    void PerformPostLoad() override {}
    void PerformClear() override;

private:
    /// One state of the touch machine.
    class State {
    public:
        explicit State(InputMechView& owner) : _owner(owner) {}
        virtual ~State() = default;
        virtual void Update() = 0;

    protected:
        void SwitchState(State& target) { _owner._state = &target; }
        Engines::GridPoint GetCurrentMouseGridPoint(glm::vec2 screenPoint) const;

        InputMechView& _owner;
    };

    /// Waits for a press on a pickable tile.
    class IdleState : public State {
    public:
        using State::State;
        void Update() override;

    private:
        void CheckMouseButtonDown();
    };

    /// Holds the pressed tile until its finger lifts (or is lost).
    class DownState : public State {
    public:
        using State::State;
        void Update() override;

    private:
        void CheckMouseButtonUp();
    };

    void SelectTile(Engines::MjTile& tile, int fingerId, bool touchMode);
    /// Scales the held tile back to 1 and forgets it.
    void ReleaseSelectedTileView();
    void ForgetSelectedTile();
    void ScaleTileView(const Core::Ref<BaseMjTileView>& view, float scale, const char* info);
    void TryPick(Engines::MjTile& tile, Engines::GridPoint releasePoint);
    bool IsAllowedTile(int tileId) const;

    Core::Ref<Stage::Camera> _camera;
    IdleState _idleState{*this};
    DownState _downState{*this};
    State* _state = nullptr;
    Core::Ref<Engines::MjTile> _selectedTile;
    Core::Ref<BaseMjTileView> _selectedTileView;
    int _lockCount = 0;
    bool _interactionsAllowed = false;
    bool _touchMode = false;
    /// The finger that pressed; a press ends only with this finger's release.
    int _pressFingerId = -1;
    double _pressStartTime = 0;
    Core::Shared<std::vector<int>> _allowedOnlyTileIds;
    bool _inJuggler = false;
    Stage::Tween _scaleTween;
    Core::Ref<Stage::Node> _scaleTweenNode;
};

}  // namespace Quorlin::Game
