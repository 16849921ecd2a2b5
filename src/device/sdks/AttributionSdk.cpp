/*
 * Holds the attribution service in one process-wide slot, with a desktop implementation as the
 * default that Current supplies and Override temporarily displaces.
 */
#include "device/sdks/AttributionSdk.h"

#include "device/desktop/DesktopAttributionSdk.h"
#include "device/sdks/SdkSlot.h"

namespace Quorlin::Device {

namespace {
SdkSlot<AttributionSdk>& AttributionSdkSlot() {
    static SdkSlot<AttributionSdk> slot;
    return slot;
}
}  // namespace

Core::Shared<AttributionSdk> AttributionSdk::Current() {
    return AttributionSdkSlot().Current(
        [] { return Core::Shared<AttributionSdk>(Core::MakeShared<DesktopAttributionSdk>()); });
}

AttributionSdk::Override::Override(Core::Shared<AttributionSdk> sdk)
    : _previous(AttributionSdkSlot().Exchange(std::move(sdk))) {}

// Puts back what the constructor took out, so nested overrides must end innermost first.
AttributionSdk::Override::~Override() { AttributionSdkSlot().Exchange(std::move(_previous)); }

}  // namespace Quorlin::Device
