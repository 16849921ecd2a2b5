#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::WebBridge {

/// The scene object that receives the hosting page's answers in a web build. The Android game
/// makes none.
class ApiListener : public Stage::Component {
public:
    static constexpr const char* API_LISTENER_NAME = "WebGLApiListener";

    /// Finds or makes the listener object (a root of the world, so it outlives scene loads) and
    /// gives it a T when it has none.
    template <class T>
    static Core::Ref<T> Create() {
        auto node = Stage::World::Instance().FindRoot(API_LISTENER_NAME);
        if (!node) node = Stage::Node::Create(API_LISTENER_NAME);
        if (auto existing = node->GetComponent<T>()) return existing;
        return node->AddComponent<T>();
    }
};

}  // namespace Quorlin::Game::WebBridge
