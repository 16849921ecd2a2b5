#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Core {

class FieldTree;

/// Writes fields as JSON text with keys in Bind order. Numbers are written without regard to
/// the locale, in the shortest form that reads back exactly; non-finite numbers become null.
class JsonWriter : public Fields {
public:
    explicit JsonWriter(bool pretty = false) : _pretty(pretty) {}

    bool Reading() const override { return false; }
    bool Has(std::string_view) const override { return true; }
    void Null(std::string_view key) override;

    void Value(std::string_view key, bool& value) override;
    void Value(std::string_view key, std::int64_t& value) override;
    void Value(std::string_view key, std::uint64_t& value) override;
    void Value(std::string_view key, double& value) override;
    void Value(std::string_view key, float& value) override;
    void Value(std::string_view key, std::string& value) override;
    void Enum(std::string_view key, std::int64_t& value, const EnumNames& names) override;
    void Vector(std::string_view key, float* values, std::size_t count, bool colour) override;

    bool BeginRecord(std::string_view key) override;
    void EndRecord() override;
    bool BeginList(std::string_view key, std::size_t& count) override;
    void EndList() override;
    bool BeginMap(std::string_view key, std::vector<std::string>& keys) override;
    void EndMap() override;

    /// Writes a whole tree under `key`; see Json::WriteTree.
    void Tree(std::string_view key, const FieldTree& tree);

    const std::string& Text() const { return _out; }
    std::string Take() { return std::move(_out); }

private:
    enum class Scope { Record, List, Map };
    struct Level {
        Scope scope;
        std::size_t count;
    };
    void Key(std::string_view key);
    void Open(std::string_view key, char bracket, Scope scope);
    void Close(char bracket);
    void Quote(std::string_view text);
    void Raw(std::string_view text) { _out.append(text); }

    std::string _out;
    std::vector<Level> _levels;
    bool _pretty;
};

}  // namespace Quorlin::Core
