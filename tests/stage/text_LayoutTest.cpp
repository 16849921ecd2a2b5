/*
 * Tests text layout from plain measuring up to pixels on the screen. The TextLayouts tests mostly
 * ask for a layout at a given style and box and look at its line count, font size, extent and
 * glyph quads, without drawing. The TextDrawing tests hand such a result to TextDrawer, whose Draw
 * turns the quads into vertices at its node, and then count coloured pixels in the rendered image.
 * Both groups take their fonts from the one shared FontLibrary.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "stage/render/Drawable.h"
#include "stage/render/textures/Texture.h"
#include "stage/render_Support.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextLayout.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

constexpr const char* DejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* DejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* Cjk = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// Reads the raw bytes, whitespace included, which istreambuf_iterator does not skip; the empty
// braces stand for the end iterator. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class TextLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        auto& fonts = FontLibrary::Instance();
        // The library outlives the test, so a font loaded earlier is used again. The style belongs
        // to the fixture, which gtest creates anew for each test, so a test may change it.
        if (!fonts.Find("DejaVuSans")) fonts.Load("DejaVuSans", ReadFile(DejaVu));
        if (!fonts.Find("DejaVuSans-Bold")) fonts.Load("DejaVuSans-Bold", ReadFile(DejaVuBold));
        style.font = fonts.Find("DejaVuSans").Get();
        style.size = 20;
    }
    TextStyle style;
};

TEST_F(TextLayouts, WordsWrapAtTheBoxAndLongWordsBreak) {
    const auto one = TextLayout::Layout("tile match", style, {1000, 100});
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_TRUE(one.fits);
    EXPECT_GT(one.extent.x, 50);

    // The width holds one pair of words with 1 unit to spare against rounding, so the third word
    // has to start a second line.
    const auto wrapped = TextLayout::Layout("tile match tile match", style, {one.extent.x + 1, 200});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.extent.x, one.extent.x + 1);
    EXPECT_TRUE(wrapped.fits);

    const auto broken = TextLayout::Layout("abcdefghijklmnopqrstuvwxyz", style, {60, 400});
    EXPECT_GE(broken.lineCount, 4);
    EXPECT_LE(broken.extent.x, 60.01f);
    // Every letter still shows.
    EXPECT_EQ(broken.quads.size(), 26u);

    // The two breaks in a row leave an empty line that counts too: a, b, nothing, c.
    const auto hard = TextLayout::Layout("a\nb\n\nc", style, {1000, 400});
    EXPECT_EQ(hard.lineCount, 4);
}

TEST_F(TextLayouts, OverflowAndAutoSize) {
    const glm::vec2 box{120, 30};
    const char* text = "Refill all your lives now";
    EXPECT_FALSE(TextLayout::Fits(text, style, box));
    EXPECT_TRUE(TextLayout::Fits("Play", style, box));

    style.autoSize = true;
    style.minSize = 6;
    style.maxSize = 40;
    const auto shrunk = TextLayout::Layout(text, style, box);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.fontSize, 20);
    EXPECT_GE(shrunk.fontSize, 6);
    // As large as fits: a little larger would not.
    TextStyle larger = style;
    larger.autoSize = false;
    larger.size = shrunk.fontSize * 1.05f;
    EXPECT_FALSE(TextLayout::Fits(text, larger, box));

    // The search stops at its limits: plenty of room gives 40 and no more, and a box too small for
    // 18 keeps 18 and reports that the text does not fit.
    const auto capped = TextLayout::Layout("Go", style, {1000, 1000});
    EXPECT_FLOAT_EQ(capped.fontSize, 40);
    style.minSize = 18;
    const auto floor = TextLayout::Layout(text, style, {10, 10});
    EXPECT_FLOAT_EQ(floor.fontSize, 18);
    EXPECT_FALSE(floor.fits);
}

TEST_F(TextLayouts, AutoSizeShrinksAWrappedWordRatherThanBreakIt) {
    // A tall, narrow button label: at the largest size "Privacy" would be cut inside to fit the
    // width; the label shrinks until every word lies whole on its line.
    style.wrap = true;
    style.autoSize = true;
    style.minSize = 6;
    style.maxSize = 40;
    const glm::vec2 box{90, 400};
    const auto label = TextLayout::Layout("Privacy policy", style, box);
    EXPECT_TRUE(label.fits);
    EXPECT_LT(label.fontSize, 40);
    EXPECT_EQ(label.lineCount, 2) << label.fontSize;
    TextStyle fixed = style;
    fixed.autoSize = false;
    fixed.size = label.fontSize;
    // Laid out alone at the chosen size, the longer word must stay on one line; together with the
    // two lines above, this shows that the break fell between the words.
    EXPECT_EQ(TextLayout::Layout("Privacy", fixed, box).lineCount, 1);
    // A word too long for the line even at the least size is still broken, at the largest size.
    style.minSize = 30;
    const auto broken = TextLayout::Layout("Privacy policy", style, box);
    EXPECT_FLOAT_EQ(broken.fontSize, 40);
    // Two words kept whole would take two lines, so more than two means that a word was cut.
    EXPECT_GT(broken.lineCount, 2);
}

TEST_F(TextLayouts, AlignmentPlacesLinesInTheBox) {
    const glm::vec2 box{300, 100};
    auto leftmost = [](const TextLayoutResult& r) {
        float x = 1e9f;
        for (auto& q : r.quads) x = std::min(x, q.min.x);
        return x;
    };
    auto lowest = [](const TextLayoutResult& r) {
        float y = 1e9f;
        for (auto& q : r.quads) y = std::min(y, q.min.y);
        return y;
    };
    const auto left = TextLayout::Layout("Hi", style, box);
    style.alignH = TextAlignH::Center;
    style.alignV = TextAlignV::Bottom;
    const auto centred = TextLayout::Layout("Hi", style, box);
    style.alignH = TextAlignH::Right;
    style.alignV = TextAlignV::Middle;
    const auto right = TextLayout::Layout("Hi", style, box);
    EXPECT_NEAR(leftmost(left), 1.5f, 2.0f);
    EXPECT_NEAR(leftmost(centred), (box.x - left.extent.x) / 2, 2.0f);
    EXPECT_NEAR(leftmost(right), box.x - left.extent.x, 2.0f);
    // Here y grows upwards from the bottom of the box: the default alignment puts the glyphs above
    // 60 of 100, the bottom one puts them below 10, and the middle one lies halfway between.
    EXPECT_GT(lowest(left), 60);
    EXPECT_LT(lowest(centred), 10);
    EXPECT_NEAR(lowest(right), (lowest(left) + lowest(centred)) / 2, 3);
}

TEST_F(TextLayouts, TagsColourAndEmbolden) {
    style.boldFont = FontLibrary::Instance().Find("DejaVuSans-Bold").Get();
    // Tags that are understood take no quads, so the 4 letters and the 6 characters of the unknown
    // tag make 10.
    const auto result =
        TextLayout::Layout("a<color=#FF0000>b</color><b>c</b><color=#00FF0080>d</color><oops>", style, {1000, 100});
    // a b c d and the untouched "<oops>".
    ASSERT_EQ(result.quads.size(), 10u);
    EXPECT_EQ(result.quads[0].color, PackColor({1, 1, 1, 1}));
    EXPECT_EQ(result.quads[1].color, PackColor({1, 0, 0, 1}));
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(result.quads[3].color, PackColor({0, 1, 0, 128 / 255.0f}));
    const float plainWidth = TextLayout::PreferredSize("c", style).x;
    const float boldWidth = TextLayout::PreferredSize("<b>c</b>", style).x;
    EXPECT_GT(boldWidth, plainWidth);
}

TEST_F(TextLayouts, OutlinesComeFirstAndAreLarger) {
    style.outlineWidth = 2;
    style.outlineColor = {0, 0, 0, 1};
    const auto result = TextLayout::Layout("Ok", style, {1000, 100});
    // Two letters give four quads, outlines first so that the fills are drawn over them. Quads 0
    // and 2 both belong to the O; an outline of 2 on either side adds about 4 to its width, and
    // the test asks for more than 3.
    ASSERT_EQ(result.quads.size(), 4u);
    EXPECT_EQ(result.quads[0].color, PackColor({0, 0, 0, 1}));
    EXPECT_EQ(result.quads[2].color, PackColor({1, 1, 1, 1}));
    EXPECT_GT(result.quads[0].max.x - result.quads[0].min.x, result.quads[2].max.x - result.quads[2].min.x + 3);
}

TEST_F(TextLayouts, CyrillicAndFallbackFontsDrawTheirGlyphs) {
    const auto russian = TextLayout::Layout("Ещё жизни", style, {1000, 100});
    // Three letters and five make 8: the space takes no quad.
    EXPECT_EQ(russian.quads.size(), 8u);
    EXPECT_EQ(FontLibrary::Instance().FontFor(style.font, U'ж'), style.font);
    EXPECT_GT(TextLayout::PreferredSize("Жж", style).x, TextLayout::PreferredSize("Ж", style).x);

    if (!std::filesystem::exists(Cjk)) GTEST_SKIP() << "no CJK font on this machine";
    auto& fonts = FontLibrary::Instance();
    if (!fonts.Find("Fallback")) fonts.Load("Fallback", ReadFile(Cjk));
    // The chain is put back at the end because the library is shared with the tests that follow.
    const auto chain = fonts.Fallbacks();
    fonts.SetFallbacks({"DejaVuSans", "Fallback"});
    EXPECT_EQ(fonts.FontFor(style.font, U'中'), fonts.Find("Fallback").Get());
    EXPECT_EQ(TextLayout::Layout("a中", style, {1000, 100}).quads.size(), 2u);
    fonts.SetFallbacks(chain);
}

TEST_F(TextLayouts, KerningPullsPairsTogether) {
    const float pair = TextLayout::PreferredSize("AV", style).x;
    // Measured one by one, the letters cannot be kerned, so the pair must come out narrower than
    // their sum.
    const float apart = TextLayout::PreferredSize("A", style).x + TextLayout::PreferredSize("V", style).x;
    EXPECT_LT(pair, apart - 0.5f);
}

TEST_F(TextLayouts, BadFontBytesAreRefused) {
    EXPECT_THROW(Font::FromBytes("junk", {1, 2, 3, 4}), std::runtime_error);
    EXPECT_THROW(Font::FromBytes("empty", {}), std::runtime_error);
}

/// Draws a laid-out text at its node, the way the canvas's text does.
class TextDrawer : public Drawable {
    STAGE_COMPONENT(TextDrawer)
public:
    void Draw(DrawList& list) override {
        DrawState state;
        state.texture = layout.texture;
        state.material = Material::Text;
        const glm::vec2 origin(GetNode().Position());
        // Room for the quads is taken at once and filled in order, four vertices to a quad, so v
        // moves on by 4. Keeping the layout's order leaves the outlines beneath the fills.
        Vertex* v = list.AddQuads(state, {}, layout.quads.size());
        for (const GlyphQuad& q : layout.quads) {
            // The corners go round from min: with y upwards, lower left, lower right, upper right,
            // upper left.
            const glm::vec2 corners[4] = {origin + q.min, origin + glm::vec2(q.max.x, q.min.y), origin + q.max,
                                          origin + glm::vec2(q.min.x, q.max.y)};
            WriteQuad(v, corners, q.uv, q.color);
            v += 4;
        }
    }
    TextLayoutResult layout;
};

class TextDrawing : public Stage::Testing::RenderTest {};

TEST_F(TextDrawing, GlyphsReachTheScreenWithTheirOutline) {
    auto& fonts = FontLibrary::Instance();
    if (!fonts.Find("DejaVuSans")) fonts.Load("DejaVuSans", ReadFile(DejaVu));
    TextStyle style;
    style.font = fonts.Find("DejaVuSans").Get();
    style.size = 40;
    style.color = {1, 1, 1, 1};
    style.outlineColor = {1, 0, 0, 1};
    style.outlineWidth = 3;
    auto node = Node::Create("text");
    // From here the 60 by 60 box spans -30 to 30 on both axes, which fits the 64 by 64 image.
    node->SetLocalPosition({-30, -30, 0});
    auto drawer = node->AddComponent<TextDrawer>();
    drawer->layout = TextLayout::Layout("I", style, {60, 60});
    const Bitmap image = Render();
    // The stem of the I is white; beside it the outline is red; far off is black.
    int white = 0, red = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t p = image.At(x, y);
            white += Stage::Testing::Near(p, Stage::Testing::Rgba(255, 255, 255), 8) ? 1 : 0;
            red += Stage::Testing::Near(p, Stage::Testing::Rgba(255, 0, 0), 8) ? 1 : 0;
        }
    EXPECT_GT(white, 40);
    EXPECT_GT(red, 40);
    EXPECT_TRUE(Stage::Testing::Near(image.At(62, 1), Stage::Testing::Rgba(0, 0, 0)));
}

TEST_F(TextDrawing, GlyphsLaidOutBeforeADisplayOpensStillShow) {
    if (Stage::Testing::DriverLeaksOnClose()) GTEST_SKIP() << "the GL driver leaks when a context closes";
    auto& fonts = FontLibrary::Instance();
    if (!fonts.Find("DejaVuSans")) fonts.Load("DejaVuSans", ReadFile(DejaVu));
    TextStyle style;
    style.font = fonts.Find("DejaVuSans").Get();
    style.size = 40;
    // The first layout happens with no display open and must still give its quad. The same text is
    // laid out again after opening, and its pixels must appear: a glyph already met in the early
    // layout has to reach the new display too.
    display->Close();
    const auto early = TextLayout::Layout("I", style, {60, 60});
    EXPECT_EQ(early.quads.size(), 1u);
    display->Open(64, 64, "tests", true);
    auto node = Node::Create("text");
    node->SetLocalPosition({-30, -30, 0});
    node->AddComponent<TextDrawer>()->layout = TextLayout::Layout("I", style, {60, 60});
    const Bitmap image = Render();
    int lit = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            lit += Stage::Testing::Near(image.At(x, y), Stage::Testing::Rgba(255, 255, 255), 8) ? 1 : 0;
    EXPECT_GT(lit, 40);
}

}  // namespace
