#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/analytics/EBroadcastChannel.h"

namespace Quorlin::Game {

/// The base of every analytics record: its event name and the mask of channels it goes to, both
/// fixed when it is made.
class EventData {
public:
    EventData(std::string_view name, EBroadcastChannel mask) : _name(name), _broadcastChannel(ToMask(mask)) {}
    virtual ~EventData() = default;

    const std::string& Name() const { return _name; }
    std::int32_t BroadcastChannel() const { return _broadcastChannel; }

private:
    std::string _name;
    std::int32_t _broadcastChannel;
};

}  // namespace Quorlin::Game
