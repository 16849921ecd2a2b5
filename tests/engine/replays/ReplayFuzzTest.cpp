#include <gtest/gtest.h>

#include <random>

#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/core/replay/BaseReplayDecoder.h"
#include "engine/core/replay/BaseReplayEncoder.h"
#include "engine/rules/M3.h"
#include "engine/rules/input/InputActions.h"
#include "level/LevelPlay.h"

namespace Quorlin::Engines {
namespace {

constexpr int kMutations = 100000;
constexpr unsigned kSeed = 20261228;
// Pasted text may put an action hours away; the round would step there 10 ms at a time.
constexpr int kLongestPlayback = 2 * 60 * 1000;
// Playing back is the slow part; a few thousand rounds cover the refused actions well.
constexpr int kMostPlaybacks = 3000;
constexpr const char* kFuzzedLevel = "tests/fixtures/levels/level_1_1.json";
constexpr const char* kAlphabet = "0123456789ABCDEFRLMXZYWT \t";

std::string Mutate(std::string text, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const std::size_t at = random() % text.size();
        const char c = kAlphabet[random() % (sizeof("0123456789ABCDEFRLMXZYWT \t") - 1)];
        switch (random() % 5) {
            case 0:
                text[at] = c;
                break;
            case 1:
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
                break;
            case 2:
                text.erase(at, 1);
                break;
            case 3:
                text.resize(at);
                break;
            default:
                text.insert(at, text.substr(at, random() % 8));
                break;
        }
    }
    return text;
}

// Every mutation of a real replay either decodes, re-encodes to text that decodes the same way
// and plays back without an error, or gives a decode error; nothing throws.
TEST(ReplayFuzzTest, MutatedReplayTextsDecodeOrGiveTheirError) {
    Game::PlayedRound::EnsureRegistry();
    const auto solved = Game::Solve(kFuzzedLevel, 7, Game::PlayedRound::OPEN_SLOTS);
    ASSERT_TRUE(solved);
    // A second text with every kind of action, so mutations reach each action's parameters.
    Core::Shared<BaseReplay> mixed;
    BaseReplayDecoder::DecodeErrorType mixedError{};
    ASSERT_TRUE(BaseM3::Instance()->ReplayDecoder().TryCreateReplayFromString(*solved, mixed, mixedError));
    auto& items = mixed->inputActionLogItems;
    items.insert(items.begin() + 3, {items[2].time, Core::MakeShared<BoostActionAction>(BoostActionType::UndoPick)});
    items.insert(items.begin() + 5, {items[4].time, Core::MakeShared<BoostActionAction>(BoostActionType::Shuffle)});
    items.insert(items.begin() + 7, {items[6].time, Core::MakeShared<AnswerProlongAction>(true)});
    items.insert(items.begin() + 9, {items[8].time, Core::MakeShared<BarSlotUnlockAction>()});
    items.push_back({items.back().time + 10, Core::MakeShared<DbgWinAction>()});
    const std::string bases[] = {*solved, BaseM3::Instance()->ReplayEncoder().EncodeReplay(*mixed)};
    auto importer = Game::PlayedRound::ImportFile(kFuzzedLevel);
    auto& decoder = BaseM3::Instance()->ReplayDecoder();
    auto& encoder = BaseM3::Instance()->ReplayEncoder();

    std::mt19937 random(kSeed);
    int decoded = 0, played = 0;
    for (int i = 0; i < kMutations; ++i) {
        const std::string text = Mutate(bases[i % 2], random);
        Core::Shared<BaseReplay> replay;
        BaseReplayDecoder::DecodeErrorType error{};
        bool ok = false;
        ASSERT_NO_THROW(ok = decoder.TryCreateReplayFromString(text, replay, error)) << text;
        if (!ok) {
            EXPECT_NE(error, BaseReplayDecoder::DecodeErrorType::None) << text;
            EXPECT_TRUE(replay->inputActionLogItems.empty()) << text;
            continue;
        }
        ++decoded;
        std::string again;
        ASSERT_NO_THROW(again = encoder.EncodeReplay(*replay)) << text;
        Core::Shared<BaseReplay> back;
        ASSERT_TRUE(decoder.TryCreateReplayFromString(again, back, error)) << text;
        EXPECT_EQ(encoder.EncodeReplay(*back), again) << text;

        const auto& items = replay->inputActionLogItems;
        if (played >= kMostPlaybacks || replay->randomSeed < 0 ||
            (!items.empty() && items.back().time > kLongestPlayback))
            continue;
        // Picks of tiles the level lacks and boosts of unknown types are refused, not thrown.
        auto round = Core::MakeShared<Game::PlayedRound>();
        ASSERT_NO_THROW({
            round->Start(*importer, replay->randomSeed, Game::PlayedRound::OPEN_SLOTS, replay);
            round->Settle();
        }) << text;
        ++played;
    }
    EXPECT_GT(decoded, kMutations / 20);
    EXPECT_GT(played, 100);
}

}  // namespace
}  // namespace Quorlin::Engines
