#pragma once

#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/fields/Fields.h"

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// Field forms of the save document. Sub-records and list entries are shared (controllers keep
/// them while the document is replaced), yet the document never holds an empty one: a record
/// without a value is written as a record of defaults, and an explicit null read from a stored
/// or served text leaves the default record in place.

template <class T>
void Record(Core::Fields& fields, std::string_view key, Shared<T>& value) {
    if (!value) value = MakeShared<T>();
    if (fields.Reading() && (!fields.Has(key) || fields.IsNull(key))) return;
    if (fields.BeginRecord(key)) {
        value->Bind(fields);
        fields.EndRecord();
    }
}

template <class T>
void RecordList(Core::Fields& fields, std::string_view key, std::vector<Shared<T>>& list) {
    if (fields.Reading() && fields.IsNull(key)) {
        list.clear();
        return;
    }
    std::size_t count = list.size();
    if (!fields.BeginList(key, count)) return;
    if (fields.Reading()) {
        list.clear();
        list.resize(count);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        fields.ListItem(i);
        if (!list[i]) list[i] = MakeShared<T>();
        if (fields.BeginRecord({})) {
            list[i]->Bind(fields);
            fields.EndRecord();
        }
    }
    fields.EndList();
}

/// A list of plain values; an explicit null reads as an empty list.
template <class T>
void ValueList(Core::Fields& fields, std::string_view key, std::vector<T>& list) {
    if (fields.Reading() && fields.IsNull(key)) {
        list.clear();
        return;
    }
    Core::Field(fields, key, list);
}

/// New entries holding copies of the given ones (empty entries become defaults).
template <class T>
std::vector<Shared<T>> CloneList(const std::vector<Shared<T>>& source) {
    std::vector<Shared<T>> copy;
    copy.reserve(source.size());
    for (const auto& item : source) copy.push_back(item ? MakeShared<T>(*item) : MakeShared<T>());
    return copy;
}

}  // namespace Quorlin::Game::Save
