/*
 * Writes lines to the log and checks which of them the logger keeps as error records, sends and
 * stores. The logger picks lines up from the log by itself, and the fixture replaces its sender
 * with one that queues each report in `sent`. A test then plays the server by calling the queued
 * answer, which decides whether the next send repeats, moves on or is blocked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "base/fields/Json.h"
#include "framework/Debug.h"
#include "framework/online/OnlineMonitor.h"
#include "net/errors/DebugLogger.h"
#include "net/errors/ErrorReportPorts.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game {
namespace {

using Core::Debugging::Logger::SendMethodResult;
using Debugging::DebugLogger;

/// What reached the server link, and the answers it has not given yet.
struct SentReport {
    std::string index, type, doc;
    // Held until the test calls it with true for taken or false for refused; until then the logger
    // counts as sending.
    Core::Callback<void(bool)> answer;
};

class DebugLoggerTest : public Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The flag outlives the test, so its old value is kept for TearDown. It must be false here
        // because a development build sends and stores nothing.
        wasDevelopmentBuild = Stage::Time::IsDevelopmentBuild();
        Stage::Time::SetDevelopmentBuild(false);
        DebugLogger::OverrideSender([this](const std::string& index, const std::string& type, const std::string& doc,
                                           Core::Callback<void(bool)> onAnswer) {
            if (refuse) return false;
            sent.push_back({index, type, doc, std::move(onAnswer)});
            return true;
        });
        auto node = Stage::Node::Create("DebugLogger");
        logger = node->AddComponent<DebugLogger>();
    }
    void TearDown() override {
        // The sender captures this fixture, so it is replaced before the fixture goes away.
        DebugLogger::OverrideSender({});
        ErrorReportPorts::Reset();
        Stage::Time::SetDevelopmentBuild(wasDevelopmentBuild);
        SessionTest::TearDown();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& record : logger->ErrorMessages()) messages.push_back(record.errorMessage);
        return messages;
    }

    Core::Ref<DebugLogger> logger;
    std::vector<SentReport> sent;
    bool refuse = false;
    bool wasDevelopmentBuild = false;
};

TEST(DebugLoggerPrefix, OnlyALeadingBracketedWordGoes) {
    struct Case {
        const char* logged;
        const char* stored;
    };
    // One space after the bracket goes with it, so a second space stays. A bracketed word with
    // nothing after it, or one never closed, is kept whole.
    for (auto [logged, stored] :
         {Case{"[12.34s] Something broke", "Something broke"}, Case{"[tag]", "[tag]"},
          Case{"[tag]  two spaces", " two spaces"}, Case{"[tag]word", "word"},
          Case{"[no closing bracket", "[no closing bracket"}, Case{"plain", "plain"}, Case{"", ""}})
        EXPECT_EQ(DebugLogger::StripPrefix(logged), stored) << logged;
}

TEST_F(DebugLoggerTest, ErrorsBecomeRecordsAndOtherLinesTheirContext) {
    Core::Log::Write(Core::LogType::Warning, std::string(300, 'w'));
    Core::Log::Write(Core::LogType::Log, "plain line");
    Core::Log::Write(Core::LogType::Assert, "an assert");
    Core::Debug::LogError("Something broke");
    ASSERT_EQ(Messages(), std::vector<std::string>{"Something broke"});
    const auto& record = logger->ErrorMessages().front();
    EXPECT_EQ(record.type, "Error");
    // The 300-character warning is cut to 255, and each context line ends with a newline. The
    // assert counts as context, not as a record of its own.
    EXPECT_EQ(record.debugLog, std::string(255, 'w') + "\nplain line\nan assert\n");
    for (int i = 0; i < 25; ++i) Core::Log::Write(Core::LogType::Log, "line " + std::to_string(i));
    EXPECT_EQ(logger->DebugMessages().size(), 20u);
    EXPECT_EQ(logger->DebugMessages().front(), "line 5");
}

TEST_F(DebugLoggerTest, TheFiftyFirstErrorDropsTheFirst) {
    for (int i = 0; i < 51; ++i) Core::Log::Write(Core::LogType::Error, "error " + std::to_string(i));
    ASSERT_EQ(logger->ErrorMessages().size(), 50u);
    EXPECT_EQ(logger->ErrorMessages().front().errorMessage, "error 1");
}

TEST_F(DebugLoggerTest, AMessageTheServerTookIsNotSentAgain) {
    Core::Log::Write(Core::LogType::Error, "same", "trace one");
    Core::Log::Write(Core::LogType::Error, "same", "trace two");
    Core::Log::Write(Core::LogType::Exception, "other");
    EXPECT_EQ(logger->SendErrorMessages(logger->ErrorMessages()), SendMethodResult::Regular);
    EXPECT_EQ(logger->SendErrorMessages(logger->ErrorMessages()), SendMethodResult::IsSending) << "one at a time";
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].index, "lumora");
    EXPECT_EQ(sent[0].type, "Error");
    // A refusal frees the logger to send but leaves the message unsent, so the next call sends the
    // same text again.
    sent[0].answer(false);
    EXPECT_EQ(logger->SendErrorMessages(logger->ErrorMessages()), SendMethodResult::Regular) << "refused: again";
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[1].doc.find("\"message\":\"same\""), std::string::npos);
    sent[1].answer(true);
    // Taken messages are matched by text, not by trace, so the record with trace two is passed
    // over and the exception goes next.
    EXPECT_EQ(logger->SendErrorMessages(logger->ErrorMessages()), SendMethodResult::Regular);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].type, "Exception") << "the second 'same' is skipped";
    sent[2].answer(true);
    EXPECT_EQ(logger->SendErrorMessages(logger->ErrorMessages()), SendMethodResult::NothingToSend);
    EXPECT_EQ(logger->ErrorMessages().size(), 3u) << "sent records stay";
}

TEST_F(DebugLoggerTest, NoRequestFromTheServerLinkIsAnExceptionThatIsReportedToo) {
    Core::Log::Write(Core::LogType::Error, "first");
    refuse = true;
    EXPECT_EQ(logger->SendErrorMessages(logger->ErrorMessages()), SendMethodResult::Exception);
    EXPECT_FALSE(logger->SendInProcess());
    // The failed send logs an error itself, which the logger picks up as the second record.
    ASSERT_EQ(logger->ErrorMessages().size(), 2u);
    EXPECT_EQ(logger->ErrorMessages().back().errorMessage.rfind("DebugLogger: smth went wrong on logRequest send", 0),
              0u);
}

TEST_F(DebugLoggerTest, AnAnswerThatNeverComesStopsBlockingWhenSendingStops) {
    Core::Log::Write(Core::LogType::Error, "lost");
    EXPECT_EQ(logger->SendErrorMessages(logger->ErrorMessages()), SendMethodResult::Regular);
    sent.clear();  // the request was aborted with the server link: no answer will come
    EXPECT_EQ(logger->SendErrorMessages(logger->ErrorMessages()), SendMethodResult::IsSending);
    // Auto-sync was never started here, yet stopping it still clears the sending state, so the
    // lost record can go out again.
    logger->DeactivateAutoSync();
    EXPECT_EQ(logger->SendErrorMessages(logger->ErrorMessages()), SendMethodResult::Regular);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DebugLoggerTest, ARecordWithoutPlayerOrScreenHoldsZerosAndTheStatedTexts) {
    auto record = logger->PerformAddErrorMessage("[1.00s] boom", "", "Error");
    EXPECT_EQ(record.uid, "none");
    EXPECT_EQ(record.session_id, 0u);
    EXPECT_EQ(record.level, 0u);
    EXPECT_EQ(record.quest, 0u);
    EXPECT_EQ(record.register_, 0);
    EXPECT_EQ(record.current_scene, "null");
    EXPECT_EQ(record.scene, "unknown");
    EXPECT_EQ(record.social_id, "none");
}

TEST_F(DebugLoggerTest, QuitStoresEveryRecordOfTheRun) {
    Core::Log::Write(Core::LogType::Error, "kept one");
    Core::Log::Write(Core::LogType::Error, "kept two");
    logger->SaveErrors();
    Core::Debugging::Logger::MessageList<GameLogForm> stored;
    // Reading back through the same record type checks the stored layout as well as the count and
    // order.
    ASSERT_TRUE(Core::Json::FromJson(StoredText("error.log"), stored));
    ASSERT_EQ(stored.messageList.size(), 2u);
    EXPECT_EQ(stored.messageList[1].errorMessage, "kept two");
}

TEST_F(DebugLoggerTest, ADevelopmentBuildNeitherSendsNorStores) {
    // Set after the logger was created, so the flag has to be read when sending and saving, not
    // just at creation.
    Stage::Time::SetDevelopmentBuild(true);
    Core::Log::Write(Core::LogType::Error, "dev");
    logger->ActivateAutoSync(0);
    Frames(3);
    EXPECT_TRUE(sent.empty());
    logger->SaveErrors();
    EXPECT_EQ(StoredText("error.log"), "");
}

}  // namespace
}  // namespace Quorlin::Game
