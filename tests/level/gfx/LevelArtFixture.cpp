/*
 * Sets up the surroundings that level art tests run in and takes them down again. SetUp hooks an
 * in-memory asset factory, clip and state texts, an error listener, two clocks and a board of
 * layers into process-wide places, and TearDown unhooks them so that the next test starts fresh.
 * After SetUp a test calls InitArt to load the art blocks through that factory, which builds small
 * node trees and 4 by 4 sprites on request. Game time moves when a test calls Run, so the test
 * decides which moment it looks at.
 */
#include "level/gfx/LevelArtFixture.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "base/text/Format.h"

#include "engine/core/M3Exception.h"
#include "level/CompositeLevelRound.h"
#include "level/core/LevelFixture.h"
#include "level/gfx/M3Gfx.h"
#include "level/gfx/M3Pool.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/animation/Animator.h"
#include "stage/animation/Clips.h"
#include "stage/render/SortingGroup.h"
#include "stage/render/SpriteMask.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/TextFields.h"

namespace Quorlin::Game::Testing {

namespace {

constexpr const char* FX_CLIP = "level-fx";
constexpr const char* FX_STATES = "level-fx-states";

// Returns the node, not the renderer, so that a caller can hang it in the tree and still fetch the
// renderer to adjust it, as the bar's tray does.
Core::Ref<Stage::Node> Picture(const std::string& name, const Core::Ref<Stage::Node>& parent) {
    auto node = Stage::Node::Create(name, parent);
    node->AddComponent<Stage::SpriteRenderer>();
    return node;
}

}  // namespace

// The states name is resolved by the source that SetUp installs, and each state there runs the one
// clip that the clip source knows.
Core::Ref<Stage::Animator> AddFxAnimator(const Core::Ref<Stage::Node>& node) {
    auto animator = node->AddComponent<Stage::Animator>();
    // Through the template field, so that clones read the same states.
    Stage::TextFields::Values values{{"states", FX_STATES}};
    Stage::TextFields reader(values);
    animator->Bind(reader);
    animator->OnFieldsChanged();
    return animator;
}

// Any kind other than a sprite is treated like a name in the missing set: null where the caller
// allows it, otherwise an exception that carries the name.
Core::Shared<Core::Object> LevelArt::GetAsset(AssetKind kind, const std::string& name, bool nullAllowed) {
    if (kind != AssetKind::Sprite || missing.count(name)) {
        if (nullAllowed) return {};
        throw std::runtime_error("asset not found: " + name);
    }
    // The first request leaves an empty entry here that is filled below, so later requests for the
    // same name get the same sprite object.
    auto& sprite = _sprites[name];
    if (!sprite) {
        // Without a GL context a texture keeps only its size: enough for the views' logic.
        static const std::vector<std::uint8_t> white(std::size_t{4} * 4 * 4, 255);
        // 4 by 4 pixels of four bytes each take the 64 bytes of the white buffer.
        auto texture = Stage::Texture::FromPixels(4, 4, white.data());
        sprite = Core::MakeShared<Stage::Sprite>(name, texture, Stage::Rect{0, 0, 4, 4});
    }
    return sprite;
}

// A name without a branch below still gives a bare node, so a block can load templates whose
// content no test looks at.
Core::Ref<Stage::Node> LevelArt::InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent,
                                                   bool nullAllowed) {
    if (missing.count(name)) {
        if (nullAllowed) return {};
        throw std::runtime_error("asset not found: " + name);
    }
    // Counted after the check above, so a failed request does not show up as an instantiation.
    ++instantiated[name];
    auto root = Stage::Node::Create(name, parent);
    if (name == "MjBoard_MjTile") {
        root->AddComponent<Stage::SortingGroup>();
        Picture("face", root);
        Picture("mark", root);
    } else if (name == "GoldenShell_Shell") {
        // Creation order is the child index: face 0, mark 1, mask 2, edge 3. The tile view tests
        // read a shell's parts by these numbers.
        Picture("face", root);
        Picture("mark", root);
        Stage::Node::Create("mask", root)->AddComponent<Stage::SpriteMask>();
        Picture("edge", root);
    } else if (name == "TileStack_MaskFx") {
        Stage::Node::Create("mask", root)->AddComponent<Stage::SpriteMask>();
        auto strip = Stage::Node::Create("strip", root);
        for (int i = 0; i < 4; ++i) Picture("entry" + std::to_string(i), strip);
    } else if (name == "Bar_Bar") {
        // The sliced tray the bar view sizes.
        Picture("tray", root)->GetComponent<Stage::SpriteRenderer>()->SetDrawMode(Stage::SpriteDrawMode::Sliced);
    } else if (name == "HiddenTile_Mark" || name == "GoldenShell_PanelIconFlyFx") {
        root->AddComponent<Stage::SpriteRenderer>();
    } else if (name == "GoldenShell_FrameFx" || name == "HiddenTile_FrameFx" || name == "Shuffle_Fx") {
        AddFxAnimator(root);
    }
    return root;
}

void LevelArtTest::SetUp() {
    // Engine errors here must read in full, whatever an earlier test threw.
    Engines::M3Exception::ResetFirstErrorForTesting();
    Stage::World::Instance().Reset();
    Core::Log::SetEcho(false);
    // The listener captures this fixture, so TearDown has to remove it before the fixture dies.
    // Tests read the collected messages to notice failures inside timers and frames.
    Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
        if (type == Core::LogType::Exception || type == Core::LogType::Error) errors.emplace_back(message);
    });
    Stage::Clips::SetSource([](std::string_view name) -> std::optional<std::string> {
        if (name == FX_CLIP) return Core::Format("length {0}\n", LevelArt::FX_CLIP_LENGTH);
        return std::nullopt;
    });
    Stage::Clips::SetStatesSource([](std::string_view name) -> std::optional<std::string> {
        if (name == FX_STATES)
            return Core::Format("state idle {0}; state play {0}; state default {0}; default idle", FX_CLIP);
        return std::nullopt;
    });
    art = Core::MakeShared<LevelArt>();
    M3GfxBlock::SetAssetFactory(art);
    juggler = Core::MakeShared<M3Juggler>();
    juggler->Activate();
    tweens = Core::MakeShared<M3TweenManager>();
    tweens->Activate();
    board = Stage::Node::Create("board");
    // All six layers get the same name first; the three renamed below can then be told apart by
    // name.
    for (auto* slot : {&layers.underTiles, &layers.tiles, &layers.extraTiles, &layers.bar, &layers.sky, &layers.skyFx})
        *slot = Stage::Node::Create("layer", board);
    layers.tiles->SetName("tiles");
    layers.sky->SetName("sky");
    layers.skyFx->SetName("skyFx");
    M3Pool::poolContainer = Stage::Node::Create("pool");
    scene.layers = layers;
    scene.createTileView = [](Engines::MjTile& tile, Core::Ref<Stage::Node> layer) {
        return Core::Shared<BaseMjTileView>(Core::MakeShared<SimpleTileView>(tile, std::move(layer)));
    };
    scene.usedMarkIds = {1, 2, 3};
    // Comes after the layers, the view maker and the mark ids are in place. A later change to
    // scene needs another call, as in SetFirstPageLoading.
    LevelViewScene::SetOverride(scene);
    BoardView::rotatedMode = false;
}

void LevelArtTest::TearDown() {
    Stage::Clips::SetSource({});
    Stage::Clips::SetStatesSource({});
    // The objects go first, then the blocks, then the pools and last the container node that
    // waiting objects hang under.
    M3Pool::DisposeAllInstancesOfAllPools();
    M3Gfx::DeInit();
    M3Pool::RemoveAllPools();
    M3Pool::poolContainer.Reset();
    LevelViewScene::ClearOverride();
    M3GfxBlock::SetAssetFactory({});
    tweens->ClearAndDeactivate();
    tweens->Dispose();
    juggler->ClearAndDeactivate();
    juggler->Dispose();
    Stage::World::Instance().Reset();
    Core::Log::SetListener({});
    Core::Log::SetEcho(true);
}

void LevelArtTest::Run(float seconds, float delta) {
    // The small tolerance keeps a rounding error in the sum from adding a frame. A length that is
    // no multiple of delta is rounded up: 0.12 s at 0.05 s is three frames. Delta has to be above
    // zero or the loop does not end.
    for (float t = 0; t < seconds - 1e-5f; t += delta) {
        Stage::World::Instance().Step(delta);
        juggler->Update();
    }
}

// Init has to come first because the other two calls work on the blocks it makes; Populate then
// fills the pools of the loaded blocks.
void LevelArtTest::InitArt() {
    EnsureRegistry();
    M3Gfx::Init();
    // No block asks the round for its mechs: an empty round loads them all.
    auto round = Core::MakeShared<CompositeLevelRound>();
    M3Gfx::TryInitBlocks(*round);
    M3Gfx::Populate(*round);
}

}  // namespace Quorlin::Game::Testing

namespace Quorlin::Game::Testing {
void LevelArtTest::SetFirstPageLoading(bool loading) {
    scene.firstPageLoading = loading;
    LevelViewScene::SetOverride(scene);
}
}  // namespace Quorlin::Game::Testing
