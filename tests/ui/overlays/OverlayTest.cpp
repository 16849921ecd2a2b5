/*
 * Drives overlays through show, tap, hide and dispose, and checks when their events fire and how
 * often. Small test subclasses replace the animated parts: they count calls or wait for the test
 * to report an end, so a test can stop between two stages of a hide. The shared fixture builds an
 * overlay with a content box and counts its OnHideDone in a member that is reset for each new
 * overlay. A second fixture adds the content templates and tests the fatal error overlay's texts
 * and button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "framework/util/AppQuitUtil.h"
#include "library/core/LibrariesData.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/ContentTemplates.h"
#include "ui/SceneFixture.h"
#include "ui/overlays/FatalErrorOverlay.h"
#include "ui/overlays/GroupRevealOverlay.h"
#include "ui/overlays/Overlay.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {
namespace {

/// A transition that reports its hide when the test says so.
class ManualTransition : public Stage::Component, public IOverlayTransition {
    STAGE_COMPONENT(ManualTransition)

public:
    // Copied by the tests from their case: with true a tap on the dimming layer reaches Hide, with
    // false it does not.
    bool needClick = true;
    int shows = 0, hides = 0;
    void Show() override { ++shows; }
    // Only counts. The hide stays unfinished until the test calls onCompleteHiding itself.
    void Hide() override { ++hides; }
    bool NeedClickForHide() const override { return needClick; }
    void SetOnCompleteHiding(Core::Callback<void()> callback) override { onCompleteHiding = std::move(callback); }
    Core::Callback<void()> onCompleteHiding;
};

/// An overlay whose own show animation ends when the test says so.
class SlowOverlay : public Overlay {
    STAGE_COMPONENT(SlowOverlay)

public:
    // Has to be called before Show, which is what starts the transition.
    void SetTransition(Core::Ref<Stage::Component> transition) { _overlayTransition = std::move(transition); }
    // With the empty AnimateShowChildren below, this is the one place in the class that reports
    // the show as done. Until then taps on the dimming layer do not hide the overlay.
    void FinishShow() { OnAnimateShowDone(); }

protected:
    // Deliberately starts nothing and reports nothing, which holds the overlay in its showing
    // stage.
    void AnimateShowChildren() override {}
};

/// A help overlay with no groups, loaded with what runs once it has hidden.
class HelpOverlay : public GroupRevealOverlay {
    STAGE_COMPONENT(HelpOverlay)

public:
    // The two empty arguments stand for no groups, so a test can watch the callback alone.
    void Load(Core::Callback<void()> onHidden) { PrepareReveal({}, {}, std::move(onHidden)); }
};

class OverlayTest : public Testing::SceneFixture {
protected:
    // The overlay fills 1080 x 1920 and the content covers 400 x 400 around the centre, up to 200
    // on each axis. A tap at (0, 800) is therefore inside the overlay but outside the content. The
    // counter is reset here, so a test may call this several times.
    Core::Ref<SlowOverlay> MakeOverlay() {
        auto rect = Box("overlay", {1080, 1920});
        auto overlay = rect->GetNode().AddComponent<SlowOverlay>();
        auto content = Target("content", {400, 400}, {0, 0}, rect->NodeRef());
        (void)content;
        hideDone = 0;
        overlay->OnHideDone.Add(overlay.Get(), [this](Core::Ref<Overlay>) { ++hideDone; });
        return overlay;
    }
    int hideDone = 0;
};

// The first tap comes before FinishShow and must be ignored even though 0.3 s have passed; the
// second comes after it and starts the hide. OnHideDone follows after the fade, and a third tap
// must not raise it again.
TEST_F(OverlayTest, ItBringsItsDimmingLayerAndHidesOnATapOnlyOnceShown) {
    auto overlay = MakeOverlay();
    ASSERT_TRUE(overlay->Hider());
    EXPECT_EQ(overlay->Hider()->GetNode().SiblingIndex(), 0) << "drawn behind the content";
    overlay->Show();
    Seconds(0.3f);
    Tap({0, 800});  // the dimming layer, outside the content
    Seconds(0.3f);
    EXPECT_EQ(hideDone, 0) << "taps wait for the child show to report done";

    overlay->FinishShow();
    int started = 0;
    overlay->OnHideStarted.Add(overlay.Get(), [&](Core::Ref<Overlay>) {
        ++started;
        EXPECT_EQ(hideDone, 0) << "the start comes before the end";
    });
    Tap({0, 800});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(hideDone, 0) << "the end waits for the dimming layer's fade";
    Seconds(0.3f);
    EXPECT_EQ(hideDone, 1);
    Tap({0, 800});
    Seconds(0.3f);
    EXPECT_EQ(hideDone, 1) << "later taps do nothing";
    overlay->Dispose();
}

// The handlers are added once, before the loop. If a use left an extra subscription or a pending
// hide behind, the counts would run ahead of the number of uses.
TEST_F(OverlayTest, EveryReuseRaisesOnHideDoneOncePerHide) {
    auto overlay = MakeOverlay();
    int forTutor = 0;
    Overlay::OnHideDoneForTutor().Add(overlay.Get(), [&](Core::Ref<Overlay>) {
        ++forTutor;
        // Both counters being equal here means that hideDone was already raised for this hide. In
        // the opposite order the first use would compare 1 with 0.
        EXPECT_EQ(forTutor, hideDone) << "after the overlay's own OnHideDone";
    });
    for (int use = 1; use <= 4; ++use) {
        SCOPED_TRACE(use);
        overlay->Show();
        overlay->FinishShow();
        Seconds(0.3f);
        overlay->Hide();
        Seconds(0.3f);
        EXPECT_EQ(hideDone, use);
        EXPECT_EQ(forTutor, use);
    }
    overlay->Dispose();
    // The event is static and its handler refers to the local counter, so it must not stay
    // subscribed once the test returns.
    Overlay::OnHideDoneForTutor().Clear();
}

// Runs the same steps with a transition that needs a click and with one that does not. FinishShow
// is not called in either case, yet the tap in the first one hides: with a transition set, the tap
// does not wait for that report.
TEST_F(OverlayTest, TransitionsDecideWhoHidesIt) {
    struct Case {
        const char* name;
        bool needClick;
        bool tapHides;
    };
    for (const Case& c : {Case{"a tap hides", true, true}, Case{"it hides on its own", false, false}}) {
        SCOPED_TRACE(c.name);
        auto overlay = MakeOverlay();
        auto transition = overlay->GetNode().AddComponent<ManualTransition>();
        transition->needClick = c.needClick;
        overlay->SetTransition(transition);
        overlay->Show();
        EXPECT_EQ(transition->shows, 1);
        Seconds(0.3f);
        Tap({0, 800});
        EXPECT_EQ(transition->hides, c.tapHides ? 1 : 0);
        // In the second case the tap was ignored and nothing has started a hide yet, so it is
        // asked for directly.
        if (!c.tapHides) overlay->Hide();
        transition->onCompleteHiding();  // the transition's hide animation ended
        Seconds(0.3f);
        EXPECT_EQ(hideDone, 1);
        overlay->Dispose();
        Seconds(0.05f);
    }
}

// The callback belongs to one load and one hide. Loading twice and hiding twice gives first = 0
// and second = 1, since the second hide finds nothing left to run.
TEST_F(OverlayTest, ARevealRunsItsLastLoadedCallbackOnceAfterTheHide) {
    auto rect = Box("help", {1080, 1920});
    auto overlay = rect->GetNode().AddComponent<HelpOverlay>();
    int first = 0, second = 0;
    const auto showAndHide = [&] {
        overlay->Show();
        Seconds(0.3f);
        overlay->Hide();
        Seconds(0.3f);
    };
    // The callbacks refer to local counters, which stay alive until after Dispose at the end of
    // the test.
    overlay->Load(Core::Callback<void()>::Unowned([&] { ++first; }));
    overlay->Load(Core::Callback<void()>::Unowned([&] { ++second; }));
    showAndHide();
    EXPECT_EQ(first, 0) << "a later load replaces the callback";
    EXPECT_EQ(second, 1);
    showAndHide();
    EXPECT_EQ(second, 1) << "it runs once";

    overlay->Load(Core::Callback<void()>::Unowned([&] { ++first; }));
    // Loading an empty callback is valid and replaces the one loaded just before it.
    overlay->Load({});
    showAndHide();
    EXPECT_EQ(first, 0) << "a load without a callback drops the last one";
    overlay->Dispose();
}

// Dispose is left out on purpose. The mistake is reported through the log, not by an exception,
// and the message names the derived class.
TEST_F(OverlayTest, DestroyedUndisposedLogsTheError) {
    auto overlay = MakeOverlay();
    EXPECT_NO_THROW(overlay->GetNode().Destroy());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(
        errors[0].find("Overlay error: dispose method must be called before destroy, but it wasn't (SlowOverlay)"),
        std::string::npos);
}

// Sets the templates up after the base fixture and drops them before it, so that they are in place
// only while the scene exists.
class FatalErrorOverlayTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        Quorlin::Testing::UseContentTemplates();
    }
    void TearDown() override {
        Quorlin::Testing::ForgetContentTemplates();
        OverlayTest::TearDown();
    }
    Core::Ref<FatalErrorOverlay> MakeFatal() {
        auto fatal = Stage::Templates::Instantiate<FatalErrorOverlay>("hud/FatalErrorOverlay", root);
        // Kept in the fixture because a test reads the same text again after each Show.
        _subtitle = fatal->GetNode().Find("card/subtitle")->GetComponent<Stage::Text>();
        return fatal;
    }
    Core::Ref<Stage::Text> _subtitle;
};

TEST_F(FatalErrorOverlayTest, SubtitlesAndTheButton) {
    auto fatal = MakeFatal();
    fatal->Show(10001);
    EXPECT_TRUE(fatal->GetNode().ActiveSelf());
    // No locale is loaded yet at this point, so these words do not come from the strings set
    // below.
    EXPECT_EQ(_subtitle->GetText(), "Fatal error code: 10001\nNo internet connection");
    EXPECT_FALSE(fatal->HasButton()) << "no callback, no button: it stays";

    auto locale = Core::MakeShared<LocaleLibrary>();
    LibrariesData data;
    data.locale = Core::MakeShared<LocaleLibData>();
    // Code 0 shows the third string alone. Code 4 shows the second string with the number
    // appended: "Please restart. Code: " and 4.
    data.locale->windows.fatalErrorWindow = {"Oops", "Please restart. Code: ", "Please restart.", "OK"};
    locale->Load(data);
    int called = 0;
    fatal->Show(0, Core::Callback<void()>::Unowned([&] { ++called; }));
    EXPECT_EQ(_subtitle->GetText(), "Please restart.");
    ASSERT_TRUE(fatal->HasButton());
    // Pressing the button both runs the callback and hides the overlay, with no frames in between.
    fatal->GetNode().Find("card/button")->GetComponent<SimpleTextButton>()->Press();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(fatal->GetNode().ActiveSelf());
    // The same overlay is shown again without a callback, and the button from the previous Show
    // must not remain.
    fatal->Show(4);
    EXPECT_EQ(_subtitle->GetText(), "Please restart. Code: 4") << "server error 4";
    EXPECT_FALSE(fatal->HasButton());
}

}  // namespace
}  // namespace Quorlin::Game
