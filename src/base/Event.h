#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "base/Object.h"

namespace Quorlin::Core {

namespace Detail {
/// Logs the exception being handled (called from inside a catch block).
void LogHandlerFailure() noexcept;
}  // namespace Detail

/// Identity of a member function, so a subscription can be removed by owner and method.
class MethodKey {
public:
    MethodKey() = default;
    template <class M>
    static MethodKey Of(M method) {
        static_assert(sizeof(M) <= sizeof(Bytes));
        MethodKey key;
        std::memcpy(key._bytes.data(), &method, sizeof(M));
        key._type = &typeid(M);
        return key;
    }
    bool operator==(const MethodKey& other) const {
        return _type == other._type && (_type == nullptr || *_type == *other._type) && _bytes == other._bytes;
    }

private:
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
    Bytes _bytes{};
    const std::type_info* _type = nullptr;
};

/// A list of subscriptions, each named by its owner. Duplicates are allowed; removal by owner
/// and method takes the most recent match and is harmless when there is none; raising walks a
/// snapshot, skipping owners that are gone or were removed meanwhile (also when the event itself
/// is destroyed by one of its handlers); an exception from a handler is logged and the next
/// handler still runs. Copies get their own subscriptions.
template <class... A>
class Event {
public:
    Event() = default;
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    Event(Event&& other) noexcept : _subscriptions(std::move(other._subscriptions)) { other._subscriptions.clear(); }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Clear();
            _subscriptions = std::move(other._subscriptions);
            other._subscriptions.clear();
        }
        return *this;
    }
    ~Event() { Clear(); }

    template <class O, class R, class C, class... P>
    void Add(O* owner, R (C::*method)(P...)) {
        Push(owner, MethodKey::Of(method), [owner, method](A... a) { (owner->*method)(a...); });
    }

    template <class O, class R, class C, class... P>
    void Add(O* owner, R (C::*method)(P...) const) {
        Push(owner, MethodKey::Of(method), [owner, method](A... a) { (owner->*method)(a...); });
    }

    /// A lambda subscription; remove it with RemoveAll(owner).
    template <class O, class F>
    void Add(O* owner, F&& function) {
        Push(owner, MethodKey(), std::function<void(A...)>(std::forward<F>(function)));
    }

    template <class O, class R, class C, class... P>
    void Remove(O* owner, R (C::*method)(P...)) {
        RemoveKey(owner, MethodKey::Of(method));
    }
    template <class O, class R, class C, class... P>
    void Remove(O* owner, R (C::*method)(P...) const) {
        RemoveKey(owner, MethodKey::Of(method));
    }

    void RemoveAll(const Object* owner) {
        std::erase_if(_subscriptions, [owner](const auto& s) {
            if (s->owner != owner) return false;
            s->removed = true;
            return true;
        });
    }

    void Clear() {
        for (auto& s : _subscriptions) s->removed = true;
        _subscriptions.clear();
    }

    void Raise(A... args) {
        auto snapshot = _subscriptions;
        for (auto& s : snapshot) {
            if (s->removed) continue;
            auto alive = s->watch.lock();
            if (!alive || alive->IsGone()) continue;
            // One failing subscriber does not keep the others from hearing the event.
            try {
                s->function(args...);
            } catch (...) {
                Detail::LogHandlerFailure();
            }
        }
    }

    /// Subscriptions whose owners still exist.
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(_subscriptions.begin(), _subscriptions.end(),
                                                      [](const auto& s) { return !s->watch.expired(); }));
    }
    bool Empty() const { return Count() == 0; }

private:
    void RemoveKey(const Object* object, const MethodKey& key) {
        for (auto it = _subscriptions.rbegin(); it != _subscriptions.rend(); ++it) {
            // A gone owner's entry may share an address with a live one: never match it.
            if ((*it)->owner == object && (*it)->key == key && !(*it)->watch.expired()) {
                (*it)->removed = true;
                _subscriptions.erase(std::next(it).base());
                return;
            }
        }
    }

    struct Subscription {
        const Object* owner;
        std::weak_ptr<const Object> watch;
        MethodKey key;
        std::function<void(A...)> function;
        bool removed = false;
    };

    void Push(const Object* owner, MethodKey key, std::function<void(A...)> function) {
        if (!owner) throw std::invalid_argument("an event subscription needs an owner");
        auto watch = owner->weak_from_this();
        if (watch.expired()) throw std::invalid_argument("an event owner must be made with MakeShared");
        // Entries of gone owners are dropped here, so long-lived events do not grow.
        std::erase_if(_subscriptions, [](const auto& s) {
            if (!s->watch.expired()) return false;
            s->removed = true;
            return true;
        });
        auto s = std::make_shared<Subscription>();
        s->owner = owner;
        s->watch = std::move(watch);
        s->key = key;
        s->function = std::move(function);
        _subscriptions.push_back(std::move(s));
    }

    void CopyFrom(const Event& other) {
        for (const auto& s : other._subscriptions) {
            if (s->removed) continue;
            auto copy = std::make_shared<Subscription>(*s);
            _subscriptions.push_back(std::move(copy));
        }
    }

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

}  // namespace Quorlin::Core
