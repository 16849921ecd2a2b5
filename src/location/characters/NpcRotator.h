#pragma once

#include <glm/vec3.hpp>

#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
struct PointerEventData;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class ClickDragHandler;

/// Turns a shown character about its vertical axis by horizontal drag and by a per-frame angle
/// (the rotate buttons), and back to its default facing.
class NpcRotator : public Core::Object, public Core::IUpdateHandler {
public:
    static constexpr float DefaultRotateSpeed = 0.22f;
    static constexpr float RestoreDuration = 0.5f;
    static constexpr const char* RestoreTag = "BaseDressingSceneController::RestoreDefaultRotation";

    /// Use Create: it is enabled at once (per-frame updates and the drag subscription).
    static Core::Shared<NpcRotator> Create(Core::Ref<Stage::Node> characterTransform, glm::vec3 defaultRotation,
                                           Core::Ref<ClickDragHandler> dragHandler, float rotateSpeed);
    NpcRotator(Core::Ref<Stage::Node> characterTransform, glm::vec3 defaultRotation,
               Core::Ref<ClickDragHandler> dragHandler, float rotateSpeed);
    ~NpcRotator() override;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Degrees added every frame (not scaled by frame time).
    void SetAdditionalRotation(float degreesPerFrame) { _additionalRotation = degreesPerFrame; }
    float AdditionalRotation() const { return _additionalRotation; }
    void RestoreDefaultRotation();
    void Dispose();

    void Update() override;
    void OnDrag(Stage::PointerEventData& event);

private:
    void Rotate(float degrees);

    Core::Ref<Stage::Node> _characterTransform;
    glm::vec3 _defaultRotation;
    Core::Ref<ClickDragHandler> _dragHandler;
    float _rotateSpeed;
    bool _enabled = false;
    Stage::Tween _characterRotationTween;
    float _additionalRotation = 0;
};

}  // namespace Quorlin::Game
