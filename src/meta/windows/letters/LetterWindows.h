#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class BaseRewardWindow;
class ReferalWindow;
class RewardLibItem;
class RoomCompleteWindow;
class ToSupportWindow;

/// Openers of the reward letters and the minor windows. Nothing in the game routes a player to
/// them; a letter's kind follows its record's `type`.
class LetterWindows {
public:
    /// "email" the e-mail letter, "letterWithBox" the letter with a box, "group" the group
    /// letter; none for another type. `onClose` runs once.
    static Core::Ref<BaseRewardWindow> OpenRewardLetter(const Core::Shared<RewardLibItem>& record,
                                                        Core::Callback<void()> onClose, bool useQueue);
    static Core::Ref<ToSupportWindow> OpenToSupportWindow(Core::Callback<void()> onDone, bool useQueue);
    static Core::Ref<RoomCompleteWindow> OpenRoomCompleteWindow(bool useQueue);
    static Core::Ref<ReferalWindow> OpenReferalWindow(bool useQueue);
};

}  // namespace Quorlin::Game
