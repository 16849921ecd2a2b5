#pragma once

#include <string>

#include "base/Ref.h"
#include "framework/util/AppQuitUtil.h"

namespace Quorlin::Stage {
class Camera;
class Canvas;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Core {

class AppAudio;
class OnlineMonitor;

/// The scene references of the boot scene that the rest of the game reaches through
/// `AppContent::Instance()`: cameras, UI layers, the loading-screen and tutorial parts, the
/// level area, the online check and the fatal-error overlay. Filled by the app object; the
/// templates of the loading screen and the tutorial mask are named, not instantiated.
class AppContent {
public:
    struct CameraRefsType {
        Ref<Stage::Camera> Game;
        Ref<Stage::Camera> Ui;
        Ref<Stage::Camera> UiCharacter;
    };
    struct LayerRefsType {
        Ref<Stage::Node> DecorBubbles;
        Ref<Stage::Node> UiLower;
        Ref<Stage::Node> UiUpper;
        Ref<Stage::Node> Windows;
        Ref<Stage::Node> PendingWindows;
        Ref<Stage::Node> Dialog;
    };
    struct LoadingScreenRefsType {
        Ref<Stage::Node> BackLayer;
        std::string BackPrefab;
        Ref<Stage::Node> FrontLayer;
        /// A template whose root carries a LoadingScreenFrontUi.
        std::string FrontPrefab;
    };
    /// Sprite names of the tutorial mask's pieces.
    struct MaskTexturesType {
        std::string Rect;
        std::string Ring;
        std::string Tl;
        std::string Tr;
        std::string Bl;
        std::string Br;
    };
    struct TutorialRefsType {
        Ref<Stage::Node> NonGuiInteractionLocker;
        Ref<Stage::Node> Hider;
        Ref<Stage::Node> Layer;
        Ref<Stage::Node> ContentLayer;
        MaskTexturesType MaskTextures;
        Ref<Stage::Camera> MaskCamera;
        Ref<Stage::Node> MaskCanvas;
        std::string MaskImagePrefab;
    };

    Ref<Stage::Node> AppGameObject;
    Ref<Core::AppAudio> Audio;
    Ref<Stage::Canvas> UiCanvas;
    /// The node of the letterbox controller of the root canvas.
    Ref<Stage::Node> AspectRatioController;
    /// The node of the root canvas's scaler and corner fitting.
    Ref<Stage::Node> CanvasController;
    CameraRefsType Cameras;
    LayerRefsType Layers;
    LoadingScreenRefsType LoadingScreen;
    TutorialRefsType Tutorial;
    Ref<Stage::Node> M3Area;
    Ref<Core::OnlineMonitor> OnlineMonitor;
    /// The node of the last-resort error panel (its FatalErrorOverlay component).
    Ref<Stage::Node> FatalErrorOverlay;

    /// The registry, or none before the app object has started (and after Reset).
    static AppContent* Instance();
    /// Makes `content` the registry; the app object keeps it alive.
    static void InitSingleton(AppContent& content);
    /// Forgets the registry (the app object going, tests).
    static void Reset(const AppContent* content = nullptr);
};

}  // namespace Quorlin::Core
