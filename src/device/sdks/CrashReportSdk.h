#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Device {

/// The crash-report service and the analytics that comes with it.
class CrashReportSdk {
public:
    /// The answer of the dependency check.
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailableOther
    };

    virtual ~CrashReportSdk() = default;

    /// Checks that the service can run; `done` is called once, on another thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    /// An analytics event; every value in its text form, in order.
    virtual void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) = 0;
    /// A custom key of the crash reports.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;

    static Core::Shared<CrashReportSdk> Current();
    class Override {
    public:
        explicit Override(Core::Shared<CrashReportSdk> sdk);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<CrashReportSdk> _previous;
    };
};

std::string DependencyStatusName(CrashReportSdk::DependencyStatus status);

}  // namespace Quorlin::Device
