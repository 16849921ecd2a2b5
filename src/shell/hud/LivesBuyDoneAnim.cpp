/*
 * Runs the bought-lives animation as a chain. Init comes first, storing the panel and the heart's
 * colour; Show then resets everything and plays the "Show" clip. OnShowDone builds a tween
 * sequence that flies the heart, swaps the counters, shakes the panel and finally calls Hide,
 * whose clip ends in OnHideDone.
 */
#include "shell/hud/LivesBuyDoneAnim.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "shell/hud/panels/LivesPanel.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(LivesBuyDoneAnim);

using D = Core::DebugTweenShortcutExtensions;

namespace {

/// The little shake of the lives panel once the heart has landed: offset, start, duration.
struct ShakeStep {
    // Measured from the panel's rest position, not from the step before.
    glm::vec2 offset;
    float at;
    float duration;
    const char* tag;
};
// The steps join end to end: 0.5 to 0.6, 0.6 to 0.7, 0.7 to 0.76. A panel resting at (100, 40)
// goes to (95, 45), then (101, 39), and the zero offset brings it back to (100, 40).
constexpr ShakeStep kShake[] = {
    {{-5, 5}, 0.5f, 0.1f, "LivesBuyDoneAnim::OnShowDone2"},
    {{1, -1}, 0.6f, 0.1f, "LivesBuyDoneAnim::OnShowDone3"},
    {{0, 0}, 0.7f, 0.06f, "LivesBuyDoneAnim::OnShowDone4"},
};

}  // namespace

void LivesBuyDoneAnim::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _counter, _heart);
    FIELDS(fields, _animation, _particle);
    METHODS(fields, OnShowDone, OnHideDone);
}

void LivesBuyDoneAnim::Init(Core::Ref<LivesPanel> livesPanel) {
    _livesPanel = std::move(livesPanel);
    // Unless the template names another, the animator is the one on this node.
    if (!_animation) _animation = GetNode().GetComponent<Stage::Animator>();
    GetNode().SetActive(false);
    if (_heart) _heartImage = _heart->GetComponent<Stage::Image>();
    // Kept because the flight fades the image to zero; Reset puts this colour back.
    if (_heartImage) _color = _heartImage->Color();
}

void LivesBuyDoneAnim::Show() {
    Reset();
    if (_animation) {
        _animation->SetEnabled(true);
        _animation->Play("Show", 0, 0);
    }
}

void LivesBuyDoneAnim::Hide() {
    if (!_animation) return;
    // OnShowDone switched the animator off, so it has to be on again for the clip.
    _animation->SetEnabled(true);
    _animation->Play("Hide");
}

void LivesBuyDoneAnim::OnHideDone() { GetNode().SetActive(false); }

void LivesBuyDoneAnim::Reset() {
    // Stops the callbacks of an earlier run, such as its hide at 1.2 seconds, from striking the
    // new one.
    _sequence.Kill();
    GetNode().SetActive(true);
    GetNode().SetLocalPosition({0, 0, 0});
    if (_heart) {
        _heart->SetLocalPosition({0, 0, 0});
        _heart->SetLocalScale({1, 1, 1});
    }
    if (_heartImage) _heartImage->SetColor(_color);
    if (_counter) _counter->GetNode().SetActive(true);
    // The panel's own text stays invisible until the sequence restores it at 0.45 seconds.
    if (_livesPanel) _livesPanel->SetTextAlphaForBuyAnim(0);
}

void LivesBuyDoneAnim::OnShowDone() {
    if (!_livesPanel || !_heart) return;
    auto panelNode = _livesPanel->NodeRef();
    const glm::vec3 rest = panelNode->LocalPosition();
    if (_animation) _animation->SetEnabled(false);
    _sequence.Kill();
    // The counter's world position is converted to this node's space because the heart's move
    // takes a local target.
    const glm::vec3 target = GetNode().InverseTransformPoint(_livesPanel->CounterPos());
    _sequence = Stage::Sequence(this);
    _sequence.Insert(0, D::DOLocalMoveDbg(_heart, "LivesBuyDoneAnim::OnShowDone1", target, kFlightDuration))
        .Insert(0,
                D::DOScaleDbg(_heart, "LivesBuyDoneAnim::OnShowDone", {kHeartScale, kHeartScale, 1}, kFlightDuration))
        .InsertCallback(kTextsBackAt,
                        [this] {
                            // A fade of zero duration hides the heart at once, 0.05 seconds before
                            // the flight ends, as the panel's text returns.
                            if (_heartImage) D::DOFadeDbg(_heartImage, "LivesBuyDoneAnim::ChangHeartVisibly", 0, 0);
                            if (_counter) _counter->GetNode().SetActive(false);
                            if (_livesPanel) _livesPanel->SetTextAlphaForBuyAnim(1);
                        })
        .InsertCallback(kParticleAt,
                        [this] {
                            if (_particle) _particle->Play();
                        })
        .InsertCallback(kHideAt, [this] { Hide(); });
    for (const auto& step : kShake)
        _sequence.Insert(
            step.at,
            D::DOLocalMoveDbg(panelNode, step.tag, {rest.x + step.offset.x, rest.y + step.offset.y, 0}, step.duration));
    // The waits are the animation's own, not game time.
    _sequence.SetIgnoreTimeScale(true);
}

}  // namespace Quorlin::Game
