/*
 * Wraps the two Huawei client components in static calls and moves their answers to the main
 * thread. An operation stores its callbacks in static slots; the client's answer is queued through
 * OnMain, where it clears the opposite slot, then takes and runs its own. Initialize() has to come
 * first, otherwise the operations that take callbacks fail through `onError`. CheckIapAvailability
 * also needs a finished sign-in.
 */
#include "monetization/purchasing/stores/HuaweiSdk.h"

#include <utility>

#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {
namespace {

/// Runs `action` on the main thread in the next frame, whichever thread answered.
void OnMain(std::function<void()> action) {
    Core::Juggler::EnqueueInMainThread(Core::Callback<void()>::Unowned(std::move(action)));
}

// Empties the slot before the caller runs what was in it. A callback can therefore start the same
// operation again without its new callbacks being erased, and a second answer finds nothing to
// call.
template <class F>
F Take(F& stored) {
    return std::exchange(stored, nullptr);
}

}  // namespace

void HuaweiSdk::Initialize() {
    Core::Debug::Log("[HuaweiSdk] Initialize");
    _accountManager = Stage::Node::Create("AccountManager")->AddComponent<Huawei::AccountManager>();
    _iapManager = Stage::Node::Create("IapManager")->AddComponent<Huawei::IapManager>();
}

// Drops the handles and callbacks but does not destroy the nodes made by Initialize(). Answers
// already queued still run later; they find the slots empty and call nobody.
void HuaweiSdk::Reset() {
    _onSignInSuccess = _onSignInError = _onIapAvailabilitySuccess = _onIapAvailabilityError = nullptr;
    _onObtainProductSuccess = nullptr;
    _onObtainProductError = nullptr;
    _onBuyProductSuccess = nullptr;
    _onBuyProductError = nullptr;
    _isSignedIn = false;
    _accountManager = {};
    _iapManager = {};
}

// `first` is a format whose {0} takes the result code. The next two lines reuse its text up to the
// first full stop: "[HuaweiSdk] Sign in failed. Result code: {0}" gives the prefix "[HuaweiSdk]
// Sign in failed". Without a full stop the whole text is the prefix.
void HuaweiSdk::LogFailure(const std::string& first, const Huawei::Failure& failure) {
    Core::Debug::LogErrorFormat(first, failure.resultCode);
    Core::Debug::LogError(first.substr(0, first.find('.')) +
                          ". WrappedExceptionMessage: " + failure.wrappedExceptionMessage);
    Core::Debug::LogError(first.substr(0, first.find('.')) + ". WrappedCauseMessage: " + failure.wrappedCauseMessage);
}

void HuaweiSdk::SignIn(Done onSuccess, Done onError) {
    _onSignInSuccess = std::move(onSuccess);
    _onSignInError = std::move(onError);
    if (!_accountManager) {
        // Queued rather than called directly, so the caller gets this failure after SignIn has
        // returned, as it does a failure from the client.
        OnMain([] {
            _isSignedIn = false;
            if (auto done = Take(_onSignInError)) done();
        });
        return;
    }
    _accountManager->SignIn(
        [](const std::string& name) {
            // The name is captured by value because the action runs after the client's call, when
            // the referenced string may be gone. The other answers copy their data for the same
            // reason.
            OnMain([name] {
                Core::Debug::Log("[HuaweiSdk] Sign in success. Auth id = " + name);
                // Set before the callback runs, so the callback can go straight on to
                // CheckIapAvailability, which tests this flag.
                _isSignedIn = true;
                _onSignInError = nullptr;
                if (auto done = Take(_onSignInSuccess)) done();
            });
        },
        [](const Huawei::Failure& failure) {
            OnMain([failure] {
                LogFailure("[HuaweiSdk] Sign in failed. Result code: {0}", failure);
                // A failed attempt also ends an earlier successful sign-in.
                _isSignedIn = false;
                _onSignInSuccess = nullptr;
                if (auto done = Take(_onSignInError)) done();
            });
        });
}

void HuaweiSdk::CheckIapAvailability(Done onSuccess, Done onError) {
    // This refusal is immediate, on the calling thread and not through OnMain. It comes before the
    // slots are written, so a check already under way keeps its callbacks.
    if (!_isSignedIn || !_iapManager) {
        if (onError) onError();
        return;
    }
    _onIapAvailabilitySuccess = std::move(onSuccess);
    _onIapAvailabilityError = std::move(onError);
    _iapManager->CheckIapAvailability(
        [] {
            OnMain([] {
                Core::Debug::Log("[HuaweiSdk] OnCheckIapAvailabilitySuccess");
                _onIapAvailabilityError = nullptr;
                if (auto done = Take(_onIapAvailabilitySuccess)) done();
            });
        },
        [](const Huawei::Failure& failure) {
            OnMain([failure] {
                LogFailure("[HuaweiSdk] OnCheckIapAvailabilityFailure. Result code: {0}", failure);
                _onIapAvailabilitySuccess = nullptr;
                if (auto done = Take(_onIapAvailabilityError)) done();
            });
        });
}

void HuaweiSdk::ObtainProductInfo(const std::vector<std::string>& consumables,
                                  const std::vector<std::string>& nonConsumables,
                                  const std::vector<std::string>& subscriptions,
                                  std::function<void(const std::vector<Huawei::ProductInfoResult>&)> onSuccess,
                                  Done onError) {
    Core::Debug::Log("[HuaweiSdk] ObtainProductInfo");
    _onObtainProductSuccess = std::move(onSuccess);
    _onObtainProductError = std::move(onError);
    // The sign-in state is not tested here; a missing client is the one failure found before the
    // call.
    if (!_iapManager) {
        OnMain([] {
            _onObtainProductSuccess = nullptr;
            if (auto done = Take(_onObtainProductError)) done();
        });
        return;
    }
    _iapManager->ObtainProductInfo(
        consumables, nonConsumables, subscriptions,
        [](const std::vector<Huawei::ProductInfoResult>& results) {
            // The whole result list is copied into the queued action, since the client's vector
            // lives only as long as its own call.
            OnMain([results] {
                Core::Debug::Log("[HuaweiSdk] OnObtainProductInfoSuccess");
                _onObtainProductError = nullptr;
                if (auto done = Take(_onObtainProductSuccess)) done(results);
            });
        },
        [](const Huawei::Failure& failure) {
            OnMain([failure] {
                LogFailure("[HuaweiSdk] OnObtainProductInfoFailure. Result Code: {0}", failure);
                _onObtainProductSuccess = nullptr;
                if (auto done = Take(_onObtainProductError)) done();
            });
        });
}

void HuaweiSdk::BuyProduct(const Huawei::ProductInfo& product, const std::string& payload,
                           std::function<void(const Huawei::PurchaseResultInfo&)> onSuccess,
                           std::function<void(std::int32_t)> onError) {
    Core::Debug::Log("[HuaweiSdk] BuyProduct");
    _onBuyProductSuccess = std::move(onSuccess);
    _onBuyProductError = std::move(onError);
    // Shared by the missing-client case and the client's own answer, so both log alike and reach
    // the caller on the main thread. It captures nothing, because the slots are static.
    auto failed = [](std::int32_t code) {
        OnMain([code] {
            Core::Debug::Log("[HuaweiSdk] OnBuyProductFailure");
            // The switch picks just the log text; the caller receives the code unchanged. 60051
            // logs "Product owned", while an unlisted 7 logs "BuyProduct ERROR7".
            switch (code) {
                case Huawei::OrderStateFailed:
                    Core::Debug::LogError("[HuaweiSdk] Order payment failed");
                    break;
                case Huawei::OrderProductOwned:
                    Core::Debug::LogError("[HuaweiSdk] Product owned");
                    break;
                case Huawei::OrderStateCanceled:
                    Core::Debug::LogError("[HuaweiSdk] User cancel payment");
                    break;
                default:
                    Core::Debug::LogError("[HuaweiSdk] BuyProduct ERROR" + std::to_string(code));
                    break;
            }
            _onBuyProductSuccess = nullptr;
            if (auto done = Take(_onBuyProductError)) done(code);
        });
    };
    if (!_iapManager) {
        failed(Huawei::OrderStateFailed);
        return;
    }
    _iapManager->BuyProduct(
        product, payload,
        [](const Huawei::PurchaseResultInfo& purchase) {
            OnMain([purchase] {
                Core::Debug::Log("[HuaweiSdk] OnBuyProductSuccess");
                _onBuyProductError = nullptr;
                if (auto done = Take(_onBuyProductSuccess)) done(purchase);
            });
        },
        failed);
}

// Nothing is reported back: without a client the call ends after the log line, and the caller
// cannot tell.
void HuaweiSdk::ConsumePurchase(const Huawei::PurchaseResultInfo& purchaseResultInfo) {
    Core::Debug::Log("[HuaweiSdk] ConsumePurchase");
    if (_iapManager) _iapManager->ConsumePurchase(purchaseResultInfo);
}

}  // namespace Quorlin::Game
