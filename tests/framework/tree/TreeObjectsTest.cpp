/*
 * Checks how disposal travels through a tree of plain objects and through components attached to
 * scene nodes. Leaf and MonoLeaf log when their own disposal is performed, so the logs show both
 * the order and whether anything ran twice. Ownership is tested across the two kinds as well, with
 * a plain object as the child of a component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tree/TMonoObject.h"
#include "framework/tree/TObject.h"
#include "stage/StageFixture.h"
#include "stage/scene/Node.h"

namespace Quorlin::Core::Testing {
namespace {

using CallLog = std::vector<std::string>;

class Leaf : public TObject {
public:
    Leaf(std::string name, CallLog& log) : _name(std::move(name)), _log(log) {}

protected:
    void PerformDispose() override { _log.push_back(_name); }

private:
    std::string _name;
    CallLog& _log;
};

// AddComponent passes MonoLeaf no arguments, so its log cannot be handed in and is shared by the
// whole process. A test must clear it first.
CallLog& MonoLog() {
    static CallLog log;
    return log;
}

class MonoLeaf : public TMonoObject {
    STAGE_COMPONENT(MonoLeaf)

protected:
    void PerformCreate() override { MonoLog().push_back("create " + Name()); }
    void PerformPostCreate() override { MonoLog().push_back("post " + Name()); }
    void PerformDispose() override { MonoLog().push_back("dispose " + Name()); }
};

using TreeObjectsTest = Stage::Testing::StageTest;

TEST_F(TreeObjectsTest, DisposingAParentDisposesEachChildOnceFirst) {
    CallLog log;
    auto root = MakeShared<Leaf>("root", log);
    auto a = TObject::Create<Leaf>(Ref<IObject>(root), "a", log);
    auto b = TObject::Create<Leaf>(Ref<IObject>(root), "b", log);
    // Create has already put a under root, so adding it again must not count it twice: the count
    // is 2, not 3.
    root->AddChild(Ref<IObject>(a));
    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(a->Parent().Get(), static_cast<IObject*>(root.Get()));

    // Once detached, b no longer belongs to root and outlives its disposal.
    b->SetParent(nullptr);
    EXPECT_EQ(root->ChildCount(), 1u);

    root->Dispose();
    root->Dispose();
    EXPECT_EQ(log, (CallLog{"a", "root"}));
    EXPECT_TRUE(a->Disposed());
    EXPECT_FALSE(b->Disposed());
}

TEST_F(TreeObjectsTest, AComponentEndsWithItsNodeAndTakesItsChildren) {
    MonoLog().clear();
    auto node = Stage::Node::Create("box");
    auto box = node->AddComponent<MonoLeaf>();
    CallLog log;
    auto child = TObject::Create<Leaf>(Ref<IObject>(box), "child", log);
    Frames(1);
    EXPECT_EQ(box->Name(), "box");
    box->Dispose();
    EXPECT_EQ(log, CallLog{"child"});
    EXPECT_EQ(MonoLog(), (CallLog{"create box", "post box", "dispose box"}));
    EXPECT_TRUE(node->IsDestroyed());

    auto other = Stage::Node::Create("other");
    other->AddComponent<MonoLeaf>();
    // The other direction: here the node is destroyed, and the component is disposed with it.
    other->Destroy();
    EXPECT_EQ(MonoLog().back(), "dispose other");
}

}  // namespace
}  // namespace Quorlin::Core::Testing
