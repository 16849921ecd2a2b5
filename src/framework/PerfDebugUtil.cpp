/*
 * Both stamp calls ignore their arguments and return a default stamp, with time 0 and an empty
 * tag.
 */
#include "framework/PerfDebugUtil.h"

namespace Quorlin::Core {

PerfStamp PerfDebugUtil::LogStamp(std::string_view tag, std::string_view color, const PerfStamp& sinceStamp) {
    (void)tag;
    (void)color;
    (void)sinceStamp;
    return {};
}

PerfStamp PerfDebugUtil::LogStampSinceLast(std::string_view tag, std::string_view color) {
    (void)tag;
    (void)color;
    return {};
}

}  // namespace Quorlin::Core
