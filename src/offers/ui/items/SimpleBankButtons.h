#pragma once

#include <optional>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"
#include "shell/widgets/RewardedAdButton.h"

namespace Quorlin::Game {

class BaseButton;
class SimpleTextButton;

/// The buy and watch buttons of a simple bank view, which sells its record through the store or
/// gives the bank advert's reward instead. Wired for the store, a tap on the buy button runs the
/// view's buy. Wired for the advert, the reward of the bank's advert place is taken from the advert
/// policy and logged as available, and a tap on the watch button shows the advert with the view
/// deaf meanwhile: offline or refused, it takes a tap again at once; skipped, again and logged as
/// available again; failed, it stays deaf until the view is filled again; watched, the view's
/// handler has the reward, even when the view has gone meanwhile.
class SimpleBankButtons : public Core::Object {
public:
    using WatchedHandler = Core::Callback<void(const Drops& reward)>;

    /// `onBuy` runs at a tap on the buy button; `onWatched` (owned by nothing that goes away) when
    /// an advert shown from the watch button was watched.
    void Setup(Core::Ref<SimpleTextButton> buyButton, Core::Ref<SimpleTextButton> watchButton,
               Core::Callback<void()> onBuy, WatchedHandler onWatched);
    /// Wires the watch button (`advert`) or the buy button, after removing both wirings.
    void Wire(bool advert, bool logAvailable = true);
    void Unwire();
    /// The watch button takes a tap.
    bool IsAdvertWired() const { return _advertWired; }
    /// An advert event of the bank's place, with the advert's reward.
    void LogAdsEvent(EAdType adType, EAdStatus status) const;

private:
    void OnBuyButton(Core::Ref<BaseButton> button);
    void OnWatchButton(Core::Ref<BaseButton> button);
    static void OnAdvertEnded(const Core::Ref<SimpleBankButtons>& self, RewardedAdButton::Outcome outcome,
                              const Drops& reward, const WatchedHandler& onWatched);

    Core::Ref<SimpleTextButton> _buyButton;
    Core::Ref<SimpleTextButton> _watchButton;
    Core::Callback<void()> _onBuy;
    WatchedHandler _onWatched;
    std::optional<Drops> _advDrop;
    bool _advertWired = false;
};

}  // namespace Quorlin::Game
