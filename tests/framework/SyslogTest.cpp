/*
 * Pins the exact text of the application log and the request log, and the point at which each
 * starts over. Syslog is used through static calls and keeps its lines between them, so the
 * fixture resets it before and after each test. A fixed wall clock, zone and count of elapsed
 * seconds make the lines repeatable.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "device/network/HttpRequest.h"
#include "device/network/HttpResponse.h"
#include "framework/TestClock.h"
#include "framework/log/Syslog.h"
#include "framework/util/DateTime.h"

namespace Quorlin::Core {
namespace {

// A line end at the end of the text adds no empty line, so the size is the number of log lines,
// and 0 for an empty log.
std::vector<std::string> SyslogLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class SyslogTest : public ::testing::Test {
protected:
    // 2024-05-07 10:20:30 UTC, shown at 12:20:30 two hours east.
    Quorlin::Testing::TestClock clock{Utils::DateTime::FromParts(2024, 5, 7, 10, 20, 30).milliseconds, "XST-2"};
    void SetUp() override {
        Syslog::Reset();
        // The clock member is built before SetUp and resets the elapsed time, so this gives 2.25
        // seconds exactly; a float holds 2.25 without rounding.
        Stage::Time::Advance(2.25f);
    }
    void TearDown() override { Syslog::Reset(); }
};

TEST_F(SyslogTest, LinesCarryTypeLocalTimeAndSeconds) {
    Syslog::LogInfo("opened {0}");
    Syslog::LogWarning("slow");
    Syslog::LogError("broken");
    EXPECT_EQ(SyslogLines(Syslog::AppLog()),
              (std::vector<std::string>{"[i] 12:20:30 [2.25s] opened {0}", "[w] 12:20:30 [2.25s] slow",
                                        "[e] 12:20:30 [2.25s] broken"}));
}

TEST_F(SyslogTest, StateLinesShowThePreviousStateAndTheNew) {
    Syslog::LogAppState("Main");
    Syslog::LogAppState({});
    EXPECT_EQ(SyslogLines(Syslog::AppLog()),
              (std::vector<std::string>{"[s] 12:20:30 [2.25s] =>Main", "[s] 12:20:30 [2.25s] Main=>"}));
}

TEST_F(SyslogTest, TheLineThatReachesTheLimitStartsTheLogAgain) {
    // 999 lines fit; the 1000th clears the log and is then written after the notice, so two lines
    // remain.
    for (int i = 1; i <= 1000; ++i) Syslog::LogInfo("line " + std::to_string(i));
    auto app = SyslogLines(Syslog::AppLog());
    ASSERT_EQ(app.size(), 2u);
    EXPECT_EQ(app[0], "[i] 12:20:30 [2.25s] log has been truncated");
    EXPECT_EQ(app[1], "[i] 12:20:30 [2.25s] line 1000");
    // The notice counts: 998 more lines fill the log to 1000, the next one clears it again.
    for (int i = 1001; i <= 1998; ++i) Syslog::LogInfo("line " + std::to_string(i));
    EXPECT_EQ(SyslogLines(Syslog::AppLog()).size(), 1000u);
    Syslog::LogInfo("line 1999");
    EXPECT_EQ(SyslogLines(Syslog::AppLog()).size(), 2u);

    auto request = Device::HttpRequest::Get("https://host/a");
    // The request log restarts without a notice, so the latest line is all that is left.
    for (int i = 1; i <= 1000; ++i) Syslog::LogRequest(i, &request, nullptr);
    EXPECT_EQ(SyslogLines(Syslog::RequestsLog()),
              (std::vector<std::string>{"[1000] [12:20:30] [GET] [https://host/a]"}));
}

TEST_F(SyslogTest, ALimitOfOneKeepsTheNoticeAndTheLatestLine) {
    // Zero leaves the request limit alone. With a limit of 1 each line restarts the log, and the
    // notice must not trigger a restart of its own.
    Syslog::UpdateLogsLimit(1, 0);
    for (int i = 1; i <= 3; ++i) {
        Syslog::LogInfo("line " + std::to_string(i));
        EXPECT_EQ(SyslogLines(Syslog::AppLog()),
                  (std::vector<std::string>{"[i] 12:20:30 [2.25s] log has been truncated",
                                            "[i] 12:20:30 [2.25s] line " + std::to_string(i)}));
    }
}

TEST_F(SyslogTest, LimitsOfZeroOrBelowAreKept) {
    Syslog::UpdateLogsLimit(0, 3);
    Syslog::UpdateLogsLimit(-5, -1);
    auto request = Device::HttpRequest::Get("u");
    for (int i = 1; i <= 3; ++i) Syslog::LogRequest(i, &request, nullptr);
    EXPECT_EQ(SyslogLines(Syslog::RequestsLog()).size(), 1u);  // the request limit is 3
    for (int i = 1; i <= 999; ++i) Syslog::LogInfo("x");
    EXPECT_EQ(SyslogLines(Syslog::AppLog()).size(), 999u);  // the application limit is still 1000
}

TEST_F(SyslogTest, RequestAndAnswerLines) {
    auto post = Device::HttpRequest::Post("https://host/api");
    Syslog::Arguments args;
    args.Insert("method", "initV3");
    args.Insert("a\"b", "1");
    Syslog::Arguments none;
    Device::HttpResponse answer;
    answer.text = "{\"ok\":true}";

    Syslog::LogRequest(1, &post, &args);
    Syslog::LogRequest(2, &post, &none);
    Syslog::LogRequest(3, nullptr, &args);
    // Of the two flags, the first gives [error] and the second shows the answer's text; with
    // neither set the line ends in [done]. A missing answer leaves the brackets empty, and a
    // missing request writes no line at all, here and in LogRequest.
    Syslog::LogResponse(1, &post, &answer, false, true);
    Syslog::LogResponse(2, &post, &answer, false, false);
    Syslog::LogResponse(3, &post, &answer, true, false);
    Syslog::LogResponse(4, &post, nullptr, false, true);
    Syslog::LogResponse(5, nullptr, &answer, false, true);

    EXPECT_EQ(
        SyslogLines(Syslog::RequestsLog()),
        (std::vector<std::string>{
            R"([1] [12:20:30] [POST] [https://host/api] [{"wwwArgs":[{"key":"method","value":"initV3"},{"key":"a\"b","value":"1"}]}])",
            "[2] [12:20:30] [POST] [https://host/api]",
            R"([1] [12:20:30] [POST] [{"ok":true}])",
            "[2] [12:20:30] [POST] [done]",
            "[3] [12:20:30] [POST] [error]",
            "[4] [12:20:30] [POST] []",
        }));
    EXPECT_EQ(Syslog::AppLog(), "");
}

}  // namespace
}  // namespace Quorlin::Core
