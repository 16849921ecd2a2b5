/*
 * Replaces the base fixture's window manager with the game's own, fed by in-memory templates, and
 * gives the tests steps to show, press and close windows. Static state that tests change, such as
 * the debug connection flag, the level lock port and the main UI factory, is put back in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include "framework/online/InternetChecker.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/WindowTemplates.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/WindowsFixture.h"

namespace Quorlin::Game::Testing {

/// The game's manager over the in-memory window templates.
class ShellWindowsFixture : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // The base fixture's manager is disposed of and released before the game's manager is made
        // over the same layers.
        manager->Dispose();
        manager.Reset();
        templates = Core::MakeShared<WindowTemplates>();
        GameWindowManager::SetMainUiFactory(templates);
        game = Core::MakeShared<GameWindowManager>(windowsLayer, loadingLayer);
    }
    void TearDown() override {
        Core::InternetChecker::DebugInternetIsOn = true;
        GameWindowManager::LevelLocks.Reset();
        // The manager is disposed of while the factory and templates are still in place; the
        // layers go last, with the base fixture.
        if (game) game->Dispose();
        game.Reset();
        GameWindowManager::SetMainUiFactory({});
        templates.Reset();
        WindowsFixture::TearDown();
    }
    /// Shows a window the game's manager opened.
    static void Shown(const Core::Ref<BaseWindow>& window) {
        // A frame passes before the show is completed and another after it, so that work left to
        // the next frame is done when the test goes on.
        Frames(1);
        CompleteShow(window);
        Frames(1);
    }
    void Closed(const Core::Ref<BaseWindow>& window) {
        game->Close(window);
        CompleteHide(window);
    }
    static void Press(const Core::Ref<BaseWindow>& window, const char* button) {
        window->GetNode().Find(button)->GetComponent<BaseButton>()->Press();
    }

    Core::Shared<WindowTemplates> templates;
    Core::Shared<GameWindowManager> game;
};

}  // namespace Quorlin::Game::Testing
