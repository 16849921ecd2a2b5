#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "stage/scene/TextFields.h"

namespace Quorlin::Stage {
namespace {

enum class Mood { Calm = 1, Busy = 2 };

}  // namespace
}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::Mood, Calm, Busy);

namespace Quorlin::Stage {
namespace {

struct Settings {
    std::int64_t count = 7;
    std::uint64_t size = 8;
    double ratio = 0.5;
    Mood mood = Mood::Calm;
    void Bind(Core::Fields& fields) { FIELDS(fields, count, size, ratio, mood); }
};

// A value that starts like a number but does not end like one is refused whole: the member
// keeps what it had, even when a prefix would have parsed.
TEST(TextFields, ValuesThatDoNotParseKeepTheMember) {
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {{"count", "12abc"}, {"count", "9223372036854775808"},
                          {"size", "-1"},     {"size", "3 4"},
                          {"ratio", "1.5x"},  {"mood", "2x"}};
    for (const auto& c : cases) {
        Settings settings;
        std::vector<std::string> errors;
        const TextFields::Values values{{c.key, c.text}};  // the reader keeps a reference
        TextFields reader(values, {}, [&](std::string_view key, std::string_view) { errors.emplace_back(key); });
        settings.Bind(reader);
        EXPECT_EQ(errors, std::vector<std::string>{c.key}) << c.text;
        EXPECT_EQ(settings.count, 7) << c.text;
        EXPECT_EQ(settings.size, 8u) << c.text;
        EXPECT_EQ(settings.ratio, 0.5) << c.text;
        EXPECT_EQ(settings.mood, Mood::Calm) << c.text;
    }

    Settings settings;
    const TextFields::Values values{{"count", " -12 "}, {"size", "40"}, {"ratio", "+2.25"}, {"mood", "2"}};
    TextFields reader(values);
    settings.Bind(reader);
    EXPECT_EQ(settings.count, -12);
    EXPECT_EQ(settings.size, 40u);
    EXPECT_EQ(settings.ratio, 2.25);
    EXPECT_EQ(settings.mood, Mood::Busy);
}

}  // namespace
}  // namespace Quorlin::Stage
