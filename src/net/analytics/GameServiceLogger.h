#pragma once

#include <memory>

#include "net/analytics/IServiceLogger.h"

namespace Quorlin::Game {

/// The logger every service makes for one delivery: the service's default events go to the
/// default handler, everything else to the custom one.
class GameServiceLogger : public IServiceLogger {
public:
    void RegisterHandlers(AnalyticsService& service, std::unique_ptr<IServiceHandler> defaultHandler,
                          std::unique_ptr<IServiceHandler> customHandler) override;
    void LogEvent(const EventData& record) override;

    /// A logger over the service with new handlers of the two given classes.
    template <class Default, class Custom>
    static std::unique_ptr<IServiceLogger> Make(AnalyticsService& service) {
        auto logger = std::make_unique<GameServiceLogger>();
        logger->RegisterHandlers(service, std::make_unique<Default>(), std::make_unique<Custom>());
        return logger;
    }

private:
    AnalyticsService* _analyticsService = nullptr;
    std::unique_ptr<IServiceHandler> _defaultHandler;
    std::unique_ptr<IServiceHandler> _customHandler;
};

}  // namespace Quorlin::Game
