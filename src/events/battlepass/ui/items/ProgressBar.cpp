/*
 * Shows ticket progress towards the next stage or the big prize, and replays the stages gained
 * since the window last showed the pass. Load supplies the pass, then UpdateValue either settles
 * the bar on the current numbers or has AnimateComplete play the gained stages and call it again
 * to settle. Two handles hold the running motion: one for the settling fill, one for the stage
 * sequence. Dispose stops both and blocks new settling fills until OnCreated runs again.
 */
#include "events/battlepass/ui/items/ProgressBar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "events/battlepass/BattlePass.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(ProgressBar);

namespace {
using D = Core::DebugTweenShortcutExtensions;

std::string Ratio(std::int32_t count, std::int32_t of) { return std::to_string(count) + "/" + std::to_string(of); }
}  // namespace

void ProgressBar::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _progressBar, _fill, _ticketsCountLabel, _stageNumber, _number, _chest, _numberParticle,
           _progressParticle, _chestParticle);
}

void ProgressBar::OnCreated() {
    _isDisposed = false;
    SetParticles(false);
}

// Share of the bar to fill, kept within 0 and 1: 30 tickets of 40 give 0.75, and 50 of 40 give 1.
// A price of zero or less counts as full, which also avoids the division.
float ProgressBar::FillShare(std::int32_t tickets, std::int32_t price) {
    if (price <= 0) return 1;
    return std::clamp(static_cast<float>(tickets) / static_cast<float>(price), 0.0f, 1.0f);
}

void ProgressBar::Load(Core::Ref<BattlePass> pass) { _controller = std::move(pass); }

float ProgressBar::FullWidth() const {
    auto rect = _progressBar ? _progressBar->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
    return rect ? rect->Size().x : 0;
}

Core::Ref<Stage::RectTransform> ProgressBar::FillRect() const {
    return _fill ? _fill->GetNode().GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
}

// Only the width follows the progress; the height is the fill's present one, so the tween leaves
// it unchanged. Without a pass the width is 0.
glm::vec2 ProgressBar::GetSizeForProgressBar(std::int32_t tickets, bool current) const {
    auto fill = FillRect();
    const float height = fill ? fill->SizeDelta().y : 0;
    const float share = _controller ? _controller->GetProgress(tickets, current) : 0;
    return {FullWidth() * share, height};
}

void ProgressBar::TweenFill(glm::vec2 size) {
    auto fill = FillRect();
    if (!fill || _isDisposed) return;
    // The earlier tween is stopped first, or two would drive the same width.
    if (_fillTween) _fillTween.Kill(false);
    _fillTween = D::DOSizeDeltaDbg(fill, "ProgressBar:UpdateValue", size, SettleSeconds);
}

void ProgressBar::SetParticles(bool on) {
    if (_numberParticle) _numberParticle->SetActive(on);
    if (_progressParticle) _progressParticle->SetActive(on);
}

void ProgressBar::SetTickets(std::int32_t count, std::int32_t of) {
    if (_ticketsCountLabel) _ticketsCountLabel->SetText(Ratio(count, of));
}

void ProgressBar::SetStage(std::int32_t stage) {
    if (_stageNumber) _stageNumber->SetText(std::to_string(stage));
}

// The badge is the parent of the number label, so scaling it moves the number along with its
// surroundings.
Core::Ref<Stage::Node> ProgressBar::Badge() const {
    return _stageNumber ? _stageNumber->GetNode().Parent() : Core::Ref<Stage::Node>();
}

// With a new stage, onDone is passed on through the animation and runs once a later call finds
// nothing left to replay. Without a pass the call returns and onDone does not run.
void ProgressBar::UpdateValue(Core::Callback<void()> onDone) {
    if (!_controller) return;
    auto& pass = *_controller;
    if (pass.HasNewLevel()) {
        SetStage(pass.PreviousStage() + 1);
        AnimateComplete(Core::Callback<void()>(this, [this, onDone] { UpdateValue(onDone); }));
    } else {
        const bool bigPrize = pass.HasBigPrize() && pass.HasCollectAllTickets();
        if (_number) _number->SetActive(!bigPrize);
        if (_chest) _chest->SetActive(bigPrize);
        if (bigPrize) {
            const std::int32_t price = pass.TicketPrices();
            // A prize that can be taken shows the full price, so a price of 40 reads 40/40 with a
            // full bar whatever count the pass reports.
            const std::int32_t count = pass.CanTakeBigPrize() ? price : pass.BigPrizeTicketsCount();
            SetTickets(count, price);
            if (auto fill = FillRect()) TweenFill({FullWidth() * FillShare(count, price), fill->SizeDelta().y});
        } else {
            TweenFill(GetSizeForProgressBar(pass.CurrentTicketsCount(), true));
            SetStage(pass.NextStage());
            SetTickets(pass.CurrentTicketsCount(), pass.NextStageMaxTickets());
        }
        if (onDone) onDone();
    }
    // This runs while a stage animation may still be playing. It has to come after
    // AnimateComplete, which has by then read the previous stage and worked out its cycles from
    // it.
    pass.SetLastWindowStage(pass.CurrentStage());
}

// Adds the badge pop that ends a stage, timed from at. With at 0.5 and a reset, the fill fades
// until 0.7, is then emptied and made opaque again, the next number appears at 0.72, and particles
// start at 0.85. The fade hides the jump back to zero width. Without a reset the bar stays full
// and the number is kept.
void ProgressBar::InsertPop(float at, bool last, Core::Callback<void()> onDone, std::int32_t nextStage,
                            bool resetFill) {
    auto badge = Badge();
    auto fill = FillRect();
    if (resetFill && _fill) _sequence.Insert(at, D::DOFadeDbg(_fill, "ProgressBar:AnimateComplete2", 0, 0.2f));
    if (badge) _sequence.Insert(at, D::DOScaleDbg(badge, "ProgressBar:AnimateComplete3", 1.3f, 0.2f));
    // The caller is told as the last pop begins, not when the whole sequence has ended.
    _sequence.InsertCallback(at, [last, onDone] {
        if (last && onDone) onDone();
    });
    if (resetFill) {
        if (fill) {
            _sequence.Insert(at + 0.2f,
                             D::DOSizeDeltaDbg(fill, "ProgressBar:AnimateComplete4", {0, fill->SizeDelta().y}, 0));
        }
        if (_fill) _sequence.Insert(at + 0.2f, D::DOFadeDbg(_fill, "ProgressBar:AnimateComplete5", 1, 0));
        _sequence.InsertCallback(at + 0.22f, [this, nextStage] { SetStage(nextStage); });
    }
    if (badge) {
        _sequence.Insert(at + 0.25f, D::DOScaleDbg(badge, "ProgressBar:AnimateComplete6", 0.9f, 0.1f));
        _sequence.Insert(at + 0.35f, D::DOScaleDbg(badge, "ProgressBar:AnimateComplete7", 1, 0.05f));
    }
    _sequence.InsertCallback(at + 0.35f, [this] { SetParticles(true); });
}

void ProgressBar::AnimateComplete(Core::Callback<void()> onDone) {
    if (!_controller) return;
    auto& pass = *_controller;
    if (_sequence) _sequence.Kill(true);
    _sequence = Stage::Sequence(this);
    const std::int32_t shown = pass.PreviousStage();
    const std::int32_t next = pass.NextStage();
    // Counts the stages to fill before the next one. Shown 2 and next 5 give two cycles, filling
    // stages 3 and 4 and leaving 5 on the badge. Shown 4 and next 5 give zero, and stage 5 itself
    // is filled instead.
    const std::int32_t cycles = next - (shown + 1);
    const auto& stages = pass.RewardsByStep();
    // A stage outside the list has price 0. The prices are read while the sequence is built, and
    // the callbacks keep copies, so they do not depend on the list later.
    auto price = [&stages](std::int32_t stage) {
        return stage >= 0 && stage < static_cast<std::int32_t>(stages.size()) ? stages[stage].price : 0;
    };
    auto fill = FillRect();
    const float full = FullWidth();
    const float height = fill ? fill->SizeDelta().y : 0;
    // The done callback may run only once, whichever cycle carries it.
    auto once = Core::Callback<void()>(this, [onDone, called = std::make_shared<bool>(false)] {
        // The flag is shared, so copies of this callback held by several pops still see the same
        // value.
        if (*called) return;
        *called = true;
        if (onDone) onDone();
    });
    float end = 0;
    if (cycles == 0) {
        // The final stage from the one before it: the bar fills and stays full.
        SetStage(next);
        const std::int32_t stagePrice = price(next);
        if (fill) _sequence.Insert(0, D::DOSizeDeltaDbg(fill, "ProgressBar:AnimateComplete1", {full, height}, 0.5f));
        _sequence.InsertCallback(0, [this, stagePrice] {
            SetTickets(stagePrice, stagePrice);
            SetParticles(false);
        });
        InsertPop(0.5f, true, once, next, false);
        end = StageCycleSeconds;
    }
    for (std::int32_t i = 0; i < cycles; ++i) {
        const float t = static_cast<float>(i) * StageCycleSeconds;
        const std::int32_t stage = shown + 1 + i;
        const std::int32_t stagePrice = price(stage);
        if (fill) _sequence.Insert(t, D::DOSizeDeltaDbg(fill, "ProgressBar:AnimateComplete1", {full, height}, 0.5f));
        // Labels change when the cycle starts, not while the sequence is built, or the last stage
        // would show from the beginning. Particles left on by the previous pop go off here.
        _sequence.InsertCallback(t, [this, stage, stagePrice] {
            SetStage(stage);
            SetTickets(stagePrice, stagePrice);
            SetParticles(false);
        });
        InsertPop(t + 0.5f, i + 1 == cycles, once, stage + 1, true);
        end = t + StageCycleSeconds;
    }
    // Not reached while the pass has a new stage; should it be, the caller still goes on.
    if (cycles < 0) _sequence.InsertCallback(0, once);
    // No further cycle follows the last pop, so its particles are switched off here.
    _sequence.InsertCallback(end, [this] { SetParticles(false); });
    // Dropping the handle lets later calls see that no sequence is running.
    _sequence.OnComplete([this] { _sequence = {}; });
}

void ProgressBar::KillTweens() {
    if (_fillTween) _fillTween.Kill(false);
    if (_sequence) _sequence.Kill(false);
    _sequence = {};
}

void ProgressBar::Dispose() {
    // The flag is set before the tweens are killed, so TweenFill already refuses to start another.
    _isDisposed = true;
    KillTweens();
}

}  // namespace Quorlin::Game
