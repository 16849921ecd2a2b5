#pragma once

#include <fstream>
#include <string>

#include "player/controllers/MoneyController.h"
#include "shell/CanvasPlayerFixture.h"
#include "shell/ReadyBundle.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::Testing {

/// The main UI bundle's windows and overlays as content/ writes them: the level's own first, then
/// the generic ones.
class LevelWindowTemplates : public ReadyBundle {
public:
    LevelWindowTemplates() : ReadyBundle("level-windows") {}
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent, bool) override {
        const bool levels = std::ifstream("content/templates/levelwindows/" + name + ".xml").good();
        return Stage::Templates::Instantiate((levels ? "levelwindows/" : "windows/") + name, std::move(parent));
    }
};

/// A started player with 100 gems over a library of the level's rewards and shop: the win
/// reward of 25 coins and 10 gems with the rates 1.5, 2 and 3, the continue at market 17 (60 gems),
/// boost 1's pack (3 for 30 gems) followed by two advert offers, boost 3's pack with none, the
/// boost offers' advert place, and the windows' texts; a 1080 x 1920 canvas with the HUD's layers and the game's window
/// manager.
class LevelWindowsTest : public CanvasPlayerTest {
protected:
    static constexpr int StartHard = 100;
    static constexpr int ContinuePrice = 60;

    void BeforeStart() override { upper = Layer("UiUpper"); }
    void SetUp() override {
        CanvasPlayerTest::SetUp();
        StartWindows(Core::MakeShared<LevelWindowTemplates>());
    }

    std::string LibraryJson() override {
        std::string json = EconomyLibraryJson();
        Replace(json, R"("initialDrops": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 100}]}}]})",
                R"("initialDrops": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 100},
                                                                  {"currencyID": 2, "count": 100}]}}],
            "levelDrop": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 25}, {"currencyID": 2, "count": 10}]}}],
            "levelWinAdvReward": {"first": 1.5, "second": 2, "third": 3}})");
        Replace(json, R"("locale": {})", R"("locale": {
    "windows": {"levelQuit": {"title": "Leave?", "quitBtn": "Leave", "infinityDescription": "Unlimited"},
                "outOfTurns": {"description2": "You lose a life"},
                "lastLevel": {"title": "All done", "subtitle": "More soon", "okBtn": "To the group",
                              "okNoTransitionBtn": "OK"},
                "boostBuy": {"buyBtn": "Buy "}, "newBoost": {"takeBtn": "Take"},
                "boostHint": {"title": "A hint", "description": "Use it", "button": "Use"},
                "boostBuyForAds": {"subtitle": "Get {count}", "multipleTitle": "Free boosts",
                                   "multipleSubtitle": "Get {count} at once", "description": "One",
                                   "multipleDescription": "Many", "watchAdsButton": "Watch"}},
    "overlays": {"levelWin": {"title": "Well done"}, "tap": {"tapContinue": "Tap"},
                 "levelFail": {"title": "Failed", "loseBtn": "Give up", "playBtn": "Go on"}}})");
        json.insert(1, R"("boost": [{"id": 1, "title": "Lift"}, {"id": 3, "title": "Shuffle"}],
  "advTargeting": [{"id": 32, "title": "boost offers", "targeting": [], "type": 32, "maxViewCount": 3, "order": 1}],
  "market": [
    {"id": 1, "price": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 30}]}}],
     "drop": [{"id": 2, "data": {"boost": [{"boostID": 1, "count": 3}]}}], "nextItem": 21},
    {"id": 21, "drop": [{"id": 2, "data": {"boost": [{"boostID": 1, "count": 1}]}}], "nextItem": 22},
    {"id": 22, "drop": [{"id": 2, "data": {"boost": [{"boostID": 1, "count": 2}]}}]},
    {"id": 3, "price": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 30}]}}],
     "drop": [{"id": 2, "data": {"boost": [{"boostID": 3, "count": 3}]}}]},
    {"id": 17, "price": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 60}]}}]}],
)");
        return json;
    }
    /// Makes a template of content/templates/levelwindows under the upper layer.
    template <class T>
    Core::Ref<T> Make(const std::string& name) {
        auto node = Stage::Templates::Instantiate("levelwindows/" + name, upper);
        return node ? node->GetComponent<T>() : Core::Ref<T>();
    }
    static void Press(const Core::Ref<Stage::Node>& root, const std::string& path) {
        auto node = root->Find(path);
        ASSERT_TRUE(node) << path;
        auto button = node->GetComponent<BaseButton>();
        ASSERT_TRUE(button) << path;
        button->Press();
    }
    Ref<MoneyController> Money() { return player->Money(); }
    int Hard() { return Money()->GetHardCount(); }

    Core::Ref<Stage::Node> upper;
};

}  // namespace Quorlin::Game::Testing
