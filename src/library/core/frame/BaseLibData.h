#pragma once

#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// The base of every content record, list records and single records alike.
class BaseLibData {
public:
    virtual ~BaseLibData() = default;

    virtual void Bind(Core::Fields& fields) { (void)fields; }
    /// Runs once for each record, right after its library has taken it from a data set: derives
    /// values and sets up lazily resolved links to records of other kinds.
    virtual void PostLoad() {}
};

}  // namespace Quorlin::Game
