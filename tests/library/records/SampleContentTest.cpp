#include <set>
#include <tuple>

#include "base/Random.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibraryFixture.h"
#include "library/records/BankLibrary.h"
#include "library/records/BattlePassLibrary.h"
#include "library/records/DailyLibrary.h"
#include "library/records/EventLibrary.h"
#include "library/records/MarketLibrary.h"
#include "library/records/NpcSkinLibrary.h"
#include "library/records/PlatformActionLibrary.h"
#include "library/records/QuestChapterLibrary.h"
#include "library/records/QuestLibrary.h"
#include "library/records/QuestRangeLibrary.h"
#include "library/records/RecordsFixture.h"
#include "library/rewards/CategoryDrop.h"

namespace Quorlin::Game::RecordTests {
namespace {

class SampleContentTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        std::string error;
        data = LibrariesData::FromJson(Quorlin::Testing::SampleJson("en"), &error);
        ASSERT_TRUE(data) << error;
        LibraryList::Instance().LoadData(*data);
    }

    /// Every reward set the records grant, built as the game builds them (kinds 7 and 22 throw).
    std::vector<Drops> GrantedSets() {
        std::vector<Drops> sets;
        for (const auto& bank : BankLibrary::Instance()->EnumerateItems()) {
            sets.emplace_back(bank->drop);
            sets.emplace_back(bank->dailyDrop);
        }
        for (const auto& item : MarketLibrary::Instance()->EnumerateItems()) sets.push_back(item->Drop());
        for (const auto& daily : DailyLibrary::Instance()->EnumerateItems())
            for (const auto& day : daily->days) sets.push_back(day.Drop());
        for (const auto& chapter : QuestChapterLibrary::Instance()->EnumerateItems())
            if (auto drops = chapter->GetDrops()) sets.push_back(*drops);
        for (const auto& range : QuestRangeLibrary::Instance()->EnumerateItems())
            if (auto drops = range->GetDrops()) sets.push_back(*drops);
        for (const auto& pass : BattlePassLibrary::Instance()->EnumerateItems()) {
            for (const auto& step : pass->rewardsByStep) {
                sets.emplace_back(step.free);
                sets.emplace_back(step.paid);
            }
            for (const auto& prize : pass->mainPrize) sets.emplace_back(prize.drop);
        }
        for (const auto& event : EventLibrary::Instance()->EnumerateItems()) {
            sets.emplace_back(event->event.finalReward);
            for (const auto& sector : event->event.dropAndWeight) sets.emplace_back(sector.drop);
        }
        for (const auto& action : PlatformActionLibrary::Instance()->EnumerateItems())
            for (const auto& param : action->action.param)
                for (const auto& list : param.dropList) sets.emplace_back(list.drop);
        return sets;
    }
};

// The fixed ids, chapters, range kinds and skin rules are held by the library's own sample test;
// these are what the records make of them.
TEST_F(SampleContentTest, ChaptersAndRangesRewardAndOneQuestIsEmpty) {
    bool rangeDrop = false, chapterDrop = false, emptyQuest = false;
    for (const auto& chapter : QuestChapterLibrary::Instance()->EnumerateItems()) {
        chapterDrop |= chapter->GetDrops().has_value() && !chapter->GetDrops()->IsEmpty();
        for (int rangeId : chapter->Ranges()) {
            auto range = QuestRangeLibrary::Instance()->GetItem(rangeId);
            ASSERT_TRUE(range) << rangeId;
            rangeDrop |= range->GetDrops().has_value() && !range->GetDrops()->IsEmpty();
        }
        for (const auto& quest : chapter->GetQuests()) {
            ASSERT_TRUE(quest);
            emptyQuest |= quest->GetQuestType(true) == QuestRangeLibItem::EQuestType::Empty;
            EXPECT_NO_THROW(quest->GetPrice());
        }
    }
    EXPECT_TRUE(rangeDrop);
    EXPECT_TRUE(chapterDrop);
    EXPECT_TRUE(emptyQuest);
}

TEST_F(SampleContentTest, RewardsAreOnesASetAccepts) {
    std::vector<Drops> sets;
    ASSERT_NO_THROW(sets = GrantedSets());
    for (const auto& drops : sets)
        for (const auto& skin : drops.wardrobeSkins) {
            auto record = NpcSkinLibrary::Instance()->GetItem(skin->id);
            ASSERT_TRUE(record) << skin->id;
            EXPECT_NE(record->npc, 0) << "a won skin must name its character: " << skin->id;
        }
    for (const auto& bank : BankLibrary::Instance()->EnumerateItems()) EXPECT_FALSE(bank->StoreIdentifier().empty());
    auto control = ControlLibrary::Instance()->Client();
    ASSERT_TRUE(control);
    Drops initial(control->initialDrops);
    EXPECT_TRUE(initial.decorSkins.empty() && initial.wardrobeSkins.empty()) << "a new save gets no skins";
}

/// What a category record can give, as (kind, id, amount) of its entries of weight above 0.
std::set<std::tuple<int, int, int>> Winnable(const DropDataList& categories) {
    std::set<std::tuple<int, int, int>> prizes;
    for (const auto& record : categories) {
        const auto& data = record.data;
        if (data.currencyCategory)
            for (const auto& entry : *data.currencyCategory)
                if (entry.weight > 0) prizes.insert({DropItem::CURRENCY_DROP, entry.currencyID, entry.count});
        if (data.boostsCategory)
            for (const auto& entry : *data.boostsCategory)
                if (entry.weight > 0) prizes.insert({DropItem::BOOST_DROP, entry.boostID, entry.count});
        if (data.infLivesCategory)
            for (const auto& entry : *data.infLivesCategory)
                if (entry.weight > 0) prizes.insert({DropItem::INFINITE_LIVES_DROP, 4, entry.duration});
        if (data.wardrobeSkinsCategory)
            for (const auto& entry : *data.wardrobeSkinsCategory)
                if (entry.weight > 0) prizes.insert({DropItem::WARDROBE_SKIN, entry.wardrobeID, entry.wardrobeID});
        if (data.decorCategory)
            for (const auto& entry : *data.decorCategory)
                if (entry.weight > 0) prizes.insert({DropItem::DECOR_SKIN, entry.decorID, entry.decorID});
    }
    return prizes;
}

TEST_F(SampleContentTest, MysteryCasePrizesComeFromTheirLevelRangesCategories) {
    Core::Random::Seed(7);
    auto event = EventLibrary::Instance()->GetItemByType(EventLibItem::MYSTERY_CASE_TYPE);
    ASSERT_TRUE(event);
    ASSERT_FALSE(event->event.levelRewards.empty());
    constexpr int DRAWS = 2000;
    for (const auto& range : event->event.levelRewards) {
        auto categories = range.reward;
        const auto winnable = Winnable(categories);
        std::set<std::tuple<int, int, int>> won;
        for (int i = 0; i < DRAWS; ++i) {
            auto items = CategoryDrop::GetReward(categories).GetAllDropItems();
            ASSERT_EQ(items.size(), 1u);
            won.insert({items[0]->type, items[0]->id, items[0]->value});
        }
        for (const auto& prize : won) EXPECT_TRUE(winnable.count(prize)) << range.firstLevel;
        EXPECT_EQ(won, winnable) << "every entry of weight above 0 comes up over " << DRAWS << " draws";
    }
    Core::Random::Reset();
}

}  // namespace
}  // namespace Quorlin::Game::RecordTests
