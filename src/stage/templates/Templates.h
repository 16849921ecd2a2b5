#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "stage/templates/CheckContext.h"
#include "stage/templates/TemplateError.h"

namespace Quorlin::Stage {

class Component;
class Node;

/// Builds nodes from XML templates (see docs/content.md): components by registered type with
/// their Bind fields as attributes, "#path" references inside the instance, `from` composition,
/// slots filled with <Into>, and named variants ("kit/Button.green").
class Templates {
public:
    using Source = std::function<std::optional<std::string>(std::string_view name)>;
    using Attributes = std::map<std::string, std::string, std::less<>>;

    /// Layout attributes of <Node> ("size", "anchor", "at", ...) that the canvas forwards to its
    /// rectangle. `keys` are the attribute names it takes; `apply` gets those set on a node.
    struct LayoutHandler {
        std::vector<std::string> keys;
        std::function<void(Node& node, const Attributes& attributes)> apply;
    };

    /// Template text by name, "kit/Window". Replacing the source forgets what was parsed.
    static void SetSource(Source source);
    static void SetLayoutHandler(LayoutHandler handler);
    /// A new instance under `parent` (a root of the main scene when empty). Its hooks run once
    /// it is complete, as for any new node. Faults are logged; an unknown template gives an
    /// empty Ref.
    static Core::Ref<Node> Instantiate(std::string_view name, Core::Ref<Node> parent = {});
    /// A new instance as above, giving the component of type `T` on its root. When the template
    /// is unknown or its root has no `T`, the fault is logged, nothing stays built and the Ref is empty.
    template <typename T>
    static Core::Ref<T> Instantiate(std::string_view name, Core::Ref<Node> parent = {}) {
        return Core::RefCast<T>(InstantiateWith(name, std::move(parent), T::StaticTypeName, [](const Component& c) {
            return dynamic_cast<const T*>(&c) != nullptr;
        }));
    }
    /// The faults of a template's text: XML syntax, unknown templates, slots, variants,
    /// components, fields and attributes, values that do not parse, references that lead
    /// nowhere, required fields left unbound, and missing sprites, clips, sounds and state lists.
    /// Other templates come from `context.templateText`, or else from the source. It touches no
    /// scene, so the packer may check on several threads (after the layout handler is set).
    static std::vector<TemplateError> Check(std::string_view name, std::string_view text, const CheckContext& context);
    static void ClearCache();

private:
    static Core::Ref<Component> InstantiateWith(std::string_view name, Core::Ref<Node> parent,
                                                std::string_view typeName,
                                                const std::function<bool(const Component&)>& isType);
};

}  // namespace Quorlin::Stage
