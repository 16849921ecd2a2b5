/*
 * Runs a Bind against a visitor that records keys instead of values, which yields the fields and
 * methods a type exposes. ComponentSchema::Of creates an instance through the registry, binds it
 * once and caches the schema under the type's name, while ComponentSchema::Read does the same for
 * any bind function without the cache. Records, lists and maps are entered, but the fields inside
 * them get no entry of their own, so the field list describes the top level alone.
 */
#include "stage/scene/ComponentSchema.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Stage {
namespace {

bool EndsWith(std::string_view text, std::string_view lower, std::string_view upper) {
    // The capitalised form needs at least one character before it: "sprite" and "iconSprite"
    // match, while "Sprite" and "mysprite" do not.
    return text == lower || (text.size() > upper.size() && text.substr(text.size() - upper.size()) == upper);
}

std::optional<AssetKind> AssetByName(std::string_view key) {
    if (EndsWith(key, "sprite", "Sprite")) return AssetKind::Sprite;
    if (EndsWith(key, "sound", "Sound")) return AssetKind::Sound;
    if (EndsWith(key, "clip", "Clip")) return AssetKind::Clip;
    return std::nullopt;
}

/// Writes nothing; notes every key a Bind visits at its top level.
class SchemaWriter final : public Core::Fields, public FieldHintSink {
public:
    explicit SchemaWriter(ComponentSchema& schema) : _schema(schema) {}

    bool Reading() const override { return false; }
    bool Has(std::string_view) const override { return true; }
    void Value(std::string_view key, bool&) override { Add(key, Kind::Bool); }
    void Value(std::string_view key, std::int64_t&) override { Add(key, Kind::Number); }
    void Value(std::string_view key, std::uint64_t&) override { Add(key, Kind::Number); }
    void Value(std::string_view key, double&) override { Add(key, Kind::Number); }
    void Value(std::string_view key, std::string&) override {
        // Add gives null inside a nested value, hence the test. The kind guessed from the key
        // stands until Asset names another for the same field.
        if (auto* field = Add(key, Kind::Text)) field->asset = AssetByName(key);
    }
    void Enum(std::string_view key, std::int64_t&, const Core::EnumNames& names) override {
        if (auto* field = Add(key, Kind::Enum))
            for (auto& [value, name] : names.Entries()) field->names.emplace_back(name);
    }
    void Vector(std::string_view key, float*, std::size_t, bool colour) override {
        Add(key, colour ? Kind::Colour : Kind::Vector);
    }
    void Reference(std::string_view key, const Core::ObjectSlot&) override { Add(key, Kind::Reference); }
    void Null(std::string_view key) override { Add(key, Kind::Number); }  // an unset optional is a field too
    void Method(std::string_view key, const Core::MethodSlot&) override { _schema.methods.emplace_back(key); }
    bool BeginRecord(std::string_view key) override { return Open(key, Kind::Record); }
    void EndRecord() override { --_depth; }
    bool BeginList(std::string_view key, std::size_t& count) override {
        // A zero count gives a bind that loops over it no elements to visit.
        count = 0;
        return Open(key, Kind::List);
    }
    void EndList() override { --_depth; }
    bool BeginMap(std::string_view key, std::vector<std::string>& keys) override {
        keys.clear();
        return Open(key, Kind::Map);
    }
    void EndMap() override { --_depth; }
    // Looks among the fields recorded so far, so it has an effect only after the key itself was
    // visited. Asset works the same way.
    void Require(std::string_view key) override {
        for (auto& field : _schema.fields)
            if (field.key == key) field.required = true;
    }
    void Asset(std::string_view key, AssetKind kind) override {
        for (auto& field : _schema.fields)
            if (field.key == key) field.asset = kind;
    }

private:
    using Kind = ComponentSchema::Kind;
    // The pointer is good until the next Add, which may move the vector's elements.
    ComponentSchema::Field* Add(std::string_view key, Kind kind) {
        if (_depth > 0) return nullptr;
        _schema.fields.push_back({std::string(key), kind, false, {}});
        return &_schema.fields.back();
    }
    bool Open(std::string_view key, Kind kind) {
        Add(key, kind);
        // Raised even when Add dropped the key, so that the matching End call balances it: a
        // record in a list goes 1, 2, 1, 0.
        ++_depth;
        return true;
    }
    ComponentSchema& _schema;
    int _depth = 0;
};

}  // namespace

const ComponentSchema::Field* ComponentSchema::Find(std::string_view key) const {
    auto it = std::find_if(fields.begin(), fields.end(), [key](auto& f) { return f.key == key; });
    return it == fields.end() ? nullptr : &*it;
}

bool ComponentSchema::HasMethod(std::string_view name) const {
    return std::find(methods.begin(), methods.end(), name) != methods.end();
}

ComponentSchema ComponentSchema::Read(std::string type, const std::function<void(Core::Fields&)>& bind) {
    ComponentSchema schema;
    schema.type = std::move(type);
    SchemaWriter writer(schema);
    bind(writer);
    return schema;
}

const ComponentSchema* ComponentSchema::Of(std::string_view typeName) {
    // The packer checks content on several threads.
    static std::mutex mutex;
    // Schemas are never removed, so the pointers handed out stay valid while the cache lives. The
    // transparent comparator lets a string_view be looked up without building a string.
    static std::map<std::string, std::unique_ptr<ComponentSchema>, std::less<>> cache;
    // Held while the instance is created and bound as well, so neither step may call Of: the mutex
    // is not recursive.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(typeName); it != cache.end()) return it->second.get();
    auto* entry = ComponentRegistry::Instance().Find(typeName);
    // A miss is not cached, so a type registered later can still be found.
    if (!entry) return nullptr;
    auto schema = std::make_unique<ComponentSchema>();
    schema->type = entry->name;
    auto instance = entry->create();
    SchemaWriter writer(*schema);
    instance->Bind(writer);
    auto* result = schema.get();
    cache.emplace(entry->name, std::move(schema));
    return result;
}

}  // namespace Quorlin::Stage
