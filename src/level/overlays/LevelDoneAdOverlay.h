#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "stage/tween/Tween.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class BaseWindow;
class DummyButton;
class SimpleTextButton;
struct ShowAdResult;

/// After a finished level, offers the reward the advert policy configures for the victory place
/// for a watched rewarded advert, or a close. The game keeps it ready but opens it nowhere.
class LevelDoneAdOverlay : public Overlay {
    STAGE_COMPONENT(LevelDoneAdOverlay)

public:
    static constexpr float ButtonFadeSeconds = 0.2f;

    void Load(Core::Callback<void()> onDone);
    void AllowInteraction();
    void DisallowInteraction();
    void Hide() override;
    /// The back key: closes it as the close button does, while that button is active and enabled.
    void HandleEscapeClick();
    void OnHideTriggered() override { HandleEscapeClick(); }

    const Drops& AdvDrop() const { return _advDrop; }

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

protected:
    void PerformHide() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void SetText();
    void AddAdListeners();
    void RemoveAdListeners();
    void OnCloseButtonClick(Core::Ref<BaseButton> button);
    void OnWatchAdvClick(Core::Ref<BaseButton> button);
    void OnCompletedShowAd(ShowAdResult result);
    void OnAdAlertWindowClosed();
    void OnDone();
    void OnRewardGot();

    Core::Ref<Stage::Text> _description;
    Core::Ref<SimpleTextButton> _watchAdvButton;
    Core::Ref<DummyButton> _watchAdvButtonBox;
    Core::Ref<Stage::CanvasGroup> _watchAdvButtonCanvas;
    Core::Ref<BaseButton> _closeButton;
    Core::Callback<void()> _onDone;
    Drops _advDrop;
    Stage::Tween _fade;
    bool _alertSubscribed = false;
};

}  // namespace Quorlin::Game
