#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Stage {

using Core::Shared;

/// A TrueType or OpenType face loaded from bytes, under its asset name ("Nunito-Black").
class Font : public Core::Object {
public:
    /// Throws std::runtime_error naming the font when the bytes are not a readable face.
    static Shared<Font> FromBytes(std::string name, std::vector<std::uint8_t> bytes);
    ~Font() override;

    const std::string& Name() const { return _name; }
    bool HasGlyph(char32_t codepoint) const;

    struct Impl;
    Impl& GetImpl() const { return *_impl; }
    Font(std::string name, std::unique_ptr<Impl> impl);

private:
    std::string _name;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Quorlin::Stage
