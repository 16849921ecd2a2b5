#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"
#include "ui/SceneFixture.h"
#include "ui/panels/UiTransition.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {

/// The manager with no openers of its own.
class PlainWindowManager : public WindowManager {
public:
    PlainWindowManager(Core::Ref<Stage::Node> windowsLayer, Core::Ref<Stage::Node> loadingLayer)
        : WindowManager(std::move(windowsLayer), std::move(loadingLayer)) {}
};

/// A canvas with a windows layer, a loading layer, a frame hub and a manager. Windows are
/// plain nodes with a content transition but no animator: a test plays the clip marks itself
/// (`StartShow`, `CompleteShow`, `CompleteHide`), so every step of a show is in its hands.
class WindowsFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        StartJuggler();
        windowsLayer = Layer("Windows");
        loadingLayer = Layer("PendingWindows");
        manager = Core::MakeShared<PlainWindowManager>(windowsLayer, loadingLayer);
    }
    void TearDown() override {
        if (manager) manager->Dispose();
        manager.Reset();
        SceneFixture::TearDown();
    }

    /// A window of type T made as a template would make it, waiting under the loading layer.
    template <class T = Window>
    Core::Ref<T> MakeWindow(const std::string& name, bool withTransition = true) {
        auto node = Stage::Node::Create(name, loadingLayer);
        node->AddComponent<Stage::RectTransform>()->SetSizeDelta({600, 400});
        node->AddComponent<Stage::CanvasGroup>();
        if (withTransition) node->AddComponent<UiTransition>();
        auto window = node->AddComponent<T>();
        node->SetActive(false);
        return window;
    }

    static void StartShow(const Core::Ref<BaseWindow>& window) { Transition(window)->OnStartShow(); }
    static void CompleteShow(const Core::Ref<BaseWindow>& window) {
        Transition(window)->OnStartShow();
        Transition(window)->OnCompleteShow();
    }
    static void CompleteHide(const Core::Ref<BaseWindow>& window) { Transition(window)->OnCompleteHide(); }
    static Core::Ref<UiTransition> Transition(const Core::Ref<BaseWindow>& window) {
        return window->GetNode().GetComponent<UiTransition>();
    }
    /// Opens and shows to the end: the show step starts at the end of the frame.
    void OpenShown(const Core::Ref<BaseWindow>& window, bool useQueue) {
        manager->Open(window, useQueue);
        Frames(1);
        CompleteShow(window);
    }
    void CloseHidden(const Core::Ref<BaseWindow>& window) {
        manager->Close(window);
        CompleteHide(window);
    }
    static void Frames(int count, float delta = 1.0f / 60) {
        for (int i = 0; i < count; ++i) Stage::World::Instance().Step(delta);
    }
    static float Alpha(const Core::Ref<BaseWindow>& window) {
        return window->GetNode().GetComponent<Stage::CanvasGroup>()->Alpha();
    }
    int IndexOf(const Core::Ref<Stage::Node>& node) const { return node->SiblingIndex(); }

    Core::Ref<Stage::Node> windowsLayer;
    Core::Ref<Stage::Node> loadingLayer;
    Core::Shared<PlainWindowManager> manager;
};

}  // namespace Quorlin::Game::Testing
