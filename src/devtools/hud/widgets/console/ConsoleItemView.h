#pragma once

#include <optional>

#include "devtools/hud/widgets/console/ConsoleItem.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

class ConsoleWidget;

/// One listed line of the console. A tap shows its stack trace and highlights it; a press held
/// for a second shows its copy button, which copies the whole message and stack trace.
class ConsoleItemView : public Stage::Component, public Stage::PointerDownHandler, public Stage::PointerUpHandler {
    STAGE_COMPONENT(ConsoleItemView)

public:
    /// Seconds of game time a press is held before the copy button shows.
    static constexpr float LONG_PRESS_SECONDS = 1.0f;

    /// Gives the line its item and console: the label shows the stripped message in the item's
    /// colour and the line's button reports taps to the console.
    void Setup(ConsoleItem item, Core::Ref<ConsoleWidget> owner);
    const ConsoleItem& Item() const { return *item; }
    Core::Ref<BaseButton> Button() const { return button; }
    Core::Ref<BaseButton> CopyButton() const { return copyBtn; }

    void OnPointerDown(Stage::PointerEventData& event) override;
    void OnPointerUp(Stage::PointerEventData& event) override;
    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

private:
    void OnClick(Core::Ref<BaseButton> clicked);
    void OnCopy(Core::Ref<BaseButton> clicked);
    Core::Routine WaitForLongPress();

    // NOLINTBEGIN(readability-identifier-naming): the documented names of these members
    std::optional<ConsoleItem> item;
    Core::Ref<Stage::Text> label;
    Core::Ref<BaseButton> button;
    Core::Ref<BaseButton> copyBtn;
    Core::Ref<ConsoleWidget> widget;
    // NOLINTEND(readability-identifier-naming)
    bool _isClick = false;
    Stage::RoutineHandle _pressCheck;
};

}  // namespace Quorlin::Game::HUDDebug
