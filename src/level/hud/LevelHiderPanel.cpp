/*
 * Takes the level's dimmer off the screen: it stops the show tween, sets the board camera's depth,
 * lets raycasts through and leaves the per-frame updates. ForceHide goes through Hide before it
 * switches the node off, so both ways share one clean-up.
 */
#include "level/hud/LevelHiderPanel.h"

#include "level/Match3Screen.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/panels/UiTransition.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelHiderPanel);

namespace {
constexpr float kHiddenBoardCameraDepth = -1.0f;
}  // namespace

void LevelHiderPanel::Bind(Core::Fields& fields) {
    LevelHider::Bind(fields);
    FIELDS(fields, _image, _hint, _boostIco, _boostDescription, _arrow, _animator);
}

void LevelHiderPanel::ForceHide() {
    Hide();
    _sequence.Complete();
    GetNode().SetActive(false);
}

void LevelHiderPanel::Hide() {
    LevelHider::Hide();
    _showTweener.Kill();
    if (_animator) _animator->Hide("Hide");
    if (auto screen = Match3Screen::Instance())
        if (auto camera = screen->BoardCamera()) camera->SetDepth(kHiddenBoardCameraDepth);
    if (auto group = CanvasGroup()) group->SetBlocksRaycasts(false);
    if (_image) _image->SetAlpha(0.0f);
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
}

void LevelHiderPanel::SetPositions() {
    // Only the first call measures; a later one must not take a place the hint has since moved to
    // as its home.
    if (_positionsSet || !_hint) return;
    _hintPosition = _hint->LocalPosition();
    _positionsSet = true;
}

void LevelHiderPanel::SetOffset(glm::vec3 offset) {
    LevelHider::SetOffset(offset);
    OnOffsetChanged();
}

void LevelHiderPanel::OnOffsetChanged() {
    // Until SetPositions has run the stored place is still zero, and using it would throw the hint
    // to its parent's origin.
    if (_positionsSet && _hint) _hint->SetLocalPosition(_hintPosition);
}

void LevelHiderPanel::PerformDispose() {
    _showTweener.Kill();
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    LevelHider::PerformDispose();
}

}  // namespace Quorlin::Game
