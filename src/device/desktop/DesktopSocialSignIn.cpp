/*
 * Holds the current sign-in service in one process-wide slot and implements the desktop's own
 * service for it. The service reads its state when constructed; later calls change the state in
 * memory first and then call Record, which writes it out whole. Callbacks run last, before the
 * call returns, so they see the state already recorded.
 */
#include "device/desktop/DesktopSocialSignIn.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "device/DataFolder.h"

namespace Quorlin::Device {
namespace {

// Exclusive upper bound of the ids made at login, which keeps them at twelve digits.
constexpr std::uint64_t kUserIdDigits = 1'000'000'000'000ULL;

Core::Shared<SocialSignInSdk>& DesktopSocialSignInSlot() {
    static Core::Shared<SocialSignInSdk> sdk;
    return sdk;
}

}  // namespace

// The desktop service is made on first demand, and its file is read then. An empty slot, also one
// left by an Override given null, is filled again here.
Core::Shared<SocialSignInSdk> SocialSignInSdk::Current() {
    if (!DesktopSocialSignInSlot()) DesktopSocialSignInSlot() = Core::MakeShared<DesktopSocialSignIn>();
    return DesktopSocialSignInSlot();
}

// The old service is saved before the body replaces it. Nested overrides have to end in reverse
// order, or an outer service is put back too early.
SocialSignInSdk::Override::Override(Core::Shared<SocialSignInSdk> sdk) : _previous(DesktopSocialSignInSlot()) {
    DesktopSocialSignInSlot() = std::move(sdk);
}

SocialSignInSdk::Override::~Override() { DesktopSocialSignInSlot() = std::move(_previous); }

DesktopSocialSignIn::DesktopSocialSignIn() { Load(); }

std::string DesktopSocialSignIn::Path() const { return DataFolder::File(FileName); }

void DesktopSocialSignIn::Load() {
    std::string text;
    // A file that cannot be read, as on the first run, leaves the default signed-out state without
    // a warning.
    if (!Core::Files::Read(Path(), text).Ok()) return;
    std::string error;
    if (!Core::Json::FromJson(text, _state, &error)) {
        Core::Log::Warning("sign-in stand-in: {}; starting signed out", error);
        Core::Files::SetAside(Path());
        // Drops whatever was filled in before the parse failed, so no half-read state is used.
        _state = {};
    }
}

void DesktopSocialSignIn::Save() const {
    if (!Core::Files::Write(Path(), Core::Json::ToJson(_state, true)).Ok())
        Core::Log::Warning("sign-in stand-in: could not write {}", FileName);
}

// The only caller of Save: a changed field reaches the disk only if a Record follows it.
void DesktopSocialSignIn::Record(std::string call) {
    _state.calls.push_back(std::move(call));
    // One call is added at a time, so dropping one is enough: the 201st pushes out the oldest.
    if (_state.calls.size() > MaxRecordedCalls) _state.calls.erase(_state.calls.begin());
    Save();
}

void DesktopSocialSignIn::Init(InitDone onDone) {
    // Not part of State, so Init is needed again in each run even when the player is still signed
    // in.
    _initialized = true;
    Record("init");
    if (onDone) onDone();
}

void DesktopSocialSignIn::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone onDone) {
    std::string call = "login";
    for (const auto& permission : permissions) call += " " + permission;
    LoginResult result;
    switch (nextLogin) {
        case Outcome::Success:
            // Made only when no id is kept, so a player who logs out and in again gets the same
            // one. The sum runs from 100,000,000,000 to 999,999,999,999, so the id has no leading
            // zero.
            if (_state.userId.empty())
                _state.userId =
                    std::to_string(kUserIdDigits / 10 + Core::Random::NextU64() % (kUserIdDigits - kUserIdDigits / 10));
            _state.loggedIn = true;
            result.userId = _state.userId;
            result.rawResult = R"({"user_id":")" + _state.userId + R"("})";
            break;
        // Cancel and Error leave loggedIn as it was: a failed second login does not sign the
        // player out.
        case Outcome::Cancel:
            result.cancelled = true;
            result.rawResult = R"({"cancelled":true})";
            call += " (cancelled)";
            break;
        case Outcome::Error:
            result.error = "the desktop stand-in was told to fail";
            result.rawResult = R"({"error":"stand-in failure"})";
            call += " (failed)";
            break;
    }
    Record(std::move(call));
    if (onDone) onDone(result);
}

void DesktopSocialSignIn::LogOut() {
    // The id stays in the state for the next login; UserId hides it meanwhile.
    _state.loggedIn = false;
    Record("logout");
}

// Both parts are needed: a file that says logged in but has no id counts as signed out.
bool DesktopSocialSignIn::IsLoggedIn() const { return _state.loggedIn && !_state.userId.empty(); }

std::string DesktopSocialSignIn::UserId() const { return IsLoggedIn() ? _state.userId : std::string(); }

void DesktopSocialSignIn::SetAutoLogAppEventsEnabled(bool enabled) {
    _state.autoLogAppEvents = enabled;
    Record(std::string("autoLog ") + (enabled ? "true" : "false"));
}

}  // namespace Quorlin::Device
