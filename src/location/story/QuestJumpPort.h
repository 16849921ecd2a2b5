#pragma once

#include <functional>

#include "base/Callback.h"

namespace Quorlin::Game {

/// The developer quest jump as the cutscene hub reaches it: the tool lies above the location, so
/// `app/` wires these to it. Empty ones do nothing, and play goes on as without the tool.
struct QuestJumpPort {
    using Done = Core::Callback<void()>;

    /// The quest a jump is pending for, 0 when none.
    static inline std::function<int()> TargetQuestId;
    /// The first half of a jump, before the soft restart: the save is rewritten for the quest.
    static inline std::function<void(int questId)> SetQuestData;
    /// The second half, after the restart: every earlier quest's timelines, then `onDone`.
    static inline std::function<void(Done onDone)> SetQuest;
    /// A jump is stepping through the earlier quests: the screens it switches to restore nothing.
    static inline std::function<bool()> IsJumping;

    static bool IsJumpPending() { return TargetQuestId && TargetQuestId() > 0 && SetQuest; }
    static bool IsJumpRunning() { return IsJumping && IsJumping(); }
    static void Reset() {
        TargetQuestId = {};
        SetQuestData = {};
        SetQuest = {};
        IsJumping = {};
    }
};

}  // namespace Quorlin::Game
