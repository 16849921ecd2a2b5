#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "framework/Juggler.h"
#include "library/records/shop/BankType.h"
#include "shell/hud/side/SidePanelItem.h"

namespace Quorlin::Stage {
class Image;
class Sprite;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseSpecialOfferController;
class BundleLibItem;
class SpecialOffersController;

/// The icon of one kind of special offer in the right side column: the offer's own picture from
/// its art bundle and the time left. It is shown while the offer is ready to show and its picture
/// is in place, and it refreshes every few frames (more often in the offer's last hour).
class SpecialOfferSidePanelItem : public ButtonSidePanelItem, public Core::IUpdateHandler {
public:
    static constexpr int LastHourSeconds = 3600;
    static constexpr int VisibleFrameSkip = 60;
    static constexpr int LastHourFrameSkip = 6;
    static constexpr int HiddenFrameSkip = 10;

    BankType OfferType() const { return _offerType; }
    /// The offer shown; none when the player has no offer of this kind.
    Core::Ref<BaseSpecialOfferController> Offer() const { return _offer; }
    bool IconIsReady() const { return _iconIsReady; }
    Core::Ref<Stage::Text> TimerText() const { return _timerText; }

    void Init() override;
    void ActivateAndUpdateVisibilityAtPanel() override;
    void Deactivate() override;
    void Dispose() override;
    void Update() override;

    void Bind(Core::Fields& fields) override;

protected:
    explicit SpecialOfferSidePanelItem(BankType offerType) : _offerType(offerType) {}

    /// The picture to show: "icon.png" of the offer's art bundle.
    virtual Core::Shared<Stage::Sprite> GetIcon();
    /// Runs at the end of every refresh.
    virtual void PerformUpdate() {}
    /// Seconds last written into the timer; -1 before the first write.
    int LastShownTime() const { return _lastShownTime; }
    /// Hides the item and loads the offer's picture again.
    void ReloadIcon();
    /// Puts a picture of the offer's bundle into the icon; false for none.
    bool SetIconSprite(const Core::Shared<Stage::Sprite>& sprite);

private:
    void Refresh();
    void TryLoadIcon();
    void StartIconLoad();
    void OnIconPreloaded(Core::Shared<BundleLibItem> bundle);
    void OnNewOfferActivated();
    void OnOfferReactivated(Core::Ref<BaseSpecialOfferController> offer);
    static std::int32_t Now();

    Core::Ref<Stage::Image> _icon;
    Core::Ref<Stage::CanvasGroup> _timerCanvasGroup;
    Core::Ref<Stage::Text> _timerText;
    BankType _offerType;
    Core::Ref<SpecialOffersController> _specialOffersController;
    /// Held, so that a cleared offers controller does not take it away under a load; a disposed
    /// offer shows nothing.
    Core::Shared<BaseSpecialOfferController> _offer;
    bool _isDisposed = false;
    int _lastShownTime = -1;
    int _frameSkipCount = 0;
    bool _iconIsReady = false;
    bool _iconIsLoading = false;
    bool _listensToReactivation = false;
    bool _registered = false;
};

}  // namespace Quorlin::Game
