#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "device/sdks/StoreSdk.h"
#include "monetization/purchasing/stores/IInAppPurchasing.h"

namespace Quorlin::Game {

/// The back end over the device's app store: initialisation with delayed retries, buying with the
/// bank id as payload, and the answer to every delivered transaction (kept unconfirmed while the
/// game still has to grant it).
class EngineInApp : public Core::Object, public IInAppPurchasing {
public:
    static constexpr std::int32_t DefaultReinitializationLimit = 5;
    static constexpr float DefaultReinitializationDelay = 30.0f;

    EngineInApp() = default;

    bool IsInitialized() const override;
    void Initialize(const std::vector<Core::Shared<BillingProduct>>& products) override;
    void InitiatePurchase(const BillingProduct& product) override;
    void RestorePurchases() override {}
    void ConfirmPendingPurchase(const std::string& storeId) override;

    /// Limit when 0 or more, delay when above 0; other values keep the old setting.
    static void SetReinitializationData(std::int32_t limit, float delay);
    /// Nothing calls it.
    void OnRestored_PurchasesInternal(bool isProcessComplete);

    const Core::Shared<Device::StoreSdk>& StoreController() const { return _storeController; }

    // The store's listener.
    virtual void OnInitializeFailed(Device::StoreSdk::InitFailure error, const std::string& message);
    virtual Device::StoreSdk::ProcessResult ProcessPurchase(const Device::StoreSdk::Product& product,
                                                            const Device::StoreSdk::Transaction& transaction);
    virtual void OnPurchaseFailed(const Device::StoreSdk::Product& product,
                                  Device::StoreSdk::PurchaseFailure failureReason);
    virtual void OnInitialized();

    static std::int32_t ReinitializationAttempt() { return _reinitializationAttempt; }
    static std::int32_t ReinitializationLimit() { return _reinitializationLimit; }
    static float ReinitializationDelay() { return _reinitializationDelay; }
    /// Back to the defaults of a fresh process (tests).
    static void ResetShared();

private:
    void StartStore();
    void RepeatInitialize();
    Device::StoreSdk::Listener MakeListener();

    Core::Shared<Device::StoreSdk> _storeController;
    Core::Shared<Device::StoreSdk> _extensionProvider;
    /// The store being started, before it answered.
    Core::Shared<Device::StoreSdk> _store;
    std::vector<Core::Shared<BillingProduct>> _products;
    std::vector<Device::StoreSdk::ProductDefinition> _configurationBuilder;

    static inline bool _initializeDirtyFlag = false;
    static inline std::int32_t _reinitializationAttempt = 0;
    static inline std::int32_t _reinitializationLimit = DefaultReinitializationLimit;
    static inline float _reinitializationDelay = DefaultReinitializationDelay;
};

}  // namespace Quorlin::Game
