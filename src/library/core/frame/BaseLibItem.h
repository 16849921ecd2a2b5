#pragma once

#include <cstdint>
#include <string>

#include "library/core/frame/BaseLibData.h"

namespace Quorlin::Game {

/// The base of every list record: its key within its kind and a designer's name.
class BaseLibItem : public BaseLibData {
public:
    std::int32_t id = 0;
    std::string title;

    void Bind(Core::Fields& fields) override {
        BaseLibData::Bind(fields);
        FIELDS(fields, id, title);
    }

    /// First id minus second id, wrapping like 32-bit arithmetic: ascending id order.
    static std::int32_t CompareById(const BaseLibItem& a, const BaseLibItem& b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a.id) - static_cast<std::uint32_t>(b.id));
    }
};

}  // namespace Quorlin::Game
