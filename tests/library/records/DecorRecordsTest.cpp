/*
 * Checks decor objects and their variants: lookup by path and state, ownership against sale,
 * picture loading, and reward rows that wait for pictures. Most cases load the shared DECOR text
 * and then change the fixture's player or fire the callbacks of a recorded picture request. A
 * variant leads to its bundle record and from there to a request, and the cases break that chain
 * at each link to see that the caller is still answered.
 */
#include "library/records/RecordsFixture.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/LocationLibItem.h"

namespace Quorlin::Game::RecordTests {
namespace {

// Several links lead nowhere: room 70, bundle 31 and decor 99 have no records. Decor 6 has an
// empty path and variant 9 an empty systemId, so lookups by an empty key have something they could
// wrongly match.
constexpr const char* DECOR = R"(
    "decor":[{"id":5,"scenePath":"Garden/Bench","room":7},{"id":6,"scenePath":""},{"id":8,"scenePath":"Hall/Lamp","room":70}],
    "room":[{"id":7,"location":2}],
    "location":[{"id":2}],
    "bundle":[{"id":30,"title":"bench"}],
    "decorSkins":[{"id":1,"decorId":5,"systemId":"Var_Red","bundleId":30},
                  {"id":2,"decorId":5,"systemId":"Var_Blue","bundleId":31,"defaultDecor":true},
                  {"id":3,"decorId":5,"systemId":"Var_Gold","bundleId":30,"paidSettings":{"isPaid":true,
                      "paidData":{"targeting":[{"data":{"all":true}}],"paidMethod":{"type":"ads"}}}},
                  {"id":4,"decorId":99,"systemId":"Var_Lost"},
                  {"id":9,"decorId":5,"systemId":""}])";

using DecorRecordsTest = RecordsTest;

TEST_F(DecorRecordsTest, ScenePathsAndStatesIgnoreLetterCase) {
    Load(DECOR);
    auto& decor = *DecorLibrary::Instance();
    EXPECT_EQ(decor.GetItemByScenePath("GARDEN/BENCH")->id, 5);
    // Decor 6 does carry an empty path, but an empty path must never find a record.
    EXPECT_FALSE(decor.GetItemByScenePath(""));
    // Goes from the decor to its room 7 and from the room to location 2.
    EXPECT_EQ(decor.GetItem(5)->Location()->id, 2);
    EXPECT_FALSE(decor.GetItem(8)->Location()) << "a missing room gives no location";
    EXPECT_EQ(decor.GetItem(5)->AssetPath(), "Assets/Artdes/Garden/Bench");

    auto& skins = *DecorSkinLibrary::Instance();
    EXPECT_EQ(skins.GetItem(5, "var_red")->id, 1);
    EXPECT_FALSE(skins.GetItem(99, "Var_Lost")) << "a variant without its decor record is never found";
    // Variants 1, 2, 3 and 9; the one with an empty systemId still counts as belonging to the
    // decor.
    EXPECT_EQ(skins.EnumerateItemsForDecor(5).size(), 4u);
    EXPECT_EQ(skins.EnumerateDefaultSkinsForDecor(5).at(0)->id, 2);
    EXPECT_EQ(DecorSkinLibrary::FindBundleById(5, "VAR_RED")->id, 30);
    EXPECT_FALSE(DecorSkinLibrary::FindBundleById(5, "Var_Green"));
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Для декора id=5 нет скина Var_Green"));
}

TEST_F(DecorRecordsTest, DuplicateScenePathsFailNamingBothRecords) {
    Load(
        R"("decor":[{"id":1,"scenePath":"A/B"},{"id":2,"scenePath":""},{"id":3,"scenePath":""},{"id":4,"scenePath":"A/B"},
                     {"id":5,"scenePath":"a/b"}])");
    EXPECT_FALSE(IsValid());
    // Only records 1 and 4 clash. The two empty paths are no duplicates, and "a/b" differs from
    // "A/B" by case alone, which the check lets pass although the lookup below ignores case.
    EXPECT_EQ(log.Of(Core::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Дублируется scenePath в decorId=4 и decorId=1"));
    EXPECT_EQ(DecorLibrary::Instance()->GetItemByScenePath("A/b")->id, 1)
        << "the first of a case-only pair keeps the path";
}

TEST_F(DecorRecordsTest, OwnedVariantsAreNotForSale) {
    Load(DECOR);
    auto& skins = *DecorSkinLibrary::Instance();
    auto gold = skins.GetItem(3);
    EXPECT_TRUE(gold->IsAvailablePaid());
    EXPECT_TRUE(gold->IsAvailableAds());
    // Ownership is matched by scene path and systemId, not by the id of the variant record.
    player->decorSkins = {{"Garden/Bench", "Var_Gold"}};
    EXPECT_TRUE(gold->IsOwned());
    EXPECT_FALSE(gold->IsAvailablePaid());
    EXPECT_EQ(skins.EnumerateOwnedItemsForDecor(5).size(), 1u);
    // The other variants have no paid settings, so once Var_Gold is owned nothing is left to sell.
    EXPECT_TRUE(skins.EnumerateAvailablePaidSkinsForDecor(5).empty());

    // The saved state is spelled in lower case. Variant 2 is also the default one, so the first
    // check does not tell which of the two makes it count as had; variant 1 is neither.
    player->savedDecor = {{"Garden/Bench", {"var_blue"}}};
    EXPECT_TRUE(skins.IsUserHasSkin(2));
    EXPECT_FALSE(skins.IsUserHasSkin(1));
    EXPECT_TRUE(skins.IsUserHasSkin(77)) << "an unknown skin counts as had";
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Decor skin id is null 77"));
}

TEST_F(DecorRecordsTest, VariantPicturesAnswerOnce) {
    Load(DECOR);
    auto decor = DecorLibrary::Instance()->GetItem(5);
    std::vector<std::string> answers;
    auto collect = Core::Callback<void(Core::Shared<Stage::Sprite>)>::Unowned(
        [&](Core::Shared<Stage::Sprite> sprite) { answers.push_back(sprite ? sprite->Name() : "none"); });

    decor->GetSpriteForPreview("Var_Red", SceneDecorSpriteType::Card, collect, false);
    ASSERT_EQ(assets->requests.size(), 1u);
    EXPECT_EQ(assets->requests[0].bundleId, 30);
    // The name is the decor's asset path, then the systemId, then a suffix for the sprite type:
    // "Assets/Artdes/Garden/Bench" + "/Var_Red" + "_card.png".
    EXPECT_EQ(assets->requests[0].name, "Assets/Artdes/Garden/Bench/Var_Red_card.png");
    assets->requests[0].onLoaded(FakeAssets::Sprite("red"));
    // The request has been answered already, so this late error must not add a second entry.
    assets->requests[0].onBundleError();
    EXPECT_EQ(answers, (std::vector<std::string>{"red"}));

    decor->GetSpriteForPreview("Var_Red", SceneDecorSpriteType::Preview, collect, false);
    assets->requests[1].onLoaded({});
    EXPECT_TRUE(log.Has(Core::LogType::Error, "No sprite for decor with decorLibItemId 5 and systemId Var_Red"));

    // No bundle record for the variant (31), and no variant at all: answered at once, with none.
    decor->GetSpriteForPreview("Var_Blue", SceneDecorSpriteType::Preview, collect, false);
    decor->GetSpriteForPreview("Var_Green", SceneDecorSpriteType::Preview, collect, false);
    // After "red" come the empty picture, the variant without a bundle record and the variant that
    // does not exist.
    EXPECT_EQ(answers, (std::vector<std::string>{"red", "none", "none", "none"}));
    EXPECT_TRUE(log.Has(Core::LogType::Error, "No bundle found for object with systemId: Var_Blue"));
    EXPECT_EQ(assets->requests.size(), 2u);
}

// Reward rows wait for skin pictures; a skin whose record or bundle is missing must not leave
// the rows waiting for ever.
TEST_F(DecorRecordsTest, RewardRowsCompleteWhenSkinPicturesCannotBeFound) {
    Load(DECOR);
    Drops drops;
    drops.AddDecorSkin(1);   // found: waits for its picture
    drops.AddDecorSkin(2);   // no bundle record
    drops.AddDecorSkin(50);  // no skin record
    drops.AddWardrobeSkin(70);
    int calls = 0;
    std::vector<UIDropData> rows;
    // Takes the rows by value so that they can be moved out. The lambda refers to calls and rows,
    // so both must outlive the pending request.
    drops.ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>::Unowned([&](std::vector<UIDropData> made) {
        ++calls;
        rows = std::move(made);
    }));
    // Three of the four drops can be settled at once, but nothing is handed over until the picture
    // of variant 1 is settled too: the rows come in a single call.
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(assets->requests.size(), 1u);
    // A failed bundle ends the wait just as a picture would, and the row is kept without one.
    assets->requests[0].onBundleError();
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(rows.size(), 4u);
    // The wardrobe skin was added last but comes first, so rows do not follow the order of the Add
    // calls.
    EXPECT_EQ(rows[0].DropItem->type, DropItem::WARDROBE_SKIN);
    EXPECT_EQ(rows[1].DropItem->id, 1);
    EXPECT_EQ(rows[3].Weight, 6);
}

}  // namespace
}  // namespace Quorlin::Game::RecordTests
