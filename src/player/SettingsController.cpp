/*
 * Wraps the stored settings record and turns each real change into a notice. Setters go through
 * Change, which compares, stores and calls CallOnChanged; those for the language, the mobile id
 * and the numeric id then raise an event of their own. The constructor replaces a null record with
 * an empty one, so the accessors dereference it without a check. Two helpers map device languages
 * to the game's codes and build the installation id.
 */
#include "player/SettingsController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "base/Guid.h"
#include "base/crypto/Crypto.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "player/PlayerGameSettings.h"

namespace Quorlin::Game {
namespace {

struct LanguageEntry {
    // Must be in lower case, without spaces or the separators '_', '-' and '.', because
    // LanguageCode brings its input to that form before comparing.
    std::string_view language;
    // The game's own code, which can differ from the ISO one: "ja" gives "jp", "ko" gives "kr" and
    // "zh" gives "ch".
    std::string_view code;
};

// Device languages come as English names ("Ukrainian") or as ISO codes ("uk"); both map here.
constexpr std::array<LanguageEntry, 26> LanguageCodes{{
    {"russian", "ru"},
    {"ru", "ru"},
    {"ukrainian", "ru"},
    {"uk", "ru"},
    {"belarusian", "ru"},
    {"be", "ru"},
    {"chinese", "ch"},
    {"chinesesimplified", "ch"},
    {"chinesetraditional", "ch"},
    {"zh", "ch"},
    {"french", "fr"},
    {"fr", "fr"},
    {"german", "de"},
    {"de", "de"},
    {"italian", "it"},
    {"it", "it"},
    {"japanese", "jp"},
    {"ja", "jp"},
    {"korean", "kr"},
    {"ko", "kr"},
    {"portuguese", "pt"},
    {"pt", "pt"},
    {"spanish", "es"},
    {"es", "es"},
    {"english", "en"},
    {"en", "en"},
}};
constexpr std::string_view DefaultLanguageCode = "en";
constexpr std::string_view InstallationIdPrefix = "_iid_";

}  // namespace

SettingsController::SettingsController(Shared<PlayerGameSettings> data) : _data(std::move(data)) {
    if (!_data) _data = MakeShared<PlayerGameSettings>();
    // Needs _data in place, since SetInternalId reads it. A new id is made at each construction
    // and dropped if the record already has one, so an installation keeps its first.
    SetInternalId(MakeInstallationId(Core::OperatingSystem::DeviceModel()));
}

// Returns whether the value really changed, which the setters use to decide on their own events.
// An equal value ends here without a notice. The field is written before CallOnChanged, so whoever
// stores or reads the record then finds the new value.
template <class T>
bool SettingsController::Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    CallOnChanged();
    return true;
}

const std::string& SettingsController::Locale() const { return _data->locale; }
void SettingsController::SetLocale(const std::string& value) {
    if (Change(_data->locale, value)) OnLanguageChanged.Raise();
}
bool SettingsController::IsSoundsEnabled() const { return _data->isSoundsEnabled; }
void SettingsController::SetIsSoundsEnabled(bool value) { Change(_data->isSoundsEnabled, value); }
bool SettingsController::IsMusicEnabled() const { return _data->isMusicEnabled; }
void SettingsController::SetIsMusicEnabled(bool value) { Change(_data->isMusicEnabled, value); }
bool SettingsController::IsNotificationsEnabled() const { return _data->isNotificationsEnabled; }
void SettingsController::SetIsNotificationsEnabled(bool value) { Change(_data->isNotificationsEnabled, value); }
bool SettingsController::IsDirty() const { return _data->isDirty; }
void SettingsController::SetIsDirty(bool value) { Change(_data->isDirty, value); }
std::int32_t SettingsController::LibVersionCode() const { return _data->libVersionCode; }
void SettingsController::SetLibVersionCode(std::int32_t value) { Change(_data->libVersionCode, value); }
const std::string& SettingsController::AnsweredConflict() const { return _data->answeredConflict; }
void SettingsController::SetAnsweredConflict(const std::string& value) { Change(_data->answeredConflict, value); }
const std::string& SettingsController::Hash() const { return _data->hash; }
void SettingsController::SetHash(const std::string& value) { Change(_data->hash, value); }
const std::string& SettingsController::SocialId() const { return _data->sid; }
void SettingsController::SetSocialId(const std::string& value) {
    // Signing in changes the account the save goes to: nothing of this device's document is on
    // that account's copy yet, so it counts as unsent. Another device's copy there is then kept as
    // a conflict for the player, never taken silently over this device's progress.
    if (!value.empty() && value != _data->sid) _data->isDirty = true;
    // The dirty flag above is written straight to the record and before this call, so the single
    // notice from Change covers both fields. Signing out with an empty value leaves the flag as it
    // was.
    Change(_data->sid, value);
}
const std::string& SettingsController::MobileId() const { return _data->pid; }

void SettingsController::SetMobileId(const std::string& value) {
    if (value.empty()) return;
    if (Change(_data->pid, value)) OnMobileIdChanged.Raise(value);
}

std::uint32_t SettingsController::Id() const { return _data->id; }
// Zero is accepted like any other id, unlike an empty value in SetMobileId.
void SettingsController::SetId(std::uint32_t value) {
    if (Change(_data->id, value)) OnIdChanged.Raise(value);
}

const std::string& SettingsController::InternalId() const { return _data->iid; }
void SettingsController::SetInternalId(const std::string& value) {
    if (_data->iid.empty() && !value.empty()) Change(_data->iid, value);
}

const std::string& SettingsController::PlayerId() const { return _data->sid.empty() ? _data->pid : _data->sid; }

// Reduces the input to a lower-case key and looks it up: "Chinese Simplified" becomes
// "chinesesimplified" and gives "ch", "uk_UA" becomes "uk" and gives "ru". A key without an entry,
// such as "polish" or an empty one, gives "en".
std::string SettingsController::LanguageCode(std::string_view language) {
    std::string key;
    for (char c : language) {
        if (c == ' ') continue;
        if (c == '_' || c == '-' || c == '.') break;  // "uk_UA", "pt-BR": the language part
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can have outside ASCII.
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const auto it = std::find_if(LanguageCodes.begin(), LanguageCodes.end(),
                                 [&](const LanguageEntry& entry) { return entry.language == key; });
    return std::string(it == LanguageCodes.end() ? DefaultLanguageCode : it->code);
}

std::string SettingsController::GetSystemLanguage() { return LanguageCode(Core::OperatingSystem::SystemLanguage()); }

// The constructor passes the device model, which many devices share; the new GUID is what keeps
// their ids apart.
std::string SettingsController::MakeInstallationId(std::string_view deviceName) {
    return std::string(InstallationIdPrefix) + Core::Crypto::Md5Hex(deviceName) + "_" + Core::Guid::New().ToString();
}

}  // namespace Quorlin::Game
