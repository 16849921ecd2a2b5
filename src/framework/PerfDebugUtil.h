#pragma once

#include <string>
#include <string_view>

namespace Quorlin::Core {

/// A performance time stamp: when it was taken and what it marked.
struct PerfStamp {
    float time = 0;
    std::string tag;
};

/// The hook for performance time stamps. Switched off: stamps are empty and nothing is written.
class PerfDebugUtil {
public:
    static constexpr bool ENABLED = false;

    /// Stamps `tag`, measured from `sinceStamp` (an empty stamp for none); `color` is six hex digits.
    static PerfStamp LogStamp(std::string_view tag, std::string_view color, const PerfStamp& sinceStamp = {});
    static PerfStamp LogStampSinceLast(std::string_view tag, std::string_view color);
};

}  // namespace Quorlin::Core
