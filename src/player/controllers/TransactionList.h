#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Game {

/// The open animated transactions of one kind (payments or grants), in opening order, with the
/// ids handed to the HUD (read through `IdOf`). Ids only grow during a session; clearing keeps
/// the counter.
template <class T, std::int32_t (T::*IdOf)() const>
class TransactionList {
public:
    /// Appends a transaction of the next id (the first is 0) made from the arguments.
    template <class... A>
    Core::Shared<T> Open(A&&... args) {
        auto transaction = Core::MakeShared<T>(++_lastId, std::forward<A>(args)...);
        _open.push_back(transaction);
        return transaction;
    }
    /// The first open transaction with the id, or empty. The caller holds it: closing removes it
    /// from the list while it may still be in use.
    Core::Shared<T> Find(std::int32_t id) const {
        auto found = std::find_if(_open.begin(), _open.end(), [id](const auto& t) { return ((*t).*IdOf)() == id; });
        return found == _open.end() ? Core::Shared<T>() : *found;
    }
    /// Removes it; true when none is left open.
    bool Close(const Core::Shared<T>& transaction) {
        std::erase(_open, transaction);
        return _open.empty();
    }
    void Clear() { _open.clear(); }
    const std::vector<Core::Shared<T>>& Items() const { return _open; }

private:
    std::vector<Core::Shared<T>> _open;
    std::int32_t _lastId = -1;
};

}  // namespace Quorlin::Game
