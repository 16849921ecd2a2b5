// The driver's verbs for the location's camera: a drag on the scene itself (not on a node of the
// interface), and checks of the main camera's glide, size and bounds; and a finger held on a decor.

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/screen/CameraBounds.h"
#include "location/screen/CameraController.h"
#include "location/screen/LocationArtScene.h"
#include "location/screen/LocationScreen.h"
#include "shell/screens/ScreenManager.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive {
namespace {

// The drag and the decor press share this finger, so a scenario should release a held decor before
// it drags: the drag's own lift ends the touch for both.
constexpr int kSceneFinger = 7;  // apart from the finger the driver taps with
constexpr float kGlideTolerance = 0.01f;
// Serves two units: world units when the camera's size is checked, and fractions of the view when
// an edge is, where it is about one pixel in a view 1080 wide.
constexpr float kEdgeTolerance = 1e-3f;

// Looks the camera up afresh on each call and throws a ScriptError when there is none, so callers
// use the result without a check.
Stage::Camera& MainCamera() {
    auto controller = CameraController::Instance();
    if (!controller || !controller->MainCamera()) throw ScriptError("no location camera");
    return *controller->MainCamera();
}

// Reads the first two words as fractions of the host's size: 0.5 0.25 in a 1080 by 1920 window
// gives (540, 480). The range is not checked, so a fraction outside 0..1 gives a point outside the
// window.
glm::vec2 WindowPoint(Session& session, const Words& words) {
    const glm::vec2 size = session.GetHost().Size();
    return {static_cast<float>(ParseNumber(words[0], "x")) * size.x,
            static_cast<float>(ParseNumber(words[1], "y")) * size.y};
}

// Advances the game by one step and returns how far the camera's node moved in it, as a distance
// that is never negative and carries no direction.
float Step(Session& session) {
    const glm::vec3 before = MainCamera().GetNode().Position();
    session.Step();
    return glm::length(MainCamera().GetNode().Position() - before);
}

// The viewport fraction at which a bound marker appears on the given axis.
float ViewportOf(const Stage::Camera& camera, const Core::Ref<Stage::Node>& marker, int axis) {
    if (!marker) throw ScriptError("the location bounds lack a marker");
    const glm::vec3 screen = camera.WorldToScreen(marker->Position());
    const glm::ivec4 viewport = camera.PixelViewport();
    const float height = static_cast<float>(camera.TargetSize().y);
    const glm::vec4 view(viewport);
    // The vertical axis is turned over, so that 0 is the bottom of the viewport and 1 its top.
    // With a target 1000 high and a viewport 800 high starting at 100, a screen y of 900 gives
    // (1000 - 900 - 100) / 800 = 0, and a screen y of 100 gives 1.
    return axis == 0 ? (screen.x - view.x) / view.z : (height - screen.y - view.y) / view.w;
}

}  // namespace

DRIVE_VERB("drag at", "drag at X Y DX DY (X, Y: fractions of the window; DX, DY: pixels)", 4, 4,
           [](Session& session, const Words& words) {
               const glm::vec2 from = WindowPoint(session, words);
               const glm::vec2 by{static_cast<float>(ParseNumber(words[2], "dx")),
                                  static_cast<float>(ParseNumber(words[3], "dy"))};
               auto& host = session.GetHost();
               // The callbacks capture their points by value, so they do not depend on this verb's
               // locals whenever the host runs them.
               host.AfterInput([from] { Stage::Input::InjectFingerDown(kSceneFinger, from); });
               session.Step();
               constexpr int kMoves = 10;
               for (int i = 1; i <= kMoves; ++i) {
                   // Each point is worked out from the start, not from the previous one, so
                   // rounding does not add up and the last move lands on the full offset. A DX of
                   // 200 moves 20 pixels a step. Without the cast the integer division would give
                   // 0 until the last move.
                   const glm::vec2 at = from + by * (static_cast<float>(i) / kMoves);
                   host.AfterInput([at] { Stage::Input::InjectFingerMove(kSceneFinger, at); });
                   session.Step();
               }
               // Lifts where the last move ended, so the release itself adds no movement.
               host.AfterInput([to = from + by] { Stage::Input::InjectFingerUp(kSceneFinger, to); });
               session.Step();
           });

// Window point of the last decor press, kept between verbs because the press and its release are
// separate script lines.
glm::vec2 g_pressedAt{0.0f};

DRIVE_VERB("press decor", "press decor SCENEPATH (a finger goes down on the decor's centre and stays)", 1, 1,
           [](Session& session, const Words& words) {
               auto decors = SceneDecorController::Instance();
               auto decor = decors ? decors->FindDecor(words[0]) : Core::Ref<SceneDecor>();
               if (!decor) throw ScriptError("no decor at " + words[0] + " in the location shown");
               const glm::vec3 screen = MainCamera().WorldToScreen(decor->GetPosition());
               // Stored rather than worked out again at release, since the camera or the decor may
               // have moved by then.
               g_pressedAt = {screen.x, screen.y};
               session.GetHost().AfterInput([at = g_pressedAt] { Stage::Input::InjectFingerDown(kSceneFinger, at); });
               session.Step();
           });

DRIVE_VERB("look decor", "look decor SCENEPATH (the main camera jumps over the decor, keeping its size)", 1, 1,
           [](Session& session, const Words& words) {
               auto decors = SceneDecorController::Instance();
               auto decor = decors ? decors->FindDecor(words[0]) : Core::Ref<SceneDecor>();
               if (!decor) throw ScriptError("no decor at " + words[0] + " in the location shown");
               auto& camera = MainCamera();
               const glm::vec3 at = decor->GetPosition();
               const glm::vec3 from = camera.GetNode().Position();
               // Only x and y follow the decor; the camera keeps its own depth.
               camera.GetNode().SetPosition({at.x, at.y, from.z});
               // Clamping has to follow the jump. A decor close to the location's bounds may
               // therefore end up away from the middle of the view.
               if (auto controller = CameraController::Instance()) controller->ClampCamera();
               session.Step();
           });

DRIVE_VERB("release decor", "release decor (the finger of press decor lifts where it went down)", 0, 0,
           [](Session& session, const Words&) {
               session.GetHost().AfterInput([at = g_pressedAt] { Stage::Input::InjectFingerUp(kSceneFinger, at); });
               session.Step();
           });

namespace {

// Measures two consecutive steps and compares their quotient with RATIO: moves of 10 and then 9
// units give 0.9. The camera must already be gliding when this runs, and the check itself uses up
// two steps of the glide.
void ExpectGlide(Session& session, const Words& words) {
    const float ratio = static_cast<float>(ParseNumber(words.at(1), "ratio"));
    const float first = Step(session);
    const float second = Step(session);
    // Must come before the division below, which would otherwise divide by zero for a camera at
    // rest.
    if (first <= 0.0f) throw ScriptError("the location camera does not glide");
    if (std::abs(second / first - ratio) > kGlideTolerance) {
        std::ostringstream why;
        why << "the glide slows by " << second / first << " a frame, not " << ratio;
        throw ScriptError(why.str());
    }
}

// The controller's own state is asked first, and a step is spent only if it reports no movement.
// That step must then leave the camera exactly in place, as no tolerance applies. A missing
// controller fails the check too.
void ExpectResting(Session& session) {
    auto controller = CameraController::Instance();
    if (!controller || controller->IsMoving() || Step(session) > 0.0f)
        throw ScriptError("the location camera still moves");
}

// Both limits are inclusive and widened by the tolerance: for 5 to 8, a size of 8.0005 still
// passes and 8.01 does not. No step is taken, so it judges the camera as it stands.
void ExpectSize(const Words& words) {
    const float size = MainCamera().OrthographicSize();
    const double least = ParseNumber(words.at(1), "min"), most = ParseNumber(words.at(2), "max");
    if (size < least - kEdgeTolerance || size > most + kEdgeTolerance) {
        std::ostringstream why;
        why << "the location camera's size is " << size << ", outside " << least << ".." << most;
        throw ScriptError(why.str());
    }
}

void ExpectEdge(const std::string& edge) {
    auto screens = ScreenManager::Instance();
    auto location = screens ? screens->CurrentLocationScreen() : Core::Ref<LocationScreen>();
    auto artScene = location ? location->CurrentArtScene() : Core::Ref<LocationArtScene>();
    if (!artScene || !artScene->GetCameraBounds()) throw ScriptError("no location shown");
    const auto& bounds = *artScene->GetCameraBounds();
    const auto& camera = MainCamera();
    // The left and bottom bounds belong at 0 of the view, the right and top ones at 1. A left
    // bound at 0.05 means the view reaches past it; at -0.05 the camera still has room to go left.
    float at = 0.0f, expected = 0.0f;
    if (edge == "left")
        at = ViewportOf(camera, bounds.Left, 0);
    else if (edge == "right")
        at = ViewportOf(camera, bounds.Right, 0), expected = 1.0f;
    else if (edge == "bottom")
        at = ViewportOf(camera, bounds.Bottom, 1);
    else if (edge == "top")
        at = ViewportOf(camera, bounds.Top, 1), expected = 1.0f;
    else
        throw ScriptError("edge is left, right, top or bottom");
    if (std::abs(at - expected) > kEdgeTolerance) {
        std::ostringstream why;
        why << "the " << edge << " bound is at " << at << " of the view, not at its edge";
        throw ScriptError(why.str());
    }
}

}  // namespace

// The registered range of one to three words covers all forms together, so each branch also checks
// its exact count before reading its arguments. A known form with the wrong count, such as glide
// without a ratio, ends in the usage error.
DRIVE_VERB("expect camera",
           "expect camera glide RATIO | expect camera resting | expect camera size MIN MAX | "
           "expect camera edge left|right|top|bottom",
           1, 3, [](Session& session, const Words& words) {
               const auto& what = words[0];
               if (what == "glide" && words.size() == 2)
                   ExpectGlide(session, words);
               else if (what == "resting" && words.size() == 1)
                   ExpectResting(session);
               else if (what == "size" && words.size() == 3)
                   ExpectSize(words);
               else if (what == "edge" && words.size() == 2)
                   ExpectEdge(words[1]);
               else
                   throw ScriptError("expect camera glide RATIO | resting | size MIN MAX | edge SIDE");
           });

}  // namespace Quorlin::Game::Drive
