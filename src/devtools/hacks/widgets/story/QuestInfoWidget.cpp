/*
 * Writes the current quest ids and the names of the held cutscene controllers into one label. Draw
 * gathers both lists afresh from the player's quest controller and the cutscenes controller on
 * each call and keeps no state between calls.
 */
#include "devtools/hacks/widgets/story/QuestInfoWidget.h"

#include <fmt/format.h>

#include "location/cutscenes/CutscenesController.h"
#include "location/story/QuestsCutscenesController.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(QuestInfoWidget);

void QuestInfoWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _label);
    FIELDS(fields, _closeBtn);
}

void QuestInfoWidget::Initialize() {
    if (_closeBtn) _closeBtn->AddClickListener(this, &QuestInfoWidget::OnClose);
}

void QuestInfoWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    if (_closeBtn) _closeBtn->RemoveListenersOf(this);
}

void QuestInfoWidget::Draw() {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    auto cutscenes = QuestsCutscenesController::Instance();
    // The player or the controllers may not exist yet; the label then keeps the text it had.
    if (!quests || !cutscenes || !_label) return;
    std::string ids;
    // Each id is followed by a separator, the last one included: quests 3 and 7 give "3, 7, ", and
    // no quests give an empty text.
    for (const auto& quest : quests->CurrentQuests()) ids += std::to_string(quest.QuestId) + ", ";
    std::string names;
    for (const auto& [controller, state] : cutscenes->CutscenesControllers())
        if (controller) names += controller->GetName() + ", ";
    _label->SetText(fmt::format("Quests ids: {0}\nCutscenes: {1}", ids, names));
}

void QuestInfoWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
