#include <gtest/gtest.h>

#include "shell/hud/side/HiddenSidePanelItems.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/SceneFixture.h"

namespace Quorlin::Game {
namespace {

const char* const kPanel =
    "<Node name=\"mail\" size=\"200 100\"><MailPanelItem openButton=\"#open\" button=\"#plain\"/>"
    "<Node name=\"open\" size=\"100 100\"><Image sprite=\"kit/white\"/><Button/><DummyButton/></Node>"
    "<Node name=\"plain\" size=\"100 100\"><Image sprite=\"kit/white\"/><Button/><DummyButton/></Node></Node>";

/// Counts the clicks it hears.
struct ClickCounter : Core::Object {
    int clicks = 0;
    void OnClick(Core::Ref<BaseButton>) { ++clicks; }
};

class MailPanelItemTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name == "test/Mail") return std::string(kPanel);
            return std::nullopt;
        });
        panel = Stage::Templates::Instantiate<MailPanelItem>("test/Mail", Layer("lower"));
        ASSERT_TRUE(panel);
        // A bottom panel rests hidden and locked; its buttons take taps once it has shown.
        panel->Show();
        Seconds(1);
    }
    void TearDown() override {
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        SceneFixture::TearDown();
    }
    Core::Ref<BaseButton> ButtonAt(const char* path) const {
        return panel->GetNode().Find(path)->GetComponent<BaseButton>();
    }
    Core::Ref<MailPanelItem> panel;
    Core::Shared<ClickCounter> counter = Core::MakeShared<ClickCounter>();
};

// The panel's listeners are the open button's: its taps reach them, the plain button's do not,
// and a removed listener hears nothing more.
TEST_F(MailPanelItemTest, ListenersGoOnTheOpenButton) {
    ASSERT_EQ(panel->GetButton(), ButtonAt("open"));
    panel->AddClickListener(counter.Get(), &ClickCounter::OnClick);
    ButtonAt("plain")->Press();
    EXPECT_EQ(counter->clicks, 0);
    ButtonAt("open")->Press();
    EXPECT_EQ(counter->clicks, 1);
    panel->RemoveClickListener(counter.Get(), &ClickCounter::OnClick);
    ButtonAt("open")->Press();
    EXPECT_EQ(counter->clicks, 1);
}

}  // namespace
}  // namespace Quorlin::Game
