#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace Quorlin::Game {

/// What the game is started with; the driver takes the same options.
struct AppOptions {
    std::string data;     ///< data folder (settings.json, caches); empty: under XDG_DATA_HOME
    std::string config;   ///< a settings file laid over the shipped config/*.json; empty: none
    std::string content;  ///< the shipped folder (bundles.json and bundles); empty: next to the build
    glm::ivec2 size{720, 1280};
};

/// The shipped folder that the packer writes next to this program's build: <bin>/../shipped.
std::string DefaultContentFolder();

/// "720x1280" into a size; false when it is not one.
bool ParseWindowSize(const std::string& text, glm::ivec2& size);

}  // namespace Quorlin::Game
