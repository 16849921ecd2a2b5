/*
 * Lets the player edit the nickname and stores it when OK is tapped. Load fills the field from the
 * save, and each change of the text then locks or unlocks OK, which is the only check on an empty
 * name. Closing by any button ends in OnClose, which hands control back to the caller once.
 */
#include "meta/windows/settings/AvatarNicknameWindow.h"

#include "meta/windows/settings/SettingsAccess.h"
#include "player/save/AvatarData.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/effects/UIGrayscaleShader.h"

namespace Quorlin::Game {

STAGE_REGISTER(AvatarNicknameWindow);

void AvatarNicknameWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _input, _okButton);
    FIELDS(fields, _okGrey);
}

void AvatarNicknameWindow::Load(Core::Callback<void()> onClose) {
    SetClosedByHiderClick(false);
    const auto& texts = Locale().avatarNicknameWindow;
    SetTitle(texts.title);
    SetButtonLabel(_okButton, texts.setButton);
    const auto data = SettingsAccess::Data();
    // With no save or no avatar data the name is empty, so OK starts locked.
    const std::string nickname = data && data->avatarData ? data->avatarData->nickname : std::string();
    _input->SetText(nickname, false);
    // Set by hand, so OK matches the first text without relying on a change event.
    UpdateOkButton(nickname);
    _onClose = std::move(onClose);
    // Loading the same window again must not leave two subscriptions, so the old one goes first.
    OnClosed.Remove(this, &AvatarNicknameWindow::OnClose);
    OnClosed.Add(this, &AvatarNicknameWindow::OnClose);
}

void AvatarNicknameWindow::UpdateOkButton(const std::string& text) {
    if (text.empty())
        _okButton->Lock();
    else
        _okButton->Unlock();
    if (_okGrey) _okGrey->SetAmount(text.empty() ? 1.0f : 0.0f);
}

void AvatarNicknameWindow::AttachListeners() {
    DetachListeners();
    Window::AttachListeners();
    _input->OnValueChanged.Add(this, &AvatarNicknameWindow::OnInputChanged);
    _okButton->AddClickListener(this, &AvatarNicknameWindow::OnOkClick);
}

void AvatarNicknameWindow::DetachListeners() {
    Window::DetachListeners();
    if (_input) _input->OnValueChanged.Remove(this, &AvatarNicknameWindow::OnInputChanged);
    if (_okButton) _okButton->RemoveListenersOf(this);
}

void AvatarNicknameWindow::OnInputChanged(const std::string& text) { UpdateOkButton(text); }

void AvatarNicknameWindow::OnOkClick(Core::Ref<BaseButton>) {
    // Stored before closing, because the main settings read the name again as soon as this window
    // starts to close.
    if (auto player = Player::Instance()) player->SetAvatarNickname(_input->GetText());
    Close();
}

void AvatarNicknameWindow::OnClose(Core::Ref<BaseWindow>) {
    OnClosed.Remove(this, &AvatarNicknameWindow::OnClose);
    // The callback is taken out of the field before it runs, so it runs once at most and may
    // itself load this window with a new one.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

}  // namespace Quorlin::Game
