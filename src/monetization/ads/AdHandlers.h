#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Handle.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "monetization/ads/AdTypes.h"

namespace Quorlin::Stage {
struct RoutineTag;
}

namespace Quorlin::Game {

class AdService;
class BaseAd;
class IAdApi;

/// A started frame-stepped routine of the ads layer.
using AdRoutineHandle = Core::Handle<Stage::RoutineTag>;

/// Runs the ads layer's frame-stepped routines.
class IAdCoroutineHandler {
public:
    virtual ~IAdCoroutineHandler() = default;
    /// Nothing when no frame hub can run it.
    virtual std::optional<AdRoutineHandle> StartCoroutine(Core::Routine routine) = 0;
    virtual void StopCoroutine(AdRoutineHandle handle) = 0;
};

/// Whether the network can be reached, and when that changes.
class IAdNetworkChecker {
public:
    virtual ~IAdNetworkChecker() = default;
    virtual bool IsConnectionAvailable() const = 0;
    /// Raised with the new state.
    virtual Core::Event<bool>& OnOnlineStatusChange() = 0;
};

/// Where the ads layer writes its log lines.
class IAdLogHandler {
public:
    virtual ~IAdLogHandler() = default;
    virtual void LogInfo(const std::string& text) = 0;
    virtual void LogWarning(const std::string& text) = 0;
};

/// Makes the ad object of a format for an adapter.
class IAdFactory {
public:
    virtual ~IAdFactory() = default;
    /// Nothing when the service's network has no ad of that format.
    virtual Core::Shared<BaseAd> GetAd(const Core::Shared<IAdApi>& adApi, EAdType adType,
                                       const Core::Shared<AdService>& adService) = 0;
};

/// Makes the network adapter of a mediator.
class IAdMediatorFactory {
public:
    virtual ~IAdMediatorFactory() = default;
    /// Nothing for a mediator without adapter.
    virtual Core::Shared<IAdApi> Create(EAdMediator mediator) = 0;
};

}  // namespace Quorlin::Game
