#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "meta/windows/tracking/TrackingPermissionWindow.h"

namespace Quorlin::Game {

class DecorPlusNpcSkinItem;
class RewardLibItem;

/// Before the tracking prompt, with a gift for either answer: the system's answer decides which
/// reward record the player receives.
class AskIDFAWindow : public TrackingPermissionWindow {
    STAGE_COMPONENT(AskIDFAWindow)

public:
    static constexpr const char* PlaceTag = "idfa_window";
    static constexpr const char* LogType = "idfa_reward";

    void Load(Core::Shared<RewardLibItem> acceptRewardLibItem, Core::Shared<RewardLibItem> refuseRewardLibItem,
              Core::Callback<void()> onClose);
    /// Shows the first decor skin of the accept set in the accept item; false without one.
    bool SetDecorSkins();

    const Drops& AcceptDrops() const { return _acceptDropData; }
    const Drops& RefuseDrops() const { return _refuseDropData; }

    void Bind(Core::Fields& fields) override;

protected:
    void OnAnswer(EAuthorizationStatus status) override;
    int WindowCounter() const override { return 1; }

private:
    /// Credits the set once per record (the save keeps the records received) through the HUD's
    /// reward presentation, then the close callback.
    void GiveReward(const Drops& drops, const Core::Shared<RewardLibItem>& record);
    void Present(const Drops& drops, const std::string& status, Core::Callback<void()> onDone);

    Core::Ref<DecorPlusNpcSkinItem> _acceptItem;
    Core::Ref<Stage::Text> _acceptDescription, _refuseDescription, _acceptHard, _refuseHard;
    Drops _acceptDropData, _refuseDropData;
    Core::Shared<RewardLibItem> _acceptRewardLibItem, _refuseRewardLibItem;
};

}  // namespace Quorlin::Game
