#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "library/core/frame/BaseLibItem.h"
#include "library/core/frame/BaseLibraryOf.h"
#include "library/core/frame/LibraryError.h"

namespace Quorlin::Game {

/// A library of a list of records with lookup by id. It keeps the records of the data set it
/// was loaded from (shared, so a replaced data set never frees a record in use); when sorted by
/// id it sorts the data set's own list in place first.
template <class T, class TItem>
class BaseItemListLibrary : public BaseLibraryOf<T> {
public:
    using Item = TItem;
    using ItemList = std::vector<Core::Shared<TItem>>;

    BaseItemListLibrary(std::string name, bool sortedById)
        : BaseLibraryOf<T>(std::move(name)), _sortedById(sortedById) {}

    /// The records in list order: the data set's order, or ascending id when sorted.
    virtual const ItemList& EnumerateItems() const { return _items; }
    /// The record with `id`, or empty. The first lookup after a load builds the id index and
    /// throws when the list holds an id twice; later lookups answer from the index.
    virtual Core::Shared<TItem> GetItem(std::int32_t id) {
        if (!_indexed) BuildIndex();
        auto found = _itemsById.find(id);
        return found == _itemsById.end() ? Core::Shared<TItem>() : found->second;
    }
    /// Checks every record without stopping at the first fault, so each gets its log line.
    virtual bool TestItemsAreValid(const ItemList& items) {
        bool valid = true;
        for (const auto& item : items)
            if (!item || !TestItemIsValid(*item)) valid = false;
        return valid;
    }
    virtual bool TestItemIsValid(TItem& item) {
        (void)item;
        return true;
    }
    std::size_t ItemCount() const { return _items.size(); }

protected:
    void PerformLoadRawData(const LibraryRawData& raw) override {
        auto* list = raw.As<ItemList>();
        if (!list) throw LibraryError("data is not List of LibItem!");
        // A null entry (JSON null in the list) would be dereferenced by every reader.
        for (const auto& item : *list)
            if (!item) throw LibraryError("null record in library '" + this->Name() + "'");
        // Plain id order: the wrapping CompareById is no strict order for ids more than 2^31
        // apart, and a sort given such a comparator may run past the list.
        if (_sortedById)
            std::sort(list->begin(), list->end(),
                      [](const Core::Shared<TItem>& a, const Core::Shared<TItem>& b) { return a->id < b->id; });
        _items = *list;
        for (auto& item : _items) item->PostLoad();
    }
    void PerformReloadRawData(const LibraryRawData& raw) override {
        auto* list = raw.As<ItemList>();
        if (!list) throw LibraryError("data is not List of LibItem!");
        _items = *list;
    }
    void PerformRawDataClear() override {
        _items.clear();
        _itemsById.clear();
        _indexed = false;
    }
    bool PerformTestDataValidity(const LibraryRawData& raw) override {
        auto* list = raw.As<ItemList>();
        if (!list) throw LibraryError("data is not List of LibItem!!");
        return TestItemsAreValid(*list);
    }

private:
    void BuildIndex() {
        _itemsById.clear();
        for (const auto& item : _items) _itemsById[item->id] = item;
        _indexed = true;
        if (_itemsById.size() < _items.size())
            throw LibraryError("Duplicate item id detected in library '" + this->Name() + "'");
    }

    ItemList _items;
    std::unordered_map<std::int32_t, Core::Shared<TItem>> _itemsById;
    bool _indexed = false;
    bool _sortedById;
};

}  // namespace Quorlin::Game
