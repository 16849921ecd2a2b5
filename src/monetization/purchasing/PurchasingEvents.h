#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "device/sdks/StoreSdk.h"

namespace Quorlin::Game {

/// Base of what a store back end reports on the bus.
struct PurchaseEventArgs {
    virtual ~PurchaseEventArgs() = default;
};

// The engine store's records.

/// The store is ready: the store controller and its extensions (one object here).
struct EngineSuccessInit : PurchaseEventArgs {
    Core::Shared<Device::StoreSdk> StoreController;
    Core::Shared<Device::StoreSdk> ExtensionProvider;
};
struct EngineErrorInit : PurchaseEventArgs {
    Device::StoreSdk::InitFailure FailureReason = Device::StoreSdk::InitFailure::PurchasingUnavailable;
};
/// The store's purchase event: the purchased product with its definition, metadata, transaction
/// id and receipt.
struct EnginePurchaseEvent {
    Device::StoreSdk::Product product;
    Device::StoreSdk::Transaction transaction;
};
struct EngineSuccessPurchase : PurchaseEventArgs {
    EnginePurchaseEvent PurchaseInfo;
};
struct EngineErrorPurchase : PurchaseEventArgs {
    Device::StoreSdk::Product Product;
    Device::StoreSdk::PurchaseFailure FailureReason = Device::StoreSdk::PurchaseFailure::Unknown;
};
struct EngineRestorePurchases : PurchaseEventArgs {
    bool IsProcessComplete = false;
};

// The other back ends' records.

struct EditorSuccessPurchase : PurchaseEventArgs {
    std::string StoreId;
};
struct EditorErrorPurchase : PurchaseEventArgs {
    std::int32_t ErrorCode = 0;
};
struct SamsungSuccessPurchase : PurchaseEventArgs {};
struct SamsungErrorPurchase : PurchaseEventArgs {};
struct HuaweiSuccessPurchase : PurchaseEventArgs {};
struct HuaweiErrorPurchase : PurchaseEventArgs {};
struct FbPurchase : PurchaseEventArgs {};
struct FbGameroomPurchase : PurchaseEventArgs {};
struct VkWebSuccessPurchase : PurchaseEventArgs {
    std::int32_t OrderId = 0;
};
struct VkWebErrorPurchase : PurchaseEventArgs {
    std::int32_t ErrorCode = 0;
};

/// The process-wide bus on which store back ends report what the store did. Each raise calls the
/// event's subscribers at once, in subscription order.
class Events {
public:
    using StoreEvent = Core::Event<const PurchaseEventArgs&>;

    static StoreEvent OnSuccess_Init;
    static StoreEvent OnError_Init;
    static StoreEvent OnSuccess_Purchase;
    static StoreEvent OnPending_Purchase;
    static StoreEvent OnError_Purchase;
    /// No back end raises it: a cancel arrives as an error with the store's user-cancel reason.
    static StoreEvent OnCancel_Purchase;
    static StoreEvent OnRestored_Purchases;

    /// Created on first use.
    static Events& Instance();

    void CallOnSuccessInit(const PurchaseEventArgs& args) { OnSuccess_Init.Raise(args); }
    void CallOnErrorInit(const PurchaseEventArgs& args) { OnError_Init.Raise(args); }
    void CallOnSuccessPurchase(const PurchaseEventArgs& args) { OnSuccess_Purchase.Raise(args); }
    void CallOnPendingPurchase(const PurchaseEventArgs& args) { OnPending_Purchase.Raise(args); }
    void CallOnErrorPurchase(const PurchaseEventArgs& args) { OnError_Purchase.Raise(args); }
    void CallOnCancelPurchase(const PurchaseEventArgs& args) { OnCancel_Purchase.Raise(args); }
    void CallOnRestorePurchases(const PurchaseEventArgs& args) { OnRestored_Purchases.Raise(args); }

    /// Drops every subscription (tests).
    static void ClearAll();
};

}  // namespace Quorlin::Game
