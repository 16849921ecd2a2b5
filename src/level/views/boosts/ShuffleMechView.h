#pragma once

#include <glm/vec3.hpp>

#include <utility>
#include <vector>

#include "base/Ref.h"
#include "engine/rules/marks/IShuffleMechListener.h"
#include "engine/rules/marks/ShuffleMech.h"
#include "level/views/MechView.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Engines {
class MjTile;
}

namespace Quorlin::Game {

class BaseMjTileView;

/// The shuffle boost on screen: a swirl over the board's middle while every tile whirls round
/// it in four phases and lands on its place with its new picture.
class ShuffleMechView : public MechViewT<Engines::ShuffleMech>, public Engines::IShuffleMechListener {
public:
    static constexpr float SHUFFLE_CIRCLE_RADIUS = 1.9f;
    static constexpr float UNSYNC_COEF = 0.15f;
    static constexpr float PI2 = 6.283185f;
    /// Milliseconds; the four add up to the engine's shuffle.
    static constexpr int PHASE1_DURATION = 133;
    static constexpr int PHASE2_DURATION = 200;
    static constexpr int PHASE3_DURATION = 550;
    static constexpr int PHASE4_DURATION = 200;
    static_assert(PHASE1_DURATION + PHASE2_DURATION + PHASE3_DURATION + PHASE4_DURATION ==
                  Engines::ShuffleMech::SHUFFLE_FOR_BOOST_ACTION_DURATION);

    // Engines::IShuffleMechListener
    void OnShuffleForBoostActionStart() override;
    void OnShuffleForBoostActionFinish() override;

    /// The board's centre under the board node, where the tiles whirl.
    glm::vec3 BoardCenterPos() const { return _boardCenterPos; }
    bool InProgress() const { return !_currentTileViewsByModel.empty(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void StartPhase1();
    void StartPhase2();
    void StartPhase3();
    void StartPhase4();
    glm::vec3 GetRandomCirclePoint() const;
    /// A move of the tile's node, recorded with the level's tween registry.
    void MoveTileView(BaseMjTileView& view, glm::vec3 to, float duration, float delay, const char* info);
    void KillMoves(bool complete);

    /// Every board tile with its view, from the shuffle's start to its finish.
    std::vector<std::pair<Core::Ref<Engines::MjTile>, Core::Ref<BaseMjTileView>>> _currentTileViewsByModel;
    glm::vec3 _boardCenterPos{0.0f};
    std::vector<Stage::Tween> _moveTweens;
};

}  // namespace Quorlin::Game
