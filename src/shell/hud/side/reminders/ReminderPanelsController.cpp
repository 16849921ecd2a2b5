/*
 * Schedules the quest and decor banners, and hides or releases them together with the character
 * banner. The banners arrive through SetPanels; until then the two show calls find nothing to
 * show. Both pick their record at once but load it 0.3 s later, and they share one tween, so a
 * newer call cancels one still waiting. Quest banners follow one another through the after-hide
 * callback while the running flag is set, whereas a decor call shows one banner at most.
 */
#include "shell/hud/side/reminders/ReminderPanelsController.h"

#include "framework/tween/DOVirtualDbg.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorLibrary.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "player/Player.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/QuestController.h"
#include "player/save/story/DecorData.h"
#include "shell/hud/side/reminders/Reminders.h"

namespace Quorlin::Game {

void ReminderPanelsController::Init(Core::Ref<Stage::Node> /*parent*/) {}

void ReminderPanelsController::SetPanels(Core::Ref<FactReminder> fact, Core::Ref<QuestReminder> quest,
                                         Core::Ref<DecorReminder> decor) {
    _factReminderPanel = std::move(fact);
    _questReminderPanel = std::move(quest);
    _decorReminderPanel = std::move(decor);
}

// The front of the player's list is the next quest; an empty list, or no player or banner, ends
// the chain.
void ReminderPanelsController::TryShowQuestReminder() {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    if (!_questReminderPanel || !quests || quests->NewQuestsForReminder().empty()) {
        _chainRunning = false;
        return;
    }
    _chainRunning = true;
    const int questId = quests->NewQuestsForReminder().front();
    _currentTween.Kill();
    _currentTween = Core::DOVirtualDbg::DelayedCall(
        this, "ReminderPanelsController::TryShowQuestReminder", NextReminderDelay, [this, questId] {
            // The banner may be gone or the chain stopped after the wait, so both are tested
            // again.
            auto banner = _questReminderPanel;
            if (!banner || !_chainRunning) return;
            banner->Load(questId);
            banner->SetOnAfterHide(Core::Callback<void()>(this, [this] { TryShowQuestReminder(); }));
            // Removing the quest moves the chain on: with quests 5 and 8 waiting, 5 is loaded and
            // removed, and the next call finds 8 in front. Left in the list, 5 would come up
            // again.
            banner->Show(Core::Callback<void()>(this, [questId] {
                auto current = Player::Instance();
                if (auto list = current ? current->Quests() : Core::Ref<QuestController>())
                    list->RemoveQuestForReminder(questId);
            }));
        });
}

void ReminderPanelsController::TryShowDecorReminder() {
    auto player = Player::Instance();
    auto decors = player ? player->Decor() : Core::Ref<DecorController>();
    auto library = DecorLibrary::Instance();
    auto scene = SceneDecorController::Instance();
    if (!_decorReminderPanel || !decors || !library) return;
    const auto& pending = decors->PendingDecors();
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const auto& item = pending[i];
        if (!item || item->isShowed || item->isPaid) continue;
        auto decor = library->GetItem(item->id);
        auto sceneDecor = scene && decor ? scene->FindDecor(decor.Get()) : Core::Ref<SceneDecor>();
        // The search ends at a locked decor, so the loop doesn't go on over a list it has just
        // changed. A decor with no object in the scene is not held back here.
        if (sceneDecor && sceneDecor->IsLocked()) {
            decors->RemovePendingDecor(item->id);
            return;
        }
        // Marked when scheduled, so another call within the 0.3 s passes over this decor.
        decors->SetPendingItemShowed(i);
        const int decorId = item->id;
        _currentTween.Kill();
        _currentTween = Core::DOVirtualDbg::DelayedCall(this, "ReminderPanelsController::TryShowDecorReminder",
                                                        NextReminderDelay, [this, decorId] {
                                                            if (!_decorReminderPanel) return;
                                                            _decorReminderPanel->Load(decorId);
                                                            _decorReminderPanel->Show();
                                                        });
        return;
    }
}

void ReminderPanelsController::Hide() {
    _chainRunning = false;
    _currentTween.Kill();
    for (auto* banner :
         {static_cast<Reminder*>(_factReminderPanel.Get()), static_cast<Reminder*>(_questReminderPanel.Get()),
          static_cast<Reminder*>(_decorReminderPanel.Get())})
        if (banner) {
            // Cleared before hiding; otherwise the quest banner would call TryShowQuestReminder
            // once hidden and restart the chain.
            banner->SetOnAfterHide({});
            banner->Hide();
        }
}

void ReminderPanelsController::Dispose() {
    Hide();
    for (auto* banner :
         {static_cast<Reminder*>(_factReminderPanel.Get()), static_cast<Reminder*>(_questReminderPanel.Get()),
          static_cast<Reminder*>(_decorReminderPanel.Get())})
        if (banner) banner->Dispose();
    _factReminderPanel = {};
    _questReminderPanel = {};
    _decorReminderPanel = {};
}

}  // namespace Quorlin::Game
