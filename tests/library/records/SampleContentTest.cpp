#include <algorithm>
#include <set>
#include <tuple>

#include "base/Random.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibraryFixture.h"
#include "library/records/RecordsFixture.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/events/BattlePassLibrary.h"
#include "library/records/events/DailyLibrary.h"
#include "library/records/events/EventLibrary.h"
#include "library/records/level/LevelHardnessLibrary.h"
#include "library/records/prompts/AdvTargetingLibrary.h"
#include "library/records/prompts/FakeMailLibrary.h"
#include "library/records/prompts/NotificationLibrary.h"
#include "library/records/prompts/PlatformActionLibrary.h"
#include "library/records/prompts/RateUsWindowLibrary.h"
#include "library/records/prompts/RewardLibrary.h"
#include "library/records/shop/BankLibrary.h"
#include "library/records/shop/MarketLibrary.h"
#include "library/records/story/LocationLibrary.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibrary.h"
#include "library/records/story/RoomLibrary.h"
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
        for (const auto& letter : RewardLibrary::Instance()->EnumerateItems()) sets.push_back(letter->Drop());
        for (const auto& window : RateUsWindowLibrary::Instance()->EnumerateItems()) sets.push_back(window->Drop());
        for (const auto& place : AdvTargetingLibrary::Instance()->EnumerateItems()) sets.emplace_back(place->drop);
        for (const auto& hardness : LevelHardnessLibrary::Instance()->EnumerateItems())
            sets.push_back(hardness->GetDrops());
        const auto& control = *ControlLibrary::Instance()->Client();
        for (const auto* list : {&control.initialDrops, &control.levelDrop, &control.fbReward})
            sets.emplace_back(*list);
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

TEST_F(SampleContentTest, EveryLinkOfARecordResolves) {
    auto expect = [](bool resolves, const std::string& link) { EXPECT_TRUE(resolves) << link; };
    for (const auto& quest : QuestLibrary::Instance()->EnumerateItems()) {
        const auto name = "quest " + std::to_string(quest->id);
        if (quest->decor) expect(bool(quest->DecorItem()), name + " decor");
        if (quest->bundle) expect(bool(quest->GetBundleLibItem()), name + " bundle");
        for (int skin : quest->DressingNpcSkinIds()) expect(bool(NpcSkinLibrary::Instance()->GetItem(skin)), name);
        for (const auto* steps : {&quest->before, &quest->after})
            for (const auto& step : *steps)
                if (step.StepType() == QuestStep::QuestStepType::dialog)
                    expect(bool(step.DialogueInfo().dialogue), name + " dialogue");
    }
    for (const auto& chapter : QuestChapterLibrary::Instance()->EnumerateItems()) {
        const auto name = "chapter " + std::to_string(chapter->id);
        expect(chapter->AssetBundle() && chapter->Npc() && chapter->GetDrops(), name);
    }
    for (const auto& range : QuestRangeLibrary::Instance()->EnumerateItems())
        if (range->drop) expect(range->GetDrops().has_value(), "range " + std::to_string(range->id));
    for (const auto& decor : DecorLibrary::Instance()->EnumerateItems())
        expect(bool(decor->Location()), "decor " + std::to_string(decor->id));
    for (const auto& skin : DecorSkinLibrary::Instance()->EnumerateItems())
        expect(skin->Decor() && DecorSkinLibrary::FindBundleById(skin->decorId, skin->systemId),
               "decor skin " + std::to_string(skin->id));
    for (const auto& npc : NpcLibrary::Instance()->EnumerateItems())
        expect(npc->BaseAssetBundle() && npc->Location(), "character " + std::to_string(npc->id));
    for (const auto& skin : NpcSkinLibrary::Instance()->EnumerateItems())
        expect(skin->NpcBodyPartLibItem() && skin->AssetBundle() && (skin->npc == 0 || skin->NpcLibItem()),
               "character skin " + std::to_string(skin->id));
    for (const auto& room : RoomLibrary::Instance()->EnumerateItems()) {
        const auto name = "room " + std::to_string(room->id);
        expect(bool(LocationLibrary::Instance()->GetItem(room->location)), name);
        if (room->initialStateBundleId) expect(bool(room->GetInitialBundle()), name + " bundle");
    }
    for (const auto& location : LocationLibrary::Instance()->EnumerateItems())
        expect(bool(location->AssetBundle()), "location " + std::to_string(location->id));
    for (const auto& mail : FakeMailLibrary::Instance()->EnumerateItems())
        expect(bool(PlatformActionLibrary::Instance()->GetItem(mail->platformAction)), "letter " + mail->textBody);
    for (const auto& drops : GrantedSets())
        for (const auto& skin : drops.decorSkins)
            expect(bool(DecorSkinLibrary::Instance()->GetItem(skin->id)), "won decor skin " + std::to_string(skin->id));
}

TEST_F(SampleContentTest, NotificationsTheGamePlansAreFoundByTheirIdentifiers) {
    for (const char* identifier : {"lives.respawn", "offline.2d"}) {
        auto notification = NotificationLibrary::Instance()->GetItemByIdentifier(identifier);
        ASSERT_TRUE(notification) << identifier;
        EXPECT_FALSE(notification->text.empty()) << identifier;
    }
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

namespace Quorlin::Game::RecordTests {
namespace {

/// What the pass views need of the sample passes: two regular seasons in order (one without a big
/// prize) and a short one, each sold by a gold-pass bank record with the three texts of the
/// purchase window, and the character that the gold-pass views dress.
TEST_F(SampleContentTest, PassesHoldWhatTheGoldPassViewsShow) {
    std::set<int> orders;
    int regular = 0, shorts = 0, withoutPrize = 0;
    for (const auto& pass : BattlePassLibrary::Instance()->EnumerateItems()) {
        SCOPED_TRACE(pass->id);
        if (pass->Type() == BattlePassType::Base) {
            ++regular;
            EXPECT_TRUE(orders.insert(pass->battlepassData.order).second) << "one pass per place in the order";
        } else {
            EXPECT_EQ(pass->Type(), BattlePassType::Short);
            ++shorts;
        }
        if (pass->mainPrize.empty()) ++withoutPrize;
        for (const auto& prize : pass->mainPrize) EXPECT_GT(prize.ticketPrices, 0);
        EXPECT_GE(pass->rewardsByStep.size(), 4u);
        for (const auto& stage : pass->rewardsByStep) EXPECT_TRUE(!stage.free.empty() && !stage.paid.empty());
        for (const auto* colour : {&pass->firstColor, &pass->secondColor, &pass->thirdColor})
            EXPECT_EQ(colour->size(), 7u) << *colour;
        EXPECT_TRUE(pass->UIBundleLibItem() && pass->ArtBundleLibItem());
        auto bank = BankLibrary::Instance()->GetItem(pass->priceUnlock);
        ASSERT_TRUE(bank);
        EXPECT_EQ(bank->type, BankType::BattlePass);
        EXPECT_EQ(bank->textLocales.size(), 3u);
        EXPECT_FALSE(bank->StoreIdentifier().empty());
        for (int decor : pass->priorityDecor) EXPECT_TRUE(DecorSkinLibrary::Instance()->GetItem(decor)) << decor;
    }
    EXPECT_GE(regular, 2);
    EXPECT_EQ(shorts, 1);
    EXPECT_GE(withoutPrize, 1);
    auto skin = NpcSkinLibrary::Instance()->GetItem(1);
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->npc, 1);
    auto npc = NpcLibrary::Instance()->GetItem(1);
    ASSERT_TRUE(npc);
    EXPECT_NE(std::find(npc->emotion.begin(), npc->emotion.end(), "battlepass"), npc->emotion.end());
}

}  // namespace
}  // namespace Quorlin::Game::RecordTests
