/*
 * Turns the text of a level drawing into pages of tiles and stacks in half-cell coordinates, and
 * writes a page as the JSON blocks of a level file. Reader goes line by line, and what earlier
 * lines set (page, layer, row, shift, stack direction) decides where a drawn cell lands. Whole
 * pages are checked and their tiles numbered only when the text has ended, so LevelPageJson needs
 * pages that came through ReadLevelDrawing. CheckLevelRecords then holds the library's records
 * against the drawings. The first fault ends the work with a ContentError.
 */
#include "pack/LevelDrawing.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "base/fields/Json.h"
#include "pack/ContentError.h"

namespace Quorlin::Game::Pack {
namespace {

// Engine direction ids of the stack directions a drawing may name.
const std::map<std::string, int> STACK_DIRECTIONS{{"right", 1}, {"down", 2}, {"left", 3}, {"up", 4}};
constexpr int DEFAULT_STACK_DIRECTION = 2;
// Half cells in a row of the engine's position numbering (twice the board's 8 columns).
constexpr int HALF_COLS_PER_ROW = DRAWING_COLS * 2;
// A tile is two half cells wide and high, so a shift of 1 moves a layer by half a tile.
constexpr int HALF_CELLS_PER_TILE = 2;
// The engine's limits on a page's variation count and hidden percentage.
constexpr int MAX_PERCENT = 100;

// The blocks of a level file, written with the same field lists the engine reads them with.
struct BoardData {
    int deltaRow = 0, deltaCol = 0, rowCount = DRAWING_ROWS, colCount = DRAWING_COLS;
    std::vector<int> cells;
    void Bind(Core::Fields& fields) { FIELDS(fields, deltaRow, deltaCol, rowCount, colCount, cells); }
};
struct MjBoardData {
    int variationCount = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, variationCount); }
};
struct CustomMjBoardData {
    int variationCount = 0, customVariations = 1;
    void Bind(Core::Fields& fields) { FIELDS(fields, variationCount, customVariations); }
};
struct ShuffleData {
    int difficulty = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, difficulty); }
};
// i is the tile's id and m its mark, counted from 1.
struct CustomTile {
    int i = 0, m = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, i, m); }
};
// The single tiles of a custom page go to customTiles with their marks, those of other pages to
// tileIds by id alone.
struct SimpleTileData {
    std::vector<int> tileIds;
    std::vector<CustomTile> customTiles;
    void Bind(Core::Fields& fields) { FIELDS(fields, tileIds, customTiles); }
};
// i is the tile's id, p its position from HalfStepNumber and l its layer.
struct SingleEntry {
    int i = 0, p = 0, l = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, i, p, l); }
};
struct SingleTileData {
    std::vector<SingleEntry> entries;
    void Bind(Core::Fields& fields) { FIELDS(fields, entries); }
};
// p is the position from HalfStepNumber, d the direction id from STACK_DIRECTIONS and il the tile
// ids, lowest first as CheckLayering counts them.
struct StackEntry {
    int p = 0, d = 0;
    std::vector<int> il;
    void Bind(Core::Fields& fields) { FIELDS(fields, p, d, il); }
};
struct TileStackData {
    std::vector<StackEntry> stacks;
    void Bind(Core::Fields& fields) { FIELDS(fields, stacks); }
};
struct HiddenTileData {
    int genPerc = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, genPerc); }
};
struct Block {
    std::string id;
    int reqVer = 1;
    std::string data;
    void Bind(Core::Fields& fields) { FIELDS(fields, id, reqVer, data); }
};
struct LevelFile {
    std::string project = "lumora";
    int buildVer = 1, buildMinorVer = 0, buildCoreVer = 1;
    std::vector<Block> blocks;
    void Bind(Core::Fields& fields) { FIELDS(fields, project, buildVer, buildMinorVer, buildCoreVer, blocks); }
};

// The data of a block is JSON text held in a string field, so it is encoded here on its own and
// once more as part of the whole file.
template <class T>
Block MakeBlock(const char* id, int version, const T& data) {
    return Block{id, version, Core::Json::ToJson(data)};
}

// Half row 2 and half column 3 give 2 * 16 + 3 = 35.
int HalfStepNumber(int halfRow, int halfCol) { return halfRow * HALF_COLS_PER_ROW + halfCol; }

// Both distances have to be under one tile: in the same row, half columns 0 and 1 overlap, while 0
// and 2 merely touch.
bool Overlap(int rowA, int colA, int rowB, int colB) {
    return std::abs(rowA - rowB) < HALF_CELLS_PER_TILE && std::abs(colA - colB) < HALF_CELLS_PER_TILE;
}

std::vector<std::string> DrawingWords(const std::string& line) {
    // A '#' starts a comment. Without one, find gives npos and substr takes the whole line.
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Reads one drawing file; every fault names its line.
class Reader {
public:
    Reader(const std::string& file) : _file(file) {}

    // Good for one call per Reader: the level is moved out at the end and the other state is not
    // reset.
    LevelDrawing Read(const std::string& text) {
        std::istringstream stream(text);
        int number = 0;
        for (std::string line; std::getline(stream, line);) {
            ++number;
            _line = number;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const auto words = DrawingWords(line);
            // Blank and comment lines neither end a layer nor count as a row, so an empty row has
            // to be drawn with at least one '.'.
            if (words.empty()) continue;
            if (_inLayer && IsDrawingRow(words)) {
                DrawRow(words);
                continue;
            }
            // A keyword line closes the layer. After a "marks 5" between rows, further rows need a
            // new "layer" line.
            _inLayer = false;
            Keyword(words);
        }
        _line = 0;
        Finish();
        return std::move(_level);
    }

private:
    // Names whatever _line holds, so checks that run after the reading set it first.
    [[noreturn]] void Fail(const std::string& reason) const { throw ContentError(_file, _line, reason); }

    static bool IsDrawingRow(const std::vector<std::string>& words) {
        // Has to list the same words as the branches of Keyword: one left out would be read as
        // cells while a layer is open. A custom row written "page" starts a page, though its
        // letters are pictures; "p age" draws it.
        static const std::set<std::string> keywords{"level",  "host",   "page",   "marks", "difficulty",
                                                    "hidden", "stacks", "custom", "layer"};
        return !keywords.count(words.front());
    }

    int Number(const std::string& text, int least, int most, const char* what) const {
        char* end = nullptr;
        // "5x" fails because strtol stops at the x. A number too big for a long is clamped to the
        // largest one, which the range check refuses.
        const long value = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || value < least || value > most)
            Fail(std::string(what) + " is a whole number from " + std::to_string(least) + " to " +
                 std::to_string(most) + ": \"" + text + "\"");
        return static_cast<int>(value);
    }

    // The reference holds until the next "page" line, which may move the pages in memory.
    DrawnPage& Page() {
        if (_level.pages.empty()) Fail("a page starts with \"page\"");
        return _level.pages.back();
    }

    void Expect(const std::vector<std::string>& words, std::size_t count, const char* usage) const {
        if (words.size() != count) Fail(std::string("expected: ") + usage);
    }

    void Keyword(const std::vector<std::string>& words) {
        const std::string& word = words.front();
        if (word == "level") {
            Expect(words, 2, "level ID");
            if (_level.id) Fail("the level id is given twice");
            _level.id = Number(words[1], 1, 99999, "the level id");
        } else if (word == "host") {
            Expect(words, 1, "host");
            _level.host = true;
        } else if (word == "page") {
            Expect(words, 1, "page");
            if (static_cast<int>(_level.pages.size()) == MAX_PAGES) Fail("a level has one or two pages");
            _level.pages.emplace_back();
            _level.pages.back().difficulty = DEFAULT_DIFFICULTY;
            _level.pages.back().line = _line;
            // Layers are counted afresh on each page, and the first "layer" line raises this to 0.
            _layer = -1;
            _stackDirection = DEFAULT_STACK_DIRECTION;
        } else if (word == "marks") {
            Expect(words, 2, "marks N");
            Page().marks = Number(words[1], MIN_MARKS, MAX_MARKS, "marks");
        } else if (word == "difficulty") {
            Expect(words, 2, "difficulty N");
            Page().difficulty = Number(words[1], 0, MAX_PERCENT, "difficulty");
        } else if (word == "hidden") {
            Expect(words, 2, "hidden PERCENT");
            Page().hiddenPercent = Number(words[1], 0, MAX_PERCENT, "hidden");
        } else if (word == "custom") {
            Expect(words, 1, "custom");
            // The kind of page decides which letters Cell accepts, so it has to be known before
            // the first row.
            if (_layer >= 0) Fail("\"custom\" comes before the layers");
            Page().custom = true;
        } else if (word == "stacks") {
            Expect(words, 2, "stacks right|down|left|up");
            const auto found = STACK_DIRECTIONS.find(words[1]);
            if (found == STACK_DIRECTIONS.end()) Fail("stacks lean right, down, left or up");
            // Takes effect only between "page" and the page's first layer: "page" puts the default
            // back, and later layers take no stacks.
            _stackDirection = found->second;
        } else if (word == "layer") {
            StartLayer(words);
        } else {
            Fail("unknown line \"" + word + "\"");
        }
    }

    void StartLayer(const std::vector<std::string>& words) {
        // Called for its check alone, so that a layer before any page fails.
        Page();
        if (words.size() != 1 && !(words.size() == 4 && words[1] == "shift")) Fail("expected: layer [shift ROWS COLS]");
        // Shifts count half cells: "layer shift 1 1" puts the tile drawn at row 0, column 0 on
        // half row 1, half column 1. A plain "layer" goes back to no shift.
        _shiftRow = words.size() == 4 ? Number(words[2], -1, 1, "a layer's row shift") : 0;
        _shiftCol = words.size() == 4 ? Number(words[3], -1, 1, "a layer's column shift") : 0;
        ++_layer;
        _row = 0;
        _inLayer = true;
    }

    void DrawRow(const std::vector<std::string>& words) {
        std::string cells;
        // Blanks between cells are free: "o . o" and "o.o" draw the same row. A short row leaves
        // the rest of its cells empty.
        for (const auto& word : words) cells += word;
        if (_row == DRAWING_ROWS) Fail("a layer has at most " + std::to_string(DRAWING_ROWS) + " rows");
        if (static_cast<int>(cells.size()) > DRAWING_COLS)
            Fail("a row has at most " + std::to_string(DRAWING_COLS) + " cells");
        for (int col = 0; col < static_cast<int>(cells.size()); ++col) Cell(cells[col], col);
        ++_row;
    }

    void Cell(char c, int col) {
        if (c == '.') return;
        const int halfRow = _row * HALF_CELLS_PER_TILE + _shiftRow;
        const int halfCol = col * HALF_CELLS_PER_TILE + _shiftCol;
        // The last place for a tile is half column (8 - 1) * 2 = 14. Column 7 with a shift of 1
        // would be 15, half a tile over the edge.
        if (halfRow < 0 || halfCol < 0 || halfRow > (DRAWING_ROWS - 1) * HALF_CELLS_PER_TILE ||
            halfCol > (DRAWING_COLS - 1) * HALF_CELLS_PER_TILE)
            Fail("the shift moves a tile off the board");
        DrawnPage& page = Page();
        // The digit is the height: '3' makes a stack of three ids, which stay 0 until CheckPage
        // numbers them. A '1' is no stack and fails below.
        if (c >= '2' && c <= '9') {
            if (_layer != 0) Fail("stacks stand on the board: draw them on the first layer");
            page.stacks.push_back({halfRow, halfCol, _stackDirection, std::vector<int>(c - '0', 0), _line});
            return;
        }
        int mark = 0;
        if (page.custom) {
            if (c < 'a' || c >= 'a' + PICTURE_COUNT)
                Fail(std::string("a custom page draws tiles as a to p: '") + c + "'");
            // 'a' becomes mark 1, since 0 stands for a tile whose mark is not drawn.
            mark = c - 'a' + 1;
        } else if (c != 'o') {
            Fail(std::string("a tile is drawn as 'o', a stack as a digit, no tile as '.': '") + c + "'");
        }
        page.singles.push_back({0, halfRow, halfCol, _layer, mark, _line});
    }

    void Finish() {
        if (!_level.id) Fail("the level has no \"level ID\" line");
        if (_level.pages.empty()) Fail("the level has no page");
        for (auto& page : _level.pages) CheckPage(page);
    }

    void CheckPage(DrawnPage& page) {
        _line = page.line;
        if (!page.custom && page.marks == 0) Fail("the page has no \"marks N\" line");
        if (page.custom && page.stacks.size()) Fail("a custom page has no stacks: their marks are dealt");
        int id = 0;
        // Ids run from 1 through the singles and then the stacks: four singles and a stack of two
        // get 1 to 4 and 5 to 6. CheckLayering relies on the same order.
        for (auto& tile : page.singles) tile.id = ++id;
        for (auto& stack : page.stacks)
            for (int& tileId : stack.tileIds) tileId = ++id;
        const int count = page.TileCount();
        // Zero needs its own test, because 0 % 3 is 0 as well.
        if (count == 0 || count % 3 != 0) Fail("the page has " + std::to_string(count) + " tiles: not whole triples");
        if (count > MAX_DRAWN_TILE_ID)
            Fail("the page has " + std::to_string(count) + " tiles: ids go up to " + std::to_string(MAX_DRAWN_TILE_ID));
        // Drawn pictures are counted one by one. Elsewhere a mark needs at least one triple, so 5
        // marks ask for 15 tiles.
        if (page.custom)
            CheckCustomMarks(page);
        else if (page.marks * 3 > count)
            Fail(std::to_string(page.marks) + " marks need at least " + std::to_string(page.marks * 3) + " tiles");
        CheckLayering(page);
    }

    void CheckCustomMarks(DrawnPage& page) {
        std::map<int, int> counts;
        for (const auto& tile : page.singles) ++counts[tile.mark];
        for (const auto& [mark, count] : counts)
            if (count % 3 != 0)
                Fail(std::string("picture '") + static_cast<char>('a' + mark - 1) + "' is drawn " +
                     std::to_string(count) + " times: not whole triples");
        // Replaces what a "marks" line may have given: the count of a custom page is the number of
        // different pictures on it.
        page.marks = static_cast<int>(counts.size());
    }

    // The dealer promises a solution only when the later of two overlapping tiles lies higher.
    void CheckLayering(const DrawnPage& page) {
        struct Placed {
            int halfRow, halfCol, layer, line;
        };
        // Filled in the order of the ids. The tiles of a stack share one spot and take layers 0,
        // 1, 2 and so on, so they pass against each other.
        std::vector<Placed> placed;
        for (const auto& tile : page.singles) placed.push_back({tile.halfRow, tile.halfCol, tile.layer, tile.line});
        for (const auto& stack : page.stacks)
            for (std::size_t i = 0; i < stack.tileIds.size(); ++i)
                placed.push_back({stack.halfRow, stack.halfCol, static_cast<int>(i), stack.line});
        for (std::size_t later = 0; later < placed.size(); ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                const auto& a = placed[earlier];
                const auto& b = placed[later];
                // A stack's lowest tile has layer 0 and is listed after the singles, so a stack
                // that overlaps a single fails whatever layer the single is on.
                if (!Overlap(a.halfRow, a.halfCol, b.halfRow, b.halfCol) || b.layer > a.layer) continue;
                _line = b.line;
                Fail("a tile overlaps one listed before it without lying higher (layer " + std::to_string(b.layer) +
                     " over layer " + std::to_string(a.layer) + "): stacks stand apart, layers do not repeat a spot");
            }
        }
    }

    std::string _file;
    LevelDrawing _level;
    // The line that Fail names, or 0 for the file as a whole.
    int _line = 0;
    bool _inLayer = false;
    // -1 until the page has its first layer.
    int _layer = -1;
    int _row = 0;
    int _shiftRow = 0;
    int _shiftCol = 0;
    int _stackDirection = DEFAULT_STACK_DIRECTION;
};

}  // namespace

int DrawnPage::TileCount() const {
    int count = static_cast<int>(singles.size());
    for (const auto& stack : stacks) count += static_cast<int>(stack.tileIds.size());
    return count;
}

// `page` counts from 0 and the name from 1: the first page of level 12 is "level_12_1.json".
std::string LevelDrawing::PageFileName(int page) const {
    return "level_" + std::to_string(id) + "_" + std::to_string(page + 1) + ".json";
}

LevelDrawing ReadLevelDrawing(const std::string& text, const std::string& file) { return Reader(file).Read(text); }

std::string LevelPageJson(const DrawnPage& page) {
    LevelFile level;
    BoardData board;
    // The board is the full rectangle, whether or not a tile is drawn on a cell.
    for (int cell = 0; cell < DRAWING_ROWS * DRAWING_COLS; ++cell) board.cells.push_back(cell);
    level.blocks.push_back(MakeBlock("board", 3, board));
    // A custom page uses a higher version of the same block, which has one more field.
    if (page.custom)
        level.blocks.push_back(MakeBlock("mj-board", 2, CustomMjBoardData{page.marks, 1}));
    else
        level.blocks.push_back(MakeBlock("mj-board", 1, MjBoardData{page.marks}));
    level.blocks.push_back(MakeBlock("shuffle", 1, ShuffleData{page.difficulty}));
    SimpleTileData simple;
    SingleTileData single;
    for (const auto& tile : page.singles) {
        if (page.custom)
            simple.customTiles.push_back({tile.id, tile.mark});
        else
            simple.tileIds.push_back(tile.id);
        // Where a tile lies is kept apart from what it is; the id ties this entry to the one in
        // the simple-tile block.
        single.entries.push_back({tile.id, HalfStepNumber(tile.halfRow, tile.halfCol), tile.layer});
    }
    TileStackData stacks;
    for (const auto& stack : page.stacks) {
        // Tiles in stacks are listed as simple tiles too. CheckPage refuses stacks on custom
        // pages, so these ids do not need a mark.
        for (int id : stack.tileIds) simple.tileIds.push_back(id);
        stacks.stacks.push_back({HalfStepNumber(stack.halfRow, stack.halfCol), stack.direction, stack.tileIds});
    }
    level.blocks.push_back(MakeBlock("simple-tile", 2, simple));
    level.blocks.push_back(MakeBlock("single-tile", 1, single));
    // These last two blocks are left out when there is nothing to say; the others are written even
    // when their lists are empty.
    if (!stacks.stacks.empty()) level.blocks.push_back(MakeBlock("tile-stack", 1, stacks));
    if (page.hiddenPercent > 0) level.blocks.push_back(MakeBlock("hidden-tile", 3, HiddenTileData{page.hiddenPercent}));
    return Core::Json::ToJson(level, true) + "\n";
}

namespace {

// Gives -1 for anything but a whole number. Reader takes level ids from 1 up, so -1 matches no
// drawing it has read.
int WholeNumber(const Core::FieldTree& tree) {
    switch (tree.GetKind()) {
        case Core::FieldTree::Kind::Int:
            return static_cast<int>(tree.Int());
        case Core::FieldTree::Kind::UInt:
            return static_cast<int>(tree.UInt());
        default:
            return -1;
    }
}

}  // namespace

// Every level record of the library plays drawn pages in the drawn order, and every drawing has its
// record: a level the library names but nobody drew would fail only when a player reaches it.
void CheckLevelRecords(const std::string& text, const std::string& file,
                       const std::map<int, std::vector<std::string>>& pagesOf,
                       const std::map<int, std::string>& drawnBy) {
    std::string error;
    const auto records = Core::Json::ParseTree(text, &error);
    if (!records || records->GetKind() != Core::FieldTree::Kind::List)
        throw ContentError(file, 0, "a list of level records: " + error);
    std::set<int> recorded;
    for (const auto& record : records->Items()) {
        const auto* id = record.Find("id");
        const auto* order = record.Find("order");
        const auto* files = record.Find("files");
        if (!id || !order || !files) throw ContentError(file, 0, "a level record has an id, an order and files");
        const int levelId = WholeNumber(*id);
        const std::string name = "level " + std::to_string(levelId);
        recorded.insert(levelId);
        const auto drawn = pagesOf.find(levelId);
        if (drawn == pagesOf.end()) throw ContentError(file, 0, name + " has no drawing in levels/");
        if (WholeNumber(*order) != levelId) throw ContentError(file, 0, name + " is played at the order of its id");
        std::vector<std::string> names;
        for (const auto& page : files->Items()) names.push_back(page.Text());
        // The lists must agree in length and order, so a missing, extra or swapped page fails. The
        // message reads the first name, so `pagesOf` has to hold at least one for each level.
        if (names != drawn->second)
            throw ContentError(file, 0,
                               name + " plays the pages drawn for it: " + drawn->second.front() +
                                   (drawn->second.size() > 1 ? " and " + drawn->second.back() : ""));
    }
    // The other direction, possible only once the loop above has gathered the ids. The fault names
    // the drawing, as there is no record to point at.
    for (const auto& [levelId, drawing] : drawnBy)
        if (!recorded.count(levelId))
            throw ContentError(drawing, 0, "no level record has id " + std::to_string(levelId));
}

}  // namespace Quorlin::Game::Pack
