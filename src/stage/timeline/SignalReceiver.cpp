/*
 * Turns a signal into method calls on components of the receiver's own node by matching its name
 * against the stored reactions, then passes it on to listeners in code.
 */
#include "stage/timeline/SignalReceiver.h"

#include "base/Log.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/TextFields.h"

namespace Quorlin::Stage {

STAGE_REGISTER(SignalReceiver);

void SignalReceiver::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _reactions);
}

void SignalReceiver::AddReaction(std::string signal, std::string method) {
    _reactions.push_back(std::move(signal) + "=" + std::move(method));
}

void SignalReceiver::Notify(const std::string& signal, const Core::MethodArgument& argument) {
    auto self = NodeRef();
    // Iterates over a copy, because a called method may add reactions and so move the list.
    for (const auto& reaction : std::vector<std::string>(_reactions)) {
        auto eq = reaction.find('=');
        if (eq == std::string::npos || reaction.compare(0, eq, signal) != 0) continue;
        auto method = reaction.substr(eq + 1);
        std::string type;
        // "Greeter.Wave" gives type "Greeter" and method "Wave"; without a dot the type stays
        // empty and matches every component.
        if (auto dot = method.find('.'); dot != std::string::npos)
            type = method.substr(0, dot), method.erase(0, dot + 1);
        bool called = false;
        // Collected before calling, as a method may change the node's components.
        std::vector<Ref<Component>> targets;
        for (auto& c : GetNode().Components())
            if (!c->IsDestroyed() && (type.empty() || c->TypeName() == type)) targets.emplace_back(c);
        for (auto& target : targets) {
            auto* component = target.Get();
            if (!component || component->IsDestroyed() || called) continue;
            Core::Log::Guard([&] { called = CallMethod(*component, method, argument); });
        }
        if (!called)
            Core::Log::Error("signal '{}' on '{}': no component lists '{}'", signal, GetNode().Path(),
                             reaction.substr(eq + 1));
        // A reaction may have destroyed this receiver; the remaining reactions and Received are
        // then skipped.
        if (IsDestroyed()) return;
    }
    Received.Raise(signal, argument);
}

}  // namespace Quorlin::Stage
