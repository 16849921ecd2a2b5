#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/BankLibrary.h"
#include "library/records/BattlePassLibrary.h"
#include "library/records/DailyLibrary.h"
#include "library/records/DecorSkinLibrary.h"
#include "library/records/DialogLibrary.h"
#include "library/records/EventLibrary.h"
#include "library/records/MarketLibrary.h"
#include "library/records/NpcBodyPartLibrary.h"
#include "library/records/NpcSkinLibrary.h"
#include "library/records/PlatformActionLibrary.h"
#include "library/records/QuestChapterLibrary.h"
#include "library/records/QuestLibrary.h"
#include "library/records/QuestRangeLibrary.h"
#include "library/records/RecordsFixture.h"
#include "library/records/RoomLibrary.h"
#include "library/records/TileLibrary.h"

namespace Quorlin::Game::RecordTests {
namespace {

namespace fs = std::filesystem;

/// The sample library's record files joined into one data set, texts left as their keys.
std::string SampleFields() {
    std::string fields;
    for (const auto& entry : fs::directory_iterator("content/library")) {
        const auto name = entry.path().filename().string();
        if (entry.path().extension() != ".json" || name == "library.json" || name == "GameConfiguration.json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        fields += (fields.empty() ? "\"" : ",\"") + entry.path().stem().string() + "\":" + text.str();
    }
    return fields;
}

class SampleContentTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        std::string error;
        data = LibrariesData::FromJson("{\"locale\":{}," + SampleFields() + "}", &error);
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

TEST_F(SampleContentTest, PassesTheGamesValidation) { EXPECT_TRUE(IsValid()) << log.entries.size(); }

TEST_F(SampleContentTest, HoldsTheFixedRecordsTheGameLooksUp) {
    for (const auto& tile : TileLibrary::Instance()->DefaultItems()) EXPECT_TRUE(tile);
    for (int id : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 17})
        EXPECT_TRUE(MarketLibrary::Instance()->GetItem(id)) << id;
    EXPECT_TRUE(PlatformActionLibrary::Instance()->GetItem(PlatformActionLibItem::FRIENDS_GIFT_ACTION_ID));
    auto garden = RoomLibrary::Instance()->GetItemByName(RoomLibrary::GARDEN_1_ROOM_NAME);
    ASSERT_TRUE(garden);
    EXPECT_EQ(garden->name, RoomLibrary::GARDEN_1_ROOM_NAME);
    EXPECT_TRUE(DialogLibrary::Instance()->GetItem(12));
}

TEST_F(SampleContentTest, TellsAWholeStory) {
    auto& chapters = *QuestChapterLibrary::Instance();
    EXPECT_GE(chapters.ItemCount(), 3u);
    std::set<QuestRangeLibItem::EQuestType> types;
    bool branching = false, rangeDrop = false, chapterDrop = false, emptyQuest = false;
    for (const auto& chapter : chapters.EnumerateItems()) {
        EXPECT_GT(chapter->id, 0);
        chapterDrop |= chapter->GetDrops().has_value() && !chapter->GetDrops()->IsEmpty();
        for (int rangeId : chapter->Ranges()) {
            auto range = QuestRangeLibrary::Instance()->GetItem(rangeId);
            ASSERT_TRUE(range) << rangeId;
            types.insert(range->Type());
            rangeDrop |= range->GetDrops().has_value() && !range->GetDrops()->IsEmpty();
            std::map<std::vector<int>, int> byRequirements;
            for (const auto& entry : range->Quests())
                if (!entry.requirements.empty() && ++byRequirements[entry.requirements] > 1) branching = true;
        }
        for (const auto& quest : chapter->GetQuests()) {
            ASSERT_TRUE(quest);
            emptyQuest |= quest->GetQuestType(true) == QuestRangeLibItem::EQuestType::Empty;
            EXPECT_NO_THROW(quest->GetPrice());
        }
    }
    for (auto type : {QuestRangeLibItem::EQuestType::Decorating, QuestRangeLibItem::EQuestType::Wardrobe,
                      QuestRangeLibItem::EQuestType::Makeup})
        EXPECT_TRUE(types.count(type)) << static_cast<int>(type);
    EXPECT_TRUE(branching);
    EXPECT_TRUE(rangeDrop);
    EXPECT_TRUE(chapterDrop);
    EXPECT_TRUE(emptyQuest);
}

TEST_F(SampleContentTest, SkinsAndBodyPartsAreOnesTheGameCanShow) {
    for (const auto& skin : DecorSkinLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(skin->systemId.find("Var_"), std::string::npos) << skin->id;
        EXPECT_EQ(skin->systemId.find("state"), std::string::npos) << skin->id;
    }
    bool conflicts = false;
    for (const auto& part : NpcBodyPartLibrary::Instance()->EnumerateItems()) {
        EXPECT_NO_THROW(NpcBodyPartLibrary::GetDressingType(part->id)) << part->id;
        conflicts |= !part->conflictsWith.empty();
    }
    EXPECT_TRUE(conflicts);
    bool byDefault = false, trash = false, forAds = false, forCoins = false;
    for (const auto& skin : NpcSkinLibrary::Instance()->EnumerateItems()) {
        EXPECT_FALSE(skin->npc == 1 && skin->id >= 150 && skin->id <= 155) << skin->id;
        byDefault |= skin->defaultSkin;
        trash |= skin->trashSkin;
        forAds |= skin->IsPaid() && skin->paidSettings.PaidType() == PaidSettings::EPaidType::Ads;
        forCoins |= skin->IsPaid() && skin->paidSettings.PaidType() == PaidSettings::EPaidType::Coins;
    }
    EXPECT_TRUE(byDefault && trash && forAds && forCoins);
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
