#pragma once

#include <cstddef>
#include <mutex>

#include "base/Event.h"

namespace Quorlin::Core {

/// An event whose handlers may be added and removed from any thread. Raising holds the same lock,
/// so a handler added or removed meanwhile on another thread waits until the raise is over; the
/// raising thread itself may change the handlers from inside one (the lock is re-entrant).
template <class... A>
class AtomicEvent {
public:
    template <class O, class M>
    void Add(O* owner, M method) {
        std::lock_guard lock(_mutex);
        _event.Add(owner, method);
    }
    template <class O, class M>
    void Remove(O* owner, M method) {
        std::lock_guard lock(_mutex);
        _event.Remove(owner, method);
    }
    void RemoveAll(const Object* owner) {
        std::lock_guard lock(_mutex);
        _event.RemoveAll(owner);
    }
    void Raise(A... args) {
        std::lock_guard lock(_mutex);
        _event.Raise(args...);
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _event.Count();
    }
    bool Empty() const { return Count() == 0; }

private:
    mutable std::recursive_mutex _mutex;
    Event<A...> _event;
};

}  // namespace Quorlin::Core
