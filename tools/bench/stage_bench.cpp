// Speed of the stage's frame with the loads a screen puts on it: hundreds of tweened tiles,
// components with update hooks, and template instances.
#include <benchmark/benchmark.h>

#include "base/Log.h"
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
        tile->DOLocalMove({float(i % 20) * 86, float(i / 20) * 86, 0}, 1.5f).SetLoops(-1, LoopType::Yoyo);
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

}  // namespace

BENCHMARK_MAIN();
