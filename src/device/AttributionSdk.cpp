/*
 * Keeps one attribution SDK for the whole process in a function-local slot; Current hands the slot
 * a factory for the desktop version, and an Override swaps its SDK in, then puts the earlier one
 * back.
 */
#include "device/AttributionSdk.h"

#include "device/SdkSlot.h"
#include "device/desktop/DesktopAttributionSdk.h"

namespace Quorlin::Device {

namespace {
SdkSlot<AttributionSdk>& Slot() {
    static SdkSlot<AttributionSdk> slot;
    return slot;
}
}  // namespace

Core::Shared<AttributionSdk> AttributionSdk::Current() {
    return Slot().Current([] { return Core::Shared<AttributionSdk>(Core::MakeShared<DesktopAttributionSdk>()); });
}

AttributionSdk::Override::Override(Core::Shared<AttributionSdk> sdk) : _previous(Slot().Exchange(std::move(sdk))) {}

AttributionSdk::Override::~Override() { Slot().Exchange(std::move(_previous)); }

}  // namespace Quorlin::Device
