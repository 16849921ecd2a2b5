/*
 * Changes the player's lives by the number typed in one field, with the multiplier handed in by
 * the caller of ApplyChange.
 */
#include "devtools/hacks/widgets/counts/LivesWidget.h"

#include "devtools/hacks/widgets/HackActions.h"
#include "player/Player.h"
#include "player/controllers/LiveController.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(LivesWidget);

void LivesWidget::Bind(Core::Fields& fields) {
    SignedChangeWidget::Bind(fields);
    REQUIRED(fields, _livesInputField);
}

bool LivesWidget::ApplyChange(std::int32_t multiply) {
    auto player = Player::Instance();
    auto lives = player ? player->Lives() : Core::Ref<LiveController>();
    if (!lives) return false;
    const auto delta = ReadChange(_livesInputField.Get(), multiply, lives->Count());
    // An empty result ends the call before the controller is touched; false tells the caller that
    // nothing was changed.
    if (!delta) return false;
    lives->ChangeLiveDatas(*delta, false);
    return true;
}

}  // namespace Quorlin::Game::HUDDebug
