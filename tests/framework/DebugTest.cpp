/*
 * Checks the exact text and type that the logging wrappers hand to the log. SetUp moves the stage
 * time to 1.5 seconds under a test clock, a LogCapture collects the entries, and each test
 * compares them with literal strings.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/Ref.h"
#include "framework/Debug.h"
#include "framework/LogCapture.h"
#include "framework/TestClock.h"
#include "stage/scene/Time.h"

namespace Quorlin::Core {
namespace {

using Quorlin::Testing::LogCapture;

class DebugTest : public ::testing::Test {
protected:
    Quorlin::Testing::TestClock clock{0};
    LogCapture log;
    // The expected prefix [1.50s] comes from this advance, so each test relies on the stage time
    // starting from zero.
    void SetUp() override { Stage::Time::Advance(1.5f); }
};

TEST_F(DebugTest, EveryWrapperButExceptionsAndBannersPutsTheSecondsInFront) {
    Debug::LogError("x");
    Debug::LogError(42);
    Debug::LogErrorFormat("{0} of {1}", 3, "seven");
    QZ_LOG("plain");
    QZ_LOG_WARNING("careful");
    QZ_LOG_FORMAT("count {0:00}", 5);
    // The context object is passed along with the entry and leaves no trace in the message, which
    // stays "tag w".
    const auto context = MakeShared<Object>();
    QZ_LOG_WARNING_FORMAT(context.Get(), "tag {0}", "w");
    Debug::LogException(std::runtime_error("boom"));

    ASSERT_EQ(log.entries.size(), 8u);
    const std::vector<std::pair<LogType, std::string>> expected{
        {LogType::Error, "[1.50s] x"},          {LogType::Error, "[1.50s] 42"},
        {LogType::Error, "[1.50s] 3 of seven"}, {LogType::Log, "[1.50s] plain"},
        {LogType::Warning, "[1.50s] careful"},  {LogType::Log, "[1.50s] count 05"},
        {LogType::Warning, "[1.50s] tag w"},    {LogType::Exception, "boom"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.entries[i].type, expected[i].first) << i;
        EXPECT_EQ(log.entries[i].message, expected[i].second) << i;
    }
}

TEST_F(DebugTest, BracesInAMessageStayTextButInAFormatArePlaceholders) {
    Debug::LogError("{0} is not filled");
    Debug::LogErrorFormat("{0} is filled", "it");
    EXPECT_EQ(log.Of(LogType::Error), (std::vector<std::string>{"[1.50s] {0} is not filled", "[1.50s] it is filled"}));
}

// A banner with a colour wraps the title in colour and bold tags and frames the extra text between
// two rules; one with a title alone gets no tags.
TEST_F(DebugTest, BannersHaveNoPrefix) {
    QZ_LOG_BANNER("start", "ff0000", true, "more");
    QZ_LOG_BANNER("plain");
    const std::string rule = "- - - - - - - - - -";
    EXPECT_EQ(log.Of(LogType::Log),
              (std::vector<std::string>{
                  "<color=ff0000><b>#LOG > start</b></color>\n<color=ff0000>" + rule + "\nmore\n" + rule + "</color>",
                  "#LOG > plain"}));
}

}  // namespace
}  // namespace Quorlin::Core
