#include "device/sdks/ConsentSdk.h"

#include "device/desktop/DesktopConsentSdk.h"
#include "device/sdks/SdkSlot.h"

namespace Quorlin::Device {

namespace {
SdkSlot<ConsentSdk>& ConsentSdkSlot() {
    static SdkSlot<ConsentSdk> slot;
    return slot;
}
}  // namespace

Core::Shared<ConsentSdk> ConsentSdk::Current() {
    return ConsentSdkSlot().Current([] { return Core::Shared<ConsentSdk>(Core::MakeShared<DesktopConsentSdk>()); });
}

ConsentSdk::Override::Override(Core::Shared<ConsentSdk> sdk) : _previous(ConsentSdkSlot().Exchange(std::move(sdk))) {}

ConsentSdk::Override::~Override() { ConsentSdkSlot().Exchange(std::move(_previous)); }

}  // namespace Quorlin::Device
