/*
 * Drives level windows through opening, pressing and closing, and checks what their callbacks
 * receive and when. A window is loaded with its callback first and opened afterwards; answers from
 * windows are checked once Hidden has played the close. Several tests switch the internet off, so
 * an advert button leads to the internet alert, and closing that alert is what lets the window or
 * overlay go on. Two tests destroy a node under a running or waiting tween and read the error log
 * for the name of the method that started it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Log.h"
#include "level/overlays/LevelDoneAdOverlay.h"
#include "level/windows/BoostBuyWindow.h"
#include "level/windows/BoostUseWindow.h"
#include "level/windows/LevelWindowsFixture.h"
#include "level/windows/LivesBuyForAdsWindow.h"
#include "level/windows/NewBoostWindow.h"
#include "level/windows/NotEnoughKeysWindow.h"
#include "library/records/level/BoostLibrary.h"
#include "library/rewards/DropItem.h"
#include "player/controllers/BoostsController.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"

namespace Quorlin::Game {
namespace {

/// The level windows that nothing in the game opens yet, through their own main paths.
class LevelSpareWindowsTest : public Testing::LevelWindowsTest {
protected:
    // Only loads the window and leaves opening to Open, so a test can call the window's own Load
    // in between.
    template <class T>
    Core::Ref<T> OpenMainUi(const char* name) {
        auto window = GameWindowManager::LoadMainUiWindow<T>(name);
        return window;
    }
    template <class T>
    void Open(const Core::Ref<T>& window) {
        // Goes through the window manager, which makes the window the topmost one, and returns
        // after the show has played.
        windows->Open(Core::Ref<BaseWindow>(window), false);
        Shown(Core::Ref<BaseWindow>(window));
    }
    static std::string TextOf(const Core::Ref<Stage::Node>& root, const std::string& path) {
        auto node = root->Find(path);
        // A press target and its label often sit on different nodes, so the text is searched below
        // the node too. The path in the fallback string tells which lookup failed.
        auto text = node ? node->GetComponentInChildren<Stage::Text>() : Core::Ref<Stage::Text>();
        return text ? text->GetText() : "<none at " + path + ">";
    }
    Core::Shared<BoostLibItem> Boost(int id) { return BoostLibrary::Instance()->GetItem(id); }
    void SetBoosts(int id, int count) {
        auto boosts = player->Boosts();
        // The controller takes a change and not a total, so the difference is passed: with 3 owned
        // and 2 wanted it is -1.
        boosts->ChangeBoostData(id, count - boosts->GetBoostCount(id), false);
    }
};

TEST_F(LevelSpareWindowsTest, TheBoostHintOffersThePackWhenNoneIsOwnedAndOtherwiseTakesOneWithoutSpendingIt) {
    std::vector<bool> taken;
    auto hint = OpenMainUi<BoostUseWindow>("BoostUseWindow");
    ASSERT_TRUE(hint);
    hint->Load(Boost(1), Core::Callback<void(bool)>::Unowned([&taken](bool took) { taken.push_back(took); }));
    Open(hint);

    // Set after the hint is already open, so the choice between pack and use must be made from the
    // count at the press.
    SetBoosts(1, 0);
    Press(hint->NodeRef(), "paper/body/accept");
    EXPECT_TRUE(Core::RefCast<BoostBuyWindow>(windows->TopmostWindow())) << "the pack opens over the hint";
    // The hint stays open under the pack and gives no answer, so the player can return to it.
    EXPECT_EQ(hint->State(), BaseWindow::WindowState::Open);
    EXPECT_TRUE(taken.empty());
    // The pack has to be gone before the next press, as it lies over the hint.
    windows->CloseCurrent(true);
    Frames(2, Frame);

    SetBoosts(1, 2);
    // The same hint and the same button, now with two owned: this time it closes and answers.
    Press(hint->NodeRef(), "paper/body/accept");
    EXPECT_EQ(hint->State(), BaseWindow::WindowState::Closing);
    Hidden(Core::Ref<BaseWindow>(hint));
    EXPECT_EQ(taken, std::vector<bool>{true});
    EXPECT_EQ(player->Boosts()->GetBoostCount(1), 2) << "the level spends it when it is used";
}

TEST_F(LevelSpareWindowsTest, TheNewBoostWindowShowsTheLastBoostOfTheRewardAndReportsOnceHidden) {
    Drops drops;
    drops.boosts.push_back(Core::MakeShared<BoostDropItem>(1, 2));
    // Two different boosts with different counts make the choice visible: title and "x4" must both
    // come from this second entry, not from the first with its 2.
    drops.boosts.push_back(Core::MakeShared<BoostDropItem>(3, 4));
    int done = 0;
    auto window =
        GameWindowManager::OpenNewBoostWindow(drops, Core::Callback<void()>::Unowned([&done] { ++done; }), false);
    ASSERT_TRUE(window);
    Shown(Core::Ref<BaseWindow>(window));
    EXPECT_EQ(TextOf(window->NodeRef(), "ribbon/title"), "Shuffle");
    EXPECT_EQ(TextOf(window->NodeRef(), "paper/body/inset/count"), "x4");
    EXPECT_EQ(TextOf(window->NodeRef(), "paper/body/take"), "Take");
    Press(window->NodeRef(), "paper/body/take");
    // The press has started the close, but the callback waits until the hide is over.
    EXPECT_EQ(done, 0) << "not before the content has hidden";
    Hidden(Core::Ref<BaseWindow>(window));
    EXPECT_EQ(done, 1);
}

TEST_F(LevelSpareWindowsTest, TheCoinsExplanationPopsItsCardsInAndItsPlayButtonCloses) {
    int done = 0;
    auto window = OpenMainUi<NotEnoughKeysWindow>("NotEnoughKeysWindow");
    ASSERT_TRUE(window);
    window->Load(Core::Callback<void()>::Unowned([&done] { ++done; }));
    auto slide3 = window->NodeRef()->Find("paper/body/slide3");
    auto arrow2 = window->NodeRef()->Find("paper/body/arrow2");
    ASSERT_TRUE(slide3 && arrow2);
    // Load puts the cards at scale 0, so they cannot be seen at full size before their pop-in
    // starts.
    EXPECT_FLOAT_EQ(slide3->LocalScale().x, 0.0f);
    Open(window);
    // The third slide and the second arrow are checked because they come late; 1.4 seconds cover
    // the whole sequence.
    Seconds(1.4f);
    EXPECT_NEAR(slide3->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(arrow2->LocalScale().x, 1.0f, 1e-3f);
    Press(window->NodeRef(), "paper/body/play");
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Closing);
    Hidden(Core::Ref<BaseWindow>(window));
    EXPECT_EQ(done, 1);

    // Shown again, the last arrow gone before its turn: its tween, the eighth after the three
    // slides' two each and the first arrow's, reports itself by the method and that place.
    std::vector<std::string> errors;
    // The listener refers to the local `errors`, so the previous one is put back before that
    // vector goes.
    auto previous = Core::Log::SetListener([&errors](std::string_view message, std::string_view, Core::LogType type) {
        if (type != Core::LogType::Log) errors.emplace_back(message);
    });
    // An empty callback is allowed, and this second Load starts the cards from the beginning.
    window->Load({});
    Open(window);
    Shown(Core::Ref<BaseWindow>(window));
    // Destroyed once the window is shown but before the arrow's tween has had its turn. The three
    // slides take places 1 to 6 and the first arrow 7, which makes this one 8.
    arrow2->Destroy();
    Seconds(1.4f);
    Core::Log::SetListener(previous);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("info: NotEnoughKeysWindow::OnCompleteShowing(8)") != std::string::npos;
    }));
}

TEST_F(LevelSpareWindowsTest, OfflineTheLivesAdvertOfferStepsBackUnderTheAlertAndReturnsWhenItCloses) {
    auto window = OpenMainUi<LivesBuyForAdsWindow>("LivesBuyForAdsWindow");
    ASSERT_TRUE(window);
    int done = 0;
    window->Load(Core::Callback<void()>::Unowned([&done] { ++done; }));
    Open(window);
    auto elements = window->NodeRef()->Find("paper/body/elements")->GetComponent<Stage::CanvasGroup>();
    ASSERT_TRUE(elements);

    // Switched off only after the window is open, so the lack of a connection is met at the press.
    Core::InternetChecker::DebugInternetIsOn = false;
    Press(window->NodeRef(), "paper/body/advert");
    auto alert = Core::RefCast<InternetAlertWindow>(windows->TopmostWindow());
    ASSERT_TRUE(alert) << "the internet alert opens over the offer";
    // The offer's elements fade out while the alert is over them; the window itself stays open.
    Seconds(0.3f);
    EXPECT_NEAR(elements->Alpha(), 0.0f, 1e-3f);
    Shown(Core::Ref<BaseWindow>(alert));
    alert->OnCloseTriggered();
    Hidden(Core::Ref<BaseWindow>(alert));
    // The elements return only after the alert has hidden, and this covers their fade in.
    Seconds(0.8f);
    EXPECT_NEAR(elements->Alpha(), 1.0f, 1e-3f);
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Open);

    // The alert's close must not have reported to the caller, so the count of one comes from this
    // close alone.
    window->OnCloseTriggered();
    Hidden(Core::Ref<BaseWindow>(window));
    EXPECT_EQ(done, 1) << "the caller hears of the close once";
}

TEST_F(LevelSpareWindowsTest, TheLivesAdvertOfferNamesItsFadesWhenTheirTargetGoesMissing) {
    // A fade whose elements are destroyed under it logs its caller: the hiding one at the tap,
    // the showing one once the alert is closed.
    for (const bool whileShowing : {false, true}) {
        SCOPED_TRACE(whileShowing ? "show" : "hide");
        // A new window is created for each pass, because the pass destroys its elements and a
        // window reused from the first could not fade in the second.
        auto node = Stage::Templates::Instantiate("windows/LivesBuyForAdsWindow", upper);
        auto window = node ? node->GetComponent<LivesBuyForAdsWindow>() : Core::Ref<LivesBuyForAdsWindow>();
        ASSERT_TRUE(window);
        window->Load({});
        Open(window);
        std::vector<std::string> errors;
        Core::Log::SetListener([&errors](std::string_view message, std::string_view, Core::LogType type) {
            if (type == Core::LogType::Error || type == Core::LogType::Exception) errors.emplace_back(message);
        });
        Core::InternetChecker::DebugInternetIsOn = false;
        Press(window->NodeRef(), "paper/body/advert");
        auto alert = Core::RefCast<InternetAlertWindow>(windows->TopmostWindow());
        ASSERT_TRUE(alert);
        // For the showing fade the hiding one must finish first and the alert must close, since
        // that close starts the elements' return. For the hiding fade the destroy below follows
        // the press directly.
        if (whileShowing) {
            Seconds(0.3f);
            Shown(Core::Ref<BaseWindow>(alert));
            alert->OnCloseTriggered();
            Hidden(Core::Ref<BaseWindow>(alert));
        }
        window->NodeRef()->Find("paper/body/elements")->Destroy();
        Seconds(0.8f);
        // Removed before the checks, because it refers to a vector that ends with this pass.
        Core::Log::SetListener({});
        const std::string expected =
            std::string("info: LivesBuyForAdsWindow::") + (whileShowing ? "ShowElements" : "HideElements");
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(expected) != std::string::npos;
        })) << expected;
        Core::InternetChecker::DebugInternetIsOn = true;
        // In the hiding pass the alert is still open and is closed here, before the offer below
        // it. In the showing pass this was done earlier.
        if (!whileShowing) {
            Shown(Core::Ref<BaseWindow>(alert));
            alert->OnCloseTriggered();
            Hidden(Core::Ref<BaseWindow>(alert));
        }
        window->OnCloseTriggered();
        Hidden(Core::Ref<BaseWindow>(window));
    }
}

TEST_F(LevelSpareWindowsTest, TheLevelDoneAdvertOverlayReportsOnceWhetherDeclinedOrRefusedOffline) {
    int done = 0;
    auto overlay = Make<LevelDoneAdOverlay>("LevelDoneAdOverlay");
    ASSERT_TRUE(overlay);
    overlay->Load(Core::Callback<void()>::Unowned([&done] { ++done; }));
    overlay->PrepareForAnimation(0);
    overlay->Show();
    Seconds(1.0f);
    Press(overlay->NodeRef(), "close");
    // The first close has used up the callback, so the second one has nobody to call.
    Press(overlay->NodeRef(), "close");
    EXPECT_EQ(done, 1) << "a second close reaches nobody";

    // The back key closes it only while the close button is there to press.
    overlay->Load(Core::Callback<void()>::Unowned([&done] { ++done; }));
    // Load with a new callback makes the overlay ready again, and `done` goes on counting from 1.
    overlay->PrepareForAnimation(0);
    overlay->Show();
    Seconds(1.0f);
    auto close = overlay->NodeRef()->Find("close");
    // With the close button hidden the player has no visible way out, so the back key must do
    // nothing either.
    close->SetActive(false);
    overlay->HandleEscapeClick();
    EXPECT_EQ(done, 1);
    close->SetActive(true);
    int hides = 0;
    overlay->OnHideStarted.Add(overlay.Get(), [&hides](Core::Ref<Overlay>) { ++hides; });
    // Two back keys in a row add one report and one hide, as the first locks the button.
    overlay->HandleEscapeClick();
    overlay->HandleEscapeClick();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(hides, 1) << "a second back key finds the close button locked";
    // Dropped before the next round, so its hide is not added to this count.
    overlay->OnHideStarted.RemoveAll(overlay.Get());

    // Offline the advert waits for the internet alert to close, then ends the overlay.
    overlay->Load(Core::Callback<void()>::Unowned([&done] { ++done; }));
    overlay->PrepareForAnimation(0);
    overlay->Show();
    Seconds(1.0f);
    Core::InternetChecker::DebugInternetIsOn = false;
    Press(overlay->NodeRef(), "watch");
    // Still 2 while the alert is open: the overlay neither reports at the press nor treats the
    // missing connection as an end at once.
    EXPECT_EQ(done, 2);
    auto alert = Core::RefCast<InternetAlertWindow>(windows->TopmostWindow());
    ASSERT_TRUE(alert);
    Shown(Core::Ref<BaseWindow>(alert));
    alert->OnCloseTriggered();
    Hidden(Core::Ref<BaseWindow>(alert));
    // Being refused offline reports just like declining, so the caller can go on in both cases.
    EXPECT_EQ(done, 3);
    overlay->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game
