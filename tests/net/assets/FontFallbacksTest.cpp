#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "net/assets/FontFallbacks.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextLayout.h"

using namespace Quorlin;
using namespace Quorlin::Game;

namespace {

constexpr const char* DejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* DejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* Cjk = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

Core::Shared<Stage::Font> Face(const std::string& name, const char* path) {
    std::ifstream file(path, std::ios::binary);
    return Stage::Font::FromBytes(name, {std::istreambuf_iterator<char>(file), {}});
}

/// Two main fonts and a locale's face: what the texts draw once the locale's face is appended.
class FontFallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(Cjk)) GTEST_SKIP() << "no CJK font on this machine";
        chain = Stage::FontLibrary::Instance().Fallbacks();
        Stage::FontLibrary::Instance().SetFallbacks({});
        main = Face("MyriadPro-Regular SDF", DejaVu);
        other = Face("Poetsen_One", DejaVuBold);
        locale = Face("ch", Cjk);
    }
    void TearDown() override {
        FontFallbacks::Reset();
        Stage::FontLibrary::Instance().SetFallbacks(chain);
    }
    const Stage::Font* Drawing(const Core::Shared<Stage::Font>& font, char32_t c) {
        return Stage::FontLibrary::Instance().FontFor(font.Get(), c);
    }
    std::vector<std::string> chain;
    Core::Shared<Stage::Font> main, other, locale;
};

TEST_F(FontFallbacksTest, TextsDrawWhatTheirFontLacksFromItsFallbacksOnly) {
    EXPECT_EQ(Drawing(main, U'中'), main.Get());
    FontFallbacks::Append(main, locale);
    EXPECT_EQ(Drawing(main, U'中'), locale.Get());
    EXPECT_EQ(Drawing(main, U'a'), main.Get());     // the font's own glyphs stay its own
    EXPECT_EQ(Drawing(other, U'中'), other.Get());  // a font without that fallback shows its box
    // The layout measures the fallback's glyph: a full em wide, where the missing box is narrower.
    Stage::TextStyle style;
    style.font = main.Get();
    style.size = 20;
    EXPECT_NEAR(Stage::TextLayout::PreferredSize("中", style).x, 20.0f, 0.5f);

    // A font fetched anew under the same name keeps its fallbacks until they are cleared.
    auto again = Face("MyriadPro-Regular SDF", DejaVu);
    EXPECT_EQ(Drawing(again, U'中'), locale.Get());
    FontFallbacks::Remove(main, "ch");
    EXPECT_EQ(Drawing(again, U'中'), again.Get());
    FontFallbacks::Append(main, locale);
    FontFallbacks::Clear(again);
    EXPECT_TRUE(FontFallbacks::Of(main).empty());
    EXPECT_EQ(Drawing(main, U'中'), main.Get());
}

}  // namespace
