#pragma once

#include <string>

namespace Quorlin::Stage {

/// One fault in a content file (a template, a clip, a state list): where, and why.
struct TemplateError {
    std::string file;
    int line = 0;
    std::string reason;
    bool operator==(const TemplateError&) const = default;
};

}  // namespace Quorlin::Stage
