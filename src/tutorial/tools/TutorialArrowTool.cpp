/*
 * Creates tutorial arrows, keeps them on their targets and removes them. The public ways of adding
 * one each wrap their target in a function that yields a world point and a camera, and a shared
 * private overload checks it, builds the arrow, places it and starts its fade. Because that
 * function is kept with the arrow, ReplaceArrows can ask for the target's present position later.
 * Removal takes arrows off the list before fading or destroying them, so an arrow on its way out
 * is no longer moved.
 */
#include "tutorial/tools/TutorialArrowTool.h"

#include <algorithm>
#include <stdexcept>

#include "framework/app/AppContent.h"
#include "framework/process/ParallelProcess.h"
#include "framework/screen/ScreenUtil.h"
#include "level/hud/LevelHudTemplates.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "tutorial/tools/TutorialArrow.h"
#include "tutorial/tools/TutorialToolsPlacement.h"

namespace Quorlin::Game {

namespace {
// A plain pointer that owns nothing; the tool constructed last is the one Instance returns.
TutorialArrowTool* g_tutorialArrowTool = nullptr;
constexpr const char* kArrowTemplate = "TutorialArrow";
}  // namespace

Core::Ref<TutorialArrowTool> TutorialArrowTool::Instance() {
    return g_tutorialArrowTool ? Core::Ref<TutorialArrowTool>(g_tutorialArrowTool) : Core::Ref<TutorialArrowTool>();
}

TutorialArrowTool::TutorialArrowTool() { g_tutorialArrowTool = this; }

TutorialArrowTool::~TutorialArrowTool() {
    // Cleared only while it still points here, so the end of an older tool does not unregister a
    // newer one.
    if (g_tutorialArrowTool == this) g_tutorialArrowTool = nullptr;
}

Core::Ref<TutorialArrow> TutorialArrowTool::AddArrow(const Core::Ref<Stage::Node>& guiObject, float angle,
                                                     float distance, Core::Callback<void()> onDone, float padX,
                                                     float padY) {
    TutorialToolsPlacement::RectCentre(guiObject);  // throws for a missing object before anything is made
    // The node is captured, not its position, so each placing reads the rectangle's centre and the
    // interface camera afresh.
    auto aim = [guiObject] {
        auto* content = Core::AppContent::Instance();
        return Aim{TutorialToolsPlacement::RectCentre(guiObject),
                   content ? content->Cameras.Ui : Core::Ref<Stage::Camera>()};
    };
    return AddArrow(std::move(aim), angle, distance, std::move(onDone), padX, padY);
}

Core::Ref<TutorialArrow> TutorialArrowTool::AddArrow(Engines::GridPoint boardPoint, float angle, float distance,
                                                     Core::Callback<void()> onDone) {
    auto aim = [boardPoint] {
        // The board's cells lie in the tile layer's space.
        const auto tiles = LevelViewScene::Layers().tiles;
        // Without a tile layer the cell position is used as it is, from the world origin.
        const glm::vec3 origin = tiles ? tiles->Position() : glm::vec3(0);
        return Aim{origin + BoardView::GetLocalPosition(boardPoint, 0, 0, 0), LevelViewScene::BoardCamera()};
    };
    return AddArrow(std::move(aim), angle, distance, std::move(onDone), 0, 0);
}

Core::Ref<TutorialArrow> TutorialArrowTool::AddArrowForDecorPoint(const Core::Ref<Stage::Node>& decorPoint, float angle,
                                                                  float distance, Core::Callback<void()> onDone) {
    // Checked here because the function below would turn an empty reference into the world origin
    // instead of failing.
    if (!decorPoint) throw std::invalid_argument("TutorialArrowTool: no decor point");
    auto aim = [decorPoint] {
        auto* content = Core::AppContent::Instance();
        return Aim{decorPoint ? decorPoint->Position() : glm::vec3(0),
                   content ? content->Cameras.Game : Core::Ref<Stage::Camera>()};
    };
    return AddArrow(std::move(aim), angle, distance, std::move(onDone), 0, 0);
}

Core::Ref<TutorialArrow> TutorialArrowTool::AddArrow(glm::vec3 worldPoint, const Core::Ref<Stage::Camera>& camera,
                                                     float angle, float distance, Core::Callback<void()> onDone,
                                                     float padX, float padY) {
    return AddArrow(
        [worldPoint, camera] {
            // The point stays fixed; a later placing changes only how the camera and the canvas
            // map it.
            return Aim{worldPoint, camera};
        },
        angle, distance, std::move(onDone), padX, padY);
}

Core::Ref<TutorialArrow> TutorialArrowTool::AddArrow(std::function<Aim()> aim, float angle, float distance,
                                                     Core::Callback<void()> onDone, float padX, float padY) {
    // The camera and the layer are both checked before the template is instantiated, so these two
    // failures leave no node behind.
    if (!aim().camera) throw std::invalid_argument("TutorialArrowTool: no camera for the point");
    auto* content = Core::AppContent::Instance();
    if (!content || !content->Tutorial.ContentLayer) throw std::logic_error("TutorialArrowTool: no tutorial layer");
    auto node = InstantiateLevelHudTemplate(kArrowTemplate, content->Tutorial.ContentLayer);
    auto arrow = node->GetComponent<TutorialArrow>();
    if (!arrow) throw std::logic_error("TutorialArrowTool: the arrow template has no TutorialArrow");
    Placed placed{arrow, std::move(aim), padX, padY};
    // Placed and turned before Show, so the arrow is already at its target when it starts to
    // become visible.
    Place(placed);
    arrow->Setup(angle, distance);
    // Listed before Show, so a callback from the fade already finds the arrow in the list and can
    // remove it.
    _arrows.push_back(std::move(placed));
    arrow->Show(std::move(onDone));
    return arrow;
}

void TutorialArrowTool::Place(const Placed& placed) {
    if (!placed.arrow) return;
    const Aim aim = placed.aim();
    // With no camera at a later placing the arrow keeps the position it had.
    if (!aim.camera) return;
    const glm::vec2 viewport = Core::ScreenUtil::WorldToViewportPoint(*aim.camera, aim.point);
    const glm::vec2 canvas = TutorialToolsPlacement::CanvasSize();
    if (auto rect = placed.arrow->GetNode().GetComponent<Stage::RectTransform>()) {
        // Both anchors sit at the canvas's top left corner, and the offset below is measured from
        // there.
        rect->SetAnchors({0, 1}, {0, 1});
        // A viewport y of 1 lands on the anchor and smaller values go down as negative offsets. On
        // a 1000 by 2000 canvas, viewport (0.25, 0.75) gives (250, -500) before padding; positive
        // padY moves the arrow up.
        rect->SetAnchoredPosition({canvas.x * viewport.x + placed.padX, canvas.y * (viewport.y - 1) + placed.padY});
    }
}

void TutorialArrowTool::ReplaceArrows() {
    for (const auto& placed : _arrows)
        if (placed.arrow && !placed.arrow->IsDestroyed()) Place(placed);
}

std::vector<Core::Ref<TutorialArrow>> TutorialArrowTool::TakeArrows() {
    std::vector<Core::Ref<TutorialArrow>> arrows;
    for (auto& placed : _arrows) arrows.push_back(std::move(placed.arrow));
    // The list is emptied before the caller fades anything, so ArrowCount is zero at once and an
    // arrow added from a callback is not swept up with the old ones.
    _arrows.clear();
    return arrows;
}

void TutorialArrowTool::RemoveArrow(const Core::Ref<TutorialArrow>& arrow, Core::Callback<void()> onDone) {
    // Matched by identity. An arrow that is not in the list is still faded out below, and an empty
    // reference leads straight to the callback.
    std::erase_if(_arrows, [&](const Placed& placed) { return placed.arrow.Raw() == arrow.Raw(); });
    if (arrow)
        arrow->HideAndSelfDestroy(std::move(onDone));
    else if (onDone)
        onDone();
}

void TutorialArrowTool::ForceRemoveArrow(const Core::Ref<TutorialArrow>& arrow) {
    std::erase_if(_arrows, [&](const Placed& placed) { return placed.arrow.Raw() == arrow.Raw(); });
    // Skips the fade and has no callback, unlike RemoveArrow.
    if (arrow) arrow->Dispose();
}

void TutorialArrowTool::RemoveAllArrows(Core::Callback<void()> onDone) {
    auto arrows = TakeArrows();
    if (arrows.empty()) {
        if (onDone) onDone();
        return;
    }
    // The fades overlap, so three arrows take about 0.333 s together, not 1 s. Each action reports
    // through its own done, and onDone is handed to the process as a whole.
    auto all = Core::MakeShared<Core::ParallelProcess>(false, "TutorialArrowTool.RemoveAllArrows");
    for (const auto& arrow : arrows)
        all->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [arrow](Core::ProcessDone done) {
            // An arrow destroyed with its layer has nothing left to fade.
            if (arrow)
                arrow->HideAndSelfDestroy(std::move(done));
            else
                done();
        }));
    all->Execute(std::move(onDone));
}

void TutorialArrowTool::ForceRemoveAllArrows() {
    // The returned vector lives until the loop ends, so the references stay valid while the arrows
    // are destroyed.
    for (const auto& arrow : TakeArrows())
        if (arrow) arrow->Dispose();
}

void TutorialArrowTool::Dispose() {
    // Only this call takes the remaining arrows down; the destructor just clears the pointer.
    ForceRemoveAllArrows();
    if (g_tutorialArrowTool == this) g_tutorialArrowTool = nullptr;
}

}  // namespace Quorlin::Game
