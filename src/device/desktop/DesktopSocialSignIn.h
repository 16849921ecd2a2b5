#pragma once

#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "device/sdks/SocialSignInSdk.h"

namespace Quorlin::Device {

/// The desktop's sign-in service: it always answers at once, keeps who is signed in across runs
/// in "signin.json" in the data folder, and records every call it was given there too. A test
/// or the developer picks how the next login ends.
class DesktopSocialSignIn : public SocialSignInSdk {
public:
    enum class Outcome { Success, Cancel, Error };

    /// The state kept in the data folder.
    struct State {
        bool loggedIn = false;
        std::string userId;  ///< made once, on the first successful login
        bool autoLogAppEvents = false;
        std::vector<std::string> calls;  ///< "init", "login public_profile", "logout", "autoLog true"...
        void Bind(Core::Fields& fields) { FIELDS(fields, loggedIn, userId, autoLogAppEvents, calls); }
    };

    static constexpr const char* FileName = "signin.json";
    static constexpr std::size_t MaxRecordedCalls = 200;

    DesktopSocialSignIn();

    bool IsInitialized() const override { return _initialized; }
    void Init(InitDone onDone) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone onDone) override;
    void LogOut() override;
    bool IsLoggedIn() const override;
    std::string UserId() const override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;

    Outcome nextLogin = Outcome::Success;
    const State& Kept() const { return _state; }

private:
    void Load();
    void Record(std::string call);
    void Save() const;
    std::string Path() const;

    State _state;
    bool _initialized = false;
};

}  // namespace Quorlin::Device
