// The renderer's costs: the CPU side (draw-list build, sort, batch) and whole frames against the floor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "stage/render/Camera.h"
#include "stage/render/Display.h"
#include "stage/render/FloorBench.h"
#include "stage/render/Renderer.h"
#include "stage/render/SortingGroup.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextLayout.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

constexpr int Tiles = 300;

Display& BenchDisplay() {
    static Display* display = [] {
        auto* made = new Display();
        made->Open(720, 1280, "bench", true);
        return made;
    }();
    return *display;
}

/// The measured scene: a background and 300 tiles of one atlas; with `pictures`, each tile is a
/// face and a picture under a sorting group, as on the level board.
struct TileScene {
    Ref<Camera> camera;
    std::vector<Ref<Node>> tiles;

    explicit TileScene(bool pictures) {
        World::Instance().Reset();
        auto cameraNode = Node::Create("camera");
        cameraNode->SetLocalPosition({360, 640, -10});
        camera = cameraNode->AddComponent<Camera>();
        camera->SetOrthographicSize(640);
        std::vector<std::uint8_t> pixels(256 * 256 * 4, 255);
        auto atlas = Texture::FromPixels(256, 256, pixels.data(), {}, "atlas");
        auto backgroundTexture = Texture::FromPixels(4, 4, pixels.data(), {}, "background");
        auto face = Core::MakeShared<Sprite>("face", atlas, Rect{0, 0, 172, 172}, glm::vec2(0.5f), glm::vec4(0), 2.0f);
        auto mark = Core::MakeShared<Sprite>("mark", atlas, Rect{172, 0, 84, 84}, glm::vec2(0.5f), glm::vec4(0), 1.5f);
        auto background = Node::Create("background");
        background->SetLocalPosition({360, 640, 0});
        background->SetLocalScale({180, 320, 1});
        auto backgroundRenderer = background->AddComponent<SpriteRenderer>();
        backgroundRenderer->SetSprite(Core::MakeShared<Sprite>("bg", backgroundTexture, Rect{0, 0, 4, 4}));
        backgroundRenderer->SetSortingOrder(-100);
        for (int i = 0; i < Tiles; ++i) {
            auto tile = Node::Create("tile");
            tiles.push_back(tile);
            if (!pictures) {
                tile->AddComponent<SpriteRenderer>()->SetSprite(face);
                continue;
            }
            tile->AddComponent<SortingGroup>()->SetSortingOrder(Tiles - i);
            auto faceRenderer = Node::Create("bg", tile)->AddComponent<SpriteRenderer>();
            faceRenderer->SetSprite(face);
            auto markRenderer = Node::Create("mark", tile)->AddComponent<SpriteRenderer>();
            markRenderer->SetSprite(mark);
            markRenderer->SetSortingOrder(1);
        }
        Move(0);
    }
    /// Moves every tile as a tween would.
    void Move(float time) {
        for (int i = 0; i < Tiles; ++i) {
            const float phase = time * 2.0f + static_cast<float>(i) * 0.37f;
            tiles[i]->SetLocalPosition(
                {(i % 15 + 0.5f) * 48 + std::sin(phase) * 6, (i / 15 + 1.0f) * 60 + std::cos(phase) * 6, 0});
        }
    }
};

void BM_CollectSortBatch(benchmark::State& state) {
    TileScene scene(state.range(0) != 0);
    float time = 0;
    for (auto _ : state) {
        scene.Move(time += 0.016f);
        const DrawList& list = Renderer::Instance().Collect(*scene.camera);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["batches"] = Renderer::Instance().PendingBatches();
}
BENCHMARK(BM_CollectSortBatch)->Arg(0)->Arg(1);

/// The same without moving the tiles: the renderer's share alone.
void BM_CollectSortBatchStill(benchmark::State& state) {
    TileScene scene(state.range(0) != 0);
    for (auto _ : state) {
        const DrawList& list = Renderer::Instance().Collect(*scene.camera);
        benchmark::DoNotOptimize(list.Items().data());
    }
}
BENCHMARK(BM_CollectSortBatchStill)->Arg(0)->Arg(1);

void BM_FloorFrame(benchmark::State& state) {
    Display& display = BenchDisplay();
    FloorBench floor;
    float time = 0;
    for (auto _ : state) {
        floor.DrawFrame(time += 0.016f);
        display.Finish();
        display.Swap();
    }
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMillisecond);

void BM_SpritesFrame(benchmark::State& state) {
    Display& display = BenchDisplay();
    TileScene scene(state.range(0) != 0);
    float time = 0;
    for (auto _ : state) {
        scene.Move(time += 0.016f);
        Renderer::Instance().RenderFrame();
        display.Finish();
        display.Swap();
    }
    state.counters["drawCalls"] = Renderer::Instance().LastStats().drawCalls;
}
BENCHMARK(BM_SpritesFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// A button label: wrapped, outlined, shrunk to fit; what a canvas text pays when it lays out again.
void BM_TextLayout(benchmark::State& state) {
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.empty()) {
        state.SkipWithError("no DejaVuSans on this machine");
        return;
    }
    auto font = FontLibrary::Instance().Load("BenchFont", std::move(bytes));
    TextStyle style;
    style.font = font.Get();
    style.autoSize = state.range(0) != 0;
    style.minSize = 20;
    style.maxSize = 48;
    style.size = 40;
    style.outlineWidth = 3;
    style.alignH = TextAlignH::Center;
    for (auto _ : state) {
        auto result = TextLayout::Layout("Refill <color=#FFDD6B>90</color> lives now", style, {420, 120});
        benchmark::DoNotOptimize(result.quads.data());
    }
}
BENCHMARK(BM_TextLayout)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
