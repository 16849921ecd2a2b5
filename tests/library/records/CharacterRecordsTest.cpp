/*
 * Loads small JSON data sets through the shared records fixture and checks how character skins,
 * body parts, scene paths, avatars, bots and needs are looked up, filtered and reported. The
 * libraries are reached through their singletons, so each case that needs records calls Load
 * before its first lookup. Ownership is set straight on the fixture's player, and error texts are
 * read back from its log. Picture requests wait in the fixture's assets until a case fires one of
 * their callbacks by hand, which lets it choose the order of success and failure.
 */
#include <stdexcept>

#include "base/fields/Json.h"

#include "library/records/RecordsFixture.h"
#include "library/records/characters/AvatarsLibrary.h"
#include "library/records/characters/NpcBodyPartLibrary.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/events/BotsLibrary.h"
#include "library/records/story/NeedData.h"

namespace Quorlin::Game::RecordTests {
namespace {

// Keeps the order it is given, so the comparisons below check the order of a result as well as its
// members.
std::vector<int> Ids(const std::vector<Core::Shared<NpcSkinLibItem>>& skins) {
    std::vector<int> ids;
    ids.reserve(skins.size());
    for (const auto& skin : skins) ids.push_back(skin->id);
    return ids;
}

// Top-level members only, without the outer braces. The skins stand out of id order (40, 12, 30,
// 20, 50), so a result that merely followed the data would not match the lists expected below.
constexpr const char* CHARACTERS = R"(
    "npc":[{"id":3,"scenePath":"Garden/Anna"},{"id":4,"scenePath":"Hall/Tom"}],
    "npcBodyPart":[{"id":5,"name":"hair"},{"id":1,"name":"tshirt","conflictsWith":[3]}],
    "bundle":[{"id":60,"title":"anna_hair"}],
    "npcSkins":[{"id":40,"npcBodyPart":5,"npc":0,"bundle":60},
                {"id":12,"npcBodyPart":5,"npc":3,"trashSkin":true},
                {"id":30,"npcBodyPart":5,"npc":4},
                {"id":20,"npcBodyPart":5,"npc":3,"defaultSkin":true},
                {"id":50,"npcBodyPart":1,"npc":0,"trashSkin":true}])";

using CharacterRecordsTest = RecordsTest;

TEST_F(CharacterRecordsTest, SkinsOfACharacterIncludeThoseForAnyone) {
    Load(CHARACTERS);
    auto& skins = *NpcSkinLibrary::Instance();
    // Skin 30 is for character 4 and skin 50 is for another body part. Skin 40 has npc 0, which
    // fits any character, so it joins 12 and 20, and comes last although the data lists it first.
    EXPECT_EQ(Ids(skins.EnumerateItemsForNpcAndBodyPart(3, NpcBodyPartLibrary::HAIR)), (std::vector<int>{12, 20, 40}));
    // Skin 50 is trash too, but with npc 0 it is not in this answer, so the rule for skins that
    // fit anyone must not be assumed for this call.
    EXPECT_EQ(Ids(skins.EnumerateTrashItemsForNpc(3)), (std::vector<int>{12}));
    EXPECT_EQ(skins.GetItem(40)->NpcBodyPartLibItem()->name, "hair");
    // Letter case is ignored, but the whole path has to match: "Garden" alone finds nothing.
    EXPECT_EQ(NpcLibrary::Instance()->GetItemByPath("garden/ANNA")->id, 3);
    EXPECT_FALSE(NpcLibrary::Instance()->GetItemByPath("Garden"));

    // Both skins are recorded for character 3, so the two different answers below come from the
    // skin records and not from the player's list.
    player->npcSkins = {{3, 20}, {3, 12}};
    EXPECT_FALSE(skins.GetItem(20)->IsOwned()) << "a default skin is never owned";
    EXPECT_TRUE(skins.GetItem(12)->IsOwned());
}

TEST_F(CharacterRecordsTest, BodyPartsSplitIntoWardrobeAndMakeup) {
    struct Case {
        int part;
        DressingType type;
    } cases[] = {{18, DressingType::Wardrobe},
                 {16, DressingType::Makeup},
                 {24, DressingType::Makeup},
                 {21, DressingType::Wardrobe},
                 {14, DressingType::Makeup}};
    for (const auto& c : cases) EXPECT_EQ(NpcBodyPartLibrary::GetDressingType(c.part), c.type) << c.part;
    // These ids have no dressing type and must throw instead of falling back to one. 20 lies
    // between the accepted 18 and 21, so a plain range check would not do.
    for (int part : {0, 20, 25}) EXPECT_THROW(NpcBodyPartLibrary::GetDressingType(part), std::exception) << part;
}

TEST_F(CharacterRecordsTest, DuplicateCharacterPathsFail) {
    Load(R"("npc":[{"id":1,"scenePath":"A"},{"id":2},{"id":3,"scenePath":"A"}])");
    EXPECT_FALSE(IsValid());
    // The message names the later record first and the one it repeats second. Record 2, which has
    // no path, takes no part.
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Дублируется scenePath в npcId=3 и npcId=1"));
}

TEST_F(CharacterRecordsTest, SkinPicturesAnswerOnce) {
    Load(CHARACTERS);
    auto& skins = *NpcSkinLibrary::Instance();
    std::vector<std::string> answers;
    // An empty sprite is written down as "none", so an answer without a picture can still be
    // counted. The lambda holds answers by reference and must not be called once the test body has
    // ended.
    auto collect = Core::Callback<void(Core::Shared<Stage::Sprite>)>::Unowned(
        [&](Core::Shared<Stage::Sprite> sprite) { answers.push_back(sprite ? sprite->Name() : "none"); });
    skins.GetItem(40)->GetSpriteForPreview("hair", SceneDecorSpriteType::Preview, collect, true);
    skins.GetItem(40)->GetSpriteForPreview("hair", SceneDecorSpriteType::Card, collect, false);
    ASSERT_EQ(assets->requests.size(), 2u);
    EXPECT_EQ(assets->requests[0].name, "hair_preview.png");
    EXPECT_EQ(assets->requests[1].name, "hair");
    // The bundle error already answers this request, so the sprite that arrives after it has to be
    // dropped: "late" never appears in answers.
    assets->requests[0].onBundleError();
    assets->requests[0].onLoaded(FakeAssets::Sprite("late"));
    assets->requests[1].onLoaded({});
    EXPECT_TRUE(log.Has(Core::LogType::Error, "No sprite for npc skin with npcSkinLibItem 40"));

    skins.GetItem(12)->GetSpriteForPreview("hair", SceneDecorSpriteType::Preview, collect, false);
    // One "none" each from the failed bundle, the empty sprite and skin 12, which names no bundle.
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "none", "none"}));
    EXPECT_TRUE(log.Has(Core::LogType::Error, "No bundle found for npcSkinLibItem 12"));

    // A won skin's picture comes through the same load; a skin without a record answers at once.
    Drops drops;
    drops.AddWardrobeSkin(40);
    drops.AddWardrobeSkin(41);
    // Starts at -1 so that a callback that never came differs from one that came with no rows.
    int rows = -1;
    drops.ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>::Unowned(
        [&](const std::vector<UIDropData>& made) { rows = static_cast<int>(made.size()); }));
    // Two requests were there before, and only skin 40 adds one; skin 41 has no record to load
    // from, yet it still gets its row below.
    ASSERT_EQ(assets->requests.size(), 3u);
    assets->requests[2].onLoaded(FakeAssets::Sprite("hair"));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(drops.wardrobeSkins[0]->GetPreview()->Name(), "hair");
}

TEST_F(CharacterRecordsTest, AvatarsBotsAndNeeds) {
    Load(std::string(R"("avatars":[{"id":1},{"id":2,"paidSettings":{"isPaid":true,"paidData":{"targeting":)") +
         PASSING + R"(}}},{"id":3,"paidSettings":{"isPaid":true,"paidData":{"targeting":)" + FAILING + R"(}}}],
        "bots":[{"id":1,"type":"mid","typeCompetition":"race"},{"id":2,"type":"mid","typeCompetition":"Race"},
                {"id":3,"type":"top","typeCompetition":"race","startingPoints":[{"randomMultiplier":{"min":0.5,"max":1.5}}]}])");
    auto& avatars = *AvatarsLibrary::Instance();
    EXPECT_FALSE(avatars.GetItem(1)->IsAvailable()) << "an avatar that is not paid is never available";
    EXPECT_TRUE(avatars.GetItem(2)->IsAvailable());
    EXPECT_FALSE(avatars.GetItem(3)->IsAvailable());
    EXPECT_TRUE(avatars.GetRandomAvatar());
    try {
        // The next line is reached only when the call returns normally, so an empty list that does
        // not throw fails the test.
        AvatarsLibrary::GetRandomAvatarFromList({});
        ADD_FAILURE();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Avatars list is empty!");
    }
    // Bot 3 has another type and bot 2 spells the competition "Race", so only bot 1 is left: the
    // competition is compared with its letter case.
    EXPECT_EQ(BotsLibrary::Instance()->GetItemsByType("mid", "race").size(), 1u);
    EXPECT_FLOAT_EQ(BotsLibrary::Instance()->GetItem(3)->startingPoints.at(0).randomMultiplier.max, 1.5f);

    auto needs = Core::Json::FromJson<std::vector<NeedData>>(
        R"([{"_id":1,"data":{"questChain":[{"index":4},{"index":2}]}},{"_id":2,"data":{"questChain":[{"index":9}]}},
            {"_id":1,"data":{}}])");
    // Only the chain under _id 1 is taken, in its listed order. The 9 under _id 2 is left out, and
    // the second _id 1, whose data is empty, neither adds to the result nor clears it.
    EXPECT_EQ(Needs(needs).questChainIDs, (std::vector<int>{4, 2}));
    EXPECT_TRUE(Needs({}).IsEmptyNeeds());
}

}  // namespace
}  // namespace Quorlin::Game::RecordTests
