#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"
#include "tutorial/tools/TutorialHiderHole.h"

namespace Quorlin::Stage {
class Node;
class RawImage;
class RenderTexture;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Dims the whole interface to MAX_ALPHA with holes over the step's target. The holes are drawn
/// once per show (and again on Repaint) into a mask texture of the screen's size; nothing runs
/// per frame while dimming.
class TutorialHider : public Core::Object {
public:
    enum class State { Inactive = 0, FadeIn = 1, Active = 2, FadeOut = 3 };

    static constexpr float MAX_ALPHA = 0.7f;
    static constexpr float FULL_FADE_IN_DURATION = 0.2f;
    static constexpr float FULL_FADE_OUT_DURATION = 0.1f;

    /// Over the scene's dimming object (the tutorial references of AppContent).
    explicit TutorialHider(Core::Ref<Stage::Node> dimmingObject);
    ~TutorialHider() override;

    /// Repaints the holes; `onDone` runs once the dimming has faded in (at once when it is in).
    void Show(const std::vector<TutorialHiderHole>& holes, Core::Callback<void()> onDone);
    /// Repaints the holes of a dimming that is fading in or in, leaving its fade and callback be.
    void Repaint(const std::vector<TutorialHiderHole>& holes);
    void TryHide();
    bool IsActive() const { return _currentState == State::Active; }
    bool IsShowingOrShown() const { return _currentState == State::FadeIn || _currentState == State::Active; }
    State CurrentState() const { return _currentState; }
    void Dispose();

private:
    void FadeIn();
    void OnFadeInDone();
    void OnFadeOutDone();
    /// Draws the holes into a new mask texture of the screen's size and shows it.
    void RepaintMask(const std::vector<TutorialHiderHole>& holes);
    void ReleaseMaskTexture();
    float CurrentAlpha() const;

    Core::Ref<Stage::Node> _go;
    Core::Ref<Stage::RawImage> _image;
    Core::Shared<Stage::RenderTexture> _renderTexture;
    Stage::Tween _fadeTween;
    State _currentState = State::Inactive;
    Core::Callback<void()> _onShowDone;
};

}  // namespace Quorlin::Game
