/*
 * Builds a playable page out of a level plan and moves it on by hand, one fixed frame at a time.
 * Show creates the rules round and a view for each mech that has one; from then on Frame feeds
 * input, rules, view time line, scene and tweens in that order. Down, Up and Run all go through
 * Frame, so they share one clock and leave the page one or more whole frames later. Touch points
 * are computed through the same board camera that SetUp places in the scene. Show has to run
 * before anything that asks for a tile or its view.
 */
#include "level/views/PlayFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/rules/round/LevelRound.h"
#include "engine/rules/tiles/MjTile.h"
#include "level/core/LevelFixture.h"
#include "level/gfx/M3Gfx.h"
#include "level/views/BoardView.h"
#include "level/views/InputMechView.h"
#include "level/views/LevelViewScene.h"
#include "level/views/MechViewFactory.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/canvas/EventSystem.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Testing {

// Nine marks give ids 1 to 6 at row 0 and ids 7 to 9 at row 2; the last row may be short. An empty
// list adds no tiles.
Engines::Testing::LevelPlan PlayTest::Rows(const std::vector<int>& marks) {
    constexpr std::size_t kPerRow = 6;
    Engines::Testing::LevelPlan plan;
    for (std::size_t first = 0; first < marks.size(); first += kPerRow) {
        std::vector<int> row(marks.begin() + static_cast<long>(first),
                             marks.begin() + static_cast<long>(std::min(marks.size(), first + kPerRow)));
        const std::size_t rowIndex = first / kPerRow;
        auto tiles =
            Engines::Testing::RowOfTiles(row, static_cast<int>(first) + 1, 2.0f * static_cast<float>(rowIndex));
        plan.tiles.insert(plan.tiles.end(), tiles.begin(), tiles.end());
    }
    return plan;
}

void PlayTest::SetUp() {
    LevelArtTest::SetUp();
    EnsureRegistry();
    InitArt();
    // Maps each mark from 1 to 16 to the icon of the same number. The vector is indexed by mark
    // id, so it needs a seventeenth entry for the unused index 0.
    std::vector<int> icons(17, 1);
    for (int mark = 1; mark <= 16; ++mark) icons[static_cast<std::size_t>(mark)] = mark;
    M3Gfx::SetCurrentMarkIconIndexesByMarkId(icons);
    scheduler = Core::MakeShared<M3TimeLineScheduler>();
    scheduler->Activate();
    // Input and the event system are global, so fingers left by an earlier test are cleared before
    // the page exists.
    Stage::Input::Reset();
    Stage::EventSystem::Instance().Reset();
    Stage::Camera::SetScreenSize({720, 1280});
    auto cameraNode = Stage::Node::Create("boardCamera");
    cameraNode->SetLocalPosition({5.04f, -9.0f, -10.0f});
    camera = cameraNode->AddComponent<Stage::Camera>();
    camera->SetOrthographicSize(12.0f);
    scene.camera = camera;
    LevelViewScene::SetOverride(scene);
}

void PlayTest::TearDown() {
    // Views go in reverse order of creation, and before the rules round whose mechs they were
    // created from.
    for (auto it = views.rbegin(); it != views.rend(); ++it) (*it)->Dispose();
    views.clear();
    rules.reset();
    scheduler->ClearAndDeactivate();
    scheduler->Dispose();
    Stage::Input::Reset();
    LevelArtTest::TearDown();
}

void PlayTest::Show(const Engines::Testing::LevelPlan& plan, bool dropIn) {
    SetFirstPageLoading(dropIn);
    rules = std::make_unique<Engines::Testing::RulesRound>(plan);
    ASSERT_EQ(rules->LoadResult(), 0);
    // A mech without a view yields null and is skipped.
    for (const auto& mech : rules->Round().Mechs())
        if (auto view = MechViewFactory::CreateMechView(*mech)) views.push_back(view);
    // Loading works on a sorted copy, so `views` keeps the creation order that BeginWork and
    // TearDown follow. The stable sort leaves views of equal loading order in the order of their
    // mechs.
    auto order = views;
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a->LoadingOrder() < b->LoadingOrder(); });
    for (auto& view : order) view->Load();
    Core::Shared<MechView> input;
    for (auto& view : order) {
        if (Core::SharedCast<InputMechView>(view)) {
            input = view;
            continue;
        }
        view->PostLoad();
    }
    ASSERT_TRUE(input);
    input->PostLoad();
    SetFirstPageLoading(false);
    // Work begins only after all views, the input view included, have finished their post-load.
    for (auto& view : views) view->BeginWork();
    InputMechView::CurrentInstance()->AllowInteractions();
}

void PlayTest::Frame(const std::function<void()>& input) {
    now += kFrame;
    Stage::Input::BeginFrame(now);
    if (input) input();
    roundClock += kFrame * 1000.0f;
    // The rules advance in whole milliseconds while a frame lasts about 16.67. The first frame
    // passes 16 and the second floor(33.33) - 16 = 17, so the fractions carry over and are not
    // lost.
    const int whole = static_cast<int>(std::floor(roundClock)) - roundMs;
    if (whole > 0 && rules) {
        rules->Advance(whole);
        roundMs += whole;
    }
    scheduler->Update(roundClock / 1000.0f);
    Stage::World::Instance().Step(kFrame);
    juggler->Update();
}

void PlayTest::Run(float seconds) {
    // Rounds up to whole frames: any positive time runs at least one, and zero runs none.
    for (float t = 0; t < seconds; t += kFrame) Frame();
}

glm::vec2 PlayTest::PointOf(int tileId, float dRow, float dCol) const {
    const auto& tile = rules->Tile(tileId);
    // Starts from the tile's current visual position, so the point follows a tile that has moved
    // since the page was shown.
    const glm::vec3 local = BoardView::GetLocalPosition(tile.GetCurrentVisualPos(), dRow, dCol, 0);
    const glm::vec3 pixels = camera->WorldToScreen(board->TransformPoint(local));
    return {pixels.x, pixels.y};
}

void PlayTest::Down(glm::vec2 at, int finger) {
    Frame([at, finger] { Stage::Input::InjectFingerDown(finger, at); });
}

void PlayTest::Up(glm::vec2 at, int finger) {
    Frame([at, finger] {
        // The finger moves to the release point in the same frame as it lifts, so the release is
        // read there and not where the press began.
        Stage::Input::InjectFingerMove(finger, at);
        Stage::Input::InjectFingerUp(finger, at);
    });
}

Core::Ref<BaseMjTileView> PlayTest::View(int tileId) const {
    return MjBoardMechView::CurrentInstance()->GetTileViewById(tileId);
}

float PlayTest::Scale(int tileId) const { return View(tileId)->GetDisplay()->LocalScale().x; }

}  // namespace Quorlin::Game::Testing
