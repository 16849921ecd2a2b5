#include "device/desktop/DesktopAdNetworks.h"

namespace Quorlin::Device {

DesktopAdNetworkMainSdk::DesktopAdNetworkMainSdk()
    : _network(std::make_shared<DesktopAdNetwork>(DialogSdk, FileName, "StandInMediationAdapter")) {}

void DesktopAdNetworkMainSdk::Initialize(std::function<void()> onDone) {
    ++_initializeCount;
    _network->Record("initialize", {});
    // Post waits for the worker, so `onDone` has run by the time this returns, unless the caller
    // is on the network's thread.
    _network->Post([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void DesktopAdNetworkMainSdk::SetTestDevices(const std::vector<std::string>& deviceIds) {
    std::string list;
    // Joined with commas and no trailing one: "a" and "b" give "a,b".
    for (const auto& id : deviceIds) list += (list.empty() ? "" : ",") + id;
    _network->Record("setTestDevices", {}, list);
}

void DesktopAdNetworkMainSdk::Load(AdFormat format, const std::string& unitId, LoadDone onDone) {
    auto ad = std::make_shared<DesktopNetworkAd>(_network, format, unitId);
    // The filled advert is handed over with its load answer, as the network does.
    NetworkAd::Listener listener;
    // Both handlers need the one callback, so they share it instead of each holding a copy.
    auto done = std::make_shared<LoadDone>(std::move(onDone));
    // A strong pointer here would make a cycle, as the advert owns the listener. After a silent
    // load nothing holds the advert, so it goes when this returns and `onDone` is not called.
    std::weak_ptr<DesktopNetworkAd> weak = ad;  // the answer on its way keeps the advert
    listener.onLoaded = [done, weak] {
        if (auto filled = weak.lock(); filled && *done) (*done)(Core::Shared<NetworkAd>(filled), LoadError{});
    };
    listener.onFailedToLoad = [done](const std::string& message, int code) {
        if (*done) (*done)(Core::Shared<NetworkAd>(), LoadError{message, code});
    };
    // The listener has to be in place first, since the answer may already run during Load.
    ad->SetListener(std::move(listener));
    ad->Load();
}

Core::Shared<NetworkBanner> DesktopAdNetworkMainSdk::CreateBanner(const std::string& unitId) {
    return Core::Shared<NetworkBanner>(std::make_shared<DesktopNetworkBanner>(_network, unitId));
}

void DesktopAdNetworkMainSdk::SetMediatedConsent(const std::string& network, const std::string& key,
                                                 const std::string& value) {
    // A repeated key overwrites the map entry, while the record gets a line for each call.
    mediatedConsent[network + "." + key] = value;
    _network->Record("setMediatedConsent", {}, network + "." + key + "=" + value);
}

DesktopAdNetworkSecondarySdk::DesktopAdNetworkSecondarySdk()
    : _network(std::make_shared<DesktopAdNetwork>(DialogSdk, FileName, "StandInSecondaryAdapter")) {}

void DesktopAdNetworkSecondarySdk::SetUserConsent(bool consent) {
    userConsent = consent;
    _network->Record("setUserConsent", {}, consent ? "true" : "false");
}

Core::Shared<NetworkAd> DesktopAdNetworkSecondarySdk::CreateAd(AdFormat format, const std::string& blockId) {
    return Core::Shared<NetworkAd>(std::make_shared<DesktopNetworkAd>(_network, format, blockId));
}

Core::Shared<NetworkBanner> DesktopAdNetworkSecondarySdk::CreateBanner(const std::string& blockId) {
    return Core::Shared<NetworkBanner>(std::make_shared<DesktopNetworkBanner>(_network, blockId));
}

}  // namespace Quorlin::Device
