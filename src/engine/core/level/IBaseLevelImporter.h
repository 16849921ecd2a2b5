#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/core/level/TypeName.h"

namespace Quorlin::Engines {

struct GridRect;
class IBaseLevelImporter;

/// The data object of one block of one version, as a level file or a backup holds it.
class IBlockData {
public:
    virtual ~IBlockData() = default;
    virtual int Version() const = 0;
    virtual int GetMinRequiredVersion() const = 0;
};

/// Reads one block of a level file in one version. Each concrete importer also implements the
/// typed interface of its mech's record (IBoardLevelMechImporter ...).
class IBlockImporter {
public:
    virtual ~IBlockImporter() = default;

    virtual int RelatedMechId() const = 0;
    /// Reads the block's "data" text; a text of the wrong shape throws Core::JsonError.
    virtual void LoadSourceJsonText(const std::string& text) = 0;
    /// Takes a data object held in memory; one of another class is std::bad_cast.
    virtual void LoadSourceBackup(const Core::Shared<IBlockData>& data) = 0;
    virtual void LoadBoardArea(const GridRect& area) = 0;
    /// Further block importers this block brings along.
    virtual std::vector<Core::Shared<IBlockImporter>> EnumerateAdditionalImporters(
        IBaseLevelImporter& levelImporter) = 0;
    virtual void Dispose() = 0;
};

/// A level page's file turned into block importers, from which the level model fills its records.
class IBaseLevelImporter {
public:
    virtual ~IBaseLevelImporter() = default;

    virtual const std::string& GetFileName() const = 0;
    /// 1 when the text came from the app's shipped files.
    virtual int GetLevelPreprod() const = 0;
    /// The ids of the optional mechs whose blocks the file has, in block order.
    virtual std::vector<int> EnumerateExtraMechIds() const = 0;
    virtual const std::vector<Core::Shared<IBlockImporter>>& BlockImporters() const = 0;
    virtual void Dispose() = 0;

    /// The first block importer that is a T; an engine error when there is none.
    template <class T>
    T& GetMech() const {
        for (const auto& importer : BlockImporters())
            if (auto* typed = dynamic_cast<T*>(importer.Get())) return *typed;
        ThrowMissingBlockImporter(FullTypeName<T>());
    }
    /// The first block importer of the mech id, as a T; an engine error when there is none.
    template <class T>
    T& GetMech(int mechId) const {
        for (const auto& importer : BlockImporters())
            if (importer->RelatedMechId() == mechId) return dynamic_cast<T&>(*importer);
        ThrowMissingBlockImporter(FullTypeName<T>());
    }
    bool HasMech(int mechId) const;

protected:
    [[noreturn]] void ThrowMissingBlockImporter(const std::string& typeName) const;
};

}  // namespace Quorlin::Engines
