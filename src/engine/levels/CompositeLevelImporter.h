#pragma once

#include <vector>

#include "base/Ref.h"

namespace Quorlin::Engines {

class IBaseLevelImporter;

/// One level importer per page of a level, in page order.
class CompositeLevelImporter {
public:
    /// More than CompositeSettings::MAX_PAGE_COUNT importers throw "too many pages!".
    explicit CompositeLevelImporter(std::vector<Core::Shared<IBaseLevelImporter>> pageLevelImporters);

    const std::vector<Core::Shared<IBaseLevelImporter>>& GetPageLevelImporters() const { return _pageLevelImporters; }
    /// Disposes every page importer in order and forgets them.
    void Dispose();

private:
    std::vector<Core::Shared<IBaseLevelImporter>> _pageLevelImporters;
};

}  // namespace Quorlin::Engines
