#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/LogCapture.h"
#include "library/LibraryPorts.h"
#include "library/core/BundleLibItem.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "library/records/RecordPorts.h"
#include "library/records/ResponseTargeting.h"
#include "library/rewards/Drops.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/Texture.h"

namespace Quorlin::Game::RecordTests {

/// Targeting in these tests: a set passes when every entry says "all".
class TargetingPorts : public DefaultLibraryPorts {
public:
    bool CheckTargeting(const TargetingList& targeting) const override {
        for (const auto& entry : targeting)
            if (!entry->data.all) return false;
        return true;
    }
};

/// The player's state as the records ask for it, set by each test.
class FakePlayer : public IRecordPlayerPort {
public:
    std::set<std::pair<std::string, std::string>> decorSkins;  // scene path, state
    std::map<std::string, std::vector<std::string>> savedDecor;
    std::set<std::pair<int, int>> npcSkins;  // character, skin
    int levelOrder = 0;
    std::vector<std::pair<int, bool>> granted;  // money count of the first item, real or displayed

    bool HasDecorSkin(const std::string& scenePath, const std::string& state) override {
        return decorSkins.count({scenePath, state}) > 0;
    }
    std::optional<std::vector<std::string>> SavedDecorSkins(const std::string& decorPath) override {
        auto found = savedDecor.find(decorPath);
        if (found == savedDecor.end()) return std::nullopt;
        return found->second;
    }
    bool HasNpcSkin(int npcId, int skinId) override { return npcSkins.count({npcId, skinId}) > 0; }
    int CurrentLevelOrder() override { return levelOrder; }
    void ApplyRealDrops(const Drops& drops, bool, bool) override { granted.push_back({Count(drops), true}); }
    void ApplyFakeDrops(const Drops& drops) override { granted.push_back({Count(drops), false}); }

private:
    static int Count(const Drops& drops) { return drops.money.empty() ? 0 : drops.money[0]->value; }
};

/// Art bundles that answer when a test says so.
class FakeAssets : public IRecordAssetsPort {
public:
    struct Request {
        int bundleId = 0;
        std::string name;
        Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded;
        Core::Callback<void()> onBundleError;
    };
    std::vector<Request> requests;
    std::set<int> bundlesWithFactory;

    Core::Shared<Stage::Sprite> MainUiSprite(const std::string& name) override { return Sprite(name); }
    Core::Shared<Stage::Sprite> BoostSprite(int boostId) override { return Sprite("boost" + std::to_string(boostId)); }
    Core::Shared<Stage::Sprite> BoostGoldenTilesSprite(int boostId) override {
        return Sprite("golden" + std::to_string(boostId));
    }
    bool HasFactory(const BundleLibItem& bundle, bool) override { return bundlesWithFactory.count(bundle.id) > 0; }
    void LoadSprite(const BundleLibItem& bundle, const std::string& name,
                    Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded,
                    Core::Callback<void()> onBundleError) override {
        requests.push_back({bundle.id, name, std::move(onLoaded), std::move(onBundleError)});
    }

    static Core::Shared<Stage::Sprite> Sprite(const std::string& name) {
        return Core::MakeShared<Stage::Sprite>(name, Stage::Texture::CreateAlpha(4, 4), Stage::Rect{0, 0, 4, 4});
    }
};

/// Loads data sets through the game's own library list, with fake ports for the player and the art.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LibraryPorts::Set(targeting);
        RecordPorts::SetPlayer(player);
        RecordPorts::SetAssets(assets);
    }
    void TearDown() override {
        LibraryList::Instance().ClearData();
        RecordPorts::SetPlayer({});
        RecordPorts::SetAssets({});
        LibraryPorts::Reset();
    }

    /// Loads a data set holding the given fields (the members of a JSON object, without braces); an
    /// empty control record unless the fields bring one.
    void Load(const std::string& fields) {
        std::string error;
        std::string members = R"("locale":{})";
        if (fields.find(R"("control")") == std::string::npos) members += R"(,"control":{})";
        data = LibrariesData::FromJson("{" + members + (fields.empty() ? "" : "," + fields) + "}", &error);
        ASSERT_TRUE(data) << error;
        LibraryList::Instance().LoadData(*data);
    }
    /// Whether the data set passes the libraries' validation.
    bool IsValid() { return LibraryList::Instance().IsDataValid(*data); }

    Core::Shared<TargetingPorts> targeting = Core::MakeShared<TargetingPorts>();
    Core::Shared<FakePlayer> player = Core::MakeShared<FakePlayer>();
    Core::Shared<FakeAssets> assets = Core::MakeShared<FakeAssets>();
    Core::Shared<LibrariesData> data;
    Quorlin::Testing::LogCapture log;
};

/// A passing and a failing targeting set, as JSON.
inline constexpr const char* PASSING = R"([{"data":{"all":true}}])";
inline constexpr const char* FAILING = R"([{"data":{"all":false}}])";

}  // namespace Quorlin::Game::RecordTests
