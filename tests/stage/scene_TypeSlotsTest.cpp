#include <gtest/gtest.h>

#include "stage/StageFixture.h"
#include "stage/scene/Node.h"
#include "stage/scene/TypeSlots.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

class Base : public Component {
    STAGE_COMPONENT(Base)
};
class Derived : public Base {
    STAGE_COMPONENT(Derived)
};
class Other : public Component {
    STAGE_COMPONENT(Other)
};
/// A second base with data of its own comes first, so the component part does not start the object.
struct Payload {
    virtual ~Payload() = default;
    double weight = 1.0;
};
class Laden : public Payload, public Derived {
    STAGE_COMPONENT(Laden)
};

using TypeSlotsTest = Stage::Testing::StageTest;

template <class T>
void ExpectSameCasts(const Node& node) {
    for (const auto& component : node.Components())
        EXPECT_EQ(SlotCast<T>(component.Get()), dynamic_cast<T*>(component.Get()))
            << component->TypeName() << " as " << T::StaticTypeName;
}

template <class T>
void ExpectSameComponentCasts(const Node& node, const char* as) {
    for (const auto& component : node.Components())
        EXPECT_EQ(ComponentCast<T>(component.Get()), dynamic_cast<T*>(component.Get()))
            << component->TypeName() << " as " << as;
}

}  // namespace

TEST_F(TypeSlotsTest, ComponentCastsAnswerAsDynamicCastsDoForComponentsAndInterfaces) {
    auto node = Node::Create("node");
    node->AddComponent<Other>();
    node->AddComponent<Laden>();
    node->AddComponent<Derived>();
    for (int round = 0; round < 2; ++round) {
        ExpectSameComponentCasts<Base>(*node, "Base");
        ExpectSameComponentCasts<Laden>(*node, "Laden");
        ExpectSameComponentCasts<Other>(*node, "Other");
        ExpectSameComponentCasts<Payload>(*node, "Payload");  // no component: a cast across
    }
    EXPECT_EQ(ComponentCast<Base>(nullptr), nullptr);
}

TEST_F(TypeSlotsTest, CastsAnswerAsDynamicCastsDoFirstAndFromTheSlots) {
    auto node = Node::Create("node");
    node->AddComponent<Other>();
    node->AddComponent<Laden>();
    node->AddComponent<Derived>();
    node->AddComponent<Base>();
    for (int round = 0; round < 2; ++round) {
        ExpectSameCasts<Base>(*node);
        ExpectSameCasts<Derived>(*node);
        ExpectSameCasts<Laden>(*node);
        ExpectSameCasts<Other>(*node);
    }
    EXPECT_EQ(SlotCast<Base>(nullptr), nullptr);
}

TEST_F(TypeSlotsTest, FindComponentSkipsDestroyedComponents) {
    auto node = Node::Create("node");
    auto first = node->AddComponent<Derived>();
    auto second = node->AddComponent<Laden>();
    EXPECT_EQ(FindComponent<Base>(*node), first.Get());
    first->Destroy();
    EXPECT_EQ(FindComponent<Base>(*node), static_cast<Base*>(second.Get()));
    EXPECT_EQ(FindComponent<Other>(*node), nullptr);
}

TEST_F(TypeSlotsTest, TwoTypesShareAPairAndAThirdDisplacesTheOneMetLongestAgo) {
    auto node = Node::Create("node");
    auto base = node->AddComponent<Base>();
    auto other = node->AddComponent<Other>();
    auto derived = node->AddComponent<Derived>();
    TypeSlots<int, 0> slots;  // one pair: every type picks it
    int asked = 0;
    auto nameLength = [&](const Component& c) {
        ++asked;
        return static_cast<int>(c.TypeName().size());
    };
    // Two types met in turn, as a walk over a node's components meets them, are asked once each.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(slots.Get(*base, nameLength), 4);
        EXPECT_EQ(slots.Get(*other, nameLength), 5);
    }
    EXPECT_EQ(asked, 2);
    // Base was met before Other: a third type takes its slot, and Other keeps its own.
    EXPECT_EQ(slots.Get(*derived, nameLength), 7);
    EXPECT_EQ(slots.Get(*other, nameLength), 5);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(slots.Get(*base, nameLength), 4);
    EXPECT_EQ(asked, 4);
    // Derived was met longest ago now; Other, met since, stays.
    EXPECT_EQ(slots.Get(*other, nameLength), 5);
    EXPECT_EQ(slots.Get(*derived, nameLength), 7);
    EXPECT_EQ(asked, 5);
}
