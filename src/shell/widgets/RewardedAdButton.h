#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/rewards/Drops.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

struct ShowAdResult;

/// A button that grants a reward for watching a rewarded advert, in the one way every feature
/// offers one: offline, the internet alert; when the advert policy refuses the place now, the
/// no-ads window; otherwise the advert, whose Watched result lets the feature grant its reward
/// (Failed and Skipped grant nothing; a feature that treats them apart hears Failed on its own).
/// The button stays locked while the advert runs.
class RewardedAdButton : public BaseButton {
    STAGE_COMPONENT(RewardedAdButton)

public:
    enum class Outcome { Watched, NotWatched, Offline, Refused, Failed };
    using OutcomeCallback = Core::Callback<void(Outcome)>;

    /// The place and the reward the advert stands for (logged with the show); `onOutcome` hears
    /// how each click ended, Watched meaning the feature grants its reward now.
    void Setup(EAdsPlace place, std::optional<Drops> adDrops, OutcomeCallback onOutcome,
               std::optional<std::string> logPlaceOverride = {});
    EAdsPlace Place() const { return _place; }
    bool IsShowingAd() const { return _showingAd; }

    /// The same steps without a button (a window's own control); `onOutcome` runs once.
    static void TryShowRewardedAd(EAdsPlace place, const std::optional<Drops>& adDrops, OutcomeCallback onOutcome,
                                  const std::optional<std::string>& logPlaceOverride = {});

    void Bind(Core::Fields& fields) override;

protected:
    void PerformOnClick() override;

private:
    void OnOutcome(Outcome outcome);

    EAdsPlace _place = EAdsPlace::None;
    std::optional<Drops> _adDrops;
    std::optional<std::string> _logPlaceOverride;
    OutcomeCallback _onOutcome;
    bool _showingAd = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::RewardedAdButton::Outcome, Watched, NotWatched, Offline, Refused, Failed);
