#pragma once

#include <stdexcept>
#include <string>

#include "base/Ref.h"

namespace Quorlin::Engines {

class BaseLevelMech;
class BaseMech;
class IBaseLevelImporter;
class IBlockImporter;

/// Whether every round has the mech, or only rounds whose level lists its id.
enum class InLevelIncludingPolicy { Always = 0, Optional = 1 };
/// Whether the level file's block of the mech is never read, may be absent or must be present.
enum class LevelDataImportingPolicy { Never = 0, Optional = 1, Always = 2 };

namespace BaseMechId {
inline constexpr int NONE = 0;
inline constexpr int BOARD = 1;
}  // namespace BaseMechId

/// A hook that a descriptor has not filled in.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

/// Describes one kind of mech: its id and name, how to make it and what the level must carry.
class BaseMechDescriptor {
public:
    virtual ~BaseMechDescriptor() = default;

    /// Unique in the registry.
    virtual int Id() const = 0;
    /// The id of the mech's block in level files, and what error titles show.
    virtual std::string Name() const = 0;
    virtual bool IsCore() const { return false; }
    virtual Core::Shared<BaseMech> CreateMech() const = 0;
    virtual Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const = 0;
    virtual Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const = 0;
    /// The mech's record in the level model.
    virtual Core::Shared<BaseLevelMech> CreateLevelMech() const { throw NotImplementedError(); }
    virtual Core::Shared<IBlockImporter> CreateDataBlockImporter(int blockVersion) const;
    /// For an old-style block id; null when the descriptor knows none.
    virtual Core::Shared<IBlockImporter> TryCreateLegacyDataBlockImporter(const std::string& blockId,
                                                                          int blockVersion) const;
    /// Used when a level file lacks the mech's block.
    virtual Core::Shared<IBlockImporter> CreateMissingDataBlockImporter(IBaseLevelImporter& levelImporter) const;
};

}  // namespace Quorlin::Engines
