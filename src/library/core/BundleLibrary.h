#pragma once

#include <map>
#include <string>

#include "library/core/BundleLibItem.h"
#include "library/core/frame/BaseItemListLibrary.h"

namespace Quorlin::Game {

/// The library of content bundles, with lookup by name ignoring case.
class BundleLibrary : public BaseItemListLibrary<BundleLibrary, BundleLibItem> {
public:
    BundleLibrary() : BaseItemListLibrary("bundle", false) {}

    /// Throws "bundleName is not defined" for an empty name; a name not found gives empty when
    /// `nullAllowed`, else throws "Bundle lib item with name '<name>' not found!".
    Core::Shared<BundleLibItem> GetBundleByName(const std::string& name, bool nullAllowed);

    /// Logs each file fault of the record; bundles never make a data set invalid.
    bool TestItemIsValid(BundleLibItem& item) override;

protected:
    void OnClear() override;
    bool SupportsValidation() const override { return true; }

private:
    std::map<std::string, Core::Shared<BundleLibItem>> _bundlesByName;
    bool _byNameBuilt = false;
};

}  // namespace Quorlin::Game
