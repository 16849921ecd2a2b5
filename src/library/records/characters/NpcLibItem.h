/*
 * Describes a story character whose bundle and location are stored as ids and reached through
 * links. Bind reads the ids, PostLoad passes them to the links, and the accessors look the records
 * up on first use.
 */
#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/LibLink.h"

namespace Quorlin::Game {

// Forward declarations are enough here, since LibLink needs the full types only where Get is
// instantiated, in the source file.
class BundleLibItem;
class BundleLibrary;
class LocationLibItem;
class LocationLibrary;

/// A story character: its base model bundle, scene path, body parts, emotions and location.
class NpcLibItem : public BaseLibItem {
public:
    // Changing this id or `location` later does not move the link until PostLoad runs again.
    int bundle = 0;
    std::string scenePath;
    std::vector<int> parts;
    int trashIdleQuest = 0;
    std::vector<std::string> emotion;
    std::string name;
    int location = 0;

    Core::Shared<BundleLibItem> BaseAssetBundle() const;
    Core::Shared<LocationLibItem> Location() const;

    void PostLoad() override;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, bundle, scenePath, parts, trashIdleQuest, emotion, name, location);
    }

private:
    // Both links use the default FirstLookup policy, so even a miss is remembered until the next
    // SetId. They hold weak references and do not keep their targets alive.
    LibLink<BundleLibrary, BundleLibItem> _baseAssetBundle;
    LibLink<LocationLibrary, LocationLibItem> _location;
};

}  // namespace Quorlin::Game
