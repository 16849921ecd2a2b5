#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
class Sprite;
class Texture;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class CompositeLevelRound;
class IAssetFactory;

/// One block of level art: loads its templates and sprites by name from the level bundle once
/// (none may be missing), wraps the templates in pools and fills the burst pools before a level.
class M3GfxBlock {
public:
    M3GfxBlock();
    virtual ~M3GfxBlock();
    M3GfxBlock(const M3GfxBlock&) = delete;
    M3GfxBlock& operator=(const M3GfxBlock&) = delete;

    virtual bool TestNeedAtLevelRound(CompositeLevelRound& round) {
        (void)round;
        return true;
    }
    void TryInit(CompositeLevelRound& round);
    bool IsInitialized() const { return _isInitialized; }
    virtual void Populate(CompositeLevelRound& round) = 0;

    static void TryInitAllBlocks(CompositeLevelRound& round);
    static void PopulateAllBlocks(CompositeLevelRound& round);
    static void ClearBlocks();
    static const std::vector<M3GfxBlock*>& AllBlocks();

    /// Where the blocks load from: the level bundle (`GameAssetsController::MainM3`) unless set.
    static void SetAssetFactory(Core::Shared<IAssetFactory> factory);

protected:
    virtual void PerformInit() = 0;

    /// A pool of this block; "level art block ({0}) is not loaded" before its assets have all
    /// loaded (a failed load leaves it unloaded, and the next level tries again).
    template <class Pool>
    Pool& Loaded(const std::unique_ptr<Pool>& pool) const {
        RequireInitialized();
        return *pool;
    }
    void RequireInitialized() const;
    virtual const char* BlockName() const = 0;

    // The level bundle's assets; a missing one throws the factory's not-found error.
    /// An object template, instantiated once into a switched-off holder; pools clone it.
    Core::Ref<Stage::Node> GetPrefab(const std::string& name);
    static Core::Shared<Stage::Sprite> GetSprite(const std::string& name);
    /// base name + n for n from `first` to `last` inclusive.
    static std::vector<Core::Shared<Stage::Sprite>> GetSprites(const std::string& baseName, int first, int last);
    static Core::Shared<Stage::Texture> GetTexture2D(const std::string& name);

private:
    static IAssetFactory& Factory();

    bool _isInitialized = false;
    Core::Ref<Stage::Node> _templatesHolder;
};

/// A block of one engine mech's art.
class MechGfx : public M3GfxBlock {};

/// A block needed only when the round has its mech.
class OptionalMechGfx : public MechGfx {
public:
    explicit OptionalMechGfx(int mechId) : _mechId(mechId) {}
    bool TestNeedAtLevelRound(CompositeLevelRound& round) override;

private:
    int _mechId;
};

}  // namespace Quorlin::Game
