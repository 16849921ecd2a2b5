#include "library/core/LibraryFixture.h"

#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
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

}  // namespace
}  // namespace Quorlin::Game::RecordTests
