/*
 * Declares a scene component that fetches progress itself instead of being told of it: OnUpdate
 * polls whichever provider is current, and the tracking calls choose that provider. Main tracking
 * has to run before a special provider can be laid over it, and the special one has to stop before
 * the main one does. Init puts the bar at its start; Restart does so again and also drops the
 * providers.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class ILoadingScreenProgressProvider;

/// The loading screen's bar: a fill whose width follows a progress provider (the loading run,
/// or a borrowed one over it), read every fifth frame and moved only when it rises.
class LoadingScreenProgressBar : public Stage::Component {
    STAGE_COMPONENT(LoadingScreenProgressBar)

public:
    // Zero progress already shows this much fill, and the bar first grows past it at a progress of
    // about 0.172, which is 146 / 850.
    static constexpr float MIN_FILLER_WIDTH = 146;
    static constexpr float MAX_FILLER_WIDTH = 850;
    static constexpr float kSizeTweenDuration = 0.25f;
    static constexpr std::uint64_t kFramesBetweenReads = 4;
    static constexpr float kMinRise = 0.002f;

    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;

    void Init();
    void SetProgress(float progress, bool instantMode);
    void ForceUpdate(bool instantMode);
    void StartMainLoadingProgressTracking(Core::Shared<Core::Process> process);
    void StopMainLoadingProgressTracking();
    void StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> provider);
    void StopSpecialProgressTracking();
    void WaitTillAnimationComplete(Core::Callback<void()> onDone);
    void Show();
    void Hide();
    void Restart();
    void Dispose();

    float FillerWidth() const;

private:
    void PerformUpdate();
    void KillSizeTween();
    void OnSizeTweenComplete();
    void ResetToStart();

    Core::Ref<Stage::RectTransform> _fillerRectTransform;
    Core::Ref<Stage::Text> _text;
    Stage::Tween _sizeTween;
    std::vector<Core::Callback<void()>> _onSizeTweenCompleteHandler;
    Core::Shared<ILoadingScreenProgressProvider> _mainLoadingProgressProviderForTracking;
    Core::Shared<ILoadingScreenProgressProvider> _specialProgressProviderForTracking;
    // Either empty or the same object as one of the two above; the start and stop calls compare
    // them to check the order.
    Core::Shared<ILoadingScreenProgressProvider> _currentProgressProviderForTracking;
    std::uint64_t _lastFrameCount = 0;
    float _lastProgress = 0;
    // This flag and the next are true only while ForceUpdate runs.
    bool _forceUpdateMode = false;
    bool _needSetProgressInstantly = false;
};

}  // namespace Quorlin::Game
