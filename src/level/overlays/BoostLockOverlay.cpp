/*
 * Fills a locked-boost notice with its localized title and description, and hides it again when
 * its close button is clicked.
 */
#include "level/overlays/BoostLockOverlay.h"

#include "library/core/LocaleLibrary.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BoostLockOverlay);

void BoostLockOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _title, _description, _closeButton);
}

// Without a locale the method returns early and both labels keep the text they already show.
void BoostLockOverlay::Load() {
    auto locale = LocaleLibrary::Instance();
    if (!locale || !locale->Locale()) return;
    const auto& texts = locale->Locale()->overlays.lockBoost;
    if (_title) _title->SetText(texts.title);
    if (_description) _description->SetText(texts.description);
}

void BoostLockOverlay::AttachListeners() {
    if (_closeButton) {
        // Removing before adding keeps a single subscription if this runs twice in a row, so one
        // click calls Hide once.
        _closeButton->RemoveClickListener(this, &BoostLockOverlay::OnCloseClick);
        _closeButton->AddClickListener(this, &BoostLockOverlay::OnCloseClick);
    }
}

void BoostLockOverlay::DetachListeners() {
    if (_closeButton) _closeButton->RemoveClickListener(this, &BoostLockOverlay::OnCloseClick);
}

void BoostLockOverlay::OnCloseClick(Core::Ref<BaseButton> /*button*/) { Hide(); }

}  // namespace Quorlin::Game
