#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Stage {

/// Reads bound fields from text values by key, as templates and clips write them: numbers,
/// "true"/"false", enumerations by name, vectors "880 640", colours "#RRGGBB" or "#RRGGBBAA",
/// references "#path" that a resolver turns into objects, and lists of words "a b c" (one item a
/// word). Unknown keys are left alone; values that do not parse are reported and keep the
/// member's value.
class TextFields final : public Core::Fields {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    /// Puts what `path` (written for `key`) names into the slot; false when nothing of the
    /// slot's type is there.
    using Resolver = std::function<bool(std::string_view key, std::string_view path, const Core::ObjectSlot& slot)>;
    using ErrorSink = std::function<void(std::string_view key, std::string_view reason)>;

    TextFields(const Values& values, Resolver resolver = {}, ErrorSink errors = {});

    /// Keys that matched a field.
    const std::map<std::string, bool, std::less<>>& Used() const { return _used; }

    bool Reading() const override { return true; }
    bool Has(std::string_view key) const override;
    /// A value a Bind refuses goes to the error sink, like one that does not parse.
    void Error(std::string_view key, std::string_view message) override { Fail(key, message); }
    void Value(std::string_view key, bool& value) override;
    void Value(std::string_view key, std::int64_t& value) override;
    void Value(std::string_view key, std::uint64_t& value) override;
    void Value(std::string_view key, double& value) override;
    void Value(std::string_view key, std::string& value) override;
    void Enum(std::string_view key, std::int64_t& value, const Core::EnumNames& names) override;
    void Vector(std::string_view key, float* values, std::size_t count, bool colour) override;
    void Reference(std::string_view key, const Core::ObjectSlot& slot) override;
    bool BeginRecord(std::string_view) override { return false; }
    void EndRecord() override {}
    bool BeginList(std::string_view key, std::size_t& count) override;
    void ListItem(std::size_t index) override { _listIndex = index; }
    void EndList() override { _listItems.reset(); }
    bool BeginMap(std::string_view, std::vector<std::string>&) override { return false; }
    void EndMap() override {}

    /// "0.5 1 2" or "0.5,1,2" into up to `count` floats; false when a part is not a number.
    static bool ParseFloats(std::string_view text, float* values, std::size_t count, std::size_t* read = nullptr);
    /// "#RRGGBB" or "#RRGGBBAA" into r, g, b, a in [0, 1].
    static bool ParseColour(std::string_view text, float* rgba);
    static bool ParseDouble(std::string_view text, double& value);

private:
    const std::string* Find(std::string_view key);
    void Fail(std::string_view key, std::string_view reason);

    const Values& _values;
    Resolver _resolver;
    ErrorSink _errors;
    std::map<std::string, bool, std::less<>> _used;
    /// The words of the list being read; its items are visited with an empty key.
    std::optional<std::vector<std::string>> _listItems;
    std::size_t _listIndex = 0;
    /// The key of that list: its references resolve where the list was written.
    std::string _listKey;
};

/// Calls the method `name` that a component lists with METHODS; false when it lists none such.
bool CallMethod(class Component& component, std::string_view name, const Core::MethodArgument& argument);
/// Whether the component lists a method `name`.
bool HasMethod(class Component& component, std::string_view name);

}  // namespace Quorlin::Stage
