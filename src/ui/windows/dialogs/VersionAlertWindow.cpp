/*
 * Asks the player to type a confirmation word before a save is chosen, next to that save's level
 * and currency counts. Load copies the words and texts, clears the input and stores the callback;
 * BeginShow then lays out the counts. Confirm answers true only if Validate accepts the text,
 * cancel answers false, and both take the callback out before closing.
 */
#include "ui/windows/dialogs/VersionAlertWindow.h"

#include <algorithm>
#include <cctype>

#include "net/server/methods/InitControlData.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(VersionAlertWindow);

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a holds. The
// casts matter, since std::tolower is undefined for negative char values. Folding goes byte by
// byte, so a letter of several bytes is not folded as one letter.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Null entries are skipped, and the first entry with the id wins if there are duplicates.
std::int32_t SavedCurrencyCount(const Save::PlayerData& data, std::int32_t currencyId) {
    if (!data.moneyData) return 0;
    for (const auto& entry : data.moneyData->currencyCounts)
        if (entry && entry->currencyId == currencyId) return entry->count;
    return 0;
}

void VersionAlertWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _title, _confirmLabel, _lvlCount, _hardCount, _softCount, _okLabel, _dataLayout, _inputField,
           _cancelBtn, _confirmBtn);
}

void VersionAlertWindow::Load(const InitControlData* responseControl, const Core::Shared<Save::PlayerData>& playerData,
                              Core::Callback<void(bool)> callback) {
    SetClosedByHiderClick(false);
    // Static, so that `texts` can refer to it for the whole call when there is no server data. The
    // word list should then be empty, and Validate accepts no text while it is.
    static const InitControlData::VersionAlertTexts none;
    const auto& texts = responseControl ? responseControl->window.versionAlert : none;
    // The words are kept in the window, so Validate does not need responseControl after Load.
    _confirmationDictionary = texts.confirmationDictionary;
    SetButtonLabel(_cancelBtn, texts.cancelBtn);
    SetButtonLabel(_confirmBtn, texts.confirmBtn);
    SetText(_title, texts.title);
    SetText(_confirmLabel, texts.confirmLabel);
    SetText(_okLabel, texts.okLabel);
    _callback = std::move(callback);
    if (_inputField) _inputField->SetText("");
    // Currencies by id: a save's list need not hold them in a fixed order.
    const auto level = playerData && playerData->levels ? playerData->levels->currentLevelOrder : 0u;
    // A missing player, level record or currency is shown as 0.
    SetText(_lvlCount, std::to_string(level));
    SetText(_softCount, std::to_string(playerData ? SavedCurrencyCount(*playerData, SoftCurrencyId) : 0));
    SetText(_hardCount, std::to_string(playerData ? SavedCurrencyCount(*playerData, HardCurrencyId) : 0));
}

bool VersionAlertWindow::Validate(const std::string& text) const {
    return std::any_of(_confirmationDictionary.begin(), _confirmationDictionary.end(),
                       [&text](const std::string& word) { return EqualIgnoringCase(word, text); });
}

void VersionAlertWindow::BeginShow() {
    // The counts set by Load change the width of their labels, so the row is rebuilt before the
    // window starts to show.
    if (_dataLayout) Stage::LayoutRebuilder::ForceRebuild(_dataLayout->GetNode());
    Window::BeginShow();
}

void VersionAlertWindow::AttachListeners() {
    if (_inputField) _inputField->OnEndEdit.Add(this, &VersionAlertWindow::OnEndEdit);
    if (_confirmBtn) _confirmBtn->AddClickListener(this, &VersionAlertWindow::OnConfirmBtnClick);
    if (_cancelBtn) _cancelBtn->AddClickListener(this, &VersionAlertWindow::OnCancelBtnClick);
    // The frame's close button is left unwired: only the two buttons answer.
}

void VersionAlertWindow::DetachListeners() {
    if (_inputField) _inputField->OnEndEdit.RemoveAll(this);
    if (_confirmBtn) _confirmBtn->RemoveListenersOf(this);
    if (_cancelBtn) _cancelBtn->RemoveListenersOf(this);
}

void VersionAlertWindow::OnConfirmBtnClick(Core::Ref<BaseButton> /*button*/) {
    // A wrong word leaves the window open and the callback in place, so the player can type again.
    if (!_inputField || !Validate(_inputField->GetText())) return;
    // Taken out before Close, so nothing that runs during the close can answer a second time; the
    // call itself comes after the close.
    auto callback = std::exchange(_callback, {});
    Close();
    if (callback) callback(true);
}

void VersionAlertWindow::OnCancelBtnClick(Core::Ref<BaseButton> /*button*/) {
    auto callback = std::exchange(_callback, {});
    Close();
    if (callback) callback(false);
}

}  // namespace Quorlin::Game
