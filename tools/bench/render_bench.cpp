// The renderer's costs: the CPU side (draw-list build, sort, batch) and whole frames against the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "stage/assets/Bundle.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/mesh/MeshRenderer.h"
#include "stage/render/Camera.h"
#include "stage/render/Display.h"
#include "stage/render/FloorBench.h"
#include "stage/render/Renderer.h"
#include "stage/render/SortingGroup.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextLayout.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

// The tiles fill 15 columns of 20 rows in Move, so another count changes the number of rows.
constexpr int Tiles = 300;

// The display is opened on the first call and shared by the benchmarks that draw or upload. It is
// held by a plain pointer and not deleted, so no destructor runs for it at exit.
Display& BenchDisplay() {
    static Display* display = [] {
        auto* made = new Display();
        made->Open(720, 1280, "bench", true);
        return made;
    }();
    return *display;
}

/// What each tile of the scene is: a sprite, a face and a picture under a sorting group (as on
/// the level board), or a mesh card (as the location's decor).
enum TileKind { Sprites = 0, Pictures = 1, Cards = 2 };

/// The measured scene: a background and 300 tiles of one atlas.
struct TileScene {
    Ref<Camera> camera;
    std::vector<Ref<Node>> tiles;

    // Resets the shared World before building, so a scene replaces whatever the previous benchmark
    // left there. The kind comes straight from the benchmark's argument; a value other than
    // Sprites or Cards builds the grouped pictures.
    explicit TileScene(std::int64_t kind) {
        World::Instance().Reset();
        auto cameraNode = Node::Create("camera");
        // Position and orthographic size are halves of the 720 x 1280 frame: 360 and 640 put the
        // camera at its middle, and 640 is half its height.
        cameraNode->SetLocalPosition({360, 640, -10});
        camera = cameraNode->AddComponent<Camera>();
        camera->SetOrthographicSize(640);
        // One opaque white buffer of 256 x 256 x 4 = 262,144 bytes serves both textures; the 4 x 4
        // background reads just its first 64 bytes.
        std::vector<std::uint8_t> pixels(std::size_t{256} * 256 * 4, 255);
        auto atlas = Texture::FromPixels(256, 256, pixels.data(), {}, "atlas");
        auto backgroundTexture = Texture::FromPixels(4, 4, pixels.data(), {}, "background");
        // Face and mark are cut from the same atlas, side by side: the face covers x 0 to 172 and
        // the mark 172 to 256. Sharing a texture is what lets neighbouring tiles be batched.
        auto face = Core::MakeShared<Sprite>("face", atlas, Rect{0, 0, 172, 172}, glm::vec2(0.5f), glm::vec4(0), 2.0f);
        auto mark = Core::MakeShared<Sprite>("mark", atlas, Rect{172, 0, 84, 84}, glm::vec2(0.5f), glm::vec4(0), 1.5f);
        auto background = Node::Create("background");
        background->SetLocalPosition({360, 640, 0});
        // The sprite's 4 x 4 pixels times this scale give 720 x 1280, the size of the display.
        background->SetLocalScale({180, 320, 1});
        auto backgroundRenderer = background->AddComponent<SpriteRenderer>();
        backgroundRenderer->SetSprite(Core::MakeShared<Sprite>("bg", backgroundTexture, Rect{0, 0, 4, 4}));
        backgroundRenderer->SetSortingOrder(-100);
        for (int i = 0; i < Tiles; ++i) {
            auto tile = Node::Create("tile");
            tiles.push_back(tile);
            if (kind == Sprites) {
                tile->AddComponent<SpriteRenderer>()->SetSprite(face);
                continue;
            }
            if (kind == Cards) {
                tile->AddComponent<MeshRenderer>()->SetSprite(face);
                continue;
            }
            // Group orders run against creation order, from 300 for the first tile down to 1 for
            // the last, so the sort has real reordering to do.
            tile->AddComponent<SortingGroup>()->SetSortingOrder(Tiles - i);
            auto faceRenderer = Node::Create("bg", tile)->AddComponent<SpriteRenderer>();
            faceRenderer->SetSprite(face);
            auto markRenderer = Node::Create("mark", tile)->AddComponent<SpriteRenderer>();
            markRenderer->SetSprite(mark);
            // Within its group the mark sorts after the face, which keeps the default order.
            markRenderer->SetSortingOrder(1);
        }
        // Lays the tiles out once, since BM_CollectSortBatchStill does not call Move itself and
        // would otherwise measure them all at one point.
        Move(0);
    }
    /// Moves every tile as a tween would.
    void Move(float time) {
        for (int i = 0; i < Tiles; ++i) {
            // The offset of 0.37 per tile keeps neighbours out of step, so they do not all shift
            // by the same amount.
            const float phase = time * 2.0f + static_cast<float>(i) * 0.37f;
            const int column = i % 15, row = i / 15;
            // Positions are worked out from the index and time, not from the last position, so no
            // drift builds up over many iterations. Tile 17 is column 2, row 1: its centre is
            // (120, 120), and it strays from it by at most 6 on each axis.
            tiles[i]->SetLocalPosition({(static_cast<float>(column) + 0.5f) * 48 + std::sin(phase) * 6,
                                        (static_cast<float>(row) + 1.0f) * 60 + std::cos(phase) * 6, 0});
        }
    }
};

// Times the moves together with Collect, without rendering a frame. The difference from
// BM_CollectSortBatchStill for the same argument is the cost that moving the tiles adds.
void BM_CollectSortBatch(benchmark::State& state) {
    TileScene scene(state.range(0));
    float time = 0;
    for (auto _ : state) {
        scene.Move(time += 0.016f);
        const DrawList& list = Renderer::Instance().Collect(*scene.camera);
        // Marks the list as used, so the compiler cannot drop work whose result nothing else
        // reads.
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["batches"] = Renderer::Instance().PendingBatches();
}
// The arguments are TileKind values and show up in the benchmark names as /0, /1 and /2.
BENCHMARK(BM_CollectSortBatch)->Arg(Sprites)->Arg(Pictures)->Arg(Cards);

/// The same without moving the tiles: the renderer's share alone.
void BM_CollectSortBatchStill(benchmark::State& state) {
    TileScene scene(state.range(0));
    for (auto _ : state) {
        const DrawList& list = Renderer::Instance().Collect(*scene.camera);
        benchmark::DoNotOptimize(list.Items().data());
    }
}
BENCHMARK(BM_CollectSortBatchStill)->Arg(Sprites)->Arg(Pictures)->Arg(Cards);

// The baseline for BM_SpritesFrame: both use the same display and time Finish and Swap in each
// pass, so the gap between the two comes from what is drawn and how. Keep the two loops alike, or
// the comparison is lost.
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

// The display is opened before the scene is built. The timed part covers moving the tiles as well
// as rendering them.
void BM_SpritesFrame(benchmark::State& state) {
    Display& display = BenchDisplay();
    TileScene scene(state.range(0));
    float time = 0;
    for (auto _ : state) {
        scene.Move(time += 0.016f);
        Renderer::Instance().RenderFrame();
        display.Finish();
        display.Swap();
    }
    state.counters["drawCalls"] = Renderer::Instance().LastStats().drawCalls;
}
BENCHMARK(BM_SpritesFrame)->Arg(Sprites)->Arg(Pictures)->Arg(Cards)->Unit(benchmark::kMillisecond);

/// A button label: wrapped, outlined, shrunk to fit; what a canvas text pays when it lays out again.
void BM_TextLayout(benchmark::State& state) {
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    // A font file that cannot be opened leaves the stream with nothing to read, so the one check
    // for an empty vector covers both a missing and an empty file.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.empty()) {
        state.SkipWithError("no DejaVuSans on this machine");
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed.
        return;
    }
    auto font = FontLibrary::Instance().Load("BenchFont", std::move(bytes));
    TextStyle style;
    style.font = font.Get();
    // Argument 0 lays the label out at the fixed size 40; argument 1 lets the size be fitted
    // between 20 and 48.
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

/// A screen of the game's kind on a canvas: 30 pictures, 20 outlined labels, and a hidden panel
/// (a group at alpha 0) of 10 more of each. Arg 1 moves the labels every frame, as a tween would.
void BM_CanvasCollect(benchmark::State& state) {
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.empty()) {
        state.SkipWithError("no DejaVuSans on this machine");
        return;
    }
    World::Instance().Reset();
    FontLibrary::Instance().Load("BenchFont", std::move(bytes));
    ScreenMetrics::SetSize({720, 1280});
    auto cameraNode = Node::Create("camera");
    cameraNode->SetLocalPosition({0, 0, -10});
    auto camera = cameraNode->AddComponent<Camera>();
    camera->SetOrthographicSize(640);
    auto root = Node::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    auto hidden = Node::Create("hidden", root);
    hidden->AddComponent<RectTransform>()->SetSizeDelta({720, 1280});
    hidden->AddComponent<CanvasGroup>()->SetAlpha(0);
    std::vector<Ref<RectTransform>> labels;
    // Adds pictures in six columns and labels in two under the given parent. Only labels placed
    // directly under the root are kept for moving, so with argument 1 the ten in the hidden panel
    // stay still.
    auto add = [&](const Ref<Node>& parent, int pictures, int texts) {
        for (int i = 0; i < pictures; ++i) {
            auto node = Node::Create("picture", parent);
            auto rect = node->AddComponent<RectTransform>();
            rect->SetSizeDelta({96, 96});
            const int column = i % 6, row = i / 6;
            rect->SetAnchoredPosition(
                {static_cast<float>(column) * 110.0f - 280, static_cast<float>(row) * 110.0f - 500});
            node->AddComponent<Image>()->SetColor({0.9f, 0.6f, 0.3f, 1});
        }
        for (int i = 0; i < texts; ++i) {
            auto node = Node::Create("label", parent);
            auto rect = node->AddComponent<RectTransform>();
            rect->SetSizeDelta({300, 60});
            const int column = i % 2, row = i / 2;
            rect->SetAnchoredPosition({static_cast<float>(column) * 320.0f - 160, static_cast<float>(row) * 64.0f});
            auto label = node->AddComponent<Text>();
            label->SetFont("BenchFont");
            label->SetFontSize(36);
            label->SetOutline({0.2f, 0.1f, 0, 1}, 2);
            label->SetText("Level " + std::to_string(i + 1) + " <color=#FFDD6B>ready</color>");
            if (parent == root) labels.push_back(rect);
        }
    };
    add(root, 30, 20);
    add(hidden, 10, 10);
    // Prepares the canvas once ahead of the loop, so the first layout of the new labels is not
    // counted.
    Canvas::PrepareFrame();
    const bool moving = state.range(0) != 0;
    float time = 0;
    for (auto _ : state) {
        if (moving) {
            time += 0.016f;
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const std::size_t column = i % 2, row = i / 2;
                // The label sways by at most 8 around the place the add lambda gave it. Column and
                // row are computed here again, so a change to the label grid has to be made in
                // both places.
                const float sway = std::sin(time + static_cast<float>(i)) * 8;
                labels[i]->SetAnchoredPosition(
                    {static_cast<float>(column) * 320.0f - 160 + sway, static_cast<float>(row) * 64.0f});
            }
        }
        // The moves come first, then the canvas is prepared, and then the list is collected, so
        // the timed frame includes what the moved labels cause.
        Canvas::PrepareFrame();
        const DrawList& list = Renderer::Instance().Collect(*camera);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["batches"] = Renderer::Instance().PendingBatches();
    // Clears the shared World so that this canvas does not stay in it for the next benchmark.
    World::Instance().Reset();
}
BENCHMARK(BM_CanvasCollect)->Arg(0)->Arg(1);

// The atlas pages of the shipped bundles, as the packer wrote them (an empty list before packing).
const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& ShippedPages() {
    // The bundles are read once, on the first call, and later calls return the same list. Both
    // atlas benchmarks therefore work on the same pages in the same order.
    static const auto pages = [] {
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> found;
        std::error_code failed;
        // With an error code passed, a folder that cannot be opened gives an end iterator instead
        // of an exception; the list stays empty and the callers skip their run.
        for (const auto& file : std::filesystem::directory_iterator(LUMORA_SHIPPED_DIR, failed)) {
            if (file.path().extension() != ".bundle") continue;
            std::string error;
            auto bundle = Bundle::OpenFile(file.path().string(), file.path().filename().string(), error);
            // A bundle that does not open is passed over, as is an entry that cannot be read, and
            // the remaining pages are still measured.
            if (!bundle) continue;
            for (const auto& entry : bundle->Entries()) {
                if (!entry.starts_with("atlases/") || !entry.ends_with(".png")) continue;
                // The bytes are copied into a vector of their own, because the list outlives the
                // bundle, which is let go at the end of this pass.
                if (auto bytes = bundle->ReadBytes(entry, error))
                    found.emplace_back(entry, std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
            }
        }
        return found;
    }();
    return pages;
}

// Decoding one atlas page from its PNG (the work of a page's first draw before the upload), over
// every page shipped: the mean per page, and the slowest page of the last pass.
void BM_DecodeAtlasPage(benchmark::State& state) {
    const auto& pages = ShippedPages();
    if (pages.empty()) {
        state.SkipWithError("no packed atlas pages: pack the content first");
        return;
    }
    double slowest = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        slowest = 0;
        for (const auto& [name, png] : pages) {
            const auto start = std::chrono::steady_clock::now();
            auto decoded = Texture::DecodePng(png, {}, name);
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            // Counts the decoded pixels, not the PNG bytes, so the reported throughput is that of
            // the output.
            bytes += static_cast<std::int64_t>(decoded.rgba.size());
            benchmark::DoNotOptimize(decoded.rgba.data());
        }
    }
    // One iteration decodes all pages, so the item count is iterations times pages: 10 iterations
    // over 8 pages make 80 items, and the item rate reads as pages per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pages.size()));
    state.SetBytesProcessed(bytes);
    state.counters["pages"] = static_cast<double>(pages.size());
    state.counters["slowestPageMs"] = slowest;
}
BENCHMARK(BM_DecodeAtlasPage)->Unit(benchmark::kMillisecond);

// Sending decoded pages to video memory: the main thread's half of a first draw.
void BM_UploadAtlasPage(benchmark::State& state) {
    // Called just to have the display open before any texture is uploaded; the returned reference
    // is not needed.
    BenchDisplay();
    const auto& pages = ShippedPages();
    if (pages.empty()) {
        state.SkipWithError("no packed atlas pages: pack the content first");
        return;
    }
    std::vector<Texture::Decoded> decoded;
    decoded.reserve(pages.size());
    // Decoding happens once, before the loop, so the timing holds none of it. The results keep the
    // order of the pages, which lets the loop below take each name by the same index.
    for (const auto& [name, png] : pages) decoded.push_back(Texture::DecodePng(png, {}, name));
    for (auto _ : state) {
        // The pixels are handed over with the page: the copies are made outside the timing.
        state.PauseTiming();
        std::vector<Texture::Decoded> copies = decoded;
        state.ResumeTiming();
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // The move uses up the copy, not the decoded original, which has to stay whole for the
            // next iteration's copies.
            auto texture = Texture::FromDecoded(std::move(copies[i]), {}, pages[i].first);
            // Unload runs inside the timed part, so its cost is counted along with the upload.
            texture->Unload();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pages.size()));
}
BENCHMARK(BM_UploadAtlasPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
