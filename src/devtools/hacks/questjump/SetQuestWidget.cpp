/*
 * Turns a typed quest id into a jump of the story. Apply looks the id up in the quest library,
 * makes sure that both the cutscene controller and the player's quest progress exist, fills the
 * completed list, and only then passes the id on. Nothing is written before those checks, so a
 * refused jump leaves the progress as it was.
 */
#include "devtools/hacks/questjump/SetQuestWidget.h"

#include "base/fields/Fields.h"
#include "devtools/kit/WholeNumber.h"
#include "framework/Debug.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "location/story/QuestsCutscenesController.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(SetQuestWidget);

void SetQuestWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, _applyBtn, _cancelBtn, _inputField);
}

void SetQuestWidget::Initialize() {
    if (_applyBtn) _applyBtn->AddClickListener(this, &SetQuestWidget::OnApply);
    if (_cancelBtn) _cancelBtn->AddClickListener(this, &SetQuestWidget::OnClose);
}

void SetQuestWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    if (_applyBtn) _applyBtn->RemoveAllListeners();
    if (_cancelBtn) _cancelBtn->RemoveAllListeners();
}

void SetQuestWidget::OnApply(Core::Ref<BaseButton>) {
    auto questId = ReadWholeNumber(_inputField.Get());
    auto quests = QuestLibrary::Instance();
    // Text that gives no number, an absent library and an id the library has no quest for all end
    // as a null quest: the click then does nothing and the widget stays open.
    auto quest = questId && quests ? quests->GetItem(*questId) : Core::Shared<QuestLibItem>();
    if (!quest) return;
    // The jump restarts through the location's cutscene hub: without it the progress is left
    // untouched rather than wiped with no jump to follow.
    auto cutscenes = QuestsCutscenesController::Instance();
    auto player = Player::Instance();
    auto progress = player ? player->Quests() : Core::Ref<QuestController>();
    if (!cutscenes || !progress) {
        Core::Debug::LogWarning("SetQuestWidget: no cutscene controller, the quest jump needs the location");
        return;
    }
    // The completed list is filled before the jump is requested, because the restart that follows
    // has to find it in place.
    progress->FillCompletedQuestList(quest);
    cutscenes->SetQuest(quest->id);
    CloseWidgetAndMenu();
}

void SetQuestWidget::OnClose(Core::Ref<BaseButton>) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
