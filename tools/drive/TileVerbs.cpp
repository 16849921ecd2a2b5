// Verbs that touch the board's tiles the way a finger does, by tile id, and read what the
// board and the bar show.
#include <cmath>
#include <string>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/tiles/MjTile.h"
#include "level/LevelRoundView.h"
#include "level/Match3Screen.h"
#include "level/views/BaseMjTileView.h"
#include "level/views/BoardView.h"
#include "level/views/MjBoardMechView.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive {
namespace {

// Press and release inject under this one id, so a release lifts the finger that an earlier press
// put down.
constexpr int kTileFinger = 1;  // a touch finger, as the driver's taps use

// A missing board and a failed lookup both end as a ScriptError, so callers can use the returned
// view without a check of their own.
Core::Ref<BaseMjTileView> NeedTileView(const std::string& word) {
    auto board = MjBoardMechView::CurrentInstance();
    if (!board) throw ScriptError("no level board is shown");
    const int id = static_cast<int>(ParseNumber(word, "tile id"));
    // The id is parsed before this block, so a complaint about a malformed number is not reworded
    // as a tile without a view.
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
    // Offsets come only as a pair. The verbs let one to three words through, so a lone row offset
    // is caught here.
    if (words.size() == 3) {
        dRow = static_cast<float>(ParseNumber(words[1], "rows"));
        dCol = static_cast<float>(ParseNumber(words[2], "columns"));
    } else if (words.size() != 1) {
        throw ScriptError("give both a row and a column offset");
    }
    auto screen = Match3Screen::Instance();
    if (!screen || !screen->BoardCamera()) throw ScriptError("no level screen");
    // The point goes from board space to world space to window pixels. It starts from the tile's
    // position at the time of the call, so `release tile 7 0 1` aims one column right of where
    // tile 7 is then, not where it was pressed.
    const glm::vec3 local = BoardView::GetLocalPosition(view->Tile().GetCurrentVisualPos(), dRow, dCol, 0);
    const glm::vec3 world = screen->Board()->TransformPoint(local);
    const glm::vec3 pixels = screen->BoardCamera()->WorldToScreen(world);
    return {pixels.x, pixels.y};
}

DRIVE_VERB("press tile", "press tile ID [DROWS DCOLS]", 1, 3, [](Session& session, const Words& words) {
    const glm::vec2 at = TilePoint(words);
    // The finger stays down when this verb ends, so the lines that follow play with it held until
    // a release.
    session.GetHost().AfterInput([at] { Stage::Input::InjectFingerDown(kTileFinger, at); });
    session.Step();
});

DRIVE_VERB("release tile", "release tile ID [DROWS DCOLS]", 1, 3, [](Session& session, const Words& words) {
    const glm::vec2 at = TilePoint(words);
    // The finger moves to the point before it lifts, so the lift happens where the last move left
    // it. Both go into one callback, and a single step follows.
    session.GetHost().AfterInput([at] {
        Stage::Input::InjectFingerMove(kTileFinger, at);
        Stage::Input::InjectFingerUp(kTileFinger, at);
    });
    session.Step();
});

DRIVE_VERB("tap tile", "tap tile ID", 1, 1,
           [](Session& session, const Words& words) { session.Tap(TilePoint(words)); });

DRIVE_VERB("expect tile", "expect tile ID scale VALUE [TOLERANCE]", 3, 4, [](Session&, const Words& words) {
    if (words[1] != "scale") throw ScriptError("usage: expect tile ID scale VALUE [TOLERANCE]");
    auto display = NeedTileView(words[0])->GetDisplay();
    const double want = ParseNumber(words[2], "scale");
    // Without a fourth word, 1.008 passes for an expected 1 and 1.02 fails. A difference equal to
    // the tolerance passes.
    const double tolerance = words.size() == 4 ? ParseNumber(words[3], "tolerance") : 0.01;
    const double scale = display->LocalScale().x;
    if (std::abs(scale - want) > tolerance)
        throw ScriptError("tile " + words[0] + " has scale " + std::to_string(scale) + ", not " + words[2]);
});

DRIVE_VERB("expect bar", "expect bar COUNT", 1, 1, [](Session&, const Words& words) {
    auto round = LevelRoundView::instance();
    // No round and a round without a bar both give an empty reference, hence one message for the
    // two.
    auto bar = round ? round->GetMech<Engines::BarMech>() : Core::Ref<Engines::BarMech>();
    if (!bar) throw ScriptError("no bar is shown");
    const auto count = bar->Tiles().size();
    // Compared as doubles, so a fractional expectation is not cut down to a whole number that
    // happens to match.
    if (static_cast<double>(count) != ParseNumber(words[0], "count"))
        throw ScriptError("the bar holds " + std::to_string(count) + " tiles, not " + words[0]);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
