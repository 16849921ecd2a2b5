/*
 * Supplies the ads layer with unit ids, test devices and cooldowns per mediator, and passes the
 * player's consent on to the SDKs. The getters cache nothing: each fetches the control record anew
 * and falls back to an empty or zero value when there is none. The factory functions at the end
 * pair a mediator with its classes.
 */
#include "monetization/ads/networks/GameAdDataFactory.h"

#include "device/sdks/AdNetworkMainSdk.h"
#include "device/sdks/AdNetworkSecondarySdk.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"

namespace Quorlin::Game {
namespace {

// Read at every call: a reload of the content library replaces the record.
Core::Shared<ControlClient> Control() {
    auto library = ControlLibrary::Instance();
    // Null when there is no library, so each getter checks the result before reading a section.
    return library ? library->Client() : Core::Shared<ControlClient>();
}

// Works for any section with these three id fields. Other formats give an empty id, which stops a
// load: for AppOpen, AdMobFullScreenAd::PerformLoadAd returns false.
template <class Units>
std::string UnitOf(const Units& units, EAdType adType) {
    switch (adType) {
        case EAdType::Rewarded:
            return units.adUnitIdRewarded;
        case EAdType::Interstitial:
            return units.adUnitIdInterstitial;
        case EAdType::Banner:
            return units.adUnitIdBanner;
        default:
            return {};
    }
}

// Consent is sent as text, and the spelling differs by network: true becomes "1" here and "true"
// in Bool.
const char* Flag(bool consent) { return consent ? "1" : "0"; }
const char* Bool(bool consent) { return consent ? "true" : "false"; }

}  // namespace

std::string AdMobAdUnitIdData::GetUnitId(EAdType adType) const {
    auto control = Control();
    return control ? UnitOf(control->admob, adType) : std::string();
}

std::string YandexMobileAdUnitIdData::GetUnitId(EAdType adType) const {
    auto control = Control();
    return control ? UnitOf(control->yandexmobile, adType) : std::string();
}

std::string ApplovinAdUnitIdData::GetUnitId(EAdType adType) const {
    auto control = Control();
    return control ? UnitOf(control->applovin, adType) : std::string();
}

// Returns a copy, so the list stays valid after the record is replaced.
std::vector<std::string> AdMobAdTestDevicesData::GetTestDevices() const {
    auto control = Control();
    return control ? control->admob.testDevices : std::vector<std::string>();
}

std::vector<std::string> YandexMobileAdTestDevicesData::GetTestDevices() const {
    auto control = Control();
    return control ? control->yandexmobile.testDevices : std::vector<std::string>();
}

// The format plays no part. YandexMobileAdCooldownData inherits this, so both networks share one
// value.
float AdMobAdCooldownData::GetLoadFailedCooldown(EAdType /*adType*/) const {
    auto control = Control();
    return control ? static_cast<float>(control->ads.loadAdFailedCooldown) : 0.0f;
}

void AdMobPrivacyOptions::SetUserConsent(bool consent) {
    auto sdk = Device::AdNetworkMainSdk::Current();
    // gdprRequired is "true" whatever the answer; the answer itself goes into gdprConsentString,
    // as "0" for a refusal. The networks below likewise get a refusal as an explicit value, not as
    // a missing entry.
    sdk->SetMediatedConsent("AdColony", "gdprRequired", "true");
    sdk->SetMediatedConsent("AdColony", "gdprConsentString", Flag(consent));
    sdk->SetMediatedConsent("AppLovin", "userConsent", Bool(consent));
    sdk->SetMediatedConsent("ironSource", "consent", Bool(consent));
    sdk->SetMediatedConsent("Tapjoy", "userConsent", Flag(consent));
    sdk->SetMediatedConsent("metaData", "gdpr.consent", Bool(consent));
    sdk->SetMediatedConsent("Vungle", "consentStatus", consent ? "opted_in" : "opted_out");
    sdk->SetMediatedConsent("Vungle", "consentMessageVersion", "1.0.0");
}

void YandexMobilePrivacyOptions::SetUserConsent(bool consent) {
    // This SDK takes the boolean itself, so no spelling per network is needed.
    Device::AdNetworkSecondarySdk::Current()->SetUserConsent(consent);
}

namespace GameAdDataFactory {

Core::Shared<IAdUnitIdData> GetUnitIdData(EAdMediator mediator) {
    switch (mediator) {
        case EAdMediator::AdMob:
            return Core::MakeShared<AdMobAdUnitIdData>();
        case EAdMediator::YandexMobile:
            return Core::MakeShared<YandexMobileAdUnitIdData>();
        default:
            // The base class rather than null, so a caller can query the result for any mediator.
            // The test-device and cooldown getters do the same.
            return Core::MakeShared<AdUnitIdData>();
    }
}

Core::Shared<IAdTestDevicesData> GetTestDevicesData(EAdMediator mediator) {
    switch (mediator) {
        case EAdMediator::AdMob:
            return Core::MakeShared<AdMobAdTestDevicesData>();
        case EAdMediator::YandexMobile:
            return Core::MakeShared<YandexMobileAdTestDevicesData>();
        default:
            return Core::MakeShared<AdTestDevicesData>();
    }
}

Core::Shared<IAdCooldownData> GetCooldownData(EAdMediator mediator) {
    switch (mediator) {
        case EAdMediator::AdMob:
            return Core::MakeShared<AdMobAdCooldownData>();
        case EAdMediator::YandexMobile:
            return Core::MakeShared<YandexMobileAdCooldownData>();
        default:
            return Core::MakeShared<AdCooldownData>();
    }
}

Core::Shared<IAdPrivacyOptions> GetPrivacyOptions(EAdMediator mediator) {
    switch (mediator) {
        case EAdMediator::AdMob:
            return Core::MakeShared<AdMobPrivacyOptions>();
        case EAdMediator::YandexMobile:
            return Core::MakeShared<YandexMobilePrivacyOptions>();
        default:
            // Unlike the other three getters this one can return null, so check the result before
            // forwarding consent.
            return nullptr;
    }
}

}  // namespace GameAdDataFactory
}  // namespace Quorlin::Game
