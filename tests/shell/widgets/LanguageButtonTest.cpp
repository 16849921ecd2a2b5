#include <gtest/gtest.h>

#include "device/Http.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "player/SettingsController.h"
#include "shell/screens/ScreenFactory.h"
#include "shell/screens/ScreenManager.h"
#include "shell/widgets/LanguageButton.h"
#include "stage/canvas/Button.h"
#include "stage/canvas/Image.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/Text.h"
#include "stage/templates/Templates.h"
#include "support/SessionFixture.h"
#include "ui/screens/ScreenFakes.h"
#include "ui/widgets/buttons/DummyButton.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {
namespace {

using Game::Testing::JournalScreen;

/// Journal screens; the loading screen's restarts are counted.
class RestartCounter : public ScreenFactory {
public:
    explicit RestartCounter(JournalScreen::Journal journal) : _journal(std::move(journal)) {}
    std::vector<bool> restarts;
    Core::Shared<BaseScreen> CreateScreen(std::string_view name) override {
        return Core::MakeShared<JournalScreen>(std::string(name), _journal);
    }
    void RestartLoadingWork(bool reload, bool) override { restarts.push_back(reload); }

private:
    JournalScreen::Journal _journal;
};

class LanguageButtonTest : public Game::Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        Stage::RectTransform::InstallTemplateAttributes();
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name != "LanguageButton") return std::nullopt;
            return R"(<Node name="LanguageButton" size="600 128">
                        <Image/>
                        <Button/>
                        <DummyButton/>
                        <LanguageButton language="#label" button="#" image="#" choosenSprite="chosen" notChoosenSprite="idle"/>
                        <Node name="label"><Text/></Node>
                      </Node>)";
        });
        StartAndFinalize();
        player->Settings()->SetLocale("en");
        factory = Core::MakeShared<RestartCounter>(std::make_shared<std::vector<std::string>>());
        screens = Core::MakeShared<ScreenManager>();
        screens->SetScreenFactory(factory);
        screens->Init();
        screens->Start();  // the loading screen is current
        entry = Make();
    }
    void TearDown() override {
        Device::Http::SetResponder({});
        screens.Reset();
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        SessionTest::TearDown();
    }
    Core::Ref<LanguageButton> Make() {
        auto made = Stage::Templates::Instantiate<LanguageButton>("LanguageButton");
        button = made->GetNode().GetComponent<DummyButton>();
        image = made->GetNode().GetComponent<Stage::Image>();
        label = made->GetNode().Find("label")->GetComponent<Stage::Text>();
        return made;
    }
    Core::Callback<void()> Closes() {
        return Core::Callback<void()>::Unowned([this] { ++closed; });
    }

    Core::Shared<RestartCounter> factory;
    Core::Shared<ScreenManager> screens;
    Core::Ref<LanguageButton> entry;
    Core::Ref<Stage::Image> image;
    Core::Ref<DummyButton> button;
    Core::Ref<Stage::Text> label;
    int closed = 0;
};

TEST_F(LanguageButtonTest, TheCurrentLanguageIsChosenAndTakesNoTaps) {
    GoOnline();
    entry->Load("en", Closes());
    EXPECT_EQ(label->GetText(), "English");
    EXPECT_EQ(image->Sprite(), "chosen");
    button->Press();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(factory->restarts.empty());
}

TEST_F(LanguageButtonTest, ChoosingAnotherLanguageStoresItAndRestartsIntoItOnce) {
    GoOnline();
    entry->Load("ru", Closes());
    EXPECT_EQ(label->GetText(), "Русский");
    EXPECT_EQ(image->Sprite(), "idle");
    button->Press();
    EXPECT_EQ(closed, 1) << "the language window closes";
    EXPECT_EQ(player->Settings()->Locale(), "ru");
    EXPECT_EQ(factory->restarts, (std::vector<bool>{true})) << "a soft restart with a library reload";
    button->Press();
    EXPECT_EQ(factory->restarts.size(), 1u) << "the entry reacts once";
}

TEST_F(LanguageButtonTest, OfflineTheLanguageStays) {
    entry->Load("ru", Closes());
    button->Press();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(player->Settings()->Locale(), "en");
    EXPECT_TRUE(factory->restarts.empty());
}

TEST_F(LanguageButtonTest, ACodeTheControlRecordLacksShowsItselfAndIsReported) {
    entry->Load("xx", Closes());
    EXPECT_EQ(label->GetText(), "xx");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Settings 'client.language' with key 'xx' not find."), std::string::npos);
    errors.clear();
}

}  // namespace
}  // namespace Quorlin::Game
