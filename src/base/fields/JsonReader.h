#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "base/fields/NodeReader.h"

namespace Quorlin::Core {

/// Reads fields from JSON text by name. Unknown keys are ignored, missing keys and nulls keep
/// the member's value, integers are exact to 64 bits, numbers ignore the locale, maps keep the
/// document's order and nesting deeper than MaxDepth is refused (the parser does not recurse).
class JsonReader : public NodeReader {
public:
    static constexpr std::size_t MaxDepth = 64;

    /// Parses at once; a syntax error shows in Failed() and ErrorText().
    explicit JsonReader(std::string_view text);
    ~JsonReader() override;
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

protected:
    Kind KindOf(Node node) const override;
    bool BoolOf(Node node) const override;
    std::int64_t IntOf(Node node) const override;
    std::uint64_t UIntOf(Node node) const override;
    double DoubleOf(Node node) const override;
    std::string_view TextOf(Node node) const override;
    std::size_t SizeOf(Node list) const override;
    Node ItemOf(Node list, std::size_t index) const override;
    Node MemberOf(Node map, std::string_view key) const override;
    void KeysOf(Node map, std::vector<std::string>& keys) const override;

public:
    struct Document;  // the parsed text, private to the reader's source

private:
    std::unique_ptr<Document> _document;
};

}  // namespace Quorlin::Core
