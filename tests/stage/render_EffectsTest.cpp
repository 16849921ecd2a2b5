/*
 * Checks particle systems and trails by stepping frames of fixed length and comparing the outcome
 * with figures worked out by hand. A test configures a component, advances time with Frames, then
 * reads either its counters or the draw list the renderer collects for the camera. That list is
 * shared by whatever the scene still draws, so a test that builds a second system stops and clears
 * the first before looking at positions. The time scale is shared too, and has to be back at 1
 * before later steps count.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "stage/render/effects/ParticleSystem.h"
#include "stage/render/effects/TrailRenderer.h"
#include "stage/render_Support.h"
#include "stage/scene/Time.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

class Effects : public Stage::Testing::RenderTest {
public:
    // Stops the new system before touching its settings, then plays it once they are complete, so
    // nothing emitted under the defaults is left over. The fixed seed makes random choices
    // repeatable, and the zero rate means a test gets only the bursts or rate that its callback
    // sets.
    Ref<ParticleSystem> MakeSystem(const std::function<void(ParticleSettings&)>& configure) {
        auto node = Node::Create("fx");
        auto system = node->AddComponent<ParticleSystem>();
        system->Stop(true);
        ParticleSettings& s = system->Settings();
        s.seed = 7;
        s.rate = 0;
        configure(s);
        system->Play();
        return system;
    }
    /// Centres of the particle quads the camera would draw.
    std::vector<glm::vec2> Centres() {
        const DrawList& list = Renderer::Instance().Collect(*camera);
        std::vector<glm::vec2> centres;
        auto vertices = list.Vertices();
        // Four vertices make a quad, and vertices 0 and 2 are opposite corners, so their midpoint
        // is the centre. An empty list gives no centres.
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4)
            centres.push_back({(vertices[i].x + vertices[i + 2].x) / 2, (vertices[i].y + vertices[i + 2].y) / 2});
        return centres;
    }
};

TEST_F(Effects, BurstsAndRatesEmitOverTheCycle) {
    auto once = MakeSystem([](ParticleSettings& s) {
        s.loop = false;
        s.duration = 1;
        s.bursts = {{0.0f, 12}, {0.5f, 3}};
        s.lifetime = {0.8f, 0.8f};
    });
    Frames(1, 0.1f);
    EXPECT_EQ(once->ParticleCount(), 12);
    // Six steps reach 0.6 s: the burst at 0.5 s has added 3, and the first 12 are still within
    // their 0.8 s.
    Frames(5, 0.1f);
    EXPECT_EQ(once->ParticleCount(), 15);
    // At 1.0 s emission ends, but the three particles born around 0.5 s live until about 1.3 s, so
    // the system is alive though no longer playing.
    Frames(4, 0.1f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(once->IsAlive());
    Frames(5, 0.1f);
    EXPECT_FALSE(once->IsAlive());

    auto looping = MakeSystem([](ParticleSettings& s) {
        s.rate = 20;
        s.duration = 0.5f;
        s.lifetime = {10, 10};
        s.bursts = {{0.0f, 1}};
    });
    Frames(19, 0.1f);  // 1.9 seconds: 38 from the rate and one burst in each of four cycles
    EXPECT_EQ(looping->ParticleCount(), 42);
    // Stopping ends emission only; the 10 s lifetime keeps all 42 particles through the next half
    // second.
    looping->Stop();
    Frames(5, 0.1f);
    EXPECT_EQ(looping->ParticleCount(), 42);
    looping->SetEnabled(false);
}

TEST_F(Effects, PlayAndStopReachChildSystems) {
    auto parent = MakeSystem([](ParticleSettings& s) { s.rate = 10; });
    auto childNode = Node::Create("child", parent->NodeRef());
    auto child = childNode->AddComponent<ParticleSystem>();
    // With this off, the child should play only when its parent tells it to.
    child->Settings().playOnAwake = false;
    parent->Stop(true);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    Frames(3, 0.1f);
    EXPECT_GT(child->ParticleCount(), 0);
    // The false keeps particles already emitted; the plain Stop(true) below removes them at once.
    parent->Stop(true, false);
    EXPECT_TRUE(child->IsAlive());
    parent->Stop(true);
    EXPECT_FALSE(child->IsAlive());
}

TEST_F(Effects, ParticlesFallInScaledTimeAndKeepTheirSpace) {
    auto make = [&](SimulationSpace space) {
        return MakeSystem([space](ParticleSettings& s) {
            s.space = space;
            s.speed = {0, 0};
            s.gravity = {0, -10};
            s.lifetime = {5, 5};
            s.bursts = {{0.0f, 1}};
            // Without looping the burst cannot fire again, so exactly one particle is there to
            // measure.
            s.loop = false;
        });
    };
    auto world = make(SimulationSpace::World);
    // The particle is born and takes its first step before time is frozen; the five frozen frames
    // then add no movement.
    Frames(1, 0.1f);
    Time::SetScale(0);
    Frames(5, 0.1f);
    Time::SetScale(1);
    Frames(9, 0.1f);
    // Ten steps of 0.1 s under gravity 10: 0.1 * 0.1 * 10 * (1 + ... + 10).
    ASSERT_EQ(Centres().size(), 1u);
    // Velocity changes before position in each step, hence the sum 1 to 10 = 55 and a fall of 5.5,
    // not the 5.0 of continuous motion.
    EXPECT_NEAR(Centres()[0].y, -5.5f, 1e-3);
    // No frame runs after the move, so the draw list alone shows whether the node's position is
    // applied to the particle.
    world->GetNode().SetLocalPosition({20, 0, 0});
    EXPECT_NEAR(Centres()[0].x, 0, 1e-3);

    world->Stop(true);
    auto local = make(SimulationSpace::Local);
    Frames(1, 0.1f);
    local->GetNode().SetLocalPosition({20, 0, 0});
    ASSERT_EQ(Centres().size(), 1u);
    EXPECT_NEAR(Centres()[0].x, 20, 1e-3);
}

TEST_F(Effects, ShapesPlaceParticlesInsideThem) {
    auto box = MakeSystem([](ParticleSettings& s) {
        s.shape = EmitterShape::Box;
        s.boxSize = {10, 4};
        s.speed = {0, 0};
        s.bursts = {{0.0f, 50}};
        s.lifetime = {5, 5};
    });
    Frames(1, 0.01f);
    for (glm::vec2 c : Centres()) {
        EXPECT_LE(std::abs(c.x), 5.0f);
        EXPECT_LE(std::abs(c.y), 2.0f);
    }
    box->Stop(true);
    auto circle = MakeSystem([](ParticleSettings& s) {
        s.shape = EmitterShape::Circle;
        s.radius = 3;
        s.speed = {1, 1};
        s.bursts = {{0.0f, 50}};
        s.lifetime = {5, 5};
    });
    Frames(1, 0.5f);
    // Radial: every particle moved half a unit outwards from where it was born inside the radius.
    for (glm::vec2 c : Centres()) EXPECT_LE(glm::length(c), 3.5f + 1e-3f);
    (void)circle;
}

TEST_F(Effects, SizeAndColourFollowTheirCurvesOverLife) {
    MakeSystem([](ParticleSettings& s) {
        s.speed = {0, 0};
        s.size = {10, 10};
        s.lifetime = {1, 1};
        s.bursts = {{0.0f, 1}};
        s.sizeOverLife = {{0, 1}, {1, 0}};
        s.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
        s.loop = false;
    });
    // Halfway through a 1 s life, size is 10 * 0.5 = 5 and each colour channel is midway between
    // its two keys.
    Frames(1, 0.5f);
    const DrawList& list = Renderer::Instance().Collect(*camera);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_NEAR(list.Vertices()[2].x - list.Vertices()[0].x, 5, 1e-3);
    EXPECT_EQ(list.Vertices()[0].color, PackColor({1, 0.5f, 0.5f, 0.5f}));
}

TEST_F(Effects, TrailsTaperAndFade) {
    auto node = Node::Create("comet");
    auto trail = node->AddComponent<TrailRenderer>();
    trail->SetTime(1.0f);
    trail->SetWidths(4, 0);
    // Each move below is 2 units, well over this distance, so all five positions leave a point.
    trail->SetMinVertexDistance(0.5f);
    for (int i = 0; i < 5; ++i) {
        node->SetLocalPosition({float(i) * 2, 0, 0});
        Frames(1, 0.1f);
    }
    EXPECT_EQ(trail->PointCount(), 5);
    const DrawList& list = Renderer::Instance().Collect(*camera);
    auto v = list.Vertices();
    ASSERT_EQ(v.size(), 10u);
    // Head at x = 8 is 4 wide, tail at x = 0 has no width.
    EXPECT_NEAR(v[0].x, 8, 1e-4);
    EXPECT_NEAR(v[0].y - v[1].y, 4, 1e-4);
    EXPECT_NEAR(v[8].x, 0, 1e-4);
    EXPECT_NEAR(v[8].y - v[9].y, 0, 1e-4);
    // Five points of two vertices each form four segments, and 4 segments * 2 triangles * 3
    // indices = 24.
    EXPECT_EQ(list.Items()[0].indexCount, 24u);
    // Standing still, old points expire.
    Frames(12, 0.1f);
    // After 1.2 s every point left along the way has outlived the 1 s trail time; one point
    // remains.
    EXPECT_EQ(trail->PointCount(), 1);
}

}  // namespace
