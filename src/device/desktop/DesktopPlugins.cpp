/*
 * Builds the method tables of three plug-in classes and defines them in the DesktopJava it is
 * given. An entry checks its arguments, then reads from or forwards to DesktopDevice, or to
 * Stage::Audio for the volume. The entries capture nothing, so an answer reflects the device's
 * state at the time of the call.
 */
#include "device/desktop/DesktopClasses.h"
#include "device/desktop/DesktopDevice.h"
#include "device/desktop/DesktopJava.h"
#include "stage/audio/Audio.h"

namespace Quorlin::Device {

namespace {

// The count is checked first because args[0] may be read only once it is known to exist. The
// object is tested for null and not used further; `where` names the method in both errors.
void NeedActivity(JavaArgs args, std::string_view where) {
    DesktopJava::ExpectArgs(args, 1, where);
    if (!args[0].AsObject()) throw JavaException("java.lang.NullPointerException: " + std::string(where));
}

DesktopJava::ClassTable DeviceInfo() {
    DesktopJava::ClassTable table;
    table.methods.emplace("APIVersion", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 0, "DeviceInfoDelegate.APIVersion");
        // The braces make the compiler reject a narrowing conversion, and the explicit type
        // settles which JavaValue is built.
        return JavaValue(std::int32_t{DesktopDevice::Get().apiLevel});
    });
    table.methods.emplace("GetSystemVolume", [](JavaArgs args) {
        NeedActivity(args, "DeviceInfoDelegate.GetSystemVolume");
        // The game's own master volume stands for the system volume, so a change of one shows up
        // in the other.
        return JavaValue(Stage::Audio::MasterVolume());
    });
    table.methods.emplace("GetVersionCode", [](JavaArgs args) {
        NeedActivity(args, "DeviceInfoDelegate.GetVersionCode");
        return JavaValue(std::int32_t{DesktopDevice::Get().versionCode});
    });
    table.methods.emplace("GetBundleVersion", [](JavaArgs args) {
        NeedActivity(args, "DeviceInfoDelegate.GetBundleVersion");
        return JavaValue(DesktopDevice::Get().versionName);
    });
    table.methods.emplace("GetSystemLanguage", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 0, "DeviceInfoDelegate.GetSystemLanguage");
        return JavaValue(DesktopDevice::Language());
    });
    table.methods.emplace("UsedRamMemory", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 0, "DeviceInfoDelegate.UsedRamMemory");
        return JavaValue(DesktopDevice::UsedRamMemory());
    });
    return table;
}

DesktopJava::ClassTable Popup() {
    DesktopJava::ClassTable table;
    table.methods.emplace("ShowMessagePopup", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 3, "PopupDelegate.ShowMessagePopup");
        // The three strings fill the popup by position, so their order matters.
        DesktopDevice::ShowPopup({args[0].AsString(), args[1].AsString(), args[2].AsString()});
        return JavaValue();
    });
    return table;
}

// Both entries only forward; that Initialize comes before CreateReview is not checked here.
DesktopJava::ClassTable Review() {
    DesktopJava::ClassTable table;
    table.methods.emplace("Initialize", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 0, "ReviewDelegate.Initialize");
        DesktopDevice::InitializeReview();
        return JavaValue();
    });
    table.methods.emplace("CreateReview", [](JavaArgs args) {
        DesktopJava::ExpectArgs(args, 0, "ReviewDelegate.CreateReview");
        DesktopDevice::CreateReview();
        return JavaValue();
    });
    return table;
}

}  // namespace

void DesktopClasses::DefinePlugins(DesktopJava& java) {
    // These strings are the keys the classes are defined under, so they have to match the names
    // callers use, letter for letter.
    java.Define("qzplugins.com.deviceinfo.DeviceInfoDelegate", DeviceInfo());
    java.Define("qzplugins.com.popup.PopupDelegate", Popup());
    java.Define("qzplugins.com.inappreview.ReviewDelegate", Review());
}

}  // namespace Quorlin::Device
