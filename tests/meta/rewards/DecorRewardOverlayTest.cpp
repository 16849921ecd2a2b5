/*
 * Runs the decor reward overlay over a small edited library and a started player, from loading the
 * skins to the taps that credit them and hide the cards. Show loads and presents an overlay, Tap
 * goes through its dimming layer, and WaitUntilDone steps frames until the callback given to Load
 * has raised the done counter. That counter and the player are shared by the overlays of one test,
 * so a test with several showings waits for a running total. The cases cover row layout,
 * scrolling, turning the screen, locks, crediting, reuse and analytics.
 */
#include <gtest/gtest.h>

#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "meta/rewards/DecorRewardItem.h"
#include "meta/rewards/DecorRewardOverlay.h"
#include "net/analytics/GameAnalyticsController.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/EconomyFixture.h"
#include "shell/flights/FlightsFixture.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/templates/Templates.h"
#include "support/RecordingAnalytics.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

// Changes the first match only. ASSERT needs a void function, so the result goes back through the
// reference, and a text that is not found fails the test by name.
void Replace(std::string& text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    ASSERT_NE(at, std::string::npos) << what;
    text.replace(at, what.size(), with);
}

/// The shared library with the lamp's quest in a chapter, the bench in a room, and the overlay's texts.
std::string DecorLibrary() {
    // The edits match the shared JSON by its exact text, spaces included, so reformatting it there
    // makes Replace fail here.
    std::string json = EconomyLibraryJson();
    // Quest 1 gets decor 6, the lamp, so that a locked lamp can name its chapter; room 7 supplies
    // the words that take the place of {roomName}.
    Replace(json, R"("quest": [{"id": 1}])",
            R"("quest": [{"id": 1, "decor": 6}], "room": [{"id": 7, "title": "the garden"}])");
    Replace(
        json, R"({"id": 5, "scenePath": "Garden_1/Bench"}, {"id": 6, "scenePath": "Garden_1/Lamp"})",
        R"({"id": 5, "scenePath": "Garden_1/Bench", "room": 7}, {"id": 6, "scenePath": "Garden_1/Lamp", "room": 7})");
    Replace(json, R"("locale": {})", R"("locale": {
      "panels": {"decorReminder": {"description": "New for {roomName}", "futureDescription": "Later in {roomName}"}},
      "overlays": {"tap": {"tapContinue": "Tap"},
                   "decorReward": {"titleDecor": "New decor!", "titleDecorSkin": "New style!",
                                   "unlockOn": "Chapter:", "unlockInFuture": "Later"}}})");
    return json;
}

/// The decor reward overlay from the game's template over a started player with the HUD flights and
/// no location, shown as the hub shows it; taps reach it through its dimming layer.
class DecorRewardOverlayTest : public FlightsTest {
protected:
    std::string LibraryJson() override { return DecorLibrary(); }
    void SetUp() override {
        FlightsTest::SetUp();
        GameAnalyticsController::InitializeServices({analytics});
        overlay = Make();
    }
    // The order matters: running animations get 240 frames to end, then the overlays are disposed,
    // and the base goes last because the overlays use its player and parent node.
    void TearDown() override {
        Frames(240, Frame);
        for (auto& made : overlays)
            if (made) made->Dispose();
        GameAnalyticsController::Reset();
        FlightsTest::TearDown();
    }

    Ref<DecorRewardOverlay> Make() {
        auto made = Stage::Templates::Instantiate<DecorRewardOverlay>("rewards/DecorRewardOverlay", upper);
        EXPECT_TRUE(made);
        // It stays inactive until Present turns it on after preparing it.
        made->GetNode().SetActive(false);
        overlays.push_back(made);
        return made;
    }
    static Drops Skins(const std::vector<int>& ids) {
        Drops drops;
        for (int id : ids) drops.AddDecorSkin(id);
        return drops;
    }
    static Drops Count(int n) {
        std::vector<int> ids;
        ids.reserve(static_cast<std::size_t>(n));
        // The ids run on from 1000, so Count(3) gives 1000, 1001 and 1002, for tests in which only
        // the number of skins matters.
        for (int i = 0; i < n; ++i) ids.push_back(1000 + i);
        return Skins(ids);
    }
    void Show(const Ref<DecorRewardOverlay>& shown, const Drops& drops, const std::string& place = "",
              const std::string& log = "") {
        // The callback holds a bare pointer to the fixture, so it must not be called once the
        // fixture has gone.
        shown->Load(drops, place, log, "", -1, Callback<void()>::Unowned([this] { ++done; }));
        Present(shown);
    }
    void Present(const Ref<DecorRewardOverlay>& shown) {
        shown->PrepareForAnimation(0);
        shown->GetNode().SetActive(true);
        shown->Show();
        // Three frames begin the showing but do not get through a long list: of eight cards the
        // last is not yet looked at, which a test below relies on.
        Frames(3, Frame);
    }
    void Tap(const Ref<DecorRewardOverlay>& shown) { shown->Hider()->OnHiderClick.Raise(); }
    // Takes the total since the test began, not the number for one showing, and gives up after 300
    // frames. The exact comparison also catches a callback that ran too often. A failed ASSERT
    // leaves this helper only; the test body goes on.
    void WaitUntilDone(int count) {
        for (int i = 0; i < 300 && done < count; ++i) Frames(1, Frame);
        ASSERT_EQ(done, count);
    }
    static int ActiveIn(const std::vector<Ref<DecorRewardItem>>& row) {
        int active = 0;
        for (const auto& item : row)
            if (item && item->GetNode().ActiveSelf()) ++active;
        return active;
    }

    Core::Shared<RecordingAnalytics> analytics = Core::MakeShared<RecordingAnalytics>(1);
    std::vector<Ref<DecorRewardOverlay>> overlays;
    Ref<DecorRewardOverlay> overlay;
    int done = 0;
};

TEST_F(DecorRewardOverlayTest, SkinsFillOneRowOfSixThenTwoAndPastTwelveTheRowOwningFewer) {
    // Up to twelve skins, the up row takes six before the down row gets one: 7 makes 6 and 1. Past
    // twelve they are halved and an odd one goes down: 17 makes 8 and 9.
    struct Case {
        int skins, up, down;
        bool downShown, scrolls;
    } cases[] = {{6, 6, 0, false, false}, {7, 6, 1, true, false}, {12, 6, 6, true, false},
                 {13, 6, 7, true, true},  {14, 7, 7, true, true}, {17, 8, 9, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skins);
        // A new overlay for each case keeps cards of the previous count out of the rows.
        auto shown = Make();
        Show(shown, Count(c.skins));
        ASSERT_TRUE(shown->DownRow());
        auto arrow = shown->GetNode().Find("content/strip/scroll/left");
        ASSERT_TRUE(arrow);
        EXPECT_EQ(ActiveIn(shown->UpIcons()), c.up);
        EXPECT_EQ(ActiveIn(shown->DownIcons()), c.down);
        EXPECT_EQ(shown->DownRow()->ActiveSelf(), c.downShown);
        EXPECT_EQ(arrow->ActiveSelf(), c.scrolls);
        EXPECT_EQ(shown->Items().size(), static_cast<std::size_t>(c.skins));
    }
}

TEST_F(DecorRewardOverlayTest, FourteenSkinsScrollInSevenStepsAndNeverPastEitherEnd) {
    Show(overlay, Count(14));
    // Fourteen skins stand in two rows of seven, so a step is a seventh of the way: the third tap
    // lands near 0.429 and the seventh at 1.
    EXPECT_FLOAT_EQ(overlay->ScrollStep(), 1.0f / 7);
    auto scroll = overlay->Scroll();
    ASSERT_TRUE(scroll);
    overlay->OnLeftArrClick();
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0) << "no step left of the start";
    for (int step = 1; step <= 7; ++step) {
        overlay->OnRightArrClick();
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), step / 7.0f, 0.001f) << step;
    }
    overlay->OnRightArrClick();
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 0.001f) << "no step right of the end";
}

TEST_F(DecorRewardOverlayTest, AScrollingListStartsAtItsLeftEndAfterASmallerShowing) {
    // The rows keep the last showing's width until they are laid out anew: the start is placed after.
    const auto leftEdge = [](const Ref<Stage::RectTransform>& rect) { return rect->WorldCorners()[0].x; };
    // The smaller showing has to come first, as it leaves the narrow rows that the scrolling one
    // must not be placed by.
    for (int skins : {8, 14}) {
        SCOPED_TRACE(skins);
        Show(overlay, Count(skins));
        auto scroll = overlay->Scroll();
        ASSERT_TRUE(scroll && scroll->Content() && scroll->Viewport());
        if (skins > 12) {
            EXPECT_NEAR(leftEdge(scroll->Content()), leftEdge(scroll->Viewport()), 0.5f) << "its first card in view";
            EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
        }
        Tap(overlay);
        Tap(overlay);
        // The counter is not reset between showings: 1 after eight skins, 2 after fourteen.
        WaitUntilDone(skins > 12 ? 2 : 1);
        Frames(60, Frame);
    }
}

TEST_F(DecorRewardOverlayTest, TheBandIsAsTallAsTheLinesOfItsCardsAndFollowsATurn) {
    // Cards of 240 in lines 16 apart, rows 20 apart, the band 40 taller than its view. Standing, a row
    // lays four cards or more in two lines and up to three in one (eight: six in the up row, two side by
    // side under them); lying, in one. Past twelve the rows scroll and stand in one line each too, the
    // up row of six as the down row of seven.
    struct Case {
        int skins;
        float standing, lying;
    } cases[] = {{1, 280, 280},   {3, 280, 280},  {5, 536, 280}, {8, 796, 540},
                 {12, 1052, 540}, {13, 540, 540}, {14, 540, 540}};
    // Five standing take two lines: 2 * 240 + 16 + 40 = 536. Eight add a row of one line: 496 + 20
    // + 240 + 40 = 796. Twelve have two rows of two lines: 496 + 20 + 496 + 40 = 1052. Two rows of
    // one line each give 240 + 20 + 240 + 40 = 540.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skins);
        auto shown = Make();
        Stage::ScreenMetrics::SetSize({1080, 1920});
        Show(shown, Count(c.skins));
        auto band = shown->GetNode().Find("content/strip");
        ASSERT_TRUE(band);
        // Reads the size afresh at each call, since the band is resized while it shows.
        const auto height = [&] { return band->GetComponent<Stage::RectTransform>()->SizeDelta().y; };
        EXPECT_FLOAT_EQ(height(), c.standing);
        Stage::ScreenMetrics::SetSize({1920, 1080});
        Frames(2, Frame);
        EXPECT_FLOAT_EQ(height(), c.lying) << "turned while it shows";
        Stage::ScreenMetrics::SetSize({1080, 1920});
        Frames(2, Frame);
        EXPECT_FLOAT_EQ(height(), c.standing) << "and back";
    }
}

TEST_F(DecorRewardOverlayTest, OneLockedSkinSaysItsRoomOpensLaterAndItsItemNamesTheChapter) {
    // Skin 61 is one of the lamp's. The lamp is still locked here, so the description uses the
    // future text and the card names the chapter of its quest.
    Show(overlay, Skins({61}));
    EXPECT_EQ(overlay->Title()->GetText(), "New decor!");
    ASSERT_TRUE(overlay->Description()->GetNode().ActiveSelf());
    EXPECT_EQ(overlay->Description()->GetText(), "Later in <color=#38FF00>the garden</color>");
    ASSERT_EQ(overlay->Items().size(), 1u);
    EXPECT_TRUE(overlay->Items()[0]->IsLockShown());
    EXPECT_EQ(overlay->Items()[0]->LockDescription(), "Chapter: chapter_a");

    auto other = Make();
    // Giving the bench a state unlocks it, so its skin 52 gets the "New for" text and no lock.
    player->Decor()->SetState("Garden_1/Bench", "Var_Bench_Red");
    Show(other, Skins({52}));
    EXPECT_EQ(other->Description()->GetText(), "New for <color=#38FF00>the garden</color>");
    EXPECT_FALSE(other->Items()[0]->IsLockShown());
}

TEST_F(DecorRewardOverlayTest, AnUnlockedSkinWithoutItsDecorOnTheSceneIsCreditedAndNotEdited) {
    player->Decor()->SetState("Garden_1/Bench", "Var_Bench_Red");
    Show(overlay, Skins({52}));
    EXPECT_FALSE(player->Decor()->HasSkin("Garden_1/Bench", "Var_Bench_Blue"));
    Tap(overlay);
    // No frame passes between the tap and this check, so the crediting has to happen within the
    // tap itself.
    EXPECT_TRUE(player->Decor()->HasSkin("Garden_1/Bench", "Var_Bench_Blue")) << "credited at the first tap";
    Tap(overlay);  // a later tap only hides
    WaitUntilDone(1);
    EXPECT_FALSE(overlay->EditSceneDecor()) << "no location: nothing to edit";
}

TEST_F(DecorRewardOverlayTest, ATapBeforeEveryCardIsLookedAtLetsTheCardsGoOnAndKeepsTheLocksAsTheyWere) {
    // Eight cards, the last one locked: the tap comes while the first few are loaded. Crediting
    // unlocks the lamp, yet its card still says which chapter opens it.
    player->Decor()->SetState("Garden_1/Bench", "Var_Bench_Red");
    // Without this the test would prove nothing, as an unlocked lamp has no lock for its card to
    // keep.
    ASSERT_TRUE(player->Decor()->IsLocked("Garden_1/Lamp"));
    Show(overlay, Skins({52, 1001, 1002, 1003, 1004, 1005, 1006, 61}));
    ASSERT_EQ(overlay->Items().size(), 8u);
    ASSERT_FALSE(overlay->Items()[7]->IsLockShown()) << "not looked at yet";
    Tap(overlay);
    EXPECT_FALSE(player->Decor()->IsLocked("Garden_1/Lamp")) << "credited";
    Frames(10, Frame);
    // By now the lamp is unlocked, so a card that asked the player only when its turn came would
    // show no lock. The state has to be taken before the crediting.
    EXPECT_TRUE(overlay->Items()[7]->IsLockShown());
    EXPECT_EQ(overlay->Items()[7]->LockDescription(), "Chapter: chapter_a");
    Tap(overlay);
    WaitUntilDone(1);
}

TEST_F(DecorRewardOverlayTest, AnUnlockedSkinWhoseDecorTheLocationLacksStaysOutOfThePreloads) {
    // The location shows the bench but no lamp: the bench is edited, the lamp only credited.
    auto decors = SceneDecorController::Create({});
    auto rooms = Stage::Node::Create("Rooms", upper);
    auto bench = Stage::Node::Create("Bench", rooms)->AddComponent<SceneDecor>();
    // The path ties this component to the bench in the library, so it is set before the location
    // is loaded.
    bench->ScenePath = "Garden_1/Bench";
    decors->LoadLocation(rooms, 1);
    player->Decor()->SetState("Garden_1/Bench", "Var_Bench_Red");
    // Both decors are unlocked, which leaves the lamp's absence from the scene as the one
    // difference between them.
    player->Decor()->SetState("Garden_1/Lamp", "Var_Lamp_New");
    ASSERT_FALSE(player->Decor()->IsLocked("Garden_1/Lamp"));
    Show(overlay, Skins({52, 61}));
    Frames(5, Frame);
    EXPECT_EQ(overlay->EditSceneDecor().Get(), bench.Get());
    // A lamp that is not in the scene has nothing to preload, so it must not be left among the
    // preloads.
    EXPECT_EQ(overlay->PreloadCount(), 0u);
    Tap(overlay);
    Tap(overlay);
    WaitUntilDone(1);
    EXPECT_TRUE(player->Decor()->HasSkin("Garden_1/Lamp", "Var_Lamp_Old")) << "credited all the same";
    // The controller goes before the nodes it was loaded from.
    decors->Dispose();
    rooms->Destroy();
}

TEST_F(DecorRewardOverlayTest, AReusedOverlayShowsItsOneSkinDescriptionAgain) {
    player->Decor()->SetState("Garden_1/Bench", "Var_Bench_Red");
    Show(overlay, Skins({52}));
    Tap(overlay);
    Tap(overlay);
    WaitUntilDone(1);
    Frames(60, Frame);
    ASSERT_EQ(overlay->Description()->Color().a, 0) << "the giving faded the description out";

    // This is the same overlay on purpose: its description still has the alpha of 0 checked above,
    // and the new showing must bring it back to 1 or the right text would stand there unseen.
    Show(overlay, Skins({61}));
    ASSERT_TRUE(overlay->Description()->GetNode().ActiveSelf());
    EXPECT_EQ(overlay->Description()->GetText(), "Later in <color=#38FF00>the garden</color>");
    EXPECT_EQ(overlay->Description()->Color().a, 1);
}

TEST_F(DecorRewardOverlayTest, TheStartOfAQuestShowsNoCardsAndNoEditingFollows) {
    // The empty pointer is spelt with its type so that the overload of Load for quests is chosen.
    overlay->Load(Core::Shared<QuestLibItem>(), Callback<void()>::Unowned([this] { ++done; }));
    Present(overlay);
    EXPECT_TRUE(overlay->IsStartQuestDrops());
    EXPECT_TRUE(overlay->Items().empty());
    EXPECT_EQ(overlay->Title()->GetText(), "New style!");
    Tap(overlay);
    WaitUntilDone(1);
    Frames(60, Frame);
    EXPECT_FALSE(overlay->IsStartQuestDrops()) << "cleared when it has hidden";
    EXPECT_TRUE(analytics->Named("DROP_CHANGED_META").empty());
}

TEST_F(DecorRewardOverlayTest, TheRewardIsLoggedByItsPlaceWithATypeForAdvertPlaces) {
    // In these cases a given log becomes the type whatever the place, so bank_ads with bank logs
    // "bank". Without one, the two advert places log "ads" and quest logs "reward". An empty place
    // logs nothing even with a log given, which nullptr marks.
    struct Case {
        const char* place;
        const char* log;
        const char* type;
    } cases[] = {{"bank_ads", "", "ads"},
                 {"lives_restore_ads", "", "ads"},
                 {"quest", "", "reward"},
                 {"bank_ads", "bank", "bank"},
                 {"", "reward", nullptr}};
    int shown = 0;
    for (const auto& c : cases) {
        // Cleared each round, so that the single event expected below is this case's own.
        analytics->events.clear();
        auto showing = Make();
        Show(showing, Skins({51}), c.place, c.log);
        Tap(showing);
        WaitUntilDone(++shown);
        auto logged = analytics->Named("DROP_CHANGED_META");
        if (!c.type) {
            EXPECT_TRUE(logged.empty()) << "an empty place logs nothing";
            continue;
        }
        ASSERT_EQ(logged.size(), 1u) << c.place;
        EXPECT_EQ(logged[0].Text("type"), c.type) << c.place;
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
