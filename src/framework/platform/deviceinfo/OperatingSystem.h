#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Quorlin::Core {

class OSInfo;
class HardwareInfo;

/// Makes the platform's device answers.
class OSInfoFactory {
public:
    static std::unique_ptr<OSInfo> Create();
};
class HardwareInfoFactory {
public:
    static std::unique_ptr<HardwareInfo> Create();
};

/// The device, the system and the app's version, forwarded to the platform's OSInfo made on first
/// use. Nothing is cached: every read asks the platform.
class OperatingSystem {
public:
    /// The players the game is built as.
    enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, WebGLPlayer, WindowsPlayer, LinuxPlayer };
    /// The player this build runs as: the Android player, on the device and on the desktop
    /// that stands in for it. Tests stand another player in with SetPlatform.
    static RuntimePlatform Platform() { return _platform; }
    static void SetPlatform(RuntimePlatform platform) { _platform = platform; }
    /// The game runs as the browser player.
    static bool IsWebPlayer() { return _platform == RuntimePlatform::WebGLPlayer; }

    static std::int32_t SdkVersion();
    static float SystemVolume();
    static std::string VersionCode();
    static std::string Name();
    /// The short platform name sent with every server request, event and report: "and".
    static std::string ExternalPlatformName();
    static std::string Version();
    static std::string BundleVersion();
    static std::string SystemVersion();
    static std::string SystemLanguage();
    static std::string DeviceModel();
    static std::string Resolution();
    static std::string EngineVersion();
    /// The version name and code, "1.4.0.57".
    static std::string GameVersion();

    class Android {
    public:
        /// Whether a package of exactly this name (case counts) is installed.
        static bool IsAppInstalled(std::string_view packageName);
        /// The advertising id, or the empty text (logged) when there is none.
        static std::string RequestAdvertisingIdentifier();
    };
    class Windows {
    public:
        static bool IsWSAPlayer() { return false; }
    };
    class iOS {  // NOLINT(readability-identifier-naming): the platform's own spelling
    public:
        static bool CanOpenUrl(std::string_view) { return true; }
    };
    class WebGl {
    public:
        static std::string BrowserName() { return {}; }
        static std::string BrowserVersion() { return {}; }
    };

private:
    static OSInfo& Info();

    static inline RuntimePlatform _platform = RuntimePlatform::Android;
};

/// The memory the game uses, forwarded like OperatingSystem.
class Hardware {
public:
    static std::string UsedRamMemory();
};

}  // namespace Quorlin::Core
