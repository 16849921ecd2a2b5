#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Quorlin::Game {

/// The advert mediators; the name of the one in use goes into ad records as it stands.
enum class EAdMediator : std::int32_t {
    Unknown = 0,
    AdMob = 1,
    OK = 2,
    VK = 3,
    WebYandex = 4,
    WebMyGames = 5,
    IronSource = 6,
    ApplovinMAX = 7,
    Huawei = 8,
    YandexMobile = 9,
    Editor = 10,
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::EAdMediator, Unknown, AdMob, OK, VK, WebYandex, WebMyGames, IronSource, ApplovinMAX, Huawei,
           YandexMobile, Editor);
