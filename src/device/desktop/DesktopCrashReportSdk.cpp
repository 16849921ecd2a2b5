#include "device/desktop/DesktopCrashReportSdk.h"

namespace Quorlin::Device {

namespace {
Core::FieldTree OneValue(const char* key, Core::FieldTree value) {
    auto map = Core::FieldTree::MakeMap();
    map.Members()[key] = std::move(value);
    return map;
}
}  // namespace

DesktopCrashReportSdk::~DesktopCrashReportSdk() { WaitForAnswers(); }

void DesktopCrashReportSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    auto status = dependencyStatus;
    _file.Append("checkDependencies", OneValue("status", DependencyStatusName(status)));
    std::lock_guard hold(_lock);
    _answers.emplace_back([done = std::move(done), status] {
        if (done) done(status);
    });
}

void DesktopCrashReportSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    _file.Append("setAnalyticsCollectionEnabled", OneValue("enabled", enabled));
}

void DesktopCrashReportSdk::SetCrashCollectionEnabled(bool enabled) {
    _file.Append("setCrashCollectionEnabled", OneValue("enabled", enabled));
}

void DesktopCrashReportSdk::SetVerboseLogging(bool verbose) {
    _file.Append("setVerboseLogging", OneValue("verbose", verbose));
}

void DesktopCrashReportSdk::LogEvent(const std::string& name,
                                     const std::vector<std::pair<std::string, std::string>>& values) {
    auto parameters = Core::FieldTree::MakeMap();
    for (const auto& [key, value] : values) parameters.Members()[key] = Core::FieldTree(value);
    auto line = OneValue("name", name);
    line.Members()["parameters"] = std::move(parameters);
    _file.Append("logEvent", std::move(line));
}

void DesktopCrashReportSdk::SetCustomKey(const std::string& key, const std::string& value) {
    {
        std::lock_guard hold(_lock);
        _customKeys[key] = value;
    }
    auto line = OneValue("key", key);
    line.Members()["value"] = Core::FieldTree(value);
    _file.Append("setCustomKey", std::move(line));
}

void DesktopCrashReportSdk::SetUserId(const std::string& id) { _file.Append("setUserId", OneValue("id", id)); }

std::map<std::string, std::string> DesktopCrashReportSdk::CustomKeys() {
    std::lock_guard hold(_lock);
    return _customKeys;
}

void DesktopCrashReportSdk::WaitForAnswers() {
    std::vector<std::thread> answers;
    {
        std::lock_guard hold(_lock);
        answers.swap(_answers);
    }
    for (auto& answer : answers)
        if (answer.joinable()) answer.join();
}

}  // namespace Quorlin::Device
