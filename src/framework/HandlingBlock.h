#pragma once

#include <list>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Core {

/// The handlers of one frame-hub interface, in dispatch order. A pass walks the list through a
/// saved successor, so handlers may add and remove themselves or others while it runs; handlers
/// added during a pass wait in a pending list and run from the next pass on. Duplicates are kept.
template <class T>
class HandlingBlock {
public:
    /// A handler in the list, with the object it is (found once, as it is added: a pass asks every
    /// handler whether its object is gone, and a cast across the hierarchy searches its bases).
    struct Entry {
        explicit Entry(Ref<T> ref) : handler(std::move(ref)) {
            if (const T* raw = handler.Get()) object = dynamic_cast<const Object*>(raw);
        }
        T* Raw() const { return handler.Raw(); }
        Shared<T> Lock() const { return handler.Lock(); }

        Ref<T> handler;
        const Object* object = nullptr;  // null for a handler that is no Object
    };

    void AddHandler(Ref<T> handler) {
        if (!Dispatching() && _pendingHandlers.empty())
            handlers.emplace_back(std::move(handler));
        else
            _pendingHandlers.emplace_back(std::move(handler));
    }

    void RemoveHandler(const Ref<T>& handler) {
        T* raw = handler.Raw();
        if (Dispatching() && nextHandlerNodeForDispatch->Raw() == raw) {
            handlers.erase(nextHandlerNodeForDispatch++);
            return;
        }
        for (auto it = handlers.begin(); it != handlers.end(); ++it) {
            if (it->Raw() == raw) {
                handlers.erase(it);
                return;
            }
        }
        for (auto it = _pendingHandlers.begin(); it != _pendingHandlers.end(); ++it) {
            if (it->Raw() == raw) {
                _pendingHandlers.erase(it);
                return;
            }
        }
    }

    void ConcatPendingHandlers() {
        if (_pendingHandlers.empty()) return;
        for (auto& handler : _pendingHandlers) handlers.push_back(std::move(handler));
        _pendingHandlers.clear();
    }

    bool Empty() const { return handlers.empty() && _pendingHandlers.empty(); }

    /// One pass: `call(T&)` for each handler in order. A handler whose object is gone is dropped
    /// instead. An exception from a handler ends the pass; the next one starts from the first.
    template <class F>
    void Dispatch(F&& call) {
        ConcatPendingHandlers();
        if (handlers.empty()) return;
        PassScope scope(*this);
        auto node = handlers.begin();
        while (node != handlers.end()) {
            nextHandlerNodeForDispatch = std::next(node);
            auto alive = node->Lock();
            // Held, the object is there to ask.
            if (alive && (!node->object || !node->object->IsGone())) {
                call(*alive);
            } else {
                handlers.erase(node);
            }
            node = nextHandlerNodeForDispatch;
        }
    }

    void Clear() {
        handlers.clear();
        _pendingHandlers.clear();
        nextHandlerNodeForDispatch = handlers.end();
    }

    std::list<Entry> handlers;

private:
    // The running pass ends (normally or by an exception) with no node saved for it.
    struct PassScope {
        explicit PassScope(HandlingBlock& block) : _block(block) {}
        ~PassScope() { _block.nextHandlerNodeForDispatch = _block.handlers.end(); }
        HandlingBlock& _block;
    };

    bool Dispatching() const { return nextHandlerNodeForDispatch != handlers.end(); }

    std::vector<Entry> _pendingHandlers;
    // NOLINTNEXTLINE(readability-identifier-naming): the documented name
    typename std::list<Entry>::iterator nextHandlerNodeForDispatch = handlers.end();
};

}  // namespace Quorlin::Core
