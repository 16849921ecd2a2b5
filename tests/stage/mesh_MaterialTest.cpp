/*
 * Checks how materials are read from XML templates, shared between renderers, overridden and
 * released. A value is looked up in the renderer's property block first, then in its material,
 * which is either a shared one or the renderer's own copy, and a loaded material that leaves a
 * value out gives the shader's default. Loaded materials are cached by name and the template
 * source is global, so the fixture sets up and clears both around each test. The last test runs
 * the template checker over the 3D components and compares its reasons for refusing bad
 * declarations.
 */
#include <gtest/gtest.h>

#include <map>

#include "stage/StageFixture.h"
#include "stage/assets/Assets.h"
#include "stage/assets/BundleAssets.h"
#include "stage/assets_PngMaker.h"
#include "stage/assets_ZipMaker.h"
#include "stage/cloth/BoneCloth.h"
#include "stage/cloth/ClothCollider.h"
#include "stage/cloth/MeshCloth.h"
#include "stage/mesh/SkinnedMeshRenderer.h"
#include "stage/navigation/NavigationAgent.h"
#include "stage/physics/BoxCollider.h"
#include "stage/physics/PhysicsRaycaster.h"
#include "stage/render/effects/MaterialAsset.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/render/textures/Atlas.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

/// Material templates as a bundle would hold them.
const std::map<std::string, std::string, std::less<>> materialFiles{
    {"materials/Decor",
     R"(<Node name="Decor"><MaterialAsset shader="Custom/Decor" color="#FF8000" emission="0.8"/></Node>)"},
    {"materials/Face",
     R"(<Node name="Face"><MaterialAsset shader="Custom/Face" floats="_LipsAlpha=0.5" textures="_LipsTex=emma/lips"/></Node>)"},
    {"materials/Odd", R"(<Node name="Odd"><Label/></Node>)"},
};

class Materials : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // A cached material is handed out again by name, so one left from an earlier test could
        // hide what the source below returns.
        MaterialAsset::ClearCache();
        Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            // The map's std::less<> lets find take the string_view as it is, without building a
            // string first. An unknown name gives nullopt, which is how a missing template is
            // reported.
            auto it = materialFiles.find(name);
            return it == materialFiles.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    }
    void TearDown() override {
        Templates::SetSource({});
        MaterialAsset::ClearCache();
        StageTest::TearDown();
    }
    static Ref<MeshRenderer> Renderer(const char* name) { return Node::Create(name)->AddComponent<MeshRenderer>(); }
};

}  // namespace

TEST_F(Materials, AMaterialTemplateIsSharedUntilARendererAsksForItsOwnCopy) {
    auto shared = MaterialAsset::Load("materials/Decor");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->ShaderName(), ShaderMaterial::DecorShader);
    EXPECT_FLOAT_EQ(shared->GetFloat(ShaderMaterial::EmissionProperty), 0.8f);
    EXPECT_EQ(MaterialAsset::Load("materials/Decor").Get(), shared.Get());  // one per name

    auto sofa = Renderer("sofa"), lamp = Renderer("lamp");
    sofa->SetSharedMaterial(shared);
    lamp->SetSharedMaterial(shared);
    // The first call gives the lamp a copy of the shared material, and later calls return that
    // same copy. Writing to `shared` instead would change the sofa as well, which must stay at
    // 0.8.
    auto own = lamp->GetMaterial();  // the glow changes the lamp alone
    own->SetFloat(ShaderMaterial::EmissionProperty, 1.15f);
    EXPECT_NE(own.Get(), shared.Get());
    EXPECT_EQ(lamp->GetMaterial().Get(), own.Get());  // made once
    EXPECT_FLOAT_EQ(sofa->SharedMaterial()->GetFloat(ShaderMaterial::EmissionProperty), 0.8f);
    EXPECT_EQ(own->Color(), shared->Color());

    auto face = MaterialAsset::Load("materials/Face");
    ASSERT_TRUE(face);
    EXPECT_FLOAT_EQ(face->GetFloat("_LipsAlpha"), 0.5f);
    EXPECT_FLOAT_EQ(face->GetFloat("_REyeTexAlpha"), 1.0f);  // the face shader's default weight
    EXPECT_FALSE(face->GetTexture("_LipsTex"));              // resolved by name once its atlas is open

    EXPECT_FALSE(MaterialAsset::Load("materials/Missing"));
    EXPECT_FALSE(MaterialAsset::Load("materials/Odd"));  // no MaterialAsset on its root
    // A failed load reports an error besides returning null: one for the unknown name, one for the
    // template whose root holds a Label.
    EXPECT_EQ(errors.size(), 2u);
}

// A bundle's material shows that bundle's art: unloaded, it lets the material go with its atlas,
// and opened again it shows the new atlas's picture, not the one freed with the old.
TEST_F(Materials, ABundlesMaterialGoesWithItsBundle) {
    // Replaces the fixture's map: templates now come from the opened bundle, where "glow/Lamp" is
    // the entry templates/glow/Lamp.xml.
    Templates::SetSource(Assets::TextSource("templates", ".xml"));
    // Builds the archive anew for each opening: a 2 x 2 picture, an atlas that names it glow/lamp,
    // and a template whose material shows that sprite.
    const auto bundle = [] {
        return Quorlin::Testing::ZipMaker()
            .Add(
                "atlases/glow.atlas.json",
                R"({"pages":["glow_0.png"],"sprites":{"glow/lamp":{"page":0,"x":0,"y":0,"w":2,"h":2,"pivot":[0.5,0.5],"border":[0,0,0,0],"scale":1}}})")
            .Add("atlases/glow_0.png", Quorlin::Testing::SolidPng(2, 2, 0xffcc00ff))
            .Add("templates/glow/Lamp.xml",
                 R"(<Node name="Lamp"><MaterialAsset shader="Custom/Decor" mainTexture="glow/lamp"/></Node>)")
            .Build();
    };
    std::string error;
    // Opens the bundle and then its atlas, which registers the sprite the material asks for by
    // name; a material is therefore loaded only after this. When the bundle does not open, an
    // empty atlas comes back and the missing bundle is not dereferenced.
    auto open = [&] {
        auto opened = Assets::LoadMemory(bundle(), "glow", error);
        EXPECT_TRUE(opened) << error;
        auto atlas = opened ? BundleAssets::LoadAtlas(*opened, "glow", error) : Core::Shared<Atlas>();
        EXPECT_TRUE(atlas) << error;
        return atlas;
    };

    auto atlas = open();
    auto material = MaterialAsset::Load("glow/Lamp");
    ASSERT_TRUE(material);
    EXPECT_EQ(MaterialAsset::Load("glow/Lamp").Get(), material.Get());  // one per name while the bundle is open
    EXPECT_EQ(material->GetTexture(ShaderMaterial::MainTexProperty), SpriteRegistry::Instance().Find("glow/lamp"));
    // A Ref does not keep its object alive, which makes it the probe here. The test gives up its
    // own material and atlas before the unload; otherwise the check after it would only find the
    // test's own hold and say nothing about the cache.
    const Core::Ref<ShaderMaterial> first(material);
    material.Reset();
    atlas.Reset();
    Assets::Unload("glow");
    EXPECT_FALSE(first) << "the unloaded bundle's material is still kept";

    atlas = open();
    material = MaterialAsset::Load("glow/Lamp");
    ASSERT_TRUE(material);
    const auto shown = material->GetTexture(ShaderMaterial::MainTexProperty);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown, SpriteRegistry::Instance().Find("glow/lamp")) << "the picture of the atlas opened again";
    material.Reset();
    atlas.Reset();
    Assets::Unload("glow");
    EXPECT_TRUE(errors.empty());
}

TEST_F(Materials, ThePropertyBlockSurvivesAMaterialSwap) {
    auto body = Renderer("body");
    body->SetSharedMaterial(ShaderMaterial::Create(ShaderMaterial::FaceShader));
    body->GetPropertyBlock().SetFloat("_LipsAlpha", 0.25f);
    body->GetPropertyBlock().SetColor(ShaderMaterial::ColorProperty, {1, 0, 0, 1});
    auto own = body->GetMaterial();
    own->SetFloat("_LipsAlpha", 0.75f);
    // The block answers 0.25 although the renderer's copy now says 0.75. The material passed in is
    // asked only for names the block does not hold.
    EXPECT_FLOAT_EQ(body->GetPropertyBlock().GetFloat("_LipsAlpha", own.Get()), 0.25f);  // the block lies over it

    auto newFace = ShaderMaterial::Create(ShaderMaterial::FaceShader);
    newFace->SetFloat("_LCheekTexAlpha", 0.5f);
    body->SetSharedMaterial(newFace);  // a new face skin: the own copy goes, the block stays
    EXPECT_FALSE(body->HasOwnMaterial());
    EXPECT_EQ(body->SharedMaterial().Get(), newFace.Get());
    EXPECT_FLOAT_EQ(body->GetPropertyBlock().GetFloat("_LipsAlpha", newFace.Get()), 0.25f);
    // The block has no entry of this name, so the value comes from the new material.
    EXPECT_FLOAT_EQ(body->GetPropertyBlock().GetFloat("_LCheekTexAlpha", newFace.Get()), 0.5f);
    EXPECT_EQ(body->GetPropertyBlock().GetColor(ShaderMaterial::ColorProperty, newFace.Get()), glm::vec4(1, 0, 0, 1));

    // A cleared texture in the block hides the material's, and forgetting the block shows it again.
    auto sprite = Core::MakeShared<Sprite>("lips", Core::MakeShared<Texture>(), Rect{0, 0, 4, 4});
    newFace->SetTexture("_LipsTex", sprite);
    // Null is stored as an entry of its own, so the lookup ends at the block and finds no texture.
    // Clear removes the entries themselves, and only then does the lookup reach the material's
    // sprite.
    body->GetPropertyBlock().SetTexture("_LipsTex", nullptr);
    EXPECT_FALSE(body->GetPropertyBlock().GetTexture("_LipsTex", newFace.Get()));
    body->GetPropertyBlock().Clear();
    EXPECT_EQ(body->GetPropertyBlock().GetTexture("_LipsTex", newFace.Get()).Get(), sprite.Get());

    body->SetSharedMaterial(nullptr);  // back to the default decor material, lit
    // Passing null does not leave the renderer without a material, so the result can be used at
    // once.
    EXPECT_EQ(body->SharedMaterial()->ShaderName(), ShaderMaterial::DecorShader);
    EXPECT_FLOAT_EQ(body->SharedMaterial()->GetFloat(ShaderMaterial::EmissionProperty), 1.0f);
}

// Content declares meshes, cards, colliders, materials, agents and cloth in templates; the packer
// checks every field against the components' own Bind.
TEST_F(Materials, TemplatesDeclareTheThreeDimensionalComponents) {
    // Make sure every type is linked into the test program.
    auto probe = Node::Create("probe");
    // A linker may leave out library code that nothing refers to, and the checker could not know a
    // component dropped that way. Adding each one to a node is the reference that keeps it.
    probe->AddComponent<SkinnedMeshRenderer>(), probe->AddComponent<BoxCollider>();
    probe->AddComponent<NavigationAgent>(), probe->AddComponent<MeshCloth>(), probe->AddComponent<BoneCloth>();
    probe->AddComponent<ClothCollider>(), probe->AddComponent<PhysicsRaycaster>();
    probe->AddComponent<MaterialAsset>();

    // Values such as #Skeleton/hips/chest are paths to nodes within this same template, so
    // renaming a bone here means changing the paths that lead through it. The blendShapes item is
    // a name followed by six numbers; the refused one further down has only two.
    const char* character = R"(<Node name="emma">
  <BoxCollider center="0 1.5 0" size="1 3 0.2"/>
  <NavigationAgent speed="2" stoppingDistance="0.4" avoidancePriority="50"/>
  <Node name="Skeleton"><Node name="hips"><Node name="chest"><ClothCollider radius="0.2" length="0.5" center="0 0.1 0"/></Node></Node></Node>
  <Node name="body">
    <SkinnedMeshRenderer sprite="emma/body" backSprite="emma/back" grid="2 6" size="1 3" material="materials/Face"
                         color="#FFFFFF" emission="1" sortingLayer="Characters" sortingOrder="3" backSortingOrder="-3"
                         rootBone="#Skeleton/hips" boneNames="hips chest" blendShapes="smile:7:0:-3:8:0:-3"/>
    <MeshCloth bones="#Skeleton/hips/chest" deformerBones="#Skeleton/hips" influenceTarget="#Skeleton/hips"
               colliders="#Skeleton/hips/chest"/>
    <BoneCloth bones="#Skeleton/hips"/>
  </Node>
  <Node name="camera"><PhysicsRaycaster eventMask="256"/></Node>
  <Node name="material"><MaterialAsset shader="Custom/Decor" color="#FFFFFF" emission="1" mainTexture="emma/body"
                                       floats="_Emission=1.2" textures="_LipsTex=emma/lips"/></Node>
</Node>)";
    CheckContext context;
    // Answers for the templates that exist. The character's material is the one name it knows, so
    // materials/Nope is refused below as missing.
    context.templateExists = [](std::string_view name) { return name == "materials/Face"; };
    EXPECT_EQ(Templates::Check("emma", character, context), std::vector<TemplateError>{});

    struct Case {
        const char* text;
        const char* reason;
    };
    // One kind of mistake per row: an unknown field, a missing template, a list item with too few
    // numbers, an unknown shader, and a name without its number.
    const Case refused[] = {
        {R"(<Node><MeshRenderer colour="#FFFFFF"/></Node>)", "'MeshRenderer' has no field 'colour'"},
        {R"(<Node><MeshRenderer material="materials/Nope"/></Node>)", "missing template 'materials/Nope'"},
        {R"(<Node><SkinnedMeshRenderer blendShapes="smile:7:0"/></Node>)",
         "SkinnedMeshRenderer.blendShapes: items are"},
        {R"(<Node><MaterialAsset shader="Custom/Glass"/></Node>)", "MaterialAsset.shader: no shader of that name"},
        {R"(<Node><MaterialAsset floats="_Emission"/></Node>)", "MaterialAsset.floats: items are name=number"},
    };
    for (const Case& c : refused) {
        const auto found = Templates::Check("bad", c.text, context);
        // Has to stop the test, since found[0] below would read past the end of an empty list.
        ASSERT_FALSE(found.empty()) << c.text;
        // Compares only as many characters as the row gives, so "items are" matches however the
        // message goes on. A shorter reason is no error for substr, it just fails to match.
        EXPECT_EQ(found[0].reason.substr(0, std::string(c.reason).size()), c.reason) << found[0].reason;
    }
}
