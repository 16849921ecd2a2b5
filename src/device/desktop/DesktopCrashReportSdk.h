#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/desktop/SdkRecordFile.h"
#include "device/sdks/CrashReportSdk.h"

namespace Quorlin::Device {

/// The desktop stand-in of the crash-report service: records every call in
/// "sdk-crash-reports.jsonl" and answers the dependency check from a thread of its own.
class DesktopCrashReportSdk : public CrashReportSdk {
public:
    static constexpr const char* FileName = "sdk-crash-reports.jsonl";

    ~DesktopCrashReportSdk() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetCrashCollectionEnabled(bool enabled) override;
    void SetVerboseLogging(bool verbose) override;
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& id) override;

    /// What the dependency check answers.
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    /// The custom keys set so far, as a crash report would carry them.
    std::map<std::string, std::string> CustomKeys();
    /// Waits for the answers already on their way (tests).
    void WaitForAnswers();

private:
    SdkRecordFile _file{FileName};
    std::mutex _lock;
    std::map<std::string, std::string> _customKeys;
    std::vector<std::thread> _answers;
};

}  // namespace Quorlin::Device
