#include "device/sdks/OutsideAnalyticsSdk.h"

#include "device/desktop/DesktopOutsideAnalyticsSdk.h"
#include "device/sdks/SdkSlot.h"

namespace Quorlin::Device {

namespace {
SdkSlot<OutsideAnalyticsSdk>& OutsideAnalyticsSdkSlot() {
    static SdkSlot<OutsideAnalyticsSdk> slot;
    return slot;
}
}  // namespace

Core::Shared<OutsideAnalyticsSdk> OutsideAnalyticsSdk::Current() {
    return OutsideAnalyticsSdkSlot().Current(
        [] { return Core::Shared<OutsideAnalyticsSdk>(Core::MakeShared<DesktopOutsideAnalyticsSdk>()); });
}

OutsideAnalyticsSdk::Override::Override(Core::Shared<OutsideAnalyticsSdk> sdk)
    : _previous(OutsideAnalyticsSdkSlot().Exchange(std::move(sdk))) {}

OutsideAnalyticsSdk::Override::~Override() { OutsideAnalyticsSdkSlot().Exchange(std::move(_previous)); }

}  // namespace Quorlin::Device
