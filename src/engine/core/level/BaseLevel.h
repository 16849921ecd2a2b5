#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/core/level/TypeName.h"

namespace Quorlin::Engines {

class BaseLevelMech;
class BaseLevelReplay;
class BaseMechDescriptor;
class BoardLevelMech;
class IBaseLevelImporter;

/// One level page in memory: the seed, the replay setting, the optional mechs it uses and one
/// record per mech with level data. Filled by Import, read by the mechs while a round loads.
class BaseLevel : public Core::Object {
public:
    BaseLevel();
    ~BaseLevel() override;

    int RandomSeed() const { return _randomSeed; }
    void SetRandomSeed(int seed) { _randomSeed = seed; }
    void LoadRandomSeed(int seed) { _randomSeed = seed; }

    BaseLevelReplay& Replay() const { return *_replay; }
    /// The board's record (also in the record list); null before Import.
    BoardLevelMech* BoardMech() const { return _boardMech.Get(); }

    /// Fills the level from an importer. The level must have been cleared before.
    void Import(IBaseLevelImporter& importer);

    /// Whether rounds of this level contain the mech of the descriptor.
    bool IncludesMech(const BaseMechDescriptor& descriptor) const;
    bool HasOptionalMech(int mechId) const { return _extraMechIds.count(mechId) != 0; }

    /// The first record that is a T; null when allowed, otherwise an engine error.
    template <class T>
    T* GetMech(bool nullAllowed) const {
        for (const auto& mech : _mechs)
            if (auto* typed = dynamic_cast<T*>(mech.Get())) return typed;
        if (!nullAllowed) ThrowMissingMech(FullTypeName<T>());
        return nullptr;
    }
    /// The record with the mech id, as a T; a record of another type is std::bad_cast.
    template <class T>
    T& GetMech(int mechId) const {
        auto* mech = FindMechById(mechId);
        if (!mech) ThrowMissingMech(FullTypeName<T>());
        return dynamic_cast<T&>(*mech);
    }

    const std::vector<Core::Shared<BaseLevelMech>>& Mechs() const { return _mechs; }

    virtual void Clear();

protected:
    /// Runs at the end of Import, once every record is filled: a level refuses numbers that
    /// its records cannot hold together.
    virtual void PerformCheckImported() const {}

private:
    BaseLevelMech* FindMechById(int mechId) const;
    [[noreturn]] void ThrowMissingMech(const std::string& typeName) const;

    int _randomSeed = 0;
    Core::Shared<BaseLevelReplay> _replay;
    std::vector<Core::Shared<BaseLevelMech>> _mechs;
    Core::Shared<BoardLevelMech> _boardMech;
    std::set<int> _extraMechIds;
};

}  // namespace Quorlin::Engines
