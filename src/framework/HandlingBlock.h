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
    void AddHandler(Ref<T> handler) {
        if (!Dispatching() && _pendingHandlers.empty())
            handlers.push_back(std::move(handler));
        else
            _pendingHandlers.push_back(std::move(handler));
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
            if (IsAlive(alive.Get())) {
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

    std::list<Ref<T>> handlers;

private:
    // The running pass ends (normally or by an exception) with no node saved for it.
    struct PassScope {
        explicit PassScope(HandlingBlock& block) : _block(block) {}
        ~PassScope() { _block.nextHandlerNodeForDispatch = _block.handlers.end(); }
        HandlingBlock& _block;
    };

    bool Dispatching() const { return nextHandlerNodeForDispatch != handlers.end(); }

    static bool IsAlive(const T* handler) {
        if (!handler) return false;
        const auto* object = dynamic_cast<const Object*>(handler);
        return !object || !object->IsGone();
    }

    std::vector<Ref<T>> _pendingHandlers;
    // NOLINTNEXTLINE(readability-identifier-naming): the documented name
    typename std::list<Ref<T>>::iterator nextHandlerNodeForDispatch = handlers.end();
};

}  // namespace Quorlin::Core
