/*
 * Exercises the node tree: how transforms compose down it and how nodes are moved between parents,
 * found, ordered, switched off and copied. The tests build small trees with Node::Create and
 * compare what the nodes report with values worked out by hand or with matrices multiplied in the
 * test. Linker stands in where a test needs a component on a node, to see it enabled and disabled
 * and to see which references a clone follows. Refused calls show up in `errors`, which comes with
 * the shared fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "stage/StageFixture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

/// Holds references to nodes and components, inside and outside its own subtree.
class Linker : public Component {
    STAGE_COMPONENT(Linker)
public:
    // Lists the members that the clone test expects to find again in the copy, references
    // included. `created` is not among them, so it counts just the hook calls of its own object: a
    // clone starts at 0 and ends at 1.
    void Bind(Core::Fields& fields) override {
        FIELDS(fields, label, count, tint, _target, _partner, _outside, _stops);
    }
    std::string label;
    int count = 0;
    Core::Color tint;
    Ref<Node> _target;
    Ref<Linker> _partner;
    Ref<Node> _outside;
    std::vector<Ref<Node>> _stops;  // references inside a list are remapped too
    int created = 0;
    void OnCreated() override { ++created; }
};
STAGE_REGISTER(Linker);

class SceneTree : public Stage::Testing::StageTest {};

void ExpectPlacedNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SceneTree, WorldTransformsComposeAndInvert) {
    auto parent = Node::Create("p");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    auto child = Node::Create("c", parent);
    child->SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees
    // to (0, 2, 0) and moves with the parent to (10, 2, 0).
    ExpectPlacedNear(child->Position(), {10, 2, 0});
    ExpectPlacedNear(child->InverseTransformPoint(child->Position()), {0, 0, 0});
    ExpectPlacedNear(child->EulerAngles(), {0, 0, 90});
    ExpectPlacedNear(child->LossyScale(), {2, 2, 2});

    child->SetPosition({10, 0, 0});
    ExpectPlacedNear(child->LocalPosition(), {0, 0, 0});
    // The version must change although the child itself is not touched, because moving an ancestor
    // alters the child's world transform.
    auto version = child->TransformVersion();
    parent->SetLocalPosition({0, 0, 0});
    EXPECT_NE(child->TransformVersion(), version);
    ExpectPlacedNear(child->Position(), {0, 0, 0});
}

TEST_F(SceneTree, TheMatricesAreTheProductsOfTranslationRotationAndScaleToTheBit) {
    // The products as they read: translation x rotation x scale, and the inverse the other way round.
    auto composed = [](const Node& node) {
        // The comparison below is exact, so the order of the factors matters: another grouping
        // could round differently. A rotation matrix is inverted by its transpose, which needs no
        // division.
        const glm::mat4 rotation = glm::mat4_cast(node.LocalRotation());
        const glm::vec3 s = node.LocalScale();
        const glm::vec3 inverseScale(s.x == 0 ? 0 : 1 / s.x, s.y == 0 ? 0 : 1 / s.y, s.z == 0 ? 0 : 1 / s.z);
        return std::pair{
            glm::translate(glm::mat4(1.0f), node.LocalPosition()) * rotation * glm::scale(glm::mat4(1.0f), s),
            glm::scale(glm::mat4(1.0f), inverseScale) * glm::transpose(rotation) *
                glm::translate(glm::mat4(1.0f), -node.LocalPosition())};
    };
    const struct {
        glm::vec3 position, angles, scale;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{10.25f, -3.5f, 7}, {0, 0, 33.3f}, {2, 2, 1}},
        {{-0.1f, 0.2f, 0.3f}, {12, 250, -71}, {0.9f, -1.7f, 3}},
        {{5, 3, 0}, {0, 180, 0}, {0, 1, 1}},  // a scale of 0 leaves 0 in the inverse
    };
    auto root = Node::Create("root");
    root->SetLocalPosition({1, 2, 3});
    root->SetLocalEulerAngles({0, 0, 45});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position.x);
        auto node = Node::Create("node", root);
        node->SetLocalPosition(c.position);
        node->SetLocalEulerAngles(c.angles);
        node->SetLocalScale(c.scale);
        const auto [local, inverse] = composed(*node);
        const auto [rootLocal, rootInverse] = composed(*root);
        EXPECT_EQ(root->LocalToWorld(), rootLocal);
        EXPECT_EQ(node->LocalToWorld(), rootLocal * local);
        // The inverses join in the opposite order: a world point is first brought into the root's
        // space, then into the node's.
        EXPECT_EQ(node->WorldToLocal(), inverse * rootInverse);
    }
}

TEST_F(SceneTree, ZeroScaleKeepsTheInverseFinite) {
    auto parent = Node::Create("p");
    parent->SetLocalScale({0, 1, 1});
    auto child = Node::Create("c", parent);
    auto inverse = child->WorldToLocal();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(inverse[i][j]));
    // The parent's x scale of 0 has 0 as its inverse, so x = 5 becomes 0 instead of infinity,
    // while y passes through a scale of 1 and stays 3.
    auto local = child->InverseTransformPoint({5, 3, 0});
    EXPECT_TRUE(std::isfinite(local.x));
    EXPECT_FLOAT_EQ(local.y, 3);
    child->SetPosition({5, 3, 0});
    EXPECT_TRUE(std::isfinite(child->LocalPosition().x));
}

TEST_F(SceneTree, EulerAnglesReadBackWithinOneTurn) {
    auto node = Node::Create("n");
    struct Case {
        float set, read;
    };
    // Angles are read back between 0 and 360: 450 - 360 = 90, and -5630 + 16 * 360 = 130.
    for (auto c : {Case{0, 0}, Case{-90, 270}, Case{450, 90}, Case{200, 200}, Case{-5630, 130}}) {
        node->SetLocalEulerAngles({0, 0, c.set});
        EXPECT_NEAR(node->LocalEulerAngles().z, c.read, 1e-2f) << c.set;
    }
}

TEST_F(SceneTree, ReparentingWithAndWithoutKeepingTheWorldPosition) {
    auto a = Node::Create("a");
    a->SetLocalPosition({5, 5, 0});
    auto b = Node::Create("b");
    b->SetLocalPosition({-3, 0, 0});
    b->SetLocalScale({2, 2, 1});
    auto n = Node::Create("n", a);
    n->SetLocalPosition({1, 0, 0});

    // Keeping the world position means solving for new local values: the world point (6, 5, 0)
    // seen from b at (-3, 0, 0) with scale 2 is (9 / 2, 5 / 2, 0), and the local scale becomes 0.5
    // to cancel b's 2.
    n->SetParent(b, true);
    ExpectPlacedNear(n->Position(), {6, 5, 0});
    ExpectPlacedNear(n->LossyScale(), {1, 1, 1});
    EXPECT_EQ(n->Parent(), b);
    EXPECT_EQ(a->ChildCount(), 0u);

    n->SetParent(a, false);
    ExpectPlacedNear(n->LocalPosition(), {4.5f, 2.5f, 0});  // the local values stay as they were
    ExpectPlacedNear(n->LossyScale(), {0.5f, 0.5f, 1});

    // The local (4.5, 2.5, 0) now counts from a at (5, 5, 0), so the world position is (9.5, 7.5,
    // 0), and detaching with the flag set keeps it.
    n->SetParent({}, true);
    EXPECT_FALSE(n->Parent());
    ExpectPlacedNear(n->Position(), {9.5f, 7.5f, 0});

    n->SetParent(a);
    a->SetParent(n);  // a cycle is refused
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(n->Parent(), a);
}

TEST_F(SceneTree, ReparentingUnderAnInactiveParentDisables) {
    auto off = Node::Create("off");
    off->SetActive(false);
    auto n = Node::Create("n");
    auto linker = n->AddComponent<Linker>();
    // The node's own flag stays on; the inactive parent alone turns it and its component off, so
    // detaching is enough to bring the linker back.
    n->SetParent(off);
    EXPECT_FALSE(n->ActiveInHierarchy());
    EXPECT_FALSE(linker->IsActiveAndEnabled());
    n->SetParent({});
    EXPECT_TRUE(linker->IsActiveAndEnabled());
}

TEST_F(SceneTree, FindByNameAndPathAndOrderChildren) {
    auto root = Node::Create("Canvas");
    auto screen = Node::Create("Home", root);
    auto play = Node::Create("play", screen);
    auto other = Node::Create("other", screen);
    EXPECT_EQ(root->Find("Home/play"), play);
    EXPECT_EQ(root->Find(""), root);
    EXPECT_FALSE(root->Find("Home/nope"));
    // Find follows a path that starts at the direct children, so the bare name of a grandchild
    // misses; FindDeep looks further down.
    EXPECT_FALSE(root->Find("play"));
    EXPECT_EQ(root->FindDeep("other"), other);
    // A scene lookup begins with the root's name, as Path() does, while PathFrom leaves out the
    // node it starts from.
    EXPECT_EQ(World::Instance().MainScene().Find("Canvas/Home/play"), play);
    EXPECT_EQ(play->Path(), "Canvas/Home/play");
    EXPECT_EQ(play->PathFrom(*root), "Home/play");

    EXPECT_EQ(other->SiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_EQ(screen->Child(0), other);
    EXPECT_EQ(play->SiblingIndex(), 1);
    // An index past the end is clamped: with two children, 7 lands on 1.
    other->SetSiblingIndex(7);
    EXPECT_EQ(other->SiblingIndex(), 1);

    other->Destroy();
    EXPECT_FALSE(root->Find("Home/other"));  // gone for lookups at once, released later
}

TEST_F(SceneTree, LayersAndActiveFlags) {
    auto root = Node::Create("r");
    auto child = Node::Create("c", root);
    root->SetLayer(5, true);
    EXPECT_EQ(child->Layer(), 5);
    child->SetActive(false);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(SceneTree, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    auto outside = Node::Create("outside");
    auto original = Node::Create("window");
    original->SetLocalPosition({1, 2, 3});
    auto title = Node::Create("title", original);
    auto hidden = Node::Create("hidden", original);
    hidden->SetActive(false);
    auto owner = original->AddComponent<Linker>();
    auto partner = title->AddComponent<Linker>();
    owner->label = "hello";
    owner->count = 3;
    owner->tint = {0.5f, 0.25f, 1, 1};
    owner->_target = title;
    owner->_partner = partner;
    owner->_outside = outside;
    // The list mixes inner and outer nodes: the copy must remap entries 0 and 2, leave entry 1
    // alone and keep the order.
    owner->_stops = {hidden, outside, title};

    auto copy = original->Clone();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->LocalPosition(), original->LocalPosition());
    EXPECT_EQ(copy->ChildCount(), 2u);
    EXPECT_FALSE(copy->Find("hidden")->ActiveSelf());
    auto copied = copy->GetComponent<Linker>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->label, "hello");
    EXPECT_EQ(copied->count, 3);
    EXPECT_EQ(copied->tint, owner->tint);
    EXPECT_EQ(copied->_target, copy->Find("title"));
    EXPECT_EQ(copied->_partner, copy->Find("title")->GetComponent<Linker>());
    EXPECT_EQ(copied->_outside, outside);
    EXPECT_EQ(copied->_stops, (std::vector<Ref<Node>>{copy->Find("hidden"), outside, copy->Find("title")}));
    EXPECT_EQ(copied->created, 1);  // created once, after its fields were copied
}

}  // namespace
