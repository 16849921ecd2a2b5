#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/process/Process.h"
#include "framework/storage/Aes.h"
#include "framework/storage/CipherSettings.h"
#include "player/save/PlayerData.h"
#include "player/save/TutorialData.h"
#include "player/save/level/BoostData.h"
#include "player/save/level/LevelData.h"
#include "player/save/level/LivesData.h"
#include "player/save/shop/BillingData.h"
#include "player/save/shop/SpecialOfferData.h"
#include "player/save/story/DecorData.h"
#include "player/save/story/NpcData.h"
#include "player/save/story/QuestData.h"
#include "support/Mutator.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {
namespace {

using Quorlin::Testing::Mutator;

// Stored documents fed to the start, half broken as cipher text and half as the JSON inside.
constexpr int kCipherMutations = 18000;
constexpr int kJsonMutations = 18000;
// Loaded documents that also go through the finalization, where every controller reads its part.
constexpr int kFinalizeEvery = 4;
// Each loop runs as parts, one test each, so that the program's shards share them: a part takes its
// own stretch of the one sequence of documents, each drawn from its own seed.
constexpr int kSaveMutationParts = 3;

/// A document of a player some way in: every list of the save holds something.
Save::PlayerData PlayedSave() {
    using namespace Save;
    PlayerData data;
    data.LoadInitialState(1);
    data.sessionId = 41;
    data.levels->currentLevelOrder = 23;
    for (int i = 1; i <= 6; ++i) data.quests->completedQuests.push_back(MakeShared<QuestItem>(i, QuestState::After));
    data.quests->completedChapters.push_back(1);
    for (int i = 0; i < 4; ++i) {
        auto decor = MakeShared<DecorItem>("Location_1/Room_1/Decor_" + std::to_string(i), "Var_1");
        decor->skins = {"Var_1", "Var_2"};
        data.decorData->decorItems.push_back(decor);
    }
    auto npc = MakeShared<NpcStateItem>(1, "Characters/Npc_1");
    npc->availableSkins = {100, 101};
    npc->selectedSkins = {100};
    data.npcData->npcs.push_back(npc);
    data.billing->AddItem(BillingItem{1'700'000'000'000LL, "and", 30, 4.99, 4.99, "GPA.3312-8812-1"});
    auto offer = MakeShared<SpecialOfferItem>();
    auto state = MakeShared<ItemState>();
    state->itemId = 2;
    offer->boughtBankItems.push_back(state);
    data.specialOfferData->offers.push_back(offer);
    data.boostData->boosts.push_back(MakeShared<BoostItem>(1, 3));
    data.tutorialData->closedStepIds = {1, 2, 3};
    return data;
}

/// The session count after one more start: it wraps in 32 bits.
std::int32_t NextSession(std::int32_t sessionId) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sessionId) + 1u);
}

/// What one start made of the stored entry.
enum class Outcome { Loaded, Fresh, Refused };

/// Starts over mutated "PlayerData" entries, as the game's start-up reads them.
class MutatedSaves : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        Core::Log::SetEcho(false);
        cipher.emplace(*Core::CipherSettings::Read(Core::GameConfig::Instance()));
        goodJson = PlayedSave().ToJson();
        goodTree = *Core::Json::ParseTree(goodJson);
        good = cipher->Encrypt(goodJson);
    }
    void TearDown() override {
        Core::Log::SetEcho(true);
        SessionTest::TearDown();
    }

    /// The document inside an entry as the store's cipher gives it; none when it cannot be
    /// deciphered or holds nothing (the start treats both as no document).
    std::optional<std::string> Deciphered(const std::string& entry) const {
        try {
            return Stored(cipher->Decrypt(entry));
        } catch (const Core::CipherError&) {
            return std::nullopt;
        }
    }
    static std::optional<std::string> Stored(std::string text) {
        if (text.empty()) return std::nullopt;
        return text;
    }

    /// One start over this stored entry, whose deciphered document is `text` (none: it cannot
    /// be deciphered); the player is disposed again before it returns.
    Outcome StartOver(const std::string& entry, const std::optional<std::string>& text, bool finalize) {
        store->SetString(Player::PLAYER_DATA_FIELD, entry);
        store->DeleteKey(Player::PLAYER_DATA_NEW_FIELD);
        const Shared<Save::PlayerData> expected = text ? Save::PlayerData::FromJson(*text) : nullptr;

        player = Player::Create();
        auto init = player->CreateInitProcess();
        std::string refusal;
        try {
            init->Execute();
        } catch (const std::runtime_error& error) {
            refusal = error.what();
        }
        Outcome outcome;
        if (!text) {
            outcome = Outcome::Fresh;
            EXPECT_EQ(refusal, "");
            EXPECT_TRUE(player->IsNewData());
            EXPECT_EQ(player->GetData()->sessionId, 1);
        } else if (!expected) {
            outcome = Outcome::Refused;
            EXPECT_EQ(refusal, "player data parsing failed!");
        } else {
            outcome = Outcome::Loaded;
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(init->CurrentState(), Core::Process::State::Complete);
            if (player->GetData()) {
                EXPECT_EQ(player->GetData()->sessionId, NextSession(expected->sessionId));
            }
            if (finalize) FinalizeLoaded();
        }
        player->Dispose();
        player.Reset();
        // A refused document is never overwritten; it waits for the server's copy.
        if (outcome == Outcome::Refused) {
            EXPECT_EQ(StoredText(Player::PLAYER_DATA_FIELD), entry);
        }
        return outcome;
    }

    /// The finalization over a loaded document. A document that names a chapter the library
    /// lacks stops it with the quest controller's error, by design; nothing else may.
    void FinalizeLoaded() {
        try {
            player->CreateFinalizationProcess()->Execute();
            Frames(Player::SAVE_SKIP_FRAMES);
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).rfind("QuestController -> Chapter not found by order:", 0), 0u)
                << error.what();
            ++stopped;
        }
    }

    std::optional<Core::Aes> cipher;
    int stopped = 0;
    std::string goodJson;
    Core::FieldTree goodTree;
    std::string good;
};

// Numbers the mutations found overflowing: the start added one to a session count at the
// maximum, and the lives timer summed a count or maximum stored far out of range.
TEST_F(MutatedSaves, NumbersStoredFarOutOfRangeLoadAndFinalizeWithoutOverflow) {
    constexpr std::int32_t low = -2147483647 - 1, high = 2147483647;
    const struct {
        std::int32_t sessionId, count, maxCount;
    } cases[] = {{high, 5, 5}, {-1, 5, 5}, {7, 5, low}, {7, low, 5}, {7, high, 5}, {7, high, high}};
    for (const auto& item : cases) {
        auto data = PlayedSave();
        data.sessionId = item.sessionId;
        data.lives->count = item.count;
        data.lives->maxCount = item.maxCount;
        const auto text = data.ToJson();
        EXPECT_EQ(StartOver(cipher->Encrypt(text), text, true), Outcome::Loaded) << text;
    }
    EXPECT_EQ(stopped, 0);
}

class MutatedSaveParts : public MutatedSaves, public ::testing::WithParamInterface<int> {
protected:
    int Begin(int count) const { return count * GetParam() / kSaveMutationParts; }
    int End(int count) const { return count * (GetParam() + 1) / kSaveMutationParts; }
};

TEST_P(MutatedSaveParts, BrokenCipherTextStartsFreshOrLoadsAndNeverCrashes) {
    int counts[3] = {};
    for (int i = Begin(kCipherMutations); i < End(kCipherMutations); ++i) {
        Mutator mutate(Mutator::CaseSeed(5102, i));
        const auto entry = mutate.Bytes(good);
        ++counts[static_cast<int>(StartOver(entry, Deciphered(entry), i % kFinalizeEvery == 0))];
        if (HasFailure()) FAIL() << "case " << i;
    }
    RecordProperty("fresh", counts[static_cast<int>(Outcome::Fresh)]);
    RecordProperty("refused", counts[static_cast<int>(Outcome::Refused)]);
    RecordProperty("loaded", counts[static_cast<int>(Outcome::Loaded)]);
    EXPECT_GT(counts[static_cast<int>(Outcome::Fresh)], 0);
    EXPECT_GT(counts[static_cast<int>(Outcome::Refused)], 0) << "a changed block still deciphers";
}

TEST_P(MutatedSaveParts, BrokenDocumentsLoadOrStopTheStartAndNeverCrash) {
    RecordProperty("documentBytes", static_cast<int>(goodJson.size()));
    int counts[3] = {};
    for (int i = Begin(kJsonMutations); i < End(kJsonMutations); ++i) {
        Mutator mutate(Mutator::CaseSeed(5101, i));
        const auto text = mutate.Json(goodTree, goodJson);
        ++counts[static_cast<int>(StartOver(cipher->Encrypt(text), Stored(text), i % kFinalizeEvery == 0))];
        if (HasFailure()) FAIL() << "case " << i;
    }
    RecordProperty("refused", counts[static_cast<int>(Outcome::Refused)]);
    RecordProperty("loaded", counts[static_cast<int>(Outcome::Loaded)]);
    RecordProperty("stoppedFinalizations", stopped);
    EXPECT_GT(counts[static_cast<int>(Outcome::Refused)], 0);
    EXPECT_GT(counts[static_cast<int>(Outcome::Loaded)], 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, MutatedSaveParts, ::testing::Range(0, kSaveMutationParts));

}  // namespace
}  // namespace Quorlin::Game::Testing
