#pragma once

#include "base/Callback.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The full-screen cover that fades in over the old screen while the screen manager switches
/// screens, with a loading title and an optional loading mark. One per loading run.
class ScreenSwitchOverlay : public Stage::Component {
    STAGE_COMPONENT(ScreenSwitchOverlay)

public:
    static constexpr float ANIM_DURATION = 0.4f;

    static Core::Ref<ScreenSwitchOverlay> Instance();

    /// Becomes the instance and prepares the cover: title text, transparent, text group placed
    /// for the orientation of the moment.
    void Init();
    /// Activates the cover and fades it in; `onDone` runs once it is opaque.
    void Show(bool loadingMarkEnabled, Core::Callback<void()> onDone);
    /// Fades the cover out; `onDone` runs once it is transparent and inactive.
    void Hide(Core::Callback<void()> onDone);
    /// Stops the fades, destroys the cover and clears the instance.
    void Dispose();

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

private:
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Node> _loadingMark;
    Core::Ref<Stage::Node> _textGroup;
    float _verticalXPosition = 0;
    float _verticalYPosition = 0;
    float _horizontalXPosition = 0;
    float _horizontalYPosition = 0;
};

}  // namespace Quorlin::Game
