#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"
#include "device/sdks/SocialSignInSdk.h"
#include "net/social/SocialService.h"

namespace Quorlin::Game {

/// Facebook login through the device's sign-in service; the signed-in user's id becomes the
/// settings' social id.
class FacebookSocialService : public SocialService {
public:
    static constexpr const char* ReadPermission = "public_profile";
    /// Settings for the group page links.
    static constexpr const char* AppPageLinkKey = "facebookAppPageLink";  ///< e.g. "fb://page/"
    static constexpr const char* WebPageLinkKey = "facebookWebPageLink";  ///< e.g. "https://.../"
    static constexpr const char* AppPackageKey = "facebookAppPackage";

    static Core::Ref<FacebookSocialService> Instance();

    bool IsInitialized() const override;
    bool IsLoggedIn() const override;
    void Initialize(Core::Callback<void()> onDone) override;
    void Login(Core::Callback<void(ESocialService)> onDone) override;
    void Logout() override;
    const std::optional<Device::SocialSignInSdk::LoginResult>& LoginResult() const { return _loginResult; }
    /// The group's page in the installed app, else on the web.
    void OpenGroupId(const std::string& groupId);

private:
    void OnInitialized();
    void OnLogin(const Device::SocialSignInSdk::LoginResult& result);

    Core::Callback<void()> _onInit;
    Core::Callback<void(ESocialService)> _onLogin;
    std::optional<Device::SocialSignInSdk::LoginResult> _loginResult;
};

}  // namespace Quorlin::Game
