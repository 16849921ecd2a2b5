// The level screen's object: construction, the one-time set-up of its scene and level machinery,
// its disposal and the level sounds.
#include "level/Match3Screen.h"

#include <algorithm>

#include <glm/vec2.hpp>

#include "engine/core/M3Exception.h"
#include "engine/levels/CompositeLevel.h"
#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "framework/Debug.h"
#include "framework/app/AppContent.h"
#include "framework/audio/GameAudioController.h"
#include "framework/process/SerialProcess.h"
#include "level/LevelRoundView.h"
#include "level/M3EngineUpdater.h"
#include "level/M3Juggler.h"
#include "level/M3TimeLineScheduler.h"
#include "level/M3TweenManager.h"
#include "level/Match3ScreenAnalytics.h"
#include "level/gfx/M3Gfx.h"
#include "level/gfx/M3Pool.h"
#include "level/views/BarMechView.h"
#include "level/views/BoardView.h"
#include "level/views/ExtraTileStackMechView.h"
#include "level/views/MjBoardMechView.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "stage/audio/AudioSource.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "ui/fitting/OrientationSwitch.h"
#include "ui/fitting/ScreenAspectRatioController.h"

namespace Quorlin::Game {

namespace {
// An orthographic size is half the visible height, and a world unit is 100 canvas units, so a
// height in canvas units is divided by 200: 1920 gives 9.6.
constexpr float CANVAS_UNITS_PER_HALF_WORLD_UNIT = 200.0f;
// Counted in cell rows and added to the row count, so the fitted length covers more than the rows
// themselves.
constexpr float BOARD_CAMERA_ROW_MARGIN = 2.714f;
constexpr float BG_LANDSCAPE_WIDTH = 1920.0f, BG_LANDSCAPE_HEIGHT = 1080.0f;
constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100.0f;
constexpr float BG_PORTRAIT_ROTATION = 90.0f;
constexpr int EXTRA_SLOT_BAR_SIZE = 8, PLAIN_BAR_SIZE = 7;
constexpr float EXTRA_SLOT_DISTANCE = 1.0f, PLAIN_SLOT_DISTANCE = 1.08f;
constexpr float EXTRA_SLOT_BAR_LENGTH = 10.5f, PLAIN_BAR_LENGTH = 10.2f;

// Null when the app content, its controller node or the component is absent; callers then skip the
// letterbox.
Core::Ref<ScreenAspectRatioController> AspectRatioController() {
    auto* content = Core::AppContent::Instance();
    if (!content || !content->AspectRatioController) return nullptr;
    return content->AspectRatioController->GetComponent<ScreenAspectRatioController>();
}

// A missing library or client counts as the feature being off, which selects the plain bar.
bool BarExtraSlotFeatureEnabled() {
    auto library = ControlLibrary::Instance();
    auto client = library ? library->Client() : nullptr;
    return client && client->barExtraSlotFeatureEnabled;
}
}  // namespace

Match3Screen::Match3Screen() : BaseScreenWithScene(ScreenName, ScreenName) {
    _retryLevelImporterLimit = 4;
    InstanceSlot() = this;
}

// The adapter is made on the first opening and reused afterwards. Closing clears the port only
// while it still points at this screen's adapter, so an adapter set there by another screen stays.
void Match3Screen::PublishForAnalytics(bool open) {
    if (open) {
        if (!_analytics) _analytics = Core::MakeShared<Match3ScreenAnalytics>(*this);
        AnalyticsPorts::LevelScreen = Core::Ref<IAnalyticsLevelScreen>(_analytics);
    } else if (_analytics && AnalyticsPorts::LevelScreen.Get() == _analytics.Get()) {
        AnalyticsPorts::LevelScreen.Reset();
    }
}

Match3Screen::~Match3Screen() {
    // PerformDispose may have cleared the slot already, and a newer screen may have taken it, so
    // only this screen's own entry is removed.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

// Falls back to the screen size in pixels while there is no UI canvas or it has no rectangle, so
// callers always get a size to work with.
glm::vec2 Match3Screen::UiCanvasSize() {
    auto* content = Core::AppContent::Instance();
    if (content && content->UiCanvas)
        if (auto rect = content->UiCanvas->GetNode().GetComponent<Stage::RectTransform>()) return rect->Size();
    const auto screen = Stage::Camera::ScreenSize();
    return {static_cast<float>(screen.x), static_cast<float>(screen.y)};
}

void Match3Screen::OnSceneInitialized(Core::Ref<BaseScreenScene> scene) {
    _sceneComponent = Core::RefCast<Match3ScreenScene>(scene);
    auto* component = _sceneComponent.Get();
    if (!component) throw std::logic_error("the scene 'Match3' has no Match3ScreenScene");
    bgCamera = component->bgCamera;
    bgContainer = component->bgContainer;
    boardCamera = component->boardCamera;
    board = component->board;
    poolContainer = component->poolContainer;
    boardLayers = component->boardLayers;
}

// Cameras are set up at once, then a serial process runs scene objects, graphics and level
// machinery in that order; onDone is handed to the process to report the end.
void Match3Screen::PerformInit2(Core::Callback<void()> onDone) {
    if (auto letterbox = AspectRatioController()) {
        letterbox->AddCamera(bgCamera);
        letterbox->AddCamera(boardCamera);
    }
    // Both level cameras take the game camera's viewport, so they draw into the same part of the
    // screen as it does.
    if (auto* content = Core::AppContent::Instance(); content && content->Cameras.Game) {
        const auto viewport = content->Cameras.Game->Viewport();
        bgCamera->SetViewport(viewport);
        boardCamera->SetViewport(viewport);
    }
    SetBoardCameraSize();
    auto process = Core::MakeShared<Core::SerialProcess>();
    process->AddSyncAction(Core::Callback<void()>(this, &Match3Screen::InitSceneObjects));
    process->AddSyncAction(Core::Callback<void()>(this, &Match3Screen::InitGfx));
    process->AddSyncAction(Core::Callback<void()>(this, &Match3Screen::InitM3System));
    process->Execute(std::move(onDone));
}

void Match3Screen::SetBoardCameraSize() {
    const glm::vec2 size = UiCanvasSize();
    // Must be set before the fit, which reads it to decide which way the board's rows run. A
    // square canvas counts as not rotated.
    BoardView::rotatedMode = size.x > size.y;
    FitBoardCameraToScreen();
}

void Match3Screen::FitBoardCameraToScreen() {
    const glm::vec2 size = UiCanvasSize();
    const auto [anchored, rectSize] = BoardAreaRect();
    // These inputs are what KeepBoardFitted compares against; a fit that did not record them would
    // be repeated on the next frame.
    _fittedScreen = {size, anchored, rectSize};
    const auto fit = FitBoardCamera(size, anchored, rectSize, BoardView::rotatedMode);
    // Known before the appear offset is set up, which measures the screen as the camera shows it.
    _boardCanvasScale = fit.scale;
    // The orthographic size is half the visible height, so adding it to the centre gives the top
    // edge.
    _boardCameraTop = fit.position.y + fit.orthographicSize;
    BoardView::SetupAppearFxDelta();
    boardCamera->SetOrthographicSize(fit.orthographicSize);
    auto& node = boardCamera->GetNode();
    // Only x and y come from the fit; the camera keeps its own depth.
    node.SetLocalPosition({fit.position, node.LocalPosition().z});
}

// Runs each frame and normally leaves at the comparison below, since unchanged inputs are read as
// exactly equal values. A changed area refits the cameras; only a change between portrait and
// landscape also makes the views lay themselves out again.
void Match3Screen::KeepBoardFitted() {
    if (!_isWorking || !boardCamera) return;
    const auto [anchored, rectSize] = BoardAreaRect();
    const FittedScreen now{UiCanvasSize(), anchored, rectSize};
    if (now.canvasSize == _fittedScreen.canvasSize && now.areaHung == _fittedScreen.areaHung &&
        now.areaSize == _fittedScreen.areaSize)
        return;
    // The screen turned (or the HUD moved its board area) during the level. A turn lays the
    // board, its bar and every tile out anew in the same frame, flying tiles included (they are
    // redrawn from the engine's places each frame), so nothing is drawn in the old layout.
    const bool rotated = now.canvasSize.x > now.canvasSize.y;
    // Compared before rotatedMode is overwritten on the next line; afterwards the old shape is
    // lost. The refit then needs the new value in place.
    const bool turned = rotated != BoardView::rotatedMode;
    BoardView::rotatedMode = rotated;
    FitBoardCameraToScreen();
    InitBgCameraSize();
    if (!turned) return;
    // The background carries one picture for each shape of the screen.
    if (auto* bg = bgContainer.Get())
        for (const auto& each : bg->GetComponentsInChildren<OrientationSwitch>(true)) each->Apply();
    if (!_levelRoundView) return;
    if (auto view = _levelRoundView->GetMechView<MjBoardMechView>()) view->FollowTurn();
    if (auto view = _levelRoundView->GetMechView<ExtraTileStackMechView>()) view->FollowTurn();
    if (auto view = _levelRoundView->GetMechView<BarMechView>()) view->FollowTurn();
}

// Works in canvas units to find one scale at which both the length and the breadth fit, then
// converts the scaled measures to world units for the camera. It reads no screen state, but
// BarMechView::BAR_LENGTH takes part, so a changed bar length changes the result.
Match3Screen::BoardCameraFit Match3Screen::FitBoardCamera(glm::vec2 canvasSize, glm::vec2 areaHung, glm::vec2 areaSize,
                                                          bool rotated) {
    const auto& area = Engines::MjBoardMechDescriptor::BOARD_AREA;
    const float rows = static_cast<float>(area.rowCount), cols = static_cast<float>(area.colCount);
    // Half the board's length in world units, margin included. It is also the distance from the
    // board's origin to its middle along the rows, which is why the camera position below is built
    // around it.
    const float e = (rows + BOARD_CAMERA_ROW_MARGIN) * BoardView::CELL_HALF_SIZE;
    // The board and its bar in canvas units at scale 1: along the board's rows down to the bar's
    // far edge, and across as wide as the wider of the columns and the bar.
    const float length = 2 * e * CANVAS_UNITS_PER_WORLD_UNIT;
    const float breadth = std::max(cols * BoardView::CELL_SIZE, BarMechView::BAR_LENGTH) * CANVAS_UNITS_PER_WORLD_UNIT;
    // Across the board the camera centres it on the screen: the room there is twice the
    // area's nearer edge from the screen's middle.
    const float top = -areaHung.y;
    const float along = rotated ? areaSize.x : areaSize.y;
    // Example in portrait: on a canvas 1080 wide with an area from 40 to 1000, the middle is 540,
    // the edges are 500 and 460 away, and the room is 2 * 460 = 920.
    const float across =
        rotated ? 2 * std::min(canvasSize.y * 0.5f - top, top + areaSize.y - canvasSize.y * 0.5f)
                : 2 * std::min(canvasSize.x * 0.5f - areaHung.x, areaHung.x + areaSize.x - canvasSize.x * 0.5f);
    // Starting from 1 means the board is shrunk when needed but never enlarged. A length of 1500
    // in an area of 1200 gives 1.25; a breadth that already fits leaves that unchanged.
    float scale = 1;
    // A side without positive room is left out of the scale, which avoids dividing by zero or
    // getting a negative ratio. The function still returns a fit after logging the error.
    if (along > 0) scale = std::max(scale, length / along);
    if (across > 0) scale = std::max(scale, breadth / across);
    // An area wholly on one side of the screen's middle leaves no room across a centred board.
    if (along <= 0 || across <= 0)
        Core::Debug::LogErrorFormat("[M3Scene] the board area ({0}x{1}) leaves no room for the board; it is not fitted",
                                    areaSize.x, areaSize.y);
    const glm::vec2 s = canvasSize * scale, p = areaHung * scale, d = areaSize * scale;
    BoardCameraFit fit;
    fit.scale = scale;
    // With a canvas height of 1920 and a scale of 1.25 this is 2400 / 200 = 12, against 9.6
    // unscaled: the camera sees more, so the board looks smaller.
    fit.orthographicSize = s.y / CANVAS_UNITS_PER_HALF_WORLD_UNIT;
    // Across the board the camera looks at the middle of the columns. Along it, the camera moves
    // off the board's middle by half the difference of the gaps on either side of the area. In
    // portrait at scale 1, gaps of 200 above and 320 below give (200 - 320) / 200 = -0.6: the
    // camera sits 0.6 lower, so the board appears 60 canvas units above the screen's middle, where
    // the area's centre is.
    if (rotated)
        fit.position = {e + (s.x - 2 * p.x - d.x) / CANVAS_UNITS_PER_HALF_WORLD_UNIT,
                        -cols * BoardView::CELL_HALF_SIZE};
    else
        fit.position = {cols * BoardView::CELL_HALF_SIZE,
                        (-p.y - (s.y + p.y - d.y)) / CANVAS_UNITS_PER_HALF_WORLD_UNIT - e};
    return fit;
}

// Sizes the background camera so that the picture fills the screen and the excess is cropped. This
// goes by the screen's pixels, not the UI canvas; a zero height is taken as a square, which uses
// the portrait branch.
void Match3Screen::InitBgCameraSize() {
    const auto screen = Stage::Camera::ScreenSize();
    const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 1.0f;
    const bool landscape = aspect > 1;
    // In portrait the container is turned by 90 degrees, so the picture's width and height change
    // places.
    const float width = landscape ? BG_LANDSCAPE_WIDTH : BG_LANDSCAPE_HEIGHT;
    const float height = landscape ? BG_LANDSCAPE_HEIGHT : BG_LANDSCAPE_WIDTH;
    // On a screen wider than the picture the width decides: 2400x1080 has an aspect of 2.22, so
    // 1920 / 2.22 = 864 units of height are shown. On a narrower one the full height is shown and
    // the sides are cut.
    const float visibleHeight = aspect > width / height ? width / aspect : height;
    bgCamera->SetOrthographicSize(visibleHeight / CANVAS_UNITS_PER_WORLD_UNIT * 0.5f);
    bgContainer->SetLocalEulerAngles({0, 0, landscape ? 0.0f : BG_PORTRAIT_ROTATION});
}

void Match3Screen::InitSceneObjects() {
    InitBgCameraSize();
    // The scene's one root holds the component; what draws waits inactive under it until a level
    // loads (the template has them inactive too).
    bgCamera->GetNode().SetActive(false);
    boardCamera->GetNode().SetActive(false);
    board->SetActive(false);
    poolContainer->SetActive(false);
    // All level sounds share these channels, made once here; PlayLevelClip picks among them and
    // never adds one.
    _audioSourcesContainer = Stage::Node::Create("AudioSourceContainer");
    _audioSources.clear();
    for (int i = 0; i < AUDIO_SOURCES_COUNT; ++i)
        _audioSources.push_back(_audioSourcesContainer->AddComponent<Stage::AudioSource>());
}

void Match3Screen::InitGfx() {
    // A static reference that outlives this screen unless PerformDispose clears it.
    M3Pool::poolContainer = poolContainer;
    M3Gfx::Init();
}

void Match3Screen::InitM3System() {
    // The three bar values belong together and are static, so they are set before the level and
    // its views are created. The length also sets the least breadth FitBoardCamera allows for:
    // 10.5 makes 1050 canvas units, 10.2 makes 1020.
    const bool extraSlot = BarExtraSlotFeatureEnabled();
    Engines::BarMechDescriptor::SIZE = extraSlot ? EXTRA_SLOT_BAR_SIZE : PLAIN_BAR_SIZE;
    Engines::BarMechDescriptor::SLOT_DISTANCE = extraSlot ? EXTRA_SLOT_DISTANCE : PLAIN_SLOT_DISTANCE;
    BarMechView::BAR_LENGTH = extraSlot ? EXTRA_SLOT_BAR_LENGTH : PLAIN_BAR_LENGTH;
    _level = Core::MakeShared<Engines::CompositeLevel>();
    _levelRound = Core::MakeShared<CompositeLevelRound>();
    // The round reports back to this screen; PerformDispose detaches the listener before letting
    // the round go.
    _levelRound->listener = Core::Ref<ICompositeLevelRoundListener>(this);
    _levelRound->onLaterPageWonForDebug = Core::Callback<void(int)>(this, &Match3Screen::AddGoldenShellsForDebug);
    _levelRoundView = Core::MakeShared<LevelRoundView>();
    _m3TimeLineScheduler = Core::MakeShared<M3TimeLineScheduler>();
    _m3Juggler = Core::MakeShared<M3Juggler>();
    _m3TweenManager = Core::MakeShared<M3TweenManager>();
    // Last: the updater picks the round, the scheduler and the juggler up through their Instance.
    _m3EngineUpdater = Core::MakeShared<M3EngineUpdater>();
}

// Undoes the set-up: pending calls and cameras first, then the level machinery, graphics, sounds
// and analytics, and the base class last. Members are tested before use because disposal may come
// before the set-up has created them.
void Match3Screen::PerformDispose() {
    // Stops the delayed page skip first, so it cannot fire into a level that is being taken apart.
    KillReplaySkipCall();
    if (auto letterbox = AspectRatioController()) {
        letterbox->RemoveCamera(bgCamera);
        letterbox->RemoveCamera(boardCamera);
    }
    // Dispose is called while the members still hold the objects; the tween manager's, for one,
    // clears its Instance, which dropping the pointer here would not do by itself if something
    // else kept the object alive.
    if (_m3TimeLineScheduler) _m3TimeLineScheduler->Dispose();
    if (_m3Juggler) _m3Juggler->Dispose();
    if (_m3TweenManager) _m3TweenManager->Dispose();
    _m3TimeLineScheduler.Reset();
    _m3Juggler.Reset();
    _m3TweenManager.Reset();
    _level.Reset();
    // Someone else may still hold the round, so it must stop reporting to this screen before the
    // pointer is dropped.
    if (_levelRound) _levelRound->listener.Reset();
    _levelRound.Reset();
    // A static reference to the round, cleared so that it does not carry over to a later screen.
    Engines::M3Exception::currentLevelRound.Reset();
    _levelRoundView.Reset();
    _m3EngineUpdater.Reset();
    M3Gfx::DeInit();
    M3Pool::RemoveAllPools();
    M3Pool::poolContainer.Reset();
    if (auto holder = _audioSourcesContainer.Get()) holder->Destroy();
    _audioSourcesContainer.Reset();
    _audioSources.clear();
    // Must come before the adapter is reset: the port is cleared only by comparing it with
    // _analytics, and with that empty it would be left set.
    PublishForAnalytics(false);
    _analytics.Reset();
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    BaseScreenWithScene::PerformDispose();
}

// One pass over the channels finds the first idle one and counts those playing this clip; the
// sound then starts on the idle channel, or on a busy one taken over.
void Match3Screen::PlayLevelClip(std::string_view clipName, float volume, bool loop, Core::EType type) {
    Core::Ref<Stage::AudioSource> candidate;
    int playingSameClip = 0;
    for (const auto& source : _audioSources) {
        auto* audio = source.Get();
        if (!audio) continue;
        // An idle channel may still hold the clip it played last, so it is skipped before the
        // count.
        if (!audio->IsPlaying()) {
            if (!candidate) candidate = source;
            continue;
        }
        if (audio->Clip() && audio->Clip()->Name() == clipName) ++playingSameClip;
    }
    // Beyond the limit the request is dropped, even if channels are idle. With 8 of 15 allowed,
    // one clip cannot take the last 7.
    if (playingSameClip >= MAX_AUDIO_SOURCES_PER_CLIP) return;
    if (!candidate) {
        // Every channel busy: the one playing longest gives way; a later source wins a tie.
        for (const auto& source : _audioSources)
            if (source && (!candidate || source->Time() >= candidate->Time())) candidate = source;
    }
    // Reached without a candidate only when the list holds no living source, as before set-up or
    // after disposal.
    if (!candidate) return;
    Core::GameAudioController::PlaySound(candidate, clipName, volume, loop, type, 1.0f);
}

}  // namespace Quorlin::Game
