/*
 * Checks the widgets that turn a number into a picture or a text: progress bars, the price group
 * with its button, and the boost and lives counters. Each test instantiates a small template, sets
 * a value and reads the child nodes back at once, so the widgets have to update inside the setter
 * and not on a later frame. The templates shared by name are registered in SetUp, and the others
 * by the test that uses them.
 */
#include <cmath>
#include <string>

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BoostGroup.h"
#include "ui/widgets/ImageFilledProgressbar.h"
#include "ui/widgets/LivesGroup.h"
#include "ui/widgets/PriceGroup.h"
#include "ui/widgets/Progressbar.h"
#include "ui/widgets/QuestProgressbar.h"
#include "ui/widgets/SlicedFilledProgressbar.h"
#include "ui/widgets/WidgetsFixture.h"
#include "ui/widgets/buttons/TextPriceButton.h"

namespace Quorlin::Game::Testing {
namespace {

using Core::Ref;

/// A 600-wide fill area whose filler keeps 40 at progress 0, as the kit's bar.
constexpr const char* Bar = R"(<Node name="Bar" size="600 52">
  <QuestProgressbar fillerTransform="#area" fillerImageTransform="#fill" fillerImageLayoutElement="#fill"/>
  <Node name="area" anchor="stretch"><RectTransform/>
    <Node name="fill" anchor="stretch-left" size="100 0"><RectTransform/><Image/><LayoutElement minWidth="40"/></Node>
  </Node>
</Node>)";

// The free text starts hidden, and the icon starts with a sprite that no test sets, so a replaced
// sprite can be told from the original.
constexpr const char* Price = R"(<Node name="Price" size="220 88">
  <PriceGroup currencyIcon="#icon" currencyCountLabel="#count" completeLabel="#free"/>
  <Node name="icon"><Image sprite="kit/key"/></Node>
  <Node name="count"><Text/></Node>
  <Node name="free" active="false"><Text/></Node>
</Node>)";

class ValueWidgetsTest : public WidgetsTest {
protected:
    void SetUp() override {
        // The base goes first: it installs the template source that looks names up in `templates`.
        WidgetsTest::SetUp();
        templates["Bar"] = Bar;
        templates["Price"] = Price;
    }
    // Reads the resolved width and not the size delta, so a change of the parent's width would
    // show here too.
    static float FillWidth(const Progressbar& bar) {
        return bar.GetNode().Find("area/fill")->GetComponent<Stage::RectTransform>()->Size().x;
    }
};

// The expected widths follow 40 + progress * (600 - 40). Half gives 40 + 280 = 320, three quarters
// 460, and -0.5 gives 40 - 280 = -240, since progress is not clamped below the minimum, while
// above the maximum it stops at 1.
TEST_F(ValueWidgetsTest, ProgressbarSpreadsItsRangeOverTheAreaAboveTheMinimumWidth) {
    auto bar = Instantiate<QuestProgressbar>("Bar");
    ASSERT_TRUE(bar);
    struct Step {
        const char* what;
        float minimum, maximum;
        void (*apply)(Progressbar&);
        float width, progress;
    };
    // All steps run on the same bar, so their order matters. The delta step adds 2.5 to the 5 left
    // by the step before it and expects 7.5 of 10, which also shows that loading the same range
    // again keeps the value.
    const Step steps[] = {
        {"half", 0, 10, [](Progressbar& b) { b.UpdateValue(5); }, 320, 0.5f},
        {"a delta on top", 0, 10, [](Progressbar& b) { b.UpdateDeltaValue(2.5f); }, 460, 0.75f},
        {"above the maximum is full", 0, 10, [](Progressbar& b) { b.UpdateValue(15); }, 600, 1},
        {"below the minimum is narrower", 0, 10, [](Progressbar& b) { b.UpdateValue(-5); }, -240, -0.5f},
        {"progress 0 keeps the minimum", 0, 10, [](Progressbar& b) { b.UpdateProgress(0); }, 40, 0},
        {"an offset range", 10, 20, [](Progressbar& b) { b.UpdateValue(15); }, 320, 0.5f},
        // An empty range (0 of 0 bundles) never draws a broken fill: reached, or not yet.
        {"0 of 0 is full", 0, 0, [](Progressbar& b) { b.UpdateValue(0); }, 600, 1},
        {"below an empty range is empty", 3, 3, [](Progressbar& b) { b.UpdateValue(2); }, 40, 0},
        {"a broken progress is empty", 0, 10, [](Progressbar& b) { b.UpdateProgress(std::nanf("")); }, 40, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        bar->Load(s.minimum, s.maximum);
        s.apply(*bar);
        EXPECT_FLOAT_EQ(FillWidth(*bar), s.width);
        EXPECT_FLOAT_EQ(bar->CurrentProgress(), s.progress);
    }
    bar->Load(0, 10);
    EXPECT_FLOAT_EQ(bar->GetXByValue(5), 320);
    // With equal bounds the share of the range would be 0 / 0; the test asks only for a finite
    // position, not for a certain one.
    bar->Load(4, 4);
    EXPECT_TRUE(std::isfinite(bar->GetXByValue(4)));
    // A turned screen gives the bar another width; the fill follows at the same progress.
    bar->Load(0, 10);
    bar->UpdateValue(5);
    bar->GetNode().GetComponent<Stage::RectTransform>()->SetSizeDelta({840, 52});
    // The area stretches with the bar, so it is 840 wide now: 40 + 0.5 * (840 - 40) = 440.
    EXPECT_FLOAT_EQ(FillWidth(*bar), 440);
}

TEST_F(ValueWidgetsTest, ImageFilledBarWritesWholePercentsCutTowardZero) {
    templates["Filled"] = R"(<Node name="Filled" size="300 300">
  <ImageFilledProgressbar filler="#fill" progressLabel="#label"/>
  <Node name="fill"><Image type="Filled"/></Node><Node name="label"><Text/></Node>
</Node>)";
    auto bar = Instantiate<ImageFilledProgressbar>("Filled");
    ASSERT_TRUE(bar);
    auto label = bar->GetNode().Find("label")->GetComponent<Stage::Text>();
    EXPECT_EQ(label->GetText(), "0%");  // set when created
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c :
         {Case{0.5f, "50%"}, Case{1, "100%"}, Case{0.999f, "99%"}, Case{0.29f, "29%"}, Case{std::nanf(""), "0%"}}) {
        SCOPED_TRACE(c.text);
        bar->SetValue(c.value);
        EXPECT_EQ(label->GetText(), c.text);
        // NaN is unequal to itself, so for that case only the label can be compared.
        if (std::isfinite(c.value)) {
            EXPECT_FLOAT_EQ(bar->Value(), c.value);
        }
    }
    bar->ForceComplete();
    EXPECT_EQ(label->GetText(), "100%");
}

// Origin Right puts the pivot at the filler's right edge and anchors it 250 from the centre, the
// right edge of the 500-wide background. The width is the amount times the background, 0.5 * 500 =
// 250 and later 1.5 * 500 = 750, while the height of 40 is kept.
TEST_F(ValueWidgetsTest, SlicedBarGrowsFromItsOriginAndWarnsOfMissingParts) {
    templates["Sliced"] = R"(<Node name="Sliced" size="500 60">
  <SlicedFilledProgressbar backgroundTransform="#back" fillerImg="#fill" fillOrigin="Right" fillAmount="0.5"/>
  <Node name="back" size="500 60"><RectTransform/></Node>
  <Node name="fill" size="10 40"><Image type="Sliced"/></Node>
</Node>)";
    templates["Broken"] = R"(<Node name="Broken" size="500 60"><SlicedFilledProgressbar/></Node>)";
    auto bar = Instantiate<SlicedFilledProgressbar>("Sliced");
    ASSERT_TRUE(bar);
    auto fill = bar->GetNode().Find("fill")->GetComponent<Stage::RectTransform>();
    EXPECT_EQ(fill->Pivot().x, 1);
    EXPECT_EQ(fill->AnchoredPosition().x, 250);
    EXPECT_EQ(fill->SizeDelta(), glm::vec2(250, 40));
    bar->SetValue(1.5f);  // not clamped
    EXPECT_EQ(fill->SizeDelta().x, 750);

    auto broken = Instantiate<SlicedFilledProgressbar>("Broken");
    ASSERT_TRUE(broken);
    // With no background bound the widget still gets created; a new value then ends in a logged
    // error and not in a C++ exception.
    broken->SetValue(1);
    EXPECT_TRUE(
        Logged("SlicedFilledProgressbar::OnChanged_FillAmount - NullReferenceException - _backgroundTransform"));
}

TEST_F(ValueWidgetsTest, PriceGroupShowsTheFreeTextInPlaceOfAZeroPrice) {
    auto price = Instantiate<PriceGroup>("Price");
    ASSERT_TRUE(price);
    auto node = price->NodeRef();
    // Joins the names of the active parts in a fixed order, so one comparison covers both what is
    // shown and what is hidden. It reads the node's own flag, which does not depend on its
    // parents.
    auto shown = [&] {
        std::string parts;
        for (const char* name : {"icon", "count", "free"})
            if (node->Find(name)->ActiveSelf()) parts += std::string(parts.empty() ? "" : "+") + name;
        return parts;
    };
    price->SetCurrency(0);
    EXPECT_EQ(shown(), "free");
    EXPECT_EQ(node->Find("free")->GetComponent<Stage::Text>()->GetText(), FreeText);
    price->SetCurrency("kit/gem", 25);
    EXPECT_EQ(shown(), "icon+count");
    EXPECT_EQ(price->CurrencyIcon()->Sprite(), "kit/gem");
    EXPECT_EQ(price->CurrencyCountLabel()->GetText(), "25");
    // Only exactly 0 switches to the free text. A negative count is an ordinary price, and this
    // overload leaves the sprite from the call before.
    price->SetCurrency(-3);  // keeps the icon and its sign
    EXPECT_EQ(price->CurrencyIcon()->Sprite(), "kit/gem");
    EXPECT_EQ(price->CurrencyCountLabel()->GetText(), "-3");

    // The price buttons pass their price on, and can hide the whole group.
    templates["PriceButton"] = R"(<Node name="PriceButton" size="400 120">
  <Image/><Button/><TextPriceButton price="#price" textLabel="#label"/>
  <Node name="price" from="Price"/><Node name="label"><Text/></Node>
</Node>)";
    // The nested price node is itself built from the "Price" template, so both names must be in
    // `templates` by now.
    auto button = Instantiate<TextPriceButton>("PriceButton");
    ASSERT_TRUE(button);
    button->SetPrice(0);
    EXPECT_FALSE(button->Price()->CurrencyIcon()->GetNode().ActiveSelf());
    button->SetPriceState(false);
    EXPECT_FALSE(button->Price()->GetNode().ActiveSelf());
}

TEST_F(ValueWidgetsTest, BoostAndLivesGroupsWriteTheCountAfterAnX) {
    templates["Boost"] = R"(<Node name="Boost"><BoostGroup boostIcon="#icon" boostCountLabel="#count"/>
  <Node name="icon"><Image sprite="kit/gear"/></Node><Node name="count"><Text/></Node></Node>)";
    templates["Lives"] = R"(<Node name="Lives"><LivesGroup icon="#icon" countLabel="#count"/>
  <Node name="icon"><Image sprite="kit/heart"/></Node><Node name="count"><Text/></Node></Node>)";
    auto boost = Instantiate<BoostGroup>("Boost");
    auto lives = Instantiate<LivesGroup>("Lives");
    ASSERT_TRUE(boost && lives);
    // Only the count is passed, so the template's sprite has to survive; SetLives below replaces
    // both.
    boost->SetBoost(3);
    EXPECT_EQ(boost->BoostCountLabel()->GetText(), "x3");
    EXPECT_EQ(boost->BoostIcon()->Sprite(), "kit/gear");
    lives->SetLives("kit/gem", 5);
    EXPECT_EQ(lives->CountLabel()->GetText(), "x5");
    EXPECT_EQ(lives->Icon()->Sprite(), "kit/gem");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
