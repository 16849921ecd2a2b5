/*
 * Fills an overlay with the picture and count of a drop's boost and with localized texts, and ties
 * two currency panels to the overlay's own show, hide and dispose steps. Bind supplies the
 * references that Load and those steps use without a null check, so it has to come first. Load
 * also subscribes to the hider, and the handler unsubscribes itself when it runs.
 */
#include "shell/widgets/BoostDropOverlay.h"

#include <string>

#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "net/assets/GameAssetsController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(BoostDropOverlay);

void BoostDropOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    REQUIRED(fields, _softPanel, _hardPanel, _title, _tapDescription, _image, _count);
}

void BoostDropOverlay::Load(const Drops& drop) {
    auto library = LocaleLibrary::Instance();
    if (library && library->Locale()) {
        _title->SetText(library->Locale()->overlays.boostDrop.title);
        _tapDescription->SetText(library->Locale()->overlays.tap.tapContinue);
    }
    // Removing the handler before adding it keeps a single subscription when Load runs more than
    // once.
    if (auto hider = Hider()) {
        hider->OnHiderHide.Remove(this, &BoostDropOverlay::OnDimmerHidden);
        hider->OnHiderHide.Add(this, &BoostDropOverlay::OnDimmerHidden);
    }
    auto assets = GameAssetsController::Instance();
    // The boosts share one image and one count text: values 2 and then 5 leave 5 showing, and an
    // empty list leaves both as they were.
    for (const auto& boost : drop.boosts) {
        if (!boost) continue;
        if (auto sprite = assets ? assets->GetUiBoostSprite(boost->id, true) : nullptr)
            _image->SetSprite(sprite->Name());
        _count->SetText(std::to_string(boost->value));
    }
}

void BoostDropOverlay::OnDimmerHidden() {
    if (auto hider = Hider()) hider->OnHiderHide.Remove(this, &BoostDropOverlay::OnDimmerHidden);
}

void BoostDropOverlay::AnimateShowChildren() {
    OnAnimateShowDone();
    _softPanel->Show();
    _hardPanel->Show();
}

void BoostDropOverlay::AnimateHideChildren() {
    OnAnimateHideDone();
    _softPanel->Hide();
    _hardPanel->Hide();
}

void BoostDropOverlay::PerformDispose() {
    _softPanel->Dispose();
    _hardPanel->Dispose();
}

}  // namespace Quorlin::Game
