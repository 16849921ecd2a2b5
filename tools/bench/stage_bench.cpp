// Speed of the stage's frame with the loads a screen puts on it: hundreds of tweened tiles,
// components with update hooks (beside an inactive window's many), and template instances.
#include <benchmark/benchmark.h>

#include <cmath>

#include "base/Log.h"
#include "stage/animation/Clip.h"
#include "stage/animation/ClipPose.h"
#include "stage/mesh/Mesh.h"
#include "stage/mesh/SkinnedMeshRenderer.h"
#include "stage/render/Camera.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "stage/tween/Tweens.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

constexpr int Tiles = 300;
constexpr float Frame = 1.0f / 60;

/// A tile that turns a little every frame.
class Spinner : public Component {
    STAGE_COMPONENT(Spinner)
public:
    void OnUpdate() override { GetNode().SetLocalEulerAngles({0, 0, float(++_frames % 360)}); }

private:
    int _frames = 0;
};

void TweenedTiles(benchmark::State& state) {
    World::Instance().Reset();
    auto board = Node::Create("board");
    for (int i = 0; i < Tiles; ++i) {
        auto tile = Node::Create("tile", board);
        const int row = i / 20;
        tile->DOLocalMove({float(i % 20) * 86, float(row) * 86, 0}, 1.5f).SetLoops(-1, LoopType::Yoyo);
        tile->DOScale(1.1f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
    for (auto _ : state) World::Instance().Step(Frame);
    World::Instance().Reset();
}
BENCHMARK(TweenedTiles);

void UpdatedTiles(benchmark::State& state) {
    World::Instance().Reset();
    auto board = Node::Create("board");
    for (int i = 0; i < Tiles; ++i) Node::Create("tile", board)->AddComponent<Spinner>();
    for (auto _ : state) World::Instance().Step(Frame);
    World::Instance().Reset();
}
BENCHMARK(UpdatedTiles);

/// The same tiles beside a window made ahead and kept deactivated, whose thousands of components
/// have update hooks too: the frame should cost what the tiles cost.
void UpdatedTilesBesideAnInactiveWindow(benchmark::State& state) {
    constexpr int WindowNodes = 6000;
    World::Instance().Reset();
    auto window = Node::Create("window");
    window->SetActive(false);
    for (int i = 0; i < WindowNodes; ++i) Node::Create("item", window)->AddComponent<Spinner>();
    auto board = Node::Create("board");
    for (int i = 0; i < Tiles; ++i) Node::Create("tile", board)->AddComponent<Spinner>();
    for (auto _ : state) World::Instance().Step(Frame);
    World::Instance().Reset();
}
BENCHMARK(UpdatedTilesBesideAnInactiveWindow);

void InstantiateTemplate(benchmark::State& state) {
    World::Instance().Reset();
    Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
        if (name == "Cell")
            return R"(<Node name="Cell" position="0 0 0"><Node name="icon" scale="0.8"/><Node name="count"/></Node>)";
        if (name == "Grid")
            return R"(<Node name="Grid"><Node name="a" from="Cell"/><Node name="b" from="Cell"/><Node name="c" from="Cell"/><Node name="d" from="Cell"/></Node>)";
        return std::nullopt;
    });
    auto parent = Node::Create("parent");
    for (auto _ : state) {
        auto grid = Templates::Instantiate("Grid", parent);
        grid->Destroy();
        World::Instance().EndFrame();
    }
    Templates::SetSource({});
    World::Instance().Reset();
}
BENCHMARK(InstantiateTemplate);

/// A character-sized skinned card: a body cut into 8 x 16 quads (153 vertices) on a chain of
/// twelve bones with two blend shapes, bent every frame, its positions worked out on the CPU as
/// a draw does.
void SkinnedCharacterCard(benchmark::State& state) {
    World::Instance().Reset();
    auto texture = Core::MakeShared<Texture>();
    auto sprite = Core::MakeShared<Sprite>("body", texture, Rect{0, 0, 200, 600});
    auto root = Node::Create("character");
    std::vector<Ref<Node>> bones;
    Ref<Node> parent = root;
    for (int i = 0; i < 12; ++i) {
        parent = Node::Create("bone" + std::to_string(i), parent);
        parent->SetLocalPosition({0, i == 0 ? -300.0f : 50.0f, 0});
        bones.push_back(parent);
    }
    auto body = Node::Create("body", root)->AddComponent<SkinnedMeshRenderer>();
    body->SetSprite(sprite);
    body->SetGridCells({8, 16});
    body->SetBones(bones);
    auto mesh = body->GetMesh();
    mesh->AddBlendShape("smile", std::vector<glm::vec3>(static_cast<std::size_t>(mesh->VertexCount()), {0, 2, 0}));
    mesh->AddBlendShape("blink", std::vector<glm::vec3>(static_cast<std::size_t>(mesh->VertexCount()), {0, -1, 0}));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t b = 1; b < bones.size(); ++b)
            bones[b]->SetLocalEulerAngles({0, 0, static_cast<float>((frame + static_cast<int>(b)) % 7)});
        body->SetBlendShapeWeight(0, static_cast<float>(frame % 100));
        benchmark::DoNotOptimize(body->WorldPositions().data());
    }
    World::Instance().Reset();
}
BENCHMARK(SkinnedCharacterCard);

/// A cutscene's animation track on a character: twelve tracks on nodes three levels down a rig of
/// a few dozen parts, and the camera's size, posed once a frame as a timeline does.
void PosedCharacterClip(benchmark::State& state) {
    World::Instance().Reset();
    auto root = Node::Create("character");
    std::string text = "length 2\nloop\n";
    for (int limb = 0; limb < 6; ++limb) {
        auto part = Node::Create("limb" + std::to_string(limb), root);
        for (int joint = 0; joint < 4; ++joint) {
            auto child = Node::Create("joint" + std::to_string(joint), part);
            for (int tip = 0; tip < 3; ++tip) Node::Create("tip" + std::to_string(tip), child);
        }
        const std::string path = "limb" + std::to_string(limb) + "/joint3/tip2";
        text += "track " + path + " rotation\n0 -6\n1 6 InOutQuad\n2 -6\n";
        text += "track " + path + " position\n0 0 0 0\n2 10 5 0\n";
    }
    root->AddComponent<Camera>();
    text += "track . Camera.orthographicSize\n0 4\n2 5\n";
    const Clip clip = Clip::Parse(text, "bench");
    ClipPose::Targets targets;
    float time = 0;
    for (auto _ : state) {
        time = std::fmod(time + Frame, clip.length);
        ClipPose::Apply(clip, time, *root, targets);
    }
    World::Instance().Reset();
}
BENCHMARK(PosedCharacterClip);

}  // namespace

BENCHMARK_MAIN();
