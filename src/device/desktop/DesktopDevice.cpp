#include "device/desktop/DesktopDevice.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "base/Log.h"
#include "device/JavaBridge.h"

namespace Quorlin::Device {

namespace {

// The plug-in's contract: the object names its messages go to and the methods it calls.
constexpr const char* PopupListenerObject = "PopupListiner";
constexpr const char* ReviewListenerObject = "StoreListener";
constexpr const char* DesktopReviewInfo = "desktop";

struct State {
    DesktopDevice::Facts facts;
    std::vector<DesktopDevice::Popup> popups;
    int reviewInitializations = 0;
    int reviewRequests = 0;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

DesktopDevice::Facts& DesktopDevice::Get() { return TheState().facts; }

void DesktopDevice::Reset() { TheState() = State(); }

std::string DesktopDevice::Language() {
    if (Get().language) return *Get().language;
    const char* lang = std::getenv("LANG");
    std::string text = lang ? lang : "";
    // "de_DE.UTF-8" -> "de"; "C" and "POSIX" say nothing.
    auto end = text.find_first_of("_.@");
    std::string code = text.substr(0, end);
    if (code.size() < 2 || code == "C" || code == "POSIX") return "en";
    return code;
}

std::string DesktopDevice::UsedRamMemory() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        double kilobytes = 0;
        if (fields >> kilobytes) return fmt::format("{:.1f} MB", kilobytes / 1024.0);
    }
    return "n/a";
}

const std::vector<DesktopDevice::Popup>& DesktopDevice::Popups() { return TheState().popups; }

void DesktopDevice::ShowPopup(Popup popup) {
    Core::Log::Info("[popup] {}: {} [{}]", popup.title, popup.message, popup.buttonText);
    TheState().popups.push_back(std::move(popup));
    if (Get().popupAnswersAtOnce) PressPopupButton();
}

void DesktopDevice::PressPopupButton() {
    if (TheState().popups.empty()) return;
    JavaBridge::SendMessage(PopupListenerObject, "OnClick", "ok");
}

int DesktopDevice::ReviewInitializations() { return TheState().reviewInitializations; }
int DesktopDevice::ReviewRequests() { return TheState().reviewRequests; }

void DesktopDevice::InitializeReview() { ++TheState().reviewInitializations; }

void DesktopDevice::CreateReview() {
    ++TheState().reviewRequests;
    // A desktop has no store to rate in: the flow completes without showing anything.
    JavaBridge::SendMessage(ReviewListenerObject, "OnRequestReviewFlowComplete", DesktopReviewInfo);
    JavaBridge::SendMessage(ReviewListenerObject, "OnLaunchReviewFlowComplete", DesktopReviewInfo);
}

}  // namespace Quorlin::Device
