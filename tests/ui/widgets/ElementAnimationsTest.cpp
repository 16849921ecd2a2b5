/*
 * Steps UI animations through time and checks positions, opacity, scale, colour, text and events
 * at chosen moments. The animations share one order of calls: Prepare puts the element in its
 * hidden starting state and sets the duration, Show plays after the element's delay, and Hide
 * fades out without that delay. The other tests cover a relay from clip events to listeners, a
 * grey-out read back from drawn vertices, and loading text that changes with time.
 */
#include <string>
#include <vector>

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/DrawList.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/Node.h"
#include "stage/scene/TextFields.h"
#include "ui/widgets/WidgetsFixture.h"
#include "ui/widgets/animations/AnimationEventController.h"
#include "ui/widgets/animations/UIDropdownAnimation.h"
#include "ui/widgets/animations/UIImageAnimation.h"
#include "ui/widgets/animations/UITextAnimation.h"
#include "ui/widgets/effects/LoaderText.h"
#include "ui/widgets/effects/UIGrayscaleShader.h"

namespace Quorlin::Game::Testing {
namespace {

using Core::Ref;

// Counts calls only, so one handler can serve several events.
class Ears : public Core::Object {
public:
    int heard = 0;
    void Hear() { ++heard; }
};

// Makes Instantiate public so that the lambdas in the case table can call it through a fixture
// reference.
class ElementAnimationsTest : public WidgetsTest {
public:
    using WidgetsTest::Instantiate;
};

TEST_F(ElementAnimationsTest, DropInFallsFadesSquashesAndSettles) {
    templates["Drop"] = R"(<Node name="Drop" size="200 100">
  <CanvasGroup/><UIDropdownAnimation canvasGroup="#." delay="0.2"/>
</Node>)";
    auto drop = Instantiate<UIDropdownAnimation>("Drop");
    ASSERT_TRUE(drop);
    auto node = drop->NodeRef();
    auto group = node->GetComponent<Stage::CanvasGroup>();
    auto ears = Core::MakeShared<Ears>();
    drop->OnShown.Add(ears.Get(), &Ears::Hear);
    // Read before Prepare, which lifts the node 60 above its resting place.
    const float targetY = node->LocalPosition().y;
    drop->Prepare(0.4f);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, targetY + 60);
    drop->Show();
    // One moment after Show and what must hold then. A scaleX of -1 means the scale is not
    // checked, used where the squash is still moving.
    struct Probe {
        float until;
        float y, alpha, scaleX, scaleY;
        int shown;
    };
    // After the 0.2 s delay: down in 0.2 s, squashed by 0.5 s, settled at 0.6 s.
    const Probe probes[] = {
        {0.1875f, targetY + 60, 0, 1, 1, 0},
        {0.40625f, targetY, 1, -1, -1, 0},  // the squash has begun
        {0.5f, targetY, 1, 1.05f, 0.95f, 0},
        {0.609375f, targetY, 1, 1, 1, 1},
    };
    // The probe times count from Show, while Seconds takes a step, so each round advances by the
    // difference. They are multiples of 1/64, such as 0.40625 = 26/64, so the subtraction has no
    // rounding error.
    float now = 0;
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.until);
        Seconds(p.until - now);
        now = p.until;
        EXPECT_NEAR(node->LocalPosition().y, p.y, 1e-3);
        EXPECT_NEAR(group->Alpha(), p.alpha, 1e-3);
        if (p.scaleX > 0) {
            EXPECT_NEAR(node->LocalScale().x, p.scaleX, 1e-3);
            EXPECT_NEAR(node->LocalScale().y, p.scaleY, 1e-3);
        }
        // The total stays at 0 through the fall and the squash and becomes 1 only when the element
        // has settled.
        EXPECT_EQ(ears->heard, p.shown);
    }
    drop->Hide();  // fades in a quarter, staying where it is
    // A quarter of the 0.4 s duration is 0.1 s, so the fade is over just before this ends.
    Seconds(0.11f);
    EXPECT_NEAR(group->Alpha(), 0, 1e-3);
    EXPECT_NEAR(node->LocalPosition().y, targetY, 1e-3);

    // A negative duration counts as none: the show ends at once, with no broken values.
    drop->Prepare(-1);
    EXPECT_EQ(drop->Duration(), 0);
    // A negative delay must not hold the show back either: two frames are enough to finish it.
    drop->SetDelay(-3);
    drop->Show();
    Frames(2);
    EXPECT_NEAR(node->LocalPosition().y, targetY, 1e-3);
    EXPECT_EQ(group->Alpha(), 1);
    // One from the first show and one from this; the hide in between added none.
    EXPECT_EQ(ears->heard, 2);
    EXPECT_FALSE(Logged("fail"));
}

TEST_F(ElementAnimationsTest, ImageAndTextFadeInAfterTheDelayAndOutAtOnce) {
    templates["FadeImage"] =
        R"(<Node name="FadeImage"><Image color="#FF8040FF"/><UIImageAnimation delay="0.3"/></Node>)";
    templates["FadeText"] = R"(<Node name="FadeText"><Text color="#FF8040FF"/><UITextAnimation delay="0.3"/></Node>)";
    struct Case {
        const char* name;
        // A captureless lambda fits this pointer, and the cast to the base type lets one loop body
        // test both animations.
        Ref<BaseUIElementAnimation> (*make)(ElementAnimationsTest&);
    };
    const Case cases[] = {
        {"FadeImage",
         [](ElementAnimationsTest& t) {
             return RefCast<BaseUIElementAnimation>(t.Instantiate<UIImageAnimation>("FadeImage"));
         }},
        {"FadeText",
         [](ElementAnimationsTest& t) {
             return RefCast<BaseUIElementAnimation>(t.Instantiate<UITextAnimation>("FadeText"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto animation = c.make(*this);
        ASSERT_TRUE(animation);
        auto graphic = animation->GetNode().GetComponent<Stage::Graphic>();
        animation->Prepare(0.2f);
        EXPECT_EQ(graphic->Color(), (Core::Color{1, 0x80 / 255.0f, 0x40 / 255.0f, 0}));  // colour kept
        animation->Show();
        // Still inside the 0.3 s delay, so nothing may have begun to show.
        Seconds(0.25f);
        EXPECT_EQ(graphic->Alpha(), 0);
        // 0.25 + 0.3 = 0.55 s is past the 0.3 s delay plus the 0.2 s fade.
        Seconds(0.3f);
        EXPECT_NEAR(graphic->Alpha(), 1, 1e-3);
        animation->Hide();  // no delay on the way out
        // With the 0.3 s delay applied, the fade would not even have started after 0.21 s.
        Seconds(0.21f);
        EXPECT_NEAR(graphic->Alpha(), 0, 1e-3);
        EXPECT_FLOAT_EQ(graphic->Color().r, 1);
    }
}

TEST_F(ElementAnimationsTest, EventRelayRaisesFromClipEventsAndForgetsOnDestroy) {
    auto node = Box("relay", {10, 10})->NodeRef();
    auto relay = node->AddComponent<AnimationEventController>();
    auto ears = Core::MakeShared<Ears>();
    relay->OnAnimationStartEvent.Add(ears.Get(), &Ears::Hear);
    relay->OnAnimationEndEvent.Add(ears.Get(), &Ears::Hear);
    // Calls the relay's methods by name, with no arguments; the count of 2 covers both events.
    ASSERT_TRUE(Stage::CallMethod(*relay, "OnAnimationStart", {}));
    ASSERT_TRUE(Stage::CallMethod(*relay, "OnAnimationEnd", {}));
    EXPECT_EQ(ears->heard, 2);
    // Nobody removes the listeners by hand, so destroying the node has to empty both lists.
    node->Destroy();
    EXPECT_TRUE(relay->OnAnimationStartEvent.Empty());
    EXPECT_TRUE(relay->OnAnimationEndEvent.Empty());
}

TEST_F(ElementAnimationsTest, GreyOutMakesOneMaterialAndDrawsItsAmount) {
    auto image = Target("picture", {100, 100});
    auto grey = image->GetNode().AddComponent<UIGrayscaleShader>();
    // Draws into a new list each time and reads the grey of the first vertex. An image that draws
    // nothing gives -1, which cannot be mistaken for a grey of 0.
    auto drawnGrey = [&] {
        Stage::DrawList list;
        list.Begin(nullptr, glm::mat4(1.0f), 1);
        image->Draw(list);
        return list.Vertices().empty() ? -1 : static_cast<int>(list.Vertices()[0].grey);
    };
    EXPECT_EQ(drawnGrey(), 0);
    grey->SetAmount(1);
    auto material = image->GetMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->ShaderName(), "Custom/UI/Grayscale");
    EXPECT_EQ(drawnGrey(), 255);
    grey->SetAmount(0.5f);
    EXPECT_EQ(image->GetMaterial().Get(), material.Get());  // made once, reused
    EXPECT_FLOAT_EQ(material->GetFloat("_EffectAmount"), 0.5f);
    // The amount is scaled to 0..255 and rounded: 0.5 x 255 = 127.5 gives 128.
    EXPECT_EQ(drawnGrey(), 128);
    grey->SetAmount(0);
    EXPECT_EQ(drawnGrey(), 0);
    // An unknown shader name yields no material.
    EXPECT_FALSE(Stage::ShaderMaterial::Create("Custom/UI/Missing"));

    templates["Greyed"] = R"(<Node name="Greyed" size="100 100"><Image/><UIGrayscaleShader amount="1"/></Node>)";
    // Here the amount comes from the template attribute, with no call to SetAmount.
    auto greyed = Instantiate<UIGrayscaleShader>("Greyed");
    ASSERT_TRUE(greyed);
    EXPECT_TRUE(greyed->Loaded());
    EXPECT_EQ(greyed->GetNode().GetComponent<Stage::Image>()->GetMaterial()->GreyAmount(), 1);
}

TEST_F(ElementAnimationsTest, LoaderDotsCycleEveryHalfSecondAndResumeWhereTheyStopped) {
    templates["Loader"] = R"(<Node name="Loader" active="false"><LoaderText loaderText="#label"/>
  <Node name="label"><Text/></Node></Node>)";
    // The template is inactive, so it is StartLoading that has to turn the node on.
    auto node = Stage::Templates::Instantiate("Loader", root);
    ASSERT_TRUE(node);
    auto loader = node->GetComponent<LoaderText>();
    auto label = node->Find("label")->GetComponent<Stage::Text>();
    loader->StartLoading();
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(label->GetText(), LoaderTitle);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        Seconds(0.5f);
        shown.push_back(label->GetText());
    }
    const std::string t = LoaderTitle;
    EXPECT_EQ(shown, (std::vector<std::string>{t + ".", t + "..", t + "...", t}));
    // Stopped after 1.2 s of a second run (two steps), it goes on from there when started again.
    Seconds(1.2f);
    loader->StopLoading();
    EXPECT_FALSE(node->ActiveSelf());
    loader->StartLoading();
    // It was stopped at two dots, so the next step gives three. Starting over would give one.
    Seconds(0.5f);
    EXPECT_EQ(label->GetText(), t + "...");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
