#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Engines {

class BaseReplayDataReader;
class BaseReplayDataWriter;

/// Something from outside that changes a running round: a pick, a boost, an answer. Its id tells
/// the replay codec and the input mech which kind it is.
class BaseInputAction {
public:
    explicit BaseInputAction(int actionId) : id(actionId) {}
    virtual ~BaseInputAction() = default;

    std::string ToString() const { return PerformToString(); }

    virtual std::string PerformToString() const = 0;
    /// The parameters after the id in replay text.
    virtual void WriteParamsWithWriter(BaseReplayDataWriter& writer) const = 0;
    virtual void ReadParamsWithReader(BaseReplayDataReader& reader) = 0;

    const int id;
};

/// One executed action with the round time, in milliseconds, at which it was triggered.
struct BaseInputActionLogItem {
    int time = 0;
    Core::Shared<BaseInputAction> action;
};

/// Makes an action with default parameters from its id; null for an id it does not know.
class IInputActionFactory {
public:
    virtual ~IInputActionFactory() = default;
    virtual Core::Shared<BaseInputAction> CreateInputAction(int actionId) const = 0;
};

}  // namespace Quorlin::Engines
