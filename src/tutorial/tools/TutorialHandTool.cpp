/*
 * Shows one hand object over a target and replays a gesture animation on it at a fixed period. Two
 * of the ShowHand overloads turn their target into a world point plus a camera; the third maps
 * that point onto the tutorial layer, creates the hand when there is none and registers the object
 * with the juggler. Update then only counts time and starts the animation, so a target that moves
 * after the call is not followed. HideHand destroys the hand and unregisters the object, and a
 * later ShowHand builds a new one.
 */
#include "tutorial/tools/TutorialHandTool.h"

#include <stdexcept>

#include "engine/core/grid/GridDir.h"
#include "framework/app/AppContent.h"
#include "level/hud/LevelHudTemplates.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "tutorial/tools/TutorialToolsPlacement.h"

namespace Quorlin::Game {

namespace {
TutorialHandTool* g_tutorialHandTool = nullptr;
constexpr const char* kHandTemplate = "TutorialHand";
}  // namespace

Core::Ref<TutorialHandTool> TutorialHandTool::Instance() {
    return g_tutorialHandTool ? Core::Ref<TutorialHandTool>(g_tutorialHandTool) : Core::Ref<TutorialHandTool>();
}

// The object constructed last becomes the one Instance returns.
TutorialHandTool::TutorialHandTool() { g_tutorialHandTool = this; }

TutorialHandTool::~TutorialHandTool() {
    // An older object that dies after a newer one was made must not clear the newer one's pointer.
    if (g_tutorialHandTool == this) g_tutorialHandTool = nullptr;
}

std::string TutorialHandTool::AnimationNameFor(ActionType action, const Engines::GridDir& direction) {
    switch (action) {
        case ActionType::Tap:
            return "tap";
        case ActionType::DoubleTap:
            return "dtap";
        case ActionType::Swipe:
            return "swipe-" + std::string(direction.name);
    }
    // Reached for a value outside the three cases; Update plays nothing for an empty name.
    return {};
}

void TutorialHandTool::ShowHand(const Core::Ref<Stage::Node>& guiObject, ActionType action,
                                const Engines::GridDir& direction) {
    auto* content = Core::AppContent::Instance();
    // Without an AppContent the camera is null, and the overload that takes a camera throws
    // invalid_argument.
    ShowHand(TutorialToolsPlacement::RectCentre(guiObject), content ? content->Cameras.Ui : nullptr, action, direction);
}

void TutorialHandTool::ShowHand(glm::vec3 worldPoint, ActionType action, const Engines::GridDir& direction) {
    auto* content = Core::AppContent::Instance();
    ShowHand(worldPoint, content ? content->Cameras.Game : nullptr, action, direction);
}

void TutorialHandTool::ShowHand(glm::vec3 worldPoint, const Core::Ref<Stage::Camera>& camera, ActionType action,
                                const Engines::GridDir& direction) {
    if (!camera) throw std::invalid_argument("TutorialHandTool: no camera for the point");
    if (!_hand) {
        auto* content = Core::AppContent::Instance();
        if (!content || !content->Tutorial.ContentLayer) throw std::logic_error("TutorialHandTool: no tutorial layer");
        _hand = InstantiateLevelHudTemplate(kHandTemplate, content->Tutorial.ContentLayer);
        _handRectTransform = _hand->GetComponent<Stage::RectTransform>();
        _handAnimator = _hand->GetComponentInChildren<Stage::Animator>(true);
    }
    // Screen pixels run down from the top; the hand sits on the layer's centre, y up.
    const glm::vec3 screen = camera->WorldToScreen(worldPoint);
    const glm::vec2 size = Stage::ScreenMetrics::Size();
    const float scale = TutorialToolsPlacement::CanvasScale();
    if (_handRectTransform) {
        _handRectTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The shift to the centre is done in pixels, then divided into canvas units: on a
        // 1080x1920 screen with scale 2, pixel (270, 480) gives ((270 - 540) / 2, (960 - 480) / 2)
        // = (-135, 240).
        _handRectTransform->SetAnchoredPosition({(screen.x - size.x / 2) / scale, (size.y / 2 - screen.y) / scale});
    }
    // Kept by a flag, not by the name: an action without a gesture has an empty name.
    if (!_isAddedToJuggler) Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    _isAddedToJuggler = true;
    // Starts a full period in, so the next Update plays the gesture instead of waiting 2 seconds;
    // a repeated ShowHand restarts it the same way.
    _passedTime = ANIMATION_PERIOD;
    _currentAnimationName = AnimationNameFor(action, direction);
}

void TutorialHandTool::Update() {
    _passedTime += Stage::Time::Delta();
    if (_passedTime < ANIMATION_PERIOD) return;
    // The excess is dropped, not carried over: with frames of 0.3 s the sum reaches 2.1 on the
    // seventh, and counting starts again from 0.
    _passedTime = 0;
    if (_handAnimator && !_currentAnimationName.empty()) _handAnimator->Play(_currentAnimationName, 0, 0);
}

void TutorialHandTool::HideHand() {
    // A hand destroyed with its layer still leaves its gesture registered: that goes too.
    if (!_hand && !_isAddedToJuggler) return;
    if (_hand) _hand->Destroy();
    _hand = {};
    _handRectTransform = {};
    _handAnimator = {};
    _currentAnimationName.clear();
    if (_isAddedToJuggler) {
        _isAddedToJuggler = false;
        Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    }
}

void TutorialHandTool::Dispose() {
    HideHand();
    if (g_tutorialHandTool == this) g_tutorialHandTool = nullptr;
}

}  // namespace Quorlin::Game
