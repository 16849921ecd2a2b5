#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Game {

/// The support mail the library error window offers, opened with a text before the device lines.
class ISupportMailPort {
public:
    virtual ~ISupportMailPort() = default;
    virtual void OpenSupportMail(const std::string& bodyPrefix) = 0;
};

/// The ports of the library check; empty until the app wires them.
class LibrarySwitchPorts {
public:
    /// The support mail (GameFeedbackSupportMail, set by the app).
    static Core::Shared<ISupportMailPort> SupportMail;
    static void Reset();
};

}  // namespace Quorlin::Game
