/*
 * Owns the page importers of one level and refuses more pages than a level can have.
 */
#include "engine/levels/CompositeLevelImporter.h"

#include <stdexcept>

#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/levels/CompositeLevel.h"

namespace Quorlin::Engines {

CompositeLevelImporter::CompositeLevelImporter(std::vector<Core::Shared<IBaseLevelImporter>> pageLevelImporters)
    : _pageLevelImporters(std::move(pageLevelImporters)) {
    // The list has already been moved into the member, so a throw drops these references without
    // calling Dispose on the importers.
    if (_pageLevelImporters.size() > static_cast<std::size_t>(CompositeSettings::MAX_PAGE_COUNT))
        throw std::length_error("too many pages!");
}

void CompositeLevelImporter::Dispose() {
    for (const auto& importer : _pageLevelImporters) importer->Dispose();
    _pageLevelImporters.clear();
}

}  // namespace Quorlin::Engines
