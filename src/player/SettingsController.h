#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Ref.h"
#include "framework/settings/BaseSettingsController.h"

namespace Quorlin::Game {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

class PlayerGameSettings;

/// The player's settings: each change is stored at once (through OnChanged), and the language
/// and the two player ids have their own events.
class SettingsController : public Core::BaseSettingsController {
public:
    /// Keeps the record and offers it a fresh installation id, which only an empty one takes.
    explicit SettingsController(Shared<PlayerGameSettings> data);

    Core::Event<> OnLanguageChanged;
    Core::Event<const std::string&> OnMobileIdChanged;
    Core::Event<std::uint32_t> OnIdChanged;

    const std::string& Locale() const;
    void SetLocale(const std::string& value);
    bool IsSoundsEnabled() const override;
    void SetIsSoundsEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    bool IsNotificationsEnabled() const;
    void SetIsNotificationsEnabled(bool value);
    bool IsDirty() const;
    void SetIsDirty(bool value);
    std::int32_t LibVersionCode() const;
    void SetLibVersionCode(std::int32_t value);
    /// The server copy whose save conflict the player answered, as the sync manager names it; empty
    /// once an upload of this device has succeeded.
    const std::string& AnsweredConflict() const;
    void SetAnsweredConflict(const std::string& value);
    const std::string& Hash() const;
    void SetHash(const std::string& value);
    const std::string& SocialId() const;
    void SetSocialId(const std::string& value);
    /// An empty value is ignored.
    const std::string& MobileId() const;
    void SetMobileId(const std::string& value);
    std::uint32_t Id() const;
    void SetId(std::uint32_t value);
    /// Taken only while the stored id is empty.
    const std::string& InternalId() const;
    void SetInternalId(const std::string& value);
    /// The social id when signed in, else the mobile id.
    const std::string& PlayerId() const;

    /// Values of the running game only.
    std::string Country;
    std::int64_t RegisterStamp = 0;
    std::string StartScreenResolution;

    const Shared<PlayerGameSettings>& Data() const { return _data; }

    /// The language code for the device's language ("en" for any without its own).
    static std::string GetSystemLanguage();
    /// The code for a language name or tag such as "Ukrainian" or "uk_UA".
    static std::string LanguageCode(std::string_view language);
    /// "_iid_" + MD5 of the device name in hex + "_" + a new GUID.
    static std::string MakeInstallationId(std::string_view deviceName);

private:
    template <class T>
    bool Change(T& field, const T& value);

    Shared<PlayerGameSettings> _data;
};

}  // namespace Quorlin::Game
