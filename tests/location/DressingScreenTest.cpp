#include <gtest/gtest.h>

#include <vector>

#include "CharacterFixture.h"
#include "library/records/story/QuestLibItem.h"
#include "location/dressing/WardrobeScreen.h"

namespace Quorlin::Game::Testing {
namespace {

using DressingScreenTest = CharacterTest;

Core::Shared<QuestLibItem> MakeupQuest(int id, std::vector<int> makeup) {
    auto quest = Core::MakeShared<QuestLibItem>();
    quest->id = id;
    quest->makeup = std::move(makeup);
    return quest;
}

TEST_F(DressingScreenTest, AQuestsItemsShownOverAnotherQuestStillWaitingLetThatOneGoOn) {
    auto screen = Core::MakeShared<WardrobeScreen>();
    int first = 0, second = 0;
    // Two skins wait for the player to take one in the skins strip; a single skin is put on at once
    // (here, with no character to dress, it completes at once).
    screen->ShowQuestItems(MakeupQuest(4, {Shirt, Trousers}), Core::Callback<void()>::Unowned([&first] { ++first; }));
    EXPECT_EQ(first, 0);
    screen->ShowQuestItems(MakeupQuest(5, {Dress}), Core::Callback<void()>::Unowned([&second] { ++second; }));
    EXPECT_EQ(first, 1) << "the quest that was waiting goes on";
    EXPECT_EQ(second, 1);
    // Both skins of the first quest became the player's.
    EXPECT_TRUE(Npcs().HasSkin(Npc, Shirt, false));
    EXPECT_TRUE(Npcs().HasSkin(Npc, Trousers, false));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
