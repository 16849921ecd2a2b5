/*
 * Checks how the text and control records read from JSON: absent fields take empty or zero
 * defaults, and keys are matched exactly as spelt. It also covers the ordered dictionary, writing
 * a control record back to JSON, and the lookup of language names with its fallback. The records
 * are parsed from short literals, with no library loaded.
 */
#include <gtest/gtest.h>

#include "base/fields/Json.h"
#include "framework/LogCapture.h"
#include "library/core/ControlLibData.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocalizationLibrary.h"

namespace Quorlin::Game {
namespace {

TEST(TextsTest, MissingTextsReadEmptyAndTheMisspeltKeysStayAsTheyAre) {
    auto locale = Core::Json::FromJson<LocaleLibData>(
        R"({"windows":{"quit":{"description":"Sure?"},"battlePassBuy":{"livesDecription":"More lives"}},
            "overlays":{"battlePassInfo":{"goladPass":"Gold"}},"shared":{"time":{"days":"d"}}})");
    EXPECT_EQ(locale.windows.quit.title, "");
    EXPECT_EQ(locale.windows.quit.description, "Sure?");
    EXPECT_EQ(locale.windows.battlePassBuy.livesDecription, "More lives");
    EXPECT_EQ(locale.overlays.battlePassInfo.goladPass, "Gold");
    EXPECT_EQ(locale.shared.time.days, "d");
    // Both alert sections share one record type; each keeps its own texts.
    locale.windows.iapAlert.title = "store";
    // Setting one alert's title must not show in the other, as it would if both sections referred
    // to a single object.
    EXPECT_EQ(locale.windows.internetAlert.title, "");
}

TEST(TextsTest, DictionarySetReplacesInPlaceOrAppends) {
    StringStringDict dict;
    dict.Set("a", "1");
    dict.Set("b", "2");
    dict.Set("a", "3");
    // Setting "a" again changes its value to "3" but keeps it ahead of "b", so the written order
    // stays that of first insertion.
    EXPECT_EQ(Core::Json::ToJson(dict), R"({"list":[{"key":"a","value":"3"},{"key":"b","value":"2"}]})");
    EXPECT_EQ(dict.GetValue("a"), "3");
}

TEST(ControlRecordTest, NestedRecordsReadAsDefaultsAndTheReminderTellsItsTransition) {
    auto record = Core::Json::FromJson<ControlLibData>(
        R"({"client":{"lastLevel":6,"randomSpecialOfferReminder":{"stateTransitionType":2},
            "lives":{"max":5,"autoIncrementTime":1800}}})");
    const auto& client = record.client;
    EXPECT_EQ(client.lastLevel, 6);
    EXPECT_EQ(client.lives.max, 5);
    // The JSON has no camera section at all, yet the nested record can be read and holds zero.
    EXPECT_EQ(client.camera.zoomMax, 0);
    EXPECT_TRUE(client.initialDrops.empty());
    EXPECT_EQ(client.randomSpecialOfferReminder.StateTransition(), EStateTransitionType::AfterLose);
    // Written back whole, the record reads into the same values.
    auto again = Core::Json::FromJson<ControlLibData>(Core::Json::ToJson(record));
    // The two records are compared through their JSON text, which covers every field that is
    // written.
    EXPECT_EQ(Core::Json::ToJson(again), Core::Json::ToJson(record));
}

TEST(ControlRecordTest, LanguageNamesComeFromTheListAndAnUnknownCodeShowsItself) {
    auto record = Core::Json::FromJson<ControlLibData>(
        R"({"client":{"languages":[{"key":"en","value":"English"},{"key":"ru","value":"Русский"}]}})");
    Quorlin::Testing::LogCapture log;
    EXPECT_EQ(record.client.GetLanguageName("ru"), "Русский");
    EXPECT_TRUE(log.entries.empty());
    // An unknown code is returned as it is, so the caller still has something to show, and the
    // miss is logged as an ordinary entry.
    EXPECT_EQ(record.client.GetLanguageName("de"), "de");
    EXPECT_TRUE(log.Has(Core::LogType::Log, "Settings 'client.language' with key 'de' not find."));
}

}  // namespace
}  // namespace Quorlin::Game
