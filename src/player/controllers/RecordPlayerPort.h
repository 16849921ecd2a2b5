#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/records/RecordPorts.h"

namespace Quorlin::Game {

/// How the library's records see the player: owned decor and character skins, the level reached
/// and reward grants, all through the current Player's controllers. Without a player (or before
/// its controllers exist) every answer is "nothing owned".
class RecordPlayerPort : public IRecordPlayerPort {
public:
    bool HasDecorSkin(const std::string& scenePath, const std::string& state) override;
    std::optional<std::vector<std::string>> SavedDecorSkins(const std::string& decorPath) override;
    bool HasNpcSkin(int npcId, int skinId) override;
    int CurrentLevelOrder() override;
    void ApplyRealDrops(const Drops& drops, bool equipDecorSkins, bool equipNpcSkins) override;
    void ApplyFakeDrops(const Drops& drops) override;
};

}  // namespace Quorlin::Game
