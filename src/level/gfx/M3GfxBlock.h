#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class CompositeLevelRound;

/// One block of level art: loads its templates and sprites by name from the level bundle once
/// (none may be missing), wraps the templates in pools and fills the burst pools before a level.
class M3GfxBlock {
public:
    M3GfxBlock();
    virtual ~M3GfxBlock() = default;

    virtual bool TestNeedAtLevelRound(CompositeLevelRound& round) {
        (void)round;
        return true;
    }
    void TryInit(CompositeLevelRound& round);
    virtual void Populate(CompositeLevelRound& round) = 0;

    static void TryInitAllBlocks(CompositeLevelRound& round);
    static void PopulateAllBlocks(CompositeLevelRound& round);
    static void ClearBlocks();

protected:
    virtual void PerformInit() = 0;

    // The level bundle's assets (`GameAssetsController.MainM3`); a missing one throws.
    static Core::Ref<Stage::Node> GetPrefab(const std::string& name);
    static Core::Shared<Stage::Sprite> GetSprite(const std::string& name);
    /// base name + n for n from `first` to `last` inclusive.
    static std::vector<Core::Shared<Stage::Sprite>> GetSprites(const std::string& baseName, int first, int last);

private:
    bool _isInitialized = false;
};

/// A block of one engine mech's art.
class MechGfx : public M3GfxBlock {};

}  // namespace Quorlin::Game
