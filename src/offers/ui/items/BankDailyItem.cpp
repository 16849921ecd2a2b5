/*
 * Writes the daily gift's title and button text from the current locale, each only where the
 * template has the field.
 */
#include "offers/ui/items/BankDailyItem.h"

#include "library/core/LocaleLibrary.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BankDailyItem);

void BankDailyItem::Bind(Core::Fields& fields) {
    BaseBankItem::Bind(fields);
    FIELDS(fields, _title, _takeButton);
}

void BankDailyItem::Load() {
    auto library = LocaleLibrary::Instance();
    // Without a loaded locale the texts already in the template stay as they are.
    if (!library || !library->Locale()) return;
    const auto& texts = library->Locale()->windows.bank;
    if (_title) _title->SetText(texts.dailyTitle);
    if (_takeButton) _takeButton->SetText(texts.dailyBtn);
}

}  // namespace Quorlin::Game
