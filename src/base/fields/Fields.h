#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/Enum.h"
#include "base/Macros.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Core {

/// A slot that holds a reference to a scene object or component (Ref<T> or Shared<T>).
/// Template binders resolve a path to an object and hand it to Assign, which checks the type.
struct ObjectSlot {
    const std::type_info& type;
    bool (*assign)(void* slot, const std::shared_ptr<Object>& value);
    void* slot;
    /// Reads the slot's current object (writers that copy references, such as cloning).
    std::shared_ptr<Object> (*get)(const void* slot) = nullptr;
    bool Assign(const std::shared_ptr<Object>& value) const { return assign(slot, value); }
    std::shared_ptr<Object> Get() const { return get ? get(slot) : nullptr; }
};

/// A callable entry of a component, reached by name from clip events.
struct MethodArgument {
    std::string text;
    double number = 0;
};
using MethodSlot = std::function<void(const MethodArgument& argument)>;

/// Marks a colour member so text formats read and write "#RRGGBBAA".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// One list of fields read or written by many formats: JSON records, templates, clip events.
/// A type lists its fields once, in `void Bind(Fields& fields)`, base class first:
///
///     void Bind(Fields& fields) { Base::Bind(fields); FIELDS(fields, id, title, _rewards); }
///
/// Keys are the member names without a leading underscore. When reading, a missing key keeps
/// the member's current value and unknown keys are ignored.
class Fields {
public:
    virtual ~Fields() = default;

    /// True when values flow into the object (parsing), false when they are read out (writing).
    virtual bool Reading() const = 0;
    /// Whether the current record has the key (reading); always true when writing.
    virtual bool Has(std::string_view key) const = 0;
    /// Whether the key holds an explicit null (reading); an optional then becomes empty.
    virtual bool IsNull(std::string_view key) const {
        (void)key;
        return false;
    }
    /// Writes an empty optional or an empty owned record: nothing in a record, null in a list or map.
    virtual void Null(std::string_view key) { (void)key; }
    /// Reports a value that cannot be stored, such as 300 for an 8-bit member (reading).
    virtual void Error(std::string_view key, std::string_view message) { (void)key, (void)message; }

    virtual void Value(std::string_view key, bool& value) = 0;
    virtual void Value(std::string_view key, std::int64_t& value) = 0;
    virtual void Value(std::string_view key, std::uint64_t& value) = 0;
    virtual void Value(std::string_view key, double& value) = 0;
    /// Single precision, so that writers can print the shortest text that reads back exactly.
    virtual void Value(std::string_view key, float& value) {
        double wide = value;
        Value(key, wide);
        if (Reading()) value = static_cast<float>(wide);
    }
    virtual void Value(std::string_view key, std::string& value) = 0;
    /// An enumeration, stored by its number; `names` lets text formats use the names too.
    virtual void Enum(std::string_view key, std::int64_t& value, const EnumNames& names) = 0;
    /// A vector of 2 to 4 floats (positions, sizes, colours). JSON stores {"x","y","z","w"};
    /// text formats write "880 640" or, for colours, "#RRGGBB" / "#RRGGBBAA".
    virtual void Vector(std::string_view key, float* values, std::size_t count, bool colour) = 0;
    /// A reference to a scene object; formats without scene objects ignore it.
    virtual void Reference(std::string_view key, const ObjectSlot& slot) { (void)key, (void)slot; }
    /// A method that animation clip events and templates may call by name, with a text or a
    /// number argument. Formats that carry no calls ignore it.
    virtual void Method(std::string_view key, const MethodSlot& method) { (void)key, (void)method; }

    /// A nested record. Returns false (and the body is skipped) when reading and the key is absent.
    virtual bool BeginRecord(std::string_view key) = 0;
    virtual void EndRecord() = 0;
    /// A list: on reading, `count` receives the number of items; on writing it gives it.
    /// Items are then visited in order with an empty key, each announced by ListItem.
    virtual bool BeginList(std::string_view key, std::size_t& count) = 0;
    virtual void ListItem(std::size_t index) { (void)index; }
    virtual void EndList() = 0;
    /// A map with text keys: on reading, `keys` receives them; items are visited by key.
    virtual bool BeginMap(std::string_view key, std::vector<std::string>& keys) = 0;
    virtual void EndMap() = 0;
};

template <class T>
void Field(Fields& fields, std::string_view key, T& value);

template <class K, class V>
class InsertionMap;

namespace Detail {

template <class T>
concept HasBind = requires(T& t, Fields& f) {
    t.Bind(f);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsStringMap<InsertionMap<std::string, T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<Shared<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class Handle, class T>
bool AssignObject(void* slot, const std::shared_ptr<Object>& value) {
    auto typed = std::dynamic_pointer_cast<T>(value);
    if (value && !typed) return false;
    *static_cast<Handle*>(slot) = Handle(Shared<T>(typed));
    return true;
}

template <class Handle, class T>
std::shared_ptr<Object> GetObject(const void* slot) {
    const auto& handle = *static_cast<const Handle*>(slot);
    std::shared_ptr<T> object;
    if constexpr (IsRef<Handle>::value)
        object = handle.Lock().Std();
    else
        object = handle.Std();
    if constexpr (std::is_convertible_v<T*, const Object*>)
        return std::const_pointer_cast<Object>(std::static_pointer_cast<const Object>(object));
    else if constexpr (std::is_polymorphic_v<T>)
        return std::dynamic_pointer_cast<Object>(object);
    else
        return nullptr;
}

template <class T, class Wide>
void Narrow(Fields& fields, std::string_view key, T& value, Wide wide) {
    if (std::in_range<T>(wide))
        value = static_cast<T>(wide);
    else
        fields.Error(key, "out of range");
}

template <class T>
void Number(Fields& fields, std::string_view key, T& value) {
    // The types Fields reads and writes as they are; the others go through a wider one.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>) {
        fields.Value(key, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        double wide = static_cast<double>(value);
        fields.Value(key, wide);
        if (fields.Reading()) value = static_cast<T>(wide);
    } else if constexpr (std::is_signed_v<T>) {
        std::int64_t wide = value;
        fields.Value(key, wide);
        if (fields.Reading() && wide != static_cast<std::int64_t>(value)) Narrow(fields, key, value, wide);
    } else {
        std::uint64_t wide = value;
        fields.Value(key, wide);
        if (fields.Reading() && wide != static_cast<std::uint64_t>(value)) Narrow(fields, key, value, wide);
    }
}

}  // namespace Detail

template <class T>
void Field(Fields& fields, std::string_view key, T& value) {
    using namespace Detail;
    if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>) {
        fields.Vector(key, &value.x, T::length(), false);
    } else if constexpr (std::is_same_v<T, Color>) {
        fields.Vector(key, &value.r, 4, true);
    } else if constexpr (std::is_enum_v<T>) {
        auto wide = static_cast<std::int64_t>(value);
        fields.Enum(key, wide, EnumTable<T>::Names());
        if (fields.Reading()) value = static_cast<T>(wide);
    } else if constexpr (std::is_arithmetic_v<T>) {
        Number(fields, key, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        fields.Value(key, value);
    } else if constexpr (IsOptional<T>::value) {
        if (fields.Reading()) {
            if (fields.IsNull(key)) {
                value.reset();
                return;
            }
            if (!fields.Has(key)) return;
            if (!value) value.emplace();
            Field(fields, key, *value);
        } else if (value) {
            Field(fields, key, *value);
        } else {
            fields.Null(key);
        }
    } else if constexpr (IsVector<T>::value) {
        std::size_t count = value.size();
        if (!fields.BeginList(key, count)) return;
        if (fields.Reading()) value.resize(count);
        for (std::size_t i = 0; i < value.size(); ++i) {
            fields.ListItem(i);
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                bool item = value[i];
                fields.Value({}, item);
                value[i] = item;
            } else {
                Field(fields, {}, value[i]);
            }
        }
        fields.EndList();
    } else if constexpr (IsStringMap<T>::value) {
        std::vector<std::string> keys;
        if (!fields.Reading())
            for (auto& [k, v] : value) keys.push_back(k);
        if (!fields.BeginMap(key, keys)) return;
        if (fields.Reading()) value.clear();  // a map that is present replaces the default
        for (auto& k : keys) Field(fields, k, value[k]);
        fields.EndMap();
    } else if constexpr (IsShared<T>::value || IsRef<T>::value) {
        using Target = std::remove_cvref_t<decltype(*value.Get())>;
        if constexpr (IsShared<T>::value && HasBind<Target> && std::is_default_constructible_v<Target>) {
            // An owned record (library records and save entries are Shared).
            if (fields.Reading()) {
                if (fields.IsNull(key)) {
                    value.Reset();
                    return;
                }
                if (!fields.Has(key)) return;
                if (!value) value = MakeShared<Target>();
            } else if (!value) {
                fields.Null(key);
                return;
            }
            if (fields.BeginRecord(key)) {
                value->Bind(fields);
                fields.EndRecord();
            }
        } else {
            fields.Reference(key, ObjectSlot{typeid(Target), &AssignObject<T, Target>, &value, &GetObject<T, Target>});
        }
    } else if constexpr (HasBind<T>) {
        if (fields.BeginRecord(key)) {
            value.Bind(fields);
            fields.EndRecord();
        }
    } else {
        static_assert(sizeof(T) == 0, "this type has no field format");
    }
}

/// Calls a listed method with the argument it takes.
template <class Object, class O, class R, class... P>
void CallMethodOn(Object* object, R (O::*method)(P...), const MethodArgument& argument) {
    if constexpr (sizeof...(P) == 0) {
        (object->*method)();
    } else {
        using First = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<P...>>>;
        if constexpr (std::is_same_v<First, std::string>)
            (object->*method)(argument.text);
        else if constexpr (std::is_same_v<First, MethodArgument>)
            (object->*method)(argument);
        else
            (object->*method)(static_cast<First>(argument.number));
    }
}

/// The key of a member: its name without a leading underscore.
constexpr std::string_view FieldKey(std::string_view name) {
    return !name.empty() && name.front() == '_' ? name.substr(1) : name;
}

}  // namespace Quorlin::Core

#define LUMORA_METHOD_ONE(fields, method)                                                             \
    fields.Method(#method, [this](const ::Quorlin::Core::MethodArgument& argument) {                  \
        ::Quorlin::Core::CallMethodOn(this, &std::remove_cvref_t<decltype(*this)>::method, argument); \
    });
#define LUMORA_FIELD_ONE(fields, member) ::Quorlin::Core::Field(fields, ::Quorlin::Core::FieldKey(#member), member);
/// FIELDS(fields, a, b, c) lists up to forty members in one statement; chain calls for longer records.
#define FIELDS(fields, ...)                                    \
    do {                                                       \
        LUMORA_FOR_EACH(LUMORA_FIELD_ONE, fields, __VA_ARGS__) \
    } while (false)

/// METHODS(fields, OnCompleteShow, ZeroFrame) lists methods that clip events may call. Each takes
/// no argument, a `const std::string&`, a number, or a `const MethodArgument&`.
#define METHODS(fields, ...)                                    \
    do {                                                        \
        LUMORA_FOR_EACH(LUMORA_METHOD_ONE, fields, __VA_ARGS__) \
    } while (false)
