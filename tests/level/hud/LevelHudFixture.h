#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "framework/online/InternetChecker.h"
#include "player/controllers/PlayerFixture.h"
#include "shell/ReadyBundle.h"
#include "shell/hud/HudPorts.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/panels/UiTransition.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/Window.h"

namespace Quorlin::Game::Testing {

/// The windows of the main UI bundle, made from content/templates/windows.
class ContentWindows : public ReadyBundle {
public:
    ContentWindows() : ReadyBundle("content-windows") {}
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent, bool) override {
        return Stage::Templates::Instantiate("windows/" + name, std::move(parent));
    }
};

/// A started player over the economy library with the boosts, their shop records and the lives
/// refill (market 5), a 1080 x 1920 canvas, the game's window manager and the HUD's templates
/// from content/.
class LevelHudTest : public PlayerTest {
protected:
    static constexpr int RefillPrice = 12;
    static constexpr int StartHard = 100;

    void SetUp() override {
        PlayerTest::SetUp();
        LoadLibrary(HudLibraryJson());
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            std::ifstream file("content/templates/" + std::string(name) + ".xml");
            if (!file) return std::nullopt;
            std::stringstream text;
            text << file.rdbuf();
            return text.str();
        });
        HudPorts::InstantiateTemplate = [](const std::string& name, Core::Ref<Stage::Node> parent) {
            return Stage::Templates::Instantiate("hud/" + name, std::move(parent));
        };
        Stage::ScreenMetrics::SetSize({1080, 1920});
        canvas = Stage::Node::Create("Canvas");
        canvas->AddComponent<Stage::RectTransform>();
        canvas->AddComponent<Stage::CanvasScaler>();
        canvas->AddComponent<Stage::Canvas>();
        Stage::Canvas::PrepareFrame();
        StartPlayer();
        windowsFactory = Core::MakeShared<ContentWindows>();
        GameWindowManager::SetMainUiFactory(windowsFactory);
        windows = Core::MakeShared<GameWindowManager>(Layer("Windows"), Layer("PendingWindows"));
    }
    void TearDown() override {
        Core::InternetChecker::DebugInternetIsOn = true;
        if (windows) windows->Dispose();
        windows.Reset();
        GameWindowManager::DisposeAssets();
        GameWindowManager::SetMainUiFactory({});
        windowsFactory.Reset();
        HudPorts::Reset();
        Stage::Templates::SetSource({});
        PlayerTest::TearDown();
    }

    static std::string HudLibraryJson() {
        std::string json = EconomyLibraryJson();
        Replace(json, R"("locale": {})",
                R"("locale": {"windows": {"lives": {"title": "Lives", "enoughTitle": "Full lives",
            "unlimitedTitle": "Unlimited lives", "enoughDescription": "All lives", "timerDescription": "Next life in:",
            "unlimitedTimerDescription": "Unlimited for:", "playButton": "Play", "buyButton": "Refill",
            "advInfo": "+1 life"}}, "panels": {"levelInfo": {"title": "Level"}}})");
        Replace(json, R"([{"currencyID": 1, "count": 100}])",
                R"([{"currencyID": 1, "count": 100}, {"currencyID": 2, "count": 100}])");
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
    static void Replace(std::string& text, const std::string& what, const std::string& with) {
        const auto at = text.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        text.replace(at, what.size(), with);
    }

    Core::Ref<Stage::Node> Layer(const char* name) {
        auto node = Stage::Node::Create(name, canvas);
        auto rect = node->AddComponent<Stage::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        return node;
    }
    /// The window's show runs to its end (the clip marks come from the test: no clips load here).
    static void Shown(const Core::Ref<Window>& window) {
        Frames(1, 1.0f / 60);
        ASSERT_TRUE(window->ContentTransition());
        window->ContentTransition()->OnStartShow();
        window->ContentTransition()->OnCompleteShow();
        Frames(1, 1.0f / 60);
    }
    static void Hidden(const Core::Ref<Window>& window) {
        if (window->ContentTransition()) window->ContentTransition()->OnCompleteHide();
        Frames(1, 1.0f / 60);
    }

    Core::Ref<Stage::Node> canvas;
    Core::Shared<ContentWindows> windowsFactory;
    Core::Shared<GameWindowManager> windows;
};

}  // namespace Quorlin::Game::Testing
