#pragma once

#include "base/Callback.h"
#include "meta/windows/tracking/TrackingPermissionWindow.h"

namespace Quorlin::Game {

/// Before the tracking prompt, without a gift: it only explains and asks. A tap on the dimming
/// layer asks too.
class AskIDFANoRewardWindow : public TrackingPermissionWindow {
    STAGE_COMPONENT(AskIDFANoRewardWindow)

public:
    void Load(Core::Callback<void()> onClose);

protected:
    void OnAnswer(EAuthorizationStatus status) override;
    int WindowCounter() const override { return 0; }
};

}  // namespace Quorlin::Game
