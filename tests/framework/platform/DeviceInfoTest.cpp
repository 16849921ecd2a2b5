#include <gtest/gtest.h>

#include "device/desktop/DesktopDevice.h"
#include "framework/FrameworkFixture.h"
#include "framework/platform/FakeJava.h"
#include "framework/platform/deviceinfo/AndroidOSInfo.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "stage/host/Host.h"

namespace Quorlin::Core {
namespace {

using Device::DesktopDevice;
using Testing::FakeJava;

TEST(OSInfoTest, TheNeutralBasesKnowNothing) {
    OSInfo os;
    HardwareInfo hardware;
    EXPECT_EQ(os.SdkVersion(), 0);
    EXPECT_EQ(os.SystemVolume(), 0);
    for (const auto& text : {os.VersionCode(), os.Name(), os.ExternalPlatformName(), os.Version(), os.BundleVersion(),
                             os.SystemVersion(), os.SystemLanguage(), os.DeviceModel(), os.Resolution(),
                             os.EngineVersion(), os.GameVersion(), hardware.UsedRamMemory()})
        EXPECT_EQ(text, "n/a");
}

class DeviceInfoTest : public Testing::FrameworkTest {};

TEST_F(DeviceInfoTest, AndroidAnswersCallThePlugInAtEveryRead) {
    auto java = MakeShared<FakeJava>();
    Device::JavaRuntime::Override use(java);
    java->classes = {std::string(Device::JavaBridge::EnginePlayerClass), AndroidOSInfo::JavaClassName};
    java->Returns("StagePlayerActivity.field:currentActivity", java->MakeObject("activity"));
    java->Returns("DeviceInfoDelegate.GetBundleVersion", "1.4.0");
    java->Returns("DeviceInfoDelegate.GetVersionCode", std::int32_t{57});
    java->Returns("DeviceInfoDelegate.APIVersion", std::int32_t{33});
    java->Returns("DeviceInfoDelegate.GetSystemVolume", 0.25f);
    java->Returns("DeviceInfoDelegate.UsedRamMemory", "212 MB");

    AndroidOSInfo os;
    EXPECT_EQ(os.GameVersion(), "1.4.0.57");
    EXPECT_EQ(os.GameVersion(), "1.4.0.57");
    EXPECT_EQ(os.SdkVersion(), 33);
    EXPECT_EQ(os.SystemVolume(), 0.25f);
    EXPECT_EQ(AndroidHardwareInfo().UsedRamMemory(), "212 MB");
    const std::vector<std::string> once = {
        "StagePlayerActivity.field:currentActivity()", "DeviceInfoDelegate.GetBundleVersion(activity)",
        "StagePlayerActivity.field:currentActivity()", "DeviceInfoDelegate.GetVersionCode(activity)"};
    std::vector<std::string> expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    expected.insert(expected.end(),
                    {"DeviceInfoDelegate.APIVersion()", "StagePlayerActivity.field:currentActivity()",
                     "DeviceInfoDelegate.GetSystemVolume(activity)", "DeviceInfoDelegate.UsedRamMemory()"});
    EXPECT_EQ(java->calls, expected);

    // A failing plug-in call is not caught.
    java->answers["DeviceInfoDelegate.APIVersion"] = [](Device::JavaArgs) -> Device::JavaValue {
        throw Device::JavaException("java.lang.NoSuchMethodError: APIVersion");
    };
    EXPECT_THROW(os.SdkVersion(), Device::JavaException);
}

TEST_F(DeviceInfoTest, TheDesktopAnswersAsAnAndroidDevice) {
    DesktopDevice::Get().versionName = "2.1.3";
    DesktopDevice::Get().versionCode = 210;
    DesktopDevice::Get().language = "de";
    EXPECT_EQ(OperatingSystem::ExternalPlatformName(), "and");
    EXPECT_EQ(OperatingSystem::Name(), "AndroidOS");
    EXPECT_EQ(OperatingSystem::SystemVersion(), "");
    EXPECT_EQ(OperatingSystem::GameVersion(), "2.1.3.210");
    EXPECT_EQ(OperatingSystem::VersionCode(), "210");
    EXPECT_EQ(OperatingSystem::SdkVersion(), 34);
    EXPECT_EQ(OperatingSystem::SystemLanguage(), "de");
    EXPECT_EQ(OperatingSystem::Resolution(), "0x0");  // no window
    EXPECT_NE(Hardware::UsedRamMemory(), "n/a");
    EXPECT_FALSE(OperatingSystem::Windows::IsWSAPlayer());
    EXPECT_TRUE(OperatingSystem::iOS::CanOpenUrl("any"));
    EXPECT_EQ(OperatingSystem::WebGl::BrowserName(), "");
}

TEST_F(DeviceInfoTest, TheResolutionIsTheScreensWidthByHeightInPixels) {
    Stage::HostSettings settings;
    settings.size = {1080, 2400};
    settings.offscreen = true;
    settings.stepped = true;
    Stage::Host host(settings);
    EXPECT_EQ(OperatingSystem::Resolution(), "1080x2400");
}

TEST_F(DeviceInfoTest, InstalledAppsAreMatchedExactly) {
    DesktopDevice::Get().otherPackages = {"com.example.Social", "org.other"};
    struct Case {
        const char* name;
        bool installed;
    } cases[] = {{"com.example.Social", true},
                 {"com.example.social", false},
                 {"org.other", true},
                 {"org.othe", false},
                 {"", false},
                 {"com.quorlin.lumora", true}};
    for (const auto& c : cases) EXPECT_EQ(OperatingSystem::Android::IsAppInstalled(c.name), c.installed) << c.name;
}

TEST_F(DeviceInfoTest, AdvertisingIdIsEmptyAndLoggedWhenTheServicesAreMissing) {
    EXPECT_EQ(OperatingSystem::Android::RequestAdvertisingIdentifier(), "");
    EXPECT_TRUE(Logged("RequestAdvertisingIdentifier NotAvailable, description=java.io.IOException"));
    DesktopDevice::Get().advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    EXPECT_EQ(OperatingSystem::Android::RequestAdvertisingIdentifier(), "38400000-8cf0-11bd-b23e-10b96e40000d");
}

}  // namespace
}  // namespace Quorlin::Core
