#include <gtest/gtest.h>

#include "framework/online/InternetChecker.h"
#include "shell/widgets/LanguageButton.h"
#include "shell/widgets/LanguageEntryTemplate.h"
#include "shell/windows/ShellWindowsFixture.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/buttons/DummyButton.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"

namespace Quorlin::Game::Testing {
namespace {

/// The language entry beside the game's window manager and its internet alert.
class LanguageButtonAlertTest : public ShellWindowsFixture {
protected:
    void SetUp() override {
        ShellWindowsFixture::SetUp();
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name == "LanguageButton") return std::string(kLanguageEntryTemplate);
            constexpr std::string_view prefix = "test/";
            if (!name.starts_with(prefix)) return std::nullopt;
            auto found = WindowTemplates::Texts().find(name.substr(prefix.size()));
            return found == WindowTemplates::Texts().end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    }
};

TEST_F(LanguageButtonAlertTest, OfflineAChoiceOpensTheInternetAlertAndKeepsTheEntry) {
    Core::InternetChecker::DebugInternetIsOn = false;
    auto entry = Stage::Templates::Instantiate<LanguageButton>("LanguageButton", windowsLayer);
    int closed = 0;
    entry->Load("ru", Core::Callback<void()>::Unowned([&] { ++closed; }));
    errors.clear();  // no control record here: the entry reports the code it cannot name
    entry->GetNode().GetComponent<DummyButton>()->Press();
    EXPECT_EQ(templates->made, 1);
    auto alert = windowsLayer->GetComponentInChildren<InternetAlertWindow>(true);
    ASSERT_TRUE(alert);
    Shown(Core::Ref<BaseWindow>(alert));
    EXPECT_TRUE(alert->GetNode().ActiveInHierarchy());
    EXPECT_EQ(closed, 0) << "the language window stays open";
    Closed(Core::Ref<BaseWindow>(alert));

    // The entry still reacts: online again, the next tap would apply the language.
    entry->GetNode().GetComponent<DummyButton>()->Press();
    EXPECT_EQ(templates->made, 1) << "the alert is reused";
    EXPECT_TRUE(alert->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
