#include "level/gfx/M3GfxBlock.h"

#include <algorithm>
#include <stdexcept>

#include "base/text/Format.h"
#include "level/CompositeLevelRound.h"
#include "level/gfx/M3Pool.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

constexpr const char* TEMPLATES_HOLDER_NAME = "m3-templates";

// Lives to the very end of the process: the art registry's blocks are static and may be
// destroyed after it at exit, and each block's destructor still reads it.
std::vector<M3GfxBlock*>& Blocks() {
    static auto* blocks = new std::vector<M3GfxBlock*>;
    return *blocks;
}

Core::Shared<IAssetFactory>& FactoryOverride() {
    static Core::Shared<IAssetFactory> factory;
    return factory;
}

}  // namespace

M3GfxBlock::M3GfxBlock() { Blocks().push_back(this); }

M3GfxBlock::~M3GfxBlock() {
    auto& blocks = Blocks();
    blocks.erase(std::remove(blocks.begin(), blocks.end(), this), blocks.end());
    if (auto holder = _templatesHolder) holder->Destroy();
}

void M3GfxBlock::TryInit(CompositeLevelRound& round) {
    if (_isInitialized || !TestNeedAtLevelRound(round)) return;
    // Marked only once every asset is in: a missing one leaves the block to load again, and its
    // getters refuse to hand out the pools made so far.
    try {
        PerformInit();
    } catch (...) {
        // The templates loaded so far go with the failed attempt; the next one loads them anew.
        if (auto holder = _templatesHolder) holder->Destroy();
        _templatesHolder.Reset();
        throw;
    }
    _isInitialized = true;
}

void M3GfxBlock::RequireInitialized() const {
    if (!_isInitialized) throw std::logic_error(Core::Format("level art block ({0}) is not loaded", BlockName()));
}

void M3GfxBlock::TryInitAllBlocks(CompositeLevelRound& round) {
    const auto blocks = Blocks();
    for (M3GfxBlock* block : blocks) block->TryInit(round);
}

void M3GfxBlock::PopulateAllBlocks(CompositeLevelRound& round) {
    const auto blocks = Blocks();
    for (M3GfxBlock* block : blocks)
        if (block->TestNeedAtLevelRound(round)) block->Populate(round);
}

void M3GfxBlock::ClearBlocks() { Blocks().clear(); }

const std::vector<M3GfxBlock*>& M3GfxBlock::AllBlocks() { return Blocks(); }

void M3GfxBlock::SetAssetFactory(Core::Shared<IAssetFactory> factory) { FactoryOverride() = std::move(factory); }

IAssetFactory& M3GfxBlock::Factory() {
    if (auto& factory = FactoryOverride()) return *factory;
    auto controller = GameAssetsController::Instance();
    if (!controller || !controller->MainM3()) throw std::logic_error("the level bundle is not open");
    return *controller->MainM3();
}

Core::Ref<Stage::Node> M3GfxBlock::GetPrefab(const std::string& name) {
    if (!_templatesHolder) {
        // Kept switched off: the templates' components wake only in the clones.
        _templatesHolder = Stage::Node::Create(TEMPLATES_HOLDER_NAME, M3Pool::poolContainer);
        _templatesHolder->SetActive(false);
    }
    auto prefab = Factory().InstantiateObject(name, _templatesHolder, false);
    if (!prefab) throw std::runtime_error(Core::Format("asset not found: {0}", name));
    return prefab;
}

Core::Shared<Stage::Sprite> M3GfxBlock::GetSprite(const std::string& name) {
    auto sprite = Factory().GetSprite(name, false);
    if (!sprite) throw std::runtime_error(Core::Format("asset not found: {0}", name));
    return sprite;
}

std::vector<Core::Shared<Stage::Sprite>> M3GfxBlock::GetSprites(const std::string& baseName, int first, int last) {
    std::vector<Core::Shared<Stage::Sprite>> sprites;
    for (int n = first; n <= last; ++n) sprites.push_back(GetSprite(Core::Format("{0}{1}", baseName, n)));
    return sprites;
}

Core::Shared<Stage::Texture> M3GfxBlock::GetTexture2D(const std::string& name) {
    auto texture = Factory().GetTexture2D(name, false);
    if (!texture) throw std::runtime_error(Core::Format("asset not found: {0}", name));
    return texture;
}

bool OptionalMechGfx::TestNeedAtLevelRound(CompositeLevelRound& round) { return round.HasMech(_mechId); }

}  // namespace Quorlin::Game
