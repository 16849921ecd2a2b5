/*
 * Opens the level's windows through GameWindowManager and checks what the player sees and what
 * changes behind it: texts, gems, boosts, callbacks and the windows that follow. The usual path is
 * to open a window, wait with Shown, press a button node or call a close method, and wait with
 * Hidden before looking at what comes next. That order matters, since some effects, such as the
 * pack window's callback, come only once the content has hidden. The expected numbers and texts
 * come from the base fixture's library JSON, so a change to its prices, drops or locale changes
 * them too. The canvas fitting is checked on its own, without a player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/UrlOpener.h"
#include "level/windows/BoostBuyForAdsWindow.h"
#include "level/windows/BoostBuyWindow.h"
#include "level/windows/LastLevelWindow.h"
#include "level/windows/LevelEndWindow.h"
#include "level/windows/LevelSettingsWindow.h"
#include "level/windows/LevelWindowsFixture.h"
#include "level/windows/WindowFit.h"
#include "library/core/ControlLibrary.h"
#include "library/records/level/BoostLibrary.h"
#include "library/records/shop/MarketLibItem.h"
#include "player/SettingsController.h"
#include "player/controllers/BoostsController.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/LiveController.h"
#include "stage/canvas/graphics/Text.h"

namespace Quorlin::Game {
namespace {

// Shares the name of its base in Testing, so gtest lists these tests as LevelWindowsTest, while
// the anonymous namespace keeps the class local.
class LevelWindowsTest : public Testing::LevelWindowsTest {
protected:
    // A wrong path, or a node without a text, yields a marker holding the path, so a failed
    // comparison names the place instead of stopping on a null reference.
    static std::string TextOf(const Core::Ref<Stage::Node>& root, const std::string& path) {
        auto node = root->Find(path);
        auto text = node ? node->GetComponentInChildren<Stage::Text>() : Core::Ref<Stage::Text>();
        return text ? text->GetText() : "<none at " + path + ">";
    }
    Core::Shared<BoostLibItem> Boost(int id) { return BoostLibrary::Instance()->GetItem(id); }
};

// The player's state picks the content: a started level shows the life at stake, and unlimited
// lives show the timer although the same level is still being played.
TEST_F(LevelWindowsTest, TheQuitWindowShowsTheReservedLifeOrTheUnlimitedLivesAndAnswersOnce) {
    std::vector<bool> answers;
    const auto answer = Core::Callback<void(bool)>::Unowned([&answers](bool quit) { answers.push_back(quit); });

    // No level being played holds no life.
    EXPECT_FALSE(LevelEndWindow::ShouldLoseLife());
    // A level being played holds a life: leaving loses it.
    player->StartLevel();
    EXPECT_TRUE(LevelEndWindow::ShouldLoseLife());
    auto window = GameWindowManager::OpenLevelQuitWindow(answer, false);
    ASSERT_TRUE(window);
    Shown(window);
    EXPECT_FALSE(window->ClosedByHiderClick());
    EXPECT_EQ(window->ContentState(), LevelEndWindow::LevelEndWindowState::LoseStuff);
    EXPECT_TRUE(window->NodeRef()->Find("paper/body/lose/items/life")->ActiveSelf());
    EXPECT_EQ(TextOf(window->NodeRef(), "paper/body/lose/description"), "You lose a life");
    // Closing answers false, and the quit button further down answers true. The repeated call must
    // not add a second entry to answers.
    window->OnCloseTriggered();
    window->OnCloseTriggered();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "a second answer reaches nobody";
    windows->Close(window);
    Hidden(window);

    // With unlimited lives there is nothing to lose: the time left shows instead.
    player->Lives()->AddInfiniteLives(3600);
    // The same callback serves a second opening and is answered again, so the limit of one answer
    // belongs to an opening, not to the callback.
    window = GameWindowManager::OpenLevelQuitWindow(answer, false);
    Shown(window);
    EXPECT_FALSE(LevelEndWindow::ShouldLoseLife());
    EXPECT_EQ(window->ContentState(), LevelEndWindow::LevelEndWindowState::InfiniteLives);
    EXPECT_FALSE(window->NodeRef()->Find("paper/body/lose")->ActiveSelf());
    EXPECT_FALSE(TextOf(window->NodeRef(), "paper/body/infinite/timer").empty());
    Press(window->NodeRef(), "paper/body/quit");
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(LevelWindowsTest, BuyingAPackPaysItsGemsAndGivesItsBoosts) {
    auto window = GameWindowManager::OpenBoostBuyWindow(Boost(1), {}, false, {}, "inside_level", false);
    ASSERT_TRUE(window);
    Shown(window);
    // The caller passes the level place, and the window reports the bank place that belongs to it.
    EXPECT_EQ(window->MetaPlaceTag(), "bank_inside_level");
    EXPECT_EQ(TextOf(window->NodeRef(), "fit/frame/paper/body/inset/count"), "x3");
    EXPECT_EQ(TextOf(window->NodeRef(), "fit/frame/paper/body/buy/label"), "Buy 30");
    // Read before the press, so the test assumes nothing about how many boosts a new player owns.
    const int before = player->Boosts()->GetBoostCount(1);
    Press(window->NodeRef(), "fit/frame/paper/body/buy");
    // 100 gems less the price of 30 leaves 70, and the pack's drop adds 3 boosts to the count read
    // above.
    EXPECT_EQ(Hard(), StartHard - 30);
    EXPECT_EQ(player->Boosts()->GetBoostCount(1), before + 3);
    EXPECT_TRUE(window->Bought());
}

TEST_F(LevelWindowsTest, ThePackWindowTellsItsCallerOnceItsContentHasHidden) {
    int hidden = 0;
    auto window = GameWindowManager::OpenBoostBuyWindow(
        Boost(1), {}, false, Core::Callback<void()>::Unowned([&hidden] { ++hidden; }), "inside_level", false);
    ASSERT_TRUE(window);
    Shown(window);
    window->OnCloseTriggered();
    // Reading the counter both here and after Hidden tells a callback sent on the close request
    // from one sent at the end of the hiding.
    EXPECT_EQ(hidden, 0) << "not before the content has hidden";
    Hidden(window);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(window->Bought());
}

TEST_F(LevelWindowsTest, DecliningThePackOffersItsFirstAdvertOfferOnceAndBuyingItOffersNone) {
    auto window = GameWindowManager::OpenBoostBuyWindow(Boost(1), {}, false, {}, "inside_level", false);
    ASSERT_TRUE(window);
    Shown(window);
    window->Close();
    window->Close();  // a second close on the way out offers nothing more
    Hidden(window);
    auto offer = Core::RefCast<BoostBuyForAdsWindow>(windows->TopmostWindow());
    ASSERT_TRUE(offer) << "the advert offer follows a declined pack";
    ASSERT_TRUE(offer->Market());
    // Market item 1 names 21 as its nextItem and 21 names 22, so the first offer has to be 21.
    EXPECT_EQ(offer->Market()->id, 21);
    Shown(offer);
    // This offer must be gone before the second half, or the last check for opened windows would
    // find it.
    offer->OnCloseTriggered();
    Hidden(offer);

    window = GameWindowManager::OpenBoostBuyWindow(Boost(1), {}, false, {}, "inside_level", false);
    Shown(window);
    Press(window->NodeRef(), "fit/frame/paper/body/buy");
    // Nothing here closes the window after the purchase: it gets this time to leave by itself.
    Seconds(3);
    Hidden(window);
    EXPECT_FALSE(windows->HasOpenedWindows()) << "no offer after a purchase";
}

TEST(BoostBuyWindowFitTest, ABackgroundTooLargeForTheCanvasShrinksAndASmallOneKeepsItsSize) {
    struct Fit {
        float canvasW, canvasH, width, height, scale;
    };
    const glm::vec2 margin{BoostBuyWindow::CanvasMarginX, BoostBuyWindow::CanvasMarginY};
    // The margins take 80 from the width and 240 from the height. 1250 wide gets (1080 - 80) /
    // 1250 = 0.8, and 1050 high gets (1080 - 240) / 1050 = 0.8. The last frame, 1000 x 1680, fills
    // the free area exactly and so must stay at 1.
    const Fit fits[] = {{1080, 1920, 1250, 800, 0.8f}, {1920, 1080, 900, 1050, 0.8f}, {1080, 1920, 1000, 1680, 1.0f}};
    for (const auto& f : fits)
        EXPECT_FLOAT_EQ(WindowFit::Scale({f.canvasW, f.canvasH}, {f.width, f.height}, margin), f.scale) << f.width;
    // Placed below counters reaching 160: on the tall canvas the centred frame is far below them;
    // on the shallow one, centred at 0.84 its top would be 120 down, so it drops 40 and keeps its
    // scale, and a taller frame shrinks too, into the 872 left above the bottom margin.
    struct Place {
        glm::vec2 canvas, size;
        float scale, drop;
    };
    // Both shallow cases end up 840 high (0.84 of 1000, 0.7 of 1200), so each has its top at (1080
    // - 840) / 2 = 120 and needs the same drop of 40 to reach 160. On the tall canvas the top is
    // at (1920 - 1000) / 2 = 460, so nothing moves.
    const Place places[] = {{{1080, 1920}, {880, 1000}, 1.0f, 0},
                            {{1920, 1080}, {880, 1000}, 0.84f, 40},
                            {{1920, 1080}, {880, 1200}, 0.7f, 40}};
    for (const auto& p : places) {
        const auto placed = WindowFit::PlaceBelow(p.canvas, p.size, margin, 160, BoostBuyWindow::CanvasBottomMargin);
        EXPECT_NEAR(placed.scale, p.scale, 1e-4) << p.size.y;
        EXPECT_NEAR(placed.drop, p.drop, 1e-3) << p.size.y;
    }
}

TEST_F(LevelWindowsTest, TheAdvertOffersFollowThePackAndAPackWithoutOneOpensNothing) {
    // Boost 3's pack has no offer after it: the opener keeps the window shut, without a fault.
    EXPECT_FALSE(GameWindowManager::OpenBoostBuyForAdsWindow(Boost(3), false, {}, "inside_level", false));
    EXPECT_FALSE(windows->HasOpenedWindows());

    auto window = GameWindowManager::OpenBoostBuyForAdsWindow(Boost(1), false, {}, "inside_level", false);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->Market());
    EXPECT_EQ(window->Market()->id, 21) << "the first offer is the one after the pack";
    // True because item 21 has a nextItem of its own, 22.
    EXPECT_TRUE(window->HasFurtherOffer());
    // The {count} of the text is filled with the offer's boost count. Item 21 gives a single
    // boost, so there is one icon and the badge stays hidden.
    EXPECT_EQ(TextOf(window->NodeRef(), "paper/body/subtitle"), "Get 1");
    EXPECT_EQ(window->BoostItems().size(), 1u);
    EXPECT_FALSE(window->NodeRef()->Find("paper/body/inset/badge")->ActiveSelf());

    // Closed and opened again, the window starts over at the offer after the pack.
    Shown(window);
    window->OnCloseTriggered();
    Hidden(window);
    // Hiding drops the offer, so Market() is null until the next opening sets it again.
    EXPECT_FALSE(window->Market());
    window = GameWindowManager::OpenBoostBuyForAdsWindow(Boost(1), false, {}, "inside_level", false);
    ASSERT_TRUE(window && window->Market());
    EXPECT_EQ(window->Market()->id, 21);
    EXPECT_EQ(window->BoostItems().size(), 1u) << "the icons of the last showing are gone";
}

TEST_F(LevelWindowsTest, TheLastLevelButtonRunsTheCallerFirstAndNamesTheGroupOnlyWhenThereIsOne) {
    int called = 0;
    auto window =
        GameWindowManager::OpenLastLevelWindow(Core::Callback<void()>::Unowned([&called] { ++called; }), false);
    ASSERT_TRUE(window);
    Shown(window);
    EXPECT_EQ(TextOf(window->NodeRef(), "ribbon/title"), "All done");
    EXPECT_EQ(TextOf(window->NodeRef(), "paper/body/ok"), "OK") << "no group is configured";
    // The chain holds the caller's callback alone; a configured group adds a second link, as the
    // next test shows.
    EXPECT_EQ(window->CallbackChainLength(), 1u);
    Press(window->NodeRef(), "paper/body/ok");
    EXPECT_EQ(called, 1);
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Closing);
}

// The caller's call and the launched address go into one list, so comparing that list checks their
// order as well as their presence.
TEST_F(LevelWindowsTest, TheLastLevelButtonOpensTheConfiguredGroupAfterTheCallerAndCloses) {
    struct Case {
        const char* fbId;
        const char* link;
        const char* button;
        // 2 when the group's step follows the caller's callback, 1 for the callback alone. The
        // step is counted even when it ends up opening nothing.
        std::size_t chain;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"", "https://example.test/lumora", "To the group", 2, {"called", "https://example.test/lumora"}},
        // The social group wins over the link; with no page configured for it nothing opens.
        {"4242", "https://example.test/lumora", "To the group", 2, {"called"}},
        {"", "", "OK", 1, {"called"}},
    };
    auto client = ControlLibrary::Instance()->Client();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fbId) + " / " + c.link);
        // Written before the window opens, because its label and its callback chain depend on
        // these settings.
        client->groupFbId = c.fbId;
        client->groupLink = c.link;
        std::vector<std::string> opened;
        // Takes the place of the system's opener: it records the last argument, the address, and
        // reports success without starting anything.
        Device::UrlOpener::SetLauncher([&opened](const std::vector<std::string>& arguments) {
            opened.push_back(arguments.back());
            return true;
        });
        auto window = GameWindowManager::OpenLastLevelWindow(
            Core::Callback<void()>::Unowned([&opened] { opened.push_back("called"); }), false);
        ASSERT_TRUE(window);
        Shown(window);
        EXPECT_EQ(TextOf(window->NodeRef(), "paper/body/ok"), c.button);
        EXPECT_EQ(window->CallbackChainLength(), c.chain);
        Press(window->NodeRef(), "paper/body/ok");
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(window->State(), BaseWindow::WindowState::Closing);
        // The next case opens the window with other settings, so this showing has to end first.
        Hidden(Core::Ref<BaseWindow>(window));
        // The launcher refers to this pass's opened, which dies with the pass, so it is removed
        // before that.
        Device::UrlOpener::SetLauncher({});
    }
    // The settings belong to the library instance, not to this test, so the last case's values are
    // not left in it.
    client->groupFbId.clear();
    client->groupLink.clear();
}

TEST_F(LevelWindowsTest, TappingMusicTwiceLeavesItAsItWas) {
    auto window = GameWindowManager::OpenLevelSettingsWindow(false);
    ASSERT_TRUE(window);
    Shown(window);
    // The starting value is read, not assumed: the first press must flip it and the second must
    // bring it back.
    const bool music = player->Settings()->IsMusicEnabled();
    Press(window->NodeRef(), "buttons/music");
    EXPECT_NE(player->Settings()->IsMusicEnabled(), music);
    Press(window->NodeRef(), "buttons/music");
    EXPECT_EQ(player->Settings()->IsMusicEnabled(), music);
}

}  // namespace
}  // namespace Quorlin::Game
