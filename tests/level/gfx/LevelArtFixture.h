#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Log.h"
#include "level/M3Juggler.h"
#include "level/M3TweenManager.h"
#include "level/Match3ScreenScene.h"
#include "level/views/LevelViewScene.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/animation/Animator.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Testing {

/// A level bundle of small templates made in code, with the child order the views rely on:
/// a tile is a face and a picture; a shell a face, a picture, a mask and an edge; a reel a mask
/// and a strip of four pictures. Sprites are named as asked. Missing names (`missing`) fail.
class LevelArt : public Core::Object, public IAssetFactory {
public:
    /// How long the animator effects' clip plays.
    static constexpr float FX_CLIP_LENGTH = 0.5f;
    std::set<std::string> missing;
    std::map<std::string, int> instantiated;

    const std::string& Name() const override { return _name; }
    bool BundleIsLoading() const override { return false; }
    bool BundleIsReady() const override { return true; }
    bool BundleIsError() const override { return false; }
    void HandleOnBundleReady(Handler callback) override { callback(); }
    void HandleOnBundleError(Handler) override {}
    void PreloadAllAssets(Handler onDone) override { onDone(); }
    void PreloadAllAtlases(Handler onDone) override { onDone(); }
    Core::Shared<Core::Object> GetAsset(AssetKind kind, const std::string& name, bool nullAllowed) override;
    std::vector<Core::Shared<Stage::Sprite>> GetMultiSprites(const std::string&, bool) override { return {}; }
    void GetAssetAsync(AssetKind kind, const std::string& name, AssetDone callback, bool nullAllowed) override {
        callback(GetAsset(kind, name, nullAllowed));
    }
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent,
                                             bool nullAllowed) override;
    void InstantiateObjectAsync(const std::string& name, Instantiated callback, Core::Ref<Stage::Node> parent,
                                bool nullAllowed) override {
        callback(InstantiateObject(name, std::move(parent), nullAllowed));
    }

private:
    std::string _name = "test-m3";
    std::map<std::string, Core::Shared<Stage::Sprite>> _sprites;
};

/// An animator whose states "idle" (first), "play" and "default" each run one clip of
/// LevelArt::FX_CLIP_LENGTH once.
Core::Ref<Stage::Animator> AddFxAnimator(const Core::Ref<Stage::Node>& node);

/// A level's scene and clocks without the level screen: the board with its layers, a pool
/// container, the level juggler and tween registry, the art registry over LevelArt. Frames
/// step the world and then the juggler, as the frame driver does.
class LevelArtTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Steps `seconds` of game time in frames of `delta`.
    void Run(float seconds, float delta = 1.0f / 60.0f);
    /// The art registry made and every block loaded for a round of every mech.
    void InitArt();
    /// Whether the views load as for a level's first page (drop-ins prepared); true by default.
    void SetFirstPageLoading(bool loading);

    Core::Shared<LevelArt> art;
    Core::Shared<M3Juggler> juggler;
    Core::Shared<M3TweenManager> tweens;
    Core::Ref<Stage::Node> board;
    Match3ScreenScene::BoardLayers layers;
    LevelViewScene::Override scene;
    std::vector<std::string> errors;
};

}  // namespace Quorlin::Game::Testing
