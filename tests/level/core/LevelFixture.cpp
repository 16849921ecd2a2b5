/*
 * Turns page plans into an imported composite level and fills the shared tile library from JSON
 * members, so tests need no shipped content. ImportPages makes sure the engine registry exists
 * before it builds an importer; the seed, id and replay recording are set after the import.
 * LoadLibrary and ClearLibrary act on one process-wide list, so loaded data outlives the test that
 * asked for it unless it is cleared.
 */
#include "level/core/LevelFixture.h"

#include <gtest/gtest.h>

#include "engine/core/BaseM3.h"
#include "engine/levels/CompositeLevel.h"
#include "engine/levels/CompositeLevelImporter.h"
#include "engine/rules/M3.h"
#include "engine/rules/levelfile/JsonLevelImporter.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"

namespace Quorlin::Game::Testing {

bool EnsureRegistry() {
    if (!Engines::BaseM3::Instance()) Engines::BaseM3::Create<Engines::M3>();
    return true;
}

Engines::Testing::LevelPlan RowPage(const std::vector<int>& marks, int firstId) {
    Engines::Testing::LevelPlan plan;
    plan.tiles = Engines::Testing::RowOfTiles(marks, firstId);
    return plan;
}

void ImportPages(Engines::CompositeLevel& level, const std::vector<Engines::Testing::LevelPlan>& pages, int levelId,
                 int seed) {
    EnsureRegistry();
    std::vector<Core::Shared<Engines::IBaseLevelImporter>> importers;
    // Pages count from 1 in the names: index 0 of level 4 becomes "level_4_1".
    for (std::size_t i = 0; i < pages.size(); ++i)
        importers.push_back(Core::MakeShared<Engines::JsonLevelImporter>(
            Engines::Testing::LevelJson(pages[i]), "level_" + std::to_string(levelId) + "_" + std::to_string(i + 1),
            0));
    Engines::CompositeLevelImporter importer(std::move(importers));
    level.Clear();
    level.Import(importer);
    importer.Dispose();
    level.LoadRandomSeed(seed);
    level.SetLevelId(levelId);
    level.LoadReplayForRecord();
}

void LoadLibrary(const std::string& members) {
    std::string error;
    auto data =
        LibrariesData::FromJson(R"({"locale":{},"control":{})" + (members.empty() ? "" : "," + members) + "}", &error);
    // A failed parse leaves this function alone; the calling test runs on.
    ASSERT_TRUE(data) << error;
    LibraryList::Instance().LoadData(*data);
}

void ClearLibrary() { LibraryList::Instance().ClearData(); }

}  // namespace Quorlin::Game::Testing
