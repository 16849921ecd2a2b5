#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Game {

enum class BankType;
class BankLibItem;
class BankTypeLibItem;
class MarketLibItem;
class IAssetFactory;
class SpecialOffersController;
class SingleItemChoice;
class PairedSet;

namespace Save {
class SpecialOfferItem;
class ItemState;
}  // namespace Save

/// One special offer of one bank type: its saved entry, the bank item it shows now, whether it
/// runs, when it may run again, whether its window is wanted and the art bundle of its item.
/// Times are whole server seconds since 1970; -1 stands for the server's present moment.
class BaseSpecialOfferController : public Core::Object {
public:
    /// Which limits CheckLimits tests.
    enum class ECheckMode : std::int32_t { WithoutRange = 0, RangeOnly = 1, Everything = 2 };

    static constexpr std::int32_t Now = -1;
    static constexpr std::int32_t SECONDS_PER_DAY = 86400;

    BaseSpecialOfferController(BankType type, Core::Shared<Save::SpecialOfferItem> data);
    ~BaseSpecialOfferController() override;

    BankType Type() const { return _type; }
    /// The bank-type record, looked up again whenever the offer reloads its records.
    const Core::Shared<BankTypeLibItem>& TypeItem() const { return _typeItem; }
    /// The offer's saved entry (replaced only when the save document is).
    const Core::Shared<Save::SpecialOfferItem>& Data() const { return _data; }
    const Core::Shared<BankLibItem>& CurrentMainBankItem() const { return _currentMainBankItem; }
    /// The asset factory of the main bank item's bundle, or empty.
    const Core::Shared<IAssetFactory>& Factory() const { return _factory; }

    // Start and life cycle.
    /// The start-up check of the saved entry at server time t (never 0), then LoadFromData.
    void Init(std::int32_t timeStamp);
    /// Points the offer at a new saved entry and at the current library records (a replaced
    /// save document or a reloaded library), dropping a prepared item.
    void Rebind(Core::Shared<Save::SpecialOfferItem> data);
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

    // State.
    bool IsActive(std::int32_t timeStamp) const;
    virtual bool IsReadyToShow(std::int32_t timeStamp);
    bool IsReadyForActivation() const;
    void TryPrepareForActivation(std::int32_t timeStamp);
    virtual void ActivatePrepared(std::int32_t timeStamp);
    void ForceDeactivation(std::int32_t timeStamp);
    /// Reports a run that ended unbought while the game was closed, once per run.
    void CheckMissedOffer();
    /// Logs the run as missed and marks it, so that it is reported only once.
    void ReportMissed();
    /// Seconds until the offer ends, never below 0.
    std::int32_t GetLeftTime(std::int32_t timeStamp = Now) const;
    bool IsBought() const;
    bool IsShowedEver() const;
    /// Game-clock seconds since the activation; 0 when never activated.
    std::int32_t TimePassedFromBeginning() const;
    const std::vector<std::int32_t>& BankIds() const;
    Core::Shared<BankLibItem> GetCurrentMainBankItemIfInactive();
    virtual bool IsAdsOffer() const { return false; }

    // Window.
    bool WantsToShowSpecialWindow(bool checkingForRemindSequence);
    void TrySetShowedInRemindSequence();
    virtual void OnShowSpecialWindow();
    /// The offer's window was destroyed: remembered in the saved entry.
    void OnSpecialOfferWindowClosed();
    virtual bool SpecialWindowWasShownInCurrentSession() const { return _specialWindowWasShownInCurrentSession; }

    // Art.
    void InitBundle(Core::Callback<void(Core::Shared<IAssetFactory>)> onDone = {});

    // Limits.
    bool CheckLimits(const Core::Shared<BankLibItem>& bankItem, ECheckMode checkMode) const;
    bool CheckLimits(const Core::Shared<MarketLibItem>& marketItem, const Core::Shared<BankLibItem>& bankItem) const;
    static int CompareByActiveOrder(const BaseSpecialOfferController& a, const BaseSpecialOfferController& b);

    /// Records a purchase that the store delivered outside the offer's window and returns the
    /// rewards to grant.
    virtual DropDataList AutoBuyBankItemForPendingPurchase(const Core::Shared<BankLibItem>& bankItem) = 0;

    bool ShowedInRemindSequence = false;
    bool IsGoingToShowInRemindSequence = false;
    /// The analytics place the HUD sets before it opens the offer's window.
    std::string PlaceForLogging;
    /// Raised when the art of a newly set main bank item starts loading.
    Core::Event<> NewOfferActivatedEvent;

    /// The controller that made the offer (empty in isolated use): asked for saves and for the
    /// check that follows a purchase.
    void SetOwner(Core::Ref<SpecialOffersController> owner) { _owner = std::move(owner); }

protected:
    friend class SingleItemChoice;
    friend class PairedSet;

    virtual bool TestDataIsConsistent(std::int32_t timeStamp);
    virtual void ResetDataConsistency();
    virtual void LoadFromData();
    /// Re-reads the library records the offer keeps (its bank item lists).
    virtual void ReloadRecords() {}
    virtual Core::Shared<BankLibItem> PrepareNextMainBankItemForActivation() = 0;
    virtual void AddShowCount();
    virtual void ReturnToFullBuyCount() {}
    virtual bool WantsToShowSpecialWindowLogic(bool checkingForRemindSequence);
    virtual void StartCurrentBundlePreloading(Core::Callback<void(Core::Shared<IAssetFactory>)> onDone);

    void SetCurrentMainBankItem(Core::Shared<BankLibItem> item);
    const Core::Shared<BankLibItem>& PreparedMainBankItem() const { return _preparedMainBankItem; }
    void LoadCurrentAssetFactory(Core::Callback<void(Core::Shared<IAssetFactory>)> onDone);
    bool MainFactoryPreloaded() const { return _mainFactoryPreloaded; }
    /// The purchase stamp for a time stamp (-1: the server's now): never before the activation,
    /// never after the server's now (a device clock may be passed in).
    std::int32_t PurchaseStamp(std::int32_t timeStamp) const;
    /// Asks the player to save.
    void SaveState();
    /// Runs the offers controller's check once, as after a purchase.
    void UpdateOwner();
    static std::int32_t ServerNow();
    static std::int32_t Resolve(std::int32_t timeStamp);
    static Core::Shared<BankLibItem> FindBankItem(std::int32_t id);

    std::int32_t _currentDuration = 0;
    std::int32_t _currentOrder = 0;
    std::int32_t _currentAfterBuyCooldown = 0;
    std::int32_t _currentAfterShowCooldown = 0;
    std::int32_t _currentCountDays = 0;
    bool _specialWindowWasShownInCurrentSession = false;

private:
    void OnBundleReady(Core::Shared<IAssetFactory> factory, Core::Callback<void(Core::Shared<IAssetFactory>)> onDone);
    void OnBundleError();

    BankType _type;
    Core::Shared<BankTypeLibItem> _typeItem;
    Core::Shared<Save::SpecialOfferItem> _data;
    Core::Shared<BankLibItem> _currentMainBankItem;
    Core::Shared<BankLibItem> _preparedMainBankItem;
    Core::Shared<IAssetFactory> _factory;
    Core::Ref<SpecialOffersController> _owner;
    bool _isDisposed = false;
    bool _mainFactoryGetInProcess = false;
    bool _mainFactoryGot = false;
    bool _mainFactoryPreloaded = false;
};

}  // namespace Quorlin::Game
