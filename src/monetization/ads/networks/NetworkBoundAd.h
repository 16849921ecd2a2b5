#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "monetization/ads/AdsEventExecutor.h"
#include "monetization/ads/BaseAd.h"

namespace Quorlin::Game {

/// An ad bound to one advert object of a network SDK at a time. The SDK calls back on its own
/// thread; HandOff turns a method into such a callback, which only copies its arguments and runs
/// the method on the main thread, and only while the ad lives and is still bound to the same SDK
/// advert (a reload or a rebuilt set drops the calls of the advert before).
class NetworkBoundAd : public BaseAd {
public:
    using BaseAd::BaseAd;

protected:
    /// Forgets the calls of the SDK advert bound until now.
    void NewBinding() { ++_binding; }
    std::uint64_t Binding() const { return _binding; }

    template <class Self, class... A>
    std::function<void(A...)> HandOff(void (Self::*method)(A...)) {
        Core::Ref<Self> weak(static_cast<Self*>(this));
        auto binding = _binding;
        return [weak, binding, method](A... args) {
            AdsEventExecutor::ExecuteInUpdate([weak, binding, method, ... copies = std::decay_t<A>(args)] {
                auto self = weak.Lock();
                if (!self || self->Binding() != binding) return;
                ((*self).*method)(copies...);
            });
        };
    }

private:
    std::uint64_t _binding = 0;
};

}  // namespace Quorlin::Game
