#pragma once

#include <string>

#include "shell/ReadyBundle.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {

/// The main UI bundle's window templates as content/ writes them, under a bundle name of the test's.
class ContentWindowTemplates : public ReadyBundle {
public:
    explicit ContentWindowTemplates(std::string bundleName) : ReadyBundle(std::move(bundleName)) {}
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent, bool) override {
        return Stage::Templates::Instantiate("windows/" + name, std::move(parent));
    }
};

}  // namespace Quorlin::Game::Testing
