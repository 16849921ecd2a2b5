#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/desktop/DesktopAdNetwork.h"
#include "device/sdks/AdNetworkMainSdk.h"
#include "device/sdks/AdNetworkSecondarySdk.h"

namespace Quorlin::Device {

/// The desktop stand-in of the main advert network. Records its calls in "sdk-ads-main.jsonl";
/// its shows are stand-in dialogs of "ads.admob". Starting it takes one answer on its thread.
class DesktopAdNetworkMainSdk : public AdNetworkMainSdk {
public:
    static constexpr const char* FileName = "sdk-ads-main.jsonl";
    static constexpr const char* DialogSdk = "ads.admob";

    DesktopAdNetworkMainSdk();

    void Initialize(std::function<void()> onDone) override;
    void SetTestDevices(const std::vector<std::string>& deviceIds) override;
    void Load(AdFormat format, const std::string& unitId, LoadDone onDone) override;
    Core::Shared<NetworkBanner> CreateBanner(const std::string& unitId) override;
    void SetMediatedConsent(const std::string& network, const std::string& key, const std::string& value) override;

    /// The knobs and the thread shared with the secondary stand-in.
    DesktopAdNetwork& Network() { return *_network; }
    int InitializeCount() const { return _initializeCount; }
    /// The consent settings given, "network.key" to value (tests).
    std::map<std::string, std::string> mediatedConsent;

private:
    std::shared_ptr<DesktopAdNetwork> _network;
    int _initializeCount = 0;
};

/// The desktop stand-in of the secondary advert network. Records its calls in
/// "sdk-ads-secondary.jsonl"; its shows are stand-in dialogs of "ads.yandex".
class DesktopAdNetworkSecondarySdk : public AdNetworkSecondarySdk {
public:
    static constexpr const char* FileName = "sdk-ads-secondary.jsonl";
    static constexpr const char* DialogSdk = "ads.yandex";

    DesktopAdNetworkSecondarySdk();

    void SetUserConsent(bool consent) override;
    Core::Shared<NetworkAd> CreateAd(AdFormat format, const std::string& blockId) override;
    Core::Shared<NetworkBanner> CreateBanner(const std::string& blockId) override;

    DesktopAdNetwork& Network() { return *_network; }
    /// The last consent given; unset until one is (tests).
    std::optional<bool> userConsent;

private:
    std::shared_ptr<DesktopAdNetwork> _network;
};

}  // namespace Quorlin::Device
