/*
 * Turns a provider's progress into a filler width and a text. OnUpdate polls the current provider,
 * and SetProgress applies an accepted value at once or through a tween. The tracking calls must
 * nest: main start, special start, special stop, main stop; a call out of that order throws.
 * Restart and Dispose drop the providers from any state without this check. Callbacks given to
 * WaitTillAnimationComplete are held until a size tween completes.
 */
#include "shell/loading/LoadingScreenProgressBar.h"

#include <algorithm>
#include <stdexcept>

#include "shell/loading/ILoadingScreenProgressProvider.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

STAGE_REGISTER(LoadingScreenProgressBar);

namespace {
// The tracking methods call this before they change any field, so a call out of order leaves the
// tracking as it was.
[[noreturn]] void Unexpected() { throw std::logic_error("unexpected error!"); }
}  // namespace

void LoadingScreenProgressBar::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _fillerRectTransform, _text);
}

void LoadingScreenProgressBar::Init() { ResetToStart(); }

void LoadingScreenProgressBar::ResetToStart() {
    SetProgress(0, true);
    if (_text) _text->SetText({});
    // Later rises are measured from zero again; without this a new run would stand still until it
    // passed the old value.
    _lastProgress = 0;
}

float LoadingScreenProgressBar::FillerWidth() const {
    return _fillerRectTransform ? _fillerRectTransform->SizeDelta().x : 0;
}

void LoadingScreenProgressBar::KillSizeTween() {
    if (_sizeTween) _sizeTween.Kill();
    _sizeTween = {};
}

// The width is progress times 850, held between the two limits: 0.5 gives 425, and 1.2 would give
// 1020 but stays at 850. A running tween is dropped first, so that two of them never pull at the
// width together; callbacks waiting for it stay in the list and run when a later tween completes.
void LoadingScreenProgressBar::SetProgress(float progress, bool instantMode) {
    KillSizeTween();
    if (!_fillerRectTransform) return;
    const float width = std::clamp(progress * MAX_FILLER_WIDTH, MIN_FILLER_WIDTH, MAX_FILLER_WIDTH);
    const float height = _fillerRectTransform->SizeDelta().y;
    if (instantMode) {
        _fillerRectTransform->SetSizeDelta({width, height});
        return;
    }
    _sizeTween = _fillerRectTransform->DOSizeDelta({width, height}, kSizeTweenDuration);
    // The bar may be gone by the time the tween ends, so the callback holds a Ref and looks the
    // bar up again instead of trusting a bare pointer.
    _sizeTween.OnComplete([self = Core::Ref<LoadingScreenProgressBar>(this)] {
        if (auto bar = self.Lock(); bar && !bar->IsGone()) bar->OnSizeTweenComplete();
    });
}

void LoadingScreenProgressBar::OnSizeTweenComplete() {
    _sizeTween = {};
    // The tween is cleared and the list moved out before any handler runs. A handler that calls
    // WaitTillAnimationComplete is therefore answered at once, or joins a fresh list, and never
    // alters the one being walked.
    auto waiting = std::move(_onSizeTweenCompleteHandler);
    _onSizeTweenCompleteHandler.clear();
    for (auto& handler : waiting) handler();
}

void LoadingScreenProgressBar::OnUpdate() { PerformUpdate(); }

void LoadingScreenProgressBar::PerformUpdate() {
    if (!_currentProgressProviderForTracking) return;
    const auto frame = Stage::Time::Frame();
    // After a read at frame 100, frame 104 is still refused, with a difference of 4, and frame 105
    // reads again.
    if (!_forceUpdateMode && frame - _lastFrameCount <= kFramesBetweenReads) return;
    _lastFrameCount = frame;
    const float progress = _currentProgressProviderForTracking->GetCurrentProgressForLoadingScreen();
    // Written as a negated comparison, so a progress that is not a number is refused as well.
    if (!_forceUpdateMode && !(progress - _lastProgress >= kMinRise)) return;
    // Moves only with an accepted value, so small rises add up: from 0.5, a reading of 0.501 is
    // refused, and a later 0.503 passes because it is still compared with 0.5.
    _lastProgress = progress;
    SetProgress(progress, _needSetProgressInstantly);
    if (_text) _text->SetText(_currentProgressProviderForTracking->GetCurrentProgressTextForLoadingScreen(progress));
}

// Skips both the frame wait and the smallest rise for one read, so the bar can also move down, as
// it may have to when the provider changes. Without a provider it does nothing.
void LoadingScreenProgressBar::ForceUpdate(bool instantMode) {
    _forceUpdateMode = true;
    _needSetProgressInstantly = instantMode;
    PerformUpdate();
    _forceUpdateMode = false;
    _needSetProgressInstantly = false;
}

void LoadingScreenProgressBar::StartMainLoadingProgressTracking(Core::Shared<Core::Process> process) {
    if (_mainLoadingProgressProviderForTracking || _specialProgressProviderForTracking ||
        _currentProgressProviderForTracking)
        Unexpected();
    _mainLoadingProgressProviderForTracking = Core::MakeShared<MainLoadingProgressProvider>(std::move(process));
    _currentProgressProviderForTracking = _mainLoadingProgressProviderForTracking;
    ForceUpdate(true);
}

void LoadingScreenProgressBar::StopMainLoadingProgressTracking() {
    if (_specialProgressProviderForTracking || !_mainLoadingProgressProviderForTracking ||
        _currentProgressProviderForTracking != _mainLoadingProgressProviderForTracking)
        Unexpected();
    // The last read has to come before the providers are dropped. It is tweened, so a
    // WaitTillAnimationComplete called next waits for the bar to reach this value.
    ForceUpdate(false);
    _mainLoadingProgressProviderForTracking.Reset();
    _currentProgressProviderForTracking.Reset();
}

void LoadingScreenProgressBar::StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> provider) {
    if (_specialProgressProviderForTracking || !_mainLoadingProgressProviderForTracking ||
        _currentProgressProviderForTracking != _mainLoadingProgressProviderForTracking)
        Unexpected();
    // The main provider stays in its own field meanwhile, which is how StopSpecialProgressTracking
    // finds its way back to it.
    _specialProgressProviderForTracking = std::move(provider);
    _currentProgressProviderForTracking = _specialProgressProviderForTracking;
    ForceUpdate(true);
}

void LoadingScreenProgressBar::StopSpecialProgressTracking() {
    if (!_specialProgressProviderForTracking ||
        _currentProgressProviderForTracking != _specialProgressProviderForTracking ||
        !_mainLoadingProgressProviderForTracking)
        Unexpected();
    _specialProgressProviderForTracking.Reset();
    _currentProgressProviderForTracking = _mainLoadingProgressProviderForTracking;
    ForceUpdate(true);
}

// Calls onDone before returning when no tween is running.
void LoadingScreenProgressBar::WaitTillAnimationComplete(Core::Callback<void()> onDone) {
    if (!_sizeTween) {
        onDone();
        return;
    }
    _onSizeTweenCompleteHandler.push_back(std::move(onDone));
}

void LoadingScreenProgressBar::Show() { GetNode().SetActive(true); }

void LoadingScreenProgressBar::Hide() { GetNode().SetActive(false); }

void LoadingScreenProgressBar::Restart() {
    ResetToStart();
    // Callbacks still waiting are dropped without being called, here and in Dispose.
    _onSizeTweenCompleteHandler.clear();
    Show();
    _mainLoadingProgressProviderForTracking.Reset();
    _specialProgressProviderForTracking.Reset();
    _currentProgressProviderForTracking.Reset();
}

void LoadingScreenProgressBar::Dispose() {
    KillSizeTween();
    _onSizeTweenCompleteHandler.clear();
    _mainLoadingProgressProviderForTracking.Reset();
    _specialProgressProviderForTracking.Reset();
    _currentProgressProviderForTracking.Reset();
}

}  // namespace Quorlin::Game
