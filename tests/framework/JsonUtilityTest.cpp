/*
 * Exercises JSON reading together with the containers that are stored as JSON. Literal texts go in
 * through the real parser and come out as typed objects, which are then changed, queried and, for
 * the dictionary, written back to text. Failure paths are checked beside the good ones: unreadable
 * text, a duplicate key, a missing key and an index past the end. No state is shared between the
 * tests.
 */
#include <gtest/gtest.h>

#include "base/fields/Json.h"
#include "framework/LogCapture.h"
#include "framework/collections/SerializeDictionary.h"
#include "framework/collections/SortedMultiValueList.h"
#include "framework/data/BundlesCacheInfo.h"
#include "framework/data/ClipsCacheInfo.h"
#include "framework/json/JsonUtility.h"

namespace Quorlin::Core {
namespace {

struct ServerAnswer {
    int code = 0;
    std::string message;
    void Bind(Fields& fields) { FIELDS(fields, code, message); }
};

// The first read also shows that an unknown key ("extra") is ignored without a log entry.
TEST(JsonUtilityTest, AFailedReadIsLoggedWithTypeAndTextThenThrown) {
    Quorlin::Testing::LogCapture log;
    const auto answer = Json::JsonUtility::FromJson<ServerAnswer>(R"({"code":3,"message":"ok","extra":1})");
    EXPECT_EQ(answer.code, 3);
    EXPECT_EQ(answer.message, "ok");
    EXPECT_TRUE(log.entries.empty());

    // Two ways to fail: text that is not JSON, and valid JSON whose string does not fit the int
    // field.
    for (const std::string text : {"not json {", R"({"code":"three"})"}) {
        log.entries.clear();
        EXPECT_THROW(Json::JsonUtility::FromJson<ServerAnswer>(text), JsonError);
        ASSERT_EQ(log.Of(LogType::Error).size(), 1u);
        // Only the end of the entry is compared, so whatever precedes the message is left open.
        EXPECT_TRUE(
            log.Of(LogType::Error)[0].ends_with("Error parsing JSON: type:[ServerAnswer] source JSON:[" + text + "]"))
            << log.Of(LogType::Error)[0];
    }
    EXPECT_EQ(Json::JsonUtility::ShortTypeName(typeid(std::vector<ServerAnswer>)), "vector");
}

struct TextPair : SerializeKeyAndValue<std::string, std::string> {
    TextPair() = default;
    TextPair(std::string k, std::string v) : SerializeKeyAndValue(std::move(k), std::move(v)) {}
};
struct TextDictionary : SerializeDictionary<std::string, std::string, TextPair> {};

// Set replaces the value of a known key where it stands and appends an unknown one, so "b" ends as
// 200 in second place and "d" makes the fourth entry. A missing key reads as an empty string, and
// removing one does nothing.
TEST(SerializeDictionaryTest, TheLookupIsBuiltFromTheStoredListAndKeptInStep) {
    TextDictionary dict;
    ASSERT_TRUE(
        Json::FromJson(R"({"list":[{"key":"a","value":"1"},{"key":"b","value":"2"},{"key":"c","value":"3"}]})", dict));
    dict.Set(TextPair("b", "20"));
    dict.Set(TextPair("b", "200"));
    dict.Set(TextPair("d", "4"));
    EXPECT_EQ(dict.GetValue("a"), "1");
    EXPECT_EQ(dict.GetValue("b"), "200");
    EXPECT_EQ(dict.GetValue("c"), "3");
    EXPECT_EQ(dict.GetValue("missing"), "");
    EXPECT_EQ(dict.List().size(), 4u);
    EXPECT_EQ(dict.ContainsKey("b")->value, "200");
    EXPECT_EQ(dict.ContainsKey("missing"), nullptr);

    dict.Remove("a");
    dict.Remove("missing");
    EXPECT_EQ(dict.Keys(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(dict.Values(), (std::vector<std::string>{"200", "3", "4"}));
    EXPECT_EQ(Json::ToJson(dict),
              R"({"list":[{"key":"b","value":"200"},{"key":"c","value":"3"},{"key":"d","value":"4"}]})");

    // A repeated key passes the read itself, because the list may hold it; the throw comes when
    // GetDict builds the lookup.
    TextDictionary twice;
    ASSERT_TRUE(Json::FromJson(R"({"list":[{"key":"a","value":"1"},{"key":"a","value":"2"}]})", twice));
    EXPECT_THROW(twice.GetDict(), std::invalid_argument);
}

TEST(SortedMultiValueListTest, ValuesByKeyInKeyOrder) {
    SortedMultiValueList<int, std::string> list;
    list.Add(3, "c1");
    list.Add(1, "a");
    list.Add(3, "c2");
    list.Add(2, "b");
    // Count counts keys, not values: four values were added under three keys.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), (std::vector<std::string>{"a", "b", "c1", "c2"}));

    std::vector<std::string>* values = nullptr;
    ASSERT_TRUE(list.TryGetValues(3, values));
    values->push_back("c3");  // the key's own list
    EXPECT_EQ(list.ValuesCount(3), 3);
    EXPECT_FALSE(list.TryGetValues(9, values));
    // A failed lookup also clears the pointer left by the earlier successful one.
    EXPECT_EQ(values, nullptr);
    EXPECT_THROW(list.ValuesCount(9), std::out_of_range);

    // The index is a position in key order: with keys 1, 2 and 3, position 1 is key 2.
    list.RemoveAt(1);  // key 2
    list.Remove(9);
    EXPECT_FALSE(list.ContainsKey(2));
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), (std::vector<std::string>{"a", "c1", "c2", "c3"}));
    // Two keys remain, 1 and 3, so 2 is the first position out of range.
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    list.Clear();
    EXPECT_EQ(list.begin(), list.end());
}

TEST(ShippedIndexTest, BothIndexesReadTheirFiles) {
    const auto bundles = Json::FromJson<BundlesCacheInfo>(R"({"bundles":[{"id":7,"fileName":"ui_main.bundle"}]})");
    ASSERT_EQ(bundles.bundles.size(), 1u);
    EXPECT_EQ(bundles.bundles[0].id, 7);
    EXPECT_EQ(bundles.bundles[0].fileName, "ui_main.bundle");
    const auto clips =
        Json::FromJson<ClipsCacheInfo>(R"({"Clips":[{"id":2,"startFileName":"a.mp4","finishFileName":"b.mp4"}]})");
    ASSERT_EQ(clips.Clips.size(), 1u);
    EXPECT_EQ(clips.Clips[0].startFileName, "a.mp4");
    EXPECT_EQ(clips.Clips[0].finishFileName, "b.mp4");
    EXPECT_TRUE(Json::FromJson<ClipsCacheInfo>(R"({"clips":[{"id":2}]})").Clips.empty());  // the key is "Clips"
}

}  // namespace
}  // namespace Quorlin::Core
