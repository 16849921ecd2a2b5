#pragma once

#include <functional>
#include <string>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// What the HUD hub needs of features that come later. Each is a plain function that the app or
/// the feature sets; one left empty gives the answer written beside it.
class HudPorts {
public:
    /// The type name of the location state machine's current state ("Idle", "Cutscene", ...).
    static inline std::function<std::string()> LocationStateType;
    /// Whether a quest cutscene is showing (the story sets it); empty reads false.
    static inline std::function<bool()> IsCutsceneShowing;
    /// Whether a tutorial step is playing, and offering it a trigger (without waiting).
    /// The app sets them to the tutorial runner.
    static inline std::function<bool()> IsTutorialPlaying;
    static inline std::function<void(int trigger)> ActivateTutorialTrigger;
    /// The level screen's quit (it opens the level quit window); false when there is no level screen.
    /// The app sets it to Match3Screen::TryQuit.
    static inline std::function<bool()> TryQuitLevel;
    /// Lifts the location's curtain (a reward overlay over a story scene).
    static inline std::function<void()> HideLocationCurtain;
    /// Opens the window of a special offer of that bank type, calling `onClose` once it has gone;
    /// empty uses the window manager's openers.
    static inline std::function<void(int bankType, std::function<void()> onClose)> OpenSpecialOfferWindow;
    /// Makes a HUD template under a parent; empty uses the main UI bundle's factory.
    static inline std::function<Core::Ref<Stage::Node>(const std::string& name, Core::Ref<Stage::Node> parent)>
        InstantiateTemplate;

    static void Reset() {
        LocationStateType = {};
        IsCutsceneShowing = {};
        IsTutorialPlaying = {};
        ActivateTutorialTrigger = {};
        TryQuitLevel = {};
        HideLocationCurtain = {};
        InstantiateTemplate = {};
        OpenSpecialOfferWindow = {};
    }

    static std::string LocationState() { return LocationStateType ? LocationStateType() : "Idle"; }
    static bool CutsceneShowing() { return IsCutsceneShowing && IsCutsceneShowing(); }
    static bool TutorialPlaying() { return IsTutorialPlaying && IsTutorialPlaying(); }
};

}  // namespace Quorlin::Game
