#pragma once

#include <functional>

#include "base/Callback.h"

namespace Quorlin::Game {

/// What the level screen needs of features that come later; each is a plain function the feature
/// sets, and one left empty gives the answer written beside it.
class LevelPorts {
public:
    /// The id of the tutorial step that is playing, for the error written when one still plays as
    /// a level begins; the app sets it to the tutorial runner, and empty reads 0.
    static inline std::function<int()> PlayingTutorialStepId;
    /// The developer skip command: registers the handler under the tag NotDefined (0) and
    /// removes it again.
    // TODO(devtools): SkipperWidget::AddSkipHandler / RemoveSkipHandler with SkipHandlerTagType::NotDefined.
    static inline std::function<void(Core::Callback<void()>)> AddSkipHandlerHook;
    static inline std::function<void()> RemoveSkipHandlerHook;

    static int TutorialPlayingStepId() { return PlayingTutorialStepId ? PlayingTutorialStepId() : 0; }
    /// True when a handler was registered.
    static bool AddSkipHandler(Core::Callback<void()> handler) {
        if (!AddSkipHandlerHook) return false;
        AddSkipHandlerHook(std::move(handler));
        return true;
    }
    static void RemoveSkipHandler() {
        if (RemoveSkipHandlerHook) RemoveSkipHandlerHook();
    }
    static void Reset() {
        PlayingTutorialStepId = {};
        AddSkipHandlerHook = {};
        RemoveSkipHandlerHook = {};
    }
};

}  // namespace Quorlin::Game
