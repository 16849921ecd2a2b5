#pragma once

#include "base/Event.h"

namespace Quorlin::Engines {

/// A mech whose stability counts towards the round's: the round settles only when every such
/// mech is stable and the time line is idle.
class IStabilizableMech {
public:
    virtual ~IStabilizableMech() = default;
    virtual bool IsStable() const = 0;
    virtual Core::Event<>& HasBecomeStable() = 0;
    virtual Core::Event<>& HasBecomeUnstable() = 0;
};

/// A mech that reacts when the round settles; lower orders react first.
class IStabilizationReactMech {
public:
    virtual ~IStabilizationReactMech() = default;
    virtual int StabilizationReactOrder() const = 0;
    virtual void ReactOnSystemStabilization() = 0;
};

}  // namespace Quorlin::Engines
