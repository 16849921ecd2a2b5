#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "library/core/frame/BaseLibrariesData.h"
#include "library/core/frame/BaseLibrary.h"

namespace Quorlin::Game {

/// The owner of all libraries, in a fixed order that is also the load order. T is the concrete
/// list; its one instance is made on first use and lives for the process.
template <class T>
class BaseLibraryList {
public:
    virtual ~BaseLibraryList() = default;

    static T& Instance() {
        static T* list = [] {
            auto* made = new T();  // lives for the process, like the libraries it owns
            BaseLibraryList* base = made;
            base->_items = base->CreateLibraries();
            return made;
        }();
        return *list;
    }

    void LoadData(BaseLibrariesData& data) {
        for (auto& library : _items) library->Load(data);
    }
    /// Gives every library back the records of an already loaded data set.
    void ReloadData(BaseLibrariesData& data) {
        for (auto& library : _items) library->Reload(data);
    }
    void ClearData() {
        for (auto& library : _items) library->Clear();
    }
    /// False at the first library that refuses; the later ones are not asked.
    /// `allowInvalidLibraries` is accepted and has no effect.
    bool IsDataValid(BaseLibrariesData& data, bool allowInvalidLibraries = false) {
        (void)allowInvalidLibraries;
        for (auto& library : _items)
            if (!library->TestDataValidity(data)) return false;
        return true;
    }
    /// {"name":{},...} over the libraries in order, made once.
    const std::string& GetFilter() {
        if (_filter.empty()) {
            _filter = "{";
            for (std::size_t i = 0; i < _items.size(); ++i) _filter += (i ? ",\"" : "\"") + _items[i]->Name() + "\":{}";
            _filter += "}";
        }
        return _filter;
    }
    const std::vector<Core::Shared<BaseLibrary>>& Items() const { return _items; }

protected:
    /// The libraries in load order, each made as it is listed.
    virtual std::vector<Core::Shared<BaseLibrary>> CreateLibraries() = 0;

private:
    std::vector<Core::Shared<BaseLibrary>> _items;
    std::string _filter;
};

}  // namespace Quorlin::Game
