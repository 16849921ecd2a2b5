#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Enum.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

class RectTransform;

/// Receives a safe-area offset in place of the element moving itself (panels keep their own
/// anchor point and shift it).
class SafeAreaMoveHandler {
public:
    virtual ~SafeAreaMoveHandler() = default;
    virtual void SetOffset(glm::vec3 offset) = 0;
};

/// Keeps an element clear of notches: moves it by the top or bottom inset, or sizes it to the
/// safe area. It follows every change the host reports.
class SafeArea : public Component {
    STAGE_COMPONENT(SafeArea)

public:
    enum class ESide { None = 0, Top = 1, Bottom = 2, Both = 3 };
    enum class EType { Move = 0, Fill = 1 };

    ESide GetSide() const { return _side; }
    void SetSide(ESide side) { _side = side; }
    EType GetType() const { return _type; }
    void SetType(EType type) { _type = type; }
    /// The handler gets (0, y, 0) and the element stays; a component of this or another node.
    void SetMoveHandler(Ref<Component> handler);
    void Apply();
    /// Sets a rectangle's lower offsets to (left, bottom) and its upper ones to (-right, -top).
    static void SetRect(RectTransform& rect, float left, float top, float right, float bottom);

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void Move();
    void Fill();

    ESide _side = ESide::None;
    EType _type = EType::Move;
    glm::vec2 _initPosition{0.0f};
    Ref<Component> _moveHandler;
    bool _initialised = false;
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::SafeArea::ESide, None, Top, Bottom, Both);
ENUM_NAMES(Quorlin::Stage::SafeArea::EType, Move, Fill);
