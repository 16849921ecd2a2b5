#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/fields/Json.h"
#include "engine/core/BaseM3.h"
#include "engine/core/M3Exception.h"
#include "engine/rules/M3.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/levelfile/JsonLevelImporter.h"
#include "engine/rules/levelfile/LevelData.h"

namespace Quorlin::Engines::LevelTesting {

/// The game's registry, made once for the test program.
inline void EnsureRegistry() {
    if (!BaseM3::Instance()) BaseM3::Create<M3>();
}

/// A single tile of a level file: id, half-step position number and layer.
struct Placed {
    int id;
    int p;
    int layer;
};

/// A level file built from its parts; Text() writes it as the level editor would.
struct LevelFile {
    LevelData data;

    LevelFile& Block(std::string id, int reqVer, std::string blockData) {
        data.blocks.push_back({std::move(id), reqVer, std::move(blockData)});
        return *this;
    }
    std::string Text() const { return Core::Json::ToJson(data); }
};

inline std::string SingleTiles(const std::vector<Placed>& tiles) {
    std::string entries;
    for (const auto& tile : tiles) {
        if (!entries.empty()) entries += ",";
        entries += "{\"i\":" + std::to_string(tile.id) + ",\"p\":" + std::to_string(tile.p) +
                   ",\"l\":" + std::to_string(tile.layer) + "}";
    }
    return "{\"entries\":[" + entries + "]}";
}

inline std::string TileIds(const std::vector<Placed>& tiles, const std::string& customTiles = "") {
    std::string ids;
    for (const auto& tile : tiles) ids += (ids.empty() ? "" : ",") + std::to_string(tile.id);
    return "{\"tileIds\":[" + ids + "],\"customTiles\":[" + customTiles + "]}";
}

/// `count` tiles side by side in one layer, row by row over the 8 columns of the board.
inline std::vector<Placed> FlatTiles(int count, int firstId = 1) {
    std::vector<Placed> tiles;
    tiles.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) tiles.push_back({firstId + i, (i / 8) * 2 * 16 + (i % 8) * 2, 0});
    return tiles;
}

/// A file with the five blocks every level carries, for the given tiles.
inline LevelFile StandardLevel(const std::vector<Placed>& tiles, int variationCount = 4, int difficulty = 30) {
    LevelFile file;
    file.data.project = "lumora";
    file.data.buildVer = 1;
    file.data.buildCoreVer = 1;
    file.Block("board", 3, R"({"rowCount":10,"colCount":8,"cells":[0,1,2]})")
        .Block("mj-board", 1, "{\"variationCount\":" + std::to_string(variationCount) + "}")
        .Block("shuffle", 1, "{\"difficulty\":" + std::to_string(difficulty) + "}")
        .Block("simple-tile", 2, TileIds(tiles))
        .Block("single-tile", 1, SingleTiles(tiles));
    return file;
}

/// Imports a level file's text the way the level screen does.
inline void ImportLevel(const std::string& text, Level& level) {
    JsonLevelImporter importer(text, "test.json", 0);
    level.Import(importer);
    importer.Dispose();
}

/// Runs `body` expecting an engine error; gives its code and full message.
template <class F>
std::pair<int, std::string> EngineError(F&& body) {
    M3Exception::ResetFirstErrorForTesting();
    try {
        body();
    } catch (const M3Exception& error) {
        return {error.Code(), error.what()};
    }
    return {-1, "no engine error"};
}

}  // namespace Quorlin::Engines::LevelTesting
