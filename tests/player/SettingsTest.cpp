/*
 * Checks that the settings controller reports real changes only, chooses the right player id,
 * keeps its installation id and maps device languages to game codes. The fixture builds a new
 * controller over new settings for each test and counts its four events, so the counts start at
 * zero.
 */
#include <gtest/gtest.h>

#include <regex>

#include "player/PlayerGameSettings.h"
#include "player/SettingsController.h"

namespace Quorlin::Game {
namespace {

struct Counts {
    int changed = 0, language = 0, mobileId = 0, id = 0;
};

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = MakeShared<SettingsController>(MakeShared<PlayerGameSettings>());
        settings->OnChanged.Add(settings.Get(), [this] { ++counts.changed; });
        settings->OnLanguageChanged.Add(settings.Get(), [this] { ++counts.language; });
        settings->OnMobileIdChanged.Add(settings.Get(), [this](const std::string&) { ++counts.mobileId; });
        settings->OnIdChanged.Add(settings.Get(), [this](std::uint32_t) { ++counts.id; });
    }
    Shared<SettingsController> settings;
    Counts counts;
};

TEST_F(SettingsTest, OnlyRealChangesAreReported) {
    settings->SetLocale(settings->Locale());
    settings->SetIsDirty(settings->IsDirty());
    EXPECT_EQ(counts.changed, 0);
    settings->SetLocale("xx");
    EXPECT_EQ(counts.changed, 1);
    EXPECT_EQ(counts.language, 1);
    // The mobile id is still empty here, so setting an empty one is no change.
    settings->SetMobileId("");
    EXPECT_EQ(counts.changed, 1);
    settings->SetMobileId("m1");
    settings->SetMobileId("m1");
    settings->SetId(42);
    EXPECT_EQ(counts.mobileId, 1);
    EXPECT_EQ(counts.id, 1);
    // The locale, the first m1 and the id make three; the repeated m1 adds nothing. The general
    // event is raised along with the specific ones.
    EXPECT_EQ(counts.changed, 3);
    EXPECT_EQ(settings->MobileId(), "m1");
}

TEST_F(SettingsTest, PlayerIdIsTheSocialIdWhileSignedIn) {
    settings->SetMobileId("m1");
    EXPECT_EQ(settings->PlayerId(), "m1");
    settings->SetSocialId("s1");
    EXPECT_EQ(settings->PlayerId(), "s1");
    // Clearing the social id brings back the mobile id, which was kept meanwhile.
    settings->SetSocialId("");
    EXPECT_EQ(settings->PlayerId(), "m1");
}

TEST_F(SettingsTest, TheFirstInstallationIdIsKept) {
    const std::string first = settings->InternalId();
    EXPECT_TRUE(std::regex_match(first, std::regex("_iid_[0-9a-f]{32}_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-"
                                                   "[0-9a-f]{12}")))
        << first;
    // A second controller over the same data must read the stored id instead of generating
    // another.
    SettingsController again(settings->Data());
    EXPECT_EQ(again.InternalId(), first);
    // Once an id exists, the setter leaves it alone.
    settings->SetInternalId("_iid_other");
    EXPECT_EQ(settings->InternalId(), first);
}

TEST(SettingsLanguageTest, DeviceLanguagesMapToTheGamesCodes) {
    // Inputs may be language names or locale tags, with a hyphen or an underscore. Some results
    // are not ISO codes, such as jp for ja and kr for Korean, and both Greek and an empty name
    // fall back to en.
    const std::pair<const char*, const char*> cases[] = {
        {"Ukrainian", "ru"}, {"uk_UA", "ru"}, {"Belarusian", "ru"},
        {"ru", "ru"},        {"Greek", "en"}, {"ChineseSimplified", "ch"},
        {"zh-CN", "ch"},     {"ja", "jp"},    {"Korean", "kr"},
        {"pt-BR", "pt"},     {"", "en"},      {"German", "de"},
    };
    for (const auto& [language, code] : cases) EXPECT_EQ(SettingsController::LanguageCode(language), code) << language;
}

}  // namespace
}  // namespace Quorlin::Game
