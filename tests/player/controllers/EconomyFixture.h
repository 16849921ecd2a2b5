#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/HubFixture.h"
#include "framework/TestClock.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "library/records/decor/DecorLibItem.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/server/PingController.h"
#include "player/PlayerPorts.h"
#include "player/controllers/EconomyPorts.h"
#include "player/save/PlayerData.h"
#include "support/RecordingAnalytics.h"

namespace Quorlin::Game::Testing {

/// An analytics back end on the default channel that keeps every record it receives.
using RecordingService = RecordingAnalytics;

/// A loaded location that shows which decors it has and what happens to them.
class FakeLocation : public ILocationPort {
public:
    class Decor : public ISceneDecor {
    public:
        void LoadDecorVariant(const std::string& variant, bool, bool, Core::Callback<void()> onLoaded) override {
            loaded.push_back(variant);
            onLoaded();
        }
        void ChangeDecorVariant(const std::string& variant, bool, bool animated) override {
            shown = variant;
            showAnimated = animated;
        }
        std::vector<std::string> loaded;
        std::string shown;
        bool showAnimated = true;
    };

    Shared<ISceneDecor> FindDecor(const Shared<DecorLibItem>& decor) override {
        return decor->scenePath == loadedPath ? Shared<ISceneDecor>(sceneDecor) : Shared<ISceneDecor>();
    }
    void AddNeedRestoreDecors(const Shared<DecorLibItem>& decor) override { restore.push_back(decor->id); }
    void UpdateSkins(int npcId) override { updated.push_back(npcId); }

    std::string loadedPath;
    Shared<Decor> sceneDecor = MakeShared<Decor>();
    std::vector<int> restore;
    std::vector<int> updated;
};

/// The content library the controller tests share: lives of 5 restored every 1800 s, 100 soft
/// coins for a new player, one chapter of one quest, three ordered levels, a bench with three variants, a character
/// with body parts and skins.
inline const char* EconomyLibraryJson() {
    return R"({
  "control": {"client": {"lives": {"max": 5, "autoIncrementTime": 1800}, "lastChapter": 1,
                         "initialDrops": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 100}]}}]}},
  "locale": {},
  "questChapter": [{"id": 10, "title": "chapter_a", "quest": [100], "priority": 1, "npc": 3}],
  "questRange": [{"id": 100, "type": "decorating", "quests": [{"questId": 1}]}],
  "quest": [{"id": 1}],
  "level": [{"id": 101, "order": 1}, {"id": 102, "order": 2}, {"id": 103, "order": 3}],
  "background": [{"id": 1}, {"id": 2}],
  "decor": [{"id": 5, "scenePath": "Garden_1/Bench"}, {"id": 6, "scenePath": "Garden_1/Lamp"}],
  "decorSkins": [
    {"id": 51, "systemId": "Var_Bench_Red", "decorId": 5},
    {"id": 52, "systemId": "Var_Bench_Blue", "decorId": 5},
    {"id": 53, "systemId": "Var_Bench_Green", "decorId": 5,
     "paidSettings": {"isPaid": true, "paidData": {"paidMethod": {"type": "ads", "data": {"count": 3}}}}},
    {"id": 61, "systemId": "Var_Lamp_Old", "decorId": 6}
  ],
  "npc": [{"id": 3, "scenePath": "Npc/Anna"}],
  "npcBodyPart": [{"id": 1, "name": "tshort"}, {"id": 3, "name": "dress", "conflictsWith": [1, 2]},
                  {"id": 2, "name": "trousers"}],
  "npcSkins": [
    {"id": 31, "npc": 3, "npcBodyPart": 1},
    {"id": 32, "npc": 3, "npcBodyPart": 3},
    {"id": 33, "npc": 3, "npcBodyPart": 1, "defaultSkin": true},
    {"id": 34, "npc": 3, "npcBodyPart": 2, "trashSkin": true},
    {"id": 35, "npc": 3, "npcBodyPart": 1,
     "paidSettings": {"isPaid": true, "paidData": {"paidMethod": {"type": "coins", "data": {"count": 0}}}}}
  ]
})";
}

/// A started frame hub, a fixed wall clock, the shared content library and a recording
/// analytics service. Controllers are made alone over a fresh document.
class EconomyTest : public Core::Testing::HubTest {
protected:
    static constexpr std::int64_t StartSeconds = 1'800'000'000;

    void SetUp() override {
        HubTest::SetUp();
        clock = std::make_unique<Quorlin::Testing::TestClock>(StartSeconds * 1000);
        LoadLibrary(EconomyLibraryJson());
        analytics = Core::MakeShared<RecordingService>();
        GameAnalyticsController::InitializeServices({analytics});
        document = MakeShared<Save::PlayerData>();
        document->LoadInitialState(1);
    }
    void TearDown() override {
        PingController::Instance()->Dispose();
        GameAnalyticsController::Reset();
        LibraryList::Instance().ClearData();
        PlayerPorts::Reset();
        EconomyPorts::Reset();
        library.Reset();
        HubTest::TearDown();
        clock.reset();
    }

    void LoadLibrary(const std::string& json) {
        std::string error;
        library = LibrariesData::FromJson(json, &error);
        ASSERT_TRUE(library) << error;
        LibraryList::Instance().LoadData(*library);
    }

    /// Moves the wall clock to that many seconds after the start.
    void SetClock(std::int64_t secondsAfterStart) { clock->Set((StartSeconds + secondsAfterStart) * 1000); }

    /// The server's answer carries its time, that many seconds after the start.
    void ServerAnswers(std::int64_t secondsAfterStart) {
        SystemData system;
        system.time = static_cast<std::uint64_t>((StartSeconds + secondsAfterStart) * 1000);
        PingController::Instance()->OnSystemGet(system);
    }

    template <class T>
    Shared<T> Make() {
        auto controller = MakeShared<T>();
        controller->ReloadData(document);
        controller->Init();
        return controller;
    }

    std::unique_ptr<Quorlin::Testing::TestClock> clock;
    Shared<LibrariesData> library;
    Shared<RecordingService> analytics;
    Shared<Save::PlayerData> document;
};

}  // namespace Quorlin::Game::Testing
