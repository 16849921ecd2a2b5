/*
 * Pins down the replay text format character by character, in both directions. Replay objects go
 * through the registered encoder and decoder, and the results are compared with literal strings,
 * so a change to the layout fails here even if encoder and decoder still agree with each other.
 * Bad texts have to give a particular error and an empty replay. The last tests work one level
 * lower, on the writer and reader that turn single numbers, flags and floats into characters, and
 * on the error names.
 */
#include <gtest/gtest.h>

#include "engine/core/replay/BaseReplayDataReader.h"
#include "engine/core/replay/BaseReplayDataWriter.h"
#include "engine/core/replay/BaseReplayDecoder.h"
#include "engine/core/replay/BaseReplayEncoder.h"
#include "engine/rules/M3.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/replay/Replay.h"
#include "level/LevelPlay.h"

namespace Quorlin::Engines {
namespace {

using ErrorType = BaseReplayDecoder::DecodeErrorType;

// The worked example: rules 3.1, seed 12345, picks of tile 5 at 1200 ms and tile 20 at 1500 ms,
// level 7, page 0, no gold mode.
constexpr const char* kExample = "RLMX020003000100003039000204B015012C1Z140100070F";

// Registers the game before each test, since the helpers reach the encoder and decoder through
// BaseM3::Instance().
class ReplayTextTest : public testing::Test {
protected:
    void SetUp() override { Game::PlayedRound::EnsureRegistry(); }

    // Loads into a replay made here and hands it back even on failure, so tests can check what a
    // refused text leaves behind. The result goes to ok and the reason to error.
    static Core::Shared<Replay> Decode(const std::string& text, ErrorType& error, bool& ok) {
        auto replay = Core::MakeShared<Replay>();
        ok = BaseM3::Instance()->ReplayDecoder().TryLoadReplayFromString(text, *replay, error);
        return replay;
    }
    static std::string Encode(const Core::Shared<Replay>& replay) {
        return BaseM3::Instance()->ReplayEncoder().EncodeReplay(*replay);
    }

    // Returns a new object on each call, so a test may spoil one copy and ask for another. Page
    // and gold mode keep their defaults, 0 and false.
    static Core::Shared<Replay> Example() {
        auto replay = Core::MakeShared<Replay>();
        replay->version = 3;
        replay->minorVersion = 1;
        replay->randomSeed = 12345;
        replay->inputActionLogItems = {{1200, Core::MakeShared<BoardPickAction>(5)},
                                       {1500, Core::MakeShared<BoardPickAction>(20)}};
        replay->levelId = 7;
        return replay;
    }
};

TEST_F(ReplayTextTest, EncodesTheWorkedExamplesAndReadsThemBack) {
    // Times are stored as steps from the action before: 1200 becomes 04B0, and 1500 becomes 012C,
    // which is 300. After each step comes the action id 1 and the tile, 5 as a single digit and 20
    // as Z14. The tail 0100070F is game format 01, level 0007, page 0 and F for no gold mode.
    EXPECT_EQ(Encode(Example()), kExample);

    auto empty = Core::MakeShared<Replay>();
    empty->version = 3;
    empty->minorVersion = 1;
    // With no actions, the seed 00000000 and the count 0000 are followed directly by the game's
    // tail.
    EXPECT_EQ(Encode(empty), "RLMX02000300010000000000000100000F");

    ErrorType error{};
    bool ok = false;
    auto back = Decode(kExample, error, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(error, ErrorType::None);
    EXPECT_EQ(back->version, 3);
    EXPECT_EQ(back->minorVersion, 1);
    EXPECT_EQ(back->randomSeed, 12345);
    EXPECT_EQ(back->levelId, 7);
    EXPECT_EQ(back->pageIndex, 0);
    EXPECT_FALSE(back->goldMode);
    ASSERT_EQ(back->inputActionLogItems.size(), 2u);
    EXPECT_EQ(back->inputActionLogItems[0].time, 1200);
    EXPECT_EQ(back->inputActionLogItems[1].time, 1500);
    // The reference cast throws std::bad_cast if the decoder built another kind of action, so it
    // checks the type along with the tile.
    EXPECT_EQ(dynamic_cast<BoardPickAction&>(*back->inputActionLogItems[1].action).TileId, 20);
    EXPECT_EQ(Encode(back), kExample);
}

TEST_F(ReplayTextTest, DebugInfoListsTheReplay) {
    EXPECT_EQ(Example()->GetDebugInfo(),
              "version: 3.1\nrandom seed: 12345\nactions (count = 2):\n @1200: board pick tile id5\n"
              " @1500: board pick tile id20\nlevel id: 7\npage index: 0\ngold mode: False");
    auto empty = Core::MakeShared<Replay>();
    empty->goldMode = true;
    // A replay with version 0 is listed as unknown instead of 0.0, and the empty action list still
    // prints its count.
    EXPECT_EQ(empty->GetDebugInfo(),
              "version: unknown\nrandom seed: 0\nactions (count = 0):\nlevel id: 0\npage index: 0\ngold mode: True");
}

TEST_F(ReplayTextTest, BlanksAnywhereAreDropped) {
    ErrorType error{};
    bool ok = false;
    const std::string text = std::string(kExample);
    // The places matter: 0 is before the tag, 1 inside it, 10 between the two version fields, 25
    // inside the action count and 47 just before the last character.
    for (std::size_t at : {0u, 1u, 10u, 25u, 47u}) {
        std::string spaced = text;
        // Odd places get a space then a tab, even ones the reverse, so both kinds of blank are
        // tried in either order.
        spaced.insert(at, at % 2 ? " \t" : "\t ");
        auto back = Decode(spaced, error, ok);
        ASSERT_TRUE(ok) << spaced;
        EXPECT_EQ(Encode(back), kExample);
    }
}

TEST_F(ReplayTextTest, BadTextGivesItsErrorAndAnEmptyReplay) {
    // Cases built on this header fail only after a valid seed and count have been read.
    const std::string head = "RLMX0200030001000030390001";  // header with seed 12345 and one action
    struct Case {
        std::string text;
        ErrorType error;
    } cases[] = {
        {"", ErrorType::NotReplay},
        {" \t ", ErrorType::NotReplay},
        {"X" + std::string(kExample).substr(1), ErrorType::NotReplay},
        {"RABC020003000100003039000204B015012C1Z140100070F", ErrorType::UnknownProject},
        {"RLMX03", ErrorType::UnknownVersion},
        {"RLMX00", ErrorType::UnknownVersion},
        {"RLMX02000", ErrorType::ReadError},
        {head + "04B04" + "0100070F", ErrorType::NotSupportedData},         // action id 4
        {"RLMX02000300010000000000000100000Q", ErrorType::ReadError},       // gold mode
        {"RLMX02000300010000000000000200000F", ErrorType::UnknownVersion},  // game format 2
        {"RLMX0200030001000000000000010000", ErrorType::ReadError},         // cut short
        {head + "04G015" + "0100070F", ErrorType::ReadError},               // not a hex digit
        // A delta below zero, or one that carries the clock past its range, would run time backwards.
        {head + "ZFFFFFFFF15" + "0100070F", ErrorType::ReadError},
        {"RLMX0200030001000030390002Z7FFFFFFF15Z0000000115"
         "0100070F",
         ErrorType::ReadError},
    };
    for (const auto& c : cases) {
        ErrorType error{};
        // Starts as true, so the decoder has to report the failure itself.
        bool ok = true;
        auto back = Decode(c.text, error, ok);
        EXPECT_FALSE(ok) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        // Texts built on head fail after seed 12345 was read, yet the seed must be 0 here: a
        // failed load may not leave half of its values in the replay.
        EXPECT_EQ(back->randomSeed, 0) << c.text;
        EXPECT_TRUE(back->inputActionLogItems.empty()) << c.text;
    }
}

TEST_F(ReplayTextTest, TheOldBaseFormatHasNoVersionsAndTrailingTextIsIgnored) {
    ErrorType error{};
    bool ok = false;
    // Format 01 goes straight from the format number to the seed 00003039, then the count 0001, a
    // step of 0000 and the pick 15. The game's tail is the same as in format 02, here ending in T
    // for gold mode.
    auto back = Decode(
        "RLMX01000030390001000015"
        "0100070T"
        "trailing",
        error, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->version, 0);
    EXPECT_EQ(back->minorVersion, 0);
    EXPECT_EQ(back->randomSeed, 12345);
    EXPECT_TRUE(back->goldMode);
    ASSERT_EQ(back->inputActionLogItems.size(), 1u);
    EXPECT_EQ(back->inputActionLogItems[0].time, 0);
}

// Takes each kind of action through text and back, with values at the edges: 255 is the largest
// tile id that fits, and the steps between times need different widths. From 5 to 70000 is 69995,
// written W1116B, while the step to 2000000000 needs all eight digits. Times may repeat but must
// not fall, since the decoder refuses a negative step.
TEST_F(ReplayTextTest, EveryActionReadsBackItsParameters) {
    auto replay = Core::MakeShared<Replay>();
    replay->inputActionLogItems = {
        {0, Core::MakeShared<BoardPickAction>(255)},
        {0, Core::MakeShared<BoostActionAction>(BoostActionType::Shuffle)},
        {5, Core::MakeShared<BarSlotUnlockAction>()},
        {70000, Core::MakeShared<AnswerProlongAction>(true)},
        {70000, Core::MakeShared<AnswerProlongAction>(false)},
        {2000000000, Core::MakeShared<ExitAction>()},
        {2000000000, Core::MakeShared<AnyKeyAction>()},
        {2000000001, Core::MakeShared<DbgWinAction>()},
        {2000000002, Core::MakeShared<DbgLoseAction>()},
    };
    replay->pageIndex = 1;
    replay->goldMode = true;
    ErrorType error{};
    bool ok = false;
    auto back = Decode(Encode(replay), error, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(back->inputActionLogItems.size(), replay->inputActionLogItems.size());
    for (std::size_t i = 0; i < back->inputActionLogItems.size(); ++i) {
        EXPECT_EQ(back->inputActionLogItems[i].time, replay->inputActionLogItems[i].time);
        // ToString includes the parameters, such as the tile id or the boost type, so equal
        // strings cover those as well as the kind of action.
        EXPECT_EQ(back->inputActionLogItems[i].action->ToString(), replay->inputActionLogItems[i].action->ToString());
    }
    EXPECT_EQ(back->inputActionLogItems[1].action->ToString(), "boost action: Shuffle");
    EXPECT_EQ(back->inputActionLogItems[3].action->ToString(), "accept prolong");
    EXPECT_EQ(back->pageIndex, 1);
    EXPECT_TRUE(back->goldMode);
}

// Each value is one above what its field holds: four hex digits end at 65535, one digit at 15 and
// a tile's two digits at 255. Throwing keeps a value from being cut to a wrong but readable one.
TEST_F(ReplayTextTest, ValuesOutsideTheirFieldAreRefusedAndTheEncoderGoesOn) {
    auto replay = Example();
    replay->levelId = 65536;
    EXPECT_THROW(Encode(replay), std::out_of_range);
    replay = Example();
    replay->pageIndex = 16;
    EXPECT_THROW(Encode(replay), std::out_of_range);
    replay = Example();
    replay->inputActionLogItems.push_back({1600, Core::MakeShared<BoardPickAction>(256)});
    EXPECT_THROW(Encode(replay), std::out_of_range);

    // Three encodings have just been broken off midway. The exact text shows that none of their
    // characters stay behind in the next result.
    EXPECT_EQ(Encode(Example()), kExample);
}

// Up to FFFF a smart long takes four digits without a prefix; W, X, Y and Z announce five, six,
// seven and eight. Negative values use the eight-digit two's complement form. Floats are stored as
// whole millionths, so -1.5 becomes -1500000, or FFE91CA0. The two tiny floats, half a millionth
// and one and a half, give 0 and 2, as rounding halves to even does.
TEST(ReplayDataTest, WritesEachEncoding) {
    struct Case {
        std::function<void(BaseReplayDataWriter&)> write;
        std::string text;
    } cases[] = {
        {[](auto& w) { w.WriteSmartLongInt(65535); }, "FFFF"},
        {[](auto& w) { w.WriteSmartLongInt(65536); }, "W10000"},
        {[](auto& w) { w.WriteSmartLongInt(0x100000); }, "X100000"},
        {[](auto& w) { w.WriteSmartLongInt(0x1000000); }, "Y1000000"},
        {[](auto& w) { w.WriteSmartLongInt(0x10000000); }, "Z10000000"},
        {[](auto& w) { w.WriteSmartLongInt(-1); }, "ZFFFFFFFF"},
        {[](auto& w) { w.WriteSmartByte(15); }, "F"},
        {[](auto& w) { w.WriteSmartByte(16); }, "Z10"},
        {[](auto& w) { w.WriteLongInt(-2); }, "FFFFFFFE"},
        {[](auto& w) { w.WriteHalfByte(10); }, "A"},
        {[](auto& w) { w.WriteFloat(0.0000005f); }, "00000000"},
        {[](auto& w) { w.WriteFloat(0.0000015f); }, "00000002"},
        {[](auto& w) { w.WriteFloat(-1.5f); }, "FFE91CA0"},
    };
    for (const auto& c : cases) {
        // A new writer for each case, so the result holds that case's characters and nothing else.
        BaseReplayDataWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.GetResult(), c.text);
    }
    BaseReplayDataWriter writer;
    EXPECT_THROW(writer.WriteByte(256), std::out_of_range);
    // Unlike the long forms, byte and word have no negative values, so -1 is refused instead of
    // wrapping to FFFF.
    EXPECT_THROW(writer.WriteWord(-1), std::out_of_range);
    EXPECT_THROW(writer.WriteSmartByte(-1), std::out_of_range);
}

TEST(ReplayDataTest, ReadsEachEncodingBackAndRefusesWhatItDoesNotKnow) {
    BaseReplayDataReader reader;
    // The values stand back to back without separators, so the reads must follow in exactly this
    // order: each prefix or fixed width tells the reader where the next value begins.
    reader.Load("FFFFW10000ZFFFFFFFFFZ10FFE91CA0TF");
    EXPECT_EQ(reader.ReadSmartLongInt(), 65535);
    EXPECT_EQ(reader.ReadSmartLongInt(), 65536);
    EXPECT_EQ(reader.ReadSmartLongInt(), -1);
    EXPECT_EQ(reader.ReadSmartByte(), 15);
    EXPECT_EQ(reader.ReadSmartByte(), 16);
    EXPECT_FLOAT_EQ(reader.ReadFloat(), -1.5f);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_THROW(reader.ReadChar(), BaseReplayDataReader::ReadException);
    // At the end of the text even TryReadChar throws; there is no character left to compare.
    EXPECT_THROW(reader.TryReadChar('R'), BaseReplayDataReader::ReadException);

    // Loading again replaces the used-up text, so one reader can serve several texts, also after
    // an exception.
    reader.Load("1G");
    EXPECT_THROW(reader.ReadByte(), BaseReplayDataReader::ReadException);
    reader.Load("X");
    EXPECT_THROW(reader.ReadBool(), BaseReplayDataReader::ReadException);
}

TEST(ReplayDecodeErrorTest, DebugTextsAndNames) {
    EXPECT_EQ(BaseReplayDecoder::ErrorToDebugString(ErrorType::UnknownProject), "Данные из другого проекта");
    EXPECT_EQ(BaseReplayDecoder::ErrorToDebugString(ErrorType::None), "");
    // A value without a text throws, which keeps it apart from None, whose text is empty.
    EXPECT_THROW(BaseReplayDecoder::ErrorToDebugString(static_cast<ErrorType>(6)), std::out_of_range);
    EXPECT_STREQ(BaseReplayDecoderException(ErrorType::ReadError).what(), "decode error: ReadError");
}

}  // namespace
}  // namespace Quorlin::Engines
