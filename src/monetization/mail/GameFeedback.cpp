/*
 * Gathers the facts about the player and the device and opens the support mail with them. Missing
 * sources do not stop the mail: without a player or settings the affected fields stay empty.
 */
#include "monetization/mail/GameFeedback.h"

#include <algorithm>
#include <cctype>

#include "framework/config/GameConfig.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/core/LocaleLibrary.h"
#include "player/Player.h"
#include "player/SettingsController.h"

namespace Quorlin::Game {

Feedback& GameFeedback::Instance() {
    // Created at the first call and kept for the life of the program.
    static Feedback feedback;
    return feedback;
}

Feedback::SupportData GameFeedback::CollectSupportData() {
    const auto& config = Core::GameConfig::Instance();
    Feedback::SupportData data;
    data.ProjectName = ProjectName;
    data.MailAddress = config.GetString(MailAddressKey);
    data.MailSubject = config.GetString(MailSubjectKey);
    auto player = Player::Instance();
    auto settings = player ? player->Settings() : Ref<SettingsController>();
    if (settings) {
        data.PlayerLocale = settings->Locale();
        // "en_US" becomes "en_us". The lambda takes unsigned char because std::tolower is
        // undefined for negative char values.
        std::transform(data.PlayerLocale.begin(), data.PlayerLocale.end(), data.PlayerLocale.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    if (player) data.PlayerId = player->PlayerId();
    // Runs after the player id was tried, so the install id only fills a gap and never replaces a
    // real id.
    if (data.PlayerId.empty() && settings) data.PlayerId = settings->InternalId();
    data.ExternalPlatformName = Core::OperatingSystem::ExternalPlatformName();
    data.GameVersion = Core::OperatingSystem::GameVersion();
    return data;
}

void GameFeedback::Open(const std::string& mailBodyPrefix) {
    Instance().OpenOmnidesk(CollectSupportData(), mailBodyPrefix);
}

void GameFeedback::OpenWithPrefix(const PrefixText& prefix) {
    auto library = LocaleLibrary::Instance();
    // The reference also keeps the empty pointer of the missing-library case alive until the
    // function ends.
    const auto& texts = library ? library->Locale() : Core::Shared<LocaleLibData>();
    Open(texts && prefix ? prefix(texts->windows) : std::string());
}

}  // namespace Quorlin::Game
