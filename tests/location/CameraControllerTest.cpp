/*
 * Drives the camera controller one frame at a time with injected fingers and wheel notches, then
 * reads back the main camera's place, its size and the events raised. Start or Load binds the
 * cameras and bounds, and input counts only while the controller is active. The expected numbers
 * follow from a 1080 x 1920 screen and a camera of size 5, which shows 10 units in 1920 pixels:
 * 192 pixels are one unit and 19.2 pixels 0.1. Screen size and location ports are static state, so
 * some tests set them anew for each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "location/LocationFixture.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/physics/PhysicsRaycaster.h"

namespace Quorlin::Game::Testing {
namespace {

// The middle of the 1080 x 1920 screen.
constexpr glm::vec2 kCentre{540.0f, 960.0f};

class CameraControllerTest : public LocationTest {
protected:
    /// Counts the four events.
    struct Events : Core::Object {
        // The argument of each begin event in order, so the list's size is also the number of
        // begins.
        std::vector<float> begins;
        int ends = 0;
        int zoomBegins = 0;
        int zoomEnds = 0;
    };
    Core::Shared<Events> Watch() {
        auto events = Core::MakeShared<Events>();
        // The handlers capture a raw pointer and name the object as their owner, so a test keeps
        // the returned reference for as long as it wants the counts.
        auto* e = events.Get();
        controller->OnCameraMoveBegin.Add(e, [e](float glide) { e->begins.push_back(glide); });
        controller->OnCameraMoveEnd.Add(e, [e] { ++e->ends; });
        controller->OnCameraZoomBegin.Add(e, [e] { ++e->zoomBegins; });
        controller->OnCameraZoomEnd.Add(e, [e] { ++e->zoomEnds; });
        return events;
    }
    /// Finger 1 down at the centre, then `moves` frames of `step` pixels each.
    void Drag(glm::vec2 step, int moves, int stillFrames = 0, bool lift = true) {
        glm::vec2 at = kCentre;
        Frame([&] { Stage::Input::InjectFingerDown(1, at); });
        for (int i = 0; i < moves; ++i) {
            at += step;
            Frame([&] { Stage::Input::InjectFingerMove(1, at); });
        }
        // Frames with the finger down but still, between the last move and the release. With lift
        // false the finger stays down, so no release glide adds to the distance.
        for (int i = 0; i < stillFrames; ++i) Frame();
        if (lift) Frame([&] { Stage::Input::InjectFingerUp(1, at); });
    }
    void Wheel(float notches, int frames) {
        for (int i = 0; i < frames; ++i) Frame([&] { Stage::Input::InjectWheel(notches, kCentre); });
    }
};

TEST_F(CameraControllerTest, TheSceneFollowsTheFingerAndGlidesOnSlowingByTheSameShareEachFrame) {
    Start();
    auto events = Watch();
    // 19.2 pixels to the right a frame: the scene moves right, so the camera 0.1 units left; the
    // frame of the release already glides.
    Drag({19.2f, 0.0f}, 3);
    // Three moves give -0.3 and the release frame adds a full step of -0.1; the first slowed step,
    // -0.087, belongs to the next frame.
    EXPECT_NEAR(CameraAt().x, -0.4f, 1e-3f);
    ASSERT_EQ(events->begins.size(), 1u);
    EXPECT_FLOAT_EQ(events->begins[0], 0.0f);

    std::vector<float> steps;
    float last = CameraAt().x;
    // The limit of 200 frames ends the loop if the end event never comes.
    while (events->ends == 0 && steps.size() < 200) {
        Frame();
        steps.push_back(CameraAt().x - last);
        last = CameraAt().x;
    }
    ASSERT_GE(steps.size(), 10u);
    EXPECT_NEAR(steps[0], -0.1f * 0.87f, 1e-4f);
    // The last step is left out because it is 0 and would break the ratio.
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
        if (std::abs(steps[i - 1]) > 1e-6f) {
            EXPECT_NEAR(steps[i] / steps[i - 1], 0.87f, 1e-3f) << "frame " << i;
        }
    }
    // It comes to rest once the step is below 0.01, and says so once.
    EXPECT_FLOAT_EQ(steps.back(), 0.0f);
    // Steps run as 0.1 x 0.87^n: the 16th is about 0.0108 and the 17th about 0.0094. The bound of
    // about 0.0115 allows for a last moving step just above 0.01.
    EXPECT_LT(std::abs(steps[steps.size() - 2]), 0.01f / 0.87f);
    EXPECT_EQ(events->ends, 1);
    EXPECT_FALSE(controller->IsMoving());
    Frame();
    EXPECT_EQ(events->ends, 1);
}

TEST_F(CameraControllerTest, AFingerThatRestsTwoFramesBeforeTheReleaseLeavesNoGlide) {
    struct Case {
        int stillFrames;
        bool glides;
    };
    for (auto [stillFrames, glides] : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(stillFrames);
        Start();
        Drag({19.2f, 0.0f}, 3, stillFrames);
        // Read after the release frame, so one more frame shows whether the camera still moves by
        // itself.
        const float released = CameraAt().x;
        Frame();
        EXPECT_EQ(CameraAt().x != released, glides);
        controller->Deactivate();
    }
}

TEST_F(CameraControllerTest, ASecondFingerEndsTheDragAndLetsTheGlideRunOut) {
    Start();
    auto events = Watch();
    glm::vec2 at = kCentre;
    Frame([&] { Stage::Input::InjectFingerDown(1, at); });
    at.x += 19.2f;
    Frame([&] { Stage::Input::InjectFingerMove(1, at); });
    // The second finger lands while the first is still down, and neither is lifted before the
    // check.
    Frame([&] { Stage::Input::InjectFingerDown(2, {100.0f, 100.0f}); });
    const float before = CameraAt().x;
    Frame();
    EXPECT_NEAR(CameraAt().x - before, -0.1f * 0.87f, 1e-4f);  // gliding, not following the fingers
    // A drag with one finger raises a single begin, release and glide included, so the second one
    // here comes from the second finger.
    EXPECT_EQ(events->begins.size(), 2u);
}

TEST_F(CameraControllerTest, DraggingStopsAtTheBoundsOnEveryEdge) {
    struct Case {
        glm::vec2 step;
        float x, y;  // where the camera's centre ends
    };
    // Size 5 on 9:16: the view is 5.625 x 10 units in a room of 24 x 14.
    const float halfWidth = 5.0f * 1080.0f / 1920.0f;
    // Screen y grows downwards: a step of -200 moves the finger up, the scene with it, and the
    // camera down to -2, the bound of 7 less the half height of 5. Sideways the limit is 12 -
    // 2.8125 = 9.1875. Thirty steps of about 1.04 units go well past both.
    for (auto [step, x, y] :
         {Case{{200.0f, 0.0f}, -12.0f + halfWidth, 0.0f}, Case{{-200.0f, 0.0f}, 12.0f - halfWidth, 0.0f},
          Case{{0.0f, -200.0f}, 0.0f, -2.0f}, Case{{0.0f, 200.0f}, 0.0f, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << step.x << "," << step.y);
        Start();
        Drag(step, 30);
        // Lets the glide run out, so that it too is shown to stop at the bound.
        for (int i = 0; i < 120; ++i) Frame();
        EXPECT_NEAR(CameraAt().x, x, 1e-3f);
        EXPECT_NEAR(CameraAt().y, y, 1e-3f);
        controller->Deactivate();
    }
}

TEST_F(CameraControllerTest, AViewLargerThanTheBoundsSticksToTheLeftAndTheBottom) {
    main->SetOrthographicSize(24.0f);  // 27 x 48: wider and taller than the room, both bounds in view
    Start();
    // -12 + 13.5 = 1.5: the view's left edge lies on the bound and its right edge at 15, beyond
    // the room. In height, -7 + 24 = 17.
    EXPECT_NEAR(CameraAt().x, -12.0f + 24.0f * 1080.0f / 1920.0f, 1e-3f);
    EXPECT_NEAR(CameraAt().y, -7.0f + 24.0f, 1e-3f);
}

TEST_F(CameraControllerTest, ATurnToLandscapeHoldsTheWiderViewInsideTheBounds) {
    // Size 5: the portrait view is 5.625 units wide, a 16:9 one 17.78 at any resolution.
    const float portraitHalf = 5.0f * 1080.0f / 1920.0f;
    // 8.89 units, so a camera resting at 9.19 on the right bound in portrait must move in to 3.11.
    const float landscapeHalf = 5.0f * 16.0f / 9.0f;
    enum class Input { On, Off, CameraOff };
    struct Case {
        const char* what;
        float x;  // where the camera rests in portrait
        glm::ivec2 screen;
        Input input;
        float turnedX;
    };
    const glm::vec2 initial = Stage::ScreenMetrics::Size();
    for (const auto& c : {
             Case{"on the right bound", 12.0f - portraitHalf, {1920, 1080}, Input::On, 12.0f - landscapeHalf},
             Case{"on the left bound", -12.0f + portraitHalf, {1280, 720}, Input::On, -12.0f + landscapeHalf},
             Case{"in the middle", 0.0f, {1920, 1080}, Input::On, 0.0f},
             Case{"under a window", 12.0f - portraitHalf, {1920, 1080}, Input::Off, 12.0f - landscapeHalf},
             Case{"during a cutscene", 12.0f - portraitHalf, {1920, 1080}, Input::CameraOff, 12.0f - portraitHalf},
         }) {
        SCOPED_TRACE(c.what);
        // Each case begins in portrait again, as the one before left the screen turned.
        Stage::Camera::SetScreenSize(kScreen);
        Stage::ScreenMetrics::SetSize(kScreen);
        Start({c.x, 0.0f, 0.0f});
        // With input off the camera is still held inside the bounds; only an inactive camera node,
        // as in the last case, keeps its place.
        if (c.input != Input::On) controller->Deactivate();
        if (c.input == Input::CameraOff) main->GetNode().SetActive(false);
        Stage::Camera::SetScreenSize(c.screen);
        Stage::ScreenMetrics::SetSize(c.screen);
        // No frame runs between the turn and this check, so the clamp has to come from the size
        // change itself and not from the next update.
        EXPECT_NEAR(CameraAt().x, c.turnedX, 1e-3f);
        EXPECT_NEAR(CameraAt().y, 0.0f, 1e-3f);
        main->GetNode().SetActive(true);
        controller->Deactivate();
    }
    // Both sizes are static and outlive the test, so they are set back for the tests that follow.
    Stage::Camera::SetScreenSize(kScreen);
    Stage::ScreenMetrics::SetSize(initial);
}

TEST_F(CameraControllerTest, TheZoomStartsFromTheCameraSizeAndStaysWithinTheLimits) {
    Start();
    auto events = Watch();
    // Idle frames must neither change the size nor raise a zoom event.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 5.0f);  // no snap to the lower limit
    EXPECT_EQ(events->zoomBegins, 0);

    Wheel(1.0f, 30);  // towards the scene, far past the limit
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(main->OrthographicSize(), kZoomMin, 0.011f);
    EXPECT_GE(main->OrthographicSize(), kZoomMin);
    // Thirty notches in successive frames make one zoom, with one begin and one end.
    EXPECT_EQ(events->zoomBegins, 1);
    EXPECT_EQ(events->zoomEnds, 1);

    Wheel(-1.0f, 30);
    float largest = 0.0f;
    // The peak is followed frame by frame, so an overshoot that later eases back would be caught
    // as well.
    for (int i = 0; i < 60; ++i) {
        Frame();
        largest = std::max(largest, main->OrthographicSize());
    }
    EXPECT_NEAR(main->OrthographicSize(), kZoomMax, 0.011f);
    EXPECT_LE(largest, kZoomMax);
    EXPECT_EQ(events->zoomEnds, 2);
}

TEST_F(CameraControllerTest, SpreadingTwoFingersBringsTheSceneCloser) {
    Start();
    // Both fingers land in the same frame, 200 pixels apart, so there is no frame with a single
    // finger that could start a drag.
    Frame([&] {
        Stage::Input::InjectFingerDown(1, {440.0f, 960.0f});
        Stage::Input::InjectFingerDown(2, {640.0f, 960.0f});
    });
    Frame([&] {
        Stage::Input::InjectFingerMove(1, {390.0f, 960.0f});
        Stage::Input::InjectFingerMove(2, {690.0f, 960.0f});
    });
    // The distance grows from 200 to 300 pixels, so the wanted size is 5 x 200 / 300 = 3.33. It is
    // known at once, while the camera reaches it over the following frames.
    EXPECT_NEAR(controller->PendingZoom(), 5.0f * 200.0f / 300.0f, 1e-3f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(main->OrthographicSize(), 5.0f * 200.0f / 300.0f, 0.011f);
    EXPECT_NEAR(CameraAt().x, 0.0f, 1e-3f);  // two fingers do not drag
}

TEST_F(CameraControllerTest, AnInteractionLockStopsZoomingButNotDragging) {
    Start();
    auto owner = Core::MakeShared<Core::Object>();
    controller->AddInteractionLock(owner.Get());
    Wheel(1.0f, 5);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 5.0f);
    // The finger is not lifted, so exactly one step of 0.1 shows, without a release frame.
    Drag({19.2f, 0.0f}, 1, 0, false);
    EXPECT_NEAR(CameraAt().x, -0.1f, 1e-4f);

    controller->RemoveInteractionLock(owner.Get());
    Wheel(1.0f, 1);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_LT(main->OrthographicSize(), 5.0f);
}

TEST_F(CameraControllerTest, InteractionLocksCountPerOwnerAndRefuseWrongRemovals) {
    auto owner = Core::MakeShared<Core::Object>();
    auto other = Core::MakeShared<Core::Object>();
    EXPECT_THROW(controller->AddInteractionLock(nullptr), std::invalid_argument);
    EXPECT_THROW(controller->RemoveInteractionLock(nullptr), std::invalid_argument);
    // Null is refused as an argument, while an owner that holds no lock is refused as a wrong
    // order of calls.
    EXPECT_THROW(controller->RemoveInteractionLock(other.Get()), std::logic_error);
    controller->AddInteractionLock(owner.Get());
    controller->AddInteractionLock(owner.Get());
    // Two locks from one owner need two removals: one is left after this call, and a third removal
    // throws.
    controller->RemoveInteractionLock(owner.Get());
    EXPECT_TRUE(controller->HasInteractionLocks());
    controller->RemoveInteractionLock(owner.Get());
    EXPECT_FALSE(controller->HasInteractionLocks());
    EXPECT_THROW(controller->RemoveInteractionLock(owner.Get()), std::logic_error);
}

TEST_F(CameraControllerTest, AScrollTakesDistanceOverSpeedWithinHalfASecondAndThreeSeconds) {
    struct Case {
        float distance, speed, seconds;
    };
    // 5 / 40 = 0.125 s is raised to 0.5, 200 / 20 = 10 s is cut to 3, and 30 / 20 = 1.5 s stays.
    for (auto [distance, speed, seconds] :
         {Case{5.0f, 40.0f, 0.5f}, Case{200.0f, 20.0f, 3.0f}, Case{30.0f, 20.0f, 1.5f}}) {
        SCOPED_TRACE(distance);
        // Loaded without bounds, as a target 200 units away lies far outside the room.
        controller->Load(main, cutscene, {});
        main->GetNode().SetPosition({0.0f, 0.0f, 0.0f});
        cutscene->GetNode().SetPosition({distance, 0.0f, 0.0f});
        cutscene->SetOrthographicSize(4.0f);
        int done = 0;
        auto sequence =
            controller->ScrollMainToCutsceneCamera(Core::Callback<void()>::Unowned([&done] { ++done; }), speed, false);
        EXPECT_NEAR(sequence.Duration(), seconds, 1e-4f);
        EXPECT_EQ(done, 0);
        // The scroll's length at 60 frames a second, plus two frames for rounding.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 2; ++i) Frame();
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(CameraAt().x, distance, 1e-3f);
        EXPECT_FLOAT_EQ(main->OrthographicSize(), 4.0f);
        // The controller's own zoom values have to follow the scrolled size, or the next zoom
        // would start from the old 5.
        EXPECT_FLOAT_EQ(controller->CurrentZoom(), 4.0f);
        EXPECT_FLOAT_EQ(controller->PendingZoom(), 4.0f);
        // Undoes the scrolled size, so each case begins with the same difference of 5 to 4.
        main->SetOrthographicSize(5.0f);
    }
}

TEST_F(CameraControllerTest, AScrollWithNothingToGlideEndsBeforeItReturns) {
    struct Case {
        bool forced;
        float distance;
        bool active;
    };
    // Three reasons to skip the glide: it is forced, the cameras nearly coincide, or the main
    // camera is inactive.
    for (auto [forced, distance, active] :
         {Case{true, 50.0f, true}, Case{false, 0.05f, true}, Case{false, 50.0f, false}}) {
        controller->Load(main, cutscene, {});
        main->GetNode().SetActive(active);
        main->GetNode().SetPosition({0.0f, 0.0f, 0.0f});
        cutscene->GetNode().SetPosition({distance, 0.0f, 0.0f});
        // In the near case the sizes also differ by just 0.05; a difference of 1 could call for a
        // glide by itself.
        cutscene->SetOrthographicSize(main->OrthographicSize() + (distance < 1.0f ? 0.05f : 1.0f));
        std::vector<bool> inAction;
        LocationPorts::DecorCameraInAction =
            Core::Callback<void(bool)>::Unowned([&](bool on) { inAction.push_back(on); });
        int done = 0;
        controller->ScrollMainToCutsceneCamera(Core::Callback<void()>::Unowned([&done] { ++done; }), 20.0f, forced);
        // No frame has run since the call, so the callback, both decor signals and the move have
        // all happened inside it.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(inAction, (std::vector<bool>{true, false}));
        // Skipping the glide does not skip the result: the main camera still takes the cutscene
        // camera's place and size, even while inactive.
        EXPECT_EQ(CameraAt(), cutscene->GetNode().Position());
        EXPECT_FLOAT_EQ(main->OrthographicSize(), cutscene->OrthographicSize());
        main->GetNode().SetActive(true);
    }
}

TEST_F(CameraControllerTest, AScrollWithoutACameraLogsCallsBackAndReleasesTheDecor) {
    controller->Load(main, {}, bounds);
    std::vector<bool> inAction;
    LocationPorts::DecorCameraInAction = Core::Callback<void(bool)>::Unowned([&](bool on) { inAction.push_back(on); });
    int done = 0;
    controller->ScrollMainToCutsceneCamera(Core::Callback<void()>::Unowned([&done] { ++done; }), 20.0f, false);
    // The callback and the closing false still come after the error, so a caller that waits for
    // either is not left hanging.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(inAction, (std::vector<bool>{true, false}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("_cutsceneCamera is equal to null"), std::string::npos);
}

TEST_F(CameraControllerTest, ClampingNamesTheMissingBound) {
    Start();
    bounds->Right = {};
    main->GetNode().SetPosition({-20.0f, 0.0f, 0.0f});  // the left bound lies inside the view: fine
    EXPECT_NO_THROW(controller->ClampCamera());
    // Here the view's left edge is at 20 - 2.81 = 17.19, well inside the left bound, so clamping
    // goes on to the right one. At -20 the left bound settled the matter and the missing right one
    // was not needed.
    main->GetNode().SetPosition({20.0f, 0.0f, 0.0f});
    try {
        controller->ClampCamera();
        FAIL() << "no throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "_cameraBounds.Right is null!");
    }
}

TEST_F(CameraControllerTest, ActivatingHandsTheMainCameraPlaceToTheCutsceneCameraAndDisposingEndsIt) {
    Start({1.0f, 1.0f, 0.0f});
    // After a start both cameras agree in place and size, so a switch between them shows no jump.
    EXPECT_EQ(cutscene->GetNode().Position(), CameraAt());
    EXPECT_FLOAT_EQ(cutscene->OrthographicSize(), main->OrthographicSize());
    controller->Dispose();
    EXPECT_FALSE(CameraController::Instance());
    // With the controller disposed, the same drag that moved the camera in the first test has no
    // effect.
    Drag({19.2f, 0.0f}, 3);
    EXPECT_EQ(CameraAt(), glm::vec3(1.0f, 1.0f, 0.0f));
}

TEST_F(CameraControllerTest, LockingThePhysicsRaycasterSwitchesTheMainCamerasOffAndOn) {
    auto raycaster = main->GetNode().AddComponent<Stage::PhysicsRaycaster>();
    Start();
    controller->LockPhysicsRaycaster();
    EXPECT_FALSE(raycaster->Enabled()) << "scene objects take no taps";
    controller->UnLockPhysicsRaycaster();
    EXPECT_TRUE(raycaster->Enabled());

    // The next location's camera is looked up anew; one without a raycaster is left alone.
    auto next = MakeCamera("NextMain", 5.0f);
    controller->Load(next, cutscene, bounds);
    // The new camera has no raycaster yet, so the call does nothing, and the former camera's stays
    // enabled.
    controller->LockPhysicsRaycaster();
    EXPECT_TRUE(raycaster->Enabled());
    // Added after a lock that found none: the next call must look again and not remember the miss.
    auto nextRaycaster = next->GetNode().AddComponent<Stage::PhysicsRaycaster>();
    controller->LockPhysicsRaycaster();
    EXPECT_FALSE(nextRaycaster->Enabled());
    next->GetNode().Destroy();
}

TEST_F(CameraControllerTest, AnOpeningWindowStopsCameraInputAndAClosingOneStartsItAgain) {
    auto layer = Stage::Node::Create("Windows");
    // The window manager exists before Load, which is where the controller starts to listen to it.
    auto windows = Core::MakeShared<GameWindowManager>(layer, layer);
    controller->Load(main, cutscene, bounds);
    controller->Load(main, cutscene, bounds);  // a second load follows the manager once
    controller->Activate();
    windows->OnOpenWindow.Raise({});
    EXPECT_FALSE(controller->IsActive());
    const glm::vec3 before = CameraAt();
    Drag({19.2f, 0.0f}, 3);
    EXPECT_EQ(CameraAt(), before);

    windows->OnWindowCloseEvent.Raise({});
    EXPECT_TRUE(controller->IsActive());
    // The controller keeps no record of why it is inactive, so a closing window activates it even
    // when no window had stopped it.
    controller->Deactivate();  // switched off for another reason: any closing window starts it again
    windows->OnWindowCloseEvent.Raise({});
    EXPECT_TRUE(controller->IsActive());
    // Two loads leave a single handler on the manager.
    EXPECT_EQ(windows->OnOpenWindow.Count(), 1u);

    controller->DetachWindowManagerEventListeners();
    // Once detached, an opening window no longer switches the input off.
    windows->OnOpenWindow.Raise({});
    EXPECT_TRUE(controller->IsActive());
    windows->Dispose();
}

TEST_F(CameraControllerTest, AFingerOnTheInterfaceCountsAsLandingButNeitherDragsNorStopsAGlide) {
    Stage::ScreenMetrics::SetSize(kScreen);
    auto canvasNode = Stage::Node::Create("Canvas");
    canvasNode->AddComponent<Stage::RectTransform>();
    canvasNode->AddComponent<Stage::CanvasScaler>();
    canvasNode->AddComponent<Stage::Canvas>();
    auto button = Stage::Node::Create("Button", canvasNode);
    auto rect = button->AddComponent<Stage::RectTransform>();
    rect->SetSizeDelta({200.0f, 200.0f});
    rect->SetAnchoredPosition({0.0f, 600.0f});
    // The button sits 600 above the centre, and as screen y grows downwards that is 960 - 600 =
    // 360. It covers 260 to 460, so a drag from the centre does not start on it.
    const glm::vec2 buttonAt{540.0f, 360.0f};
    button->AddComponent<Stage::Image>();
    Stage::Canvas::PrepareFrame();
    // Feeds the raw input and the event system alike: the first reports the finger, the second
    // finds what lies under it. The other tests feed the raw input only, so their fingers land on
    // no interface.
    auto onButton = [](int id, bool down, glm::vec2 at) {
        if (down) {
            Stage::Input::InjectFingerDown(id, at);
            Stage::EventSystem::Instance().PointerDown(id, at);
        } else {
            Stage::Input::InjectFingerUp(id, at);
            Stage::EventSystem::Instance().PointerUp(id, at);
        }
        Stage::EventSystem::Instance().Process();
    };
    Start();
    auto events = Watch();
    // A tap on the button while the camera rests: a landing with no glide, at rest a frame later.
    Frame([&] { onButton(1, true, buttonAt); });
    EXPECT_EQ(events->begins, (std::vector<float>{0.0f}));
    EXPECT_EQ(events->ends, 0);
    // The finger moves 40 pixels, over 0.2 units, yet the camera stays at the origin because the
    // touch began on the button.
    Frame([&] { Stage::Input::InjectFingerMove(1, buttonAt + glm::vec2(40.0f, 0.0f)); });
    EXPECT_EQ(events->ends, 1);
    EXPECT_EQ(CameraAt(), glm::vec3(0.0f));
    Frame([&] { onButton(1, false, buttonAt); });

    // A touch on the button during a glide lets the glide run on.
    Drag({0.0f, 19.2f}, 3);
    const float before = CameraAt().y;
    // Finger 2 is used here and finger 1 is already lifted, so the touch on the button is the only
    // one during the glide.
    Frame([&] { onButton(2, true, buttonAt); });
    Frame();
    EXPECT_GT(CameraAt().y, before);
    EXPECT_TRUE(controller->IsMoving());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
