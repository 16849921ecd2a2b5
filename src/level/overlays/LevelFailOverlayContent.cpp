/*
 * Shows the texts and price of the continue offer and animates its title and two buttons by scale.
 * Load fills the labels, PrepareForAnimation shrinks the parts to nothing, and the show and hide
 * animations each hand a table of timed steps to RunSteps. Both share one sequence, so starting
 * either ends the one before it.
 */
#include "level/overlays/LevelFailOverlayContent.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "framework/util/QZExtension.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/shop/MarketLibItem.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelFailOverlayContent);

using D = Core::DebugTweenShortcutExtensions;

namespace {
constexpr const char* kTitleIdle = "idle";

Stage::Tween ScaleTo(const Core::Ref<Stage::Node>& node, const std::string& info, float scale, float seconds) {
    return D::DOScaleDbg(node, info, scale, seconds).SetEase(Stage::Ease::Linear);
}

}  // namespace

void LevelFailOverlayContent::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _title, _playPrice, _loseBtn, _playBtn, _loseBtnContent, _playBtnContent, _titleTransform,
           _titleAnim, _dur);
}

void LevelFailOverlayContent::Load(Core::Shared<MarketLibItem> marketItem) {
    _marketItem = std::move(marketItem);
    SetText();
}

void LevelFailOverlayContent::SetText() {
    if (auto locale = LocaleLibrary::Instance(); locale && locale->Locale()) {
        const auto& texts = locale->Locale()->overlays.levelFail;
        if (_title) _title->SetText(texts.title);
        if (_loseBtn) _loseBtn->SetText(texts.loseBtn);
        if (_playBtn) _playBtn->SetText(texts.playBtn);
    }
    // Set outside the locale check, so the price appears even without texts; with no market item
    // it reads 0.
    if (_playPrice) _playPrice->SetText(std::to_string(_marketItem ? _marketItem->GetPrice().GetHard() : 0));
}

void LevelFailOverlayContent::PrepareForAnimation() {
    // The show steps start late, the title's at 10 units, so parts not at zero would be visible
    // before their turn.
    for (const auto& node : {_titleTransform, _loseBtnContent, _playBtnContent})
        if (node) node->SetLocalScale(glm::vec3(0.0f));
}

void LevelFailOverlayContent::PlayTitleIdle() {
    if (_titleAnim) _titleAnim->Play(kTitleIdle);
}

// The last step starts at 26 units and takes 15, so onDone comes after 41 units: 0.82 seconds if
// `_dur` were 0.02.
void LevelFailOverlayContent::AnimateShowChildren(Core::Callback<void()> onDone) {
    Core::QZExtensions::QZExtension::KillWithCallbacks(_sequence);
    PlayTitleIdle();
    // Each part pops to 1.1 and settles at 1; the times are in units of `_dur`.
    RunSteps("LevelFailOverlayContent::AnimateShowChildren",
             {{_titleTransform, 10, PopScale, 10},
              {_titleTransform, 20, 1, 14},
              {_loseBtnContent, 14, PopScale, 10},
              {_loseBtnContent, 24, 1, 15},
              {_playBtnContent, 18, PopScale, 10},
              {_playBtnContent, 26, 1, 15}},
             std::move(onDone));
}

// Shorter than the show: the last step starts at 19 units and takes 6, so it ends at 25.
void LevelFailOverlayContent::AnimateHideChildren(Core::Callback<void()> onDone) {
    PlayTitleIdle();
    Core::QZExtensions::QZExtension::KillWithCallbacks(_sequence);
    // Each part swells to 1.1, then shrinks away.
    RunSteps("LevelFailOverlayContent::AnimateHideChildren",
             {{_titleTransform, 0, PopScale, 14},
              {_titleTransform, 14, 0, 10},
              {_loseBtnContent, 5, PopScale, 10},
              {_loseBtnContent, 15, 0, 6},
              {_playBtnContent, 9, PopScale, 10},
              {_playBtnContent, 19, 0, 6}},
             std::move(onDone));
}

// Places each step at its own absolute time, so steps of different parts can run side by side and
// their order in the table matters only for the names.
void LevelFailOverlayContent::RunSteps(const std::string& info, std::initializer_list<ScaleStep> steps,
                                       Core::Callback<void()> onDone) {
    const float u = _dur;
    _sequence = Stage::Sequence(this);
    int index = 0;
    for (const auto& step : steps) {
        // Counted before the null check, so a step keeps its number when earlier ones are skipped:
        // the third is always named with "(3)".
        ++index;
        if (!step.node) continue;
        const std::string name = index == 1 ? info : info + "(" + std::to_string(index) + ")";
        _sequence.Insert(step.at * u, ScaleTo(step.node, name, step.scale, step.units * u));
    }
    _sequence.OnComplete([onDone] {
        if (onDone) onDone();
    });
}

// Stops the scaling so that no step or completion callback runs after disposal.
void LevelFailOverlayContent::PerformDispose() { _sequence.Kill(); }

void LevelFailOverlayContent::OnDestroy() { _sequence.Kill(); }

}  // namespace Quorlin::Game
