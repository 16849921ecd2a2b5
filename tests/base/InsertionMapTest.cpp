/*
 * Checks that the map lists its entries in the order they were first added, and that this holds
 * through updates, erasures, copies and moves. Lookups must keep agreeing with that order after
 * each change.
 */
#include <gtest/gtest.h>

#include "base/InsertionMap.h"

using namespace Quorlin::Core;

namespace {

std::vector<std::string> Keys(const InsertionMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

}  // namespace

TEST(InsertionMap, KeepsOrderThroughUpdatesErasuresAndCopies) {
    InsertionMap<std::string, int> map;
    map["c"] = 1;
    map["a"] = 2;
    map.Insert("b", 3);
    map.Insert("c", 10);  // an update keeps the place
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.at("c"), 10);

    // Taken before the erasure on purpose, to be written through after a neighbouring entry is
    // gone.
    int& b = map["b"];
    EXPECT_TRUE(map.erase(std::string_view("a")));
    EXPECT_FALSE(map.erase(std::string_view("a")));
    b = 30;  // references survive erasing other entries
    EXPECT_EQ(*map.Find("b"), 30);
    map["a"] = 4;  // a re-added key goes to the end
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "b", "a"}));

    // The copy is changed on its own, and the original must keep its three keys.
    auto copy = map;
    copy.erase(std::string_view("c"));
    copy["d"] = 5;
    EXPECT_EQ(Keys(copy), (std::vector<std::string>{"b", "a", "d"}));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(copy.Find("c"), nullptr);
    // A missing key throws from at, while Find answers it with a null pointer.
    EXPECT_THROW(copy.at("c"), std::out_of_range);

    auto moved = std::move(copy);
    EXPECT_EQ(*moved.Find("d"), 5);
    // Erasing by iterator returns the entry that follows: from b, a, d the "b" goes, "a" comes
    // next and two remain.
    auto it = moved.erase(moved.find(std::string_view("b")));
    EXPECT_EQ(it->first, "a");
    EXPECT_EQ(moved.size(), 2u);

    moved = map;  // copy assignment replaces the entries and the index
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(*moved.Find("c"), *map.Find("c"));
}
