#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

using Core::Shared;

class ResponseTargeting;
struct TargetingData;
class SettingsController;

namespace Save {
class PlayerData;
}

/// Decides whether the player on this device matches a server targeting set. Results are kept
/// per set until the next flush of the save, so repeated checks between flushes are lookups.
class TargetingEvaluator : public Core::Object {
public:
    /// What the evaluator reads of the device; by default the device facade's answers.
    struct Device {
        std::string gameVersion;
        std::string platform;
        std::int32_t sdkVersion = 0;
        /// Megabytes.
        std::int32_t memory = 0;
        /// The platform's English name without spaces, such as "ChineseSimplified".
        std::string systemLanguage;
        static Device FromPlatform();
    };

    /// What the evaluator reads of the player: the document, the settings and the clocks.
    struct Inputs {
        const Save::PlayerData* data = nullptr;
        const SettingsController* settings = nullptr;
        /// UTC milliseconds now, and the game clock in seconds.
        std::int64_t utcNowMilliseconds = 0;
        std::int32_t gameClockSeconds = 0;
    };

    TargetingEvaluator();

    /// The cached result for an equal set evaluated since the last flush, else a new evaluation.
    bool Check(const std::vector<Shared<ResponseTargeting>>& targeting, const Inputs& inputs);
    /// Evaluates without the cache. Throws std::runtime_error for a rule naming a record the
    /// content library does not have, or a version bound that is not a number.
    bool Evaluate(const std::vector<Shared<ResponseTargeting>>& targeting, const Inputs& inputs);
    /// Each flush of the save: forget the results.
    void ResetCache();

    void SetDevice(Device device) { _device = std::move(device); }
    const Device& GetDevice() const { return _device; }

    /// Whether a dotted game version lies within the bounds (an empty bound is open); throws
    /// std::runtime_error for a part that is not a number.
    static bool VersionWithin(const std::string& version, const std::string& min, const std::string& max);

private:
    bool EntryHolds(const TargetingData& rule, const Inputs& inputs);
    double LatestPaymentMilliseconds(const Save::PlayerData& data);

    Device _device;
    std::map<std::string, bool> _lastTargetingResult;
    bool _canCheckTargeting = true;
    double _lastTimePaymentTargetingResult = -1;
    std::int64_t _countOfPaymentsTargetingResult = -1;
    double _lastRecordedPayment = -1;
};

}  // namespace Quorlin::Game
