#pragma once

#include <cstdint>
#include <memory>

#include "net/analytics/AnalyticsService.h"
#include "net/analytics/IServiceHandler.h"

namespace Quorlin::Game {

/// The social network's app events: ready once its sign-in SDK reports itself initialised.
class FacebookAnalyticsService : public AnalyticsService {
public:
    bool IsInitialized() const override;
    std::int32_t BroadcastChannel() const override;
    std::unique_ptr<IServiceLogger> ServiceLogger() override;
    void Initialize() override {}
};

/// The default events of this back end: it has none, so every record is ignored.
class FacebookDefaultHandler final : public IgnoringServiceHandler {};

class FacebookCustomHandler : public IServiceHandler {
public:
    void Handle(const EventData& record) override;
};

}  // namespace Quorlin::Game
