#pragma once

namespace Quorlin::Core {

/// Whether the application has started quitting: objects destroyed from then on skip their
/// dispose-before-destroy checks.
class AppQuitUtil {
public:
    static inline bool isAppQuitting = false;
};

}  // namespace Quorlin::Core
