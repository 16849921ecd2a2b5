/*
 * Holds the process's one AnalyticsController and turns a record's channel mask into the list of
 * targets that controller works with. InitializeServices has to run first: until then, and after
 * Reset, both AddService and LogEvent do nothing.
 */
#include "net/analytics/GameAnalyticsController.h"

#include <array>
#include <memory>

#include "net/analytics/AnalyticsController.h"
#include "net/analytics/AnalyticsService.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/EventData.h"

namespace Quorlin::Game {

namespace {

std::unique_ptr<AnalyticsController>& BaseAnalytics() {
    static std::unique_ptr<AnalyticsController> baseAnalytics;
    return baseAnalytics;
}

constexpr std::array AllChannels = {EBroadcastChannel::Default,   EBroadcastChannel::Facebook,
                                    EBroadcastChannel::AppsFlyer, EBroadcastChannel::Engine,
                                    EBroadcastChannel::Quorlin,   EBroadcastChannel::Amplitude,
                                    EBroadcastChannel::Yandex,    EBroadcastChannel::Firebase};

}  // namespace

void GameAnalyticsController::InitializeServices(const std::vector<Core::Shared<AnalyticsService>>& services) {
    // The new controller starts its services before it replaces the old one, so a record logged
    // during their start-up still goes to the earlier router, or nowhere if there is none.
    BaseAnalytics() = std::make_unique<AnalyticsController>(services);
}

void GameAnalyticsController::AddService(Core::Shared<AnalyticsService> service) {
    if (auto* controller = Controller()) controller->AddService(std::move(service));
}

void GameAnalyticsController::LogEvent(const EventData& record) {
    if (auto* controller = Controller()) controller->LogEvent(TargetChannels(record.BroadcastChannel()), record);
}

std::vector<std::int32_t> GameAnalyticsController::TargetChannels(std::int32_t mask) {
    std::vector<std::int32_t> targets;
    for (auto channel : AllChannels) {
        auto bits = ToMask(channel);
        // A channel is a target when it has no bit outside the mask. Mask 296 (256 + 32 + 8)
        // yields Engine (8) and Firebase (296), but not Amplitude (50), whose bits 16 and 2 are
        // missing.
        if ((bits & ~mask) == 0) targets.push_back(bits);
    }
    return targets;
}

AnalyticsController* GameAnalyticsController::Controller() { return BaseAnalytics().get(); }

void GameAnalyticsController::Reset() { BaseAnalytics().reset(); }

}  // namespace Quorlin::Game
