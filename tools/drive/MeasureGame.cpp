// The game's own figures: how long the start takes, and what a frame costs of the furnished room at
// home, of a new save's first cutscene over the room, and of the largest level with picks in flight.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/App.h"
#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "device/desktop/StandInDialogs.h"
#include "drive/Environment.h"
#include "drive/Home.h"
#include "drive/LevelDrive.h"
#include "drive/LevelPlan.h"
#include "drive/Measure.h"
#include "drive/OfferWorld.h"
#include "drive/Privacy.h"
#include "drive/Session.h"
#include "level/LumoraLevelRound.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/loading/LoadingScreenFrontUi.h"
#include "shell/loading/LoadingScreenFrontUiVideoHelper.h"
#include "shell/screens/ScreenManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/render/Display.h"
#include "stage/render/Renderer.h"
#include "stage/render/gl/GlTime.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr glm::ivec2 kGameSize{720, 1280};
constexpr int kGameWarmFrames = 60;
constexpr int kGameMeasuredFrames = 300;
constexpr int kMeasureFinger = 1;
constexpr double kStartLimitSeconds = 60.0;  // of game time
constexpr double kSettleSeconds = 3.0;       // the home screen's entrance animations end
constexpr std::string_view kLevelButton = "LevelStartPanel/button";
// The save the level's measure starts from, moved on to the level with the most tiles.
constexpr const char* kLevelSave = "level59";
// The save the home measure starts from: the living room's three decor quests played and taken, the
// room at rest with nothing to show (made by tests/scenarios/location/home-furnished.play).
constexpr const char* kHomeSave = "home-furnished";
// A save whose quests all wait for their price starts on the wardrobe; the menu leads home.
constexpr std::string_view kMenuHomeButton = "MenuPanel/home";
constexpr std::string_view kLocationScreen = "Location";
constexpr double kLevelLimitSeconds = 30.0;  // of game time, for the level to take taps
// A tap every few frames keeps several tiles in flight to the bar while the frames are measured.
constexpr int kFramesPerPick = 4;

// Tiles of a packed level page: its single tiles and the tiles of its stacks; 0 when the file does
// not read.
int PageTileCount(const std::filesystem::path& file) {
    std::string text;
    if (!Core::Files::Read(file.string(), text)) return 0;
    auto level = Core::Json::ParseTree(text);
    const auto* blocks = level ? level->Find("blocks") : nullptr;
    if (!blocks) return 0;
    int count = 0;
    for (const auto& block : blocks->Items()) {
        const auto* id = block.Find("id");
        const auto* data = block.Find("data");
        if (!id || !data) continue;
        auto content = Core::Json::ParseTree(data->Text());
        if (!content) continue;
        if (id->Text() == "single-tile")
            if (const auto* entries = content->Find("entries")) count += static_cast<int>(entries->Items().size());
        if (id->Text() == "tile-stack")
            if (const auto* stacks = content->Find("stacks"))
                for (const auto& stack : stacks->Items())
                    if (const auto* tiles = stack.Find("il")) count += static_cast<int>(tiles->Items().size());
    }
    return count;
}

// The order of the level whose pages hold the most tiles, over the packed level files
// ("level_<order>_<page>.json"); 0 when there are none.
int LargestLevelOrder(const std::vector<std::string>& folders) {
    std::map<int, int> tiles;
    for (const auto& folder : folders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            int order = 0, page = 0;
            char tail = 0;
            const auto name = entry.path().filename().string();
            if (std::sscanf(name.c_str(), "level_%d_%d.jso%c", &order, &page, &tail) == 3 && tail == 'n')
                tiles[order] += PageTileCount(entry.path());
        }
    }
    int largest = 0;
    for (const auto& [order, count] : tiles)
        if (largest == 0 || count > tiles[largest]) largest = order;
    return largest;
}

// The measure's save, at the given level.
std::string SaveAtLevel(const std::string& text, int order) {
    auto save = Core::Json::ParseTree(text);
    auto* levels = save ? save->Find("levels") : nullptr;
    auto* current = levels ? levels->Find("currentLevelOrder") : nullptr;
    if (!current) return text;
    *current = Core::FieldTree(static_cast<std::int64_t>(order));
    return Core::Json::WriteTree(*save);
}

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

// What one drawn frame cost: the thread's processor time without the wait for the rasteriser,
// the part of it inside GL calls, and the wall time with the wait.
struct FrameCost {
    double threadCpuMs = 0, glCpuMs = 0, frameMs = 0;
};

// The measured frames' figures.
struct FrameSeries {
    std::vector<double> threadCpuMs, glCpuMs, frameMs;
    int drawCalls = 0;

    void Add(const FrameCost& cost) {
        threadCpuMs.push_back(cost.threadCpuMs);
        glCpuMs.push_back(cost.glCpuMs);
        frameMs.push_back(cost.frameMs);
        drawCalls = std::max(drawCalls, Stage::Renderer::Instance().LastStats().drawCalls);
    }
};

// One frame of the game as the phone runs it, drawn.
bool DrawnFrame(Stage::Host& host, FrameCost& cost) {
    const double start = Milliseconds(), cpuStart = ThreadCpuMilliseconds();
    const double glStart = Stage::Gl::CallTime::TotalMs();
    if (!host.Frame()) return false;
    Stage::Canvas::PrepareFrame();
    Stage::Renderer::Instance().RenderFrame(Stage::Renderer::Pages::Stream);
    const double cpuSubmitted = ThreadCpuMilliseconds(), glSubmitted = Stage::Gl::CallTime::TotalMs();
    host.GetDisplay().Finish();
    const double finished = Milliseconds();
    cost.threadCpuMs = cpuSubmitted - cpuStart;
    cost.glCpuMs = glSubmitted - glStart;
    cost.frameMs = finished - start;
    return true;
}

// Ends the intro video of a new save as soon as it plays, as the developer skip does: a film of
// fixed length that the start waits for, not work of the game's. True when one was ended.
bool SkipIntroVideo() {
    auto screen = LoadingScreen::Instance();
    auto front = screen ? screen->Front() : Core::Ref<LoadingScreenFrontUi>();
    auto video = front ? front->VideoHelper() : Core::Ref<LoadingScreenFrontUiVideoHelper>();
    if (!video || !video->Playing()) return false;
    video->ForceVideoComplete();
    return true;
}

// Frames until the home screen is usable, the privacy consent of a new save accepted, the
// loading screen's play button tapped and the intro video ended as soon as each shows; false when the home screen does
// not come in time or the game quits. The offers, passes and timed events are kept out before the tap, as in the
// scenarios about other things: their first windows would come over the screens measured.
bool ReachHome(Stage::Host& host, Session& session, int& frames, bool& introSkipped) {
    FrameCost cost;
    frames = 0;
    bool offersOut = false;
    // Usable, and drawn whole: no page it shows still decoding.
    while (!HomeReady() || Stage::Renderer::Instance().LastStats().waiting > 0) {
        if (Stage::Time::Now() > kStartLimitSeconds) return false;
        if (Privacy::WindowOpen(session)) {
            session.Tap(session.ActiveCentre(Privacy::kAcceptButton));
            frames += 2;
            continue;
        }
        if (auto play = session.Find(kPlayButton); play && play->ActiveInHierarchy()) {
            if (!offersOut) {
                KeepOnlyOffers(session, {});
                KeepOnlyEvents(session, {});
            }
            offersOut = true;
            session.Tap(session.ScreenCentre(*play));
            frames += 2;
            continue;
        }
        if (SkipIntroVideo()) introSkipped = true;
        if (!DrawnFrame(host, cost)) return false;
        ++frames;
    }
    return true;
}

// Taps the menu's home button when the game rests on another main screen, and draws frames until
// the location screen is usable; false when it does not come.
bool ReachLocation(Stage::Host& host, Session& session) {
    auto onLocation = [] {
        auto screens = ScreenManager::Instance();
        auto screen = screens ? screens->CurrentScreen() : nullptr;
        return HomeReady() && screen && screen->Name() == kLocationScreen;
    };
    if (onLocation()) return true;
    auto button = session.Find(kMenuHomeButton);
    if (!button) return false;
    // The switch between main screens may show an advert: the stand-ins close theirs at once.
    for (const char* sdk : {"ads.admob", "ads.yandex"}) Device::StandInDialogs::Script(sdk, "close");
    session.Tap(session.ScreenCentre(*button));
    FrameCost cost;
    const double limit = Stage::Time::Now() + kStartLimitSeconds;
    while (!onLocation()) {
        if (Stage::Time::Now() > limit || !DrawnFrame(host, cost)) return false;
    }
    return true;
}

// Taps the level's start and draws frames until the board takes taps; false when it does not.
bool ReachLevel(Stage::Host& host, Session& session) {
    auto button = session.Find(kLevelButton);
    if (!button) return false;
    session.Tap(session.ScreenCentre(*button));
    FrameCost cost;
    const double limit = Stage::Time::Now() + kLevelLimitSeconds;
    while (!ReadyForTap()) {
        if (Stage::Time::Now() > limit || !DrawnFrame(host, cost)) return false;
    }
    return true;
}

// The measured frames of the level: every few frames the plan's next tile is pressed, and released
// a frame later, when the round takes a tap.
bool MeasureLevelFrames(Stage::Host& host, FrameSeries& series, int& picks) {
    auto page = CurrentPage();
    if (!page) return false;
    const auto plan = PlanPicks(*page);
    std::size_t next = 0;
    FrameCost cost;
    bool down = false;
    glm::vec2 at(0.0f);
    for (int i = 0; i < kGameWarmFrames + kGameMeasuredFrames; ++i) {
        if (down) {
            host.AfterInput([at] { Stage::Input::InjectFingerUp(kMeasureFinger, at); });
            down = false;
        } else if (i % kFramesPerPick == 0 && next < plan.size() && ReadyForTap()) {
            at = TilePoint(plan[next++]);
            host.AfterInput([at] { Stage::Input::InjectFingerDown(kMeasureFinger, at); });
            down = true;
            ++picks;
        }
        if (!DrawnFrame(host, cost)) return false;
        if (i >= kGameWarmFrames) series.Add(cost);
    }
    return true;
}

}  // namespace

bool MeasureGame(const std::string& scene, Environment& environment, const std::string& pictures, std::ostream& out) {
    if (scene != "start" && scene != "home" && scene != "cutscene" && scene != "level") return false;
    double before = ProcessAgeMs();
    Stage::HostSettings settings;
    settings.title = "Lumora (measure)";
    settings.size = kGameSize;
    settings.offscreen = true;
    settings.stepped = true;
    // The start does not wait for its animations: its clock steps the most a frame ever steps, so
    // each animation takes the fewest frames the game allows, every one still drawn. The screens
    // measured at rest step as the phone does at 60 frames a second.
    if (scene == "start") settings.steppedDelta = Stage::Host::kLongestDelta;
    settings.vsync = false;
    // The driver's own set-up (the local server) is no work of the game's. The start's is made
    // before the window, so that the game then starts as its own program does: what needs no
    // window begun (BeginStart) while the window and its GL context are made.
    double setupMs = 0.0;
    AppOptions options;
    auto setUp = [&] {
        const double setupStart = Milliseconds();
        environment.Begin();
        options = environment.GameOptions();
        setupMs = Milliseconds() - setupStart;
    };
    if (scene == "start") {
        setUp();
        Stage::Host::Prepare(settings);
        BeginStart(options);
    }
    Stage::Host host(settings);
    WireHost(host);
    Stage::Gl::CallTime::SetCounting(true);
    double floorMs = scene != "start" ? FloorFrameMs() : 0.0;
    if (scene != "start") setUp();
    Stage::World::Instance().Reset();
    Stage::Input::Reset();
    Session session(host, pictures);
    int level = 0;
    if (scene == "level") {
        level = LargestLevelOrder(environment.LevelFolders());
        if (level == 0) {
            out << "{\"scene\":\"level\",\"error\":\"no packed level files\"}\n";
            return false;
        }
        environment.WriteSaveText(SaveAtLevel(environment.SaveText(kLevelSave), level));
        // The level's start may show a curtain advert: the stand-ins close theirs at once.
        for (const char* sdk : {"ads.admob", "ads.yandex"}) Device::StandInDialogs::Script(sdk, "close");
    }
    // The cutscene's measure keeps the new save, whose home screen opens on the first quest.
    if (scene == "home") environment.WriteSave(kHomeSave);
    StartGame(options);
    int frames = 0;
    bool home = false;
    bool introSkipped = false;
    try {
        home = ReachHome(host, session, frames, introSkipped);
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
                      "{\"scene\":\"start\",\"startMs\":%.0f,\"frames\":%d,\"stepMs\":%.0f,\"beforeMainMs\":%.0f,"
                      "\"rssMb\":%.1f,\"introVideoSkipped\":%s}",
                      startMs, frames, settings.steppedDelta * 1000.0, before, ResidentMegabytes(),
                      introSkipped ? "true" : "false");
        out << line << "\n";
        environment.End();
        return true;
    }
    FrameCost cost;
    auto settle = [&] {
        for (double end = Stage::Time::Now() + kSettleSeconds; Stage::Time::Now() < end;)
            if (!DrawnFrame(host, cost)) return false;
        return true;
    };
    if (!settle()) return false;
    if (scene == "home" && !(ReachLocation(host, session) && settle())) {
        out << "{\"scene\":\"home\",\"error\":\"the menu did not lead to the location\"}\n";
        return false;
    }
    FrameSeries series;
    int picks = 0;
    if (scene == "level") {
        if (!ReachLevel(host, session) || !MeasureLevelFrames(host, series, picks)) {
            out << "{\"scene\":\"level\",\"error\":\"the level did not take taps\"}\n";
            return false;
        }
    } else {
        for (int i = 0; i < kGameWarmFrames + kGameMeasuredFrames; ++i) {
            if (!DrawnFrame(host, cost)) return false;
            if (i >= kGameWarmFrames) series.Add(cost);
        }
    }
    std::filesystem::create_directories(pictures);
    Stage::Display::SavePng(host.GetDisplay().ReadPixels(), pictures + "/measure-" + scene + ".png");
    double median = Median(series.frameMs);
    std::snprintf(line, sizeof line,
                  "{\"scene\":\"%s\",\"frameMs\":%.3f,%s,\"drawCalls\":%d,\"rssMb\":%.1f,\"floorFrameMs\":%.3f,"
                  "\"ofFloor\":%.2f%s}",
                  scene.c_str(), median, CpuFigures(series.threadCpuMs, series.glCpuMs).c_str(), series.drawCalls,
                  ResidentMegabytes(), floorMs, floorMs > 0 ? median / floorMs : 0.0,
                  scene == "level"
                      ? (",\"level\":" + std::to_string(level) + ",\"picks\":" + std::to_string(picks)).c_str()
                      : "");
    out << line << "\n";
    Stage::World::Instance().Reset();
    environment.End();
    return true;
}

}  // namespace Quorlin::Game::Drive
