/*
 * Checks that an object's fields survive the way into a FieldTree and back, and what happens to
 * references to other objects on that way. ToTree writes the fields that Bind lists, the tree can
 * then be edited, and FromTree reads it into an object. References travel in the tree as shared
 * pointers, which lets a copy be pointed at copied children; JSON leaves them out.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/fields/Json.h"
#include "base/fields/TreeReader.h"
#include "base/fields/TreeWriter.h"

using namespace Quorlin::Core;

namespace {

struct Part : Object {
    std::string name;
    explicit Part(std::string n = {}) : name(std::move(n)) {}
};
// A second, unrelated Object type, there to be refused where a Part is expected.
struct Other : Object {};

/// Stands for a component with references to its own children and to outside objects.
struct Widget {
    std::string label;
    std::optional<int> badge;
    glm::vec2 size{10, 20};
    Color tint;
    Ref<Part> icon;
    Shared<Part> owned;
    Ref<Part> outside;
    std::vector<Ref<Part>> parts;
    InsertionMap<std::string, int> order;
    // The listed names become the keys of the tree, which is why the tests can look up "icon" or
    // "badge". A member missing from this list would not be copied.
    void Bind(Fields& fields) { FIELDS(fields, label, badge, size, tint, icon, owned, outside, parts, order); }
};

}  // namespace

TEST(FieldTree, CloneRemapsInnerReferencesAndKeepsTheRest) {
    auto icon = MakeShared<Part>("icon");
    auto body = MakeShared<Part>("body");
    auto world = MakeShared<Part>("world");
    Widget source;
    source.label = "Play";
    // Zero is a value, not an absence: the copy must hold 0 and not an empty optional.
    source.badge = 0;
    source.size = {120, 40};
    source.tint = {0.1f, 0.2f, 0.3f, 0.4f};
    source.icon = icon;
    source.owned = body;
    source.outside = world;
    source.parts = {icon, body};
    // Inserted against the alphabet, so a map that sorts its keys would be caught by the check for
    // "z" before "a".
    source.order["z"] = 1;
    source.order["a"] = 2;

    FieldTree tree = ToTree(source);
    auto iconCopy = MakeShared<Part>("icon copy");
    auto bodyCopy = MakeShared<Part>("body copy");
    // Maps originals to their copies by address. The object "world" is left out on purpose, so the
    // reference to it must come through unchanged.
    std::map<Object*, std::shared_ptr<Object>> remap{{icon.Get(), iconCopy.Std()}, {body.Get(), bodyCopy.Std()}};
    // The visitor gets the pointer by reference, so assigning to it changes the tree. The icon and
    // the body each occur twice, once as a field and once in the list, and both places must be
    // redirected.
    tree.VisitObjects([&](std::shared_ptr<Object>& object) {
        if (auto it = remap.find(object.get()); it != remap.end()) object = it->second;
    });

    Widget copy;
    std::string error;
    ASSERT_TRUE(FromTree(tree, copy, &error)) << error;
    EXPECT_EQ(copy.label, "Play");
    EXPECT_EQ(copy.badge, 0);
    EXPECT_EQ(copy.size, glm::vec2(120, 40));
    EXPECT_EQ(copy.tint, source.tint);
    EXPECT_EQ(copy.icon.Get(), iconCopy.Get());
    EXPECT_EQ(copy.owned.Get(), bodyCopy.Get());
    EXPECT_EQ(copy.outside.Get(), world.Get());
    ASSERT_EQ(copy.parts.size(), 2u);
    EXPECT_EQ(copy.parts[1].Get(), bodyCopy.Get());
    std::vector<std::string> keys;
    for (auto& [key, value] : copy.order) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(ToTree(source), ToTree(source));
}

TEST(FieldTree, ReferencesMustFitAndEmptyOnesClear) {
    Widget widget;
    widget.icon = MakeShared<Part>("kept until cleared");
    auto holder = widget.icon.Lock();
    FieldTree tree = FieldTree::MakeMap();
    // A key that is present with a null object clears the field. The other fields have no key in
    // this tree, and reading it succeeds all the same.
    tree.Members().Insert("icon", FieldTree(std::shared_ptr<Object>()));
    ASSERT_TRUE(FromTree(tree, widget));
    EXPECT_FALSE(widget.icon);

    auto wrong = std::make_shared<Other>();
    // The cast to Object hides the real type from the compiler, so only a check while reading can
    // notice that this is no Part.
    tree.Members().Insert("icon", FieldTree(std::static_pointer_cast<Object>(wrong)));
    std::string error;
    EXPECT_FALSE(FromTree(tree, widget, &error));
    EXPECT_EQ(error, "field 'icon': refers to an object of another type");
}

TEST(FieldTree, AbsentOptionalsStayAbsentAndJsonReadsIgnoreReferences) {
    Widget widget;
    FieldTree tree = ToTree(widget);
    // An empty optional writes no key, while an empty text is still written as a text.
    EXPECT_EQ(tree.Find("badge"), nullptr);
    ASSERT_NE(tree.Find("label"), nullptr);
    EXPECT_EQ(tree.Find("label")->GetKind(), FieldTree::Kind::Text);

    auto part = MakeShared<Part>();
    widget.icon = part;
    // The JSON has a text under "icon". Reading must neither fail on it nor touch the reference
    // already held, and writing leaves the key out.
    ASSERT_TRUE(Json::FromJson(R"({"icon":"#path","label":"x"})", widget));
    EXPECT_EQ(widget.icon.Get(), part.Get());
    EXPECT_EQ(Json::ToJson(widget).find("icon"), std::string::npos);
}
