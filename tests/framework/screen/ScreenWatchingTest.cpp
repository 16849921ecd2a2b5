/*
 * Covers how the framework follows the screen and the network. In the screen tests the fixture
 * replaces the device's orientation reader and sets the screen size, frames let ScreenWatcher
 * notice changes, and a listener records what it is told together with the frame number. The
 * letterbox tests change the same screen size and read the camera's viewport. The online tests
 * answer requests through a responder and use WaitIdle to let each answer arrive before looking at
 * the state. All of these settings are global, so the fixtures put them back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/desktop/DesktopDevice.h"
#include "device/network/Http.h"
#include "device/network/HttpResponse.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "framework/platform/FakeJava.h"
#include "framework/screen/DeviceScreen.h"
#include "framework/screen/Letterbox.h"
#include "framework/screen/ScreenUtil.h"
#include "framework/screen/ScreenWatcher.h"
#include "stage/StageFixture.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

using namespace Quorlin;
using namespace Quorlin::Stage;
using Core::DeviceScreen;
using Core::ScreenOrientation;
using Core::ScreenWatcher;

namespace {

// Puts the frame number into each entry, so comparing the list checks the timing as well as the
// order.
struct ScreenListener : Core::Object {
    std::vector<std::string> heard;
    void OnOrientation(ScreenOrientation o) { heard.push_back(std::string(Core::EnumName(o)) + "@" + Frame()); }
    void OnRect() { heard.push_back("rect@" + Frame()); }
    static std::string Frame() { return std::to_string(Time::Frame()); }
};

class ScreenTest : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        Device::DesktopDevice::Reset();
        DeviceScreen::Reset();
        SetScreen({1080, 1920});
        // Reads the member at each call, so a test turns the device simply by assigning to
        // `reported`.
        DeviceScreen::SetOrientationReader([this] { return reported; });
        camera = Node::Create("camera")->AddComponent<Camera>();
    }
    void TearDown() override {
        DeviceScreen::Reset();
        Device::DesktopDevice::Reset();
        StageTest::TearDown();
    }
    // The camera and the canvas metrics each keep a size of their own, so both are set together to
    // stay in step.
    static void SetScreen(glm::ivec2 size) {
        Camera::SetScreenSize(size);
        ScreenMetrics::SetSize(size);
    }
    /// A watcher made while the device's auto-rotation setting is `rotation`.
    Ref<ScreenWatcher> MakeWatcher(int rotation, bool init = true) {
        Device::DesktopDevice::Get().autoRotation = rotation;
        auto watcher = Node::Create("watcher")->AddComponent<ScreenWatcher>();
        // A fresh listener for each watcher, so `heard` starts out empty. The fixture holds it
        // because the watcher is handed only a plain pointer.
        listener = Core::MakeShared<ScreenListener>();
        watcher->OnOrientationChanged.Add(listener.Get(), &ScreenListener::OnOrientation);
        watcher->OnRectDimensionsChanged.Add(listener.Get(), &ScreenListener::OnRect);
        // Handlers are attached before Init so that nothing told from the start is missed.
        if (init) watcher->Init();
        return watcher;
    }

    ScreenOrientation reported = ScreenOrientation::Portrait;
    Ref<Camera> camera;
    Shared<ScreenListener> listener;
};

TEST_F(ScreenTest, AFlipIsToldThreeFrameEndsAfterItIsSeen) {
    auto watcher = MakeWatcher(1);
    EXPECT_TRUE(watcher->DeviceRotationOn());
    Frames(2);
    reported = ScreenOrientation::PortraitUpsideDown;
    Frames(1);  // seen in this frame's update (frame 3); its end is the first of three
    const auto seen = Time::Frame();
    EXPECT_EQ(watcher->CurrentOrientation(), ScreenOrientation::PortraitUpsideDown);
    // One frame more than the telling needs by any count, so a second, unwanted notice would show
    // up too.
    Frames(4);
    // Seen in frame 3, the flip waits for the ends of frames 3, 4 and 5 and is told as "@5", which
    // is seen + 2. The orientation comes first and the rectangle follows in the same frame.
    const std::string told = std::to_string(seen + 2);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"PortraitUpsideDown@" + told, "rect@" + told}));

    listener->heard.clear();
    reported = ScreenOrientation::Portrait;  // and back
    Frames(4);
    ASSERT_EQ(listener->heard.size(), 2u);
    // Nine characters take in the "@", without which "PortraitUpsideDown" would match as well.
    EXPECT_EQ(listener->heard[0].substr(0, 9), "Portrait@");
}

TEST_F(ScreenTest, NothingIsFollowedWithoutRotationBeforeInitAfterDisposeOrInLandscape) {
    struct Case {
        const char* name;
        int rotation;
        bool init;
        glm::ivec2 screen;
        ScreenOrientation flipTo;
        bool rectTold;  // rectangle changes are told whenever the watcher watches
    };
    for (auto c : {Case{"rotation off", 0, true, {1080, 1920}, ScreenOrientation::PortraitUpsideDown, false},
                   Case{"before Init", 1, false, {1080, 1920}, ScreenOrientation::PortraitUpsideDown, false},
                   Case{"landscape camera", 1, true, {1920, 1080}, ScreenOrientation::PortraitUpsideDown, true},
                   Case{"landscape reported", 1, true, {1080, 1920}, ScreenOrientation::LandscapeLeft, true}}) {
        // The test framework calls SetUp once per test, so each case empties the world and sets up
        // again by hand. Otherwise the watcher of the case before would still be there.
        World::Instance().Reset();
        SetUp();
        SetScreen(c.screen);
        auto watcher = MakeWatcher(c.rotation, c.init);
        reported = c.flipTo;
        // Five frames are longer than the three frame ends a flip waits, so silence here means it
        // was ignored and not just late.
        Frames(5);
        EXPECT_TRUE(listener->heard.empty()) << c.name;
        EXPECT_EQ(watcher->CurrentOrientation(), ScreenOrientation::Portrait) << c.name;
        // Sent by hand to tell two kinds of silence apart. A watcher that is off or not yet
        // initialised misses this too, while one that only ignores landscape still passes it on.
        watcher->GetNode().NotifyRectChanged();
        EXPECT_EQ(listener->heard.size(), c.rectTold ? 1u : 0u) << c.name;
    }

    World::Instance().Reset();
    SetUp();
    auto watcher = MakeWatcher(1);
    reported = ScreenOrientation::PortraitUpsideDown;
    // One frame is enough to see the flip but not to tell it, so Dispose finds it still waiting.
    Frames(1);
    watcher->Dispose();  // a flip seen just before is not told afterwards
    Frames(5);
    EXPECT_TRUE(listener->heard.empty());

    // Init works again after Dispose, so the same watcher can be used for the second half.
    watcher->Init();  // nor are two flips in a row, the first still waiting when the second is seen
    reported = ScreenOrientation::Portrait;
    Frames(1);
    reported = ScreenOrientation::PortraitUpsideDown;
    Frames(1);
    watcher->Dispose();
    Frames(5);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(ScreenTest, ResumingUnlocksToAutoRotationOnlyWhenTheDeviceAllowsIt) {
    auto watcher = MakeWatcher(0);
    // Coming back from a pause with rotation switched off on the device must leave the requested
    // orientation at Portrait.
    World::Instance().Pause(true);
    World::Instance().Pause(false);
    EXPECT_EQ(DeviceScreen::RequestedOrientation(), ScreenOrientation::Portrait);

    Device::DesktopDevice::Get().autoRotation = 1;  // turned on while the game was away
    // Losing and regaining focus counts as coming back, just like a pause. The watcher reads the
    // device setting anew at that point, so the change from 0 to 1 is noticed without another
    // Init.
    World::Instance().Focus(false);
    World::Instance().Focus(true);
    EXPECT_EQ(DeviceScreen::RequestedOrientation(), ScreenOrientation::AutoRotation);
    EXPECT_TRUE(watcher->DeviceRotationOn());

    reported = ScreenOrientation::PortraitUpsideDown;
    watcher->LockOrientation();
    // No frame ran since `reported` changed, so the lock must ask for the orientation itself and
    // not rely on what the watcher last saw.
    EXPECT_EQ(DeviceScreen::RequestedOrientation(), ScreenOrientation::PortraitUpsideDown);
}

TEST_F(ScreenTest, AutoRotationReadFailsClosed) {
    Device::DesktopDevice::Get().autoRotation = 1;
    EXPECT_TRUE(ScreenWatcher::DeviceAutoRotationIsOn());
    auto fake = Core::MakeShared<Core::Testing::FakeJava>();  // answers null to everything
    Device::JavaRuntime::Override use(fake);
    // The desktop setting is still 1, but the runtime now in use gives no answer, and no answer
    // counts as rotation off.
    EXPECT_FALSE(ScreenWatcher::DeviceAutoRotationIsOn());
}

TEST_F(ScreenTest, IsVerticalFollowsTheScreen) {
    EXPECT_TRUE(Core::ScreenUtil::IsVertical());
    SetScreen({1920, 1080});
    EXPECT_FALSE(Core::ScreenUtil::IsVertical());
    SetScreen({1000, 1000});
    // A square screen is not vertical: the height has to be greater than the width, not equal to
    // it.
    EXPECT_FALSE(Core::ScreenUtil::IsVertical());
}

// Letterbox -------------------------------------------------------------------------------------

TEST_F(ScreenTest, NoLetterboxOnAndroid) {
    // No letterbox is made for this platform, so the static calls below have to cope with having
    // none and leave the camera's viewport whole.
    EXPECT_FALSE(Core::LetterboxFactory::Create("and"));
    Core::Letterbox::SetAspectRatio(16, 9);  // this build answers as Android
    EXPECT_EQ(camera->Viewport(), (Rect{0, 0, 1, 1}));
    Core::Letterbox::Dispose();
}

TEST_F(ScreenTest, CameraLetterboxKeepsTheRatioAsTheWindowChanges) {
    auto letterbox = Core::LetterboxFactory::Create("web");
    ASSERT_TRUE(letterbox);
    letterbox->SetAspectRatio(16, 9);
    // The screen's ratio is 0.5625 and the wanted one about 1.778, so the picture takes 0.316 of
    // the height. The rest is split evenly, which puts its lower edge at about 0.342.
    const float tall = (1080.0f / 1920) / (16.0f / 9);
    EXPECT_NEAR(camera->Viewport().height, tall, 1e-5f);
    EXPECT_NEAR(camera->Viewport().y, (1 - tall) / 2, 1e-5f);
    EXPECT_EQ(camera->Viewport().width, 1);

    // SetAspectRatio is not called again, so the letterbox must follow the new size itself. The
    // screen's ratio is 2, and 1.778 / 2 leaves 0.889 of the width.
    SetScreen({2000, 1000});  // wider than 16:9: bars left and right
    EXPECT_NEAR(camera->Viewport().width, (16.0f / 9) / 2, 1e-5f);
    EXPECT_EQ(camera->Viewport().height, 1);

    letterbox->Destroy();
    // Destroying the letterbox gives the whole viewport back. The size change after it checks that
    // nothing still listens and squeezes the picture again.
    EXPECT_EQ(camera->Viewport(), (Rect{0, 0, 1, 1}));
    SetScreen({1080, 1920});
    EXPECT_EQ(camera->Viewport(), (Rect{0, 0, 1, 1}));
}

// Online state ----------------------------------------------------------------------------------

class OnlineTest : public Stage::Testing::StageTest {
protected:
    // The responder, the cut line and the debug switch are global and would otherwise carry over
    // into the next test.
    void TearDown() override {
        Device::Http::SetResponder({});
        Device::Http::SetLineCut(false);
        Core::InternetChecker::DebugInternetIsOn = true;
        StageTest::TearDown();
    }
};

TEST_F(OnlineTest, ConnectionNeedsTheCheckerItsAnswerAndTheSwitch) {
    using Core::InternetChecker;
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());  // no checker in the scene

    // Captured by reference, so changing it later changes what the next check is answered.
    long status = 204;
    Device::Http::SetResponder([&](const Device::HttpRequest&) -> std::optional<Device::HttpResponse> {
        Device::HttpResponse response;
        response.status = status;
        // An error status brings both a response and a failure, unlike a cut line, and the checker
        // has to tell the two apart.
        if (status >= 400) response.failure = Device::HttpFailure::Status;
        return response;
    });
    auto node = Node::Create("online");
    // Kept inactive until the address and the handler are in place, so the monitor does not start
    // checking without them.
    node->SetActive(false);
    auto checker = node->AddComponent<Core::OnlineMonitor>();
    checker->checkUrl = "https://check.invalid/ping";
    std::vector<bool> changes;
    checker->OnInternetStatusChanged.Add(checker.Get(), [&](bool online) { changes.push_back(online); });
    node->SetActive(true);
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());  // offline until the first answer
    Device::Http::WaitIdle();
    EXPECT_TRUE(InternetChecker::IsConnectionAvailable());

    // The debug switch hides a connection that is really there. It is turned back below so that
    // the later checks see the true state.
    InternetChecker::ToggleDebugInternetConnection();
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());
    EXPECT_TRUE(InternetChecker::IgnoreEditorPrefs());
    InternetChecker::ToggleDebugInternetConnection();

    status = 503;  // an error status still means the internet is there
    checker->CheckNow();
    Device::Http::WaitIdle();
    EXPECT_TRUE(InternetChecker::IsConnectionAvailable());

    Device::Http::SetResponder({});
    // Without a responder and with the line cut, the check gets no response at all, and only that
    // counts as offline.
    Device::Http::SetLineCut(true);
    checker->CheckNow();
    Device::Http::WaitIdle();
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());
    // Only real changes are announced: true with the first answer and false when the line is cut.
    // The debug switch and the 503, which left the state online, add nothing.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(OnlineTest, EnablingTheMonitorAgainKeepsOneCheckLoop) {
    int checks = 0;
    Device::Http::SetResponder([&](const Device::HttpRequest&) -> std::optional<Device::HttpResponse> {
        ++checks;
        return Device::HttpResponse{};
    });
    auto monitor = Node::Create("online")->AddComponent<Core::OnlineMonitor>();
    monitor->checkUrl = "https://check.invalid/ping";
    monitor->interval = 10;
    monitor->CheckNow();
    Device::Http::WaitIdle();
    Frames(1);
    // A baseline taken once the first check is through, so the sums below do not depend on how
    // many checks the start took.
    const int first = checks;
    // Stops halfway through the 10 s wait. If disabling failed to end the old loop, its next check
    // would fall about 5 s into the new one's wait.
    Frames(50, 0.1f);  // 5 s into the first loop's wait
    monitor->SetEnabled(false);
    monitor->SetEnabled(true);  // checks at once and then every 10 s, from now on
    Device::Http::WaitIdle();
    EXPECT_EQ(checks, first + 1);
    for (int i = 0; i < 120; ++i) {  // 12 s: only the new loop's check at 10 s
        Frames(1, 0.1f);
        // Lets each answer arrive within its own frame, so network time does not blur the count.
        Device::Http::WaitIdle();
    }
    // One check came from enabling again and one from the new loop at 10 s. An old loop still
    // running would make it at least first + 3.
    EXPECT_EQ(checks, first + 2);
    // The responder refers to the local counter, so it is removed before that goes out of scope.
    Device::Http::SetResponder({});
}

}  // namespace
