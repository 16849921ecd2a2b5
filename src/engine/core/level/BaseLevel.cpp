/*
 * Fills a level with one record per included mech, walking the registered descriptors rather than
 * the file's blocks, so records follow the registry's order. Lookups scan that list, and Clear
 * empties it for the next Import.
 */
#include "engine/core/level/BaseLevel.h"

#include "engine/core/BaseM3.h"
#include "engine/core/M3Exception.h"
#include "engine/core/level/BaseLevelMech.h"
#include "engine/core/level/BoardLevelMech.h"
#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/core/replay/BaseLevelReplay.h"

namespace Quorlin::Engines {

BaseLevel::BaseLevel() : _replay(Core::MakeShared<BaseLevelReplay>()) {}

BaseLevel::~BaseLevel() = default;

void BaseLevel::Import(IBaseLevelImporter& importer) {
    // Has to precede the loop, because IncludesMech looks optional mechs up in this set.
    for (int id : importer.EnumerateExtraMechIds()) _extraMechIds.insert(id);
    for (const auto& descriptor : BaseM3::Instance()->Mechs()) {
        const auto policy = descriptor->LevelDataImportingPolicy();
        if (policy == LevelDataImportingPolicy::Never || !IncludesMech(*descriptor)) continue;
        Core::Shared<BaseLevelMech> record = descriptor->CreateLevelMech();
        record->id = descriptor->Id();
        _mechs.push_back(record);
        // The board record gets a second, typed reference, so BoardMech() needs no search.
        if (record->id == BaseMechId::BOARD)
            _boardMech = Core::Shared<BoardLevelMech>(std::dynamic_pointer_cast<BoardLevelMech>(record.Std()));
        // With the Always policy Import runs even when the file has no block for the mech;
        // otherwise a missing block means defaults.
        if (policy == LevelDataImportingPolicy::Always || importer.HasMech(record->id))
            record->Import(importer);
        else
            record->LoadDefault();
    }
    PerformCheckImported();
}

bool BaseLevel::IncludesMech(const BaseMechDescriptor& descriptor) const {
    return descriptor.InLevelIncludingPolicy() == InLevelIncludingPolicy::Always || HasOptionalMech(descriptor.Id());
}

void BaseLevel::Clear() {
    _randomSeed = 0;
    _replay->Clear();
    _extraMechIds.clear();
    // Records are disposed while the list still holds them; leftovers would make a later Import
    // append duplicates, and FindMechById would return the older one.
    for (const auto& mech : _mechs) mech->Dispose();
    _mechs.clear();
    _boardMech.Reset();
}

BaseLevelMech* BaseLevel::FindMechById(int mechId) const {
    for (const auto& mech : _mechs)
        if (mech->id == mechId) return mech.Get();
    return nullptr;
}

void BaseLevel::ThrowMissingMech(const std::string& typeName) const {
    throw M3Exception(DemangledTypeName(typeid(*this)), "cant get mech item for: " + typeName, std::string(), 0);
}

}  // namespace Quorlin::Engines
