#pragma once

#include <glm/vec3.hpp>

#include "base/Ref.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Camera;
class CanvasGroup;
class Node;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A marker that floats over a point of the location: it follows the point through the main
/// camera onto the interface, pops in and shrinks away. Nothing on phones creates one.
class ReminderIco : public Stage::Component, public Stage::PointerClickHandler {
    STAGE_COMPONENT(ReminderIco)

public:
    static constexpr float ShowFadeDuration = 0.15f;
    static constexpr float ShowWidthDuration = 0.25f;
    static constexpr float ShowHeightDuration = 0.4f;
    static constexpr float HideDuration = 0.3f;

    virtual void Init(Core::Ref<Stage::Camera> uiCamera, Core::Ref<Stage::Camera> mainCamera);
    /// Follows this world point from now on.
    void Load(glm::vec3 targetPos);
    void Show();
    void Hide();
    bool IsHide() const { return _isHide; }
    glm::vec3 TargetPos() const { return _targetPos; }
    float AdditionalOffset = 0;

    void OnPointerClick(Stage::PointerEventData& event) override;
    void Bind(Core::Fields& fields) override;
    void OnLateUpdate() override;

protected:
    /// The world point to follow now (a character moves).
    virtual glm::vec3 FollowedPoint() const { return _targetPos; }
    virtual void OnShownIconClick() {}

    Core::Ref<Stage::Camera> _uiCamera;
    Core::Ref<Stage::Camera> _mainCamera;
    Core::Ref<Stage::CanvasGroup> _canvasGroup;

private:
    glm::vec3 _targetPos{0.0f};
    bool _isHide = true;
    bool _loaded = false;
    Stage::Sequence _motion;
};

/// The marker of a quest over a point or a character: a tap opens the quest's popup.
class QuestReminderIco : public ReminderIco {
    STAGE_COMPONENT(QuestReminderIco)

public:
    void Init(Core::Ref<Stage::Camera> uiCamera, Core::Ref<Stage::Camera> mainCamera) override;
    /// The second form: over a character, raised by an offset.
    void Init(Core::Ref<Stage::Camera> uiCamera, Core::Ref<Stage::Camera> mainCamera, Core::Ref<Stage::Node> character,
              float additionalOffset);
    int QuestId = 0;
    void Bind(Core::Fields& fields) override;

protected:
    glm::vec3 FollowedPoint() const override;
    void OnShownIconClick() override;

private:
    Core::Ref<Stage::RectTransform> _iconRect;
    Core::Ref<Stage::Node> _character;
};

}  // namespace Quorlin::Game
