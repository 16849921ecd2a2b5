#pragma once

#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

class Player;

/// Keeps the player for the needs of story characters; it has no part of the save document.
class NeedsController : public PlayerSubcontroller {
public:
    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override {}
    void Init() override {}
    void Dispose() override { Clear(); }

    const Ref<Player>& GetPlayer() const { return _player; }

private:
    Ref<Player> _player;
};

}  // namespace Quorlin::Game
