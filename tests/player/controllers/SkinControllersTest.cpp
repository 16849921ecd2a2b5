/*
 * Checks how the controllers for room decor, characters' clothes and skins earned through adverts
 * read and change the player's save. Each test makes a controller over the fixture's document,
 * calls it, and looks both at its answers and at the lists it leaves in the document. The numeric
 * ids refer to library records, so what an id fits, replaces or costs comes from that data. For
 * won decor a fake location stands in for the scene and records what it was asked to show or
 * restore.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/EconomyFixture.h"
#include "player/controllers/NpcController.h"
#include "player/controllers/SkinsForAdsController.h"
#include "player/save/story/DecorData.h"
#include "player/save/story/NpcData.h"
#include "player/save/story/SkinAdProgress.h"

namespace Quorlin::Game::Testing {
namespace {

using SkinControllersTest = EconomyTest;

constexpr int Anna = 3;
// Tshort covers part 1, and Dress covers part 3 while also clearing 1 and 2. BareTop is the
// default skin of part 1, and OldTrousers is the trash skin that a new character starts with.
constexpr int Tshort = 31, Dress = 32, BareTop = 33, OldTrousers = 34;

TEST_F(SkinControllersTest, DecorPathsIgnoreLetterCaseAndSkinsAreOwnedOnce) {
    auto decor = Make<DecorController>();
    decor->SetState("Garden_1/Bench", "Var_Bench_Red");
    decor->SetState("GARDEN_1/bench", "Var_Bench_Blue");
    decor->AddSkin("garden_1/Bench", "Var_Bench_Red");
    decor->AddSkin("Garden_1/Bench", "Var_Bench_Red");
    ASSERT_EQ(document->decorData->decorItems.size(), 1u);
    // Owning a skin does not put it on: the two AddSkin calls for red leave the state at blue, the
    // last one set.
    EXPECT_EQ(decor->GetState("Garden_1/Bench"), "Var_Bench_Blue");
    EXPECT_EQ(decor->GetSkins("Garden_1/Bench"), (std::vector<std::string>{"Var_Bench_Red"}));
    EXPECT_TRUE(decor->HasSkin("Garden_1/Bench", "Var_Bench_Red"));
    EXPECT_EQ(decor->GetDecorsByRoom("Garden_1").size(), 1u);
    EXPECT_EQ(decor->GetDecorsByRoom("garden_1").size(), 1u);
    EXPECT_TRUE(decor->GetDecorsByRoom("Garden_2").empty());
}

TEST_F(SkinControllersTest, DecorIsLockedUntilAVariantIsChosen) {
    auto decor = Make<DecorController>();
    // The last case shows that the variant mark need not stand at the start of the name nor keep
    // its capital letter, while a plain state such as state_1 leaves the decor locked.
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"state_1", true}, {"Var_Red", false}, {"x_var_red", false}};
    for (const auto& [state, locked] : cases) {
        decor->SetState("Garden_1/Lamp", state);
        EXPECT_EQ(decor->IsLocked("Garden_1/Lamp"), locked) << state;
    }
}

TEST_F(SkinControllersTest, RemovingAPendingDecorKeepsOnlyTheFirstOfEachDecor) {
    auto& pending = document->decorData->pendingDecors;
    for (int id : {51, 52, 53, 61, 52}) pending.push_back(MakeShared<Save::PendingItem>(id, false, false));
    auto decor = Make<DecorController>();
    // Both entries of 52 go, which leaves 51, 53 and 61. Then 53 goes too, because 51 stands
    // earlier for the same decor, while 61 belongs to another one.
    decor->RemovePendingDecor(52);
    std::vector<int> left;
    left.reserve(pending.size());
    for (const auto& item : pending) left.push_back(item->id);
    EXPECT_EQ(left, (std::vector<int>{51, 61}));

    // The argument is a position in the list, not an id: 1 means the second entry left, which is
    // 61.
    decor->SetPendingItemShowed(1);
    EXPECT_EQ(pending[1]->id, 61);
    EXPECT_TRUE(pending[1]->isShowed);
}

TEST_F(SkinControllersTest, WonDecorIsShownWhenItsLocationIsLoadedAndRestoredLaterOtherwise) {
    auto location = MakeShared<FakeLocation>();
    EconomyPorts::Location = location;
    auto decor = Make<DecorController>();
    auto skins = DecorSkinLibrary::Instance();

    // No path is loaded in the fake location yet, so the drop is only noted for restoring, by its
    // decor id 6, and the decor's state stays empty.
    decor->TrySetDecorFromDrop(skins->GetItem(61));
    EXPECT_EQ(location->restore, (std::vector<int>{6}));
    EXPECT_EQ(decor->GetState("Garden_1/Lamp"), "");

    // Now the loaded path matches the decor of skin 52, so the variant is loaded, shown without
    // animation and stored as the state.
    location->loadedPath = "Garden_1/Bench";
    decor->TrySetDecorFromDrop(skins->GetItem(52));
    EXPECT_EQ(location->sceneDecor->loaded, (std::vector<std::string>{"Var_Bench_Blue"}));
    EXPECT_EQ(location->sceneDecor->shown, "Var_Bench_Blue");
    EXPECT_FALSE(location->sceneDecor->showAnimated);
    EXPECT_EQ(decor->GetState("Garden_1/Bench"), "Var_Bench_Blue");
}

TEST_F(SkinControllersTest, NewCharacterWearsItsTrashSkins) {
    auto npc = Make<NpcController>();
    int changes = 0;
    // The listener has to be added before the first GetNpc, since that call creates the
    // character's record and raises the one change counted below.
    npc->OnInternalDataChanged.Add(npc.Get(), [&changes] { ++changes; });
    auto state = npc->GetNpc(Anna);
    EXPECT_EQ(state->npcPath, "Npc/Anna");
    EXPECT_EQ(state->selectedSkins, (std::vector<int>{OldTrousers}));
    EXPECT_EQ(changes, 1);
    // A lookup by path ignores letter case and gives the same object as the lookup by id, so a
    // change made through either is seen by both.
    EXPECT_EQ(npc->GetNpc(std::string("npc/ANNA")), state);
    EXPECT_FALSE(npc->GetNpc(std::string("Npc/Nobody")));
}

TEST_F(SkinControllersTest, PuttingOnASkinBaresConflictingPartsAndDefaultSkinsBareTheirOwn) {
    auto npc = Make<NpcController>();
    npc->SetSkin(Anna, Tshort);
    EXPECT_EQ(npc->GetSkinByPart(Anna, 1), Tshort);
    npc->SetSkin(Anna, Dress);  // a dress takes off the top (1) and the trousers (2)
    EXPECT_EQ(npc->GetNpc(Anna)->selectedSkins, (std::vector<int>{Dress}));
    // Conflicts work one way: the dress takes off a top, but a top put on later leaves the dress
    // on, as the last check shows.
    npc->SetSkin(Anna, Tshort);
    // A default skin is not worn itself. It empties its part, so part 1 ends with nothing
    // selected.
    npc->SetSkin(Anna, BareTop);
    EXPECT_FALSE(npc->SelectedSkinByPart(Anna, 1));
    EXPECT_TRUE(npc->SelectedSkin(Anna, Dress));
}

TEST_F(SkinControllersTest, DefaultTrashAndHiddenSkinsAreNeverAvailable) {
    auto npc = Make<NpcController>();
    for (int skin : {BareTop, OldTrousers, Tshort}) npc->AddSkin(Anna, skin);
    // A paid skin is kept apart from availableSkins, and HasSkin counts it only when its last
    // argument is true.
    npc->AddPaidSkin(Anna, Dress);
    EXPECT_EQ(npc->GetNpc(Anna)->availableSkins, (std::vector<int>{Tshort}));
    EXPECT_TRUE(npc->HasSkin(Anna, Dress, true));
    EXPECT_FALSE(npc->HasSkin(Anna, Dress, false));
    EXPECT_TRUE(npc->HasSkinByPart(Anna, 3, true));

    // An id without a library record is accepted here. It is skipped with one logged error when
    // the owned skins are listed, which leaves Tshort and Dress.
    npc->AddPaidSkin(Anna, 999);
    auto owned = npc->GetNotDefaultSkins(Anna, true);
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_TRUE(errors.size() == 1 && errors[0].find("Npc skin id=999 not found") != std::string::npos);
}

TEST_F(SkinControllersTest, WatchedAdvertsCountUpToWhatTheSkinAsks) {
    auto ads = Make<SkinsForAdsController>();
    const auto decor = Save::SkinType::Decor;
    EXPECT_EQ(SkinsForAdsController::GetRequiredAdsCount(53, decor), 3);
    EXPECT_EQ(SkinsForAdsController::GetRequiredAdsCount(35, Save::SkinType::Npc), 0) << "paid with coins";
    // The fourth round goes one past the three adverts asked for, so the counter must stay at 3
    // and not reach 4.
    for (int watched = 1; watched <= 4; ++watched) {
        ads->OnShowAds(53, decor);
        EXPECT_EQ(ads->GetAdsCounter(53, decor), std::min(watched, 3));
        EXPECT_EQ(ads->ShowedEnough(53, decor), watched >= 3);
    }
    ads->OnShowAds(51, decor);
    EXPECT_TRUE(ads->ShowedEnough(51, decor)) << "a skin that asks for none is enough at the first advert";
    // One record for 53 and one for 51: further adverts for a skin count on in its record and add
    // no new one.
    EXPECT_EQ(document->skinAdProgresses.size(), 2u);
    // 3 is not a known skin type, and the call must throw instead of answering 0, which would read
    // as a skin that asks for no adverts.
    EXPECT_THROW(SkinsForAdsController::GetRequiredAdsCount(53, static_cast<Save::SkinType>(3)), std::out_of_range);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
