/*
 * Rethrows the exception in flight to learn its type, so a failing handler is logged and goes no
 * further.
 */
#include "base/Event.h"

#include <exception>

#include "base/Log.h"

namespace Quorlin::Core::Detail {

void LogHandlerFailure() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception in an event handler");
    }
}

}  // namespace Quorlin::Core::Detail
