/*
 * Routes a record to one of two handlers by looking up its name in the service's default events.
 * RegisterHandlers must run first, since without a service LogEvent drops the record.
 */
#include "net/analytics/GameServiceLogger.h"

#include <algorithm>

#include "net/analytics/AnalyticsService.h"
#include "net/analytics/EventData.h"
#include "net/analytics/IServiceHandler.h"

namespace Quorlin::Game {

void GameServiceLogger::RegisterHandlers(AnalyticsService& service, std::unique_ptr<IServiceHandler> defaultHandler,
                                         std::unique_ptr<IServiceHandler> customHandler) {
    // The service is borrowed and must outlive this logger; the handlers are owned.
    _analyticsService = &service;
    _defaultHandler = std::move(defaultHandler);
    _customHandler = std::move(customHandler);
}

void GameServiceLogger::LogEvent(const EventData& record) {
    if (!_analyticsService) return;
    const auto& defaults = _analyticsService->DefaultEvents();
    bool isDefault = std::find(defaults.begin(), defaults.end(), record.Name()) != defaults.end();
    auto& handler = isDefault ? _defaultHandler : _customHandler;
    // A null handler means the record is skipped.
    if (handler) handler->Handle(record);
}

}  // namespace Quorlin::Game
