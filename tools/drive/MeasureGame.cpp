// The game's own figures: how long the start takes, and what a frame of the home screen costs.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/App.h"
#include "drive/Environment.h"
#include "drive/Home.h"
#include "drive/Measure.h"
#include "drive/Session.h"
#include "stage/canvas/Canvas.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/render/Display.h"
#include "stage/render/Renderer.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr glm::ivec2 kSize{720, 1280};
constexpr int kWarmFrames = 60;
constexpr int kMeasuredFrames = 300;
constexpr double kStartLimitSeconds = 60.0;  // of game time
constexpr double kSettleSeconds = 3.0;       // the home screen's entrance animations end
constexpr std::string_view kPlayButton = "WelcomeScreenButtonsPanel/playBtn";

// Milliseconds since this process started, from the kernel's account (ten-millisecond steps).
double ProcessAgeMs() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // After the name: state is field 3; the start time is field 22.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    double startTicks = 0;
    fields >> startTicks;
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return (uptime - startTicks / static_cast<double>(::sysconf(_SC_CLK_TCK))) * 1000.0;
}

// One frame of the game as the phone runs it, drawn; `cpuMs` gets our own part, without the
// wait for the rasteriser.
bool DrawnFrame(Stage::Host& host, double& cpuMs, double& frameMs) {
    double start = Milliseconds();
    if (!host.Frame()) return false;
    Stage::Canvas::PrepareFrame();
    Stage::Renderer::Instance().RenderFrame();
    double submitted = Milliseconds();
    host.GetDisplay().Finish();
    double finished = Milliseconds();
    cpuMs = submitted - start;
    frameMs = finished - start;
    return true;
}

// Frames until the home screen is usable, the loading screen's play button tapped as soon as it
// shows; false when the home screen does not come in time or the game quits.
bool ReachHome(Stage::Host& host, Session& session, int& frames) {
    double cpu = 0, frame = 0;
    frames = 0;
    while (!HomeReady()) {
        if (Stage::Time::Now() > kStartLimitSeconds) return false;
        if (auto play = session.Find(kPlayButton); play && play->ActiveInHierarchy()) {
            session.Tap(session.ScreenCentre(*play));
            frames += 2;
            continue;
        }
        if (!DrawnFrame(host, cpu, frame)) return false;
        ++frames;
    }
    return true;
}

}  // namespace

bool MeasureGame(const std::string& scene, Environment& environment, const std::string& pictures, std::ostream& out) {
    if (scene != "start" && scene != "home") return false;
    double before = ProcessAgeMs();
    Stage::HostSettings settings;
    settings.title = "Lumora (measure)";
    settings.size = kSize;
    settings.offscreen = true;
    settings.stepped = true;
    settings.vsync = false;
    Stage::Host host(settings);
    WireHost(host);
    double floorMs = scene == "home" ? FloorFrameMs() : 0.0;
    // The driver's own set-up (the local server) is no work of the game's.
    double setupStart = Milliseconds();
    environment.Begin();
    auto options = environment.GameOptions();
    double setupMs = Milliseconds() - setupStart;
    Stage::World::Instance().Reset();
    Stage::Input::Reset();
    Session session(host, pictures);
    StartGame(options);
    int frames = 0;
    bool home = false;
    try {
        home = ReachHome(host, session, frames);
    } catch (const std::exception& error) {
        out << "{\"scene\":\"" << scene << "\",\"error\":\"" << error.what() << "\"}\n";
        return false;
    }
    double startMs = ProcessAgeMs() - setupMs;
    char line[400];
    if (!home) {
        std::snprintf(line, sizeof line, "{\"scene\":\"%s\",\"error\":\"no home screen: %s\",\"frames\":%d}",
                      scene.c_str(), HomeState().c_str(), frames);
        out << line << "\n";
        return false;
    }
    if (scene == "start") {
        std::snprintf(line, sizeof line,
                      "{\"scene\":\"start\",\"startMs\":%.0f,\"frames\":%d,\"beforeMainMs\":%.0f,\"rssMb\":%.1f}",
                      startMs, frames, before, ResidentMegabytes());
        out << line << "\n";
        environment.End();
        return true;
    }
    double cpu = 0, frame = 0;
    for (double end = Stage::Time::Now() + kSettleSeconds; Stage::Time::Now() < end;)
        if (!DrawnFrame(host, cpu, frame)) return false;
    std::vector<double> cpuMs, frameMs;
    int drawCalls = 0;
    for (int i = 0; i < kWarmFrames + kMeasuredFrames; ++i) {
        if (!DrawnFrame(host, cpu, frame)) return false;
        if (i < kWarmFrames) continue;
        cpuMs.push_back(cpu);
        frameMs.push_back(frame);
        drawCalls = Stage::Renderer::Instance().LastStats().drawCalls;
    }
    std::filesystem::create_directories(pictures);
    Stage::Display::SavePng(host.GetDisplay().ReadPixels(), pictures + "/measure-home.png");
    double median = Median(frameMs);
    std::snprintf(line, sizeof line,
                  "{\"scene\":\"home\",\"frameMs\":%.3f,\"cpuMsP99\":%.3f,\"drawCalls\":%d,\"rssMb\":%.1f,"
                  "\"floorFrameMs\":%.3f,\"ofFloor\":%.2f}",
                  median, Percentile99(cpuMs), drawCalls, ResidentMegabytes(), floorMs,
                  floorMs > 0 ? median / floorMs : 0.0);
    out << line << "\n";
    Stage::World::Instance().Reset();
    environment.End();
    return true;
}

}  // namespace Quorlin::Game::Drive
