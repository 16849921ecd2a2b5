/*
 * Runs the star window that promises a reward. `Load` builds the reward cells, `AnimateShow`
 * starts the intro, and the intro hands over to the glow loop unless a tap comes first. A tap
 * starts `Fill`, which leads to `AfterFill`: lower ratings close with the callback, while the top
 * one passes the callback on to the reward. The routines share `_onRateClicked` and `_isDestroyed`
 * as stop signs and check them after their waits.
 */
#include "meta/windows/rateus/RateUsWindow3.h"

#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "library/records/prompts/RateUsWindowLibItem.h"
#include "library/rewards/Drops.h"
#include "monetization/rateus/RateUsController.h"
#include "shell/flights/UIDrop.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(RateUsWindow3);

namespace {
constexpr float kIntroWait = 0.5f;
constexpr float kOnStep = 0.08f;
constexpr float kUpStep = 0.09f;
constexpr float kOffStep = 0.15f;
constexpr float kHighlightDelay = 1.5f;
constexpr float kStarsHighlightStep = 0.1f;
constexpr float kStarsHighlightPause = 3.0f;
}  // namespace

void RateUsWindow3::Bind(Core::Fields& fields) {
    RateUsStarsWindow::Bind(fields);
    FIELDS(fields, _starParticle, _rewardRoot, _rewardCellTemplate);
}

void RateUsWindow3::Load(Core::Callback<void()> onDone) {
    RateUsStarsWindow::Load(std::move(onDone));
    SetTitle(Locale().rate.title);
    if (_description) _description->SetText(Locale().rateWithDrop.description);
    SetParticleVisible(true);
    CollectStars();
    // Set here and not in the routine, so the flag already holds before the intro starts.
    _introPlaying = true;
    LogOpen(_libItem ? _libItem->id : 0);
    LoadRewardCells();
}

void RateUsWindow3::LoadRewardCells() {
    // Old cells go before the early return, so a showing without a reward does not keep those of
    // the last one.
    DestroyRewardCells();
    if (!_libItem || _libItem->Drop().IsEmpty() || !_rewardRoot || !_rewardCellTemplate) return;
    // The rows come through a callback, so the number is captured and compared on arrival. If this
    // request is 4 and the window is cleared meanwhile, the counter is 5 and the rows are ignored.
    const int serial = ++_cellsSerial;
    _libItem->Drop().ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, serial](const std::vector<UIDropData>& rows) {
            if (serial != _cellsSerial || _isDestroyed) return;
            for (const auto& row : rows) {
                auto cell = _rewardCellTemplate->Clone(_rewardRoot);
                // The copy is switched on explicitly, so the template itself can stay inactive.
                cell->SetActive(true);
                if (auto drop = cell->GetComponent<UIDrop>()) drop->SetData(row, true);
                _cells.push_back(cell);
            }
            Stage::LayoutRebuilder::MarkForRebuild(*_rewardRoot);
        }));
}

void RateUsWindow3::DestroyRewardCells() {
    for (auto& cell : _cells)
        if (cell) cell->Destroy();
    _cells.clear();
}

void RateUsWindow3::SetParticleVisible(bool visible) {
    if (_starParticle) _starParticle->SetActive(visible);
}

void RateUsWindow3::PlayAll(const char* state) {
    for (auto& star : _stars)
        if (star.animator) star.animator->Play(state, 0, 0);
}

void RateUsWindow3::AnimateShow(Core::Callback<void()> onDone) {
    RateUsStarsWindow::AnimateShow(std::move(onDone));
    PlayAll("set");
    StopRoutine(_intro);
    _intro = StartRoutine(Intro());
}

// With five stars the three passes take 0.5 + 0.4 + 0.5 + 0.45 + 0.5 + 0.75 = 3.1 seconds, and the
// glow starts 1.5 seconds later. A tap makes the routine return at its next check, which leaves
// `_introPlaying` true for `Fill` to see.
Core::Routine RateUsWindow3::Intro() {
    const std::size_t count = _stars.size();
    co_await Core::WaitSeconds{kIntroWait};
    for (std::size_t i = 0; i < count; ++i) {
        if (_onRateClicked || _isDestroyed) co_return;
        if (_stars[i].animator) _stars[i].animator->Play("on", 0, 0);
        co_await Core::WaitSeconds{kOnStep};
    }
    co_await Core::WaitSeconds{kIntroWait};
    for (std::size_t i = 0; i < count; ++i) {
        if (_onRateClicked || _isDestroyed) co_return;
        if (_stars[i].animator) _stars[i].animator->Play("up", 0, 0);
        co_await Core::WaitSeconds{kUpStep};
    }
    co_await Core::WaitSeconds{kIntroWait};
    // Counts down without the unsigned index passing below zero: for five stars the body sees 4,
    // 3, 2, 1, 0.
    for (std::size_t i = count; i-- > 0;) {
        if (_onRateClicked || _isDestroyed) co_return;
        if (_stars[i].animator) _stars[i].animator->Play("off", 0, 0);
        co_await Core::WaitSeconds{kOffStep};
    }
    _introPlaying = false;
    co_await Core::WaitSeconds{kHighlightDelay};
    if (_onRateClicked || _isDestroyed) co_return;
    _highlight = StartRoutine(HighlightLoop());
}

Core::Routine RateUsWindow3::HighlightLoop() {
    while (!_onRateClicked && !_isDestroyed) {
        for (auto& star : _stars) {
            if (_onRateClicked || _isDestroyed) co_return;
            if (star.lighting) star.lighting->Play("btnHighlight", 0, 0);
            co_await Core::WaitSeconds{kStarsHighlightStep};
        }
        co_await Core::WaitSeconds{kStarsHighlightPause};
    }
}

// The index is not needed, as `_currentRate` already holds index + 1. The handle is kept so that
// clearing can stop the fill.
void RateUsWindow3::OnStarAnswer(int /*index*/) { _fill = StartRoutine(Fill()); }

Core::Routine RateUsWindow3::Fill() {
    // A tap during the intro can find stars in the middle of its states, so all are set to empty
    // before the rated ones turn on.
    if (_introPlaying) PlayAll("emptyStar");
    for (int i = 0; i < _currentRate && i < static_cast<int>(_stars.size()); ++i) {
        if (_isDestroyed) co_return;
        if (_stars[i].animator) _stars[i].animator->Play("on", 0, 0);
        co_await Core::WaitSeconds{kOnStep};
    }
    if (_isDestroyed) co_return;
    AfterFill();
}

void RateUsWindow3::AfterFill() {
    AllowAfterFill();
    if (_currentRate < TopRating) {
        OnRateBtnClick(true, true);
        return;
    }
    // With `needClose` false the window stays open after the record's action, and the code below
    // decides how it closes.
    OnRateBtnClick(false, true);
    if (!_libItem || _libItem->Drop().IsEmpty()) {
        Core::Debug::LogError("RateUsWindow3 OnRateBtnClick error: libItem or drop is null");
        // Without a reward to give, the window still closes with the callback, so whoever waits
        // for it can go on.
        CloseWithCallback();
        return;
    }
    SetParticleVisible(false);
    // The done callback now belongs to the reward: the chain goes on only once it was credited.
    // The save owes the reward from now on, so a quit before it is handed out does not lose it.
    auto done = std::exchange(_onDone, {});
    auto rateUs = Controller();
    if (rateUs) rateUs->ApplyReward(_libItem->id);
    Close();
    // With no controller nobody can hand out the reward, so the callback runs right away.
    if (!rateUs) {
        if (done) done();
        return;
    }
    // The controller is looked up again after the delay, as it may be gone by then, and in that
    // case the callback still runs.
    Core::Juggler::Invoke(RewardDelay, Core::Callback<void()>(this, [done] {
                              if (auto owner = Controller())
                                  owner->GiveReward(done);
                              else if (done)
                                  done();
                          }));
}

void RateUsWindow3::OnCloseTriggered() {
    SetParticleVisible(false);
    RateUsStarsWindow::OnCloseTriggered();
}

void RateUsWindow3::ClearOnDestroy(bool restart) {
    _introPlaying = false;
    // Makes rows still on their way count as outdated, so they cannot add cells after the old ones
    // are destroyed.
    ++_cellsSerial;
    DestroyRewardCells();
    StopRoutine(_intro);
    StopRoutine(_highlight);
    StopRoutine(_fill);
    _intro = _highlight = _fill = {};
    RateUsStarsWindow::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
