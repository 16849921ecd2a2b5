#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// The base of the show and hide animations of single UI elements: prepared with a duration,
/// then shown (after its delay) or hidden.
class BaseUIElementAnimation : public Stage::Component {
public:
    /// Sets the duration (a negative one counts as 0) and puts the element where its show starts.
    virtual void Prepare(float duration) = 0;
    void Show() { AnimateShow(); }
    void Hide() { AnimateHide(); }

    float Delay() const { return _delay; }
    float Duration() const { return _duration; }

    void Bind(Core::Fields& fields) override;

protected:
    virtual void AnimateShow() = 0;
    virtual void AnimateHide() = 0;
    /// The duration and delay as tweens may take them: never negative.
    static float Clamped(float seconds);
    void StoreDuration(float duration) { _duration = Clamped(duration); }

    float _delay = 0;
    float _duration = 0;
};

}  // namespace Quorlin::Game
