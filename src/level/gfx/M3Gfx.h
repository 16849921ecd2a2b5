#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Ref.h"
#include "level/gfx/M3GfxBlock.h"

namespace Quorlin::Stage {
class Node;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class ByActivationM3GfxAnimationPool;
class ByAnimatorM3GfxAnimationPool;
class M3GfxAnimation;
class M3GfxImage;
class M3GfxImagePool;

/// "Bar_Bar" and its match effect "Bar_MatchFx" (six waiting before each level).
class BarMechGfx : public MechGfx {
public:
    Core::Ref<M3GfxImage> GetBar(Core::Ref<Stage::Node> parent);
    Core::Ref<M3GfxAnimation> GetMatchFx(Core::Ref<Stage::Node> parent);
    void Populate(CompositeLevelRound& round) override;

protected:
    void PerformInit() override;
    const char* BlockName() const override { return "BarMechGfx"; }

private:
    std::unique_ptr<M3GfxImagePool> _barPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _matchFxPool;
};

/// The golden shell over a tile, its pictures, masks, edges and effects.
class GoldenShellMechGfx : public MechGfx {
public:
    GoldenShellMechGfx();
    Core::Ref<M3GfxImage> GetShell(Core::Ref<Stage::Node> parent);
    Core::Ref<M3GfxAnimation> GetFrameFx(Core::Ref<Stage::Node> parent);
    Core::Ref<M3GfxAnimation> GetBreakFx(int levelBroken, Core::Ref<Stage::Node> parent);
    Core::Ref<M3GfxImage> GetPanelIconFlyFx(Core::Ref<Stage::Node> parent);
    Core::Ref<M3GfxAnimation> GetPanelFx(Core::Ref<Stage::Node> parent);
    Core::Shared<Stage::Sprite> GetMarkSprite(int markId) const;
    Core::Shared<Stage::Sprite> GetMaskSprite(int level) const;
    Core::Shared<Stage::Sprite> GetEdgeSprite(int level) const;
    glm::vec3 GetBreakFxPadding(int levelBroken) const;
    void SetCurrentMarkIconIndexesByMarkId(std::vector<int> table) { _currentMarkIconIdsByMarkId = std::move(table); }
    void Populate(CompositeLevelRound&) override {}

protected:
    void PerformInit() override;
    const char* BlockName() const override { return "GoldenShellMechGfx"; }

private:
    std::unique_ptr<M3GfxImagePool> _shellPool;
    std::vector<Core::Shared<Stage::Sprite>> _markSprites, _maskSprites, _edgeSprites;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _frameFxPool;
    std::vector<std::unique_ptr<ByActivationM3GfxAnimationPool>> _breakFxPools;
    std::unique_ptr<M3GfxImagePool> _panelIconFlyFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _panelFxPool;
    std::array<glm::vec3, 5> _breakFxPositions{};
    std::vector<int> _currentMarkIconIdsByMarkId;
};

/// The board's tiles "MjBoard_MjTile" and their pictures "mark-1".."mark-16".
class MjBoardMechGfx : public MechGfx {
public:
    Core::Ref<M3GfxImage> GetTile(Core::Ref<Stage::Node> parent);
    Core::Shared<Stage::Sprite> GetMarkSprite(int markId) const;
    void SetCurrentMarkIconIndexesByMarkId(std::vector<int> table) { _currentMarkIconIdsByMarkId = std::move(table); }
    void Populate(CompositeLevelRound&) override {}

protected:
    void PerformInit() override;
    const char* BlockName() const override { return "MjBoardMechGfx"; }

private:
    std::unique_ptr<M3GfxImagePool> _tilePool;
    std::vector<Core::Shared<Stage::Sprite>> _markSprites;
    std::vector<int> _currentMarkIconIdsByMarkId;
};

/// The shuffle effect "Shuffle_Fx" (one waiting before each level).
class ShuffleMechGfx : public MechGfx {
public:
    Core::Ref<M3GfxAnimation> GetFx(Core::Ref<Stage::Node> parent);
    void Populate(CompositeLevelRound& round) override;

protected:
    void PerformInit() override;
    const char* BlockName() const override { return "ShuffleMechGfx"; }

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _fxPool;
};

/// The reel of a stack's top tile "TileStack_MaskFx" (child 1 is the strip).
class TileStackMechGfx : public MechGfx {
public:
    Core::Ref<M3GfxImage> GetMaskFx(Core::Ref<Stage::Node> parent);
    void Populate(CompositeLevelRound&) override {}

protected:
    void PerformInit() override;
    const char* BlockName() const override { return "TileStackMechGfx"; }

private:
    std::unique_ptr<M3GfxImagePool> _maskFxPool;
};

/// The hidden tile's face, its revealed picture and its frame effect.
class HiddenTileMechGfx : public MechGfx {
public:
    Core::Ref<M3GfxImage> GetMark(Core::Ref<Stage::Node> parent);
    Core::Ref<M3GfxAnimation> GetFrameFx(Core::Ref<Stage::Node> parent);
    Core::Shared<Stage::Sprite> MarkSprite() const { return _markSprite; }
    void Populate(CompositeLevelRound&) override {}

protected:
    void PerformInit() override;
    const char* BlockName() const override { return "HiddenTileMechGfx"; }

private:
    std::unique_ptr<M3GfxImagePool> _markPool;
    Core::Shared<Stage::Sprite> _markSprite;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _frameFxPool;
};

/// The blocks of every mech with art, made in this order.
class MechsGfx {
public:
    MechsGfx();
    ~MechsGfx();

    std::unique_ptr<BarMechGfx> bar;
    std::unique_ptr<GoldenShellMechGfx> goldenShell;
    std::unique_ptr<MjBoardMechGfx> mjBoard;
    std::unique_ptr<ShuffleMechGfx> shuffle;
    std::unique_ptr<TileStackMechGfx> tileStack;
    std::unique_ptr<HiddenTileMechGfx> hiddenTile;
};

/// Art shared by every mech; none yet.
class SharedGfx : public M3GfxBlock {
public:
    void Populate(CompositeLevelRound&) override {}

protected:
    void PerformInit() override {}
    const char* BlockName() const override { return "SharedGfx"; }
};

/// The registry of the art the level views draw.
class M3Gfx {
public:
    static void Init();
    static void TryInitBlocks(CompositeLevelRound& round);
    static void Populate(CompositeLevelRound& round);
    static void DeInit();

    /// The page's icon table in both blocks that draw marks (a list by mark id of icon numbers 1 to 16).
    static void SetCurrentMarkIconIndexesByMarkId(const std::vector<int>& table);

    static inline std::unique_ptr<MechsGfx> mechs;
    static inline std::unique_ptr<SharedGfx> shared;
};

}  // namespace Quorlin::Game
