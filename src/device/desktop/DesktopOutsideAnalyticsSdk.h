#pragma once

#include "device/desktop/SdkRecordFile.h"
#include "device/sdks/OutsideAnalyticsSdk.h"

namespace Quorlin::Device {

/// The desktop stand-in of the engine's analytics and the social network's app events: records
/// every event, with its typed parameters, in "sdk-analytics.jsonl".
class DesktopOutsideAnalyticsSdk : public OutsideAnalyticsSdk {
public:
    static constexpr const char* FileName = "sdk-analytics.jsonl";

    bool EngineAnalyticsEnabled() override { return engineAnalyticsEnabled; }
    void EngineCustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    bool engineAnalyticsEnabled = true;

private:
    void Record(const char* call, const std::string& name, const AnalyticsParameters& parameters) const;

    SdkRecordFile _file{FileName};
};

}  // namespace Quorlin::Device
