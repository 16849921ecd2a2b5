#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/rewards/Drops.h"
#include "net/analytics/ads/EAdStatus.h"
#include "ui/windows/Window.h"

namespace Quorlin::Game {

class BaseButton;
enum class EAdType : std::int32_t;

/// The part the lives windows share: lives for a rewarded advert at one advert place, and the
/// caller's callback once the window has closed. Offline the internet alert opens, without an
/// advert the no-ads window; while an advert shows the window is deaf, and a failed or skipped one
/// gives it its taps back.
class LivesAdvertWindow : public Window {
public:
    void LogAdsEvent(EAdType adType, EAdStatus status);

protected:
    /// The place the window's advert shows at; its drops become the advert's reward.
    void SetAdvertPlace(EAdsPlace place);
    void TakeAdvertDrops();
    /// `onComplete` runs once, when the window has closed.
    void RunOnClosed(Core::Callback<void()> onComplete);
    void OnWatchAdvClick(Core::Ref<BaseButton> button);
    void OnAdvResult(EAdStatus status);
    /// The window's art steps back while another window or the advert covers it, and returns.
    virtual void HideOfferElements() {}
    virtual void ShowOfferElements() {}
    /// The advert was watched to its end.
    virtual void OnAdvertWatched() {}
    /// The window has closed and the caller has heard of it.
    virtual void AfterClosed() {}

    EAdsPlace AdvertPlace() const { return _advPlace; }
    const Drops& AdvertDrops() const { return _advDrop; }

private:
    void OnClosedWindow(Core::Ref<BaseWindow> window);

    Drops _advDrop;
    EAdsPlace _advPlace{};
    Core::Callback<void()> _onComplete;
};

}  // namespace Quorlin::Game
