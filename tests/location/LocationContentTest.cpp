#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "location/decor/SceneDecor.h"
#include "location/screen/LocationArtScene.h"
#include "stage/mesh/MeshRenderer.h"
#include "stage/physics/BoxCollider.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "ui/ContentTemplates.h"

namespace Quorlin::Game::Testing {
namespace {

using Core::FieldTree;

/// One record kind of the sample library as written in content/library.
FieldTree Records(const std::string& kind) {
    std::ifstream file("content/library/" + kind + ".json");
    std::ostringstream text;
    text << file.rdbuf();
    auto tree = Core::Json::ParseTree(text.str());
    EXPECT_TRUE(tree) << kind;
    return tree ? *tree : FieldTree();
}

std::int64_t Number(const FieldTree& record, const char* key) {
    const auto* value = record.Find(key);
    if (!value) return 0;
    return value->GetKind() == FieldTree::Kind::UInt ? static_cast<std::int64_t>(value->UInt()) : value->Int();
}

std::string Text(const FieldTree& record, const char* key) {
    const auto* value = record.Find(key);
    return value ? value->Text() : std::string();
}

class LocationContentTest : public ::testing::Test {
protected:
    void SetUp() override { Quorlin::Testing::UseContentTemplates(); }
    void TearDown() override {
        Quorlin::Testing::ForgetContentTemplates();
        Stage::World::Instance().Reset();
    }
};

/// The content bundle of each library bundle record, as content/library-bundles.txt maps them.
std::map<std::int64_t, std::string> ContentBundles() {
    std::map<std::int64_t, std::string> bundles;
    std::ifstream file("content/library-bundles.txt");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::int64_t id = 0;
        std::string bundle;
        if (words >> id >> bundle) bundles[id] = bundle;
    }
    return bundles;
}

// The decor records name the objects of the locations' art by their scene paths (from a root of
// the art scene), so the saved decor states, the decor pictures and the characters land on what
// the rooms show; each decor object carries its scene decor, collider and set-up helper, its first
// state lies in its room's base bundle and every skin in the skin's bundle, each a few cards.
TEST_F(LocationContentTest, TheDecorRecordsNameTheObjectsOfTheArtAndTheirVariants) {
    std::map<std::int64_t, Core::Ref<Stage::Node>> locations;
    for (int id : {1, 2}) {
        locations[id] = Stage::Templates::Instantiate(fmt::format("location_{0}/location_{0}", id));
        ASSERT_TRUE(locations[id]) << id;
        ASSERT_TRUE(locations[id]->GetComponent<LocationArtScene>());
    }
    const auto bundles = ContentBundles();
    std::map<std::int64_t, std::string> titles;
    const auto bundleRecords = Records("bundle.decor");
    for (const auto& bundle : bundleRecords.Items()) titles[Number(bundle, "id")] = Text(bundle, "title");
    std::map<std::int64_t, FieldTree> rooms;
    const auto roomRecords = Records("room");
    for (const auto& room : roomRecords.Items()) rooms[Number(room, "id")] = room;
    std::map<std::int64_t, std::vector<std::string>> skinsOfDecor;
    std::map<std::int64_t, std::vector<std::int64_t>> bundlesOfDecor;
    const auto skinRecords = Records("decorSkins");
    for (const auto& skin : skinRecords.Items()) {
        skinsOfDecor[Number(skin, "decorId")].push_back(Text(skin, "systemId"));
        bundlesOfDecor[Number(skin, "decorId")].push_back(Number(skin, "bundleId"));
    }
    auto cards = [](const Core::Ref<Stage::Node>& variant) {
        return variant ? variant->GetComponentsInChildren<Stage::MeshRenderer>(true).size() : 0u;
    };
    int decors = 0;
    const auto decorRecords = Records("decor");
    for (const auto& record : decorRecords.Items()) {
        ++decors;
        const auto path = Text(record, "scenePath");
        const auto& room = rooms[Number(record, "room")];
        auto node = locations[Number(room, "location")]->Find(path);
        ASSERT_TRUE(node) << "decor " << Number(record, "id") << " \"" << path << "\"";
        EXPECT_EQ(std::count(path.begin(), path.end(), '/'), 3) << path << ": its variants are the fifth part";
        auto decor = node->GetComponent<SceneDecor>();
        ASSERT_TRUE(decor) << path;
        EXPECT_EQ(decor->ScenePath, path);
        EXPECT_TRUE(node->GetComponent<Stage::BoxCollider>()) << path;
        EXPECT_TRUE(node->Find("Setup_helper")) << path;
        // The first state, from the base bundle that the decor's prefix names: the room's own.
        EXPECT_EQ(titles[Number(room, "initialStateBundleId")], decor->BundlePathPrefix + "base") << path;
        const auto base = bundles.at(Number(room, "initialStateBundleId"));
        auto state = Stage::Templates::Instantiate(base + "/" + decor->AssetPath + "/State_1");
        EXPECT_GE(cards(state), 2u) << path << " State_1 in " << base;
        const auto& skins = skinsOfDecor[Number(record, "id")];
        EXPECT_GE(skins.size(), 3u) << path;
        for (std::size_t i = 0; i < skins.size(); ++i) {
            const auto bundle = bundles.at(bundlesOfDecor[Number(record, "id")][i]);
            auto variant = Stage::Templates::Instantiate(bundle + "/" + decor->AssetPath + "/" + skins[i]);
            EXPECT_GE(cards(variant), 2u) << path << " " << skins[i] << " in " << bundle;
        }
    }
    EXPECT_GE(decors, 8);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
