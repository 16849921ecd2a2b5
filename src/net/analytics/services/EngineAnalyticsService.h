#pragma once

#include <cstdint>
#include <memory>

#include "net/analytics/AnalyticsService.h"
#include "net/analytics/IServiceHandler.h"

namespace Quorlin::Game {

/// The engine's own analytics: ready while it reports itself enabled.
class EngineAnalyticsService : public AnalyticsService {
public:
    bool IsInitialized() const override;
    std::int32_t BroadcastChannel() const override;
    std::unique_ptr<IServiceLogger> ServiceLogger() override;
    void Initialize() override {}
};

/// The default events of this back end: it has none, so every record is ignored.
class EngineDefaultHandler final : public IgnoringServiceHandler {};

class EngineCustomHandler : public IServiceHandler {
public:
    void Handle(const EventData& record) override;
};

}  // namespace Quorlin::Game
