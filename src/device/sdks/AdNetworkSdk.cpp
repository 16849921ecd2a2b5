/*
 * Keeps one process-wide slot for each of the two advert networks. Current passes its slot a maker
 * for the desktop implementation, while an Override swaps its own object in and puts the earlier
 * one back when destroyed.
 */
#include "device/desktop/DesktopAdNetworks.h"
#include "device/sdks/AdNetworkMainSdk.h"
#include "device/sdks/AdNetworkSecondarySdk.h"
#include "device/sdks/SdkSlot.h"

namespace Quorlin::Device {

namespace {
SdkSlot<AdNetworkMainSdk>& MainSlot() {
    static SdkSlot<AdNetworkMainSdk> slot;
    return slot;
}
SdkSlot<AdNetworkSecondarySdk>& SecondarySlot() {
    static SdkSlot<AdNetworkSecondarySdk> slot;
    return slot;
}
}  // namespace

Core::Shared<AdNetworkMainSdk> AdNetworkMainSdk::Current() {
    return MainSlot().Current(
        [] { return Core::Shared<AdNetworkMainSdk>(Core::MakeShared<DesktopAdNetworkMainSdk>()); });
}

AdNetworkMainSdk::Override::Override(Core::Shared<AdNetworkMainSdk> sdk)
    : _previous(MainSlot().Exchange(std::move(sdk))) {}

// Overrides must end in reverse order. If B replaces A and C replaces B, ending B first puts A
// back, and ending C then leaves B in the slot.
AdNetworkMainSdk::Override::~Override() { MainSlot().Exchange(std::move(_previous)); }

Core::Shared<AdNetworkSecondarySdk> AdNetworkSecondarySdk::Current() {
    return SecondarySlot().Current(
        [] { return Core::Shared<AdNetworkSecondarySdk>(Core::MakeShared<DesktopAdNetworkSecondarySdk>()); });
}

AdNetworkSecondarySdk::Override::Override(Core::Shared<AdNetworkSecondarySdk> sdk)
    : _previous(SecondarySlot().Exchange(std::move(sdk))) {}

AdNetworkSecondarySdk::Override::~Override() { SecondarySlot().Exchange(std::move(_previous)); }

}  // namespace Quorlin::Device
