#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "stage/StageFixture.h"
#include "stage/cloth/MeshCloth.h"
#include "stage/mesh/Mesh.h"
#include "stage/mesh/SkinnedMeshRenderer.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

/// A strip 2 units wide and 4 high, cut into 1 x 2 quads: vertices 0, 1 at the bottom (y -2),
/// 2, 3 in the middle (y 0), 4, 5 at the top (y 2). Its skeleton: "hips" at the bottom and
/// "chest" at the top, under its own root.
class Skinning : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        texture = Core::MakeShared<Texture>();
        sprite = Core::MakeShared<Sprite>("strip", texture, Rect{0, 0, 2, 4});
    }
    struct Skeleton {
        Ref<Node> root, hips, chest;
    };
    static Skeleton MakeSkeleton(const char* name) {
        Skeleton s;
        s.root = Node::Create(name);
        s.hips = Node::Create("hips", s.root);
        s.hips->SetLocalPosition({0, -2, 0});
        s.chest = Node::Create("chest", s.hips);
        s.chest->SetLocalPosition({0, 4, 0});
        return s;
    }
    Ref<SkinnedMeshRenderer> MakeStrip(const Skeleton& skeleton) {
        auto node = Node::Create("strip", skeleton.root);
        auto strip = node->AddComponent<SkinnedMeshRenderer>();
        strip->SetSprite(sprite);
        strip->SetGridCells({1, 2});
        strip->SetRootBone(skeleton.hips);
        strip->SetBones({skeleton.hips, skeleton.chest});
        return strip;
    }
    static glm::vec3 At(Ref<SkinnedMeshRenderer>& r, int vertex) { return r->WorldPositions()[vertex]; }

    Shared<Texture> texture;
    Shared<Sprite> sprite;
};

void ExpectSkinnedNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(Skinning, VerticesFollowTheirNearestBonesFromTheRestPose) {
    auto skeleton = MakeSkeleton("character");
    auto strip = MakeStrip(skeleton);
    ExpectSkinnedNear(At(strip, 4), {-1, 2, 0});  // at rest the strip is where its node puts it

    skeleton.chest->SetLocalPosition({1, 4, 0});   // the chest leans right by one unit
    ExpectSkinnedNear(At(strip, 0), {-1, -2, 0});  // the bottom row belongs to the hips
    ExpectSkinnedNear(At(strip, 5), {2, 2, 0});    // the top row to the chest
    const glm::vec3 middle = At(strip, 2);         // halfway: shared equally
    EXPECT_NEAR(middle.x, -0.5f, 1e-4f);

    skeleton.hips->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
    ExpectSkinnedNear(At(strip, 0), {1, -2, 0});  // turning the hips turns the chest below them too
    ExpectSkinnedNear(At(strip, 4), {0, -6, 0});
}

TEST_F(Skinning, BlendShapesMoveVerticesBeforeTheBones) {
    Templates::SetSource([](std::string_view) -> std::optional<std::string> {
        return R"(<Node name="face"><SkinnedMeshRenderer size="2 4" grid="1 2" blendShapes="smile:4:0:1:5:0:1 wide:2:-1:0"/></Node>)";
    });
    auto node = Templates::Instantiate("face");
    Templates::SetSource({});
    ASSERT_TRUE(node);
    auto face = node->GetComponent<SkinnedMeshRenderer>();
    face->SetSprite(sprite);
    ASSERT_EQ(face->BlendShapeCount(), 2);
    EXPECT_EQ(face->GetBlendShapeName(1), "wide");

    EXPECT_TRUE(face->TrySetBlendShapeWeight("smile", 50));
    EXPECT_TRUE(face->TrySetBlendShapeWeight("wide", 100));
    EXPECT_FALSE(face->TrySetBlendShapeWeight("frown", 100));  // no such shape: nothing changes
    ExpectSkinnedNear(At(face, 4), {-1, 2.5f, 0});
    ExpectSkinnedNear(At(face, 2), {-2, 0, 0});
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 50);

    node->SetLocalScale({2, 2, 2});  // shapes are in the mesh's units, scaled with it
    ExpectSkinnedNear(At(face, 5), {2, 5, 0});
    EXPECT_TRUE(errors.empty());
}

TEST_F(Skinning, ASkinMovesOntoAnotherSkeletonByBoneNames) {
    auto character = MakeSkeleton("character");
    auto clothes = MakeSkeleton("dress");  // the skin's own copy of the skeleton
    auto dress = MakeStrip(clothes);
    auto spare = Node::Create("spare", clothes.root);  // a bone the character lacks
    auto cloth = dress->GetNode().AddComponent<MeshCloth>();
    cloth->SetBones({clothes.chest, spare});
    cloth->SetDeformerBones({clothes.hips});
    // The character stands elsewhere when the dress arrives: it is bound on its own rest pose.
    character.root->SetLocalPosition({10, 0, 0});

    const std::vector<Ref<Node>> masters{character.root, character.hips, character.chest};
    const BoneMap map = dress->RebindByName(masters);
    ASSERT_EQ(dress->Bones().size(), 2u);
    EXPECT_EQ(dress->Bones()[0].Raw(), character.hips.Raw());
    EXPECT_EQ(dress->Bones()[1].Raw(), character.chest.Raw());
    EXPECT_EQ(dress->RootBone().Raw(), character.hips.Raw());
    ExpectSkinnedNear(At(dress, 4), {9, 2, 0});  // it stands where the character's bones are
    character.chest->SetLocalPosition({1, 4, 0});
    ExpectSkinnedNear(At(dress, 4), {10, 2, 0});

    cloth->ReplaceBones(map);  // the skin's cloth follows the same map
    EXPECT_EQ(cloth->Bones()[0].Raw(), character.chest.Raw());
    EXPECT_EQ(cloth->Bones()[1].Raw(), spare.Raw());  // unmapped bones stay
    EXPECT_EQ(cloth->DeformerBones()[0].Raw(), character.hips.Raw());
    EXPECT_TRUE(errors.empty());

    const std::vector<Ref<Node>> strangers{Node::Create("tail")};
    dress->RebindByName(strangers);  // no namesakes: the bones stay and the art fault is logged
    EXPECT_EQ(dress->Bones()[0].Raw(), character.hips.Raw());
    EXPECT_EQ(errors.size(), 3u);  // hips, chest and the root bone
}

// Bone names that name nothing are an art fault, reported once and not looked for every draw.
TEST_F(Skinning, MissingBoneNamesAreReportedOnce) {
    Templates::SetSource([](std::string_view) -> std::optional<std::string> {
        return R"(<Node name="doll"><Node name="Skeleton"><Node name="hips"/></Node>
  <SkinnedMeshRenderer size="2 4" grid="1 2" rootBone="#Skeleton/hips" boneNames="tail wing"/></Node>)";
    });
    auto node = Templates::Instantiate("doll");
    Templates::SetSource({});
    ASSERT_TRUE(node);
    auto doll = node->GetComponent<SkinnedMeshRenderer>();
    doll->SetSprite(sprite);
    for (int draw = 0; draw < 3; ++draw) ExpectSkinnedNear(At(doll, 4), {-1, 2, 0});
    Frames(3);
    EXPECT_EQ(errors.size(), 2u);  // tail and wing, once each
    EXPECT_TRUE(doll->Bones().empty());
    errors.clear();
    doll->SetRootBone(node->Find("Skeleton"));  // a new root is searched again
    At(doll, 0);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(Skinning, MeshesRefuseDataThatDoesNotFit) {
    auto mesh = Mesh::Card({2, 2});
    EXPECT_THROW(mesh->AddBlendShape("short", {glm::vec3(0)}), std::invalid_argument);
    EXPECT_THROW(mesh->SetSkin(std::vector<BoneWeight>(4), {}), std::invalid_argument);  // weights need bind poses
    EXPECT_THROW(mesh->SetGeometry({glm::vec3(0)}, {glm::vec2(0)}, {0, 0, 1}), std::invalid_argument);
    EXPECT_EQ(mesh->VertexCount(), 4);
}
