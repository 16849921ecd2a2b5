#pragma once

#include <cstdint>
#include <memory>

#include "net/analytics/AnalyticsService.h"
#include "net/analytics/IServiceHandler.h"

namespace Quorlin::Game {

/// A product-analytics back end that the game builds but never adds: its handler makes parameter
/// maps and sends nothing.
class AmplitudeAnalyticsService : public AnalyticsService {
public:
    bool IsInitialized() const override { return _initialized; }
    std::int32_t BroadcastChannel() const override;
    std::unique_ptr<IServiceLogger> ServiceLogger() override;
    void Initialize() override { _initialized = true; }

private:
    bool _initialized = false;
};

/// The default events of this back end: it has none, so every record is ignored.
class AmplitudeDefaultHandler final : public IgnoringServiceHandler {};

class AmplitudeCustomHandler : public IServiceHandler {
public:
    void Handle(const EventData& record) override;
};

}  // namespace Quorlin::Game
