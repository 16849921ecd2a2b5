#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

namespace Quorlin::Game {

class IServiceLogger;

/// One analytics back end. The router hands it the records of its channel once it is initialised.
class AnalyticsService : public Core::Object {
public:
    /// The service can take records now.
    virtual bool IsInitialized() const = 0;
    /// The one channel value (EBroadcastChannel) that the service answers to.
    virtual std::int32_t BroadcastChannel() const = 0;
    /// Names of the records that go to the default handler.
    virtual const std::vector<std::string>& DefaultEvents() const;
    /// A new logger wired to this service and to new default and custom handlers.
    virtual std::unique_ptr<IServiceLogger> ServiceLogger() = 0;
    /// Start-up of the back end; runs once, when the service is added.
    virtual void Initialize() = 0;
};

}  // namespace Quorlin::Game
