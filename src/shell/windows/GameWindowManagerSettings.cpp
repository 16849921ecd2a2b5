// The openers of the settings, account and sign-in windows.
#include "framework/online/InternetChecker.h"
#include "meta/windows/settings/AdvancedSettingsWindow.h"
#include "meta/windows/settings/AvatarNicknameWindow.h"
#include "meta/windows/settings/DeleteAccountWindow.h"
#include "meta/windows/settings/EnableNotificationsWindow.h"
#include "meta/windows/settings/LanguageSettingsWindow.h"
#include "meta/windows/settings/MainSettingsWindow.h"
#include "meta/windows/settings/PrivacyPolicyWindow.h"
#include "meta/windows/signin/SocialLoginErrorWindow.h"
#include "meta/windows/signin/SocialLoginRewardWindow.h"
#include "meta/windows/signin/SocialLoginWindow.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

// The pattern of most openers here: load the window, fill it with Load, then pass it to
// OpenLoaded. OpenLoaded returns a plain BaseWindow reference, so the cast brings back the
// window's own class.
Core::Ref<MainSettingsWindow> GameWindowManager::OpenMainSettingsWindow(bool useQueue) {
    auto window = LoadMainUiWindow<MainSettingsWindow>("MainSettingsWindow");
    if (!window) return {};
    window->Load();
    return Core::RefCast<MainSettingsWindow>(OpenLoaded(window, useQueue));
}

Core::Ref<AdvancedSettingsWindow> GameWindowManager::OpenAdvancedSettingsWindow(bool useQueue) {
    auto window = LoadMainUiWindow<AdvancedSettingsWindow>("AdvancedSettingsWindow");
    if (!window) return {};
    window->Load();
    return Core::RefCast<AdvancedSettingsWindow>(OpenLoaded(window, useQueue));
}

// Needs a connection, which is checked before the window is loaded. An empty result can therefore
// mean two things: the internet alert was asked for instead, or the window could not be loaded.
Core::Ref<LanguageSettingsWindow> GameWindowManager::OpenLanguageSettingsWindow(bool useQueue) {
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        // The alert takes over the caller's queue choice and gets no callback, so nothing reopens
        // the language window from here after the alert is closed.
        OpenInternetAlertWindow({}, useQueue);
        return {};
    }
    auto window = LoadMainUiWindow<LanguageSettingsWindow>("LanguageSettingsWindow");
    if (!window) return {};
    window->Load();
    return Core::RefCast<LanguageSettingsWindow>(OpenLoaded(window, useQueue));
}

// The unnamed flag has no effect: a caller that passes true gets the same opening as one that
// passes false. `onClose` is not run when the window cannot be loaded.
Core::Ref<AvatarNicknameWindow> GameWindowManager::OpenAvatarNicknameWindow(Core::Callback<void()> onClose,
                                                                            bool /*useQueue*/) {
    auto window = LoadMainUiWindow<AvatarNicknameWindow>("AvatarNicknameWindow");
    if (!window) return {};
    window->Load(std::move(onClose));
    // Always at once, over whatever asked for it.
    return Core::RefCast<AvatarNicknameWindow>(OpenLoaded(window, false));
}

Core::Ref<DeleteAccountWindow> GameWindowManager::OpenDeleteAccountWindow(bool useQueue) {
    auto window = LoadMainUiWindow<DeleteAccountWindow>("DeleteAccountWindow");
    if (!window) return {};
    window->Load();
    return Core::RefCast<DeleteAccountWindow>(OpenLoaded(window, useQueue));
}

// Returns the loaded window itself, not what OpenLoaded gave back. A non-empty result therefore
// says that the window was loaded, not that the manager accepted it.
Core::Ref<EnableNotificationsWindow> GameWindowManager::OpenEnableNotificationsWindow(NotesType notesType,
                                                                                      bool useQueue,
                                                                                      Core::Callback<void()> onClose) {
    auto window = LoadMainUiWindow<EnableNotificationsWindow>("EnableNotificationsWindow");
    if (!window) return {};
    // This one is filled after it was handed to the manager.
    OpenLoaded(window, useQueue);
    // Until this line the window has neither the notes type nor `onClose` from this call, so
    // whatever OpenLoaded does with it must not depend on them. The other openers here have this
    // done before OpenLoaded.
    window->Load(notesType, std::move(onClose));
    return window;
}

// `onClose` and `onAcceptBtn` have the same type, so swapping them in a call or in Load would
// still compile. Keep the order: close first, accept second. Neither is run when the window cannot
// be loaded.
Core::Ref<PrivacyPolicyWindow> GameWindowManager::OpenPrivacyPolicyWindow(bool closeByHiderClick,
                                                                          Core::Callback<void()> onClose,
                                                                          Core::Callback<void()> onAcceptBtn,
                                                                          bool useQueue) {
    auto window = LoadMainUiWindow<PrivacyPolicyWindow>("PrivacyPolicyWindow");
    if (!window) return {};
    window->Load(closeByHiderClick, std::move(onClose), std::move(onAcceptBtn));
    return Core::RefCast<PrivacyPolicyWindow>(OpenLoaded(window, useQueue));
}

// The one opener here that answers its callback when the window is missing: `onDone` gets
// ESocialService::None before the empty result is returned. A sign-in flow that waits for the
// answer goes on as if no service had been chosen.
Core::Ref<SocialLoginWindow> GameWindowManager::OpenSocialLoginWindow(Core::Callback<void(ESocialService)> onDone,
                                                                      bool useQueue) {
    auto window = LoadMainUiWindow<SocialLoginWindow>("SocialLoginWindow");
    if (!window) {
        if (onDone) onDone(ESocialService::None);
        return {};
    }
    window->Load(std::move(onDone));
    return Core::RefCast<SocialLoginWindow>(OpenLoaded(window, useQueue));
}

// Unlike OpenSocialLoginWindow, a missing window leaves `callback` unrun, so a caller that must go
// on has to check the result.
Core::Ref<SocialLoginErrorWindow> GameWindowManager::OpenSocialLoginErrorWindow(Core::Callback<void()> callback,
                                                                                bool useQueue) {
    auto window = LoadMainUiWindow<SocialLoginErrorWindow>("SocialLoginErrorWindow");
    if (!window) return {};
    window->Load(std::move(callback));
    return Core::RefCast<SocialLoginErrorWindow>(OpenLoaded(window, useQueue));
}

// The service and the currency-panel flag go to Load unchanged. `callback` belongs to the window
// from then on, and is dropped unrun if there is no window.
Core::Ref<SocialLoginRewardWindow> GameWindowManager::OpenSocialLoginRewardWindow(ESocialService service,
                                                                                  bool showCurrencyPanel,
                                                                                  Core::Callback<void()> callback,
                                                                                  bool useQueue) {
    auto window = LoadMainUiWindow<SocialLoginRewardWindow>("SocialLoginRewardWindow");
    if (!window) return {};
    window->Load(service, showCurrencyPanel, std::move(callback));
    return Core::RefCast<SocialLoginRewardWindow>(OpenLoaded(window, useQueue));
}

}  // namespace Quorlin::Game
