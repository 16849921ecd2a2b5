#pragma once

#include <mutex>
#include <utility>

#include "base/Ref.h"

namespace Quorlin::Device {

/// The slot behind an SDK's Current(): the stand-in made on first use unless a test put another
/// in place. Safe to read from any thread.
template <class Sdk>
class SdkSlot {
public:
    template <class MakeDefault>
    Core::Shared<Sdk> Current(MakeDefault&& makeDefault) {
        std::lock_guard hold(_lock);
        if (!_sdk) _sdk = makeDefault();
        return _sdk;
    }
    /// Puts `sdk` in place and returns the one before (possibly empty).
    Core::Shared<Sdk> Exchange(Core::Shared<Sdk> sdk) {
        std::lock_guard hold(_lock);
        return std::exchange(_sdk, std::move(sdk));
    }

private:
    std::mutex _lock;
    Core::Shared<Sdk> _sdk;
};

}  // namespace Quorlin::Device
