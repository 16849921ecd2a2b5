/*
 * Turns clicks on the two buttons into OnDecorAccept and OnDecline. Load stores the skin, showing
 * attaches the click listeners and hiding detaches them, so a click is answered only between the
 * two.
 */
#include "location/decor/panels/BuyDecorPanel.h"

#include "framework/audio/GameAudioController.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BuyDecorPanel);

void BuyDecorPanel::Bind(Core::Fields& fields) {
    OverlayPanel::Bind(fields);
    FIELDS(fields, _acceptBtn, _declineBtn, _decorImage, _label, _costLabel, _priceIcon);
    REQUIRED(fields, _acceptBtn, _declineBtn);
}

void BuyDecorPanel::Load(Core::Shared<DecorSkinLibItem> skin) { _skin = std::move(skin); }

void BuyDecorPanel::PerformBeforeShow() {
    Core::GameAudioController::PlaySound(*this, "long_click");
    _acceptBtn->AddClickListener(this, &BuyDecorPanel::OnAcceptClick);
    _declineBtn->AddClickListener(this, &BuyDecorPanel::OnDeclineClick);
}

void BuyDecorPanel::PerformBeforeHide() {
    // Mirrors PerformBeforeShow; a listener left here would be added again at the next showing.
    _acceptBtn->RemoveClickListener(this, &BuyDecorPanel::OnAcceptClick);
    _declineBtn->RemoveClickListener(this, &BuyDecorPanel::OnDeclineClick);
}

void BuyDecorPanel::OnAcceptClick(Core::Ref<BaseButton>) {
    // With no skin loaded the event still goes out, carrying an empty id, so listeners have to
    // cope with that.
    OnDecorAccept.Raise(_skin ? _skin->systemId : std::string());
}

void BuyDecorPanel::OnDeclineClick(Core::Ref<BaseButton>) { OnDecline.Raise(); }

}  // namespace Quorlin::Game
