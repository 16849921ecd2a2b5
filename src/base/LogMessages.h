#pragma once

#include <string_view>

#include "base/Event.h"
#include "base/Log.h"

namespace Quorlin::Core::Log {

/// Every log entry written on the main thread (message, stack trace, kind), for the tools that show
/// or forward the log while they are open. The main thread is the one that first asks for the event.
/// An entry written by a subscriber while the event is being raised is not raised again, so a
/// subscriber that fails to pass a line on cannot feed itself.
Event<std::string_view, std::string_view, LogType>& MessageReceived();

}  // namespace Quorlin::Core::Log
