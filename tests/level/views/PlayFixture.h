#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "base/Ref.h"
#include "engine/rules/RulesFixture.h"
#include "level/M3TimeLineScheduler.h"
#include "level/gfx/LevelArtFixture.h"

namespace Quorlin::Stage {
class Camera;
}

namespace Quorlin::Game {
class BaseMjTileView;
class MechView;
class MjBoardMechView;
}  // namespace Quorlin::Game

namespace Quorlin::Game::Testing {

/// A page played headless with every one of its views: the round, the view time line, the level
/// juggler and tweens advance frame by frame as the frame driver moves them, and fingers reach
/// the input view through the board camera.
class PlayTest : public LevelArtTest {
protected:
    /// Uncovered tiles with the given marks, six to a row, rows two cells apart (ids from 1).
    static Engines::Testing::LevelPlan Rows(const std::vector<int>& marks);

    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    /// Loads the views of every mech of the page in loading order, the input view's post-load
    /// last, and begins their work; `dropIn` plays the first page's drop-in.
    void Show(const Engines::Testing::LevelPlan& plan, bool dropIn = false);
    /// One frame; `input` runs after the frame's input is cleared, as the platform feeds it.
    void Frame(const std::function<void()>& input = {});
    void Run(float seconds);

    /// The window point over a tile's centre moved by cells (rows down, columns right).
    glm::vec2 PointOf(int tileId, float dRow = 0, float dCol = 0) const;
    void Down(glm::vec2 at, int finger = 1);
    void Up(glm::vec2 at, int finger = 1);
    Core::Ref<BaseMjTileView> View(int tileId) const;
    float Scale(int tileId) const;
    Engines::Testing::RulesRound& Rules() { return *rules; }

    std::unique_ptr<Engines::Testing::RulesRound> rules;
    std::vector<Core::Shared<MechView>> views;
    Core::Shared<M3TimeLineScheduler> scheduler;
    Core::Ref<Stage::Camera> camera;
    double now = 0;
    int roundMs = 0;
    float roundClock = 0;
};

}  // namespace Quorlin::Game::Testing
