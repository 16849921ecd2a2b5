/*
 * Times two synthetic scenes on an off-screen display and supplies the arithmetic that turns
 * per-frame timings into printed figures. Measure picks a scene function, brings up the host,
 * switches on the GL call counter and then runs the frames, since the scene functions use the
 * current display and that counter. Each scene function discards its warm-up frames and returns
 * one series per kind of time. Those series pass through Median and CpuFigures into a single line
 * of JSON, beside the floor's time from the same run. The arithmetic functions keep no state and
 * can be called on their own.
 */
#include "drive/Measure.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "stage/host/Host.h"
#include "stage/render/Camera.h"
#include "stage/render/Display.h"
#include "stage/render/FloorBench.h"
#include "stage/render/Renderer.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/gl/GlTime.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Game::Drive {
namespace {

using namespace Stage;

constexpr glm::ivec2 kSize{720, 1280};
// Drawn in full but not recorded: one second of scene time at kDelta.
constexpr int kWarmFrames = 60;
// With 300 values the 99th percentile is the 297th in ascending order, so the three slowest frames
// lie above it.
constexpr int kMeasuredFrames = 300;
constexpr int kTiles = 300;
constexpr float kTileUnits = 86.0f;  // on screen, one unit is one pixel
constexpr int kTileArtPixels = 172;  // drawn at twice the size, as the art is
// The sprite scene advances by this fixed step however long a frame really took, so a slow machine
// animates through the same poses as a fast one.
constexpr float kDelta = 1.0f / 60.0f;

// The three series grow together, one entry per measured frame, so the same index means the same
// frame in each. CpuFigures relies on this when it subtracts GL time from thread time.
struct Figures {
    std::vector<double> frameMs;
    std::vector<double> threadCpuMs;  // the game's thread, GL calls included
    std::vector<double> glCpuMs;      // of it, inside GL calls: the GL driver's work on our thread
    // Overwritten on each measured frame, so it ends as the count of the last one.
    int drawCalls = 0;
};

// The GL calls' total so far (Gl::CallTime, counted while a measure runs).
double GlMs() { return Gl::CallTime::TotalMs(); }

// A rounded tile: a darker rim, a paper face shaded towards the bottom and a coloured mark,
// straight alpha with a soft edge.
std::vector<std::uint8_t> TilePixels() {
    const int n = kTileArtPixels;
    const auto side = static_cast<float>(n);
    const float radius = side * 0.18f, half = side * 0.5f, rim = side * 0.06f;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n) * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float fromCentreX = static_cast<float>(x) + 0.5f - half;
            const float fromCentreY = static_cast<float>(y) + 0.5f - half;
            // Zero along the straight sides' inner band; only what reaches past it counts towards
            // the rounded corner. With n = 172, half is 86 and radius 30.96, so the band ends
            // 55.04 from the centre. The pixel at x = 0 halfway down has dx = 85.5 - 55.04 =
            // 30.46, which gives inside = 0.5 and alpha 0.5.
            float dx = std::max(std::abs(fromCentreX) - (half - radius), 0.0f);
            float dy = std::max(std::abs(fromCentreY) - (half - radius), 0.0f);
            float inside = radius - std::sqrt(dx * dx + dy * dy);  // distance in from the edge
            float alpha = std::clamp(inside, 0.0f, 1.0f);
            float shade = 1.0f - 0.2f * static_cast<float>(y) / side;
            float mark = std::hypot(fromCentreX, fromCentreY) / (side * 0.22f);
            // The rim is tested first, so pixels outside the shape, where inside is negative, also
            // take the rim's colour at alpha 0. Filtering at the edge then mixes rim with rim and
            // no foreign colour shows through.
            glm::vec3 colour = inside < rim  ? glm::vec3(0.36f, 0.23f, 0.33f)          // ink rim
                               : mark < 1.0f ? glm::vec3(0.94f, 0.34f, 0.55f)          // pink mark
                                             : glm::vec3(1.0f, 0.97f, 0.92f) * shade;  // paper
            auto* p = &rgba[(static_cast<std::size_t>(y) * n + x) * 4];
            p[0] = static_cast<std::uint8_t>(255 * colour.r);
            p[1] = static_cast<std::uint8_t>(255 * colour.g);
            p[2] = static_cast<std::uint8_t>(255 * colour.b);
            p[3] = static_cast<std::uint8_t>(255 * alpha);
        }
    return rgba;
}

// A vertical gradient, stretched over the screen.
std::vector<std::uint8_t> BackgroundPixels(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Stays below 1: the last of 160 rows has t = 159/160, so red runs from 108 to 207 and
            // no channel leaves the byte's range.
            float t = static_cast<float>(y) / static_cast<float>(height);
            auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(108 + 100 * t);
            p[1] = static_cast<std::uint8_t>(203 - 60 * t);
            p[2] = static_cast<std::uint8_t>(255 - 40 * t);
            p[3] = 255;
        }
    return rgba;
}

Figures MeasureFloor() {
    FloorBench bench;
    auto& display = *Display::Current();
    Figures figures;
    for (int frame = 0; frame < kWarmFrames + kMeasuredFrames; ++frame) {
        double start = Milliseconds(), cpuStart = ThreadCpuMilliseconds(), glStart = GlMs();
        bench.DrawFrame(static_cast<float>(frame) * kDelta);
        double cpuSubmitted = ThreadCpuMilliseconds(), glSubmitted = GlMs();
        display.Finish();
        double finished = Milliseconds();
        // Skipped only after the frame is drawn and finished, so the warm-up does the same work as
        // the frames that count.
        if (frame < kWarmFrames) continue;
        figures.threadCpuMs.push_back(cpuSubmitted - cpuStart);
        figures.glCpuMs.push_back(glSubmitted - glStart);
        figures.frameMs.push_back(finished - start);
        figures.drawCalls = bench.DrawCalls();
    }
    return figures;
}

// A camera with one unit to a pixel, a background and 300 tiles that bob and breathe on tweens.
void BuildSprites() {
    auto cameraNode = Node::Create("Camera");
    auto camera = cameraNode->AddComponent<Camera>();
    // Half the height: 640 units above and below the centre make 1280 units for 1280 pixels.
    camera->SetOrthographicSize(kSize.y / 2.0f);
    camera->SetBackgroundColor({0.1f, 0.1f, 0.1f, 1.0f});

    constexpr int kBackgroundPixels[2] = {90, 160};
    auto backgroundArt = BackgroundPixels(kBackgroundPixels[0], kBackgroundPixels[1]);
    auto backgroundTexture =
        Texture::FromPixels(kBackgroundPixels[0], kBackgroundPixels[1], backgroundArt.data(), {}, "measure/background");
    // Art pixels per unit: 90 / 720 = 0.125, so the 90 x 160 picture covers 720 x 1280 units. The
    // height fits only because both sizes share one aspect ratio.
    float backgroundScale = static_cast<float>(kBackgroundPixels[0]) / kSize.x;
    auto backgroundSprite = Core::MakeShared<Sprite>(
        "measure/background", backgroundTexture,
        Rect{0, 0, static_cast<float>(kBackgroundPixels[0]), static_cast<float>(kBackgroundPixels[1])}, glm::vec2(0.5f),
        glm::vec4(0.0f), backgroundScale);
    auto background = Node::Create("background");
    background->SetLocalPosition({0, 0, 10});
    background->AddComponent<SpriteRenderer>()->SetSprite(backgroundSprite);

    auto tileArt = TilePixels();
    auto tileTexture = Texture::FromPixels(kTileArtPixels, kTileArtPixels, tileArt.data(), {}, "measure/tile");
    auto tileSprite = Core::MakeShared<Sprite>("measure/tile", tileTexture, Rect{0, 0, kTileArtPixels, kTileArtPixels},
                                               glm::vec2(0.5f), glm::vec4(0.0f), kTileArtPixels / kTileUnits);
    const int columns = 9;  // 300 tiles of 86 px overlap on 720 x 1280, as a stacked board does
    auto tiles = Node::Create("tiles");
    for (int i = 0; i < kTiles; ++i) {
        auto tile = Node::Create("tile" + std::to_string(i), tiles);
        // Columns run from -320 to 320 in steps of 80, and the 34 rows from 580 down to -542 in
        // steps of 34. Both steps are smaller than the 86-unit tile, so neighbours overlap.
        float x = -kSize.x / 2.0f + 40.0f + static_cast<float>(i % columns) * 80.0f;
        const int row = i / columns;
        float y = kSize.y / 2.0f - 60.0f - static_cast<float>(row) * 34.0f;
        tile->SetLocalPosition({x, y, 0});
        auto renderer = tile->AddComponent<SpriteRenderer>();
        renderer->SetSprite(tileSprite);
        // A distinct order for each tile settles which one covers which where they overlap: later
        // tiles lie on top.
        renderer->SetSortingOrder(i);
        // The tween callbacks hold this bare pointer and do not keep the node alive, so the node
        // must outlast every call they get.
        Node* raw = tile.Get();
        Tween::To(
            raw, [raw] { return raw->LocalPosition(); }, [raw](glm::vec3 p) { raw->SetLocalPosition(p); },
            glm::vec3(0, 18.0f, 0), 0.6f + 0.002f * static_cast<float>(i))
            .SetRelative()
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutQuad);
        // Both durations grow with the index, the bob from 0.6 to about 1.2 seconds and this one
        // from 0.8 to about 1.7, so the tiles drift out of step. The scale goes to 0.9 itself,
        // whereas the bob is relative to each tile's own place.
        Tween::To(
            raw, [raw] { return raw->LocalScale(); }, [raw](glm::vec3 s) { raw->SetLocalScale(s); }, glm::vec3(0.9f),
            0.8f + 0.003f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo);
    }
}

Figures MeasureSprites() {
    auto& world = World::Instance();
    auto& renderer = Renderer::Instance();
    auto& display = *Display::Current();
    world.Reset();
    BuildSprites();
    Figures figures;
    for (int frame = 0; frame < kWarmFrames + kMeasuredFrames; ++frame) {
        double start = Milliseconds(), cpuStart = ThreadCpuMilliseconds(), glStart = GlMs();
        world.BeginFrame(kDelta);
        world.Update();
        world.LateUpdate();
        renderer.RenderFrame();  // collects, sorts, batches, writes the vertices and submits
        double cpuSubmitted = ThreadCpuMilliseconds(), glSubmitted = GlMs();
        display.Finish();  // waits for the rasteriser
        // Read again after the wait so that the processor time spent in Finish drops out. With
        // readings of 0, 4, 5 and 5.5 ms, the frame counts 4 + 0.5 = 4.5 ms.
        double cpuFinished = ThreadCpuMilliseconds(), glFinished = GlMs();
        world.EndFrame();
        double ended = Milliseconds(), cpuEnded = ThreadCpuMilliseconds(), glEnded = GlMs();
        if (frame < kWarmFrames) continue;
        // Every phase of the frame, the renderer's included, without the wait for the drawing; and
        // the GL calls' part of the same stretches.
        figures.threadCpuMs.push_back((cpuSubmitted - cpuStart) + (cpuEnded - cpuFinished));
        figures.glCpuMs.push_back((glSubmitted - glStart) + (glEnded - glFinished));
        // The whole frame, drawing finished.
        figures.frameMs.push_back(ended - start);
        figures.drawCalls = renderer.LastStats().drawCalls;
    }
    return figures;
}

}  // namespace

// A steady clock with an arbitrary zero: only the difference of two readings means anything.
double Milliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Sorts its own copy, so the caller's series keeps its frame order. An even count gives the upper
// of the two middle values: index 150 of 300. The series must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Percentile99(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Nearest rank, with no interpolation: 300 values give index 296, while 10 give ceil(9.9) - 1
    // = 9, the largest. The series must not be empty.
    auto index = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

// Scans the kernel's status lines for the resident size, given in kilobytes: 204800 becomes 200.
// Returns 0 when the entry cannot be found.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

double FittedGrowth(const std::vector<double>& values) {
    if (values.size() < 2) return 0;
    // The median of the slopes between every two values: one value far off moves it little.
    std::vector<double> slopes;
    // Since j is always past i, the divisor is at least 1. For 1, 2, 9, 4, 5 the ten slopes have
    // the median 1, so the growth is 1 * 4 = 4 despite the spike. The number of slopes grows with
    // the square of the series' length.
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            slopes.push_back((values[j] - values[i]) / static_cast<double>(j - i));
    std::sort(slopes.begin(), slopes.end());
    const std::size_t half = slopes.size() / 2;
    const double slope = slopes.size() % 2 ? slopes[half] : (slopes[half - 1] + slopes[half]) / 2;
    return slope * static_cast<double>(values.size() - 1);
}

// Runs the whole floor scene, warm-up included, on each call.
double FloorFrameMs() { return Median(MeasureFloor().frameMs); }

std::string CpuFigures(const std::vector<double>& threadCpuMs, const std::vector<double>& glCpuMs) {
    std::vector<double> own(threadCpuMs.size());
    // Subtracts frame by frame before taking percentiles. Thread times 5 and 8 with GL times 1 and
    // 6 leave 4 and 2, so the three figures are 4, 8 and 6. The GL series must be at least as long
    // as the thread's.
    for (std::size_t i = 0; i < own.size(); ++i) own[i] = threadCpuMs[i] - glCpuMs[i];
    char text[120];
    std::snprintf(text, sizeof text, "\"cpuMsP99\":%.3f,\"threadCpuMsP99\":%.3f,\"glCpuMsP99\":%.3f", Percentile99(own),
                  Percentile99(threadCpuMs), Percentile99(glCpuMs));
    return text;
}

bool Measure(const std::string& scene, const std::string& pictures, std::ostream& out) {
    // Chosen before the host exists, so an unknown name returns without opening a display or
    // writing a file.
    std::function<Figures()> run;
    if (scene == "floor")
        run = MeasureFloor;
    else if (scene == "sprites")
        run = MeasureSprites;
    else
        return false;
    HostSettings settings;
    settings.title = "Lumora (measure)";
    settings.size = kSize;
    settings.offscreen = true;
    settings.stepped = true;
    settings.vsync = false;
    Host host(settings);
    Gl::CallTime::SetCounting(true);
    // Every scene is measured against the floor in the same run, on the same display; the floor
    // goes first so that the picture shows the scene.
    double floorMs = scene == "floor" ? 0.0 : Median(MeasureFloor().frameMs);
    auto figures = run();
    // The floor scene is its own yardstick, which makes its ratio 1.00 without a second run.
    if (scene == "floor") floorMs = Median(figures.frameMs);
    std::filesystem::create_directories(pictures);
    Display::SavePng(Display::Current()->ReadPixels(), pictures + "/measure-" + scene + ".png");
    char line[400];
    double frameMs = Median(figures.frameMs);
    std::snprintf(line, sizeof line,
                  "{\"scene\":\"%s\",\"frameMs\":%.3f,%s,\"drawCalls\":%d,\"rssMb\":%.1f,"
                  "\"floorFrameMs\":%.3f,\"ofFloor\":%.2f}",
                  scene.c_str(), frameMs, CpuFigures(figures.threadCpuMs, figures.glCpuMs).c_str(), figures.drawCalls,
                  ResidentMegabytes(), floorMs, floorMs > 0 ? frameMs / floorMs : 0.0);
    out << line << "\n";
    return true;
}

}  // namespace Quorlin::Game::Drive
