/*
 * Reads a background's bundle id from the data and exposes the bundle through a typed link.
 * `AssetBundle` relies on `PostLoad`, which must run after `Bind` has filled the id.
 */
#pragma once

#include "library/core/frame/BaseLibItem.h"
#include "library/records/LibLink.h"

namespace Quorlin::Game {

class BundleLibItem;
class BundleLibrary;

/// A screen background and its bundle.
class BackgroundLibItem : public BaseLibItem {
public:
    int bundle = 0;

    Core::Shared<BundleLibItem> AssetBundle() const;

    void PostLoad() override;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, bundle);
    }

private:
    LibLink<BundleLibrary, BundleLibItem> _assetBundle;
};

}  // namespace Quorlin::Game
