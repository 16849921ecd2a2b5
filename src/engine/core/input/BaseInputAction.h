#pragma once

#include <string>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Engines {

class BaseReplayDataReader;
class BaseReplayDataWriter;

/// Something from outside that changes a running round: a pick, a boost, an answer ...
class BaseInputAction : public Core::Object {
public:
    explicit BaseInputAction(int idValue) : id(idValue) {}

    std::string ToString() const { return PerformToString(); }

    virtual std::string PerformToString() const = 0;
    /// The parameters after the id in replay text.
    virtual void WriteParamsWithWriter(BaseReplayDataWriter& writer) const = 0;
    virtual void ReadParamsWithReader(BaseReplayDataReader& reader) = 0;

    const int id;
};

/// An executed action and the round time, in milliseconds, at which it was triggered.
struct BaseInputActionLogItem {
    int time = 0;
    Core::Shared<BaseInputAction> action;
};

}  // namespace Quorlin::Engines
