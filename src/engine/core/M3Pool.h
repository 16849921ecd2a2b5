#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Quorlin::Engines {

/// An object pool seen without its item type.
class BaseM3Pool {
public:
    virtual ~BaseM3Pool() = default;
    virtual std::any GetObjItem() = 0;
    virtual void ReleaseObjItem(std::any item) = 0;
};

/// A stack of reusable items: Get takes the most recently stored one or makes a new one.
/// Releasing one item twice is not detected; callers that need it track it themselves.
template <class T>
class BaseM3PoolT : public BaseM3Pool {
public:
    T GetItem() {
        if (_storedItemCount == 0) return CreateItemInstance();
        --_storedItemCount;
        return std::move(_itemsContainer[_storedItemCount]);
    }

    void ReleaseItem(T item) {
        if (_storedItemCount < _itemsContainer.size())
            _itemsContainer[_storedItemCount] = std::move(item);
        else
            _itemsContainer.push_back(std::move(item));
        ++_storedItemCount;
    }

    /// Grows the store until it holds `requiredCount` items.
    void Populate(std::size_t requiredCount) {
        if (_itemsContainer.capacity() < requiredCount) _itemsContainer.reserve(requiredCount);
        while (_storedItemCount < requiredCount) ReleaseItem(CreateItemInstance());
    }

    std::size_t StoredItemCount() const { return _storedItemCount; }

    std::any GetObjItem() override { return std::any(GetItem()); }
    void ReleaseObjItem(std::any item) override { ReleaseItem(std::any_cast<T>(std::move(item))); }

protected:
    virtual T CreateItemInstance() = 0;

private:
    std::vector<T> _itemsContainer;
    std::size_t _storedItemCount = 0;
};

/// A pool whose items are made by T's parameterless constructor.
template <class T>
class M3Pool : public BaseM3PoolT<T> {
public:
    explicit M3Pool(std::size_t initialItemCount = 0) { this->Populate(initialItemCount); }

protected:
    T CreateItemInstance() override { return T(); }
};

/// A pool whose items are made by a given function.
template <class T>
class M3PoolWithConstructor : public BaseM3PoolT<T> {
public:
    M3PoolWithConstructor(std::function<T()> itemConstructor, std::size_t initialItemCount = 0)
        : _itemConstructor(std::move(itemConstructor)) {
        // The items come from this class's own CreateItemInstance, which is what Populate
        // reaches while this constructor runs.
        this->Populate(initialItemCount);
    }

protected:
    T CreateItemInstance() override { return _itemConstructor(); }

private:
    std::function<T()> _itemConstructor;
};

}  // namespace Quorlin::Engines
