#pragma once

#include <cstdint>
#include <string>

#include "base/fields/Fields.h"
#include "framework/collections/SerializeDictionary.h"
#include "framework/collections/SerializeKeyAndValue.h"

namespace Quorlin::Game {

/// One stored pair of a text dictionary.
class StringStringPair : public Core::SerializeKeyAndValue<std::string, std::string> {
public:
    StringStringPair() = default;
    StringStringPair(std::string key, std::string value) : SerializeKeyAndValue(std::move(key), std::move(value)) {}
};

/// A text dictionary kept as a list of pairs.
class StringStringDict : public Core::SerializeDictionary<std::string, std::string, StringStringPair> {
public:
    void Set(const std::string& key, const std::string& value) {
        SerializeDictionary::Set(StringStringPair(key, value));
    }
};

/// An editor-made text dictionary beside the content library; nothing in the game reads it.
class LocalizationLibrary {
public:
    std::int32_t version = 0;
    StringStringDict dict;

    void Bind(Core::Fields& fields) { FIELDS(fields, version, dict); }

    /// The library made current, or null.
    static LocalizationLibrary* Instance() { return _instance; }
    void Init() { _instance = this; }
    static void Clear() { _instance = nullptr; }

private:
    static inline LocalizationLibrary* _instance = nullptr;
};

}  // namespace Quorlin::Game
