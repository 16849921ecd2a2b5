#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/desktop/SdkRecordFile.h"
#include "device/sdks/AttributionSdk.h"

namespace Quorlin::Device {

/// The desktop stand-in of the attribution service: records every call in "sdk-attribution.jsonl"
/// and answers each start, from a thread of its own, with the install attribution set here (an
/// organic install unless a campaign is set).
class DesktopAttributionSdk : public AttributionSdk {
public:
    static constexpr const char* FileName = "sdk-attribution.jsonl";

    ~DesktopAttributionSdk() override;

    void SetIsDebug(bool debug) override;
    void InitSdk(const std::string& devKey, const std::string& appId, const std::string& listenerObject) override;
    void SetCustomerUserId(const std::string& id) override;
    std::string GetInstallId() override;
    void StartSdk() override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void Log(const std::string& method, const std::string& text) override;
    std::map<std::string, std::string> ConversionDataToMap(const std::string& text) override;

    /// The attribution the next start answers with.
    std::string campaign;
    std::string adset;
    /// Answer with a failure instead.
    bool failConversion = false;

    /// Waits for the answers already on their way (tests).
    void WaitForAnswers();

private:
    std::string ConversionText() const;

    SdkRecordFile _file{FileName};
    std::mutex _lock;
    std::string _listenerObject;
    std::string _installId;
    std::vector<std::thread> _answers;
};

}  // namespace Quorlin::Device
