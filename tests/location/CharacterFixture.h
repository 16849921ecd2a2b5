/*
 * Builds a small dressing scene for tests: a config, a save in a temporary folder, a library
 * written as JSON, a player and a character tree. Config, data folder, storage, library and asset
 * source are shared by the whole process, so set-up installs them and tear-down undoes what would
 * otherwise reach the next test. The asset source answers inside the call that asks, unless a skin
 * is held, and this is what lets the dressing helpers check for completion right after calling.
 * Tests steer the source through sets of skin ids and read the outcome back from recorded material
 * names, texture names and a request count.
 */
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "device/DataFolder.h"
#include "device/KeyValueStore.h"
#include "device/TempFolder.h"
#include "framework/HubFixture.h"
#include "framework/config/GameConfig.h"
#include "framework/process/Process.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "location/characters/CharacterAssets.h"
#include "location/characters/HairColorRenderer.h"
#include "location/characters/SceneCharacter.h"
#include "location/characters/ShoesHeightLocator.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "player/controllers/NpcController.h"
#include "player/save/PlayerData.h"
#include "stage/animation/Animator.h"
#include "stage/mesh/MeshRenderer.h"
#include "stage/mesh/SkinnedMeshRenderer.h"
#include "stage/physics/BoxCollider.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Testing {

/// A player over a fresh save, the body-part and skin records of character 1, a character built
/// as its template would be (shirt, trousers, dress, shoes and hair by default), and skin assets
/// made on the spot: each instantiation makes a node named after the template, a make-up texture
/// and a material are named after the skin and the asset. Assets of skins listed in `missing`
/// do not exist; a skin listed in `held` waits until `Release` hands its asset over.
class CharacterTest : public Core::Testing::HubTest {
protected:
    // Has to agree with the npc id 1 that is written out literally in Skin and in the JSON of
    // LoadLibrary.
    static constexpr int Npc = 1;
    // Skins: 11x shirts, 12x trousers, 13x dresses, 15x hair, 16x hair colours, 17x lips,
    // 18x blush, 19x eyeshadow, 20x faces.
    static constexpr int Shirt = 111, Trousers = 121, Dress = 131, Hair = 151, HairB = 152, Red = 161, Lips = 171,
                         Blush = 181, Shadow = 191, Face = 201, MissingShirt = 112;

    // The order matters: storage and library are in place before the player is created, the player
    // has its data before its two processes run, and the asset source is set before the character
    // is initialised. An assertion that fails here leaves the rest unset, yet GoogleTest still
    // runs TearDown, which is why that method checks its pointers.
    void SetUp() override {
        HubTest::SetUp();
        Core::GameConfig config;
        config.Overlay(R"({"savePassword": "00112233445566778899aabbccddeeff", "saveSalt": "0011223344556677"})",
                       "test");
        Core::GameConfig::Install(config);
        Device::DataFolder::Set(data.Path());
        // The settings file lives in the test's own temporary folder, so one test does not read
        // what another stored.
        GameStorageController::Initialize(nullptr, Core::MakeShared<Device::KeyValueStore>(data.File("settings.json")));
        LoadLibrary();
        player = Player::Create();
        ASSERT_TRUE(player);
        player->SetData(Core::MakeShared<Save::PlayerData>());
        player->CreateInitProcess()->Execute();
        player->CreateFinalizationProcess()->Execute();
        // Npcs() dereferences this pointer without a check, so the set-up stops here if it is
        // empty.
        ASSERT_TRUE(player->Npc());
        CharacterAssets::SetSource(Source());
        character = BuildCharacter();
        character->Init();
    }
    void TearDown() override {
        // The source's lambdas hold a raw pointer to this fixture, so they are taken out of the
        // shared slot first.
        CharacterAssets::SetSource({});
        if (character) character->GetNode().Destroy();
        // A step of zero time after the destroy lets the world finish pending work while the
        // player and the library still exist.
        Stage::World::Instance().Step(0.0f);
        if (player) player->Dispose();
        player.Reset();
        GameStorageController::Dispose();
        Core::GameConfig::Install(Core::GameConfig());
        LibraryList::Instance().ClearData();
        HubTest::TearDown();
    }

    // The doubled braces are fmt's escape for single ones. Skin(111, 1, 211) gives
    // {"id":111,"npc":1,"npcBodyPart":1,"bundle":211,"defaultSkin":false}.
    static std::string Skin(int id, int part, int bundle, bool defaultSkin = false) {
        return fmt::format(R"({{"id":{},"npc":1,"npcBodyPart":{},"bundle":{},"defaultSkin":{}}})", id, part, bundle,
                           defaultSkin ? "true" : "false");
    }
    static void LoadLibrary() {
        std::string skins;
        // Pairs of skin id and body part id; the bundle is the id plus 100. MissingShirt gets a
        // record as complete as the others: its asset is absent only once a test adds 112 to
        // `missing`.
        for (auto [id, part] : std::vector<std::pair<int, int>>{{Shirt, 1},
                                                                {MissingShirt, 1},
                                                                {Trousers, 2},
                                                                {Dress, 3},
                                                                {Hair, 5},
                                                                {HairB, 5},
                                                                {Red, 16},
                                                                {Lips, 7},
                                                                {Blush, 12},
                                                                {Shadow, 17},
                                                                {Face, 18}})
            skins += (skins.empty() ? "" : ",") + Skin(id, part, id + 100);
        std::string error;
        // Conflicts are written on both sides: the dress (3) names 1 and 2, and each of them names
        // 3, while shirt and trousers do not exclude each other. A new skin needs its body part
        // both in npcBodyPart and in the character's parts list. Shoes (4) are a part with no
        // skin.
        auto data = LibrariesData::FromJson(
            fmt::format(
                R"({{"locale":{{}},"control":{{"client":{{}}}},"npc":[{{"id":1,"bundle":20,"parts":[1,2,3,4,5,7,12,16,17,18]}}],
                "npcBodyPart":[{{"id":1,"name":"tshirt","conflictsWith":[3]}},{{"id":2,"name":"trousers","conflictsWith":[3]}},
                               {{"id":3,"name":"dress","conflictsWith":[1,2]}},{{"id":4,"name":"shoes"}},
                               {{"id":5,"name":"hair"}},{{"id":7,"name":"lips"}},{{"id":12,"name":"blush"}},
                               {{"id":16,"name":"hair_color"}},{{"id":17,"name":"eyeshadow"}},{{"id":18,"name":"face"}}],
                "questChapter":[{{"id":1,"quest":[1],"priority":1,"npc":1}}],
                "questRange":[{{"id":1,"type":"decorating","quests":[{{"questId":1}}]}}],"quest":[{{"id":1}}],
                "npcSkins":[{}]}})",
                skins),
            &error);
        ASSERT_TRUE(data) << error;
        LibraryList::Instance().LoadData(*data);
    }
    static Core::Shared<NpcSkinLibItem> Record(int id) { return NpcSkinLibrary::Instance()->GetItem(id); }

    // Makes a default piece with something to draw, a 10 by 10 mesh renderer.
    static Core::Ref<Stage::Node> Part(const char* name, Core::Ref<Stage::Node> parent) {
        auto node = Stage::Node::Create(name, parent);
        node->AddComponent<Stage::MeshRenderer>()->SetSize({10.0f, 10.0f});
        return node;
    }
    Core::Ref<SceneCharacter> BuildCharacter() {
        auto root = Stage::Node::Create("main");
        auto bones = Stage::Node::Create("Skeleton", root);
        Stage::Node::Create("hips", bones);
        auto body = Stage::Node::Create("body", root);
        auto skin = body->AddComponent<Stage::SkinnedMeshRenderer>();
        skin->SetSize({10.0f, 20.0f});
        skin->SetSharedMaterial(Stage::ShaderMaterial::Create("Custom/Face"));
        auto clothes = Stage::Node::Create("Clothes", root);
        // The fields a template would fill are assigned by hand below. Init must wait until they
        // are set, so SetUp calls it after this method returns.
        auto character = root->AddComponent<SceneCharacter>();
        character->animator = root->AddComponent<Stage::Animator>();
        character->skinRenderer = skin;
        character->rootBone = bones;
        character->tshirt = Part("tshirt", clothes);
        character->trousers = Part("trousers", clothes);
        // The dress has an empty default: without a dress the shirt and the trousers show.
        character->dress = Stage::Node::Create("dress", clothes);
        character->shoes = Part("shoes", clothes);
        character->hair = Part("hair", clothes);
        character->makeupTapCollider = Stage::Node::Create("MakeupTap", root)->AddComponent<Stage::BoxCollider>();
        character->dressingTapCollider = Stage::Node::Create("DressingTap", root)->AddComponent<Stage::BoxCollider>();
        return character;
    }

    CharacterAssets::Source Source() {
        CharacterAssets::Source source;
        source.instantiate = [this](const NpcSkinLibItem& skin, const std::string& name, Core::Ref<Stage::Node> parent,
                                    CharacterAssets::NodeDone onDone) {
            // Counts requests, not nodes: a missing skin or one still held is counted too.
            ++instantiated;
            if (missing.count(skin.id)) return onDone({});
            // Everything is captured by value, because a held maker runs from Release, long after
            // the parameters of this call are gone.
            auto make = [name, parent, onDone] {
                auto node = Stage::Node::Create(name, parent);
                auto renderer = node->AddComponent<Stage::MeshRenderer>();
                if (name == "hair") node->AddComponent<HairColorRenderer>()->_renderer = renderer;
                // The node is handed over inactive, so showing it is left to the code that asked
                // for it.
                node->SetActive(false);
                onDone(node);
            };
            // `missing` is tested earlier, so it wins for a skin in both sets. One maker is kept
            // per skin id: a second request for the same held skin replaces the first.
            if (held.count(skin.id))
                waiting[skin.id] = make;
            else
                make();
        };
        // Sprites and materials ignore `held` and are answered at once. An asset "a" of skin 171
        // is named "171/a".
        source.sprite = [this](const NpcSkinLibItem& skin, const std::string& name,
                               CharacterAssets::SpriteDone onDone) {
            if (missing.count(skin.id)) return onDone({});
            onDone(Core::MakeShared<Stage::Sprite>(fmt::format("{}/{}", skin.id, name),
                                                   Core::MakeShared<Stage::Texture>(), Stage::Rect{0, 0, 1, 1}));
        };
        source.material = [this](const NpcSkinLibItem& skin, const std::string& name,
                                 CharacterAssets::MaterialDone onDone) {
            if (missing.count(skin.id)) return onDone({});
            auto material = Stage::ShaderMaterial::Create(name == "face" ? "Custom/Face" : "Custom/Decor");
            // The key is the bare address, which does not keep the material alive.
            materialNames[material.Get()] = fmt::format("{}/{}", skin.id, name);
            onDone(material);
        };
        return source;
    }
    // An id with nothing waiting yields an empty function, which is erased and skipped. The entry
    // is erased before the maker runs, so a new request made from its callback can be queued under
    // the same id. The id stays in `held`.
    void Release(int skinId) {
        auto make = waiting[skinId];
        waiting.erase(skinId);
        if (make) make();
    }

    /// Puts a skin on without saving and waits for it.
    void TryOn(int id) {
        // The callback writes to this local by reference, so it has to run before TryOnSkin
        // returns; do not call this for a skin in `held`.
        bool done = false;
        character->TryOnSkin(Record(id), Core::Callback<void()>::Unowned([&done] { done = true; }));
        ASSERT_TRUE(done) << id;
    }
    // Like TryOn, this expects completion within the call, so no asset it needs may be held. The
    // same goes for Reload.
    void Load() {
        bool done = false;
        character->Load(Npc, SceneCharacter::State::Dressing, Core::Callback<void()>::Unowned([&done] { done = true; }),
                        false);
        ASSERT_TRUE(done);
    }
    void Reload() {
        bool done = false;
        character->Reload(Core::Callback<void()>::Unowned([&done] { done = true; }));
        ASSERT_TRUE(done);
    }
    NpcController& Npcs() { return *player->Npc(); }
    // Reads "default" for a material that the source did not make.
    std::string MaterialOf(const Core::Shared<Stage::ShaderMaterial>& material) {
        auto found = materialNames.find(material.Get());
        return found == materialNames.end() ? std::string("default") : found->second;
    }
    // An empty string means that the property has no texture.
    std::string Texture(const char* property) {
        auto texture = character->skinRenderer->GetMaterial()->GetTexture(property);
        return texture ? texture->Name() : std::string();
    }

    // Declared first and so destroyed last: the folder outlives the player and the character.
    Quorlin::Testing::TempFolder data;
    Core::Shared<Player> player;
    Core::Ref<SceneCharacter> character;
    // Both sets are read at the moment of each request, so a test can change them between two
    // calls.
    std::set<int> missing;
    std::set<int> held;
    std::map<int, std::function<void()>> waiting;
    std::map<const Stage::ShaderMaterial*, std::string> materialNames;
    int instantiated = 0;
};

}  // namespace Quorlin::Game::Testing
