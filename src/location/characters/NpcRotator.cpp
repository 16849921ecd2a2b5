/*
 * Turns a character node from two sources, drag events and a per-frame angle, both through
 * `Rotate`, and eases it back to its default with a tween. `SetEnabled` connects and disconnects
 * the two sources together. A real turn stops a running restore, so the tween and the user do not
 * steer the node at the same time.
 */
#include "location/characters/NpcRotator.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/scene/Node.h"
#include "ui/fitting/ClickDragHandler.h"

namespace Quorlin::Game {

Core::Shared<NpcRotator> NpcRotator::Create(Core::Ref<Stage::Node> characterTransform, glm::vec3 defaultRotation,
                                            Core::Ref<ClickDragHandler> dragHandler, float rotateSpeed) {
    auto rotator = Core::MakeShared<NpcRotator>(std::move(characterTransform), defaultRotation, std::move(dragHandler),
                                                rotateSpeed);
    rotator->SetEnabled(true);
    return rotator;
}

NpcRotator::NpcRotator(Core::Ref<Stage::Node> characterTransform, glm::vec3 defaultRotation,
                       Core::Ref<ClickDragHandler> dragHandler, float rotateSpeed)
    : _characterTransform(std::move(characterTransform)),
      _defaultRotation(defaultRotation),
      _dragHandler(std::move(dragHandler)),
      _rotateSpeed(rotateSpeed) {}

NpcRotator::~NpcRotator() = default;

void NpcRotator::SetEnabled(bool enabled) {
    // Keeps the update handler from being added or removed twice in a row.
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (enabled) {
        Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
        if (_dragHandler)
            _dragHandler->OnDragged = Core::Callback<void(Stage::PointerEventData&)>(this, &NpcRotator::OnDrag);
        return;
    }
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    // The drag handler holds one callback, which another object may have taken over since; only
    // this rotator's own is cleared.
    if (_dragHandler && _dragHandler->OnDragged.IsOwnedBy(this)) _dragHandler->OnDragged = {};
}

// The tween is killed as well, because disabling alone lets a running restore go on.
void NpcRotator::Dispose() {
    if (_enabled) SetEnabled(false);
    _characterRotationTween.Kill();
}

void NpcRotator::Update() { Rotate(_additionalRotation); }

void NpcRotator::OnDrag(Stage::PointerEventData& event) { Rotate(_rotateSpeed * -event.delta.x); }

void NpcRotator::Rotate(float degrees) {
    // The zero test must come before the kill: `Update` calls this every frame, and an angle of 0
    // would otherwise stop a restore on the next frame.
    if (degrees == 0.0f || !_characterTransform) return;
    _characterRotationTween.Kill();
    auto& node = *_characterTransform;
    node.SetLocalRotation(node.LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

void NpcRotator::RestoreDefaultRotation() {
    if (!_characterTransform) return;
    _characterRotationTween.Kill();
    _characterRotationTween = Core::DebugTweenShortcutExtensions::DORotateDbg(
        _characterTransform, RestoreTag, _defaultRotation, RestoreDuration, Stage::RotateMode::Fast);
}

}  // namespace Quorlin::Game
