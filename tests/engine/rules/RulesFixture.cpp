/*
 * Builds level file text from a plan, imports it into a Level, loads a LevelRound from that and
 * drives the round for the tests. Going through the real importer means that broken plans fail as
 * broken files would, with the code kept in the load result. After loading, actions are only
 * triggered; time passes solely through Advance and Settle. A refused action is an ordinary false
 * result, except in PickAndSettle, which throws.
 */
#include "RulesFixture.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/BaseM3.h"
#include "engine/rules/M3.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/level/BarLevelMech.h"
#include "engine/rules/level/GoldenShellLevelMech.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/levelfile/JsonLevelImporter.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines::Testing {

namespace {

constexpr int FINE_COLUMNS = 16;  // half cells across the board area
constexpr int SETTLE_STEP = 10;
constexpr int SETTLE_LIMIT = 60000;

// Numbers half cells row by row: row 2.5, column 2.5 gives 5 * 16 + 5 = 85. Positions must be
// multiples of one half, since the cast cuts off the rest, and columns must stay below 8, or the
// number runs into the next half row.
int HalfStepNumber(float row, float col) {
    return static_cast<int>(row * 2) * FINE_COLUMNS + static_cast<int>(col * 2);
}

// The block's data is itself JSON carried inside a JSON string, so its quotes need escaping.
// Nothing else is escaped, so data must hold no backslashes or control characters.
std::string Block(const std::string& id, int version, const std::string& data) {
    std::string escaped;
    for (char c : data) {
        if (c == '"') escaped += '\\';
        escaped += c;
    }
    return fmt::format(R"({{"id":"{}","reqVer":{},"data":"{}"}})", id, version, escaped);
}

// A full board without gaps: 10 rows of 8 columns, with all 80 cell numbers from 0 to 79 listed.
std::string BoardBlock() {
    std::string cells;
    for (int i = 0; i < 80; ++i) cells += (i ? "," : "") + std::to_string(i);
    return Block("board", 3, R"({"deltaRow":0,"deltaCol":0,"rowCount":10,"colCount":8,"cells":[)" + cells + "]}");
}

// The registry is one per process and is shared by all rounds, so it is created only when none
// exists yet.
void EnsureRegistry() {
    if (!BaseM3::Instance()) BaseM3::Create<M3>();
}

}  // namespace

std::string LevelJson(const LevelPlan& plan) {
    // One nonzero mark anywhere, in a tile or a stack, switches the whole level to custom marks.
    bool custom = false;
    for (const auto& tile : plan.tiles) custom = custom || tile.mark != 0;
    for (const auto& stack : plan.stacks)
        for (int mark : stack.marks) custom = custom || mark != 0;

    std::string ids;
    std::string customTiles;
    // Fills either the plain id list or the custom list, so one of the two stays empty. Tiles of
    // stacks are declared here as well; their places are written separately.
    auto addTile = [&](int id, int mark) {
        if (custom)
            customTiles += fmt::format("{}{{\"i\":{},\"m\":{}}}", customTiles.empty() ? "" : ",", id, mark);
        else
            ids += fmt::format("{}{}", ids.empty() ? "" : ",", id);
    };
    std::string entries;
    // Entries keep the order of the plan, which decides which tile covers which.
    for (const auto& tile : plan.tiles) {
        addTile(tile.id, tile.mark);
        entries += fmt::format("{}{{\"i\":{},\"p\":{},\"l\":{}}}", entries.empty() ? "" : ",", tile.id,
                               HalfStepNumber(tile.row, tile.col), tile.layer);
    }
    std::string stacks;
    for (const auto& stack : plan.stacks) {
        std::string list;
        for (std::size_t i = 0; i < stack.ids.size(); ++i) {
            // A stack may list fewer marks than ids; the remaining tiles get mark 0.
            addTile(stack.ids[i], i < stack.marks.size() ? stack.marks[i] : 0);
            list += fmt::format("{}{}", i ? "," : "", stack.ids[i]);
        }
        stacks += fmt::format("{}{{\"p\":{},\"d\":{},\"il\":[{}]}}", stacks.empty() ? "" : ",",
                              HalfStepNumber(stack.row, stack.col), stack.dirId, list);
    }

    // In custom mode the plan's variationCount is ignored and 0 is written. With
    // marksWithoutCustomMode the plain board block is used although the tiles still carry marks.
    std::vector<std::string> blocks{
        BoardBlock(),
        custom && !plan.marksWithoutCustomMode
            ? Block("mj-board", 2, R"({"variationCount":0,"customVariations":1})")
            : Block("mj-board", 1, fmt::format(R"({{"variationCount":{}}})", plan.variationCount)),
        Block("shuffle", 1, R"({"difficulty":35})"),
        Block("simple-tile", 2, "{\"tileIds\":[" + ids + "],\"customTiles\":[" + customTiles + "]}"),
        Block("single-tile", 1, "{\"entries\":[" + entries + "]}"),
    };
    if (!plan.stacks.empty()) blocks.push_back(Block("tile-stack", 1, "{\"stacks\":[" + stacks + "]}"));
    // A percentage of 0 still writes the block; only a negative one leaves it out.
    if (plan.hiddenPercent >= 0)
        blocks.push_back(Block("hidden-tile", 3, fmt::format(R"({{"genPerc":{}}})", plan.hiddenPercent)));

    std::string joined;
    for (const auto& block : blocks) joined += (joined.empty() ? "" : ",") + block;
    return R"({"project":"lumora","buildVer":1,"buildMinorVer":0,"buildCoreVer":1,"blocks":[)" + joined + "]}";
}

// Rows wrap after eight tiles: with nine marks from id 1, tile 9 lands one row further down in
// column 0.
std::vector<PlacedTile> RowOfTiles(const std::vector<int>& marks, int firstId, float row) {
    std::vector<PlacedTile> tiles;
    constexpr int COLUMNS = 8;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const std::size_t rowIndex = i / COLUMNS;
        float tileRow = row + static_cast<float>(rowIndex);
        float col = static_cast<float>(i % COLUMNS);
        tiles.push_back({firstId + static_cast<int>(i), tileRow, col, 0, marks[i]});
    }
    return tiles;
}

RulesRound::RulesRound(const LevelPlan& plan) {
    EnsureRegistry();
    _level = Core::MakeShared<Level>();
    JsonLevelImporter importer(LevelJson(plan), "fixture", 0);
    _level->Import(importer);
    importer.Dispose();
    // Seed, locked slot and gold mode belong to the level and must be set before Load, which
    // builds the round from it.
    _level->LoadRandomSeed(plan.seed);
    _level->GetMech<BarLevelMech>(false)->SetupHasLockedSlot(plan.lockedSlot);
    _level->GetMech<GoldenShellLevelMech>(false)->SetupEnabled(plan.goldMode);
    Load();
}

// The level is shared, not copied, and is taken as prepared: no seed or setting is applied here.
RulesRound::RulesRound(const Core::Shared<Level>& level) : _level(level) {
    EnsureRegistry();
    Load();
}

void RulesRound::Load() {
    _round = BaseLevelRound::Create<LevelRound>();
    // The code is kept, not thrown, so that tests of broken plans can read it; 0 means loaded.
    _loadResult = _round->Load(*_level);
}

RulesRound::~RulesRound() {
    if (_round && !_round->IsUpdateInProgress()) _round->Clear();
}

MechApi& RulesRound::Api() const { return _round->MechApi(); }

// The lookup result is dereferenced directly, so the id must belong to the loaded round.
MjTile& RulesRound::Tile(int tileId) const { return *Api().GetTileById(tileId); }

std::vector<int> RulesRound::BarIds() const {
    std::vector<int> ids;
    for (const auto& tile : Api().BarMech->Tiles()) ids.push_back(tile->Id());
    return ids;
}

std::vector<int> RulesRound::BoardIds() const {
    std::vector<int> ids;
    for (const auto& tile : Api().MjBoardMech->Tiles()) ids.push_back(tile->Id());
    return ids;
}

int RulesRound::Now() const { return _round->PassedTime(); }

// Only reports whether the round took the action. The tile's flight still needs Advance or Settle.
bool RulesRound::Pick(int tileId) { return _round->TryTriggerInputAction(Core::MakeShared<BoardPickAction>(tileId)); }

bool RulesRound::Boost(BoostActionType type) {
    return _round->TryTriggerInputAction(Core::MakeShared<BoostActionAction>(type));
}

bool RulesRound::Answer(bool accepted) {
    return _round->TryTriggerInputAction(Core::MakeShared<AnswerProlongAction>(accepted));
}

bool RulesRound::UnlockSlot() { return _round->TryTriggerInputAction(Core::MakeShared<BarSlotUnlockAction>()); }

void RulesRound::Advance(int milliseconds) { _round->Update(milliseconds); }

void RulesRound::Settle() {
    // Tasks are checked first, so an idle round does not move its clock. Time goes in steps of 10
    // ms, so a task due at 84 ms is reached at 90; tests of exact times need Advance.
    for (int waited = 0; _round->TimeLine().HasTasks(); waited += SETTLE_STEP) {
        // Tasks that keep renewing themselves would otherwise loop for ever.
        if (waited > SETTLE_LIMIT) throw std::runtime_error("the round does not settle");
        _round->Update(SETTLE_STEP);
    }
}

void RulesRound::PickAndSettle(const std::vector<int>& tileIds) {
    for (int id : tileIds) {
        // Throwing ends the test at the refused pick, before later checks fail for a less obvious
        // reason.
        if (!Pick(id)) throw std::runtime_error(fmt::format("pick of tile {} refused", id));
        Settle();
    }
}

}  // namespace Quorlin::Engines::Testing
