/*
 * Tests how the game's window manager opens, reuses, queues and disposes of windows, and what it
 * does when it cannot make one. Callbacks are made by a recorder that notes their names in the
 * order they run, so one list shows which ran and how often. The templates' counter of made
 * windows tells a reused window from a new one. Without a usable main UI, an alert goes to the
 * fatal error overlay if there is one, and otherwise its callback runs at once.
 */
#include <gtest/gtest.h>

#include "framework/app/AppContent.h"
#include "shell/windows/ShellWindowsFixture.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/overlays/FatalErrorOverlay.h"
#include "ui/windows/dialogs/ConfirmWindow.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"

namespace Quorlin::Game::Testing {
namespace {

using State = BaseWindow::WindowState;

/// The level screen's lock count, as the round sees it.
struct LevelLocks : ILevelWindowLockPort {
    // The count goes up and down without a floor, so an unlock too many would show as a negative
    // number and not be hidden.
    bool exists = true;
    int locks = 0;
    bool LevelScreenExists() override { return exists; }
    void AddM3RoundInteractionsLock() override { ++locks; }
    void RemoveM3RoundInteractionsLock() override { --locks; }
};

// Records callbacks by name. It is a Core::Object so that a callback can be tied to it as its
// owner; the name is moved into the callback, which can then outlive the string passed in.
struct Calls : Core::Object {
    std::vector<std::string> list;
    Core::Callback<void()> Note(std::string what) {
        return Core::Callback<void()>(this, [this, what = std::move(what)] { list.push_back(what); });
    }
};

class GameWindowManagerTest : public ShellWindowsFixture {
protected:
    void SetUp() override {
        ShellWindowsFixture::SetUp();
        // A new recorder for each test, so the list starts empty.
        calls = Core::MakeShared<Calls>();
    }
    std::string TextOf(const Core::Ref<BaseWindow>& window, const char* path) {
        return window->GetNode().Find(path)->GetComponent<Stage::Text>()->GetText();
    }
    Core::Shared<Calls> calls;
};

// Confirms the first window and cancels the second. The list must be yes 1 and then later 2: a
// callback kept from the first opening, or one run twice, would add an entry.
TEST_F(GameWindowManagerTest, ReopeningReusesTheWindowWithFreshTextsAndCallbacksThatRunOnce) {
    // The callback for the cancel button comes before the one for the confirm button in the
    // arguments.
    auto first = GameWindowManager::OpenLibraryUpdateWindow("Update 1", "New content", "Yes", "Later",
                                                            calls->Note("later 1"), calls->Note("yes 1"), true, false);
    Shown(first);
    Press(first, "confirm");
    CompleteHide(first);
    auto second = GameWindowManager::OpenLibraryUpdateWindow("Update 2", "More content", "Sure", "No",
                                                             calls->Note("later 2"), calls->Note("yes 2"), true, false);
    // Both the same pointer and a made count of 1 show that the second call found the kept window
    // and gave it new texts.
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(templates->made, 1);
    Shown(second);
    EXPECT_EQ(TextOf(second, "title"), "Update 2");
    EXPECT_EQ(TextOf(second, "description"), "More content");
    EXPECT_EQ(TextOf(second, "confirm/label"), "Sure");
    Press(second, "cancel");
    CompleteHide(second);
    EXPECT_EQ(calls->list, (std::vector<std::string>{"yes 1", "later 2"}));
}

// The count follows the windows on screen: Active takes one lock and Over a second, while Waiting
// is only queued behind Active and takes none.
TEST_F(GameWindowManagerTest, EachWindowShownOverALevelHoldsItsOwnLock) {
    auto levelLocks = std::make_shared<LevelLocks>();
    // The test keeps its own shared pointer to the counter, so it can still read the count after
    // handing the port to the manager. The port is static and is reset in TearDown.
    GameWindowManager::LevelLocks = Core::Shared<ILevelWindowLockPort>(levelLocks);
    auto active = MakeWindow("Active"), waiting = MakeWindow("Waiting"), over = MakeWindow("Over");
    game->Open(active, true);
    game->Open(waiting, true);
    game->Open(over, false);
    EXPECT_EQ(levelLocks->locks, 2) << "a queued window takes none";
    game->Close(waiting);
    EXPECT_EQ(levelLocks->locks, 2) << "closing the queued one frees nobody's lock";
    game->Close(over);
    // Closing the same window a second time must not release another lock; the count stays at 1,
    // the lock of Active.
    game->Close(over);
    EXPECT_EQ(levelLocks->locks, 1);
    game->Open(waiting, true);
    // Waiting is in the queue again when everything closes. Just the lock of Active is released,
    // which brings the count to 0 and not to -1.
    game->CloseAllWindows(false);
    EXPECT_EQ(levelLocks->locks, 0);
    EXPECT_EQ(game->M3RoundInteractionLockCount(), 0);
}

// Runs the bank's alert once unqueued and once queued, then opens the same kind of alert for
// another reason. Two bank entries and one plain entry show that the bank's callback is dropped
// after it has run.
TEST_F(GameWindowManagerTest, TheBankOfflineGivesTheInternetAlertAndItsCallbackOnce) {
    Core::InternetChecker::DebugInternetIsOn = false;
    for (bool queued : {false, true}) {
        EXPECT_FALSE(GameWindowManager::OpenBankWindowUnavailableAlert(queued, calls->Note("bank not open")));
        auto alert = Core::RefCast<InternetAlertWindow>(game->TopmostWindow());
        ASSERT_TRUE(alert);
        // Queued, the alert becomes the active window because nothing is ahead of it. Unqueued, it
        // is on top without being the active one.
        EXPECT_EQ(game->ActiveWindow().Get() == alert.Get(), queued);
        Shown(alert);
        Press(alert, "ok");
        CompleteHide(alert);
    }
    // The same alert opened for another reason does not tell the bank's callers again.
    auto alert = GameWindowManager::OpenInternetAlertWindow(calls->Note("plain alert"), false);
    Shown(alert);
    Closed(alert);
    EXPECT_EQ(calls->list, (std::vector<std::string>{"bank not open", "bank not open", "plain alert"}));
}

// The main UI factory is taken away and no overlay is set up, so nothing can be shown. The
// callback still runs at once, which keeps a caller that waits for it from hanging.
TEST_F(GameWindowManagerTest, AnAlertWithoutWindowsOrFatalOverlaySaysSoAndCallsBack) {
    GameWindowManager::SetMainUiFactory({});
    GameWindowManager::OpenAlert(calls->Note("alert done"), false);
    EXPECT_EQ(calls->list, std::vector<std::string>{"alert done"});
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("cant show alert"), std::string::npos);
}

TEST_F(GameWindowManagerTest, AFatalErrorShowsTheOverlayWithoutAButtonAndAnEarlyAlertFallsBackToIt) {
    auto node = Stage::Node::Create("FatalErrorOverlay", root);
    auto overlay = node->AddComponent<FatalErrorOverlay>();
    // The overlay starts hidden, so finding it active later proves that the call under test showed
    // it.
    node->SetActive(false);
    Core::AppContent content;
    content.FatalErrorOverlay = node;
    Core::AppContent::InitSingleton(content);
    // The empty callback is what leaves the overlay without a button: there would be nothing for
    // it to run.
    GameWindowManager::OpenFatalErrorWindow(4, {}, false);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_FALSE(overlay->HasButton());
    EXPECT_FALSE(game->HasOpenedWindows()) << "it is an overlay, not a window";

    // Hidden again, so the second check cannot pass on the first error's result.
    node->SetActive(false);
    GameWindowManager::SetMainUiFactory({});
    GameWindowManager::OpenAlert(calls->Note("retry"), false);
    EXPECT_TRUE(node->ActiveSelf()) << "no windows yet: the overlay stands in for the alert";
    EXPECT_TRUE(calls->list.empty()) << "its button runs the callback";
    // The content is a local object, so the singleton is reset before it goes out of scope.
    Core::AppContent::Reset(&content);
}

TEST_F(GameWindowManagerTest, ASessionErrorWhileTheWindowsBundleStillPreloadsShowsTheOverlayInstead) {
    // A restart opens the windows' bundle again; a call failing meanwhile must not ask it for a window.
    struct Preloading : WindowTemplates {
        // Here the factory exists but reports that its assets are not ready. This is a different
        // case from having no factory, and it must lead to the overlay as well.
        bool AssetsPreloaded() const override { return false; }
    };
    auto node = Stage::Node::Create("FatalErrorOverlay", root);
    node->AddComponent<FatalErrorOverlay>();
    node->SetActive(false);
    Core::AppContent content;
    content.FatalErrorOverlay = node;
    Core::AppContent::InitSingleton(content);
    GameWindowManager::SetMainUiFactory(Core::MakeShared<Preloading>());
    // The result is null because no window was made, and the callback waits for the overlay's
    // button.
    EXPECT_FALSE(GameWindowManager::OpenSessionErrorWindow(calls->Note("quit"), true));
    EXPECT_TRUE(node->ActiveSelf()) << "the overlay stands in for the session's alert";
    EXPECT_FALSE(game->HasOpenedWindows());
    EXPECT_TRUE(calls->list.empty()) << "its button runs the callback";
    EXPECT_FALSE(GameWindowManager::LoadWindowAsset("AlertWindow", GameWindowManager::MainUiFactory(), {}, false))
        << "no window is made from it";

    GameWindowManager::SetMainUiFactory(templates);
    Core::AppContent::Reset(&content);
}

// Disposal is refused while the alert is shown, succeeds once it is closed, and is refused again
// when nothing is kept. The next opening then has to make a second window.
TEST_F(GameWindowManagerTest, AKeptWindowIsDisposedOnlyWhileItIsClosed) {
    auto alert = GameWindowManager::OpenInternetAlertWindow({}, false);
    Shown(alert);
    EXPECT_FALSE(GameWindowManager::TryDisposeWindowAsset("InternetAlertWindow"));
    Closed(alert);
    EXPECT_TRUE(GameWindowManager::TryDisposeWindowAsset("InternetAlertWindow"));
    EXPECT_FALSE(GameWindowManager::TryDisposeWindowAsset("InternetAlertWindow"));
    GameWindowManager::OpenInternetAlertWindow({}, false);
    EXPECT_EQ(templates->made, 2) << "made again after its disposal";
}

// The first name is the one the window is kept under, the second names the template. Loading
// PassWindow_3 twice gives one object, while PassWindow_4 and the plain alert get their own
// although the template is the same, which makes three.
TEST_F(GameWindowManagerTest, APassWindowIsKeptAndNamedUnderThePasssOwnName) {
    auto first =
        GameWindowManager::LoadBattlePassWindowAsset("PassWindow_3", "InternetAlertWindow", templates, {}, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "PassWindow_3");
    EXPECT_EQ(GameWindowManager::LoadBattlePassWindowAsset("PassWindow_3", "InternetAlertWindow", templates, {}, false),
              first);
    auto other =
        GameWindowManager::LoadBattlePassWindowAsset("PassWindow_4", "InternetAlertWindow", templates, {}, false);
    auto plain = GameWindowManager::LoadWindowAsset("InternetAlertWindow", templates, {}, false);
    EXPECT_NE(other, first);
    EXPECT_NE(plain, first);
    EXPECT_EQ(templates->made, 3) << "one object per pass name and one for the template's own";
    // A window that is loaded but not opened stays in the loading layer.
    EXPECT_EQ(first->Parent(), loadingLayer);
}

// With no step to show, the callback must run straight away, or the flow waiting for it would stop
// here.
TEST_F(GameWindowManagerTest, TheRateUsStepEndsAtOnceWithNothingPending) {
    GameWindowManager::OpenRateUsWindowByType(calls->Note("step done"));
    EXPECT_EQ(calls->list, std::vector<std::string>{"step done"});
    EXPECT_FALSE(game->HasOpenedWindows());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
