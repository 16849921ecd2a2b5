#pragma once

namespace Quorlin::Engines {

class IBaseLevelImporter;

/// One mech's share of a level page: the data the mech reads while a round loads.
class BaseLevelMech {
public:
    virtual ~BaseLevelMech() = default;

    /// Fills the record when the file has no block for an optionally imported mech.
    virtual void LoadDefault() {}
    /// Fills the record from the importer's block importer for this mech.
    virtual void Import(IBaseLevelImporter& importer) = 0;
    virtual void Dispose() {}

    int id = 0;  ///< the id of the descriptor that created the record
};

}  // namespace Quorlin::Engines
