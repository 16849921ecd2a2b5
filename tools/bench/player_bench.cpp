// Speed of writing the save of a player far into the game: the document written as JSON and
// enciphered, as the 30th-frame flush does on the main thread before the store goes to disk
// (the target is at most 2 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "device/KeyValueStore.h"
#include "framework/storage/Aes.h"
#include "player/save/PlayerData.h"
#include "player/save/TutorialData.h"
#include "player/save/level/BoostData.h"
#include "player/save/level/LevelData.h"
#include "player/save/shop/BillingData.h"
#include "player/save/shop/SpecialOfferData.h"
#include "player/save/story/DecorData.h"
#include "player/save/story/NpcData.h"
#include "player/save/story/QuestData.h"

using namespace Quorlin;
using namespace Quorlin::Game::Save;

namespace {

// These counts set how large the document gets, so changing one shifts both the timing and the
// cipherBytes figure, and runs compare only when the counts match.
constexpr int Quests = 600;
constexpr int Decors = 400;
constexpr int SkinsPerDecor = 4;
constexpr int Characters = 30;
constexpr int Purchases = 120;
constexpr int Offers = 12;

/// A document of a player some months in: every quest, room and character touched.
PlayerData LateGameSave() {
    PlayerData data;
    // The initial state is loaded before anything is added, so the values below land on top of it.
    data.LoadInitialState(1);
    data.sessionId = 850;
    data.levels->currentLevelOrder = 1400;
    for (int i = 1; i <= Quests; ++i)
        data.quests->completedQuests.push_back(Core::MakeShared<QuestItem>(i, QuestState::After));
    // One chapter per twenty quests: 600 / 20 gives chapters 1 to 30.
    for (int i = 1; i <= Quests / 20; ++i) data.quests->completedChapters.push_back(i);
    // Twenty decors share a room, so decor 45 is Room_2/Decor_45 with variant Var_0. The chosen
    // variant is one of Var_0 to Var_2, which the four skins added below include.
    for (int i = 0; i < Decors; ++i) {
        auto decor =
            Core::MakeShared<DecorItem>("Location_2/Room_" + std::to_string(i / 20) + "/Decor_" + std::to_string(i),
                                        "Var_" + std::to_string(i % 3));
        for (int s = 0; s < SkinsPerDecor; ++s) decor->skins.push_back("Var_" + std::to_string(s));
        data.decorData->decorItems.push_back(decor);
    }
    for (int i = 1; i <= Characters; ++i) {
        auto npc = Core::MakeShared<NpcStateItem>(i, "Characters/Npc_" + std::to_string(i));
        // Twenty skins fit within the hundred ids each character has: character 3 gets 300 to 319,
        // and the three selected ones are the first of these.
        for (int s = 0; s < 20; ++s) npc->availableSkins.push_back(i * 100 + s);
        npc->selectedSkins = {i * 100, i * 100 + 1, i * 100 + 2};
        data.npcData->npcs.push_back(npc);
    }
    // Purchases lie 86,400,000 ms, one day, apart. The LL suffix makes the product 64-bit; in a
    // 32-bit int it would overflow from i = 25.
    for (int i = 0; i < Purchases; ++i)
        data.billing->AddItem(BillingItem{1'700'000'000'000 + i * 86'400'000LL, "and", 30 + i % 8, 4.99, 4.99,
                                          "GPA.3312-8812-" + std::to_string(i)});
    for (int i = 0; i < Offers; ++i) {
        auto offer = Core::MakeShared<SpecialOfferItem>();
        for (int b = 0; b < 10; ++b) {
            auto state = Core::MakeShared<ItemState>();
            state->itemId = b;
            offer->boughtBankItems.push_back(state);
        }
        data.specialOfferData->offers.push_back(offer);
    }
    for (int i = 1; i <= 3; ++i) data.boostData->boosts.push_back(Core::MakeShared<BoostItem>(i, 25));
    for (int i = 1; i <= 120; ++i) data.tutorialData->closedStepIds.push_back(i);
    return data;
}

void WriteLateGameSave(benchmark::State& state) {
    // Building the document stays outside the loop; each pass times ToJson, Encrypt and SetString.
    const PlayerData data = LateGameSave();
    const Core::Aes cipher({"4eabbf3ec0fd015503459ef80675970d", Core::Bytes{1, 2, 3, 4, 5, 6, 7, 8}, 4});
    Device::KeyValueStore store("/nonexistent/lumora-bench/settings.json");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = cipher.Encrypt(data.ToJson());
        store.SetString("PlayerData", text);  // the write that follows goes to disk
        // The size is that of the enciphered text, not of the JSON, and the last pass's value is
        // reported.
        bytes = text.size();
    }
    state.counters["cipherBytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(WriteLateGameSave)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
