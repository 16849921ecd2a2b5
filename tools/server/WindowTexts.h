#pragma once

#include <string>

namespace Quorlin::Server {

/// The texts of the six server-driven windows in the init answer ("window" of "initControl"),
/// in English or Russian.
class WindowTexts {
public:
    /// JSON text of the "window" record for a locale code ("ru", "en", "ru-RU" ...); any
    /// language without its own texts gets English.
    static std::string For(const std::string& locale);
};

}  // namespace Quorlin::Server
