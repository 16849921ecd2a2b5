#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Quorlin::Game {

/// Analytics channels, combined into a record's mask. Some values hold several bits on purpose: a
/// channel is targeted when every one of its bits is set in the mask.
enum class EBroadcastChannel : std::int32_t {
    Default = 1,
    Facebook = 2,
    AppsFlyer = 4,
    Engine = 8,
    Quorlin = 22,
    Amplitude = 50,
    Yandex = 100,
    Firebase = 296,
};

constexpr EBroadcastChannel operator|(EBroadcastChannel a, EBroadcastChannel b) {
    return static_cast<EBroadcastChannel>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr std::int32_t ToMask(EBroadcastChannel channel) { return static_cast<std::int32_t>(channel); }

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::EBroadcastChannel, Default, Facebook, AppsFlyer, Engine, Quorlin, Amplitude, Yandex,
           Firebase);
