#pragma once

#include "base/Event.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

/// A text button whose animation clips report their marks: each receiver raises its event.
class SimpleTextAnimationEventButton : public SimpleTextButton {
    STAGE_COMPONENT(SimpleTextAnimationEventButton)

public:
    Core::Event<> OnHalfHideAnimation;
    Core::Event<> OnHideAnimationFinished;
    Core::Event<> OnShowAnimationFinished;

    void HalfHideAnimationIsDone() { OnHalfHideAnimation.Raise(); }
    void HideAnimationFinished() { OnHideAnimationFinished.Raise(); }
    void ShowAnimationFinished() { OnShowAnimationFinished.Raise(); }

    void Bind(Core::Fields& fields) override;
};

}  // namespace Quorlin::Game
