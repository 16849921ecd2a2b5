#pragma once

#include <glm/vec3.hpp>

#include <optional>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/records/events/DailyLibItem.h"
#include "library/rewards/Drops.h"
#include "monetization/ads/AdTypes.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class DailyBonusController;
class HardCurrencyPanel;
class SimpleTextButton;
class TextPriceButton;

/// The base of the two daily-bonus windows: the day of the running cycle collected with the
/// collect button (the frame's close button does the same; the back key and the dimming layer do
/// nothing), the optional ad offer that adds its reward to the claim, and the close callback
/// handed on once the rewards have flown. Each layout says how it shows the days.
class DailyBonusWindowHelper : public Window {
public:
    static constexpr int DecorSkinDropType = 5;
    static constexpr int HardCurrencyId = 2;
    static constexpr float WideCollectButton = 320.0f;
    static constexpr float FrameReturnDelay = 0.45f;
    static constexpr const char* FrameReturnTag = "DailyBonusWindow :: OnWatchAdvClick :: TurnOnWindowDummy";
    static constexpr int AdDropCountPerPart = 100;
    static constexpr float AdFlightSeconds = 1.0f;
    static constexpr const char* DecorPlaceTag = "daily_bonus";
    static constexpr const char* AdPlaceTag = "daily_bonus_ads";

    /// Sets the window up for a visit; false when the running cycle has no library record, and
    /// the window must then not be opened.
    virtual bool Load(Core::Callback<void()> onClose) = 0;

    /// The ad was watched: the next claim adds the ad reward.
    bool AdsShowed() const { return _adsShowed; }
    bool AdOfferShown() const { return _adOfferShown; }
    /// The current day's first decor skin, when the day gives one.
    const Drops& DecorDrops() const { return _drops; }
    Core::Ref<SimpleTextButton> TakeButton() const { return _takeBtn; }
    Core::Ref<TextPriceButton> AdButton() const { return _advBtn; }
    /// The days this window shows: those that both the template's cells and the cycle's record
    /// have, at most the cycle's length.
    int ShownDays(std::size_t cells) const;

    /// The back key and the dimming layer never close these windows.
    void OnCloseTriggered() override {}
    void OnWatchAdvClick(Core::Ref<BaseButton> button);
    void OnCompletedShowAd(ShowAdResult result);
    void LogAdsEvent(EAdType adType, EAdStatus status);

    void Bind(Core::Fields& fields) override;

protected:
    /// The steps both layouts share: the record, the close callback, the texts, the ad state of
    /// the last visit forgotten. False without a record.
    bool BeginLoad(Core::Callback<void()> onClose);
    /// The decor skins fly to this window's receiver.
    void SetHudReciever();
    /// Whether the ad offer shows on this visit; reads the place's reward into `_advDrop`.
    bool ReadAdOffer();
    /// The collect button makes room for the advert button beside it, or takes its own width.
    void FitTakeButton(bool besideAdvert);
    /// The reward of day `day` of the running cycle; `_drops` takes its first decor skin when it
    /// is today's.
    const Drops* DayDrop(int day);
    int CurrentDay() const;
    /// The day the running claim collects; the cycle has moved past it once its reward flew.
    int ClaimedDay() const { return _claimedDay; }

    /// A reused window listens again on each visit.
    void ReloadContent() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void OnCloseClick(Core::Ref<BaseButton> button) override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool destroy) override;

    /// The cell of today, where its reward flies from.
    virtual Core::Ref<Stage::Node> CurrentCellNode() const = 0;
    virtual void BeforeCollect() {}
    virtual void AfterCollectFlight() {}
    virtual void BeforeClose() {}

    Core::Ref<HardCurrencyPanel> _hardCurrencyPanel;
    Core::Ref<SimpleTextButton> _takeBtn;
    Core::Ref<TextPriceButton> _advBtn;
    Core::Ref<Stage::Node> _hudReceiver;
    std::optional<Drops> _advDrop;
    Core::Callback<void()> _onClose;
    Drops _drops;
    bool _adsShowed = false;
    Core::Shared<DailyLibItem> _dailyLibItem;
    Core::Ref<DailyBonusController> _dailyBonusController;

private:
    void OnClose(Core::Ref<BaseWindow> window);
    void Collect(const Drops& reward, glm::vec3 from);
    void AfterCollect();
    void HandOnClose(Core::Callback<void()> onClose);
    void TurnOnWindowDummy();
    void SetFrameActive(bool active);
    void LockButtons();

    bool _adOfferShown = false;
    int _claimedDay = -1;
    float _takeWidth = 0.0f;
    bool _alertListening = false;
};

}  // namespace Quorlin::Game
