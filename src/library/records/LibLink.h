#pragma once

#include <memory>

#include "base/Ref.h"

namespace Quorlin::Game {

/// A link from a record to a record of another kind, kept as the id that was read and resolved
/// through the other kind's library when first used; a missing id resolves to absent. The link
/// watches its target: a target whose data set is gone reads as absent, never as freed memory.
template <class TLibrary, class TItem>
class LibLink {
public:
    /// When a lookup is repeated: never once made, until it finds a record, or on every read.
    enum class Keep { FirstLookup, OnceFound, Never };

    explicit LibLink(Keep keep = Keep::FirstLookup) : _keep(keep) {}

    /// Points the link at an id and forgets what it had resolved.
    void SetId(int id) {
        _id = id;
        _resolved = false;
        _item.reset();
    }
    int Id() const { return _id; }

    Core::Shared<TItem> Get() const {
        if (_resolved && _keep == Keep::FirstLookup) return Core::Shared<TItem>(_item.lock());
        if (_resolved && _keep == Keep::OnceFound)
            if (auto kept = _item.lock()) return Core::Shared<TItem>(std::move(kept));
        Core::Shared<TItem> found = Lookup();
        _item = found.Std();
        _resolved = true;
        return found;
    }

private:
    Core::Shared<TItem> Lookup() const {
        auto library = TLibrary::Instance();
        if (!library) return {};
        return Core::Shared<TItem>(library->GetItem(_id));
    }

    int _id = 0;
    Keep _keep;
    mutable bool _resolved = false;
    mutable std::weak_ptr<TItem> _item;
};

}  // namespace Quorlin::Game
