#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class DecorReminder;
class FactReminder;
class QuestReminder;

/// The HUD's reminder banners: a new quest, a pending decor, a story character, one at a time.
/// The hub makes one per loading run; its set-up makes no banner, since nothing on phones shows
/// one: the banners are handed to it by whoever makes them.
class ReminderPanelsController : public Core::Object {
public:
    static constexpr float NextReminderDelay = 0.3f;

    void Init(Core::Ref<Stage::Node> parent);
    void SetPanels(Core::Ref<FactReminder> fact, Core::Ref<QuestReminder> quest, Core::Ref<DecorReminder> decor);
    /// One banner per quest of the player's new quests, each 0.3 s after the last has hidden.
    void TryShowQuestReminder();
    /// The first pending decor neither shown nor paid for; one whose object is locked is
    /// dropped from the pending list instead.
    void TryShowDecorReminder();
    void Hide();
    void Dispose();

private:
    Core::Ref<FactReminder> _factReminderPanel;
    Core::Ref<QuestReminder> _questReminderPanel;
    Core::Ref<DecorReminder> _decorReminderPanel;
    Stage::Tween _currentTween;
    bool _chainRunning = false;
};

}  // namespace Quorlin::Game
