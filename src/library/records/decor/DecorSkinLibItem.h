#pragma once

#include <string>

#include "library/records/LibLink.h"
#include "library/records/SkinLibItem.h"

namespace Quorlin::Game {

class DecorLibItem;
class DecorLibrary;

/// A variant of a decor object: the state name the player's save stores and its picture bundle.
class DecorSkinLibItem : public SkinLibItem {
public:
    std::string systemId;
    std::string systemName;
    int decorId = 0;
    int bundleId = 0;
    bool defaultDecor = false;

    Core::Shared<DecorLibItem> Decor() const;
    /// The player's decor state at the decor's scene path holds this variant.
    bool IsOwned() const override;
    /// A default variant is still a picture of its own; `defaultDecor` marks it.
    bool IsDefault() const override { return false; }

    void PostLoad() override;

    void Bind(Core::Fields& fields) override {
        SkinLibItem::Bind(fields);
        FIELDS(fields, systemId, systemName, decorId, bundleId, defaultDecor);
    }

private:
    LibLink<DecorLibrary, DecorLibItem> _decor;
};

}  // namespace Quorlin::Game
