#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "stage/mesh/MeshRenderer.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/effects/MeshShading.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/render_Support.h"

using namespace Quorlin;
using namespace Quorlin::Stage;
using Stage::Testing::Rgba;

namespace {

/// Cards 16 x 16 pixels drawn at the centre of the 64 x 64 test screen.
class MeshDrawing : public Stage::Testing::RenderTest {
public:
    Ref<MeshRenderer> Card(const Shared<Sprite>& sprite, glm::vec3 at = {0, 0, 0}, int order = 0) {
        auto node = Node::Create("card");
        node->SetLocalPosition(at);
        auto card = node->AddComponent<MeshRenderer>();
        card->SetSprite(sprite);
        card->SetSortingOrder(order);
        return card;
    }
    /// Left half red, right half green: shows which way round a card reads.
    Shared<Sprite> Halves() {
        auto texture = MakeTexture(16, 16, [&](int x, int) { return x < 8 ? red : green; });
        return Core::MakeShared<Sprite>("halves", texture, Rect{0, 0, 16, 16});
    }
    const std::uint32_t red = Rgba(255, 0, 0), green = Rgba(0, 255, 0), blue = Rgba(0, 0, 255);
};

}  // namespace

TEST_F(MeshDrawing, TheDecorShaderMultipliesTextureColourAndEmission) {
    struct Case {
        const char* name;
        glm::vec4 color;
        float emission;
        std::uint32_t pixel;
    };
    const Case cases[] = {
        {"as painted", {1, 1, 1, 1}, 1.0f, Rgba(200, 100, 40)},
        {"tinted", {0.5f, 1, 1, 1}, 1.0f, Rgba(100, 100, 40)},
        {"dimmed", {1, 1, 1, 1}, 0.5f, Rgba(100, 50, 20)},
        {"glowing above one", {0.5f, 1, 1, 1}, 1.15f, Rgba(115, 115, 46)},
        {"lit beyond white", {1, 1, 1, 1}, 2.0f, Rgba(255, 200, 80)},
        {"half transparent", {1, 1, 1, 0.5f}, 2.0f, Rgba(200, 100, 40)},  // over black: (2 x colour) x 0.5
        {"unlit", {1, 1, 1, 1}, 0.0f, Rgba(0, 0, 0)},
    };
    auto card = Card(SolidSprite(Rgba(200, 100, 40), 16, 16));
    auto material = card->GetMaterial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        material->SetColor(c.color);
        material->SetFloat(ShaderMaterial::EmissionProperty, c.emission);
        EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), c.pixel));
    }
}

TEST_F(MeshDrawing, TheFaceShaderLaysMakeUpOverTheBaseByItsWeights) {
    auto face = Card(SolidSprite(red, 16, 16));
    auto lips = SolidSprite(green, 16, 16);
    auto eye = SolidSprite(Rgba(0, 0, 255, 128), 16, 16);  // half covering
    face->SetSharedMaterial(ShaderMaterial::Create(ShaderMaterial::FaceShader));
    auto material = face->GetMaterial();
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), red));  // no make-up: the base alone

    material->SetTexture("_LipsTex", lips);
    material->SetFloat("_LipsAlpha", 0.5f);
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), Rgba(128, 128, 0)));
    material->SetTexture("_LEyeTex", eye);
    material->SetFloat("_LipsAlpha", 1.0f);  // lips, then the eye over them
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), Rgba(0, 128, 128)));
    material->SetFloat("_LEyeTexAlpha", 0.0f);
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), green));

    // A cleared texture draws nothing although its weight stays 1 (a default skin takes make-up off).
    material->SetTexture("_LipsTex", nullptr);
    face->GetPropertyBlock().SetFloat("_LipsAlpha", 1.0f);
    EXPECT_FLOAT_EQ(face->GetPropertyBlock().GetFloat("_LipsAlpha", material.Get()), 1.0f);
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), red));
}

TEST_F(MeshDrawing, ACardReadsTheRightWayRoundFromEitherSide) {
    auto card = Card(Halves());
    auto left = [&] { return At(Render(), -4, 0); };
    EXPECT_TRUE(Stage::Testing::Near(left(), red));
    card->GetNode().SetLocalEulerAngles({0, 180, 0});  // turned round: its front, still readable
    EXPECT_TRUE(Stage::Testing::Near(left(), red));
    card->SetBackSprite(SolidSprite(blue, 16, 16));
    EXPECT_TRUE(Stage::Testing::Near(left(), red));
    card->GetNode().SetLocalEulerAngles({0, 0, 0});  // at rest the camera sees the back
    EXPECT_TRUE(Stage::Testing::Near(left(), blue));

    // Layered cards turn over as a stack: each side keeps its own order.
    auto over = Card(SolidSprite(green, 16, 16), {0, 0, 0}, 5);
    over->SetBackSortingOrder(-5);
    card->GetNode().SetLocalEulerAngles({0, 180, 0});
    over->GetNode().SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Stage::Testing::Near(left(), green));  // fronts: the upper card on top
    card->GetNode().SetLocalEulerAngles({0, 0, 0});
    over->GetNode().SetLocalEulerAngles({0, 0, 0});
    EXPECT_TRUE(Stage::Testing::Near(left(), blue));  // backs: the stack reversed
}

// A character turns as a whole: its layered cards pick their side and order from the turn of the
// root they hang under, all the way round and past it.
TEST_F(MeshDrawing, LayeredCardsTurnWithTheirRootAllTheWayRound) {
    auto root = Node::Create("character");
    auto body = Card(SolidSprite(red, 16, 16));
    body->SetBackSprite(SolidSprite(blue, 16, 16));
    auto coat = Card(SolidSprite(green, 16, 16), {0, 0, 0}, 5);
    coat->SetBackSortingOrder(-5);
    body->GetNode().SetParent(root, false);
    coat->GetNode().SetParent(root, false);
    struct Case {
        float yaw;
        std::uint32_t seen;  // the coat on top from the front, the body's back on top from behind
    };
    const Case cases[] = {{0, blue},   {60, blue},  {120, green}, {180, green}, {240, green},
                          {300, blue}, {359, blue}, {420, blue},  {540, green}, {-150, green}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        root->SetLocalEulerAngles({0, c.yaw, 0});
        EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), c.seen));
    }
}

TEST_F(MeshDrawing, CardsBatchWithTheSpritesOfTheirAtlas) {
    auto atlas = MakeTexture(32, 16, [&](int x, int) { return x < 16 ? red : green; });
    auto a = Core::MakeShared<Sprite>("a", atlas, Rect{0, 0, 16, 16});
    auto b = Core::MakeShared<Sprite>("b", atlas, Rect{16, 0, 16, 16});
    for (int i = 0; i < 6; ++i) {
        if (i % 2) {
            Card(b, {float(i) * 4 - 12, 0, 0}, i)->GetMaterial()->SetFloat(ShaderMaterial::EmissionProperty, 1.5f);
        } else {
            auto node = Node::Create("sprite");
            node->SetLocalPosition({float(i) * 4 - 12, 0, 0});
            auto sprite = node->AddComponent<SpriteRenderer>();
            sprite->SetSprite(a);
            sprite->SetSortingOrder(i);
        }
    }
    auto face = Card(a, {0, 20, 0}, 10);
    face->SetSharedMaterial(ShaderMaterial::Create(ShaderMaterial::FaceShader));
    face->GetMaterial()->SetTexture("_LipsTex", b);
    Render();
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 1);
}

TEST_F(MeshDrawing, CardsOfTwoRoomsInterleavedByOrderDrawOncePerAtlas) {
    // Each room's decor comes from its own atlas; their sorting orders interleave, but the rooms
    // lie side by side, so no card covers a card of the other room.
    auto left = SolidSprite(red, 8, 8), right = SolidSprite(green, 8, 8);
    for (int order = 0; order < 4; ++order) {
        Card(left, {-20, float(order) * 6 - 10, 0}, order);
        Card(right, {20, float(order) * 6 - 10, 0}, order);
    }
    auto image = Render();
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 2);
    EXPECT_TRUE(Stage::Testing::Near(At(image, -20, 0), red));
    EXPECT_TRUE(Stage::Testing::Near(At(image, 20, 0), green));
    // A card of the right atlas over the left room keeps the cards above it in their own batch.
    Card(right, {-20, 0, 0}, 1)->GetNode().SetLocalScale({0.5f, 0.5f, 1});
    image = Render();
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 3);
    EXPECT_TRUE(Stage::Testing::Near(At(image, -20, 0), red)) << "the left card of order 2 lies over it";
}
