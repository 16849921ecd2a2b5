/*
 * Load fills the window from the granted drops and keeps the caller's callback, which waits until
 * the hide has completed. The take button only starts the close, so the callback runs from
 * OnCompleteHiding however the window came to hide. Scene references are tested before use, so a
 * layout may leave some out.
 */
#include "level/windows/NewBoostWindow.h"

#include "library/records/level/BoostLibItem.h"
#include "library/records/level/BoostLibrary.h"
#include "net/assets/GameAssetsController.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(NewBoostWindow);

namespace {
constexpr const char* kDescriptionLiteral = "description";
}  // namespace

void NewBoostWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _boostImage, _countLabel, _description, _takeButton);
}

void NewBoostWindow::Load(const Drops& drops, Core::Callback<void()> onDone) {
    _onDone = std::move(onDone);
    SetButtonLabel(_takeButton, Locale().newBoost.takeBtn);
    auto boosts = BoostLibrary::Instance();
    auto assets = GameAssetsController::Instance();
    // Each boost of the reward fills the same cell: the last one is what shows.
    for (const auto& item : drops.boosts) {
        if (!item) continue;
        if (_boostImage && assets)
            if (auto sprite = assets->GetUiBoostSprite(item->id, true)) _boostImage->SetSprite(sprite->Name());
        // A value of 3 reads "x3".
        if (_countLabel) _countLabel->SetText("x" + std::to_string(item->value));
        // Without a library or a record for this id the title stays as it was.
        if (auto record = boosts ? boosts->GetItem(item->id) : Core::Shared<BoostLibItem>()) SetTitle(record->title);
        if (_description) _description->SetText(kDescriptionLiteral);
        if (_boostImage) _boostImage->GetNode().SetActive(true);
    }
}

void NewBoostWindow::AttachListeners() {
    // Detaching first keeps a repeated call from adding the click handler twice.
    DetachListeners();
    Window::AttachListeners();
    if (_takeButton) _takeButton->AddClickListener(this, &NewBoostWindow::OnTakeClick);
}

void NewBoostWindow::DetachListeners() {
    Window::DetachListeners();
    if (_takeButton) _takeButton->RemoveClickListener(this, &NewBoostWindow::OnTakeClick);
}

void NewBoostWindow::OnTakeClick(Core::Ref<BaseButton> /*button*/) { Close(); }

void NewBoostWindow::OnCompleteHiding() {
    // The callback is moved out before it runs, so it fires once at most, and a callback that
    // stores a new one through Load does not have it wiped afterwards.
    if (auto onDone = std::exchange(_onDone, {})) onDone();
}

}  // namespace Quorlin::Game
