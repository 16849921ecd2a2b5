/*
 * Default importer hooks: making a data or missing-block importer throws NotImplementedError
 * unless overridden, while the legacy hook answers null for an unknown block id.
 */
#include "engine/core/mech/BaseMechDescriptor.h"

namespace Quorlin::Engines {

Core::Shared<IBlockImporter> BaseMechDescriptor::CreateDataBlockImporter(int) const { throw NotImplementedError(); }

Core::Shared<IBlockImporter> BaseMechDescriptor::TryCreateLegacyDataBlockImporter(const std::string&, int) const {
    return nullptr;
}

Core::Shared<IBlockImporter> BaseMechDescriptor::CreateMissingDataBlockImporter(IBaseLevelImporter&) const {
    throw NotImplementedError();
}

}  // namespace Quorlin::Engines
