/*
 * Animates the cards of a decor variant through two tween sequences, one for the bounce and one
 * for the glow. TryAnimateShow remembers the variant, AnimateShow matches the record's animation
 * name, and AnimateBouncing builds the sequence from the step table. The glow works on emission
 * instead and keeps a list of restore actions beside its sequence. Starting either effect first
 * ends its own predecessor, so the starting values are read from cards at rest.
 */
#include "location/decor/SceneDecorShowAnimationController.h"

#include "library/records/decor/DecorLibItem.h"
#include "location/decor/DecorCards.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

constexpr const char* kBouncing = "bouncing";

/// One card's squash and settle, from its scale and place when the bounce starts.
struct BounceStep {
    float at;
    bool scale;
    // A multiplier on the starting scale when `scale` is set, otherwise an offset added to the
    // starting local position.
    glm::vec3 factorOrOffset;
    float duration;
};

constexpr float kDrop = 0.000462f;
// Times are seconds from the card's own start, and scale and move steps overlap. The last step
// ends at 0.42 + 0.105 = 0.525, with factor 1 and offset 0 bringing the card back to where it
// began.
const BounceStep kBounceSteps[] = {
    {0.0f, true, {1.1f, 1.1f, 0.9f}, 0.15f},       {0.15f, true, {1.0f, 1.0f, 1.0f}, 0.15f},
    {0.15f, false, {0.0f, -kDrop, 0.0f}, 0.15f},   {0.30f, false, {0.0f, 0.0f, 0.0f}, 0.075f},
    {0.375f, true, {1.03f, 1.03f, 0.96f}, 0.045f}, {0.42f, true, {1.0f, 1.0f, 1.0f}, 0.105f},
};

}  // namespace

SceneDecorShowAnimationController& SceneDecorShowAnimationController::Instance() {
    static Core::Shared<SceneDecorShowAnimationController> instance =
        Core::MakeShared<SceneDecorShowAnimationController>();
    return *instance;
}

void SceneDecorShowAnimationController::TryAnimateShow(const DecorLibItem* decor, Core::Ref<Stage::Node> variant) {
    if (!decor || decor->animation.empty()) {
        KillBounce();
        return;
    }
    // Only a repeat for the same variant is dropped; another variant goes on, and AnimateBouncing
    // ends the old bounce.
    if (variant == _currentDecorVariant && _currentDecorVariant && IsBouncing()) return;
    _currentDecorVariant = variant;
    AnimateShow(decor);
}

void SceneDecorShowAnimationController::AnimateShow(const DecorLibItem* decor) {
    if (decor && decor->animation == kBouncing) AnimateBouncing();
}

void SceneDecorShowAnimationController::KillBounce() {
    if (_bounceSequence) _bounceSequence.Kill(true);
    _bounceSequence = {};
}

void SceneDecorShowAnimationController::AnimateBouncing() {
    KillBounce();
    if (!_currentDecorVariant) return;
    Stage::Sequence sequence(this);
    int k = 0;
    for (const auto& card : DecorCards::Cards(*_currentDecorVariant)) {
        // The third card has k = 2 and so starts at 0.09 s, ending at 0.615 s.
        const float t = BOUNCE_STAGGER * static_cast<float>(k++);
        const glm::vec3 scale = card->LocalScale();
        const glm::vec3 position = card->LocalPosition();
        for (const auto& step : kBounceSteps) {
            if (step.scale)
                sequence.Insert(t + step.at, card->DOScale(scale * step.factorOrOffset, step.duration));
            else
                sequence.Insert(t + step.at, card->DOLocalMove(position + step.factorOrOffset, step.duration));
        }
    }
    sequence.OnComplete([this] { _bounceSequence = {}; });
    _bounceSequence = sequence;
}

void SceneDecorShowAnimationController::AnimateHighlighting(Core::Ref<Stage::Node> variant) {
    AnimateHighlightings({variant});
}

void SceneDecorShowAnimationController::AnimateHighlightings(const std::vector<Core::Ref<Stage::Node>>& variants) {
    StopHighlighting();
    Stage::Sequence sequence(this);
    for (const auto& variant : variants) {
        if (!variant) continue;
        for (const auto& card : DecorCards::Cards(*variant)) {
            const float e0 = DecorCards::Emission(*card);
            _restoreEmissions.push_back([card, e0] {
                if (card) DecorCards::SetEmission(*card, e0);
            });
            auto get = [card] { return card ? DecorCards::Emission(*card) : 0.0f; };
            auto set = [card](float value) {
                if (card) DecorCards::SetEmission(*card, value);
            };
            // An emission of 2.0 climbs to 2.3 in 0.75 s and is back at 2.0 after 1.5 s, so the
            // restart shows no jump.
            sequence.Insert(
                0.0f, Stage::Tween::To(this, get, set, e0 * GLOW_PEAK, GLOW_HALF_PERIOD).SetEase(Stage::Ease::Linear));
            sequence.Insert(GLOW_HALF_PERIOD,
                            Stage::Tween::To(this, get, set, e0, GLOW_HALF_PERIOD).SetEase(Stage::Ease::Linear));
        }
    }
    sequence.SetLoops(-1, Stage::LoopType::Restart);
    _highlightSequence = sequence;
}

void SceneDecorShowAnimationController::StopHighlighting() {
    if (_highlightSequence) _highlightSequence.Kill(true);
    _highlightSequence = {};
    // The list is moved out first, so the member is already empty while the actions run. They are
    // needed because the loop can be stopped at any point between the two emissions.
    auto restore = std::move(_restoreEmissions);
    _restoreEmissions.clear();
    for (const auto& action : restore) action();
}

void SceneDecorShowAnimationController::Kill() {
    KillBounce();
    StopHighlighting();
}

bool SceneDecorShowAnimationController::IsBouncing() const { return _bounceSequence.IsActive(); }

bool SceneDecorShowAnimationController::IsHighlighting() const { return _highlightSequence.IsActive(); }

}  // namespace Quorlin::Game
