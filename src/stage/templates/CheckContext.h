#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quorlin::Stage {

/// What the content checkers ask the packer: whether a named asset exists. An empty answer
/// function accepts every name.
struct CheckContext {
    using Exists = std::function<bool(std::string_view name)>;
    Exists spriteExists;
    Exists clipExists;
    Exists soundExists;
    Exists templateExists;
    Exists fontExists;
    Exists statesExists;  ///< animator state lists
    /// The text of another template (for `from`, slots and variants); empty when unknown.
    std::function<std::optional<std::string>(std::string_view name)> templateText;
};

}  // namespace Quorlin::Stage
