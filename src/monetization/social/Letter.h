#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace Quorlin::Game {

class User;
class FakeMailLibItem;
class PlatformActionLibItem;

/// What a generated letter does to the friend it names.
enum class EPlatformActionType : std::int32_t { invite = 0, request = 1 };

/// A letter's content record and the platform action it performs.
struct LetterInfo {
    Core::Shared<FakeMailLibItem> FakeMailLib;
    Core::Shared<PlatformActionLibItem> PlatformLibItem;
};

/// One letter of the generated postbox: a friend, what the letter says, what it asks.
struct Letter {
    Core::Shared<Game::User> User;
    LetterInfo Info;
    EPlatformActionType ActionType = EPlatformActionType::invite;
};

}  // namespace Quorlin::Game
