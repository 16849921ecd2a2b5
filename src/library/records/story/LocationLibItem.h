#pragma once

#include <string>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/LibLink.h"

namespace Quorlin::Game {

class BundleLibItem;
class BundleLibrary;

/// A story location: its names, description and bundle.
class LocationLibItem : public BaseLibItem {
public:
    std::string name;
    std::string gameName;
    std::string locationDescription;
    int bundle = 0;

    Core::Shared<BundleLibItem> AssetBundle() const;
    /// Shown on the map: the player's current chapter is set here, or the first chapter set here
    /// is completed. A location without a chapter is not active.
    bool IsActiveOnMap() const;

    void PostLoad() override;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, name, gameName, locationDescription, bundle);
    }

private:
    LibLink<BundleLibrary, BundleLibItem> _assetBundle;
};

}  // namespace Quorlin::Game
