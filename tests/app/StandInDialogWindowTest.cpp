#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StandInDialogWindow.h"
#include "device/desktop/StandInDialogs.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/Button.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "ui/ContentTemplates.h"
#include "ui/SceneFixture.h"
#include "ui/panels/UiTransition.h"

namespace Quorlin::Game {
namespace {

/// The boot canvas's layers as the game has them during a screen switch: the window manager's
/// layer, and above it the switch cover, a full-screen image that takes touches, with input off.
class StandInDialogWindowTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Quorlin::Testing::UseContentTemplates();
        StartJuggler();
        windows = Core::MakeShared<GameWindowManager>(Layer("Windows"), Layer("PendingWindows"));
        // This layer is made after the two window layers, so the cover put into it lies above
        // whatever the window manager draws.
        auto upper = Layer("UiUpper");
        auto curtain = Target("ScreenSwitchOverlay", {1080, 1920}, {0, 0}, upper);
        (void)curtain;
        Device::StandInDialogs::SetPresenter(StandInDialogWindow::PresenterOn(root));
        // The tests measure against this starting state: input goes on while a dialog is up, and
        // finding it off again afterwards shows that the earlier state was restored.
        Stage::EventSystem::Instance().SetEnabled(false);
    }
    void TearDown() override {
        // The event system is one shared instance that outlives the test, so input left off here
        // would carry over into the tests that run next.
        Stage::EventSystem::Instance().SetEnabled(true);
        Device::StandInDialogs::Reset();
        if (windows) windows->Dispose();
        windows.Reset();
        Quorlin::Testing::ForgetContentTemplates();
        SceneFixture::TearDown();
    }
    // Returns false for a message holding one of the three words. The match is case-sensitive, so
    // "no sprite here" does not count while "Sprite" with a capital would.
    bool Counts(std::string_view message) const override {
        // Sprites, clips and sounds are not loaded here.
        const std::string text(message);
        return text.find("sprite") == std::string::npos && text.find("clip") == std::string::npos &&
               text.find("sound") == std::string::npos;
    }

    void ShowAdvert() { ShowDialog("ads.admob", {"close", "fail"}); }
    void ShowDialog(const std::string& sdk, std::vector<std::string> choices) {
        // The callback holds a pointer to the fixture, so a request must not outlive it; TearDown
        // resets the dialogs before the fixture goes.
        Device::StandInDialogs::Show({sdk, "Stand-in", "A stand-in asks here.", std::move(choices)},
                                     [this](const std::string& choice) { answers.push_back(choice); });
        Frames(2);
    }
    // Includes dialogs that are already answered but still hiding, since the same lookup is how
    // Hidden finds the closing ones. Call Hidden first to count only those that stay.
    std::size_t Drawn() const { return root->GetComponentsInChildren<StandInDialogWindow>(true).size(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The pump runs ahead of the world step, so what it changes is already in place when
            // the same frame steps the scene.
            Device::StandInDialogs::Pump();
            Stage::World::Instance().Step(1.0f / 60);
        }
    }
    Core::Ref<Stage::Node> Find(const std::string& path) const { return root->Find(path); }
    /// The newest dialog's show or hide runs to its end (no clips load here: the test raises their marks).
    Core::Ref<UiTransition> Transition() const {
        // Newest means last in the lookup's order. With no dialog in the tree the result is an
        // empty reference, which Shown turns into a test failure. The local list hides the member
        // of the same name.
        auto windows = root->GetComponentsInChildren<StandInDialogWindow>(true);
        return windows.empty() ? Core::Ref<UiTransition>() : windows.back()->ContentTransition();
    }
    /// The name of the pressable node under the point: the button the label or image belongs to.
    std::string PressedAt(glm::vec2 canvasPoint) {
        // The ray hits a graphic, which may be a label inside a button, so the search goes up to
        // the nearest Button. A graphic outside a button gives its own node's name, and a miss
        // gives an empty string.
        auto hit = Stage::EventSystem::Instance().Raycast(Screen(canvasPoint));
        if (!hit) return "";
        auto button = hit->graphic->GetNode().GetComponentInParent<Stage::Button>();
        return button ? button->GetNode().Name() : hit->graphic->GetNode().Name();
    }
    void Shown() {
        Frames(1);
        auto transition = Transition();
        // A failed ASSERT leaves only this helper; the calling test runs on and reports its own
        // failures too.
        ASSERT_TRUE(transition);
        transition->OnStartShow();
        transition->OnCompleteShow();
        Frames(1);
    }
    /// Every dialog that is hiding ends its hide.
    void Hidden() {
        for (auto& window : root->GetComponentsInChildren<StandInDialogWindow>(true)) {
            // Dialogs that are not closing are passed over, so with two up only the answered one
            // finishes and the other can be checked afterwards.
            if (window->State() != BaseWindow::WindowState::Closing) continue;
            if (auto transition = window->ContentTransition()) transition->OnCompleteHide();
        }
        Frames(2);
    }
    /// The centre of a node in canvas units from the canvas's centre.
    static glm::vec2 CentreOf(const Core::Ref<Stage::Node>& node) {
        // Corners 0 and 2 are opposite each other, so their midpoint is the centre: (-50, -20) and
        // (150, 60) give (50, 20).
        const auto corners = node->GetComponent<Stage::RectTransform>()->WorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    Core::Shared<GameWindowManager> windows;
    // Answers of all the test's dialogs in the order they arrive. A test that goes through several
    // cases clears it between them.
    std::vector<std::string> answers;
};

TEST_F(StandInDialogWindowTest, AnAdvertDuringAScreenSwitchDrawsOverTheCoverAndTakesTheTap) {
    ShowAdvert();
    Shown();
    auto first = Find("StandInCover/dialog/paper/body/first");
    ASSERT_TRUE(first) << "the dialog sits on its own cover";
    EXPECT_FALSE(windows->HasOpenedWindows()) << "the window manager neither queues nor dims it";
    EXPECT_EQ(PressedAt(CentreOf(first)), "first") << "the dialog is the front-most target, over the switch cover";
    // The canvas is 1920 high and measured from its centre, so y = 900 lies 60 units below the top
    // edge, well away from the dialog.
    EXPECT_EQ(HitAt({0, 900}), "dimmer") << "beside the dialog the touches are its own";
    EXPECT_TRUE(Stage::EventSystem::Instance().Enabled()) << "input is on while it is up";

    // The button named "first" stands for the first entry in the list of choices, which ShowAdvert
    // makes "close".
    Tap(CentreOf(first));
    Frames(2);
    EXPECT_EQ(answers, std::vector<std::string>{"close"});
    // Checked before Hidden: input is given back as soon as the answer is in, not when the closing
    // animation ends.
    EXPECT_FALSE(Stage::EventSystem::Instance().Enabled()) << "the game's own state comes back with the answer";
    Hidden();
    EXPECT_FALSE(Find("StandInCover")) << "the cover goes with the dialog";
    // The centre belongs to the switch cover again. The hit test still finds it although input is
    // off.
    EXPECT_EQ(HitAt({0, 0}), "ScreenSwitchOverlay");
}

TEST_F(StandInDialogWindowTest, TwoDialogsKeepInputOnUntilTheLastGoes) {
    ShowAdvert();
    Shown();
    ShowAdvert();
    Shown();
    // Both dialogs have a node at this path. The test does not care which of them is answered,
    // only that one tap gives one answer.
    auto first = Find("StandInCover/dialog/paper/body/first");
    ASSERT_TRUE(first);
    Tap(CentreOf(first));
    Frames(2);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(Stage::EventSystem::Instance().Enabled()) << "the second dialog still takes taps";
    Hidden();
    // Looked up again because the answered dialog has left the tree together with its cover, and
    // the path now leads to the one that remains.
    first = Find("StandInCover/dialog/paper/body/first");
    ASSERT_TRUE(first);
    Tap(CentreOf(first));
    Frames(2);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_FALSE(Stage::EventSystem::Instance().Enabled());
}

TEST_F(StandInDialogWindowTest, TheBackKeyDismissesTheNewestDialogAndIsSwallowedWhileOneIsUp) {
    EXPECT_FALSE(StandInDialogWindow::TakeBackKey()) << "without a dialog the game keeps the key";
    // One kind of dialog, the choices it offers, and the choice that the back key must pick from
    // them.
    struct Case {
        const char* sdk;
        std::vector<std::string> choices;
        const char* dismissal;
    };
    // The dismissal goes by the kind of dialog or the choice's name, not by a fixed position: it
    // is the first choice for ads.admob, the second for store and consent, and the third of four
    // for ads.yandex.
    for (const auto& c : {Case{"ads.admob", {"close", "fail"}, "close"},
                          Case{"ads.yandex", {"watch", "watch_reward_late", "skip", "fail"}, "skip"},
                          Case{"store", {"pay", "cancel", "fail", "pending"}, "cancel"},
                          Case{"consent", {"consent", "decline"}, "decline"}}) {
        SCOPED_TRACE(c.sdk);
        answers.clear();
        ShowDialog(c.sdk, c.choices);
        Shown();
        EXPECT_TRUE(StandInDialogWindow::TakeBackKey());
        Frames(2);
        EXPECT_EQ(answers, std::vector<std::string>{c.dismissal}) << "as the phone's back would";
        // The second press reports the key as taken but must not answer again, which is why the
        // count below is still one.
        EXPECT_TRUE(StandInDialogWindow::TakeBackKey()) << "still drawn while it hides: the key is swallowed";
        Frames(2);
        EXPECT_EQ(answers.size(), 1u);
        Hidden();
        EXPECT_FALSE(Find("StandInCover"));
        EXPECT_FALSE(StandInDialogWindow::TakeBackKey());
    }

    // Two up: the key goes to the newest, the older one stays.
    answers.clear();
    // The store's dialog is shown first, so the advert is the newest and its "close" is the one
    // answer expected; "cancel" would mean that the key reached the older dialog.
    ShowDialog("store", {"pay", "cancel"});
    Shown();
    ShowAdvert();
    Shown();
    EXPECT_TRUE(StandInDialogWindow::TakeBackKey());
    Frames(2);
    Hidden();
    EXPECT_EQ(answers, std::vector<std::string>{"close"});
    EXPECT_EQ(Drawn(), 1u);
    EXPECT_TRUE(Stage::EventSystem::Instance().Enabled()) << "the store's sheet still takes taps";
}

TEST_F(StandInDialogWindowTest, AnAnswerGivenElsewhereClosesItsDialogOnly) {
    // Two equal adverts: the oldest is answered by hand, as a scenario does.
    ShowAdvert();
    Shown();
    ShowAdvert();
    Shown();
    ASSERT_EQ(Drawn(), 2u);
    // Choose names only the kind of dialog, and both requests match it. One call must answer one
    // request and close one window, even though the two look the same.
    ASSERT_TRUE(Device::StandInDialogs::Choose("ads.admob", "fail"));
    Frames(2);
    EXPECT_EQ(answers, std::vector<std::string>{"fail"}) << "the answer given elsewhere, not a dismissal";
    Hidden();
    EXPECT_EQ(Drawn(), 1u) << "the answered dialog goes, the other stays";
    EXPECT_TRUE(Stage::EventSystem::Instance().Enabled());

    // The newest, answered the same way.
    ASSERT_TRUE(Device::StandInDialogs::Choose("ads.admob", "close"));
    Frames(2);
    Hidden();
    EXPECT_EQ(answers, (std::vector<std::string>{"fail", "close"}));
    EXPECT_FALSE(Find("StandInCover")) << "no dialog stays drawn over the game";
    EXPECT_FALSE(Stage::EventSystem::Instance().Enabled()) << "the game's own input state is back";
}

}  // namespace
}  // namespace Quorlin::Game
