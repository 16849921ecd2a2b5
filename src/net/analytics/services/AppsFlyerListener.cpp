/*
 * Routes the attribution SDK's answers, which arrive as a method name and a text, to the matching
 * callback. A successful conversion answer is logged, parsed into fields and stored on the player,
 * and then the attribution receiver is told. A failed one is logged and the receiver is told all
 * the same. The two app-open answers are only logged.
 */
#include "net/analytics/services/AppsFlyerListener.h"

#include "device/sdks/AttributionSdk.h"
#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/services/AppsFlyerAnalyticsService.h"
#include "player/Player.h"

namespace Quorlin::Game {

bool AppsFlyerListener::OnJavaMessage(std::string_view method, const std::string& argument) {
    if (method == "onConversionDataSuccess")
        onConversionDataSuccess(argument);
    else if (method == "onConversionDataFail")
        onConversionDataFail(argument);
    else if (method == "onAppOpenAttribution")
        onAppOpenAttribution(argument);
    else if (method == "onAppOpenAttributionFailure")
        onAppOpenAttributionFailure(argument);
    else
        return false;
    // True means only that the name was recognised; a failure answer also returns true.
    return true;
}

namespace {
void TellAttributionReceived() {
    if (auto receiver = AnalyticsPorts::AttributionReceiver) receiver->CallOnAttributionReceived();
}

// A missing field reads as empty text, just like a field that is present but empty.
std::string Field(const std::map<std::string, std::string>& fields, const char* key) {
    auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
}
}  // namespace

void AppsFlyerListener::onConversionDataSuccess(const std::string& conversionData) {
    auto sdk = Device::AttributionSdk::Current();
    sdk->Log("onConversionDataSuccess", conversionData);
    auto fields = sdk->ConversionDataToMap(conversionData);
    auto adset = Field(fields, "adset");
    auto campaign = Field(fields, "campaign");
    if (auto player = Player::Instance()) {
        // Only the campaign decides: an empty one gives "organic", while "spring" gives "paid"
        // even if the adset is empty.
        auto install =
            campaign.empty() ? AppsFlyerAnalyticsService::OrganicInstall : AppsFlyerAnalyticsService::NonOrganicInstall;
        player->SetAfConversionData(adset, campaign, std::string(install));
    }
    // Comes after the player is updated, so the receiver can already read the new data; it is also
    // reached when there is no player.
    TellAttributionReceived();
}

void AppsFlyerListener::onConversionDataFail(const std::string& error) {
    Device::AttributionSdk::Current()->Log("onConversionDataFail", error);
    TellAttributionReceived();
}

void AppsFlyerListener::onAppOpenAttribution(const std::string& attributionData) {
    Device::AttributionSdk::Current()->Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerListener::onAppOpenAttributionFailure(const std::string& error) {
    Device::AttributionSdk::Current()->Log("onAppOpenAttributionFailure", error);
}

}  // namespace Quorlin::Game
