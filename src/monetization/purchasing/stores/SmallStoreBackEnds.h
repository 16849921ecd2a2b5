#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "monetization/purchasing/stores/IInAppPurchasing.h"

namespace Quorlin::Game {

/// The editor's store: every purchase succeeds at once.
class EditorInApp : public Core::Object, public IInAppPurchasing {
public:
    bool IsInitialized() const override { return true; }
    void Initialize(const std::vector<Core::Shared<BillingProduct>>& products) override;
    void InitiatePurchase(const BillingProduct& product) override;
    void RestorePurchases() override;
    void ConfirmPendingPurchase(const std::string& storeId) override;
};

/// The desktop game-room store, which sells nothing.
class FbGameroomInApp : public Core::Object, public IInAppPurchasing {
public:
    bool IsInitialized() const override { return true; }
    void Initialize(const std::vector<Core::Shared<BillingProduct>>& products) override;
    void InitiatePurchase(const BillingProduct&) override {}
    void RestorePurchases() override;
    void ConfirmPendingPurchase(const std::string& storeId) override;
};

/// The web store: it knows its products by code and sells nothing yet.
class FbWebInApp : public Core::Object, public IInAppPurchasing {
public:
    bool IsInitialized() const override { return true; }
    void Initialize(const std::vector<Core::Shared<BillingProduct>>& products) override { _products = products; }
    void InitiatePurchase(const BillingProduct& product) override;
    void RestorePurchases() override {}
    void ConfirmPendingPurchase(const std::string&) override {}
    /// The listed product with that code, none when there is none.
    Core::Shared<BillingProduct> FindByCode(const std::string& code) const;

private:
    std::vector<Core::Shared<BillingProduct>> _products;
};

/// A desktop platform's store that sells nothing; only its name differs.
class PlatformStubInApp : public Core::Object, public IInAppPurchasing {
public:
    explicit PlatformStubInApp(std::string platform) : _platform(std::move(platform)) {}
    bool IsInitialized() const override { return true; }
    void Initialize(const std::vector<Core::Shared<BillingProduct>>& products) override;
    void InitiatePurchase(const BillingProduct& product) override;
    void RestorePurchases() override;
    void ConfirmPendingPurchase(const std::string& storeId) override;

private:
    std::string _platform;
};

/// The macOS store.
class MacInApp : public PlatformStubInApp {
public:
    MacInApp() : PlatformStubInApp("Mac") {}
};

/// The Windows store.
class WindowsInApp : public PlatformStubInApp {
public:
    WindowsInApp() : PlatformStubInApp("Windows") {}
};

}  // namespace Quorlin::Game
