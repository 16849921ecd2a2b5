/*
 * Asks for consent to the privacy policy and reports back through the two callbacks given to Load.
 * Accepting marks the consent on the player, runs the accept callback and closes the window; the
 * closed event then runs the close callback. Each callback is moved out of its field before it is
 * called, so it runs at most once per Load.
 */
#include "meta/windows/settings/PrivacyPolicyWindow.h"

#include "base/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/webview/WebView.h"
#include "player/Player.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(PrivacyPolicyWindow);

void PrivacyPolicyWindow::OpenPrivacyPolicyPage() {
    const auto address = Core::GameConfig::Instance().GetString(PrivacyPolicyUrlKey);
    // Without an address nothing is opened, and the window calling this stays as it was.
    if (address.empty()) {
        Core::Log::Warning("Privacy policy: the build sets no '{}'", PrivacyPolicyUrlKey);
        return;
    }
    Core::WebView::OpenUrl(address);
}

void PrivacyPolicyWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _description, _privacyButton, _acceptButton);
}

void PrivacyPolicyWindow::Load(bool closeByHiderClick, Core::Callback<void()> onClose,
                               Core::Callback<void()> onAcceptBtn) {
    SetClosedByHiderClick(closeByHiderClick);
    const auto& texts = Locale().privacyPolicy;
    SetTitle(texts.privacyButtonLabel);
    _description->SetText(texts.description);
    SetButtonLabel(_privacyButton, texts.privacyButtonLabel);
    SetButtonLabel(_acceptButton, texts.acceptLabel);
    _onClose = std::move(onClose);
    _onAcceptBtn = std::move(onAcceptBtn);
    // Load may run again on the same window: removing first keeps one subscription.
    OnClosed.Remove(this, &PrivacyPolicyWindow::OnClose);
    OnClosed.Add(this, &PrivacyPolicyWindow::OnClose);
}

void PrivacyPolicyWindow::AttachListeners() {
    DetachListeners();
    Window::AttachListeners();
    _privacyButton->AddClickListener(this, &PrivacyPolicyWindow::OnPrivacyClick);
    _acceptButton->AddClickListener(this, &PrivacyPolicyWindow::OnAcceptClick);
}

void PrivacyPolicyWindow::DetachListeners() {
    Window::DetachListeners();
    if (_privacyButton) _privacyButton->RemoveListenersOf(this);
    if (_acceptButton) _acceptButton->RemoveListenersOf(this);
}

void PrivacyPolicyWindow::OnPrivacyClick(Core::Ref<BaseButton>) { OpenPrivacyPolicyPage(); }

void PrivacyPolicyWindow::OnAcceptClick(Core::Ref<BaseButton>) {
    // The consent is marked before the accept callback and the closing, so code run by either
    // callback comes after it.
    if (auto player = Player::Instance()) player->SetPrivacyPolicyAccept();
    if (auto onAccept = std::exchange(_onAcceptBtn, {})) onAccept();
    Close();
}

void PrivacyPolicyWindow::OnClose(Core::Ref<BaseWindow>) {
    // The subscription ends with the closing it reports; only another Load makes a new one.
    OnClosed.Remove(this, &PrivacyPolicyWindow::OnClose);
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

}  // namespace Quorlin::Game
