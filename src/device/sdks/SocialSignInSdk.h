#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Device {

/// The social network's sign-in service: start-up, login with read permissions, logout, the
/// signed-in user and the switch for its automatic app-event logging.
class SocialSignInSdk {
public:
    /// What a login attempt ended with.
    struct LoginResult {
        bool cancelled = false;
        std::string error;      ///< empty unless it failed
        std::string rawResult;  ///< the service's own text of the answer
        std::string userId;     ///< the access token's user id when it succeeded
    };
    using InitDone = std::function<void()>;
    using LoginDone = std::function<void(const LoginResult&)>;

    virtual ~SocialSignInSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// Starts the service; `onDone` runs once when it is ready.
    virtual void Init(InitDone onDone) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone onDone) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    /// The signed-in user's id; empty when nobody is signed in.
    virtual std::string UserId() const = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;

    /// The service in use: the desktop stand-in unless a test put another in place.
    static Core::Shared<SocialSignInSdk> Current();
    class Override {
    public:
        explicit Override(Core::Shared<SocialSignInSdk> sdk);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<SocialSignInSdk> _previous;
    };
};

}  // namespace Quorlin::Device
