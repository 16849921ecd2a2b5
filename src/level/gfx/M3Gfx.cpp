/*
 * Builds the pools and sprite lists behind each mech's art and hands out instances and sprites
 * from them. `M3Gfx::Init` only constructs the blocks; their prefabs and sprites come later,
 * through `TryInitBlocks` and each block's `PerformInit`, and `Populate` then fills some pools
 * ahead of use. Marks are drawn through an icon table that is set separately and kept by two
 * blocks, so a mark lookup needs both the loaded sprites and that table. `DeInit` destroys the
 * blocks together with their pools.
 */
#include "level/gfx/M3Gfx.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "level/gfx/M3GfxPools.h"
#include "level/gfx/M3Pool.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

constexpr int MARK_ICON_COUNT = 16;
// Masks and edges stop one level short of the break effects: level 5 has a break effect but is out
// of range for `GetMaskSprite` and `GetEdgeSprite`.
constexpr int SHELL_CRACK_STAGES = 4;
// Must not exceed the length of `_breakFxPositions`, since `GetBreakFxPadding` checks a level
// against this count alone before indexing.
constexpr int SHELL_BREAK_STAGES = 5;
constexpr int MATCH_FX_WAITING = 6;
constexpr int SHUFFLE_FX_WAITING = 1;
constexpr float MATCH_FX_DURATION = 0.5f;
constexpr float BREAK_FX_DURATION = 1.0f;
constexpr float PANEL_FX_DURATION = 0.5f;

/// The sprite of a mark through the page's icon table; an unknown mark or icon is an index error.
const Core::Shared<Stage::Sprite>& MarkSpriteOf(const std::vector<Core::Shared<Stage::Sprite>>& sprites,
                                                const std::vector<int>& iconsByMarkId, int markId) {
    // The table is empty until `SetCurrentMarkIconIndexesByMarkId` has run, so until then every
    // mark id ends in this error.
    if (markId < 0 || static_cast<std::size_t>(markId) >= iconsByMarkId.size())
        throw std::out_of_range(Core::Format("mark {0} has no icon", markId));
    const int icon = iconsByMarkId[static_cast<std::size_t>(markId)];
    // Icon numbers start at 1 and list indexes at 0. With 16 sprites, icon 1 reads index 0, icon
    // 16 reads index 15, and icons 0 and 17 throw.
    if (icon < 1 || static_cast<std::size_t>(icon) > sprites.size())
        throw std::out_of_range(Core::Format("icon {0} of mark {1} is out of range", icon, markId));
    return sprites[static_cast<std::size_t>(icon - 1)];
}

// Looks up a list that keeps level 1 at index 0, for pools and sprites alike. The result refers
// into the list itself, so it must not be held past a change to that list; `what` only names the
// list in the error text.
template <class T>
const T& StageEntry(const std::vector<T>& entries, int level, const char* what) {
    if (level < 1 || static_cast<std::size_t>(level) > entries.size())
        throw std::out_of_range(Core::Format("{0} of level {1} is out of range", what, level));
    return entries[static_cast<std::size_t>(level - 1)];
}

}  // namespace

// Bar

void BarMechGfx::PerformInit() {
    _barPool = std::make_unique<M3GfxImagePool>(GetPrefab("Bar_Bar"));
    // A by-activation pool is given a fixed play time; the animator pools take none, because their
    // effects end when the animator's state has played through.
    _matchFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefab("Bar_MatchFx"), MATCH_FX_DURATION);
}

Core::Ref<M3GfxImage> BarMechGfx::GetBar(Core::Ref<Stage::Node> parent) { return Loaded(_barPool).GetInstance(parent); }

// Returned as the base type, so callers play timed and animator effects with the same calls.
Core::Ref<M3GfxAnimation> BarMechGfx::GetMatchFx(Core::Ref<Stage::Node> parent) {
    return Loaded(_matchFxPool).GetInstance(parent);
}

void BarMechGfx::Populate(CompositeLevelRound&) { Loaded(_matchFxPool).Populate(MATCH_FX_WAITING); }

// Golden shell

GoldenShellMechGfx::GoldenShellMechGfx()
    : _breakFxPositions{{{-0.358f, 0.231f, 0.0f},
                         {-0.269f, -0.086f, 0.0f},
                         {-0.004f, -0.118f, 0.0f},
                         {0.201f, -0.107f, 0.0f},
                         {0.352f, 0.32f, 0.0f}}} {}

void GoldenShellMechGfx::PerformInit() {
    _shellPool = std::make_unique<M3GfxImagePool>(GetPrefab("GoldenShell_Shell"));
    // The lookups count on each list being in number order from 1, so that number n sits at index
    // n - 1.
    _markSprites = GetSprites("golden-mark-", 1, MARK_ICON_COUNT);
    _maskSprites = GetSprites("golden-mask-", 1, SHELL_CRACK_STAGES);
    _edgeSprites = GetSprites("golden-edge-", 1, SHELL_CRACK_STAGES);
    _frameFxPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefab("GoldenShell_FrameFx"));
    // Emptied first so that a repeated init cannot append a second set behind the first, where no
    // level from 1 to 5 would reach it.
    _breakFxPools.clear();
    // Each level has its own prefab, "GoldenShell_BreakFx1" to "GoldenShell_BreakFx5", pushed in
    // level order because `StageEntry` finds a level by its position.
    for (int level = 1; level <= SHELL_BREAK_STAGES; ++level)
        _breakFxPools.push_back(std::make_unique<ByActivationM3GfxAnimationPool>(
            GetPrefab(Core::Format("GoldenShell_BreakFx{0}", level)), BREAK_FX_DURATION));
    _panelIconFlyFxPool = std::make_unique<M3GfxImagePool>(GetPrefab("GoldenShell_PanelIconFlyFx"));
    _panelFxPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefab("GoldenShell_PanelFx"), PANEL_FX_DURATION);
}

Core::Ref<M3GfxImage> GoldenShellMechGfx::GetShell(Core::Ref<Stage::Node> parent) {
    return Loaded(_shellPool).GetInstance(parent);
}

Core::Ref<M3GfxAnimation> GoldenShellMechGfx::GetFrameFx(Core::Ref<Stage::Node> parent) {
    return Loaded(_frameFxPool).GetInstance(parent);
}

Core::Ref<M3GfxAnimation> GoldenShellMechGfx::GetBreakFx(int levelBroken, Core::Ref<Stage::Node> parent) {
    // The level is checked before the pool; until `PerformInit` has filled the list, every level
    // is out of range.
    return Loaded(StageEntry(_breakFxPools, levelBroken, "break effect")).GetInstance(parent);
}

Core::Ref<M3GfxImage> GoldenShellMechGfx::GetPanelIconFlyFx(Core::Ref<Stage::Node> parent) {
    return Loaded(_panelIconFlyFxPool).GetInstance(parent);
}

Core::Ref<M3GfxAnimation> GoldenShellMechGfx::GetPanelFx(Core::Ref<Stage::Node> parent) {
    return Loaded(_panelFxPool).GetInstance(parent);
}

Core::Shared<Stage::Sprite> GoldenShellMechGfx::GetMarkSprite(int markId) const {
    RequireInitialized();
    return MarkSpriteOf(_markSprites, _currentMarkIconIdsByMarkId, markId);
}

Core::Shared<Stage::Sprite> GoldenShellMechGfx::GetMaskSprite(int level) const {
    RequireInitialized();
    return StageEntry(_maskSprites, level, "shell mask");
}

Core::Shared<Stage::Sprite> GoldenShellMechGfx::GetEdgeSprite(int level) const {
    RequireInitialized();
    return StageEntry(_edgeSprites, level, "shell edge");
}

// Needs no init, unlike the sprite getters, because the constructor sets the offsets. Level 4
// reads index 3 and gives (0.201, -0.107, 0).
glm::vec3 GoldenShellMechGfx::GetBreakFxPadding(int levelBroken) const {
    if (levelBroken < 1 || levelBroken > SHELL_BREAK_STAGES)
        throw std::out_of_range(Core::Format("break offset of level {0} is out of range", levelBroken));
    return _breakFxPositions[static_cast<std::size_t>(levelBroken - 1)];
}

// Board tiles

void MjBoardMechGfx::PerformInit() {
    _tilePool = std::make_unique<M3GfxImagePool>(GetPrefab("MjBoard_MjTile"));
    // The same icon table serves this list and the golden shell's, so icon 3 means "mark-3" here
    // and "golden-mark-3" there; both sets must keep the same numbering.
    _markSprites = GetSprites("mark-", 1, MARK_ICON_COUNT);
}

Core::Ref<M3GfxImage> MjBoardMechGfx::GetTile(Core::Ref<Stage::Node> parent) {
    return Loaded(_tilePool).GetInstance(parent);
}

Core::Shared<Stage::Sprite> MjBoardMechGfx::GetMarkSprite(int markId) const {
    RequireInitialized();
    return MarkSpriteOf(_markSprites, _currentMarkIconIdsByMarkId, markId);
}

// Shuffle

void ShuffleMechGfx::PerformInit() {
    _fxPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefab("Shuffle_Fx"));
}

Core::Ref<M3GfxAnimation> ShuffleMechGfx::GetFx(Core::Ref<Stage::Node> parent) {
    return Loaded(_fxPool).GetInstance(parent);
}

// Uses the pool that `PerformInit` makes, so the block has to be initialized before it is
// populated.
void ShuffleMechGfx::Populate(CompositeLevelRound&) { Loaded(_fxPool).Populate(SHUFFLE_FX_WAITING); }

// Tile stacks

void TileStackMechGfx::PerformInit() { _maskFxPool = std::make_unique<M3GfxImagePool>(GetPrefab("TileStack_MaskFx")); }

Core::Ref<M3GfxImage> TileStackMechGfx::GetMaskFx(Core::Ref<Stage::Node> parent) {
    return Loaded(_maskFxPool).GetInstance(parent);
}

// Hidden tiles

void HiddenTileMechGfx::PerformInit() {
    _markPool = std::make_unique<M3GfxImagePool>(GetPrefab("HiddenTile_Mark"));
    _markSprite = GetSprite("hidden-tile-mark");
    _frameFxPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefab("HiddenTile_FrameFx"));
}

Core::Ref<M3GfxImage> HiddenTileMechGfx::GetMark(Core::Ref<Stage::Node> parent) {
    return Loaded(_markPool).GetInstance(parent);
}

Core::Ref<M3GfxAnimation> HiddenTileMechGfx::GetFrameFx(Core::Ref<Stage::Node> parent) {
    return Loaded(_frameFxPool).GetInstance(parent);
}

// Registry

MechsGfx::MechsGfx()
    : bar(std::make_unique<BarMechGfx>()),
      goldenShell(std::make_unique<GoldenShellMechGfx>()),
      mjBoard(std::make_unique<MjBoardMechGfx>()),
      shuffle(std::make_unique<ShuffleMechGfx>()),
      tileStack(std::make_unique<TileStackMechGfx>()),
      hiddenTile(std::make_unique<HiddenTileMechGfx>()) {}

// Defined here because destroying the blocks destroys their pools, whose types the header only
// declares.
MechsGfx::~MechsGfx() = default;

void M3Gfx::Init() {
    mechs = std::make_unique<MechsGfx>();
    shared = std::make_unique<SharedGfx>();
}

void M3Gfx::TryInitBlocks(CompositeLevelRound& round) { M3GfxBlock::TryInitAllBlocks(round); }

void M3Gfx::Populate(CompositeLevelRound& round) { M3GfxBlock::PopulateAllBlocks(round); }

// The icon tables go with the blocks, so after the next `Init` the table has to be set again
// before marks can be looked up.
void M3Gfx::DeInit() {
    mechs.reset();
    shared.reset();
    M3GfxBlock::ClearBlocks();
}

void M3Gfx::SetCurrentMarkIconIndexesByMarkId(const std::vector<int>& table) {
    // With no blocks, before `Init` or after `DeInit`, the table is dropped and not kept for
    // later. Otherwise each block stores its own copy, so a later change to the caller's list has
    // no effect until this is called again.
    if (!mechs) return;
    mechs->mjBoard->SetCurrentMarkIconIndexesByMarkId(table);
    mechs->goldenShell->SetCurrentMarkIconIndexesByMarkId(table);
}

}  // namespace Quorlin::Game
