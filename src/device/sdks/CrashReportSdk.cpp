#include "device/sdks/CrashReportSdk.h"

#include "device/desktop/DesktopCrashReportSdk.h"
#include "device/sdks/SdkSlot.h"

namespace Quorlin::Device {

namespace {
SdkSlot<CrashReportSdk>& CrashReportSdkSlot() {
    static SdkSlot<CrashReportSdk> slot;
    return slot;
}
}  // namespace

Core::Shared<CrashReportSdk> CrashReportSdk::Current() {
    return CrashReportSdkSlot().Current(
        [] { return Core::Shared<CrashReportSdk>(Core::MakeShared<DesktopCrashReportSdk>()); });
}

CrashReportSdk::Override::Override(Core::Shared<CrashReportSdk> sdk)
    : _previous(CrashReportSdkSlot().Exchange(std::move(sdk))) {}

CrashReportSdk::Override::~Override() { CrashReportSdkSlot().Exchange(std::move(_previous)); }

std::string DependencyStatusName(CrashReportSdk::DependencyStatus status) {
    switch (status) {
        case CrashReportSdk::DependencyStatus::Available:
            return "Available";
        case CrashReportSdk::DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case CrashReportSdk::DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case CrashReportSdk::DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case CrashReportSdk::DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

}  // namespace Quorlin::Device
