/*
 * Fills the title label from the locale the first time the panel is enabled with both label and
 * locale at hand.
 */
#include "location/decor/panels/DecorPreviewTitlePanel.h"

#include "library/core/LocaleLibrary.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(DecorPreviewTitlePanel);

void DecorPreviewTitlePanel::Bind(Core::Fields& fields) {
    BottomSidePanel::Bind(fields);
    FIELDS(fields, _label);
    REQUIRED(fields, _label);
}

void DecorPreviewTitlePanel::OnEnable() {
    BottomSidePanel::OnEnable();
    if (_titleSet || !_label) return;
    auto library = LocaleLibrary::Instance();
    if (!library || !library->Locale()) return;
    // Set only once the locale is there, so an earlier enable without it is retried at the next
    // one.
    _titleSet = true;
    _label->SetText(library->Locale()->windows.battlepass.decorsPreviewTitle);
}

}  // namespace Quorlin::Game
