/*
 * Keeps a node scaled so that its design size fits a measured rectangle, either its own or the
 * canvas's. OnStart looks up both and has one of three resize methods stored in _currentAction;
 * OnUpdate measures each frame and calls that method only when the rectangle or the node's scale
 * has changed.
 */
#include "ui/fitting/ChildrenFitter.h"

#include <stdexcept>

#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game {

STAGE_REGISTER(ChildrenFitter);

namespace {
constexpr std::string_view kUiCanvasName = "UICanvas";

Core::Ref<Stage::Node> FindUiCanvas() {
    for (const auto& scene : Stage::World::Instance().Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->Name() == kUiCanvasName) return Core::Ref<Stage::Node>(root);
            if (auto found = root->FindDeep(kUiCanvasName)) return found;
        }
    }
    return {};
}
}  // namespace

void ChildrenFitter::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, BASE_HEIGHT, BASE_WIDTH, LANDSCAPE_BASE_HEIGHT, LANDSCAPE_BASE_WIDTH, SCALE_BY_CANVAS,
           SCALE_UPWARDS);
}

void ChildrenFitter::OnStart() {
    _thisTransform = GetNode().GetComponent<Stage::RectTransform>();
    if (auto canvas = FindUiCanvas()) _canvasTransform = canvas->GetComponent<Stage::RectTransform>();
    // An empty last rectangle makes a first measurement of real size count as a change, so the
    // update below applies a scale at once.
    _rect = {};
    ChooseRule();
    OnUpdate();
}

void ChildrenFitter::ChooseRule() {
    auto measured = SCALE_BY_CANVAS ? _canvasTransform : _thisTransform;
    _transformRect = measured ? measured->GetRect() : Stage::Rect{};
    // The general sizes are required even beside landscape ones, because they apply whenever the
    // room is not wider than tall.
    if (BASE_WIDTH <= 0 && BASE_HEIGHT <= 0)
        throw std::invalid_argument("Child fitter must have at least one non zero field");
    PickRuleFor(_transformRect);
}

void ChildrenFitter::PickRuleFor(const Stage::Rect& room) {
    // A square room is not landscape, and without a landscape size a wide room keeps the general
    // ones.
    const bool landscape = room.width > room.height && (LANDSCAPE_BASE_WIDTH > 0 || LANDSCAPE_BASE_HEIGHT > 0);
    _baseWidth = landscape ? LANDSCAPE_BASE_WIDTH : BASE_WIDTH;
    _baseHeight = landscape ? LANDSCAPE_BASE_HEIGHT : BASE_HEIGHT;
    if (_baseWidth > 0 && _baseHeight > 0) {
        _aspect = _baseWidth / _baseHeight;
        _currentAction = &ChildrenFitter::ResizeByAspect;
    } else if (_baseWidth > 0) {
        _currentAction = &ChildrenFitter::ResizeByWidth;
    } else {
        _currentAction = &ChildrenFitter::ResizeByHeight;
    }
}

void ChildrenFitter::OnUpdate() {
    if (!_currentAction) return;
    // Measured every frame: the screen turns, and the canvas with it.
    if (auto measured = SCALE_BY_CANVAS ? _canvasTransform : _thisTransform) _transformRect = measured->GetRect();
    const bool same = _rect.x == _transformRect.x && _rect.y == _transformRect.y &&
                      _rect.width == _transformRect.width && _rect.height == _transformRect.height;
    // Comparing the node's scale too means that a horizontal scale set from elsewhere is
    // overwritten here, even in an unchanged room.
    if (same && GetNode().LocalScale().x == _scale) return;
    // The screen may have turned: the design size of the new orientation applies.
    if (!same) PickRuleFor(_transformRect);
    (this->*_currentAction)();
    _rect = _transformRect;
}

void ChildrenFitter::ResizeByHeight() {
    const float h = _transformRect.height;
    // For a base height of 1000, a room of 800 gives 0.8; a room of 1200 gives 1.2 with
    // SCALE_UPWARDS and 1 without.
    if (h < _baseHeight || (h > _baseHeight && SCALE_UPWARDS))
        ApplyScale(h / _baseHeight);
    else
        ApplyScale(1.0f);
}

void ChildrenFitter::ResizeByWidth() {
    const float w = _transformRect.width;
    if (w < _baseWidth || (w > _baseWidth && SCALE_UPWARDS))
        ApplyScale(w / _baseWidth);
    else
        ApplyScale(1.0f);
}

void ChildrenFitter::ResizeByAspect() {
    const float w = _transformRect.width, h = _transformRect.height;
    if (h <= 0) return;
    const float aspect = w / h;
    // The tighter side decides. A 2000 by 1000 design has aspect 2; a 2000 by 800 room has 2.5, so
    // height gives 0.8 and the scaled width of 1600 still fits.
    if (_aspect < aspect)
        ApplyScale(h / _baseHeight);
    else if (_aspect > aspect)
        ApplyScale(w / _baseWidth);
    else
        ApplyScale(1.0f);
}

void ChildrenFitter::ApplyScale(float scale) {
    _scale = scale;
    GetNode().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Quorlin::Game
