#pragma once

#include <string>
#include <string_view>

namespace Quorlin::Core {

/// One performance time stamp; the empty stamp is time 0 without a tag.
struct PerfStamp {
    float time = 0;  ///< real seconds since start-up
    std::string tag;
};

/// The hook for performance time stamps that the process containers write. Switched off: every
/// call returns the empty stamp and writes nothing.
class PerfDebugUtil {
public:
    static constexpr bool ENABLED = false;
    static constexpr bool HTML_ENABLED = false;

    using PerfStamp = Core::PerfStamp;

    /// Writes `tag` with the seconds since `sinceStamp` (when switched on) and returns the new stamp.
    static PerfStamp LogStamp(std::string_view tag, std::string_view color, const PerfStamp& sinceStamp);
    static PerfStamp LogStampSinceLast(std::string_view tag, std::string_view color);

private:
    static inline PerfStamp _lastStamp;
};

}  // namespace Quorlin::Core
