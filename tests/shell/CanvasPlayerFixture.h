#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "framework/online/InternetChecker.h"
#include "player/controllers/PlayerFixture.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/ContentTemplates.h"
#include "ui/panels/UiTransition.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/Window.h"

namespace Quorlin::Game::Testing {

/// A started player over the library a test gives (`LibraryJson`, the economy one by default),
/// the game's templates as content/ writes them, and a 1080 x 1920 canvas; `StartWindows` adds
/// the game's window manager over windows made by a factory.
class CanvasPlayerTest : public PlayerTest {
protected:
    static constexpr float Frame = 1.0f / 60;

    void SetUp() override {
        PlayerTest::SetUp();
        if (auto json = LibraryJson(); !json.empty()) LoadLibrary(json);
        Quorlin::Testing::UseContentTemplates();
        Stage::ScreenMetrics::SetSize({1080, 1920});
        canvas = Stage::Node::Create("Canvas");
        canvas->AddComponent<Stage::RectTransform>();
        canvas->AddComponent<Stage::CanvasScaler>();
        canvas->AddComponent<Stage::Canvas>();
        BeforeStart();
        Stage::Canvas::PrepareFrame();
        StartPlayer();
    }
    void TearDown() override {
        Core::InternetChecker::DebugInternetIsOn = true;
        if (windows) windows->Dispose();
        windows.Reset();
        if (_factory) {
            GameWindowManager::DisposeAssets();
            GameWindowManager::SetMainUiFactory({});
            _factory.Reset();
        }
        Stage::Templates::SetSource({});
        PlayerTest::TearDown();
    }

    /// The library the player starts over; empty keeps the one already loaded.
    virtual std::string LibraryJson() { return {}; }
    /// Layers and ports the fixture needs before the player starts.
    virtual void BeforeStart() {}

    /// The game's window manager on a windows and a pending layer, its windows made by `factory`.
    void StartWindows(Core::Shared<IAssetFactory> factory) {
        _factory = std::move(factory);
        GameWindowManager::SetMainUiFactory(_factory);
        windows = Core::MakeShared<GameWindowManager>(Layer("Windows"), Layer("PendingWindows"));
    }

    /// A layer stretched over the whole canvas.
    Core::Ref<Stage::Node> Layer(const char* name) {
        auto node = Stage::Node::Create(name, canvas);
        auto rect = node->AddComponent<Stage::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        return node;
    }
    static void Replace(std::string& text, const std::string& what, const std::string& with) {
        const auto at = text.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        text.replace(at, what.size(), with);
    }

    /// The window's show runs to its end (the clip marks come from the test: no clips load here).
    static Core::Ref<UiTransition> TransitionOf(const Core::Ref<BaseWindow>& window) {
        auto game = Core::RefCast<Window>(window);
        return game && game->ContentTransition() ? game->ContentTransition()
                                                 : window->GetNode().GetComponent<UiTransition>();
    }
    static void Shown(const Core::Ref<BaseWindow>& window) {
        Frames(1, Frame);
        auto transition = TransitionOf(window);
        ASSERT_TRUE(transition);
        transition->OnStartShow();
        transition->OnCompleteShow();
        Frames(1, Frame);
    }
    /// The window's hide runs to its end.
    static void Hidden(const Core::Ref<BaseWindow>& window) {
        if (auto transition = TransitionOf(window)) transition->OnCompleteHide();
        Frames(1, Frame);
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / Frame) + 1, Frame); }

    Core::Ref<Stage::Node> canvas;
    Core::Shared<GameWindowManager> windows;

private:
    Core::Shared<IAssetFactory> _factory;
};

}  // namespace Quorlin::Game::Testing
