#include <gtest/gtest.h>

#include "base/fields/Json.h"
#include "library/records/events/EventLibItem.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/EventData.h"

namespace Quorlin::Game::Testing {
namespace {

// A program holding both the timed event's record and the analytics record builds and frees each
// with its own members (they once shared a name, and one was freed as the other).
TEST(TimedEventRecord, LivesBesideTheAnalyticsRecords) {
    const std::string json = R"({"id":7,"title":"Case","event":{"type":"mysteryCase","begin":1700000000000,
        "end":1700086400000,"duration":60,"startOnLevel":5,"levelRewards":[{"firstLevel":1,"finalLevel":9,
        "chanceWinning":0.5,"reward":[]}]}})";
    for (int i = 0; i < 3; ++i) {
        auto item = Core::MakeShared<EventLibItem>();
        ASSERT_TRUE(Core::Json::FromJson(json, *item));
        const auto copy = *item;
        EventData record("levels", EBroadcastChannel::Default);
        EXPECT_EQ(copy.event.type, EventLibItem::MYSTERY_CASE_TYPE);
        EXPECT_EQ(copy.event.levelRewards.size(), 1u);
        EXPECT_EQ(record.Name(), "levels");
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
