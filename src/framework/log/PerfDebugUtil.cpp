/*
 * Logs the seconds between an earlier stamp and now, and keeps the new stamp as the start for
 * LogStampSinceLast; ENABLED picks the branch at compile time.
 */
#include "framework/log/PerfDebugUtil.h"

#include "framework/Debug.h"
#include "stage/scene/Time.h"

namespace Quorlin::Core {

PerfDebugUtil::PerfStamp PerfDebugUtil::LogStamp(std::string_view tag, std::string_view color,
                                                 const PerfStamp& sinceStamp) {
    if constexpr (!ENABLED) {
        (void)tag, (void)color, (void)sinceStamp;
        return {};
    } else {
        PerfStamp stamp{static_cast<float>(Stage::Time::RealNow()), std::string(tag)};
        if constexpr (HTML_ENABLED) {
            QZ_LOG_FORMAT("<color=#{0}>{1}</color> +{2:0.000}s", color, tag, stamp.time - sinceStamp.time);
        } else {
            QZ_LOG_FORMAT("{0} +{1:0.000}s", tag, stamp.time - sinceStamp.time);
        }
        // Stored after the line is written: LogStampSinceLast passes _lastStamp itself by
        // reference, so storing it earlier would make the difference 0.
        _lastStamp = stamp;
        return stamp;
    }
}

PerfDebugUtil::PerfStamp PerfDebugUtil::LogStampSinceLast(std::string_view tag, std::string_view color) {
    return LogStamp(tag, color, _lastStamp);
}

}  // namespace Quorlin::Core
