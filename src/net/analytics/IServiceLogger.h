#pragma once

#include <memory>

namespace Quorlin::Game {

class AnalyticsService;
class EventData;
class IServiceHandler;

/// One delivery of a record to a service: picks the service's default or custom handler.
class IServiceLogger {
public:
    virtual ~IServiceLogger() = default;
    virtual void RegisterHandlers(AnalyticsService& service, std::unique_ptr<IServiceHandler> defaultHandler,
                                  std::unique_ptr<IServiceHandler> customHandler) = 0;
    virtual void LogEvent(const EventData& record) = 0;
};

}  // namespace Quorlin::Game
