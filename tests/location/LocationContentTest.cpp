#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "base/FieldTree.h"
#include "base/Json.h"
#include "location/screen/LocationArtScene.h"
#include "stage/render/SpriteRenderer.h"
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

// The decor and character records of the first location name the objects of its art by their
// scene paths (from a root of the art scene: the template's root and its children), so the saved
// decor states, the decor pictures and the characters land on what the room shows.
TEST_F(LocationContentTest, TheFirstLocationsRecordsNameTheObjectsOfItsArt) {
    auto root = Stage::Templates::Instantiate("location_1/location_1");
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->GetComponent<LocationArtScene>());
    auto find = [&](const std::string& path) { return path.empty() ? Core::Ref<Stage::Node>() : root->Find(path); };

    std::map<std::int64_t, std::int64_t> locationOfRoom;
    const auto rooms = Records("room");
    for (const auto& room : rooms.Items()) locationOfRoom[Number(room, "id")] = Number(room, "location");
    int decors = 0;
    const auto decorRecords = Records("decor");
    for (const auto& decor : decorRecords.Items()) {
        if (locationOfRoom[Number(decor, "room")] != 1) continue;
        ++decors;
        const auto path = Text(decor, "scenePath");
        auto node = find(path);
        ASSERT_TRUE(node) << "decor " << Number(decor, "id") << " \"" << path << "\"";
        auto state = node->Find("State_1");
        ASSERT_TRUE(state) << path << " shows its first state";
        EXPECT_TRUE(state->GetComponentInChildren<Stage::SpriteRenderer>()) << path << " draws something";
    }
    EXPECT_GE(decors, 3);

    int characters = 0;
    const auto npcs = Records("npc");
    for (const auto& npc : npcs.Items()) {
        if (Number(npc, "location") != 1) continue;
        ++characters;
        EXPECT_TRUE(find(Text(npc, "scenePath"))) << "character " << Number(npc, "id");
    }
    EXPECT_GE(characters, 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
