// Verbs that read how the board draws a tile: its covering shade and the first page's effects.
#include <cmath>
#include <string>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/render/SpriteRenderer.h"

namespace Quorlin::Game::Drive {
namespace {

// Used when `expect shade` gets no third word: with 0.5 wanted, 0.51 passes and 0.53 fails.
constexpr double kShadeTolerance = 0.02;

// Takes a number only, not "hidden", "golden" or "last", and leaves the tile that "last" stands
// for in the tile verbs unchanged.
Core::Ref<BaseMjTileView> ShownTileView(const std::string& word) {
    auto board = MjBoardMechView::CurrentInstance();
    if (!board) throw ScriptError("no level board is shown");
    const int id = static_cast<int>(ParseNumber(word, "tile id"));
    // A lookup that throws becomes a ScriptError naming the tile, so the script reports it like
    // its other failures.
    try {
        return board->GetTileViewById(id);
    } catch (const std::exception&) {
        throw ScriptError("tile " + word + " has no view on the board");
    }
}

bool ParseOnOff(const std::string& word) {
    if (word == "on") return true;
    if (word == "off") return false;
    throw ScriptError("say on or off, not " + word);
}

DRIVE_VERB("expect shade", "expect shade ID VALUE [TOLERANCE]", 2, 3, [](Session&, const Words& words) {
    auto view = ShownTileView(words[0]);
    const double want = ParseNumber(words[1], "shade");
    const double tolerance = words.size() == 3 ? ParseNumber(words[2], "tolerance") : kShadeTolerance;
    // Only the red channel is compared, so a tint that differs just in green or blue goes
    // unnoticed.
    const double shade = view->FaceRenderer()->Color().r;
    if (std::abs(shade - want) > tolerance)
        throw ScriptError("tile " + words[0] + " is shaded " + std::to_string(shade) + ", not " + words[1]);
});

DRIVE_VERB("expect reel", "expect reel ID on|off", 2, 2, [](Session&, const Words& words) {
    auto view = ShownTileView(words[0]);
    const bool want = ParseOnOff(words[1]);
    const bool rolling = static_cast<bool>(view->ReelImage());
    if (rolling != want) throw ScriptError("tile " + words[0] + (rolling ? " shows its reel" : " shows no reel"));
    // By now `rolling` equals what the script asked for, so this ties the picture to it: with "on"
    // the mark renderer must be disabled, with "off" enabled. Equal values mean that both show or
    // neither does.
    if (rolling == view->MarkRenderer()->Enabled())
        throw ScriptError("tile " + words[0] + "'s picture must be hidden exactly while its reel rolls");
});

DRIVE_VERB("expect falling", "expect falling ID on|off", 2, 2, [](Session&, const Words& words) {
    auto view = ShownTileView(words[0]);
    const bool want = ParseOnOff(words[1]);
    // Read once without stepping, so a script that expects "off" has to let the effect run out
    // first.
    if (view->FxInProgress() != want)
        throw ScriptError("tile " + words[0] + (want ? " is not dropping in" : " is still dropping in"));
});

}  // namespace
}  // namespace Quorlin::Game::Drive
