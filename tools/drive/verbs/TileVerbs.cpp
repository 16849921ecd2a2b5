// Verbs that touch the board's tiles the way a finger does, by tile id, and read what the
// board and the bar show.
#include <cmath>
#include <map>
#include <string>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/tiles/MjTile.h"
#include "level/LevelRoundView.h"
#include "level/Match3Screen.h"
#include "level/hud/LevelBoostsPanel.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/PageMechs.h"
#include "level/views/boosts/ShuffleMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr int kTileFinger = 1;  // a touch finger, as the driver's taps use

/// The first tile a finger could pick now whose view passes the test; 0 when none.
template <class Test>
int FirstPickableTile(const MjBoardMechView& board, Test test) {
    auto* mech = PageMechs::Board();
    if (!mech) return 0;
    for (const auto& tile : mech->Tiles())
        if (tile->LogicalCovering() == Engines::MjTile::LogicalCoveringType::None && tile->IsFixed() &&
            test(*board.GetTileViewById(tile->Id())))
            return tile->Id();
    return 0;
}

/// The tile the last of these verbs touched, for "last".
int& LastTileId() {
    static int id = 0;
    return id;
}

/// A tile id; "hidden" / "golden": the first tile that can be picked and hides its picture /
/// wears a golden shell; "last": the tile these verbs touched last.
Core::Ref<BaseMjTileView> NeedTileView(const std::string& word) {
    auto board = MjBoardMechView::CurrentInstance();
    if (!board) throw ScriptError("no level board is shown");
    int id = 0;
    if (word == "hidden")
        id = FirstPickableTile(*board, [](const BaseMjTileView& view) { return view.IsHidden(); });
    else if (word == "golden")
        id = FirstPickableTile(*board, [](const BaseMjTileView& view) { return view.GoldenShellLevel() > 0; });
    else if (word == "last")
        id = LastTileId();
    else
        id = static_cast<int>(ParseNumber(word, "tile id"));
    if (id == 0) throw ScriptError("no tile is " + word);
    LastTileId() = id;
    try {
        return board->GetTileViewById(id);
    } catch (const std::exception&) {
        throw ScriptError("tile " + word + " has no view on the board");
    }
}

/// The window point over a tile's centre moved by whole or part cells (rows down, columns right).
glm::vec2 TilePoint(const Words& words) {
    auto view = NeedTileView(words[0]);
    float dRow = 0, dCol = 0;
    if (words.size() == 3) {
        dRow = static_cast<float>(ParseNumber(words[1], "rows"));
        dCol = static_cast<float>(ParseNumber(words[2], "columns"));
    } else if (words.size() != 1) {
        throw ScriptError("give both a row and a column offset");
    }
    auto screen = Match3Screen::Instance();
    if (!screen || !screen->BoardCamera()) throw ScriptError("no level screen");
    const glm::vec3 local = BoardView::GetLocalPosition(view->Tile().GetCurrentVisualPos(), dRow, dCol, 0);
    const glm::vec3 world = screen->Board()->TransformPoint(local);
    const glm::vec3 pixels = screen->BoardCamera()->WorldToScreen(world);
    return {pixels.x, pixels.y};
}

DRIVE_VERB("press tile", "press tile ID [DROWS DCOLS]", 1, 3, [](Session& session, const Words& words) {
    const glm::vec2 at = TilePoint(words);
    session.GetHost().AfterInput([at] { Stage::Input::InjectFingerDown(kTileFinger, at); });
    session.Step();
});

DRIVE_VERB("release tile", "release tile ID [DROWS DCOLS]", 1, 3, [](Session& session, const Words& words) {
    const glm::vec2 at = TilePoint(words);
    session.GetHost().AfterInput([at] {
        Stage::Input::InjectFingerMove(kTileFinger, at);
        Stage::Input::InjectFingerUp(kTileFinger, at);
    });
    session.Step();
});

// where tile ID: prints the window point over the tile, as "where PATH" prints a node's centre.
DRIVE_VERB("where tile", "where tile ID", 1, 1, [](Session& session, const Words& words) {
    const glm::vec2 at = TilePoint(words);
    session.Out() << "  where tile " << words[0] << " " << std::lround(at.x) << " " << std::lround(at.y) << "\n";
});

DRIVE_VERB("tap tile", "tap tile ID", 1, 1,
           [](Session& session, const Words& words) { session.Tap(TilePoint(words)); });

DRIVE_VERB("expect tile", "expect tile ID scale VALUE [TOLERANCE] | hidden yes|no | shell LEVEL | at X Y [TOLERANCE]",
           3, 5, [](Session&, const Words& words) {
               auto view = NeedTileView(words[0]);
               if (words[1] == "at") {
                   // Where the view is drawn, which after a turn of the screen or in flight may
                   // differ from where the engine has the tile.
                   if (words.size() < 4) throw ScriptError("expect tile ID at X Y [TOLERANCE]");
                   if (!LevelViewScene::BoardCamera()) throw ScriptError("no level screen");
                   const glm::vec2 at = view->GetScreenPosition();
                   const double x = ParseNumber(words[2], "x"), y = ParseNumber(words[3], "y");
                   const double tolerance = words.size() == 5 ? ParseNumber(words[4], "tolerance") : 2.0;
                   if (std::abs(at.x - x) > tolerance || std::abs(at.y - y) > tolerance)
                       throw ScriptError("tile " + words[0] + " is drawn at " + std::to_string(std::lround(at.x)) +
                                         " " + std::to_string(std::lround(at.y)) + ", not " + words[2] + " " +
                                         words[3]);
                   return;
               }
               if (words.size() == 5) throw ScriptError("too many words");
               if (words[1] == "hidden") {
                   if (view->IsHidden() != (words[2] == "yes"))
                       throw ScriptError("tile " + words[0] + (view->IsHidden() ? " is hidden" : " shows its picture"));
                   return;
               }
               if (words[1] == "shell") {
                   if (view->GoldenShellLevel() != static_cast<int>(ParseNumber(words[2], "shell level")))
                       throw ScriptError("tile " + words[0] + " wears a shell of level " +
                                         std::to_string(view->GoldenShellLevel()));
                   return;
               }
               if (words[1] != "scale")
                   throw ScriptError("expect tile ID scale VALUE | hidden yes|no | shell LEVEL | at X Y");
               const double want = ParseNumber(words[2], "scale");
               const double tolerance = words.size() == 4 ? ParseNumber(words[3], "tolerance") : 0.01;
               const double scale = view->GetDisplay()->LocalScale().x;
               if (std::abs(scale - want) > tolerance)
                   throw ScriptError("tile " + words[0] + " has scale " + std::to_string(scale) + ", not " + words[2]);
           });

// The level HUD's button of a boost: send, undo or shuffle.
DRIVE_VERB("tap boost", "tap boost send|undo|shuffle", 1, 1, [](Session& session, const Words& words) {
    const std::map<std::string, Engines::BoostActionType> types{{"send", Engines::BoostActionType::SendToExtraBoard},
                                                                {"undo", Engines::BoostActionType::UndoPick},
                                                                {"shuffle", Engines::BoostActionType::Shuffle}};
    auto type = types.find(words[0]);
    if (type == types.end()) throw ScriptError("usage: tap boost send|undo|shuffle");
    auto panel = LevelBoostsPanel::Instance();
    if (!panel) throw ScriptError("no level boosts panel");
    for (const auto& item : panel->GetNode().GetComponentsInChildren<LevelBoostsPanelItem>())
        if (item->BoostActionType() == type->second && item->Button()) {
            session.Tap(session.ScreenCentre(item->Button()->GetNode()));
            return;
        }
    throw ScriptError("no shown button of the boost " + words[0]);
});

// expect shuffling on|off: the shuffle boost's tiles still whirl round the board's middle.
DRIVE_VERB("expect shuffling", "expect shuffling on|off", 1, 1, [](Session&, const Words& words) {
    if (words[0] != "on" && words[0] != "off") throw ScriptError("usage: expect shuffling on|off");
    auto round = LevelRoundView::instance();
    auto shuffle = round ? round->GetMechView<ShuffleMechView>() : Core::Ref<ShuffleMechView>();
    if (!shuffle) throw ScriptError("no shuffle is shown");
    const bool running = shuffle->InProgress();
    if (running != (words[0] == "on")) throw ScriptError(running ? "the tiles still whirl" : "no tile whirls");
});

// Picks uncovered tiles, never a third of one picture, until the bar's open slots are full.
DRIVE_VERB("fill bar", "fill bar", 0, 0, [](Session& session, const Words&) {
    auto round = LevelRoundView::instance();
    auto bar = round ? round->GetMech<Engines::BarMech>() : Core::Ref<Engines::BarMech>();
    if (!bar) throw ScriptError("no bar is shown");
    for (int picks = 0; !bar->BarIsFilled(); ++picks) {
        if (picks > 16) throw ScriptError("the bar did not fill");
        std::map<int, int> inBar;
        for (const auto& tile : bar->Tiles()) ++inBar[tile->MarkId()];
        int chosen = 0;
        for (const auto& tile : PageMechs::Board()->Tiles())
            if (tile->LogicalCovering() == Engines::MjTile::LogicalCoveringType::None && tile->IsFixed() &&
                inBar[tile->MarkId()] < 2)
                chosen = tile->Id();
        if (chosen == 0) throw ScriptError("no tile can be picked without a match");
        session.Tap(TilePoint({std::to_string(chosen)}));
        session.StepUntil([&] { return bar->Tiles().empty() || bar->Tiles().back()->IsFixed(); }, 3,
                          "the pick to land");
    }
});

// How often a clip started since the last sound check (which this check is too).
DRIVE_VERB("expect plays", "expect plays CLIP COUNT", 2, 2, [](Session& session, const Words& words) {
    int count = 0;
    for (const auto& sound : session.TakeSounds()) count += sound.clip == words[0] ? 1 : 0;
    if (count != static_cast<int>(ParseNumber(words[1], "count")))
        throw ScriptError(words[0] + " started " + std::to_string(count) + " times, not " + words[1]);
});

DRIVE_VERB("expect bar", "expect bar COUNT [OPEN_SLOTS]", 1, 2, [](Session&, const Words& words) {
    auto round = LevelRoundView::instance();
    auto bar = round ? round->GetMech<Engines::BarMech>() : Core::Ref<Engines::BarMech>();
    if (!bar) throw ScriptError("no bar is shown");
    const auto count = bar->Tiles().size();
    if (static_cast<double>(count) != ParseNumber(words[0], "count"))
        throw ScriptError("the bar holds " + std::to_string(count) + " tiles, not " + words[0]);
    if (words.size() == 2 && bar->UnlockedSlotCount() != static_cast<int>(ParseNumber(words[1], "open slots")))
        throw ScriptError("the bar has " + std::to_string(bar->UnlockedSlotCount()) + " open slots, not " + words[1]);
});

// Active tile views on the board's layers (board, extra stacks, bar), whether tiles of the page
// or views left over from an earlier one.
int ShownTileViews() {
    auto screen = Match3Screen::Instance();
    auto board = screen ? screen->Board() : Core::Ref<Stage::Node>();
    if (!board) throw ScriptError("no level board is shown");
    int count = 0;
    for (const auto& layer : board->Children())
        for (const auto& child : layer->Children())
            if (child->Name() == "MjBoard_MjTile" && child->ActiveInHierarchy() && !child->IsDestroyed()) ++count;
    return count;
}

// expect views: the board shows a view for each tile of the page (on the board, in the
// extra stacks and in the bar) and no other.
DRIVE_VERB("expect views", "expect views", 0, 0, [](Session&, const Words&) {
    auto* mech = PageMechs::Board();
    auto round = LevelRoundView::instance();
    auto bar = round ? round->GetMech<Engines::BarMech>() : Core::Ref<Engines::BarMech>();
    if (!mech || !bar) throw ScriptError("no level board is shown");
    const int tiles = static_cast<int>(mech->Tiles().size() + bar->Tiles().size());
    const int views = ShownTileViews();
    if (views != tiles)
        throw ScriptError("the board shows " + std::to_string(views) + " tile views for " + std::to_string(tiles) +
                          " tiles of the page");
});

}  // namespace
}  // namespace Quorlin::Game::Drive
