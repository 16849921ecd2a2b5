/*
 * Checks that each dialog answers its caller the right number of times, whichever way it is closed
 * and however often it is reused. Dialogs come from small templates in a static map; Make creates
 * one hidden, Load gives it texts and callbacks, Show brings it to the open state, and Press or
 * the manager closes it. The callbacks come from Calls, which writes a word into one shared list,
 * so a single comparison covers which callbacks ran, how often and in what order. CompleteHide
 * ends a closing and has to come before the same dialog is loaded again.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "device/network/Http.h"
#include "framework/AnsweredOnline.h"
#include "framework/log/SkipperWidget.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "library/core/LibrariesData.h"
#include "library/core/LocaleLibrary.h"
#include "net/server/methods/InitControlData.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/WindowsFixture.h"
#include "ui/windows/dialogs/AlertWindow.h"
#include "ui/windows/dialogs/ConfirmWindow.h"
#include "ui/windows/dialogs/EmptyWindow.h"
#include "ui/windows/dialogs/IAPAlertWindow.h"
#include "ui/windows/dialogs/RestorePurchaseWindow.h"
#include "ui/windows/dialogs/VersionAlertWindow.h"
#include "ui/windows/dialogs/WebInternetAlertWindow.h"
#include "ui/windows/dialogs/WebLevelAlertWindow.h"

namespace Quorlin::Game::Testing {
namespace {

using State = BaseWindow::WindowState;

/// A text button named `name` in the dialog.
std::string ButtonXml(const std::string& name, const std::string& sprite = "kit/white") {
    // The name is used twice, for the node and for the path to its label, so ButtonXml("ok") binds
    // "#ok/label". It has to be unique within a dialog.
    return "<Node name=\"" + name + "\" size=\"200 100\"><Image sprite=\"" + sprite +
           "\"/><Button/><SimpleTextButton textLabel=\"#" + name +
           "/label\"/><Node name=\"label\"><Text/></Node></Node>";
}

/// Dialog templates with the parts their classes bind, and no art or motion.
const std::map<std::string, std::string, std::less<>>& Dialogs() {
    // Built once on the first call and kept, so the returned reference stays valid. The
    // transparent std::less<> lets find take a string_view without building a string. The confirm
    // dialog's two buttons get different sprites, because the colour test tells them apart by
    // sprite.
    static const std::map<std::string, std::string, std::less<>> templates = {
        {"test/AlertWindow",
         "<Node name=\"AlertWindow\" size=\"600 400\"><CanvasGroup/><UiTransition/>"
         "<WindowDummy title=\"#title\" closeButton=\"#close\"/>"
         "<AlertWindow description=\"#description\" okBtn=\"#ok\"/>"
         "<Node name=\"title\"><Text/></Node><Node name=\"description\"><Text/></Node>" +
             ButtonXml("ok") + ButtonXml("close") + "</Node>"},
        {"test/ConfirmWindow",
         "<Node name=\"ConfirmWindow\" size=\"600 400\"><CanvasGroup/><UiTransition/>"
         "<WindowDummy title=\"#title\" closeButton=\"#close\"/>"
         "<ConfirmWindow description=\"#description\" cancelBtn=\"#cancel\" confirmBtn=\"#confirm\" "
         "cancelImage=\"#cancel\" confirmImage=\"#confirm\"/>"
         "<Node name=\"title\"><Text/></Node><Node name=\"description\"><Text/></Node>" +
             ButtonXml("cancel", "kit/button_blue") + ButtonXml("confirm", "kit/button_green") + ButtonXml("close") +
             "</Node>"},
        {"test/RestorePurchaseWindow",
         "<Node name=\"RestorePurchaseWindow\" size=\"600 400\"><CanvasGroup/>"
         "<UiTransition/><WindowDummy/><RestorePurchaseWindow pickupBtn=\"#take\"/>" +
             ButtonXml("take") + "</Node>"},
        {"test/IAPAlertWindow",
         "<Node name=\"IAPAlertWindow\" size=\"600 400\"><CanvasGroup/><UiTransition/>"
         "<WindowDummy closeButton=\"#close\"/><IAPAlertWindow okBtn=\"#ok\"/>" +
             ButtonXml("ok") + ButtonXml("close") + "</Node>"},
        {"test/EmptyWindow", "<Node name=\"EmptyWindow\"><CanvasGroup/><UiTransition/><EmptyWindow/></Node>"},
        {"test/WebInternetAlertWindow",
         "<Node name=\"WebInternetAlertWindow\" size=\"600 400\"><CanvasGroup/><UiTransition/>"
         "<WindowDummy closeButton=\"#close\"/><WebInternetAlertWindow okBtn=\"#ok\"/>" +
             ButtonXml("ok") + ButtonXml("close") + "</Node>"},
        {"test/WebLevelAlertWindow",
         "<Node name=\"WebLevelAlertWindow\" size=\"600 400\"><CanvasGroup/><UiTransition/>"
         "<WindowDummy closeButton=\"#close\"/><WebLevelAlertWindow okBtn=\"#ok\"/>" +
             ButtonXml("ok") + ButtonXml("close") + "</Node>"},
        {"test/VersionAlertWindow",
         "<Node name=\"VersionAlertWindow\"><CanvasGroup/><UiTransition/>"
         "<VersionAlertWindow/></Node>"},
    };
    return templates;
}

/// Records the callbacks a dialog runs.
struct Calls : Core::Object {
    std::vector<std::string> list;
    Core::Callback<void()> Note(std::string what) {
        // The word is copied into the list on each run, so one callback may run several times and
        // each run is counted. The lambda refers back to this object, which the fixture's `calls`
        // keeps alive.
        return Core::Callback<void()>(this, [this, what = std::move(what)] { list.push_back(what); });
    }
};

class DialogsTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // Set after the base SetUp so that this source is the one in force. It captures nothing
        // and returns a copy of the text, or nullopt for an unknown name.
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            auto found = Dialogs().find(name);
            return found == Dialogs().end() ? std::nullopt : std::optional<std::string>(found->second);
        });
        calls = Core::MakeShared<Calls>();
    }
    void TearDown() override {
        WindowsFixture::TearDown();
        Stage::Templates::SetSource({});
    }
    // The window is switched off at once, so that the manager's Open is what brings it up. T has
    // to be the dialog class named in the template.
    template <class T>
    Core::Ref<T> Make(const std::string& name) {
        auto window = Stage::Templates::Instantiate<T>("test/" + name, loadingLayer);
        window->GetNode().SetActive(false);
        return window;
    }
    // Calls the button directly by its node name, so a press can also be sent to a dialog that is
    // already closing, as the answer-once tests do.
    static void Press(const Core::Ref<BaseWindow>& window, const char* button) {
        window->GetNode().Find(button)->GetComponent<BaseButton>()->Press();
    }
    /// Opens, shows and lets the buttons start.
    void Show(const Core::Ref<BaseWindow>& window) {
        OpenShown(window, false);
        Frames(1);
    }
    Core::Shared<Calls> calls;
};

// One window serves three rounds with fresh callbacks. Each round must add its button's word first
// and its close word second, and no callback of an earlier round may run again.
TEST_F(DialogsTest, AnAlertRunsItsCloseCallbackOnEveryReuse) {
    auto alert = Make<AlertWindow>("AlertWindow");
    for (const char* round : {"first", "second", "third"}) {
        alert->Load("Title", round, "OK", calls->Note(std::string("ok ") + round), "", true,
                    calls->Note(std::string("closed ") + round), true);
        Show(alert);
        EXPECT_EQ(alert->GetNode().Find("description")->GetComponent<Stage::Text>()->GetText(), round);
        Press(alert, "ok");
        CompleteHide(alert);
    }
    EXPECT_EQ(calls->list, (std::vector<std::string>{"ok first", "closed first", "ok second", "closed second",
                                                     "ok third", "closed third"}));
}

TEST_F(DialogsTest, ConfirmColoursAreSwappedOnlyForTheOpeningThatAsks) {
    auto confirm = Make<ConfirmWindow>("ConfirmWindow");
    auto sprite = [&](const char* button) {
        return confirm->GetNode().Find(button)->GetComponent<Stage::Image>()->Sprite();
    };
    // Both values come twice, so a false has to restore the template's sprites after a swap, and a
    // second true must swap from those and not from the result of the first. Load alone decides
    // the sprites; the window is never opened here.
    for (bool swap : {true, false, true, false}) {
        confirm->Load("Q", "?", "No", "Yes", calls->Note("no"), calls->Note("yes"), true, false, swap);
        EXPECT_EQ(sprite("confirm"), swap ? "kit/button_blue" : "kit/button_green");
        EXPECT_EQ(sprite("cancel"), swap ? "kit/button_green" : "kit/button_blue");
    }
}

TEST_F(DialogsTest, AConfirmAnswersOncePerShowingAndABackKeyWhileOpeningIsCancel) {
    auto confirm = Make<ConfirmWindow>("ConfirmWindow");
    confirm->Load("Q", "?", "No", "Yes", calls->Note("no"), calls->Note("yes"), true, false, false);
    // Load already makes this the current instance, before the window is opened; the answer clears
    // it again.
    EXPECT_EQ(ConfirmWindow::CurrentInstance().Get(), confirm.Get());
    manager->Open(confirm, false);
    Frames(1);
    manager->CloseCurrent(false);  // during the opening animation
    // The request during the opening has already answered "no", so this second one must add
    // nothing.
    manager->CloseCurrent(false);
    EXPECT_EQ(calls->list, std::vector<std::string>{"no"});
    EXPECT_FALSE(ConfirmWindow::CurrentInstance());
    CompleteHide(confirm);

    confirm->Load("Q", "?", "No", "Yes", calls->Note("no"), calls->Note("yes"), true, false, false);
    Show(confirm);
    Press(confirm, "confirm");
    // The dialog was answered by the press before it, so this one is ignored. The new Load had
    // armed it again, which is why "yes" could follow the earlier "no".
    Press(confirm, "cancel");
    EXPECT_EQ(calls->list, (std::vector<std::string>{"no", "yes"}));
}

TEST_F(DialogsTest, TheDeveloperSkipAnswersAConfirmWhileItIsOpenAndLeavesWithIt) {
    Core::SkipperWidget::Reset();
    auto confirm = Make<ConfirmWindow>("ConfirmWindow");
    // The uneven mix of answers covers repeats as well as changes, so a handler left over from an
    // earlier round would give the wrong word or a second tag.
    for (bool skipIsConfirm : {true, false, true, true, false, true, false, true, true, false, true, false}) {
        confirm->Load("Q", "?", "No", "Yes", calls->Note("no"), calls->Note("yes"), true, skipIsConfirm, false);
        // Loaded twice on purpose: the second Load has to replace the first one's skip
        // registration, so exactly one "W" remains.
        confirm->Load("Q", "?", "No", "Yes", calls->Note("no"), calls->Note("yes"), true, skipIsConfirm, false);
        Show(confirm);
        EXPECT_EQ(Core::SkipperWidget::SkipHandlersTags(), std::vector<std::string>{"W"});
        calls->list.clear();
        ASSERT_TRUE(Core::SkipperWidget::SkipLatest());
        EXPECT_EQ(calls->list, std::vector<std::string>{skipIsConfirm ? "yes" : "no"});
        CompleteHide(confirm);
        // The registration must be gone once the dialog has closed, or the count would grow from
        // round to round.
        EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u);
    }
    EXPECT_FALSE(Core::SkipperWidget::SkipperCorrupted());
}

// The two dialogs skip to different answers, the lower to yes and the upper to no, so the words
// show which one was reached. SkipLatest goes to the newest registration, and closing the upper
// dialog must leave the lower one's in place although both carry the same tag.
TEST_F(DialogsTest, AConfirmOpenedOverAnotherTakesOnlyItsOwnSkipRegistrationAway) {
    Core::SkipperWidget::Reset();
    auto lower = Make<ConfirmWindow>("ConfirmWindow");
    auto upper = Make<ConfirmWindow>("ConfirmWindow");
    lower->Load("Q", "?", "No", "Yes", calls->Note("lower no"), calls->Note("lower yes"), true, true, false);
    Show(lower);
    upper->Load("Q", "?", "No", "Yes", calls->Note("upper no"), calls->Note("upper yes"), true, false, false);
    Show(upper);
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 2u);
    EXPECT_EQ(Core::SkipperWidget::SkipHandlersTags(), (std::vector<std::string>{"W", "W"}));

    ASSERT_TRUE(Core::SkipperWidget::SkipLatest());
    CompleteHide(upper);
    EXPECT_EQ(calls->list, std::vector<std::string>{"upper no"});
    EXPECT_EQ(Core::SkipperWidget::SkipHandlersTags(), std::vector<std::string>{"W"})
        << "the lower one keeps its letter";

    ASSERT_TRUE(Core::SkipperWidget::SkipLatest());
    CompleteHide(lower);
    EXPECT_EQ(calls->list, (std::vector<std::string>{"upper no", "lower yes"}));
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u);
    EXPECT_TRUE(Core::SkipperWidget::SkipHandlersTags().empty());
}

TEST_F(DialogsTest, TakeYourItemsCallsBackOnceHoweverManyCloseRequests) {
    auto window = Make<RestorePurchaseWindow>("RestorePurchaseWindow");
    for (int showing = 1; showing <= 2; ++showing) {
        window->Load("Yours", "Take them", calls->Note("taken"));
        Show(window);
        // Three requests in a row: the button, the window's own Close and the manager. Only the
        // first may call back, so after showing n the list holds n entries.
        Press(window, "take");
        window->Close();
        manager->CloseCurrent(true);
        CompleteHide(window);
        EXPECT_EQ(calls->list.size(), static_cast<std::size_t>(showing));
    }
}

TEST_F(DialogsTest, ThePurchaseAlertAnswersWhicheverWayItCloses) {
    auto alert = Make<IAPAlertWindow>("IAPAlertWindow");
    alert->Load("bank", calls->Note("ok button"));
    Show(alert);
    Press(alert, "ok");
    // The second button comes while the alert is closing and must not add another answer.
    Press(alert, "close");
    CompleteHide(alert);
    alert->Load("bank", calls->Note("dimmer"));
    Show(alert);
    // The dimmer has to run the callback just as a button does, since the caller waits for an
    // answer in either case.
    manager->Hider()->OnHiderClick.Raise();
    CompleteHide(alert);
    EXPECT_EQ(calls->list, (std::vector<std::string>{"ok button", "dimmer"}));
}

TEST_F(DialogsTest, TheBlockingWindowClosedWhileOpeningClosesRightAfterItOpened) {
    auto window = Make<EmptyWindow>("EmptyWindow");
    window->Load();
    manager->Open(window, false);
    Frames(1);
    // The request comes in the middle of the opening, so it is kept: nothing runs and nothing
    // closes until CompleteShow. Then the window goes straight to Closing, and the callback has
    // already run before the hide ends.
    window->CloseAsSoonAsPossible(calls->Note("done"));
    EXPECT_TRUE(calls->list.empty());
    EXPECT_FALSE(window->ClosedByTriggered());
    CompleteShow(window);
    EXPECT_EQ(window->State(), State::Closing);
    EXPECT_EQ(calls->list, std::vector<std::string>{"done"});
    CompleteHide(window);
    // On a closed window there is nothing to wait for, so the callback runs within the call.
    window->CloseAsSoonAsPossible(calls->Note("closed already"));
    EXPECT_EQ(calls->list.back(), "closed already");
}

TEST_F(DialogsTest, TheVersionAlertTakesOnlyAConfirmationWordInAnyCase) {
    auto alert = Make<VersionAlertWindow>("VersionAlertWindow");
    InitControlData control;
    // The whole input has to match a word: a letter more, a letter less or a leading space is
    // refused, while the case of the letters does not count.
    control.window.versionAlert.confirmationDictionary = {"yes", "Да"};
    alert->Load(&control, {}, {});
    struct Case {
        const char* text;
        bool accepted;
    };
    for (auto [text, accepted] : {Case{"yes", true}, Case{"YES", true}, Case{"Yes", true}, Case{"Да", true},
                                  Case{"yess", false}, Case{"ye", false}, Case{"", false}, Case{" yes", false}})
        EXPECT_EQ(alert->Validate(text), accepted) << text;
    control.window.versionAlert.confirmationDictionary.clear();
    alert->Load(&control, {}, {});
    // An empty list accepts nothing, and the empty text must not pass as a match either.
    EXPECT_FALSE(alert->Validate(""));
    EXPECT_FALSE(alert->Validate("yes"));
}

/// The browser alerts' retry label, with the texts of a loaded locale.
class WebAlertsTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        locale = Core::MakeShared<LocaleLibrary>();
        LibrariesData data;
        data.locale = Core::MakeShared<LocaleLibData>();
        // Filled in member order. The last entry is the retry word that the label puts in front of
        // the count, as in "Retry(3)", and the third is the text once no retries are left.
        data.locale->windows.webInternetAlert = {"No connection", "Check it", "OK", "Retry"};
        locale->Load(data);
    }
    void TearDown() override {
        // Only tests that called GoOnline have a monitor. The responder is removed in either case,
        // so that the next test starts offline.
        if (monitor) monitor->GetNode().Destroy();
        Device::Http::SetResponder({});
        locale.Reset();
        DialogsTest::TearDown();
    }
    std::string Label(const Core::Ref<BaseWindow>& window) {
        return window->GetNode().Find("ok/label")->GetComponent<Stage::Text>()->GetText();
    }
    void GoOnline() {
        monitor = Quorlin::Testing::AnswerOnline();
        // A failed ASSERT returns only from this helper; the test is marked as failed but its body
        // goes on.
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
    }
    Core::Shared<LocaleLibrary> locale;
    Core::Ref<Core::OnlineMonitor> monitor;
};

TEST_F(WebAlertsTest, TheInternetAlertCountsRetriesDownOfflineAndClosesOnlyByItsButton) {
    auto alert = Make<WebInternetAlertWindow>("WebInternetAlertWindow");
    alert->ShowAfterClose = true;
    alert->Load(calls->Note("closed"));
    Show(alert);
    EXPECT_EQ(Label(alert), "Retry(3)");
    manager->CloseCurrent(false);
    manager->Hider()->OnHiderClick.Raise();
    EXPECT_EQ(alert->State(), State::Open) << "neither the back key nor the dimmer closes it";
    // Offline, each press takes a retry; at none the button reads OK, and the alert stays.
    for (const char* label : {"Retry(2)", "Retry(1)", "OK", "OK"}) {
        Press(alert, "ok");
        EXPECT_EQ(Label(alert), label);
        EXPECT_EQ(alert->State(), State::Open) << label;
    }
    EXPECT_TRUE(calls->list.empty());

    // Reloaded, it has its three retries again; online a press with retries left closes it.
    manager->Close(alert);
    CompleteHide(alert);
    EXPECT_EQ(calls->list, (std::vector<std::string>{"closed"}));
    GoOnline();
    alert->Load(calls->Note("closed again"));
    Show(alert);
    EXPECT_EQ(alert->RetriesLeft(), 3);
    // Online the first press is enough: the alert starts to close instead of using up a retry.
    Press(alert, "ok");
    EXPECT_EQ(alert->State(), State::Closing);
    CompleteHide(alert);
    EXPECT_EQ(calls->list, (std::vector<std::string>{"closed", "closed again"}));
}

TEST_F(WebAlertsTest, TheLevelAlertAnswersWhenClosedWithRetriesLeftAndDropsTheAnswerWithout) {
    struct Case {
        int retries;
        const char* label;
        // The expected words for the case, not the fixture's recorder of the same name.
        std::vector<std::string> calls;
    };
    // With retries at the start the caller gets its answer when the alert closes; with none the
    // label reads OK from the beginning and the callback is dropped.
    for (const auto& c : {Case{2, "Retry(2)", {"level answered"}}, Case{0, "OK", {}}}) {
        calls->list.clear();
        auto alert = Make<WebLevelAlertWindow>("WebLevelAlertWindow");
        alert->ShowAfterClose = true;
        alert->Load(calls->Note("level answered"), c.retries);
        Show(alert);
        EXPECT_EQ(Label(alert), c.label);
        Press(alert, "ok");
        // CompleteHide needs a window that is closing, so one still open after the press is closed
        // through the manager.
        if (alert->State() == State::Open) manager->Close(alert);  // out of retries the button keeps it
        CompleteHide(alert);
        EXPECT_EQ(calls->list, c.calls) << c.retries;
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
