/*
 * Builds the level for the core tests by writing level text and sending it through the ordinary
 * importer, so those tests cover the import path as well.
 */
#include "engine/core/CoreTestKit.h"

#include <fmt/format.h>

#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/rules/levelfile/LevelImporterFactory.h"

namespace Quorlin::Engines::CoreTest {

Core::Shared<BaseLevel> CoreFixture::MakeLevel(int rowCount, int colCount, int seed) {
    std::string cells;
    for (int i = 0; i < rowCount * colCount; ++i) cells += (i ? "," : "") + std::to_string(i);
    // The block's data is JSON held in a JSON string. The raw literal keeps the backslashes, which
    // escape the inner quotes once this text is placed in the outer document.
    const std::string data =
        fmt::format(R"({{\"deltaRow\":0,\"deltaCol\":0,\"rowCount\":{},\"colCount\":{},\"cells\":[{}]}})", rowCount,
                    colCount, cells);
    const std::string text = fmt::format(
        R"({{"project":"lumora","buildVer":1,"buildMinorVer":0,"buildCoreVer":1,"blocks":[{{"id":"board","reqVer":3,"data":"{}"}}]}})",
        data);
    auto importer = LevelImporterFactory::CreateImporterFromJsonText(text, "test.json", 0);
    auto level = Core::MakeShared<BaseLevel>();
    level->Import(*importer);
    importer->Dispose();
    level->LoadRandomSeed(seed);
    return level;
}

}  // namespace Quorlin::Engines::CoreTest
