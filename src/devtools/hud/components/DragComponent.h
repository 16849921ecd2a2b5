#pragma once

#include "stage/canvas/PointerEventData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class RectTransform;
}

namespace Quorlin::Game::HUDDebug {

/// Lets a finger drag its object's rectangle about: each drag event moves it by the finger's
/// movement since the last one, in x and y. The developer widgets' panels carry it.
class DragComponent : public Stage::Component, public Stage::DragHandler {
    STAGE_COMPONENT(DragComponent)

public:
    void OnCreated() override;
    void OnDrag(Stage::PointerEventData& event) override;

    Core::Ref<Stage::RectTransform> rectTransform;
};

/// A component that only says, with one warning, that its object has started.
class Test : public Stage::Component {
    STAGE_COMPONENT(Test)

public:
    void OnStart() override;
};

}  // namespace Quorlin::Game::HUDDebug
