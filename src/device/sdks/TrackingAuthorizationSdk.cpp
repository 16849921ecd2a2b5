#include "device/sdks/TrackingAuthorizationSdk.h"

#include "device/desktop/DesktopTrackingAuthorization.h"
#include "device/sdks/SdkSlot.h"

namespace Quorlin::Device {

namespace {
SdkSlot<TrackingAuthorizationSdk>& TrackingAuthorizationSdkSlot() {
    static SdkSlot<TrackingAuthorizationSdk> slot;
    return slot;
}
}  // namespace

Core::Shared<TrackingAuthorizationSdk> TrackingAuthorizationSdk::Current() {
    return TrackingAuthorizationSdkSlot().Current(
        [] { return Core::Shared<TrackingAuthorizationSdk>(Core::MakeShared<DesktopTrackingAuthorization>()); });
}

TrackingAuthorizationSdk::Override::Override(Core::Shared<TrackingAuthorizationSdk> sdk)
    : _previous(TrackingAuthorizationSdkSlot().Exchange(std::move(sdk))) {}

TrackingAuthorizationSdk::Override::~Override() { TrackingAuthorizationSdkSlot().Exchange(std::move(_previous)); }

}  // namespace Quorlin::Device
