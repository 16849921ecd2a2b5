/*
 * Checks how a JSON list of bundles is parsed into records and how a load order is derived from
 * their dependencies. Parsing either accepts the whole index or refuses it with a message and
 * leaves no records, so a loader never sees part of a bad index.
 */
#include <gtest/gtest.h>

#include "stage/assets/BundleIndex.h"

namespace Quorlin::Stage {
namespace {

TEST(BundleIndex, ReadsTheIndexAndOrdersDependencies) {
    BundleIndex index;
    std::string error;
    // The first checksum is the largest 32-bit value, which a signed 32-bit conversion would
    // spoil. The unknown key "later" must not cause a refusal.
    ASSERT_TRUE(BundleIndex::Parse(R"({"bundles":[
        {"name":"level","file":"level_00000001.bundle","version":2,"crc":4294967295,"size":10,"deps":["kit","ui"]},
        {"name":"kit","file":"kit_1a2b3c4d.bundle","version":1,"crc":123456,"size":1000,"deps":[]},
        {"name":"ui","file":"ui_0badf00d.bundle","version":1,"crc":7,"size":5,"deps":["kit"],"later":"ignored"}]})",
                                   index, error))
        << error;
    ASSERT_EQ(index.bundles.size(), 3u);
    EXPECT_EQ(index.Find("level")->crc, 4294967295u);
    EXPECT_EQ(index.Find("kit")->file, "kit_1a2b3c4d.bundle");
    std::vector<std::string> order;
    // Kit is reached twice, from level directly and through ui, yet is listed once and ahead of
    // both.
    for (const auto* record : index.LoadOrder("level")) order.push_back(record->name);
    EXPECT_EQ(order, (std::vector<std::string>{"kit", "ui", "level"}));
    EXPECT_TRUE(index.LoadOrder("none").empty());
}

TEST(BundleIndex, RefusesIndexesThatWouldMisleadTheLoader) {
    struct Case {
        const char* json;
        const char* error;
    };
    // These records leave out version, crc and size, and still get as far as the error under test.
    // The last case is a cycle through two bundles, reported against the first one listed.
    const Case cases[] = {
        {R"({"bundles":[{"name":"kit","file":"../../etc/passwd"}]})",
         "bundle index: bundle 'kit' has an unsafe file name '../../etc/passwd'"},
        {R"({"bundles":[{"name":"kit","file":"/tmp/kit.bundle"}]})",
         "bundle index: bundle 'kit' has an unsafe file name '/tmp/kit.bundle'"},
        {R"({"bundles":[{"name":"../kit","file":"kit.bundle"}]})", "bundle index: '../kit' is not a valid bundle name"},
        {R"({"bundles":[{"name":"kit","file":"a.bundle"},{"name":"kit","file":"b.bundle"}]})",
         "bundle index: bundle 'kit' is listed twice"},
        {R"({"bundles":[{"name":"kit","file":"a.bundle","deps":["ui"]}]})",
         "bundle index: bundle 'kit' needs 'ui', which is not listed"},
        {R"({"bundles":[{"name":"a","file":"a.bundle","deps":["b"]},{"name":"b","file":"b.bundle","deps":["a"]}]})",
         "bundle index: bundle 'a' depends on itself"},
    };
    for (const auto& c : cases) {
        BundleIndex index;
        std::string error;
        EXPECT_FALSE(BundleIndex::Parse(c.json, index, error)) << c.json;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(index.bundles.empty());
    }
    BundleIndex index;
    std::string error;
    // The text after the prefix is left open, since it describes where the JSON broke off.
    EXPECT_FALSE(BundleIndex::Parse("{\"bundles\":[{\"name\":", index, error));
    EXPECT_TRUE(error.starts_with("bundle index: ")) << error;
}

}  // namespace
}  // namespace Quorlin::Stage
