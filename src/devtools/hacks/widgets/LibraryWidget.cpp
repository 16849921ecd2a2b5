/*
 * Switches the game server's host and the content library version for testing. A host choice takes
 * effect in the configuration and is stored at once, without a restart. A library hack is instead
 * handed over through static fields of GameRequestController, followed by a soft restart that
 * reloads the library. The versions read in Initialize are the baseline UpdateButtons compares the
 * fields with. The emergency reset undoes host and hack together and wipes the data folder, but
 * neither restarts nor closes the widget.
 */
#include "devtools/hacks/widgets/LibraryWidget.h"

#include "device/KeyValueStore.h"
#include "devtools/hacks/widgets/HackActions.h"
#include "library/LibraryPorts.h"
#include "library/core/ConfigurationData.h"
#include "net/server/GameRequestController.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(LibraryWidget);

namespace {
ConfigurationData::ServerData& GameServerHosts() { return ConfigurationData::Instance().Server(); }
Device::KeyValueStore& DebugHostStore() { return LibraryPorts::Get().Store(); }
}  // namespace

void LibraryWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    REQUIRED(fields, _initLibraryInputField, _libraryInputField, _currentHostLabel, _prodBtn, _devBtn, _applyHackBtn,
             _removeHackBtn, _cancelBtn, _emergencyResetBtn);
}

void LibraryWidget::Initialize() {
    if (auto player = Player::Instance()) {
        _currentHackedInitLibver = player->GetInitLibver();
        // The hacked version is filled in hack mode alone, so an empty _currentHackedLibver stands
        // for "no hack to remove".
        if (player->GetCurrentLibraryMode() == Player::LibraryMode::Hack)
            _currentHackedLibver = player->GetCurrentLibver();
    }
    ShowHost();
    _prodBtn->AddClickListener(this, &LibraryWidget::OnProdHackBtnClick);
    _devBtn->AddClickListener(this, &LibraryWidget::OnDevHackBtnClick);
    _applyHackBtn->AddClickListener(this, &LibraryWidget::OnApplyHackBtnClick);
    _removeHackBtn->AddClickListener(this, &LibraryWidget::OnRemoveHackBtnClick);
    _cancelBtn->AddClickListener(this, &LibraryWidget::OnCancelBtnClick);
    _emergencyResetBtn->AddClickListener(this, &LibraryWidget::OnEmergencyResetBtnClick);
    _initLibraryInputField->SetText(ConfigurationData::LibraryData::GetLibverForShow(&_currentHackedInitLibver), false);
    _libraryInputField->SetText(_currentHackedLibver, false);
    // Subscribed after the fields are filled, so the initial texts do not reach OnFieldChanged;
    // the call below sets the buttons once instead.
    _initLibraryInputField->OnValueChanged.Add(this, &LibraryWidget::OnFieldChanged);
    _libraryInputField->OnValueChanged.Add(this, &LibraryWidget::OnFieldChanged);
    UpdateButtons();
}

void LibraryWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    for (const auto& button : {_prodBtn, _devBtn, _applyHackBtn, _removeHackBtn, _cancelBtn, _emergencyResetBtn})
        if (button) button->RemoveListenersOf(this);
    for (const auto& field : {_initLibraryInputField, _libraryInputField})
        if (field) field->OnValueChanged.RemoveAll(this);
}

void LibraryWidget::OnFieldChanged(const std::string& /*text*/) { UpdateButtons(); }

// Apply needs both fields filled and a library version other than the running hack. With "1.2"
// hacked, typing "1.2" keeps it locked and "1.3" unlocks it; editing the first version alone does
// not.
void LibraryWidget::UpdateButtons() {
    if (_currentHackedLibver.empty())
        _removeHackBtn->Lock();
    else
        _removeHackBtn->Unlock();
    const auto& library = _libraryInputField->GetText();
    const bool canApply =
        !library.empty() && library != _currentHackedLibver && !_initLibraryInputField->GetText().empty();
    if (canApply)
        _applyHackBtn->Unlock();
    else
        _applyHackBtn->Lock();
}

void LibraryWidget::ShowHost() { _currentHostLabel->SetText(GameServerHosts().GetHostUrl()); }

// The host goes to the live configuration and to the store, so the two stay in step. The label is
// then read back from the configuration.
void LibraryWidget::SetDebugHost(const std::string& host) {
    GameServerHosts().SetDebugHostUrl(host);
    DebugHostStore().SetString(ConfigurationData::DEBUG_HOST_KEY, host);
    DebugHostStore().Save();
    ShowHost();
}

// Clears the host in both places SetDebugHost writes. The label is not refreshed here, so a caller
// that keeps the widget open must call ShowHost itself.
void LibraryWidget::DropDebugHost() {
    GameServerHosts().SetDebugHostUrl({});
    DebugHostStore().DeleteKey(ConfigurationData::DEBUG_HOST_KEY);
    DebugHostStore().Save();
}

void LibraryWidget::OnProdHackBtnClick(Core::Ref<BaseButton> /*button*/) {
    SetDebugHost(GameServerHosts().ProductionHostUrl());
}

void LibraryWidget::OnDevHackBtnClick(Core::Ref<BaseButton> /*button*/) {
    SetDebugHost(GameServerHosts().DevHostUrl());
}

void LibraryWidget::OnApplyHackBtnClick(Core::Ref<BaseButton> /*button*/) {
    // The field holds the display form made by GetLibverForShow, so it is converted back before
    // use. The library version below is taken as typed.
    const auto initLibver = ConfigurationData::LibraryData::GetLibverForData(&_initLibraryInputField->GetText());
    GameRequestController::enableLibraryHackModeOnUpdate = true;
    GameRequestController::initLibverHackLibrary = initLibver;
    auto& prefs = GameStorageController::Prefs();
    prefs.SetString(Player::HACKED_INITLIBVER_PLAYER_PREFS_KEY, initLibver);
    prefs.Save();
    GameRequestController::targetLibraryHackLibver = _libraryInputField->GetText();
    // Comes after all the hack fields are set, so the reload it asks for cannot start with half of
    // them.
    SoftRestart(true);
    CloseWidgetAndMenu();
}

// Removes the debug host along with the library hack, even if the host was chosen separately.
void LibraryWidget::OnRemoveHackBtnClick(Core::Ref<BaseButton> /*button*/) {
    DropDebugHost();
    GameRequestController::disableLibraryHackModeOnUpdate = true;
    SoftRestart(true);
    CloseWidgetAndMenu();
}

void LibraryWidget::OnEmergencyResetBtnClick(Core::Ref<BaseButton> /*button*/) {
    DropDebugHost();
    GameRequestController::disableLibraryHackModeOnUpdate = true;
    ShowHost();
    // No restart follows on this path, so the player is switched to the main library directly,
    // besides the flag set above.
    if (auto player = Player::Instance()) player->SetMainLibraryMode();
    ClearPersistentData();
}

void LibraryWidget::ClearPersistentData() {
    // What could not go is left; the game runs on what it holds until the next start.
    ClearFolderContents(LibraryPorts::Get().PersistentDataFolder());
}

void LibraryWidget::OnCancelBtnClick(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
