/*
 * Fills and wires a support prompt, and wires the buttons of two plainer windows whose click does
 * nothing but close them. In the prompt, Load stores the callback and subscribes to OnClosed.
 * Either button ends in Close, and the closing event then leads to OnClosedWindow, which runs the
 * callback. The callback therefore depends on the window closing, not on which button was pressed.
 */
#include "meta/windows/letters/ToSupportWindow.h"

#include "monetization/mail/GameFeedback.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(ToSupportWindow);
STAGE_REGISTER(RoomCompleteWindow);
STAGE_REGISTER(ReferalWindow);

// The to-support prompt ---------------------------------------------------------------------

void ToSupportWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    // _templateBtnSprite is not bound here, as OnCreated reads it from the button's image.
    FIELDS(fields, _description, _notNowBtn, _contactUsBtn, _contactUsBtnImage, _yellowBtnSprite);
}

void ToSupportWindow::OnCreated() {
    Window::OnCreated();
    // Keeps the button's first picture before Load can replace it, so a later Load with another
    // design type can put it back.
    if (_contactUsBtnImage) _templateBtnSprite = _contactUsBtnImage->Sprite();
}

void ToSupportWindow::Load(Core::Callback<void()> onDone) {
    _onDone = std::move(onDone);
    const auto& texts = Locale().rate.support;
    SetTitle(texts.title);
    if (_description) _description->SetText(texts.description);
    SetButtonLabel(_notNowBtn, texts.notNowBtn);
    SetButtonLabel(_contactUsBtn, texts.contactUsBtn);
    if (_contactUsBtnImage) {
        // Design type 1 takes the yellow picture and any other value the kept one. An empty name
        // leaves the image as it is.
        const auto& sprite = _designType == 1 ? _yellowBtnSprite : _templateBtnSprite;
        if (!sprite.empty()) _contactUsBtnImage->SetSprite(sprite);
    }
    // Removing before adding keeps a single subscription when Load runs again on the same window.
    OnClosed.Remove(this, &ToSupportWindow::OnClosedWindow);
    OnClosed.Add(this, &ToSupportWindow::OnClosedWindow);
}

void ToSupportWindow::AttachListeners() {
    if (_notNowBtn) _notNowBtn->AddClickListener(this, &ToSupportWindow::OnNotNowButton);
    if (_contactUsBtn) _contactUsBtn->AddClickListener(this, &ToSupportWindow::OnContactUsButton);
    Window::AttachListeners();
}

void ToSupportWindow::DetachListeners() {
    if (_notNowBtn) _notNowBtn->RemoveClickListener(this, &ToSupportWindow::OnNotNowButton);
    if (_contactUsBtn) _contactUsBtn->RemoveClickListener(this, &ToSupportWindow::OnContactUsButton);
    Window::DetachListeners();
}

void ToSupportWindow::OnNotNowClick() { Close(); }

void ToSupportWindow::OnContactUsClick() {
    // The mail is requested before Close, so it comes ahead of onDone. The lambda's explicit
    // return type makes it return a reference into the locale texts instead of a copy.
    GameFeedback::OpenWithPrefix(
        [](const LocaleLibData::WindowsLocale& texts) -> const std::string& { return texts.rate.support.mailPrefix; });
    Close();
}

void ToSupportWindow::OnClosedWindow(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &ToSupportWindow::OnClosedWindow);
    // The callback is moved out before it runs, so a repeated close event finds it empty.
    if (auto done = std::exchange(_onDone, {})) done();
}

// The room-complete notice and the invitation ----------------------------------------------

void RoomCompleteWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description, _okBtn);
}

void RoomCompleteWindow::AttachListeners() {
    if (_okBtn) _okBtn->AddClickListener(this, &RoomCompleteWindow::OnOkButton);
    Window::AttachListeners();
}

void RoomCompleteWindow::DetachListeners() {
    if (_okBtn) _okBtn->RemoveClickListener(this, &RoomCompleteWindow::OnOkButton);
    Window::DetachListeners();
}

void ReferalWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _inviteBtn);
}

void ReferalWindow::AttachListeners() {
    if (_inviteBtn) _inviteBtn->AddClickListener(this, &ReferalWindow::OnInviteButton);
    Window::AttachListeners();
}

void ReferalWindow::DetachListeners() {
    if (_inviteBtn) _inviteBtn->RemoveClickListener(this, &ReferalWindow::OnInviteButton);
    Window::DetachListeners();
}

}  // namespace Quorlin::Game
