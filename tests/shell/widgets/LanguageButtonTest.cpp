/*
 * Presses a language entry and checks what follows: the stored locale, the closing of the language
 * window and the restart of the loading work. The fixture runs a player session in English with a
 * screen manager whose factory records restarts in place of doing them. Tests that expect a change
 * go online first, since an offline press changes nothing. The last test adds font fallbacks and
 * checks that those which cannot be released do not stop the change.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "device/network/Http.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "net/assets/FontFallbacks.h"
#include "net/assets/GameAssetsController.h"
#include "player/SettingsController.h"
#include "shell/ReadyBundle.h"
#include "shell/screens/ScreenFactory.h"
#include "shell/screens/ScreenManager.h"
#include "shell/widgets/LanguageButton.h"
#include "shell/widgets/LanguageEntryTemplate.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/templates/Templates.h"
#include "stage/text/Font.h"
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
    // Only the reload flag is kept, one element per call, so a list equal to {true} proves both
    // that there was a single restart and that it asked for a reload.
    void RestartLoadingWork(bool reload, bool) override { restarts.push_back(reload); }

private:
    // The journal is shared by all screens this factory makes.
    JournalScreen::Journal _journal;
};

/// A font bundle of faces read from one system font file, each under its own name.
class FontBundle : public Testing::ReadyBundle {
public:
    FontBundle() : ReadyBundle("fonts") {}
    static constexpr const char* FaceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The path exists only on some systems, so a test that needs faces has to ask here first and
    // skip itself.
    static bool Available() { return std::ifstream(FaceFile).good(); }
    // The file is read again on each call, so every face is a separate font object even when the
    // name repeats.
    static Core::Shared<Stage::Font> Face(const std::string& name) {
        std::ifstream file(FaceFile, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return Stage::Font::FromBytes(name, std::move(bytes));
    }
    // Names requested through GetAssetAsync; the synchronous GetAsset leaves no trace here.
    std::vector<std::string> asked;

    Core::Shared<Core::Object> GetAsset(AssetKind, const std::string& name, bool) override { return Face(name); }
    // The callback runs before this returns, so a preload over this bundle can finish without any
    // frame being stepped. Every name gets a face, whatever kind was asked for.
    void GetAssetAsync(AssetKind, const std::string& name, AssetDone callback, bool) override {
        asked.push_back(name);
        callback(Face(name));
    }
};

class LanguageButtonTest : public Game::Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        Stage::RectTransform::InstallTemplateAttributes();
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name != "LanguageButton") return std::nullopt;
            return std::string(Testing::kLanguageEntryTemplate);
        });
        StartAndFinalize();
        // The locale is fixed before the entry is made, so "en" is the current language and "ru" a
        // real change in every test.
        player->Settings()->SetLocale("en");
        factory = Core::MakeShared<RestartCounter>(std::make_shared<std::vector<std::string>>());
        screens = Core::MakeShared<ScreenManager>();
        // The factory must be in place before Start, which already needs it for the loading
        // screen.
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
    // Besides returning the entry, this points button, image and label at its parts. A second call
    // would move them to the newer entry.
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
    // Being online matters here: the ignored press can then only be due to the language already
    // being current. The sprite names "chosen" and "idle" come from the entry template.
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
    // The language is stored by now, yet the same entry must not begin a second restart.
    button->Press();
    EXPECT_EQ(factory->restarts.size(), 1u) << "the entry reacts once";
}

TEST_F(LanguageButtonTest, OfflineTheLanguageStays) {
    // GoOnline is left out on purpose, so the press must neither store the locale nor close the
    // window.
    entry->Load("ru", Closes());
    button->Press();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(player->Settings()->Locale(), "en");
    EXPECT_TRUE(factory->restarts.empty());
}

TEST_F(LanguageButtonTest, ACodeTheControlRecordLacksShowsItselfAndIsReported) {
    entry->Load("xx", Closes());
    // Without a name in the record, the code itself serves as the label, so the entry is never
    // blank.
    EXPECT_EQ(label->GetText(), "xx");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Settings 'client.language' with key 'xx' not find."), std::string::npos);
    errors.clear();
}

// The game ships no Chinese font bundle, so a Chinese fallback is never let go; a face that no
// bundle holds stays too. Either way the change goes on.
TEST_F(LanguageButtonTest, ALanguageChangeKeepsTheFallbacksItCannotLetGoAndStillRestartsOnce) {
    if (!FontBundle::Available()) GTEST_SKIP() << "no system font to make faces of";
    auto assets = GameAssetsController::Create();
    auto bundle = Core::MakeShared<FontBundle>();
    int ready = 0;
    // The bundle answers at once, so ready is already 1 when the call returns.
    assets->PreloadFonts(bundle, GameAssetsController::Done::Unowned([&] { ++ready; }));
    ASSERT_EQ(ready, 1);
    ASSERT_TRUE(assets->MyriadProFont());
    // Four fallbacks are added in all, three to one font and one to the other, with "ch" on both.
    for (auto name : {"ch", "CurrencySign", "xx"})
        FontFallbacks::Append(assets->MyriadProFont(), FontBundle::Face(name));
    FontFallbacks::Append(assets->PoetsenOneFont(), FontBundle::Face("ch"));
    // Preloading may have asked the bundle for faces; clearing the list leaves only requests made
    // by the language change.
    bundle->asked.clear();

    GoOnline();
    entry->Load("ru", Closes());
    button->Press();

    // Lists fallback names in their stored order, so the comparisons below also prove that the
    // order did not change.
    auto names = [](const Core::Shared<Stage::Font>& font) {
        std::vector<std::string> list;
        for (const auto& fallback : FontFallbacks::Of(font)) list.push_back(fallback->Name());
        return list;
    };
    EXPECT_EQ(names(assets->MyriadProFont()), (std::vector<std::string>{"ch", "CurrencySign", "xx"}));
    EXPECT_EQ(names(assets->PoetsenOneFont()), (std::vector<std::string>{"ch"}));
    EXPECT_TRUE(bundle->asked.empty()) << "the European font bundle is never asked for a fallback";
    // Four fallbacks stay but only two reports are expected: "ch" is reported once although two
    // fonts hold it, and "CurrencySign" stays without any report.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Can't unload font with locale :ch"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Can't unload font with locale :xx"), std::string::npos) << errors[1];
    errors.clear();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(player->Settings()->Locale(), "ru");
    EXPECT_EQ(factory->restarts, (std::vector<bool>{true}));
    // Fallbacks are managed through static functions, so they are cleared here and not left for a
    // later test.
    FontFallbacks::Reset();
    assets->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game
