/*
 * Checks how templates written as XML become trees of nodes with components, and how the checker
 * reports mistakes in them. The fixture gives Templates a source that reads the `files` map and a
 * layout handler that records attributes in `layout`. Instantiate looks names up through that
 * source, and the tests then find nodes in the built tree and read the fields of the small
 * components declared first. Check takes its text directly, yet the templates it includes still
 * come from the same source. Faults logged while building are counted in the shared fixture's
 * `errors`.
 */
#include <gtest/gtest.h>

#include <map>

#include "stage/StageFixture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

enum class Align { Left, Center, Right };

}  // namespace

// These are the words a template may write: "Left" becomes Align::Left, while "Middle" is reported
// as an unknown name.
ENUM_NAMES(Align, Left, Center, Right);

namespace {

/// A text with a colour, an alignment and a sprite.
class Label : public Component {
    STAGE_COMPONENT(Label)
public:
    std::string text;
    Core::Color color;
    Align align = Align::Center;
    std::string sprite;
    int size = 10;
    void Bind(Core::Fields& fields) override { FIELDS(fields, text, color, align, sprite, size); }
};
STAGE_REGISTER(Label);

/// A window frame whose title must be bound.
class Frame : public Component {
    STAGE_COMPONENT(Frame)
public:
    // A template names the member without its underscore, as in `title="#title"`. The path leads
    // to a node, and the type of the reference decides what is taken from it: here the Label on
    // that node, for `_body` the node itself.
    Ref<Label> _title;
    Ref<Node> _body;
    bool boundWhenCreated = false;
    void Bind(Core::Fields& fields) override {
        // An unbound `_title` is a fault that the checker reports; `_body` carries no such demand.
        REQUIRED(fields, _title);
        FIELDS(fields, _body);
    }
    void OnCreated() override { boundWhenCreated = static_cast<bool>(_title); }
};
STAGE_REGISTER(Frame);

/// The question window's own behaviour.
class Question : public Component {
    STAGE_COMPONENT(Question)
public:
    Ref<Label> _question;
    Ref<Node> _yes;
    void Bind(Core::Fields& fields) override { FIELDS(fields, _question, _yes); }
};
STAGE_REGISTER(Question);

/// A cell that lists nodes of its own.
class Marked : public Component {
    STAGE_COMPONENT(Marked)
public:
    // One attribute holds the whole list: the paths in `marks="#a #b"` are separated by a space
    // and keep their order.
    std::vector<Ref<Node>> _marks;
    void Bind(Core::Fields& fields) override { FIELDS(fields, _marks); }
};
STAGE_REGISTER(Marked);

// The templates by name, as the source sees them. `from` builds on another template; a child named
// like one in the base changes that node, so the `title` in QuestionWindow replaces the text and
// keeps the colour. `Into` puts its nodes under the node marked with that slot. A dotted name can
// mean two things: kit/Button.green is the variant green inside kit/Button, while kit/Badge.red is
// a template stored under its full name. std::less<> lets find take a string_view without building
// a string.
const std::map<std::string, std::string, std::less<>> files = {
    {"kit/Cell", R"(<Node name="Cell">
  <Marked marks="#a #b"/>
  <Node name="a"/>
  <Node name="b"/>
</Node>)"},
    {"Row", R"(<Node name="Row">
  <Node name="first" from="kit/Cell"/>
  <Node name="second" from="kit/Cell"/>
</Node>)"},
    {"kit/Window", R"(<Node name="Window">
  <Frame title="#title" body="#body"/>
  <Node name="title"><Label text="Title" color="#FFFFFF"/></Node>
  <Node name="body" slot="body"/>
</Node>)"},
    {"kit/Button", R"(<Node name="Button" size="200 80">
  <Label text="OK" color="#0000FF" align="Left" sprite="kit/button"/>
  <Variant name="green">
    <Label color="#00FF00" sprite="kit/button_green"/>
  </Variant>
</Node>)"},
    {"QuestionWindow", R"(<Node name="QuestionWindow" from="kit/Window" size="880 640">
  <Question question="#question" yes="#yes"/>
  <Into slot="body">
    <Node name="question" from="kit/Button" anchor="top"/>
    <Node name="yes" from="kit/Button.green" anchor="bottom" at="0 60"/>
  </Into>
  <Node name="title" scale="2"><Label text="Really?"/></Node>
</Node>)"},
    {"Loop", R"(<Node name="Loop" from="Loop"/>)"},
    {"kit/Badge.red", R"(<Node name="Badge"><Label color="#FF0000"/></Node>)"},
    {"Deeper", R"(<Node name="Deeper" from="QuestionWindow">
  <Node name="body/yes"><Label text="Yes!"/></Node>
  <Node name="extra" from="kit/Badge.red"/>
</Node>)"},
};

class TemplateTest : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            auto it = files.find(name);
            // The found text is wrapped in an optional explicitly because nullopt and a string
            // have no common type for the conditional.
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        // The list says which attributes the handler takes over; without it they would be unknown
        // attributes on a node element. Entries are keyed by node and attribute, so `at` on the
        // node `yes` lands in "yes.at".
        Templates::SetLayoutHandler({{"size", "anchor", "at"}, [this](Node& node, const Templates::Attributes& a) {
                                         for (auto& [k, v] : a) layout[node.Name() + "." + k] = v;
                                     }});
    }
    // Source and handler are set on Templates itself, not on this object, and the handler captures
    // `this`. Clearing both here keeps it from being called after `layout` is gone.
    void TearDown() override {
        Templates::SetSource({});
        Templates::SetLayoutHandler({});
        StageTest::TearDown();
    }
    std::map<std::string, std::string> layout;
};

TEST_F(TemplateTest, AnInstanceComposesItsBaseSlotsVariantsAndReferences) {
    auto window = Templates::Instantiate("QuestionWindow");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Name(), "QuestionWindow");
    auto question = window->Find("body/question");
    auto yes = window->Find("body/yes");
    ASSERT_TRUE(question && yes);

    auto frame = window->GetComponent<Frame>();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->_title, window->Find("title")->GetComponent<Label>());
    EXPECT_EQ(frame->_body, window->Find("body"));
    EXPECT_TRUE(frame->boundWhenCreated);  // fields come before the created hook

    auto own = window->GetComponent<Question>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->_question, question->GetComponent<Label>());  // "#question" found below the root
    EXPECT_EQ(own->_yes, yes);

    auto title = frame->_title;
    EXPECT_EQ(title->text, "Really?");                   // overridden
    EXPECT_EQ(title->color, (Core::Color{1, 1, 1, 1}));  // kept from the base
    EXPECT_EQ(window->Find("title")->LocalScale(), glm::vec3(2));
    EXPECT_EQ(question->GetComponent<Label>()->color, (Core::Color{0, 0, 1, 1}));
    EXPECT_EQ(question->GetComponent<Label>()->align, Align::Left);
    // The variant's Label changes colour and sprite on top of the button's own; the size "200 80"
    // expected below still comes from the plain button.
    EXPECT_EQ(yes->GetComponent<Label>()->color, (Core::Color{0, 1, 0, 1}));  // the green variant
    EXPECT_EQ(yes->GetComponent<Label>()->sprite, "kit/button_green");

    EXPECT_EQ(layout["QuestionWindow.size"], "880 640");
    // The button's size is recorded under `yes`, the name that the including template gives the
    // node, and not under "Button".
    EXPECT_EQ(layout["yes.size"], "200 80");
    EXPECT_EQ(layout["yes.at"], "0 60");
    EXPECT_EQ(layout["question.anchor"], "top");
    EXPECT_TRUE(errors.empty());
}

TEST_F(TemplateTest, AListOfReferencesInAnIncludedTemplateFindsTheNodesOfItsOwnInstance) {
    auto row = Templates::Instantiate("Row");
    ASSERT_TRUE(row);
    for (const char* cell : {"first", "second"}) {
        auto marked = row->Find(cell)->GetComponent<Marked>();
        ASSERT_TRUE(marked);
        // The names a and b occur in both cells, so a search over the whole row could bind the
        // second cell to the nodes of the first; comparing cell by cell rules that out. The size
        // is asserted first because the elements are indexed next.
        ASSERT_EQ(marked->_marks.size(), 2u) << cell;
        EXPECT_EQ(marked->_marks[0], row->Find(std::string(cell) + "/a")) << cell;
        EXPECT_EQ(marked->_marks[1], row->Find(std::string(cell) + "/b")) << cell;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TemplateTest, PathsChangeDeeperNodesAndDottedNamesMayBeWholeTemplates) {
    auto deeper = Templates::Instantiate("Deeper");
    ASSERT_TRUE(deeper);
    // The change reaches through two levels: `yes` is added by QuestionWindow and its green comes
    // from kit/Button, so the text alone is replaced.
    EXPECT_EQ(deeper->Find("body/yes")->GetComponent<Label>()->text, "Yes!");
    EXPECT_EQ(deeper->Find("body/yes")->GetComponent<Label>()->color, (Core::Color{0, 1, 0, 1}));
    EXPECT_EQ(deeper->Find("extra")->GetComponent<Label>()->color, (Core::Color{1, 0, 0, 1}));
    EXPECT_EQ(deeper->GetComponent<Question>()->_yes, deeper->Find("body/yes"));
    EXPECT_TRUE(errors.empty());
    // This text is handed over directly, but its base is fetched from the source, and the path is
    // tried against the nodes of that base.
    auto found = Templates::Check("bad", "<Node from=\"QuestionWindow\">\n<Node name=\"body/no\"/></Node>", {});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].reason, "no node 'body/no' to change");
}

TEST_F(TemplateTest, InstancesAreIndependentAndUnknownNamesFail) {
    auto parent = Node::Create("canvas");
    auto a = Templates::Instantiate("QuestionWindow", parent);
    auto b = Templates::Instantiate("QuestionWindow", parent);
    EXPECT_EQ(parent->ChildCount(), 2u);
    EXPECT_EQ(a->GetComponent<Frame>()->_title->GetNode().Parent(), a);
    EXPECT_EQ(b->GetComponent<Frame>()->_title->GetNode().Parent(), b);
    EXPECT_FALSE(Templates::Instantiate("Nope"));
    EXPECT_EQ(errors.size(), 1u);
    Templates::Instantiate("Loop");  // what can be built is built; the fault is logged
    EXPECT_EQ(errors.size(), 2u);
}

// What one instance worked out for the next stays its template's own: a base built first keeps
// its values when later built inside others that change them, and each build hears the layout
// handler of its time.
TEST_F(TemplateTest, LaterInstancesKeepTheirTemplatesValuesAndHearANewLayoutHandler) {
    // The second pass repeats the builds after Deeper has already changed the text and colour of
    // `yes`, so values leaking back into kit/Button would show there or in `again`.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        auto button = Templates::Instantiate("kit/Button");
        auto deeper = Templates::Instantiate("Deeper");
        auto again = Templates::Instantiate("kit/Button");
        ASSERT_TRUE(button && deeper && again);
        for (const auto& plain : {button, again}) {
            EXPECT_EQ(plain->GetComponent<Label>()->text, "OK");
            EXPECT_EQ(plain->GetComponent<Label>()->color, (Core::Color{0, 0, 1, 1}));
        }
        EXPECT_EQ(deeper->Find("body/yes")->GetComponent<Label>()->text, "Yes!");
        EXPECT_EQ(deeper->Find("body/yes")->GetComponent<Label>()->color, (Core::Color{0, 1, 0, 1}));
        EXPECT_EQ(deeper->Find("body/question")->GetComponent<Label>()->text, "OK");
        EXPECT_EQ(deeper->Find("title")->GetComponent<Label>()->text, "Really?");
    }
    EXPECT_TRUE(errors.empty());

    layout.clear();
    Templates::SetLayoutHandler({{"size"}, [this](Node& node, const Templates::Attributes& a) {
                                     for (auto& [k, v] : a) layout[node.Name() + ".new." + k] = v;
                                 }});
    ASSERT_TRUE(Templates::Instantiate("Deeper"));
    EXPECT_EQ(layout["Deeper.new.size"], "880 640");
    // count is used because operator[] would insert the missing key.
    EXPECT_EQ(layout.count("question.new.anchor"), 0u);
    // Deeper brings in `anchor` on the question node, and `anchor` and `at` on `yes`: 1 + 2 = 3
    // attributes that the new handler does not take.
    EXPECT_EQ(errors.size(), 3u) << "anchor and at are no longer layout attributes";
}

TEST_F(TemplateTest, TypedInstancesGiveTheRootComponentOrNothing) {
    auto parent = Node::Create("canvas");
    auto frame = Templates::Instantiate<Frame>("kit/Window", parent);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetNode().Parent(), parent);
    EXPECT_EQ(frame->_title->GetNode().Name(), "title");
    EXPECT_TRUE(errors.empty());

    // A Label exists deeper in the window, but only the root's components count.
    EXPECT_FALSE(Templates::Instantiate<Label>("kit/Window", parent));
    // The failed request is logged and gives back an empty reference. The message is searched for,
    // not compared whole, so text around it may vary.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'kit/Window' has no Label on its root"), std::string::npos) << errors[0];
    // The destroyed instance still counts as a child until it is released: one window from the
    // Frame call and one from the refused Label call.
    ASSERT_EQ(parent->ChildCount(), 2u);
    EXPECT_TRUE(parent->Child(1)->IsDestroyed());  // the unwanted instance does not stay

    EXPECT_FALSE(Templates::Instantiate<Frame>("Nope", parent));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TemplateTest, TheCheckerFindsEachFaultWithItsLine) {
    struct Case {
        const char* name;
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"xml", "<Node name=\"a\">\n<Label>\n</Node>", 3, "XML: "},
        {"root", "<Thing/>", 1, "a template is one <Node> element"},
        {"component", "<Node>\n  <Lable text=\"x\"/>\n</Node>", 2, "unknown component 'Lable'"},
        {"field", "<Node>\n  <Label txt=\"x\"/>\n</Node>", 2, "'Label' has no field 'txt'"},
        {"number", "<Node><Label size=\"big\"/></Node>", 1, "Label.size: expects a whole number"},
        {"colour", "<Node><Label color=\"#12\"/></Node>", 1, "Label.color: expects a colour #RRGGBB or #RRGGBBAA"},
        {"enum", "<Node><Label align=\"Middle\"/></Node>", 1, "Label.align: unknown name"},
        {"path", "<Node><Question yes=\"#nowhere\"/></Node>", 1,
         "Question.yes: nothing of the right type at '#nowhere'"},
        {"type", "<Node>\n<Question question=\"#x\"/>\n<Node name=\"x\"/>\n</Node>", 2,
         "Question.question: nothing of the right type at '#x'"},
        {"plain", "<Node><Question yes=\"yes\"/></Node>", 1, "Question.yes: a reference is written #path"},
        {"required", "<Node>\n\n<Frame/></Node>", 3, "required field 'title' of 'Frame' is not bound"},
        {"sprite", "<Node>\n<Label sprite=\"kit/missing\"/></Node>", 2, "missing sprite 'kit/missing'"},
        {"sprite list", "<Node>\n<Label sprite=\" kit/a kit/missing kit/b\"/></Node>", 2,
         "missing sprite 'kit/missing'"},
        {"template", "<Node>\n<Node from=\"kit/Nope\"/></Node>", 2, "unknown template 'kit/Nope'"},
        {"variant", "<Node>\n<Node from=\"kit/Button.red\"/></Node>", 2, "template 'kit/Button' has no variant 'red'"},
        {"slot", "<Node from=\"kit/Window\">\n<Into slot=\"footer\"/></Node>", 2, "no slot 'footer' to fill"},
        {"attribute", "<Node\n width=\"3\"/>", 1, "unknown attribute 'width' on <Node>"},
        {"nodeValue", "<Node active=\"maybe\"/>", 1, "bad value 'maybe' for 'active'"},
        {"cycle", "<Node from=\"cycle\"/>", 1, "template 'cycle' includes itself"},
    };
    CheckContext context;
    // Names under kit/ exist, except kit/missing. The value in "sprite list" holds three names
    // split at spaces, and the middle one is reported. substr(0, 4) also works on shorter names,
    // since it stops at their end.
    context.spriteExists = [](std::string_view name) { return name.substr(0, 4) == "kit/" && name != "kit/missing"; };
    for (auto& c : cases) {
        auto found = Templates::Check(c.name, c.text, context);
        // This must hold before found[0] is read; faults after the first are not looked at.
        ASSERT_FALSE(found.empty()) << c.name;
        EXPECT_EQ(found[0].file, c.name);
        EXPECT_EQ(found[0].line, c.line) << c.name;
        // The beginning alone is compared, so "XML: " matches whatever wording follows it.
        EXPECT_EQ(found[0].reason.substr(0, std::string(c.reason).size()), c.reason)
            << c.name << ": " << found[0].reason;
    }
    for (auto& [name, text] : files) {
        // Loop includes itself and would be reported; the other templates must give no fault under
        // the same context.
        if (name == "Loop") continue;
        EXPECT_EQ(Templates::Check(name, text, context), std::vector<TemplateError>{}) << name;
    }
}

// The kind of asset a field names comes from its component's Bind, not from the key's spelling:
// an AudioSource's `clip` and a Button's `clickSound` are sounds, a Text's `font` is a font, and
// an Animator's `inline` list names the clips its states play.
TEST_F(TemplateTest, FieldsMarkedAsAssetsAreCheckedAgainstTheirKind) {
    CheckContext context;
    // There is one known name for each kind, so a field checked against the wrong lookup fails:
    // kit/click is a sound but not a clip.
    context.soundExists = [](std::string_view name) { return name == "kit/click"; };
    context.clipExists = [](std::string_view name) { return name == "kit/Show"; };
    context.fontExists = [](std::string_view name) { return name == "Nunito-Black"; };
    const struct {
        const char* text;
        const char* fault;  // empty when the template is sound
    } cases[] = {
        {"<Node><AudioSource clip=\"kit/click\"/></Node>", ""},
        {"<Node><AudioSource clip=\"kit/none\"/></Node>", "missing sound 'kit/none'"},
        {"<Node><Button clickSound=\"kit/click\"/></Node>", ""},
        {"<Node><Button clickSound=\"kit/none\"/></Node>", "missing sound 'kit/none'"},
        {"<Node><Text font=\"Nunito-Black\"/></Node>", ""},
        {"<Node><Text font=\"Nunito-Thin\"/></Node>", "missing font 'Nunito-Thin'"},
        {"<Node><Animator inline=\"state Show kit/Show\"/></Node>", ""},
        {"<Node><Animator inline=\"state Show kit/Show; state Hide kit/Hide speed 2\"/></Node>",
         "missing clip 'kit/Hide' of state 'Hide'"},
        {"<Node><Animator inline=\"state Show kit/Show; go Show\"/></Node>", "state list: "},
    };
    for (auto& c : cases) {
        auto found = Templates::Check("sounds", c.text, context);
        if (!*c.fault) {
            EXPECT_EQ(found, std::vector<TemplateError>{}) << c.text;
        } else {
            // Exactly one fault is expected: where two states are listed, the clip of Show is
            // found and the one of Hide is named, and a list that does not parse gives a single
            // fault of its own.
            ASSERT_EQ(found.size(), 1u) << c.text;
            EXPECT_EQ(found[0].reason.substr(0, std::string(c.fault).size()), c.fault) << found[0].reason;
            EXPECT_EQ(found[0].line, 1);
        }
    }
}

}  // namespace
