#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "library/rewards/DropData.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

enum class BankType;
class BankLibItem;
class BaseSpecialOfferController;

namespace Save {
class SpecialOfferData;
}

/// The player's special offers: one offer per supported bank type, the running ones in display
/// order within the free slots. Every 60th frame it ends an offer whose time is over and starts
/// new ones; nothing is checked, reset or started while the server time is still unknown.
class SpecialOffersController : public PlayerSubcontroller, public Core::IUpdateHandler {
public:
    /// Bank ids of one offer, for the developer tools.
    struct DataBankIds {
        std::int32_t CurrentMainBankItem = 0;
        std::vector<std::int32_t> AssociatedBankIds;
    };

    static constexpr std::int32_t UPDATE_SKIP_FRAME_COUNT = 59;

    SpecialOffersController();
    ~SpecialOffersController() override;

    /// The only types for which offers are made, in the order they are made.
    static const std::vector<BankType>& SupportedOfferTypes();

    // PlayerSubcontroller.
    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Init() override;
    void Clear() override;
    void Dispose() override;

    void Update() override;

    void ActivateTimer();
    void DeactivateTimer();
    bool IsTimerActive() const { return _isTimerActive; }

    /// The offer of the type, or empty for an unsupported type.
    Ref<BaseSpecialOfferController> GetOffer(BankType offerType) const;
    /// Makes the offer of a type the game never makes on its own (the subscription, the
    /// first-purchase, the two-pack and the with-image offers), for the developer tools and the
    /// scenarios that open their windows; from then on the same checks run it as the others. An
    /// offer the controller has already is returned as it is.
    Ref<BaseSpecialOfferController> AddOffer(BankType offerType);
    template <class T>
    Ref<T> GetOffer(BankType offerType) const {
        auto offer = GetOffer(offerType);
        return offer ? Ref<T>(dynamic_cast<T*>(offer.Get())) : Ref<T>();
    }
    /// For each running offer in display order, the type of its main bank item.
    std::vector<BankType> activeOfferTypes() const;
    std::vector<DataBankIds> ActiveOfferIds() const;
    std::vector<DataBankIds> InactiveOffersIds() const;
    /// Records a purchase of the bank item made outside its offer's window and returns what to
    /// grant: the offer's answer, or the item's own rewards when no offer has its type.
    DropDataList AutoBuyBankItemForPendingPurchase(const Shared<BankLibItem>& bankItem);

    /// How many offers may run at once: at most `maxSlotsOffer`, at least 0.
    std::int32_t CurrentActiveOfferCount() const { return _currentActiveOfferCount; }
    void SetCurrentActiveOfferCount(std::int32_t count);

    /// Asks the player to save.
    void SaveState();
    /// One pass of the per-frame step now, as an offer does after it records a purchase.
    void RunStep() { Update(); }
    /// Whether the start-up sorting has run (it waits for a server time).
    bool IsStarted() const { return _started; }

    const std::vector<Shared<BaseSpecialOfferController>>& OrderedActiveOffers() const { return _orderedActiveOffers; }
    const std::vector<Shared<BaseSpecialOfferController>>& InactiveOffers() const { return _inactiveOffers; }

    /// Raised for every offer moved to the running list.
    Core::Event<Ref<BaseSpecialOfferController>> OfferReactivatedEvent;

private:
    void CreateOffer(BankType offerType);
    void StartUp(std::int32_t timeStamp);
    void UpdateActiveAndInactiveOffers(std::int32_t timeStamp);
    void UpdateLevelRangeInfoInActiveOffers();
    bool CanBeMovedToActive(const BaseSpecialOfferController& offer, std::int32_t timeStamp) const;
    bool TestOfferActivityAllowed(const BaseSpecialOfferController& offer) const;
    void CheckDeactivations(std::int32_t timeStamp);
    void TryActivateNewOffers(std::int32_t timeStamp);
    void InitBundles();
    void SortActiveOffers();
    static std::int32_t MaxSlots();

    std::vector<std::pair<BankType, Shared<BaseSpecialOfferController>>> _offersByType;
    std::vector<Shared<BaseSpecialOfferController>> _orderedActiveOffers;
    std::vector<Shared<BaseSpecialOfferController>> _inactiveOffers;
    Shared<Save::SpecialOfferData> _playerSpecialOffersData;
    bool _isTimerActive = false;
    bool _started = false;
    std::int32_t _skipFrameCount = 0;
    std::int32_t _currentActiveOfferCount = 0;
};

}  // namespace Quorlin::Game
