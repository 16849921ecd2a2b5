#pragma once

#include <map>
#include <string>
#include <vector>

namespace Quorlin::Game::Pack {

/// One tile of a drawn page, in the engine's half-cell numbering.
struct DrawnTile {
    int id = 0;
    int halfRow = 0;  // top edge, in half cells from the board's top
    int halfCol = 0;  // left edge, in half cells from the board's left
    int layer = 0;
    int mark = 0;  // fixed picture of a custom page; 0 when the dealer chooses
    int line = 0;  // where the drawing shows it
};

/// A stack of tiles drawn as a digit: its place, its direction (engine direction id) and its tiles
/// bottom first.
struct DrawnStack {
    int halfRow = 0;
    int halfCol = 0;
    int direction = 0;
    std::vector<int> tileIds;
    int line = 0;
};

/// One page of a drawn level, with the tiles in the order the level file lists them: singles layer
/// by layer (each drawing row by row), then every stack bottom up.
struct DrawnPage {
    int marks = 0;
    int difficulty = 0;
    int hiddenPercent = 0;
    bool custom = false;
    std::vector<DrawnTile> singles;
    std::vector<DrawnStack> stacks;
    int line = 0;

    int TileCount() const;
};

/// A level kept as layer drawings: a text of our own that a person reads as the board looks.
///
///     # A heart of two layers.
///     level 7
///     page
///     marks 5
///     layer
///     .oo..oo.
///     oooooooo
///     layer shift 1 1
///     .o....o.
///
/// `level ID` (the library id and order), `host` (the level lies only on the static host), then one
/// or two pages, each `page` followed by `marks N`, `difficulty N` (hundredths, default 30),
/// `hidden N` (percent of hidden tiles), `stacks right|down|left|up` (where drawn stacks lean,
/// default down), `custom` (every tile shows the picture its letter names, a = 1 to p = 16) and its
/// layers, bottom first. A `layer` line, optionally `layer shift ROWS COLS` in half cells, starts a
/// drawing of up to 10 rows of up to 8 cells: `.` is no tile, `o` (or a letter on a custom page) a
/// tile, a digit 2 to 9 a stack of that many tiles. Blanks and blank lines are ignored (an empty row
/// is drawn as dots); `#` starts a comment.
struct LevelDrawing {
    int id = 0;
    bool host = false;
    std::vector<DrawnPage> pages;

    /// The level file name of a page (0-based): "level_7_1.json".
    std::string PageFileName(int page) const;
};

/// The board the drawings lie on: the engine's fixed area of 10 rows and 8 columns.
constexpr int DRAWING_ROWS = 10;
constexpr int DRAWING_COLS = 8;
/// Tile ids fit a byte in the engine's replays.
constexpr int MAX_DRAWN_TILE_ID = 255;
/// The mark count the dealer works with, and the pictures there are.
constexpr int MIN_MARKS = 2;
constexpr int MAX_MARKS = 15;
constexpr int PICTURE_COUNT = 16;
constexpr int DEFAULT_DIFFICULTY = 30;
constexpr int MAX_PAGES = 2;

/// Reads a drawing and checks what the dealer relies on: whole triples, tile ids up to 255, no two
/// tiles on one spot of a layer, and of two overlapping tiles the later entry on the higher layer.
/// A fault throws ContentError naming the file and line.
LevelDrawing ReadLevelDrawing(const std::string& text, const std::string& file);

/// Checks the library's level records (`text` of `file`) against the drawings: every record plays
/// the pages drawn for its id at the order of its id, and every drawing has its record. `pagesOf`
/// gives the page files of each drawn level, `drawnBy` the drawing file of each.
void CheckLevelRecords(const std::string& text, const std::string& file,
                       const std::map<int, std::vector<std::string>>& pagesOf,
                       const std::map<int, std::string>& drawnBy);

/// The page as the engine's level file (format in docs/content.md).
std::string LevelPageJson(const DrawnPage& page);

}  // namespace Quorlin::Game::Pack
