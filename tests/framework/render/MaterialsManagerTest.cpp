#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "framework/render/MaterialsManager.h"
#include "stage/mesh/SkinnedMeshRenderer.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/Node.h"

namespace Quorlin::Core {
namespace {

using MaterialsManagerTest = Testing::FrameworkTest;

// A locked room is tinted through the renderers' property blocks: the shared material stays as
// it is, each renderer keeps its own alpha, and the values outlive a material swap.
TEST_F(MaterialsManagerTest, MeshRenderersAreTintedThroughTheirPropertyBlocks) {
    auto shared = Stage::ShaderMaterial::Create(Stage::ShaderMaterial::DecorShader);
    shared->SetColor({1, 1, 1, 0.5f});
    auto sofa = Stage::Node::Create("sofa")->AddComponent<Stage::MeshRenderer>();
    auto face = Stage::Node::Create("face")->AddComponent<Stage::SkinnedMeshRenderer>();
    sofa->SetSharedMaterial(shared);
    auto gone = Stage::Node::Create("gone")->AddComponent<Stage::MeshRenderer>();
    gone->GetNode().Destroy();

    const auto renderers = MaterialsManager::CollectSceneMeshRenderers();
    EXPECT_EQ(renderers.size(), 2u);  // the skinned one too; the destroyed one is gone
    MaterialsManager::SetColors({sofa, {}, gone, face}, {0.3f, 0.4f, 0.5f, 0});
    EXPECT_EQ(MaterialsManager::GetColor(sofa), glm::vec4(0.3f, 0.4f, 0.5f, 0.5f));  // the material's alpha
    EXPECT_EQ(MaterialsManager::GetColor(face), glm::vec4(0.3f, 0.4f, 0.5f, 1));
    EXPECT_EQ(shared->Color(), glm::vec4(1, 1, 1, 0.5f));
    EXPECT_EQ(MaterialsManager::GetColor(gone), glm::vec4(1, 1, 1, 1));

    MaterialsManager::SetAlpha(face, 0.25f);
    MaterialsManager::SetFloat(face, "_LipsAlpha", 1);
    face->SetSharedMaterial(Stage::ShaderMaterial::Create(Stage::ShaderMaterial::FaceShader));
    EXPECT_EQ(MaterialsManager::GetColor(face), glm::vec4(0.3f, 0.4f, 0.5f, 0.25f));
    EXPECT_EQ(face->GetPropertyBlock().FindFloat("_LipsAlpha"), 1.0f);
    MaterialsManager::SetFloat(gone, "_LipsAlpha", 1);  // nothing happens to what is gone
}

}  // namespace
}  // namespace Quorlin::Core
