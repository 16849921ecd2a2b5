/*
 * Checks that size, anchor and position attributes in a template place the rectangles of an
 * instance, and that a button made this way takes taps. The fixture supplies the template text
 * from memory and installs the rectangle attributes before the test instantiates it.
 */
#include "canvas_Fixture.h"

#include <map>
#include <optional>
#include <string>

#include "stage/canvas/controls/Button.h"
#include "stage/templates/Templates.h"

using namespace Quorlin::Stage;
using Quorlin::Stage::Testing::CanvasFixture;

namespace {

class CanvasTemplates : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        // Knows a single name and answers nullopt for others.
        Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name != "Window") return std::nullopt;
            return R"(<Node name="Window" size="880 640" anchor="top" at="0 60">
  <Image color="#FFF7EA"/>
  <Node name="ok" anchor="bottom" at="0 60" size="400 120">
    <Image sprite="" color="#4DB82E00"/>
    <Button/>
  </Node>
  <Node name="title" anchor="stretch-top" size="-96 100" at="0 24">
    <Text text="More lives"/>
  </Node>
</Node>)";
        });
        RectTransform::InstallTemplateAttributes();
    }
    // The source and cache are static state that outlives the fixture, so both are emptied before
    // the base tears down.
    void TearDown() override {
        Templates::SetSource({});
        Templates::ClearCache();
        CanvasFixture::TearDown();
    }
};

struct TemplateClicks : Quorlin::Core::Object {
    int count = 0;
};

}  // namespace

TEST_F(CanvasTemplates, NodeAttributesPlaceTheRectanglesOfAnInstance) {
    auto window = Templates::Instantiate("Window", root);
    // Stops the test on a null window, which the lines below would dereference.
    ASSERT_TRUE(window);
    auto rect = window->GetComponent<RectTransform>();
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->Size(), glm::vec2(880, 640));
    EXPECT_EQ(rect->WorldCorners()[1], glm::vec3(-440, 900, 0));  // 60 below the top edge
    auto ok = window->Find("ok")->GetComponent<RectTransform>();
    EXPECT_EQ(ok->WorldCorners()[0], glm::vec3(-200, 260 + 60, 0));  // 60 above the window's bottom
    auto title = window->Find("title")->GetComponent<RectTransform>();
    // Stretched across the window with a size of -96, the title is 880 - 96 = 784 wide.
    EXPECT_EQ(title->Size(), glm::vec2(784, 100));
    EXPECT_EQ(title->WorldCorners()[1].y, 900 - 24);

    // The transparent button takes a tap through the title's label-free space.
    auto clicks = Quorlin::Core::MakeShared<TemplateClicks>();
    // The handler keeps a raw pointer, so clicks has to live until after the tap.
    window->Find("ok")->GetComponent<Button>()->OnClick.Add(clicks.Get(), [c = clicks.Get()] { ++c->count; });
    // The button spans 320 to 440 in height, so 380 is its middle.
    Tap({0, 380});
    EXPECT_EQ(clicks->count, 1);
}
