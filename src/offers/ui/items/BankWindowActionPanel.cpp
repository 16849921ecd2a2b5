/*
 * Passes the taps of one button on as `OnBuyClick` and shows a title turned to capitals. The
 * button listener is added at creation and taken off at destruction, where the listeners of the
 * event itself are dropped too.
 */
#include "offers/ui/items/BankWindowActionPanel.h"

#include "base/text/Utf8.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BankWindowActionPanel);

void BankWindowActionPanel::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _title, _buyButton);
}

void BankWindowActionPanel::OnCreated() {
    if (!_buyButton) return;
    // Removing before adding keeps a single listener even if this runs again, so one tap raises
    // the event once.
    _buyButton->RemoveClickListener(this, &BankWindowActionPanel::OnButton);
    _buyButton->AddClickListener(this, &BankWindowActionPanel::OnButton);
}

void BankWindowActionPanel::OnDestroy() {
    if (_buyButton) _buyButton->RemoveClickListener(this, &BankWindowActionPanel::OnButton);
    OnBuyClick.Clear();
}

void BankWindowActionPanel::SetTitle(const std::string& text) {
    if (_title) _title->SetText(Core::Utf8::ToUpper(text));
}

void BankWindowActionPanel::OnButton(Core::Ref<BaseButton>) { DispatchOnBuyClick(); }

void BankWindowActionPanel::DispatchOnBuyClick() { OnBuyClick.Raise(); }

}  // namespace Quorlin::Game
