/*
 * Checks how targeting rule sets decide whether a player qualifies. Rules parses JSON into a
 * TargetingList, which the evaluator weighs against a player document, a fixed time and, once
 * SetDevice has been called, a device description. Most cases go through Evaluate, which computes
 * a fresh answer, while one test uses Check, which keeps its answer per set until ResetCache. The
 * closing test takes the same path through a running player session, where a save stands between a
 * level change and the next check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/fields/Json.h"
#include "library/records/ResponseTargeting.h"
#include "player/Player.h"
#include "player/TargetingEvaluator.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "player/save/shop/BillingData.h"
#include "player/save/story/QuestData.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {
namespace {

// As a date this is 2023-11-14, 22:13:20 UTC. The date cases depend on it: a range starting on
// 2023-11-14 holds, and one ending on 2023-11-13 is over. Moving the constant means moving those
// dates too.
constexpr std::int64_t Now = 1'700'000'000'000;  // UTC milliseconds
constexpr std::int64_t Hour = 3'600'000;

// A parse error is recorded with EXPECT, so it fails the test without ending it, and whatever was
// filled in so far is still returned. The text of the rules goes into the message because many
// sets are parsed inside loops.
TargetingList Rules(const std::string& json) {
    TargetingList list;
    std::string error;
    EXPECT_TRUE(Core::Json::FromJson(json, list, &error)) << error << " in " << json;
    return list;
}

// One row of the table: a rule set, a change to a fresh document and the expected answer. The
// player function may be empty, which means the initial document is used as it is; calling it
// unchecked would then throw std::bad_function_call.
struct Case {
    const char* name;
    const char* rules;
    std::function<void(Save::PlayerData&)> player;
    bool passes;
};

class TargetingTest : public ::testing::Test {
protected:
    void SetUp() override { data.LoadInitialState(1); }

    // Calls the evaluator's Evaluate and not Check, so a result kept for an earlier set can't
    // answer for this one. The last input is the same moment as Now in whole seconds, 1700000000,
    // which still fits 32 bits.
    bool Evaluate(const TargetingList& rules) {
        TargetingEvaluator::Inputs inputs{&data, nullptr, Now, static_cast<std::int32_t>(Now / 1000)};
        return evaluator.Evaluate(rules, inputs);
    }

    Save::PlayerData data;
    TargetingEvaluator evaluator;
};

TEST_F(TargetingTest, ConditionsOfOneEntry) {
    // Builds a document change that records a purchase made the given number of milliseconds
    // before Now. The inner lambda copies age, since it runs long after paidAt has returned.
    auto paidAt = [](std::int64_t age) {
        return [age](Save::PlayerData& d) { d.billing->AddItem(Save::BillingItem{Now - age, "and", 1, 1, 1, ""}); };
    };
    // Rows mostly come in pairs around a limit. A level range of 5 to 10 fails at 4 and holds at
    // 5, so the lower bound is inclusive. A payment gap of 24 hours holds after 25 hours and fails
    // at 86340000 ms, one minute short. Entry order counts as well: an entry with "all" passes the
    // set when it comes first, but can't rescue it after an entry that has already failed. A
    // maximum of -1 switches the level range off, so level 3 passes a minimum of 10.
    const Case cases[] = {
        {"empty set", "[]", {}, true},
        {"all first", R"([{"data":{"all":true}},{"data":{"level":{"min":50,"max":60}}}])", {}, true},
        {"all after a failing entry", R"([{"data":{"level":{"min":50,"max":60}}},{"data":{"all":true}}])", {}, false},
        {"level unset by -1", R"([{"data":{"level":{"min":10,"max":-1}}}])",
         [](Save::PlayerData& d) { d.levels->currentLevelOrder = 3; }, true},
        {"level 5-10 at 4", R"([{"data":{"level":{"min":5,"max":10}}}])",
         [](Save::PlayerData& d) { d.levels->currentLevelOrder = 4; }, false},
        {"level 5-10 at 5", R"([{"data":{"level":{"min":5,"max":10}}}])",
         [](Save::PlayerData& d) { d.levels->currentLevelOrder = 5; }, true},
        {"chapter 2 at order 1", R"([{"data":{"chapter":2}}])",
         [](Save::PlayerData& d) { d.quests->currentChapterOrder = 1; }, false},
        {"mask 7 on ...17", R"([{"data":{"registerMask":[{"registerMask":7}]}}])",
         [](Save::PlayerData& d) { d.registerStamp = 1700000000017; }, true},
        {"mask 27 on ...17", R"([{"data":{"registerMask":[{"registerMask":27}]}}])",
         [](Save::PlayerData& d) { d.registerStamp = 1700000000017; }, false},
        {"24 h without purchases", R"([{"data":{"timeSinceLastPayment":24}}])", {}, true},
        {"24 h, bought 25 h ago", R"([{"data":{"timeSinceLastPayment":24}}])", paidAt(25 * Hour), true},
        {"24 h, bought 23 h 59 min ago", R"([{"data":{"timeSinceLastPayment":24}}])", paidAt(24 * Hour - 60000), false},
        {"balance is the second entry", R"([{"data":{"balance":{"min":10,"max":20}}}])",
         [](Save::PlayerData& d) { d.moneyData->currencyCounts[1]->count = 15; }, true},
        {"boosts read from the document", R"([{"data":{"totalBoostsCount":{"min":1,"max":9}}}])", {}, false},
        {"attribution and campaign part", R"([{"data":{"afAttribution":"net","afCampaign":"summer,winter"}}])",
         [](Save::PlayerData& d) { d.afAttribution = "net", d.afCampaign = "Big_Winter_2"; }, true},
        {"campaign without the parts", R"([{"data":{"afAttribution":"net","afCampaign":"summer,winter"}}])",
         [](Save::PlayerData& d) { d.afAttribution = "net", d.afCampaign = "autumn"; }, false},
        {"another source", R"([{"data":{"afAttribution":"net","afCampaign":"summer,winter"}}])",
         [](Save::PlayerData& d) { d.afAttribution = "other", d.afCampaign = "Big_Winter_2"; }, false},
        {"campaign alone not tested", R"([{"data":{"afCampaign":"summer"}}])",
         [](Save::PlayerData& d) { d.afCampaign = "autumn"; }, true},
        {"paid total", R"([{"data":{"paidTotal":{"min":1.5,"max":3}}}])", paidAt(Hour), false},
        {"previous rating", R"([{"data":{"previousRating":4}}])", {}, false},
        {"date range of today", R"([{"data":{"date":{"start":"2023-11-14","end":"2023-11-15"}}}])", {}, true},
        {"date range ended", R"([{"data":{"date":{"start":"2023-01-01","end":"2023-11-13"}}}])", {}, false},
    };
    for (const auto& c : cases) {
        // Each row starts from a new initial document. Without this, a purchase or campaign set by
        // one row would carry over and decide the rows after it.
        data = Save::PlayerData();
        data.LoadInitialState(1);
        if (c.player) c.player(data);
        EXPECT_EQ(Evaluate(Rules(c.rules)), c.passes) << c.name;
    }
}

TEST_F(TargetingTest, VersionBounds) {
    const struct {
        const char* version;
        const char* min;
        const char* max;
        bool within;
    } cases[] = {
        {"1.2", "1.2.5", "1.3", true}, {"2.0", "", "1.9.9", false},   {"1.4.0.57", "1.4", "", true},
        {"1.3", "1.4", "", false},     {"1.10", "1.9", "1.10", true}, {"3", "", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TargetingEvaluator::VersionWithin(c.version, c.min, c.max), c.within)
            << c.version << " in " << c.min << ".." << c.max;
    // A part that isn't a number raises an exception; it is not read as zero or as a failed match.
    EXPECT_THROW(TargetingEvaluator::VersionWithin("1.x", "1.0", ""), std::runtime_error);
}

TEST_F(TargetingTest, EveryEntryComparesItsOwnVersionBounds) {
    // The device is at 1.5, so the three sets cover a version inside the range, one below the
    // minimum of 1.6 and one above the maximum of 1.4.
    evaluator.SetDevice({"1.5", "and", 30, 2048, "English"});
    EXPECT_TRUE(Evaluate(Rules(R"([{"data":{"appVersion":{"min":"1.0","max":"2.0"}}}])")));
    EXPECT_FALSE(Evaluate(Rules(R"([{"data":{"appVersion":{"min":"1.6","max":""}}}])")));
    EXPECT_FALSE(Evaluate(Rules(R"([{"data":{"appVersion":{"min":"1.0","max":"1.4"}}}])")));
}

TEST_F(TargetingTest, DeviceConditions) {
    // The language is given in mixed case and the rule in lower case, which shows that case is
    // ignored there. SDK 30 falls short of a required 31, and 2048 of memory meets both the
    // minimum of 1024 and the range of 1000 to 3000.
    evaluator.SetDevice({"1.5", "and", 30, 2048, "ChineseSimplified"});
    const std::pair<const char*, bool> cases[] = {
        {R"([{"data":{"platform":[{"platform":"and"}]}}])", true},
        {R"([{"data":{"platform":[{"platform":"ios"}]}}])", false},
        {R"([{"data":{"systemLanguage":[{"systemLanguage":"chinesesimplified"}]}}])", true},
        {R"([{"data":{"androidSdkVersion":31}}])", false},
        {R"([{"data":{"excludeAndroidSdkVersions":[{"version":30}]}}])", false},
        {R"([{"data":{"systemMemorySize":1024,"deviceRam":{"min":1000,"max":3000}}}])", true},
    };
    for (const auto& [rules, passes] : cases) EXPECT_EQ(Evaluate(Rules(rules)), passes) << rules;
}

TEST_F(TargetingTest, ResultsAreKeptPerSetUntilTheNextFlush) {
    TargetingEvaluator::Inputs inputs{&data, nullptr, Now, 0};
    // Kept in a named variable so that the later checks ask about the very same set; the level in
    // the document changes underneath it.
    const auto levels = Rules(R"([{"data":{"level":{"min":5,"max":10}}}])");
    data.levels->currentLevelOrder = 4;
    EXPECT_FALSE(evaluator.Check(levels, inputs));
    data.levels->currentLevelOrder = 5;
    EXPECT_FALSE(evaluator.Check(levels, inputs));
    // Another set with other contents is evaluated on its own, even from the same storage.
    EXPECT_TRUE(evaluator.Check(Rules(R"([{"data":{"level":{"min":1,"max":10}}}])"), inputs));
    // Dropping the kept results is what lets the change to level 5 show. The identical question
    // asked before this call still got the answer for level 4.
    evaluator.ResetCache();
    EXPECT_TRUE(evaluator.Check(levels, inputs));
}

TEST_F(TargetingTest, MissingRecordsOfTheLibraryStopTheEvaluation) {
    // No content library: every skin rule names a record that is not there.
    EXPECT_THROW(Evaluate(Rules(R"([{"data":{"decorSkin":999}}])")), std::runtime_error);
    // The negated rule throws too: a skin the library doesn't know is not taken to be unavailable,
    // which would let the entry pass.
    EXPECT_THROW(Evaluate(Rules(R"([{"data":{"npcSkinUnavailable":999}}])")), std::runtime_error);
}

/// Through the player, as the offer and A/B checks call it.
TEST_F(SessionTest, AnOfferTargetedAtLevelsFiveToTenShowsFromLevelFive) {
    Start();  // the A/B check runs before the controllers exist
    const auto offer = Rules(R"([{"data":{"level":{"min":5,"max":10},"totalBoostsCount":{"min":0,"max":100}}}])");
    // The levels 4, 5 and 11 sit just below, on and just above the range. The boost range of 0 to
    // 100 has to hold both before and after Finalize for the middle check to pass and for the
    // level alone to decide the others.
    player->SetLevel(4);
    EXPECT_FALSE(player->CheckTargeting(offer));
    player->SetLevel(5);
    player->ForcedSave();
    EXPECT_TRUE(player->CheckTargeting(offer));
    Finalize();
    player->SetLevel(11);
    player->ForcedSave();
    EXPECT_FALSE(player->CheckTargeting(offer));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
