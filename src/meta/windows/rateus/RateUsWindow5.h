#pragma once

#include "meta/windows/rateus/BaseRateUsWindow.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

/// The "giftBefore" window: a thank-you with a yes and a no. Yes only closes (no rating is kept,
/// neither review nor store opens); no records the lowest rating. It marks the to-support prompt
/// for its yellow contact button.
class RateUsWindow5 : public BaseRateUsWindow {
    STAGE_COMPONENT(RateUsWindow5)

public:
    void Load(Core::Callback<void()> onDone) override;
    void OnYesClick();
    void OnNoClick();

    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnYesButton(Core::Ref<BaseButton> /*button*/) { OnYesClick(); }
    void OnNoButton(Core::Ref<BaseButton> /*button*/) { OnNoClick(); }

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _yesBtn;
    Core::Ref<BaseButton> _noBtn;
};

}  // namespace Quorlin::Game
