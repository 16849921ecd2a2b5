/*
 * Prepares a started player, the HUD template port and a window manager for tests that build HUD
 * panels. HudLibraryJson rewrites the economy library's text, and LibraryJson hands the result to
 * the base fixture. SetUp connects the port before the base setup runs and starts the windows
 * after it; TearDown drops the factory and the port only once the base teardown is done.
 */
#pragma once

#include <string>

#include "shell/CanvasPlayerFixture.h"
#include "shell/ReadyBundle.h"
#include "shell/hud/HudPorts.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {

/// A started player over the economy library with the boosts, their shop records and the lives
/// refill (market 5), a 1080 x 1920 canvas, the game's window manager and the HUD's templates
/// from content/.
class LevelHudTest : public CanvasPlayerTest {
protected:
    // Must equal the price of market 5 in HudLibraryJson, as StartHard must equal the starting
    // count of currency 2.
    static constexpr int RefillPrice = 12;
    static constexpr int StartHard = 100;

    void SetUp() override {
        // HUD code asks for bare names; the prefix turns "LevelPagePanel" into
        // "hud/LevelPagePanel".
        HudPorts::InstantiateTemplate = [](const std::string& name, Core::Ref<Stage::Node> parent) {
            return Stage::Templates::Instantiate("hud/" + name, std::move(parent));
        };
        CanvasPlayerTest::SetUp();
        windowsFactory = Core::MakeShared<ContentWindowTemplates>("content-windows");
        StartWindows(windowsFactory);
    }
    void TearDown() override {
        CanvasPlayerTest::TearDown();
        windowsFactory.Reset();
        HudPorts::Reset();
    }
    std::string LibraryJson() override { return HudLibraryJson(); }

    static std::string HudLibraryJson() {
        std::string json = EconomyLibraryJson();
        Replace(json, R"("locale": {})",
                R"("locale": {"windows": {"lives": {"title": "Lives", "enoughTitle": "Full lives",
            "unlimitedTitle": "Unlimited lives", "enoughDescription": "All lives", "timerDescription": "Next life in:",
            "unlimitedTimerDescription": "Unlimited for:", "playButton": "Play", "buyButton": "Refill",
            "advInfo": "+1 life"}}, "panels": {"levelInfo": {"title": "Level"}}})");
        Replace(json, R"([{"currencyID": 1, "count": 100}])",
                R"([{"currencyID": 1, "count": 100}, {"currencyID": 2, "count": 100}])");
        // Position 1 is just after the opening brace, so the inserted text has to end with a
        // comma. Boost 3 has no market record, and tests of an unsold boost depend on that.
        json.insert(1, R"("boost": [{"id": 1}, {"id": 2}, {"id": 3}],
  "market": [
    {"id": 1, "price": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 30}]}}],
     "drop": [{"id": 2, "data": {"boost": [{"boostID": 1, "count": 3}]}}]},
    {"id": 2, "price": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 30}]}}],
     "drop": [{"id": 2, "data": {"boost": [{"boostID": 2, "count": 3}]}}]},
    {"id": 5, "price": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 12}]}}]}],
)");
        return json;
    }
    Core::Shared<ContentWindowTemplates> windowsFactory;
};

}  // namespace Quorlin::Game::Testing
