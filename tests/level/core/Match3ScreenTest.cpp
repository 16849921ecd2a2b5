/*
 * Runs levels through the real level screen and checks what the player and the other screens see
 * of them. The fixture installs the shared services, Ship writes page files and their index to a
 * temporary folder, Play switches to the screen and lets two seconds pass, and Pick sends tile
 * picks into the running round. Time moves on through Frames, so each wait is a known number of
 * steps. Much of the touched state is process-wide, so TearDown or a scope guard puts it back. The
 * tests at the end work without a session, on the scene template, camera fit, HUD layouts and
 * start parameters alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/files/Files.h"
#include "device/TempFolder.h"
#include "engine/core/M3Exception.h"
#include "engine/levels/CompositeLevel.h"
#include "engine/levels/LevelImporterFactory.h"
#include "engine/levels/LevelLookupPorts.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "engine/rules/finish/FinishMechFinishReason.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/input/InputMech.h"
#include "engine/rules/level/BarLevelMech.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/replay/Replay.h"
#include "framework/Juggler.h"
#include "framework/app/AppContent.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioDatabase.h"
#include "framework/log/SkipperWidget.h"
#include "framework/settings/BaseSettingsController.h"
#include "level/CompositeLevelRound.h"
#include "level/LevelPorts.h"
#include "level/LevelRoundView.h"
#include "level/M3EngineDebugger.h"
#include "level/M3TimeLineScheduler.h"
#include "level/Match3Screen.h"
#include "level/Match3ScreenParamsForLoad.h"
#include "level/core/LevelFixture.h"
#include "level/gfx/LevelArtFixture.h"
#include "level/gfx/M3GfxBlock.h"
#include "level/hud/TilesLayout.h"
#include "level/views/BarMechView.h"
#include "level/views/BoardView.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/level/LevelLibItem.h"
#include "net/analytics/GameAnalyticsController.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "shell/ReadyBundle.h"
#include "shell/screens/ScreenFactory.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/ScreenSwitchAdController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/audio_Wav.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "stage/tween/Tween.h"
#include "support/RecordingAnalytics.h"
#include "support/SessionFixture.h"
#include "ui/ContentTemplates.h"
#include "ui/screens/ScreenFakes.h"

namespace Quorlin::Game {
namespace {

using Engines::Testing::LevelPlan;
using Testing::RowPage;

/// Level files in a shipped folder of the test's own.
class FixturePorts : public Engines::ILevelLookupPorts {
public:
    // Ship writes to `content`. The two folders are separate temporary ones, so a shipped file
    // does not turn up among the persistent data as well.
    std::string ContentFolder() const override { return content.Path(); }
    std::string PersistentDataFolder() const override { return data.Path(); }
    // The lookup is told that there is no network, which leaves the tests depending on the two
    // local folders alone.
    bool IsConnectionAvailable() const override { return false; }
    std::string GetFullStaticUrl(const std::string& partialPath) const override { return partialPath; }
    Quorlin::Testing::TempFolder content, data;
};

/// A node's rectangle in canvas units, measured down from the canvas's top left: x, y, width, height.
glm::vec4 CanvasRect(const Stage::Node& node, const Stage::RectTransform& canvas) {
    // Taking the lowest and highest of all four corners makes the result independent of the corner
    // order and of a turned node.
    auto bounds = [](const std::array<glm::vec3, 4>& corners) {
        glm::vec2 low(corners[0]), high(corners[0]);
        for (const auto& corner : corners) {
            low = glm::min(low, glm::vec2(corner));
            high = glm::max(high, glm::vec2(corner));
        }
        return std::pair{low, high};
    };
    const auto [canvasLow, canvasHigh] = bounds(canvas.WorldCorners());
    const auto [low, high] = bounds(node.GetComponent<Stage::RectTransform>()->WorldCorners());
    // World y grows upwards and the result's y downwards, so y is the distance from the canvas's
    // top edge to the node's top edge. With the canvas top at 960 and the node top at 728, y is
    // 232.
    return {low.x - canvasLow.x, canvasHigh.y - high.y, high.x - low.x, high.y - low.y};
}

/// Runs `undo` when the scope ends, whether its asserts passed or not.
struct OnExit {
    // Has to hold a callable: calling an empty std::function throws, and a throw out of a
    // destructor ends the program. Guards run in reverse order of declaration, so declare one
    // after the things its `undo` uses.
    std::function<void()> undo;
    ~OnExit() { undo(); }
};

/// The app's UI canvas at the screen's size, holding the HUD's real board layout; forgotten again
/// when it goes.
class HudCanvas {
public:
    // The content must name the canvas before InitSingleton publishes it, and the layout is
    // instantiated under the node after that. Turn comes last because it needs both the rectangle
    // and the layout.
    explicit HudCanvas(glm::ivec2 screen) {
        _node = Stage::Node::Create("UiCanvas");
        _content.UiCanvas = _node->AddComponent<Stage::Canvas>();
        _rect = _node->GetComponent<Stage::RectTransform>();
        // The canvas component may already have brought a rectangle along; one is added when the
        // node has none.
        if (!_rect) _rect = _node->AddComponent<Stage::RectTransform>();
        Core::AppContent::InitSingleton(_content);
        auto layout = Stage::Templates::Instantiate("hud/TilesLayout", _node);
        _layout = layout ? layout->GetComponent<TilesLayout>() : Core::Ref<TilesLayout>();
        Turn(screen);
    }
    ~HudCanvas() {
        // The metrics return to what they were before the constructor ran. The camera's screen
        // size, which Turn also sets, is not restored here: the fixture's TearDown does that from
        // savedScreen.
        Stage::ScreenMetrics::SetSize(_savedMetrics);
        Core::AppContent::Reset(&_content);
        if (auto node = _node.Get()) node->Destroy();
    }
    // A copy would run the destructor a second time, and Reset is given the address of this very
    // object's _content, so the canvas stays where it was built.
    HudCanvas(const HudCanvas&) = delete;
    HudCanvas& operator=(const HudCanvas&) = delete;

    /// The screen turns (or changes size): the canvas follows and the layout picks its variant.
    void Turn(glm::ivec2 screen) {
        // All three sizes are set before Init, because the layout picks its variant from the size
        // it finds. With Init first it would choose for the old shape, for example portrait on a
        // screen already turned to 1280x720.
        Stage::Camera::SetScreenSize(screen);
        Stage::ScreenMetrics::SetSize(glm::vec2(screen));
        _rect->SetSizeDelta(glm::vec2(screen));
        if (_layout) _layout->Init();
    }
    // Tests assert this first: Area and ExpectedFit dereference the layout and its board area
    // without a check of their own.
    bool Ready() const { return static_cast<bool>(_layout) && _layout->BoardArea(); }
    /// The fit the board camera should have for the layout's board area, read from its corners.
    Match3Screen::BoardCameraFit ExpectedFit(bool rotated) const {
        // Area measures y downwards while the fit takes an offset with y upwards, hence the minus
        // sign. An area 232 below the canvas top is passed as -232.
        const auto area = Area();
        return Match3Screen::FitBoardCamera(_rect->Size(), {area.x, -area.y}, {area.z, area.w}, rotated);
    }
    /// The board area down from the canvas's top left: x, y, width, height.
    glm::vec4 Area() const { return CanvasRect(_layout->BoardArea()->GetNode(), *_rect); }

private:
    // Initialised before the constructor's body runs, so it holds the metrics from before the
    // first Turn.
    glm::vec2 _savedMetrics = Stage::ScreenMetrics::Size();
    Core::AppContent _content;
    Core::Ref<Stage::Node> _node;
    Core::Ref<Stage::RectTransform> _rect;
    Core::Ref<TilesLayout> _layout;
};

/// Keeps the process-wide bar geometry and the extra-slot flag, and puts them back.
struct BarGeometry {
    // The members read the current values as the object is made, so it has to be created before a
    // test changes the flag or starts a level that reshapes the bar.
    int size = Engines::BarMechDescriptor::SIZE;
    float slotDistance = Engines::BarMechDescriptor::SLOT_DISTANCE, barLength = BarMechView::BAR_LENGTH;
    bool flag = ControlLibrary::Instance()->Client()->barExtraSlotFeatureEnabled;
    ~BarGeometry() {
        Engines::BarMechDescriptor::SIZE = size;
        Engines::BarMechDescriptor::SLOT_DISTANCE = slotDistance;
        BarMechView::BAR_LENGTH = barLength;
        ControlLibrary::Instance()->Client()->barExtraSlotFeatureEnabled = flag;
    }
};

/// The real level screen; journal screens for the rest.
class LevelFactory : public ScreenFactory {
public:
    explicit LevelFactory(Testing::JournalScreen::Journal journal) : _journal(std::move(journal)) {}
    Core::Shared<BaseScreen> CreateScreen(std::string_view name) override {
        // Match3 goes to the base factory and is the real screen. Every other name, "Location"
        // included, gets a journal screen that shares one journal, so leaving a level needs no
        // real meta screen.
        if (name == "Match3") return ScreenFactory::CreateScreen(name);
        return Core::MakeShared<Testing::JournalScreen>(std::string(name), _journal);
    }
    int LastLocationNpcId() override { return 1; }

private:
    Testing::JournalScreen::Journal _journal;
};

class Match3ScreenTest : public Testing::SessionTest {
protected:
    // The order matters. The session base comes first, the screen size is saved before a test can
    // change it, and registry, art, templates and analytics are in place before StartAndFinalize.
    // The screen manager is built last and is taken to "Location", the screen from which the tests
    // enter a level and to which they expect to return.
    void SetUp() override {
        SessionTest::SetUp();
        savedScreen = Stage::Camera::ScreenSize();
        Testing::EnsureRegistry();
        M3GfxBlock::SetAssetFactory(art);
        Quorlin::Testing::UseContentTemplates();
        GameAnalyticsController::InitializeServices({analytics});
        StartAndFinalize();
        Engines::Levels::LevelImporterFactory::SetPorts(ports);
        // Reset follows SetPorts here and in TearDown, and the writing of the index in Ship, so
        // the factory starts over instead of answering from an earlier test's folder.
        Engines::Levels::LevelImporterFactory::Reset();
        manager = Core::MakeShared<ScreenManager>();
        manager->SetScreenFactory(Core::MakeShared<LevelFactory>(journal));
        ads = ScreenSwitchAdController::Create();
        manager->Init();
        manager->Start();
        manager->PreSwitchToStartScreen("Location", 1, {});
        manager->SwitchOutFromLoadingScreen("Location");
        Frames(5);
    }
    void TearDown() override {
        // Shared state a test changed comes back here, so that a failed assert cannot leak it.
        LevelPorts::Reset();
        GameWindowManager::SetMainUiFactory({});
        GameWindowManager::DisposeAssets();
        // The screens go while the ads controller, the manager, the level ports, the templates and
        // the art are still installed, since closing a level may use them. Those are taken away
        // afterwards, and the session base comes last.
        manager->DisposeAllScreensWithExcept("Loading");
        ads->Dispose();
        manager.Reset();
        Engines::Levels::LevelImporterFactory::SetPorts(nullptr);
        Engines::Levels::LevelImporterFactory::Reset();
        Quorlin::Testing::ForgetContentTemplates();
        M3GfxBlock::SetAssetFactory(nullptr);
        Engines::M3Exception::ResetFirstErrorForTesting();
        Stage::Camera::SetScreenSize(savedScreen);
        SessionTest::TearDown();
    }

    /// Ships one file per page and returns the level record.
    Core::Shared<LevelLibItem> Ship(int id, const std::vector<LevelPlan>& pages) {
        // The order is zero-based and the id starts at 1. Level 4 with two pages gets order 3, the
        // files level_4_1.json and level_4_2.json, and two index entries with order 3 and pages 1
        // and 2.
        auto level = Core::MakeShared<LevelLibItem>();
        level->id = id;
        level->order = id - 1;
        std::string index = R"({"levels":[)";
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string name = "level_" + std::to_string(id) + "_" + std::to_string(i + 1) + ".json";
            level->files.push_back(name);
            EXPECT_TRUE(Core::Files::Write(ports->content.File(name), Engines::Testing::LevelJson(pages[i])));
            index += (i ? "," : "") + std::string(R"({"order":)") + std::to_string(level->order) + R"(,"page":)" +
                     std::to_string(i + 1) + R"(,"fileName":")" + name + R"("})";
        }
        // Each call overwrites the index, so it lists the level shipped last and no other. Page
        // files of earlier levels stay in the folder but are no longer listed, so a test with
        // several levels ships each one just before playing it.
        EXPECT_TRUE(Core::Files::Write(ports->content.File("LevelsCacheInfo.txt"), index + "]}"));
        Engines::Levels::LevelImporterFactory::Reset();
        return level;
    }
    /// Starts the level as the screen manager's normal entry does, and lets the curtains open.
    void Play(const Core::Shared<LevelLibItem>& level, bool debug = false) {
        // The normal start goes through the player first, and a won level's test expects one life
        // fewer after it. A debug start leaves the call out, so lives and level order keep their
        // values.
        if (!debug) player->StartLevel();
        manager->SwitchToScreen("Match3", true, ScreenFactory().Match3Params(level, debug), nullptr);
        // Sixty steps of a thirtieth make two seconds. Tests that measure a delay have to count
        // them in.
        Frames(60, 1.0f / 30);
    }
    Core::Ref<Match3Screen> Screen() { return Match3Screen::Instance(); }
    void Pick(const std::vector<int>& ids) {
        for (int id : ids) {
            // The ids are tile ids, not marks: RowPage({2, 2, 2}, 11) is picked with 11, 12, 13. A
            // refused pick ends this helper but not the calling test, and the message names the
            // tile.
            ASSERT_TRUE(Screen()->LevelRound()->TryTriggerInputAction(Core::MakeShared<Engines::BoardPickAction>(id)))
                << id;
            // One second for each pick, so a tile has settled before the next is taken; three
            // picks take three seconds.
            Frames(30, 1.0f / 30);
        }
    }
    /// Plays a two-page level of three tiles a page and wins the first page: the second page has just
    /// begun to slide in.
    void PlayToTheSecondPagesSlide() {
        // The second page's ids start at 11, so they cannot be confused with tiles 1 to 3 of the
        // first. Callers wrap this helper in ASSERT_NO_FATAL_FAILURE, because a failed assert in
        // here does not stop them by itself.
        Play(Ship(4, {RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)}));
        ASSERT_TRUE(Screen());
        ASSERT_EQ(ShownTiles(*Screen()->Board()), 3);
        Pick({1, 2, 3});
        // Steps one frame at a time and stops at the first frame that reports the second page. A
        // longer step could run past the beginning of the slide, which is what the callers look
        // at. The limit of 150 frames, five seconds, ends the loop if the page never changes.
        for (int frame = 0; frame < 150 && Screen()->LevelRound()->CurrentPageIndex() == 0; ++frame)
            Frames(1, 1.0f / 30);
        ASSERT_EQ(Screen()->LevelRound()->CurrentPageIndex(), 1);
    }
    /// A key pressed for one frame (the tests step the world without the host's input frames).
    void Press(Stage::Key key) {
        Stage::Input::InjectKey(key);
        Frames(1, 1.0f / 30);
        // Clears the injected key; without it the next frames would see the same key again.
        Stage::Input::Reset();
    }
    std::string Current() { return manager->CurrentScreen() ? manager->CurrentScreen()->Name() : "none"; }
    int Lives() { return player->Lives()->Count(); }
    /// Active tile objects anywhere under a node.
    static int ShownTiles(const Stage::Node& node) {
        int count = 0;
        for (const auto& child : node.Children()) {
            // An inactive node hides its whole subtree, so its children are not visited. Active
            // nodes are searched to any depth, also below a tile.
            if (!child->ActiveSelf()) continue;
            if (child->Name() == "MjBoard_MjTile") ++count;
            count += ShownTiles(*child);
        }
        return count;
    }

    Core::Shared<Testing::LevelArt> art = Core::MakeShared<Testing::LevelArt>();
    Core::Shared<FixturePorts> ports = Core::MakeShared<FixturePorts>();
    Testing::JournalScreen::Journal journal = std::make_shared<std::vector<std::string>>();
    Core::Shared<Game::Testing::RecordingAnalytics> analytics = Core::MakeShared<Game::Testing::RecordingAnalytics>(1);
    Core::Shared<ScreenManager> manager;
    Core::Shared<ScreenSwitchAdController> ads;
    glm::ivec2 savedScreen{0};
};

// Follows one life through a won level. With N lives before, N - 1 remain during play and N after
// the win. Tiles 1 to 3 carry mark 1 and tiles 4 to 6 mark 2, so picking in id order makes two
// matches and empties the board.
TEST_F(Match3ScreenTest, AWonLevelGivesTheLifeBackAndReturnsToTheMetaScreen) {
    const int lives = Lives();
    auto level = Ship(1, {RowPage({1, 1, 1, 2, 2, 2})});
    Play(level);
    ASSERT_EQ(Current(), "Match3");
    EXPECT_EQ(Lives(), lives - 1) << "play takes a life";
    auto screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Match3Screen::ActiveScene());
    EXPECT_TRUE(screen->M3RoundInteractionsAllowed());
    EXPECT_GE(screen->CurrentRandomSeed(), 1);
    // The player's record has to hold the very seed the screen runs on, or the level could not be
    // repeated from the record.
    EXPECT_EQ(player->Levels()->LastPlayedSeed(), screen->CurrentRandomSeed());
    EXPECT_EQ(Match3Screen::LevelName(), "level_1_1.json");
    EXPECT_EQ(analytics->Named("START_LEVEL").size(), 1u);

    Pick({1, 2, 3, 4, 5, 6});
    // Four seconds for the win presentation and the switch back; the checks below need both to be
    // over.
    Frames(120, 1.0f / 30);
    EXPECT_EQ(player->RoundFinishReason, &Engines::FinishMechFinishReason::PlayerWonRound);
    EXPECT_EQ(Lives(), lives) << "a win gives the reserved life back";
    EXPECT_EQ(Current(), "Location");
    EXPECT_FALSE(Match3Screen::ActiveScene());
    EXPECT_EQ(Match3Screen::LevelName(), "");
}

// Wins a level started in debug mode and compares the player's values with those read before the
// start. The finish reason stays null although the round was won, and no start event reaches
// analytics.
TEST_F(Match3ScreenTest, ADebugLevelLeavesThePlayerAsItWas) {
    const int lives = Lives();
    const auto seed = player->Levels()->LastPlayedSeed();
    const auto order = player->Levels()->CurrentLevelOrder();
    Play(Ship(3, {RowPage({1, 1, 1})}), true);
    auto screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->DebugMode());
    Pick({1, 2, 3});
    Frames(90, 1.0f / 30);
    EXPECT_EQ(Current(), "Location") << "a debug win also returns to the meta screen";
    EXPECT_EQ(Lives(), lives);
    EXPECT_EQ(player->Levels()->LastPlayedSeed(), seed);
    EXPECT_EQ(player->Levels()->CurrentLevelOrder(), order);
    EXPECT_EQ(player->RoundFinishReason, nullptr);
    EXPECT_TRUE(analytics->Named("START_LEVEL").empty());
}

TEST_F(Match3ScreenTest, ATwoPageLevelSlidesTheSecondPageInWithNothingLeftOfTheFirst) {
    // Stops this test too if the helper failed, so the lines below can rely on a screen that is on
    // its second page.
    ASSERT_NO_FATAL_FAILURE(PlayToTheSecondPagesSlide());
    auto screen = Screen();
    auto tiles = screen->BoardLayers().tiles;
    EXPECT_GT(tiles->LocalPosition().x, 0.0f) << "portrait: the second page enters from the right";
    Frames(10, 1.0f / 30);
    EXPECT_GT(tiles->LocalPosition().x, 0.0f) << "the slide takes one second";
    // With the ten frames before, 35 have passed, about 1.17 seconds. That is past the one-second
    // slide, so the layer must rest at exactly zero, while at ten frames, a third of a second, it
    // was still on its way.
    Frames(25, 1.0f / 30);
    EXPECT_FLOAT_EQ(tiles->LocalPosition().x, 0.0f);
    EXPECT_EQ(M3TimeLineScheduler::Instance()->PendingTaskCount(), 0u) << "no task of the first page waits";
    EXPECT_EQ(ShownTiles(*screen->Board()), 3) << "only the second page's tiles are shown";
}

// Three ways in which a level fails to load, all with the same outcome: the life returns, an error
// is logged and the meta screen comes back. Each row holds a function instead of a finished level,
// because Ship rewrites the index and has to run just before its own row is played.
TEST_F(Match3ScreenTest, ALevelThatCannotLoadGivesTheLifeBackAndLeavesWithAnAlert) {
    struct Case {
        const char* name;
        std::function<Core::Shared<LevelLibItem>()> level;
    };
    const std::vector<Case> cases{
        {"missing file",
         [this] {
             auto level = Ship(7, {RowPage({1, 1, 1})});
             // The record names a page that Ship did not write, while level_7_1.json does exist.
             level->files = {"level_7_9.json"};
             level->order = 70;  // no shipped file of that order to fall back to
             return level;
         }},
        {"corrupt file",
         [this] {
             auto level = Ship(8, {RowPage({1, 1, 1})});
             // Ship wrote a good file; this replaces it with JSON that breaks off in the middle of
             // a block. The index still lists the name, so the lookup succeeds and the reading
             // fails.
             EXPECT_TRUE(Core::Files::Write(ports->content.File(level->files[0]), "{\"blocks\":[{\"id\":"));
             return level;
         }},
        {"three pages",
         [this] {
             // Each page is sound by itself and its ids differ from the others', so the number of
             // pages is what makes the level fail.
             return Ship(9, {RowPage({1, 1, 1}), RowPage({1, 1, 1}, 11), RowPage({1, 1, 1}, 21)});
         }},
    };
    for (const auto& c : cases) {
        // Without this an error from the row before would satisfy the check for the current one.
        errors.clear();
        const int lives = Lives();
        Play(c.level());
        EXPECT_EQ(Lives(), lives) << c.name << ": the life comes back";
        EXPECT_FALSE(player->Levels()->IsPlayingLevel()) << c.name;
        ASSERT_FALSE(errors.empty()) << c.name << ": the failure is logged";
        // Without windows the alert cannot show: its answer comes at once and the screen leaves.
        Frames(60, 1.0f / 30);
        EXPECT_EQ(Current(), "Location") << c.name;
    }
}

// Plays a replay for page index 1, the second page, so the screen has to get past the first page
// by itself. The checks fall at one, two and four seconds after the switch, on both sides of the
// 2.5-second wait.
TEST_F(Match3ScreenTest, ADebugReplayOfPageTwoWinsPageOneAfterTwoAndAHalfSecondsAndTakesNoInput) {
    const int lives = Lives();
    auto level = Ship(5, {RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)});
    auto replay = Core::MakeShared<Engines::Replay>();
    manager->TrySwitchToMatch3ScreenForReplay(level, 1, replay);
    Frames(30, 1.0f / 30);
    auto screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->DebugMode()) << "a replay plays in debug mode";
    EXPECT_TRUE(screen->LevelRound()->IsReplayPlaybackMode());
    // Remembered instead of assumed: the check that follows is that the index does not move during
    // the wait.
    const int before = screen->LevelRound()->CurrentPageIndex();
    Frames(30, 1.0f / 30);  // within the 2.5 s
    EXPECT_EQ(screen->LevelRound()->CurrentPageIndex(), before);
    Frames(60, 1.0f / 30);
    EXPECT_EQ(screen->LevelRound()->CurrentPageIndex(), 1);
    EXPECT_EQ(Lives(), lives) << "debug leaves the player untouched";
}

// The replay is left after one second, when 1.5 seconds of its wait remain. One second for
// leaving, two in Play and four more afterwards carry the clock well past that moment. A win that
// had survived would move the new level to page index 1, which is why the new level has two pages
// as well.
TEST_F(Match3ScreenTest, LeavingAReplayCancelsItsPendingAutoWin) {
    auto replayed = Ship(5, {RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)});
    manager->TrySwitchToMatch3ScreenForReplay(replayed, 1, Core::MakeShared<Engines::Replay>());
    Frames(30, 1.0f / 30);
    manager->SwitchOutFromMatch3Screen();
    Frames(30, 1.0f / 30);
    ASSERT_EQ(Current(), "Location");
    // The next level is a plain one: no win may arrive from the replay's wait.
    Play(Ship(6, {RowPage({3, 3, 3}), RowPage({4, 4, 4}, 11)}));
    Frames(120, 1.0f / 30);
    ASSERT_EQ(Current(), "Match3");
    EXPECT_EQ(Screen()->LevelRound()->CurrentPageIndex(), 0);
    EXPECT_FALSE(Screen()->LevelRound()->IsReplayPlaybackMode());
}

// Uses the R, W and U keys on a normal, not a debug, level. R is pressed after one pick, so the
// restart has something to undo, and the seed is compared to show that the same deal returns. W is
// then tried on both pages, as it behaves differently on the last one.
TEST_F(Match3ScreenTest, TheDevelopersKeyboardWinsAPageUnlocksTheSlotAndRestartsOnTheSameSeed) {
    const BarGeometry saved;
    // Set after `saved` has noted the old value and before Play, since the bar takes its shape
    // when the level screen is set up.
    ControlLibrary::Instance()->Client()->barExtraSlotFeatureEnabled = true;
    Play(Ship(4, {RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)}));
    auto screen = Screen();
    ASSERT_TRUE(screen);
    auto debugger = Core::MakeShared<M3EngineDebugger>();
    Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(debugger));
    const int seed = screen->CurrentRandomSeed();
    Pick({1});
    Press(Stage::Key::R);
    Frames(60, 1.0f / 30);  // the restarted page's tiles drop in again
    EXPECT_EQ(screen->CurrentRandomSeed(), seed);
    // The count covers both pages: three tiles on each make six. Had the picked tile stayed out,
    // it would be five.
    EXPECT_EQ(screen->LevelRound()->GetCurrentTilesCount(), 6) << "the restart puts the picked tile back";
    Press(Stage::Key::W);
    Frames(30, 1.0f / 30);
    EXPECT_EQ(screen->LevelRound()->CurrentPageIndex(), 1);
    // Fetched after the page change, because the bar belongs to the round of the current page; one
    // taken earlier would be the first page's.
    auto bar = screen->LevelRound()->GetCurrentPageLevelRound_TEMP()->FindMech<Engines::BarMech>();
    ASSERT_TRUE(bar->HasLockedSlot()) << "the extra slot is on: the second page's bar has it locked";
    Press(Stage::Key::U);
    EXPECT_FALSE(bar->HasLockedSlot());
    Press(Stage::Key::W);  // the last page: W does nothing
    Frames(30, 1.0f / 30);
    EXPECT_TRUE(screen->M3RoundPlayingInProgress()) << "the level was not won";
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(debugger));
}

TEST_F(Match3ScreenTest, TheExtraSlotFlagShapesTheBarAndLocksASlotOnEveryPage) {
    const BarGeometry saved;
    struct Case {
        bool flag;
        int size;
        float slotDistance, barLength;
    };
    for (const auto& c : {Case{true, 8, 1.0f, 10.5f}, Case{false, 7, 1.08f, 10.2f}}) {
        ControlLibrary::Instance()->Client()->barExtraSlotFeatureEnabled = c.flag;
        Play(Ship(4, {RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)}));
        auto screen = Screen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(Engines::BarMechDescriptor::SIZE, c.size) << c.flag;
        EXPECT_FLOAT_EQ(Engines::BarMechDescriptor::SLOT_DISTANCE, c.slotDistance) << c.flag;
        EXPECT_FLOAT_EQ(BarMechView::BAR_LENGTH, c.barLength) << c.flag;
        // Looks at the level's own page data instead of the running round, so the second page is
        // covered without winning the first.
        for (const auto& page : screen->Level()->GetPageLevels())
            EXPECT_EQ(page->template GetMech<Engines::BarLevelMech>(false)->HasLockedSlot(), c.flag) << c.flag;
        manager->SwitchOutFromMatch3Screen();
        Frames(30, 1.0f / 30);
        // The bar's shape is read once per screen object: the next row needs a new one.
        manager->DisposeAllScreensWithExcept("Location");
        Frames(2);
    }
}

// Restarts in the middle of the slide, when the tile layer is off its place. The restart must
// bring the level back to the first page, the tile layer to the origin and the board to its render
// layer, which the test has deliberately changed beforehand.
TEST_F(Match3ScreenTest, ADebugRestartDuringThePageSlidePutsTheTileLayerBack) {
    ASSERT_NO_FATAL_FAILURE(PlayToTheSecondPagesSlide());
    auto screen = Screen();
    auto tiles = screen->BoardLayers().tiles;
    ASSERT_GT(tiles->LocalPosition().x, 0.0f) << "sliding";
    screen->Board()->SetLayer(0, true);  // a layer the restart must put right
    screen->RestartLevelForDebug();
    // Checked before another frame runs: the restart itself has to move the layer back and not
    // leave that to an animation.
    EXPECT_EQ(tiles->LocalPosition(), glm::vec3(0.0f));
    Frames(45, 1.0f / 30);
    EXPECT_EQ(tiles->LocalPosition(), glm::vec3(0.0f)) << "the slide does not go on";
    EXPECT_EQ(screen->LevelRound()->CurrentPageIndex(), 0);
    EXPECT_EQ(screen->Board()->Layer(), Match3Screen::LEVEL_BOARD_LAYER);
}

// The axis is an index into the position, 0 for x and 1 for y, so one check serves both shapes:
// the offset lies along c.axis, and the component 1 - c.axis stays zero.
TEST_F(Match3ScreenTest, ThePageSlideRunsAlongXInPortraitAndAlongYInLandscape) {
    struct Case {
        glm::ivec2 screen;
        int axis;
    };
    for (const auto& c : {Case{{720, 1280}, 0}, Case{{1280, 720}, 1}}) {
        Stage::Camera::SetScreenSize(c.screen);
        ASSERT_NO_FATAL_FAILURE(PlayToTheSecondPagesSlide());
        auto screen = Screen();
        const auto start = screen->BoardLayers().tiles->LocalPosition();
        EXPECT_GT(start[c.axis], 0.0f) << c.axis;
        EXPECT_EQ(start[1 - c.axis], 0.0f) << c.axis;
        // The page starts wholly off the screen as the board camera shows it. The switch's frame
        // may already have run one step of the slide (out-quad: 1 - (29/30)^2 of the way).
        constexpr float FIRST_STEP_LEFT = (29.0f / 30) * (29.0f / 30);
        // Undoes that first step. A page that starts 20 units away stands at about 18.69 after one
        // frame, and 18.69 / 0.9344 gives 20 again.
        const float from = start[c.axis] / FIRST_STEP_LEFT;
        const auto camera = screen->BoardCamera();
        const auto eye = camera->GetNode().LocalPosition();
        const float ortho = camera->OrthographicSize();
        const float cols = static_cast<float>(Engines::MjBoardMechDescriptor::BOARD_AREA.colCount);
        // In portrait the page comes from the right, so its left edge, which is the layer's
        // offset, must lie beyond the view's right edge: the eye plus half the view's width. In
        // landscape it comes from above and hangs down from its offset by the columns' length, so
        // that length is subtracted before comparing with the view's top.
        if (c.axis == 0)
            EXPECT_GT(from, eye.x + ortho * c.screen.x / c.screen.y) << "the page's near edge is right of the screen";
        else
            EXPECT_GT(from - cols * BoardView::CELL_SIZE, eye.y + ortho) << "the page's far edge is above the screen";
        manager->SwitchOutFromMatch3Screen();
        Frames(30, 1.0f / 30);
    }
}

// Hands the screen a win after it has been left. Play took one life and leaving did not return it,
// so the count must stay at one fewer; the full count would mean that the late win was credited.
TEST_F(Match3ScreenTest, AFinishAfterTheEndOfWorkShowsNoPresentation) {
    const int lives = Lives();
    Play(Ship(2, {RowPage({1, 1, 1})}));
    auto screen = Screen();
    ASSERT_TRUE(screen);
    manager->SwitchOutFromMatch3Screen();
    ASSERT_FALSE(Match3Screen::ActiveScene());
    // The round runs on while the curtains close (here the switch is immediate): a win it reports
    // then, as a replay's last action may, must not credit the player or open an overlay.
    screen->OnCompositeLevelRoundFinished(Engines::FinishMechFinishReason::PlayerWonRound);
    Frames(60, 1.0f / 30);
    EXPECT_EQ(Current(), "Location");
    EXPECT_EQ(player->RoundFinishReason, nullptr);
    EXPECT_EQ(Lives(), lives - 1) << "no win gave the life back";
}

TEST_F(Match3ScreenTest, AReplayFinishingAfterItWasLeftOpensNoPresentation) {
    // A debug level touches neither lives nor the finish reason: what shows the fault is the
    // presentation starting, and it starts by noting the finish in the log.
    std::vector<std::string> finishes;
    // Collects the log messages that contain "finished(", the trace a starting presentation
    // leaves. The list is captured by reference, so the listener must not outlive it.
    Core::Log::SetListener([&](std::string_view message, std::string_view, Core::LogType) {
        if (message.find("finished(") != std::string_view::npos) finishes.emplace_back(message);
    });
    // Declared after `finishes` and therefore destroyed before it, so the listener is gone by the
    // time the list is, also when an assert leaves the test early.
    OnExit quiet{[] { Core::Log::SetListener({}); }};
    manager->TrySwitchToMatch3ScreenForReplay(Ship(5, {RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)}), 1,
                                              Core::MakeShared<Engines::Replay>());
    Frames(30, 1.0f / 30);
    auto screen = Screen();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->DebugMode());
    manager->SwitchOutFromMatch3Screen();  // what confirming "Exit replay?" does
    screen->OnCompositeLevelRoundFinished(Engines::FinishMechFinishReason::PlayerWonRound);
    Frames(60, 1.0f / 30);
    // The message is built on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(finishes.empty()) << finishes.front();
    EXPECT_EQ(Current(), "Location");
}

TEST_F(Match3ScreenTest, TheSkipCommandIsRegisteredForALevelAndRemovedWhenAReplayIsLeft) {
    // Drops handlers left by earlier tests, so the counts below belong to this level.
    Core::SkipperWidget::Reset();
    manager->TrySwitchToMatch3ScreenForReplay(Ship(5, {RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)}), 1,
                                              Core::MakeShared<Engines::Replay>());
    Frames(30, 1.0f / 30);
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 1u);
    EXPECT_TRUE(Core::SkipperWidget::SkipHandlersTags().empty()) << "registered without a tag letter";
    manager->SwitchOutFromMatch3Screen();  // what confirming "Exit replay?" does
    Frames(30, 1.0f / 30);
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u);
}

// The skip command stands in for the six picks of a played win, and the same results are expected:
// finish reason, returned life and meta screen. The handler must be gone once the round has ended,
// or a later skip would reach a finished round.
TEST_F(Match3ScreenTest, TheSkipCommandWinsTheRoundAndLeavesTheRegistryWhenTheRoundEnds) {
    Core::SkipperWidget::Reset();
    const int lives = Lives();
    Play(Ship(1, {RowPage({1, 1, 1, 2, 2, 2})}));
    ASSERT_EQ(Current(), "Match3");
    ASSERT_EQ(Core::SkipperWidget::SkipHandlerCount(), 1u);
    ASSERT_TRUE(Core::SkipperWidget::SkipLatest());
    Frames(120, 1.0f / 30);
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u) << "the finished round took its handler away";
    EXPECT_EQ(player->RoundFinishReason, &Engines::FinishMechFinishReason::PlayerWonRound);
    EXPECT_EQ(Lives(), lives) << "won as a played win is";
    EXPECT_EQ(Current(), "Location");
}

// The rotated flag is static and outlives a level, so a portrait level comes first and shows it
// false. The landscape level then has to set it anew and also fit the camera to the new size.
TEST_F(Match3ScreenTest, ALevelAfterTheScreenTurnedFitsTheBoardToTheNewShape) {
    Stage::Camera::SetScreenSize({720, 1280});
    Play(Ship(2, {RowPage({1, 1, 1})}));
    ASSERT_TRUE(Screen());
    EXPECT_FALSE(BoardView::rotatedMode);
    manager->SwitchOutFromMatch3Screen();
    Frames(30, 1.0f / 30);
    ASSERT_EQ(Current(), "Location");

    Stage::Camera::SetScreenSize({1280, 720});
    Play(Ship(3, {RowPage({1, 1, 1})}));
    auto screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(BoardView::rotatedMode) << "taps and tiles follow the turned board";
    // Without the HUD the whole canvas is the board's area.
    const auto fit = Match3Screen::FitBoardCamera({1280, 720}, {0, 0}, {1280, 720}, true);
    const auto position = screen->BoardCamera()->GetNode().LocalPosition();
    EXPECT_NEAR(position.x, fit.position.x, 1e-4f);
    EXPECT_NEAR(position.y, fit.position.y, 1e-4f);
    EXPECT_NEAR(screen->BoardCamera()->OrthographicSize(), fit.orthographicSize, 1e-4f);
}

TEST_F(Match3ScreenTest, TheCamerasFitTheHudsBoardAreaAndFollowATurnDuringTheLevel) {
    // Made before Play, so the screen finds the layout when it first fits its cameras.
    HudCanvas hud({720, 1280});
    ASSERT_TRUE(hud.Ready());
    Play(Ship(2, {RowPage({1, 1, 1, 2, 2, 2})}));
    auto screen = Screen();
    ASSERT_TRUE(screen);
    auto camera = screen->BoardCamera();
    // Works out the expected fit anew at each call, so after a turn it follows the layout's new
    // board area. The view's top is checked as the camera's centre plus half the view's height.
    auto expectFit = [&](const char* when, bool rotated) {
        const auto fit = hud.ExpectedFit(rotated);
        const auto eye = camera->GetNode().LocalPosition();
        EXPECT_NEAR(eye.x, fit.position.x, 1e-3f) << when;
        EXPECT_NEAR(eye.y, fit.position.y, 1e-3f) << when;
        EXPECT_NEAR(camera->OrthographicSize(), fit.orthographicSize, 1e-3f) << when;
        EXPECT_NEAR(screen->BoardCanvasScale(), fit.scale, 1e-4f) << when;
        EXPECT_NEAR(screen->BoardCameraTop(), fit.position.y + fit.orthographicSize, 1e-3f) << when;
    };
    expectFit("portrait", false);
    EXPECT_FALSE(BoardView::rotatedMode);
    // The backdrop's 1920x1080 art stands upright, as high as the screen.
    EXPECT_NEAR(screen->BgCamera()->OrthographicSize(), 1920 / 100.0f * 0.5f, 1e-4f);
    EXPECT_NEAR(screen->BgContainer()->LocalEulerAngles().z, 90.0f, 1e-3f);

    // The player turns the phone during the level (to a screen wider than the art).
    hud.Turn({1280, 540});
    // The HUD has turned, but the screen has yet to notice it; two frames let it fit its cameras
    // again.
    Frames(2, 1.0f / 30);
    EXPECT_TRUE(BoardView::rotatedMode) << "the board is laid on its side with the screen";
    expectFit("turned", true);
    // 1280x540 is wider than the 1920x1080 art, so the width decides: 1920 across leaves 1920 *
    // 540 / 1280 = 810 in height. At 100 pixels a unit that is 8.1 units, and half of it, 4.05, is
    // the camera's size.
    EXPECT_NEAR(screen->BgCamera()->OrthographicSize(), 1920 / (1280 / 540.0f) / 100 * 0.5f, 1e-3f);
    EXPECT_NEAR(screen->BgContainer()->LocalEulerAngles().z, 0.0f, 1e-3f);
    // Every tile is drawn, at its new place, whole inside the turned HUD's board area.
    const auto area = hud.Area();
    // Half a cell in screen pixels. The view's height of twice the orthographic size fills the 540
    // pixels, so 540 / (2 * size) is the number of pixels a world unit takes. Canvas units equal
    // pixels here, so the result can be compared with `area`.
    const float halfCell = BoardView::CELL_HALF_SIZE * 540 / (2 * camera->OrthographicSize());
    int seen = 0;
    // A std::function, because the lambda has to call itself by name to go down the tree.
    std::function<void(const Stage::Node&)> visit = [&](const Stage::Node& node) {
        for (const auto& child : node.Children()) {
            if (!child->ActiveSelf()) continue;
            if (child->Name() == "MjBoard_MjTile") {
                ++seen;
                const auto at = camera->WorldToScreen(child->Position());
                EXPECT_GE(at.x - halfCell, area.x) << seen;
                EXPECT_LE(at.x + halfCell, area.x + area.z) << seen;
                EXPECT_GE(at.y - halfCell, area.y) << seen;
                EXPECT_LE(at.y + halfCell, area.y + area.w) << seen;
            }
            visit(*child);
        }
    };
    visit(*screen->Board());
    EXPECT_EQ(seen, 6);
}

// The tiles drop in from above, and their starting places must be out of view on short, wide and
// tall screens alike. The lowest tile decides, since if it starts above the view, so does the rest
// of the board.
TEST_F(Match3ScreenTest, TheFirstPagesTilesStartWhollyAboveWhatTheBoardCameraShows) {
    struct Case {
        glm::ivec2 screen;
        bool rotated;
    };
    for (const auto& c : {Case{{720, 1280}, false}, Case{{1280, 720}, true}, Case{{1080, 2400}, false}}) {
        HudCanvas hud(c.screen);
        ASSERT_TRUE(hud.Ready());
        Play(Ship(2, {RowPage({1, 1, 1})}));
        auto screen = Screen();
        ASSERT_TRUE(screen);
        ASSERT_EQ(BoardView::rotatedMode, c.rotated);
        const auto& area = Engines::MjBoardMechDescriptor::BOARD_AREA;
        // The board's far end from the top, in world units: its lowest tiles start this far
        // below the board's top plus the offset.
        const float length = static_cast<float>(c.rotated ? area.colCount : area.rowCount) * BoardView::CELL_SIZE;
        const auto camera = screen->BoardCamera();
        // The camera sits in the middle of its view, so the upper edge is its y plus the
        // orthographic size. The appear offset less the board's length must lie above this edge.
        const float top = camera->GetNode().LocalPosition().y + camera->OrthographicSize();
        EXPECT_NEAR(screen->BoardCameraTop(), top, 1e-3f) << c.screen.x;
        EXPECT_GT(BoardView::AppearFxDelta().y - length, top) << c.screen.x << "x" << c.screen.y;
        // Leaves the level and lets a second pass while the HUD is still there; `hud` goes at the
        // end of the loop body, and the next row builds its own in another size.
        manager->SwitchOutFromMatch3Screen();
        Frames(30, 1.0f / 30);
    }
}

/// The main UI bundle as far as the level asks it for windows: it notes their names and has none.
class NotedWindows : public Testing::ReadyBundle {
public:
    NotedWindows() : ReadyBundle("noted-windows") {}
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node>, bool) override {
        // Noted before the empty result is returned, so a request counts even though no window
        // comes of it.
        asked.push_back(name);
        return {};
    }
    std::vector<std::string> asked;
};

// Compares the whole list of requested windows, so a second or a different window would fail as
// well as none. The same call is made in three states: a running round, one that has ended, and a
// replay.
TEST_F(Match3ScreenTest, QuittingAsksForTheQuitWindowOrExitReplayAndNothingOnceTheRoundHasEnded) {
    auto windows = Core::MakeShared<NotedWindows>();
    GameWindowManager::SetMainUiFactory(windows);
    using Asked = std::vector<std::string>;

    Play(Ship(2, {RowPage({1, 1, 1})}));
    ASSERT_TRUE(Screen());
    Screen()->TryQuit();
    EXPECT_EQ(windows->asked, (Asked{"LevelEndWindow"})) << "a round in play: the quit window";
    // Emptied so that the next check sees the requests made after the round ended and no earlier
    // ones.
    windows->asked.clear();
    // The round ends (a quit through that window enters the engine as an exit): from then on the
    // back key and the settings' exit open nothing.
    Screen()->LevelRound()->TryTriggerInputAction(Core::MakeShared<Engines::ExitAction>());
    Screen()->TryQuit();
    EXPECT_TRUE(windows->asked.empty()) << "the round has ended";
    Frames(30, 1.0f / 30);
    ASSERT_EQ(Current(), "Location");

    manager->TrySwitchToMatch3ScreenForReplay(Ship(5, {RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)}), 1,
                                              Core::MakeShared<Engines::Replay>());
    Frames(30, 1.0f / 30);
    ASSERT_TRUE(Screen());
    Screen()->TryQuit();
    EXPECT_EQ(windows->asked, (Asked{"ConfirmWindow"})) << "a replay asks \"Exit replay?\" instead";
}

// Each of the seven marks occurs three times, but tiles 1 to 7 carry seven different ones, so
// picking them in order makes no match. For a moment the bar is full while the round still runs,
// and a quit asked for then must open no window.
TEST_F(Match3ScreenTest, QuittingWithAFullBarAsksForNothing) {
    auto windows = Core::MakeShared<NotedWindows>();
    GameWindowManager::SetMainUiFactory(windows);
    // Seven tiles of seven marks: the last pick fills the bar without a match.
    Play(Ship(2, {RowPage({1, 2, 3, 4, 5, 6, 7, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7})}));
    auto screen = Screen();
    ASSERT_TRUE(screen);
    Pick({1, 2, 3, 4, 5, 6});
    // The seventh pick is sent directly, without the second of waiting that Pick adds: the round
    // could be over by then and the moment of interest gone.
    ASSERT_TRUE(screen->LevelRound()->TryTriggerInputAction(Core::MakeShared<Engines::BoardPickAction>(7)));
    auto page = screen->LevelRound()->GetCurrentPageLevelRound_TEMP();
    auto input = page->FindMech<Engines::InputMech>();
    ASSERT_TRUE(input);
    bool triedWithFullBar = false;
    for (int frame = 0; frame < 60 && screen->M3RoundPlayingInProgress(); ++frame) {
        // The engine itself tells when an exit is refused, so the test need not know in which
        // frame the bar fills. TryQuit is called in every such frame until the round stops or two
        // seconds are up.
        if (!input->TestExitActionAllowed()) {
            screen->TryQuit();
            triedWithFullBar = true;
        }
        Frames(1, 1.0f / 30);
    }
    // Without this the test would also pass if the loop had not once met a full bar.
    ASSERT_TRUE(triedWithFullBar) << "the bar was full while the round still ran";
    EXPECT_TRUE(windows->asked.empty()) << windows->asked.front();
}

/// The player's switches with sounds on.
class SoundsOn : public Core::BaseSettingsController {
public:
    bool IsMusicEnabled() const override { return true; }
    // The setters ignore their argument, so both switches stay on whatever the code under test
    // asks for.
    void SetIsMusicEnabled(bool) override {}
    bool IsSoundsEnabled() const override { return true; }
    void SetIsSoundsEnabled(bool) override {}
};

// Fills the channels step by step: nine requests for Match leave eight playing, and seven other
// clips bring the total to 15. The next sound then finds no free channel and has to take one over,
// which leaves seven Match sounds and the new clip.
TEST_F(Match3ScreenTest, LevelSoundsShareFifteenChannelsAndEightAtMostPlayOneClip) {
    Play(Ship(2, {RowPage({1, 1, 1})}));
    auto screen = Screen();
    ASSERT_TRUE(screen);
    Stage::Audio::SetDeviceEnabled(false);
    Core::AudioController::ResetForTests();
    // Set up right after the controller is cleared, so the static sound setup made below is taken
    // down even if an assert ends the test early.
    OnExit restore{[] {
        Core::AudioController::Dispose();
        Core::AudioController::ResetForTests();
    }};
    std::vector<Core::Shared<Stage::AudioClip>> clips;
    std::string error;
    // 80000 / 8000 is ten seconds, far longer than the tenth of a second that the test steps
    // through. No clip can end by itself and free a channel unnoticed.
    constexpr std::uint32_t TEN_SECONDS = 80000;  // frames at 8000 a second
    for (const std::string name : {"Match", "c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "late"})
        clips.push_back(Stage::AudioClip::Decode(Quorlin::Testing::Wav(TEN_SECONDS), name, error));
    Core::AudioController::AddDatabase(Core::MakeShared<Core::AudioDatabase>("level", clips));
    auto settings = Core::MakeShared<SoundsOn>();
    Core::AudioController::Init(settings);
    auto playing = [&](const std::string& clip) {
        int count = 0;
        auto holder = screen->AudioSources();
        // A channel counts when it exists, is playing and holds a clip of that name; empty
        // channels are passed over.
        for (const auto& source : holder)
            if (source && source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip) ++count;
        return count;
    };
    for (int i = 0; i < 9; ++i) screen->PlayLevelClip("Match", 1, false, Core::EType::Sound);
    EXPECT_EQ(playing("Match"), 8) << "the ninth Match is dropped";
    // Makes the Match sounds a tenth of a second older than the clips that follow, so the search
    // for the longest playing sound has a clear answer.
    Frames(3, 1.0f / 30);
    for (int i = 0; i < 7; ++i) screen->PlayLevelClip("c" + std::to_string(i), 1, false, Core::EType::Sound);
    EXPECT_EQ(playing("Match"), 8);
    // Every channel busy: the longest playing one gives way; of the eight Match sounds that started
    // together the last one wins the tie.
    screen->PlayLevelClip("late", 1, false, Core::EType::Sound);
    EXPECT_EQ(playing("late"), 1);
    EXPECT_EQ(playing("Match"), 7);
    // The eight Match sounds hold channels 0 to 7. Channel 7, the last of them, has been taken
    // over, and channel 0 still plays its Match.
    EXPECT_EQ(screen->AudioSources()[7]->Clip()->Name(), "late");
    EXPECT_EQ(screen->AudioSources()[0]->Clip()->Name(), "Match");
}

// The gate counts its locks: one added closes it, one removed opens it, and a removal without a
// matching add throws std::logic_error. Every window that adds a lock therefore has to remove it
// exactly once.
TEST_F(Match3ScreenTest, WindowsOverTheLevelCloseTheGateAndTooManyRemovalsThrow) {
    auto level = Ship(2, {RowPage({1, 1, 1})});
    Play(level);
    auto screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->M3RoundInteractionsAllowed());
    screen->AddM3RoundInteractionsLock();
    EXPECT_FALSE(screen->M3RoundInteractionsAllowed());
    screen->RemoveM3RoundInteractionsLock();
    EXPECT_TRUE(screen->M3RoundInteractionsAllowed());
    try {
        screen->RemoveM3RoundInteractionsLock();
        // Reached when the extra removal did not throw; it fails the test and leaves it.
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "M3 round interaction lock error!");
    }
    // The quit window's "quit" enters the engine as an exit: the lose presentation keeps the life.
    const int lives = Lives();
    screen->LevelRound()->TryTriggerInputAction(Core::MakeShared<Engines::ExitAction>());
    EXPECT_FALSE(screen->M3RoundInteractionsAllowed()) << "closed for good once the round is over";
    EXPECT_EQ(player->RoundFinishReason, &Engines::FinishMechFinishReason::PlayerQuitRound);
    Frames(30, 1.0f / 30);
    EXPECT_EQ(Lives(), lives);
    EXPECT_TRUE(player->Levels()->IsLastLevelFailed());
    EXPECT_EQ(Current(), "Location");
}

}  // namespace
}  // namespace Quorlin::Game
namespace Quorlin::Game {
// Builds the scene from its template without a level and checks that the references the screen
// relies on are bound. It runs outside the fixture, so it resets the world and installs and
// forgets the templates itself.
TEST(Match3SceneTemplateTest, TheSceneBindsItsCamerasContainersAndBoardLayers) {
    Stage::World::Instance().Reset();
    Quorlin::Testing::UseContentTemplates();
    OnExit forget{[] { Quorlin::Testing::ForgetContentTemplates(); }};
    auto holder = Stage::Node::Create("h");
    auto root = Stage::Templates::Instantiate("scenes/Match3", holder);
    ASSERT_TRUE(root);
    auto scene = root->GetComponent<Match3ScreenScene>();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->bgCamera);
    EXPECT_TRUE(scene->boardCamera);
    EXPECT_TRUE(scene->board);
    EXPECT_TRUE(scene->boardLayers.skyFx);
}
}  // namespace Quorlin::Game

namespace Quorlin::Game {
namespace {

// Checks the camera fit against values worked out by hand. The scale is how many times the view
// must grow for board and bar to fit the area, never below 1 in these rows. The camera's size is
// the canvas height / 200 times that scale: 1920 gives 9.6, times 1602 / 1416 about 10.86.
TEST(Match3ScreenFitTest, TheBoardAndItsBarSitInsideTheAreaCentredAlongTheBoardAndOnTheScreenAcross) {
    // The capture reads the old length as the guard is made, before the next line overwrites it.
    OnExit restore{[saved = BarMechView::BAR_LENGTH] { BarMechView::BAR_LENGTH = saved; }};
    BarMechView::BAR_LENGTH = 10.5f;      // the extra slot's bar, the wider one
    // About 8.01 units, so board and bar together are 16.02 long, or 1602 canvas units at 100 a
    // unit and scale 1.
    constexpr float E = 12.714f * 0.63f;  // half the board and its bar, world units
    struct Case {
        const char* name;
        glm::vec2 canvas, hung, size;
        bool rotated;
        float scale, ortho;
        glm::vec2 position;
    };
    const std::vector<Case> cases{
        // The portrait area (1416 high) is shorter than board and bar (1602): both shrink to fit.
        {"portrait",
         {1080, 1920},
         {12, -232},
         {1056, 1416},
         false,
         1602 / 1416.0f,
         9.6f * 1602 / 1416,
         {5.04f, (232 - 272) / 200.0f * 1602 / 1416 - E}},
        {"tall portrait, room to spare",
         {1080, 2400},
         {12, -288},
         {1056, 1762},
         false,
         1,
         12,
         {5.04f, (288 - 350) / 200.0f - E}},
        // Across, the board is centred on the screen: an area off the middle leaves it the room
        // on its nearer side only (240 each way), and the bar's 1050 must fit in 480.
        {"portrait, area off the middle",
         {1080, 1920},
         {300, -232},
         {780, 1416},
         false,
         1050 / 480.0f,
         9.6f * 1050 / 480,
         {5.04f, (232 - 272) / 200.0f * 1050 / 480 - E}},
        // Landscape: along x, right of the title, and the board turned centred on the screen's height.
        {"landscape",
         {1920, 1080},
         {452, -24},
         {1220, 1032},
         true,
         1602 / 1220.0f,
         5.4f * 1602 / 1220,
         {E + (1920 - 904 - 1220) / 200.0f * 1602 / 1220, -5.04f}},
    };
    for (const auto& c : cases) {
        // In the portrait row the area's middle lies at 232 + 708 = 940, 20 above the canvas's
        // middle at 960. To show the board that much higher the camera goes down by 0.2 units
        // times the scale, about 0.23 below -E.
        const auto fit = Match3Screen::FitBoardCamera(c.canvas, c.hung, c.size, c.rotated);
        EXPECT_NEAR(fit.scale, c.scale, 2e-3f) << c.name;
        EXPECT_NEAR(fit.orthographicSize, c.ortho, 2e-2f) << c.name;
        EXPECT_NEAR(fit.position.x, c.position.x, 2e-2f) << c.name;
        EXPECT_NEAR(fit.position.y, c.position.y, 2e-2f) << c.name;
        // On screen (canvas units) board and bar take no more than the area along the board.
        const float along = c.rotated ? c.size.x : c.size.y;
        // The portrait row gives 1602 / 1.131, or 1416, exactly the area's height. The tall one
        // keeps 1602 of 1762, as its scale stays at 1. The half unit allows for rounding.
        EXPECT_LE(2 * E * 100 / fit.scale, along + 0.5f) << c.name;
    }
}

// Rectangles are x, y, width, height. The comparisons are strict, so touching edges do not count:
// {0, 0, 10, 10} and {10, 0, 5, 5} are clear of each other, since 10 < 10 is false.
bool Overlap(glm::vec4 a, glm::vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// Takes the board area of each layout variant, fits the camera to it and works out where board and
// bar then appear on the canvas. That block must lie inside the area and must not cover the title,
// page, boosts or settings nodes.
TEST(Match3ScreenLayoutTest, EveryLayoutShowsTheWholeBoardAndBarInsideItsAreaClearOfTheHud) {
    OnExit restore{[saved = BarMechView::BAR_LENGTH] {
        Quorlin::Testing::ForgetContentTemplates();
        Stage::World::Instance().Reset();
        BarMechView::BAR_LENGTH = saved;
    }};
    BarMechView::BAR_LENGTH = 10.5f;
    Stage::World::Instance().Reset();
    Quorlin::Testing::UseContentTemplates();
    auto root = Stage::Node::Create("Canvas");
    auto canvas = root->AddComponent<Stage::RectTransform>();
    auto layout = Stage::Templates::Instantiate("hud/TilesLayout", root);
    ASSERT_TRUE(layout);
    constexpr float E = 12.714f * 0.63f, CELL_HALF = 0.63f, COLS = 8;
    struct Case {
        const char* variant;
        glm::vec2 size;
        bool rotated;
    };
    const std::vector<Case> cases{{"ver", {1080, 1920}, false},
                                  {"ver", {1080, 1440}, false},
                                  {"verWide", {1080, 2400}, false},
                                  {"hor", {1920, 1080}, true},
                                  {"hor", {2400, 1080}, true}};
    for (const auto& c : cases) {
        const std::string name =
            std::string(c.variant) + " " + std::to_string(int(c.size.x)) + "x" + std::to_string(int(c.size.y));
        // The size goes in before any corners are read, since the variant's rectangles follow the
        // canvas.
        canvas->SetSizeDelta(c.size);
        // The variant is looked up by name, so the test does not depend on which one the layout
        // would pick for this size.
        auto variant = layout->Find(c.variant);
        ASSERT_TRUE(variant) << name;
        const auto area = CanvasRect(*variant->Find("board"), *canvas);
        const auto fit = Match3Screen::FitBoardCamera(c.size, {area.x, -area.y}, {area.z, area.w}, c.rotated);
        // Where the camera shows the board's world box (board top-left at the origin, the bar
        // below it, as wide as the wider of the columns and the bar), in canvas units.
        const float perWorld = 100 / fit.scale;
        // Eight columns make 10.08 units and the bar is 10.5 long, so here the bar sets the width.
        const float breadth = std::max(COLS * 2 * CELL_HALF, BarMechView::BAR_LENGTH);
        glm::vec4 block;
        // A world point lands at the canvas's middle plus its distance from the camera times
        // perWorld, with y turned over. In the fit test's portrait row the camera is at y -8.236,
        // so the board's top appears at 960 - 8.236 * 88.4, about 232, the area's own top. Turned,
        // board and bar run along x, and the breadth is centred on the columns' middle at y -5.04.
        if (c.rotated)
            block = {c.size.x / 2 + (0 - fit.position.x) * perWorld,
                     c.size.y / 2 - (-COLS * CELL_HALF + breadth / 2 - fit.position.y) * perWorld, 2 * E * perWorld,
                     breadth * perWorld};
        else
            block = {c.size.x / 2 + (COLS * CELL_HALF - breadth / 2 - fit.position.x) * perWorld,
                     c.size.y / 2 - (0 - fit.position.y) * perWorld, breadth * perWorld, 2 * E * perWorld};
        // Half a canvas unit for float rounding, as a block that just fits touches the area's
        // edges.
        constexpr float SLACK = 0.5f;
        EXPECT_GE(block.x, area.x - SLACK) << name;
        EXPECT_GE(block.y, area.y - SLACK) << name;
        EXPECT_LE(block.x + block.z, area.x + area.z + SLACK) << name;
        EXPECT_LE(block.y + block.w, area.y + area.w + SLACK) << name;
        for (const char* hud : {"title", "page", "boosts", "settings"})
            EXPECT_FALSE(Overlap(block, CanvasRect(*variant->Find(hud), *canvas))) << name << ": " << hud;
    }
}

// Both factory calls yield the same parameter type, so one table covers them. The replay call
// takes no debug flag, yet its parameters must say debug, and it names page index 1 where a plain
// start has 0 and no replay.
TEST(Match3ScreenParamsTest, APlainStartCarriesTheDebugFlagAndAReplayStartIsAlwaysInDebugMode) {
    auto level = Core::MakeShared<LevelLibItem>();
    level->id = 17;
    auto replay = Core::MakeShared<Engines::Replay>();
    struct Case {
        Core::Shared<BaseScreenParamsForLoad> params;
        bool debug;
        bool hasReplay;
        int page;
    };
    const std::vector<Case> cases{
        {ScreenFactory().Match3Params(level, false), false, false, 0},
        {ScreenFactory().Match3Params(level, true), true, false, 0},
        {ScreenFactory().Match3ReplayParams(level, 1, replay), true, true, 1},
    };
    for (const auto& c : cases) {
        // The factory returns the base type, so the cast also checks that the parameters are the
        // ones the level screen loads from.
        auto params = Core::SharedCast<Match3ScreenParamsForLoad>(c.params);
        ASSERT_TRUE(params);
        EXPECT_EQ(params->ToString(), "lvlId:17");
        // Compares the pointers: the parameters must refer to the very record passed in, not to an
        // equal one.
        EXPECT_EQ(params->targetLevel.Get(), level.Get());
        EXPECT_EQ(params->debugMode, c.debug);
        EXPECT_EQ(static_cast<bool>(params->replay), c.hasReplay);
        EXPECT_EQ(params->targetPageIndex, c.page);
        EXPECT_FALSE(params->goldMode) << "nothing switches gold mode on";
    }
}

}  // namespace
}  // namespace Quorlin::Game
