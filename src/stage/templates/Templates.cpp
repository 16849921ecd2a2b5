/*
 * Turns XML template texts into live node trees, and checks such texts without building them.
 * Loader parses a text into a NodeDesc tree with its bases, variants and slots merged in, and
 * caches the result by name. Instantiate takes that tree, prepares its attribute values once,
 * creates all nodes and components under an inactive root, then binds fields and sets the root's
 * activity last. Check runs the same loading on a private Loader and then walks the descriptions
 * with throw-away components. The run-time source, layout handler and cache live in one
 * process-wide TemplateLibrary.
 */
#include "stage/templates/Templates.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>

#include "base/Log.h"
#include "stage/animation/AnimatorStates.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/ComponentSchema.h"
#include "stage/scene/Node.h"
#include "stage/scene/TextFields.h"

namespace Quorlin::Stage {
namespace {

// Descriptions ------------------------------------------------------------------------------
// A template is first read into a description with its composition resolved (bases, variants,
// slots); instances are built from that. Attributes remember the scope they were written in:
// the template whose root their "#path" references start from.

struct Attr {
    std::string value;
    std::string file;
    int line = 0;
    // Number of the template occurrence the attribute was written in. 0 is the template being
    // loaded, and each included copy has its own numbers, so the same base used twice keeps its
    // references apart.
    int scope = 0;
};
using Attrs = std::map<std::string, Attr, std::less<>>;

struct ComponentDesc {
    std::string type;
    Attrs attrs;
    // Where the component was first written; attributes added by later templates carry their own
    // file and line.
    std::string file;
    int line = 0;
};

struct NodeDesc {
    std::string name;
    std::string slot;
    Attrs attrs;
    std::vector<ComponentDesc> components;
    std::vector<NodeDesc> children;
    // Scopes whose references start at this node. A root built from a base holds several: with
    // base B taking number 1, the root of A ends with {1, 0}.
    std::vector<int> scopeRoots;
    std::string file;
    int line = 0;
};

/// What every instance of a description needs, worked out at its first: per node in the order
/// instances build them, the layout attributes and the others; per component, its field values.
struct Prepared {
    struct NodePart {
        Templates::Attributes layout;
        // Points into the attributes of the Parsed that owns this, so it must not outlive that
        // Parsed and the description must stay unchanged.
        std::vector<std::pair<const std::string*, const Attr*>> others;  // in key order
    };
    std::vector<NodePart> nodes;
    // One entry per component description, in the same walk as the nodes, including components
    // whose type can't be created.
    std::vector<TextFields::Values> components;
    std::vector<std::string> layoutKeys;  // the handler's keys it was worked out for
};

struct Parsed {
    NodeDesc root;
    // Filled lazily through the const pointers the loader hands out, hence mutable.
    mutable std::shared_ptr<const Prepared> prepared;  // held by each instance being built
    // Scope numbers used, the template's own 0 included. A template that includes this one sets
    // aside a block of this size.
    int scopeCount = 1;
    std::string file;
    // Kept as XML and applied only where a template asks for one. The handles point into
    // `document`, which must live as long as they do.
    std::map<std::string, pugi::xml_node, std::less<>> variants;
    std::shared_ptr<pugi::xml_document> document;
    std::shared_ptr<std::vector<std::size_t>> lineStarts;
};

// The attributes ApplyNodeAttribute understands. They take precedence over layout keys of the same
// name.
const std::set<std::string, std::less<>> nodeAttributes = {"active", "layer", "position", "scale", "rotation"};

/// Line numbers from byte offsets.
struct Lines {
    std::shared_ptr<std::vector<std::size_t>> starts;
    int At(std::ptrdiff_t offset) const {
        if (!starts || offset < 0) return 0;
        auto it = std::upper_bound(starts->begin(), starts->end(), static_cast<std::size_t>(offset));
        return static_cast<int>(it - starts->begin());
    }
};

// A file name with its own line table, passed together so that a variant applied inside another
// template still reports positions in the base's file.
struct FileInfo {
    std::string file;
    Lines lines;
    int Line(const pugi::xml_node& node) const { return lines.At(node.offset_debug()); }
};

// Moves a copied base into the scope block set aside for it: at offset 3, a base with scopes 0 and
// 1 becomes 3 and 4. Roots and attributes must shift together, or references would start at the
// wrong node.
void Renumber(NodeDesc& desc, int offset) {
    for (auto& id : desc.scopeRoots) id += offset;
    for (auto& [key, attr] : desc.attrs) attr.scope += offset;
    for (auto& c : desc.components)
        for (auto& [key, attr] : c.attrs) attr.scope += offset;
    for (auto& child : desc.children) Renumber(child, offset);
}

// Depth first with the node itself tried before its children, so the first match in document order
// wins. The pointer holds only until a vector above the node changes.
NodeDesc* FindSlot(NodeDesc& desc, std::string_view slot) {
    if (desc.slot == slot) return &desc;
    for (auto& child : desc.children)
        if (auto* found = FindSlot(child, slot)) return found;
    return nullptr;
}

/// "#a/b": `a` is a child of the root, or else the first node of that name below it; the rest
/// goes down by child names. "#" alone is the root.
template <class N, class ChildrenOf, class NameOf>
N* ResolvePath(N* root, std::string_view path, ChildrenOf children, NameOf name) {
    // The path comes here without its "#"; a leading one would count as part of the first name.
    if (path.empty() || path == ".") return root;
    N* node = root;
    bool first = true;
    while (node && !path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        N* next = nullptr;
        for (auto* child : children(node))
            if (name(child) == part) {
                next = child;
                break;
            }
        // Only the first part may be found at any depth. For "play/label", `play` may sit three
        // levels down, but `label` must be a direct child of it.
        if (!next && first) {  // depth first below the root
            std::vector<N*> stack;
            for (auto* child : children(node)) stack.push_back(child);
            // Reversed so that popping from the back visits nodes in document order, which decides
            // the winner among equal names.
            std::reverse(stack.begin(), stack.end());
            while (!stack.empty() && !next) {
                N* n = stack.back();
                stack.pop_back();
                if (name(n) == part) next = n;
                // Kept in a local because each call returns a new vector and both iterators must
                // come from the same one.
                auto below = children(n);
                for (auto it = below.rbegin(); it != below.rend(); ++it) stack.push_back(*it);
            }
        }
        node = next;
        first = false;
    }
    return node;
}

// The pointers go into `children` itself and are void once that vector grows.
std::vector<NodeDesc*> DescChildren(NodeDesc* d) {
    std::vector<NodeDesc*> out;
    for (auto& c : d->children) out.push_back(&c);
    return out;
}

// Destroyed children stay in the tree until the end of the frame, so they are left out here to
// keep references from binding to them.
std::vector<Node*> NodeChildren(Node* n) {
    std::vector<Node*> out;
    for (auto& c : n->Children())
        if (!c->IsDestroyed()) out.push_back(c.Get());
    return out;
}

// Loading -------------------------------------------------------------------------------------

/// Reads templates and resolves their composition, remembering the faults it meets.
class Loader {
public:
    explicit Loader(Templates::Source source) : _source(std::move(source)) {}

    // Grows over all loads until the caller empties it, faults of included templates among them.
    std::vector<TemplateError> errors;

    // Caches a parsed template even when its text was faulty, so its faults are recorded once. A
    // name the source doesn't know is not cached and is asked for again next time.
    std::shared_ptr<const Parsed> Get(std::string_view name) {
        if (auto it = _parsed.find(name); it != _parsed.end()) return it->second;
        if (std::find(_stack.begin(), _stack.end(), name) != _stack.end()) return nullptr;  // reported by caller
        auto text = _source ? _source(name) : std::nullopt;
        if (!text) return nullptr;
        auto parsed = Parse(name, *text);
        _parsed.emplace(std::string(name), parsed);
        return parsed;
    }

    std::shared_ptr<const Parsed> Parse(std::string_view name, std::string_view text) {
        // Marks the template as being read, so a base that leads back to it is seen as a cycle
        // instead of recursing without end.
        _stack.emplace_back(name);
        auto parsed = std::make_shared<Parsed>();
        parsed->file = std::string(name);
        parsed->document = std::make_shared<pugi::xml_document>();
        parsed->lineStarts = std::make_shared<std::vector<std::size_t>>(1, 0);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') parsed->lineStarts->push_back(i + 1);
        FileInfo info{parsed->file, Lines{parsed->lineStarts}};
        // load_buffer works on its own copy, so `text` need not outlive this call.
        auto result = parsed->document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        auto root = parsed->document->document_element();
        if (!result) {
            Fail(info.file, info.lines.At(result.offset), std::string("XML: ") + result.description());
        } else if (std::string_view(root.name()) != "Node") {
            Fail(info.file, info.Line(root), "a template is one <Node> element");
        } else {
            // When two variants share a name, the later one wins.
            for (auto variant : root.children("Variant")) parsed->variants[variant.attribute("name").value()] = variant;
            // 0 is this template's own scope, so included bases are numbered from 1.
            int nextScope = 1;
            parsed->root = BuildNode(root, info, nextScope, 0);
            // Added to whatever scopes a base left on the root, so references written in the base
            // and in this template both start here.
            parsed->root.scopeRoots.push_back(0);
            parsed->scopeCount = nextScope;
        }
        _stack.pop_back();
        return parsed;
    }

private:
    // Records the fault and lets loading go on, so one pass can report several.
    void Fail(const std::string& file, int line, std::string reason) {
        errors.push_back({file, line, std::move(reason)});
    }

    // Works from the inside out: a copy of the base, then its variant, then the element's own
    // changes, so the including template has the last word.
    NodeDesc BuildNode(const pugi::xml_node& element, const FileInfo& info, int& nextScope, int scope) {
        NodeDesc desc;
        std::string_view from = element.attribute("from").value();
        if (!from.empty()) {
            // "kit/Button.green" is a template of that name, or else the variant "green" of "kit/Button".
            auto slash = from.rfind('/');
            // Searched from the last slash on, so dots in folder names don't count.
            // "kit/Button.green" splits into "kit/Button" and "green".
            auto dot = from.find('.', slash == std::string_view::npos ? 0 : slash);
            auto baseName = from, variant = std::string_view();
            // A template with the full dotted name wins over a variant.
            bool whole = dot == std::string_view::npos || Exists(from);
            if (!whole) {
                baseName = from.substr(0, dot);
                variant = from.substr(dot + 1);
            }
            // Tested before Get, which returns null for a cycle and for an unknown name alike; the
            // two need different messages.
            bool cycle = std::find(_stack.begin(), _stack.end(), baseName) != _stack.end();
            auto base = cycle ? nullptr : Get(baseName);
            if (cycle)
                Fail(info.file, info.Line(element), "template '" + std::string(baseName) + "' includes itself");
            else if (!base)
                Fail(info.file, info.Line(element), "unknown template '" + std::string(baseName) + "'");
            if (base) {
                // The whole block is reserved before anything else is applied, so includes inside
                // the variant or the element get numbers after it. With nextScope 1 and a base of
                // 2 scopes, the base takes 1 and 2 and the next include starts at 3.
                int offset = nextScope;
                nextScope += base->scopeCount;
                // A deep copy; the cached base is shared by every template that uses it and must
                // stay as it is.
                desc = base->root;
                Renumber(desc, offset);
                if (!variant.empty()) {
                    // The variant is applied with the base's file and scope: its references start
                    // at the base's root and its faults name the base's file.
                    auto it = base->variants.find(variant);
                    if (it == base->variants.end())
                        Fail(info.file, info.Line(element),
                             "template '" + std::string(baseName) + "' has no variant '" + std::string(variant) + "'");
                    else
                        Apply(desc, it->second, FileInfo{base->file, Lines{base->lineStarts}}, nextScope, offset, true);
                }
            }
        }
        // The copied base brought its own position; from here on the node counts as written at the
        // including element.
        desc.file = info.file;
        desc.line = info.Line(element);
        Apply(desc, element, info, nextScope, scope, false);
        // Every node built here ends up with a name, so an empty root name can only mean a failed
        // parse.
        if (desc.name.empty()) desc.name = "Node";
        return desc;
    }

    // Merges an element into a description that may already hold a base's content. `variant` marks
    // a change to an existing node, whose name must stay and which may not declare variants.
    void Apply(NodeDesc& desc, const pugi::xml_node& element, const FileInfo& info, int& nextScope, int scope,
               bool variant) {
        int line = info.Line(element);
        for (auto attribute : element.attributes()) {
            std::string_view key = attribute.name();
            // `from` has been dealt with by BuildNode.
            if (key == "from" || (variant && key == "name")) continue;
            if (key == "name")
                desc.name = attribute.value();
            else if (key == "slot")
                desc.slot = attribute.value();
            else
                desc.attrs[std::string(key)] = {attribute.value(), info.file, line, scope};
        }
        for (auto child : element.children()) {
            // Text between elements also appears as child nodes and is skipped.
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            if (tag == "Node") {
                AddChild(desc.children, child, info, nextScope, scope);
            } else if (tag == "Into") {
                std::string_view slot = child.attribute("slot").value();
                // The pointer stays good while items are added, since only the target's own
                // `children` grows. The items keep the writer's scope, so their references start
                // at the filling template's root and not at the slot.
                auto* target = FindSlot(desc, slot);
                if (!target) {
                    Fail(info.file, info.Line(child), "no slot '" + std::string(slot) + "' to fill");
                    continue;
                }
                for (auto item : child.children()) {
                    if (item.type() != pugi::node_element) continue;
                    if (std::string_view(item.name()) == "Node")
                        AddChild(target->children, item, info, nextScope, scope);
                    else
                        Fail(info.file, info.Line(item), "<Into> holds <Node> elements only");
                }
            } else if (tag == "Variant") {
                // Parse has already collected the variants of the document's root element, so here
                // only misplaced ones matter.
                if (element.parent() != element.root() || variant)
                    Fail(info.file, info.Line(child), "variants belong to the template's root");
            } else {
                // A node description has at most one component of each type. A repeated tag merges
                // into the first: X with a=1 and b=2, followed by X with b=3, gives a=1 and b=3.
                ComponentDesc* component = nullptr;
                for (auto& c : desc.components)
                    if (c.type == tag) component = &c;
                if (!component) {
                    desc.components.push_back({std::string(tag), {}, info.file, info.Line(child)});
                    component = &desc.components.back();
                }
                // An overriding value brings its own position and scope, so a "#path" written by
                // the including template starts from that template's root even on a component of
                // the base.
                for (auto attribute : child.attributes())
                    component->attrs[attribute.name()] = {attribute.value(), info.file, info.Line(child), scope};
                for (auto inner : child.children())
                    if (inner.type() == pugi::node_element)
                        Fail(info.file, info.Line(inner), "a component element holds no elements");
            }
        }
    }

    // Changes, replaces or appends a child. A path changes an existing node, a known name without
    // `from` is merged into that node, a known name with `from` replaces it, and anything else
    // goes to the end.
    void AddChild(std::vector<NodeDesc>& children, const pugi::xml_node& element, const FileInfo& info, int& nextScope,
                  int scope) {
        std::string_view name = element.attribute("name").value();
        if (name.find('/') != std::string_view::npos) {  // "ribbon/title" changes a node deeper in the base
            NodeDesc* target = nullptr;
            auto* list = &children;
            // Unlike "#" references, each part must name a direct child of the node before it.
            for (std::string_view rest = name; !rest.empty();) {
                auto slash = rest.find('/');
                auto part = rest.substr(0, slash);
                rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
                auto it = std::find_if(list->begin(), list->end(), [part](auto& c) { return c.name == part; });
                target = it == list->end() ? nullptr : &*it;
                if (!target) break;
                list = &target->children;
            }
            // A path can only change what exists, so combining it with `from` is refused. Apply
            // gets `variant` set, or the node would be renamed to the whole path.
            if (!target || !element.attribute("from").empty())
                Fail(info.file, info.Line(element), "no node '" + std::string(name) + "' to change");
            else
                Apply(*target, element, info, nextScope, scope, true);
            return;
        }
        auto same = [&](std::string_view n) {
            return std::find_if(children.begin(), children.end(), [n](auto& c) { return c.name == n; });
        };
        // Elements without a name are never merged, so several nameless siblings stay separate
        // nodes.
        if (element.attribute("from").empty() && !name.empty()) {
            if (auto it = same(name); it != children.end()) {
                Apply(*it, element, info, nextScope, scope, false);  // overrides what the base set
                return;
            }
        }
        auto desc = BuildNode(element, info, nextScope, scope);
        // A replacement keeps its predecessor's place among the siblings. The test on the written
        // name matters because desc.name may come from the base: two nameless includes of one
        // template must give two nodes, not one.
        if (auto it = same(desc.name); it != children.end() && !name.empty())
            *it = std::move(desc);  // replaced
        else
            children.push_back(std::move(desc));
    }

    // For a name not yet parsed this fetches the text just to see whether there is one.
    bool Exists(std::string_view name) {
        if (_parsed.count(name)) return true;
        return _source && _source(name).has_value();
    }

    Templates::Source _source;
    std::map<std::string, std::shared_ptr<const Parsed>, std::less<>> _parsed;
    // Names being parsed, outermost first.
    std::vector<std::string> _stack;
};

// Run-time state --------------------------------------------------------------------------

struct TemplateLibrary {
    Templates::Source source;
    Templates::LayoutHandler layout;
    // Made on first use with a copy of `source`, so a new source takes effect only after the
    // loader is dropped.
    std::unique_ptr<Loader> loader;
    std::set<std::string, std::less<>> reported;
};

TemplateLibrary& TemplateLib() {
    static TemplateLibrary library;
    return library;
}

// The reference is good until the next ClearCache.
Loader& RuntimeLoader() {
    auto& lib = TemplateLib();
    if (!lib.loader) lib.loader = std::make_unique<Loader>(lib.source);
    return *lib.loader;
}

// Empties the list so that the next instantiation doesn't log the same faults again.
void LogErrors(std::vector<TemplateError>& errors) {
    for (auto& e : errors) Core::Log::Error("{}:{}: {}", e.file, e.line, e.reason);
    errors.clear();
}

// Answers for the handler set at this moment; a key outside its list counts as unknown on a node.
bool IsLayoutKey(std::string_view key) {
    auto& keys = TemplateLib().layout.keys;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

/// Applies the transform, activity and layer attributes of a node; false for a bad value.
bool ApplyNodeAttribute(Node* node, std::string_view key, const std::string& value) {
    // With a null node the value is only parsed, which is how the checker uses this. Numbers left
    // out stay 0 unless a case below says otherwise.
    float v[3] = {0, 0, 0};
    std::size_t count = 0;
    if (key == "active") {
        if (value != "true" && value != "false") return false;
        if (node) node->SetActive(value == "true");
        return true;
    }
    if (key == "layer") {
        double layer;
        if (!TextFields::ParseDouble(value, layer)) return false;
        if (node) node->SetLayer(static_cast<int>(layer));
        return true;
    }
    if (!TextFields::ParseFloats(value, v, 3, &count)) return false;
    if (!node) return true;
    // A single scale of 2 becomes (2, 2, 2), while 2 and 3 become (2, 3, 1). A single rotation of
    // 90 turns about z: (0, 0, 90).
    if (key == "position")
        node->SetLocalPosition({v[0], v[1], v[2]});
    else if (key == "scale")
        node->SetLocalScale(count == 1 ? glm::vec3(v[0]) : glm::vec3(v[0], v[1], count > 2 ? v[2] : 1));
    else if (key == "rotation")
        node->SetLocalEulerAngles(count == 1 ? glm::vec3(0, 0, v[0]) : glm::vec3(v[0], v[1], v[2]));
    return true;
}

// Must walk in the same order as BuildInstance, since FinishInstance matches the two by position.
// `part` refers into a vector that the recursion grows, so it may not be used after the children
// are visited.
void PrepareNode(const NodeDesc& desc, bool root, Prepared& prepared) {
    auto& part = prepared.nodes.emplace_back();
    for (auto& [key, attr] : desc.attrs) {
        if (key == "active" && root) continue;  // the root's, at the end
        // A key that is neither a node attribute nor a layout key also lands in `others`, where
        // FinishInstance logs it for each instance.
        if (!nodeAttributes.count(key) && IsLayoutKey(key))
            part.layout[key] = attr.value;
        else
            part.others.emplace_back(&key, &attr);
    }
    for (auto& c : desc.components) {
        auto& values = prepared.components.emplace_back();
        for (auto& [key, attr] : c.attrs) values.emplace_hint(values.end(), key, attr.value);
    }
    for (auto& child : desc.children) PrepareNode(child, false, prepared);
}

/// The parsed template's prepared parts, worked out again when the layout keys changed.
std::shared_ptr<const Prepared> PreparedOf(const Parsed& parsed) {
    // The keys decide which attributes count as layout, so a handler with other keys makes the old
    // split wrong. A handler with the same keys reuses it. Replacing the pointer doesn't disturb a
    // build in progress, which holds its own.
    const auto& keys = TemplateLib().layout.keys;
    if (!parsed.prepared || parsed.prepared->layoutKeys != keys) {
        auto prepared = std::make_shared<Prepared>();
        prepared->layoutKeys = keys;
        PrepareNode(parsed.root, true, *prepared);
        parsed.prepared = std::move(prepared);
    }
    return parsed.prepared;
}

// Working lists of one instantiation. The pointers are raw, and the descriptions belong to the
// Parsed that Instantiate holds.
struct Built {
    struct Part {
        Component* component;
        const ComponentDesc* desc;
        std::size_t index;  // in the prepared components
    };
    std::vector<Part> components;
    std::vector<Node*> nodes;
    // The live node at which each scope's references start.
    std::map<int, Node*> scopes;
    std::size_t nextComponent = 0;
};

// Only creates nodes and components. Fields wait for FinishInstance because a reference may point
// to a node that comes later in the walk.
Ref<Node> BuildInstance(const NodeDesc& desc, Ref<Node> parent, Built& built, bool root) {
    auto node = Node::Create(desc.name, parent);
    if (root) node->SetActive(false);  // hooks wait until the instance is complete
    for (int id : desc.scopeRoots) built.scopes[id] = node.Get();
    built.nodes.push_back(node.Get());
    for (auto& c : desc.components) {
        auto component = node->AddComponent(c.type);
        if (component) built.components.push_back({component.Get(), &c, built.nextComponent});
        // Counted even when the component couldn't be created. With types A, unknown, C, the list
        // holds two parts and C still has index 2, matching its prepared values.
        ++built.nextComponent;
    }
    for (auto& child : desc.children) BuildInstance(child, node, built, false);
    return node;
}

// Sets all node attributes and layouts first, then binds components, so Bind sees the finished
// tree. Nodes and prepared parts are paired by index.
void FinishInstance(Built& built, const Prepared& prepared) {
    auto& lib = TemplateLib();
    for (std::size_t i = 0; i < built.nodes.size(); ++i) {
        Node* node = built.nodes[i];
        const auto& part = prepared.nodes[i];
        for (auto [key, attr] : part.others) {
            if (nodeAttributes.count(*key)) {
                if (!ApplyNodeAttribute(node, *key, attr->value))
                    Core::Log::Error("{}:{}: bad value '{}' for '{}'", attr->file, attr->line, attr->value, *key);
            } else {
                Core::Log::Error("{}:{}: unknown attribute '{}' on <Node>", attr->file, attr->line, *key);
            }
        }
        // Bindings are captured by name: older analysers do not see them captured implicitly.
        if (!part.layout.empty() && lib.layout.apply)
            Core::Log::Guard([&, node = node] { lib.layout.apply(*node, part.layout); });
    }
    for (auto [component, desc, index] : built.components) {
        const auto& values = prepared.components[index];
        auto resolve = [&, desc = desc](std::string_view key, std::string_view path, const Core::ObjectSlot& slot) {
            auto attr = desc->attrs.find(key);
            // The path starts at the root of the template that wrote the attribute; a key without
            // an attribute uses the outermost scope.
            auto scope = built.scopes.find(attr == desc->attrs.end() ? 0 : attr->second.scope);
            if (scope == built.scopes.end()) return false;
            Node* target = ResolvePath(scope->second, path, NodeChildren, [](Node* n) { return n->Name(); });
            if (!target) return false;
            // A slot for a Node takes the node itself; any other takes the first live component on
            // it that the slot accepts.
            if (slot.type == typeid(Node)) return slot.Assign(target->shared_from_this());
            for (auto& c : target->Components())
                if (!c->IsDestroyed() && slot.Assign(c.Std())) return true;
            return false;
        };
        auto fail = [desc = desc](std::string_view key, std::string_view reason) {
            auto attr = desc->attrs.find(key);
            Core::Log::Error("{}:{}: {}.{}: {}", desc->file, attr == desc->attrs.end() ? desc->line : attr->second.line,
                             desc->type, key, reason);
        };
        // Each component has its own guard, so one that throws doesn't keep the rest from being
        // bound. OnFieldsChanged follows its own Bind directly, so components later in the list
        // may still be unbound at that point.
        Core::Log::Guard([&, component = component] {
            TextFields reader(values, resolve, fail);
            component->Bind(reader);
            component->OnFieldsChanged();
        });
    }
}

// Checking ----------------------------------------------------------------------------------

class Checker {
public:
    Checker(const Parsed& parsed, const CheckContext& context, std::vector<TemplateError>& errors)
        : _parsed(parsed), _context(context), _errors(errors) {
        // The cast only fits the pointer type ResolvePath works with; nothing is written through
        // these pointers.
        MapScopes(const_cast<NodeDesc&>(parsed.root));
    }

    void Run() { CheckNode(_parsed.root); }

private:
    // The counterpart of Built::scopes, with descriptions in place of live nodes.
    void MapScopes(NodeDesc& desc) {
        for (int id : desc.scopeRoots) _scopes[id] = &desc;
        for (auto& child : desc.children) MapScopes(child);
    }

    // Drops faults that belong to an included template, which would otherwise turn up again for
    // each template using it.
    void Fail(const std::string& file, int line, std::string reason) {
        if (file == _parsed.file) _errors.push_back({file, line, std::move(reason)});
    }

    void CheckNode(const NodeDesc& desc) {
        for (auto& [key, attr] : desc.attrs) {
            // The null node makes this a dry run. For layout attributes only the name is checked,
            // against the keys of the handler currently set.
            if (nodeAttributes.count(key)) {
                if (!ApplyNodeAttribute(nullptr, key, attr.value))
                    Fail(attr.file, attr.line, "bad value '" + attr.value + "' for '" + key + "'");
            } else if (!IsLayoutKey(key)) {
                Fail(attr.file, attr.line, "unknown attribute '" + key + "' on <Node>");
            }
        }
        for (auto& c : desc.components) CheckComponent(c);
        for (auto& child : desc.children) CheckNode(child);
    }

    void CheckComponent(const ComponentDesc& c) {
        auto* schema = ComponentSchema::Of(c.type);
        auto* entry = ComponentRegistry::Instance().Find(c.type);
        if (!schema || !entry) return Fail(c.file, c.line, "unknown component '" + c.type + "'");
        // A throw-away component whose Bind parses the values, so the check follows the same
        // reading as a real instance.
        auto scratch = entry->create();
        for (auto& [key, attr] : c.attrs) {
            auto* field = schema->Find(key);
            if (!field) {
                Fail(attr.file, attr.line, "'" + c.type + "' has no field '" + key + "'");
                continue;
            }
            // Binds one attribute at a time, so that a fault can be pinned to the file and line of
            // that attribute, which may differ from the component's.
            TextFields::Values values{{key, attr.value}};
            auto resolve = [&, &attr = attr](std::string_view, std::string_view path, const Core::ObjectSlot& slot) {
                return Resolves(attr.scope, path, slot);
            };
            auto fail = [&, &attr = attr, &key = key](std::string_view, std::string_view reason) {
                Fail(attr.file, attr.line, c.type + "." + key + ": " + std::string(reason));
            };
            Core::Log::Guard([&] {
                TextFields reader(values, resolve, fail);
                scratch->Bind(reader);
            });
            if (field->asset) CheckAsset(*field->asset, attr);
        }
        for (auto& field : schema->fields)
            if (field.required && !c.attrs.count(field.key)) {
                // A field counts as bound when any template in the chain wrote it. If the
                // component came from another file, the fault goes to the root line of the checked
                // template, the one place in this file that stands for it.
                bool own = c.file == _parsed.file;
                _errors.push_back({_parsed.file, own ? c.line : _parsed.root.line,
                                   "required field '" + field.key + "' of '" + c.type + "' is not bound"});
            }
    }

    // Follows the same steps as the resolver in FinishInstance, so a reference that passes here is
    // looked up the same way at run time.
    bool Resolves(int scope, std::string_view path, const Core::ObjectSlot& slot) {
        auto it = _scopes.find(scope);
        if (it == _scopes.end()) return false;
        auto* target = ResolvePath(it->second, path, DescChildren, [](NodeDesc* d) { return d->name; });
        if (!target) return false;
        if (slot.type == typeid(Node)) return true;
        for (auto& c : target->components) {
            auto* entry = ComponentRegistry::Instance().Find(c.type);
            if (!entry) continue;
            // Whether the slot accepts a type is found by assigning a fresh object. The slot is
            // then cleared, as the object was made only for this test.
            auto candidate = entry->create();
            if (slot.Assign(candidate.Std())) {
                slot.Assign(nullptr);
                return true;
            }
        }
        return false;
    }

    void CheckAsset(AssetKind kind, const Attr& attr) {
        // An empty value names no asset and is accepted.
        if (attr.value.empty()) return;
        const CheckContext::Exists* exists = nullptr;
        const char* what = "";
        switch (kind) {
            case AssetKind::Sprite:
                exists = &_context.spriteExists, what = "sprite";
                break;
            case AssetKind::Clip:
                exists = &_context.clipExists, what = "clip";
                break;
            case AssetKind::Sound:
                exists = &_context.soundExists, what = "sound";
                break;
            case AssetKind::Template:
                exists = &_context.templateExists, what = "template";
                break;
            case AssetKind::States:
                exists = &_context.statesExists, what = "state list";
                break;
            case AssetKind::Font:
                exists = &_context.fontExists, what = "font";
                break;
            case AssetKind::InlineStates:
                return CheckInlineStates(attr);
        }
        // The whole value is tried first, so a name containing spaces is found before the value is
        // split into words.
        if (!*exists || (*exists)(attr.value)) return;
        // A list field names one asset a word.
        bool listed = attr.value.find(' ') != std::string::npos;
        // Reports the first missing word only. For "hit miss" the words are at 0 to 3 and 4 to 8;
        // runs of spaces are skipped and trailing ones end the loop.
        for (std::size_t at = 0; listed && at < attr.value.size();) {
            const auto start = attr.value.find_first_not_of(' ', at);
            if (start == std::string::npos) break;
            const auto end = std::min(attr.value.find(' ', start), attr.value.size());
            const std::string word = attr.value.substr(start, end - start);
            if (!(*exists)(word)) {
                Fail(attr.file, attr.line, std::string("missing ") + what + " '" + word + "'");
                return;
            }
            at = end;
        }
        if (!listed) Fail(attr.file, attr.line, std::string("missing ") + what + " '" + attr.value + "'");
    }

    // A state list written in the field: its faults and every clip its states play.
    void CheckInlineStates(const Attr& attr) {
        std::vector<TemplateError> faults;
        auto states = AnimatorStates::Parse(attr.value, attr.file, &faults);
        // The parser's own line is replaced by the attribute's, where the list stands in the
        // template.
        for (auto& fault : faults) Fail(attr.file, attr.line, "state list: " + fault.reason);
        if (!_context.clipExists) return;
        for (auto& state : states.states)
            if (!_context.clipExists(state.clip))
                Fail(attr.file, attr.line, "missing clip '" + state.clip + "' of state '" + state.name + "'");
    }

    const Parsed& _parsed;
    const CheckContext& _context;
    std::vector<TemplateError>& _errors;
    std::map<int, NodeDesc*> _scopes;
};

}  // namespace

// The cache must go too: the loader keeps a copy of the old source and the templates read from it.
void Templates::SetSource(Source source) {
    TemplateLib().source = std::move(source);
    ClearCache();
}

// Needs no ClearCache, since PreparedOf compares the layout keys at each instantiation.
void Templates::SetLayoutHandler(LayoutHandler handler) { TemplateLib().layout = std::move(handler); }

void Templates::ClearCache() {
    TemplateLib().loader.reset();
    TemplateLib().reported.clear();
}

Ref<Node> Templates::Instantiate(std::string_view name, Ref<Node> parent) {
    auto& loader = RuntimeLoader();
    auto parsed = loader.Get(name);
    // The loader isn't used past this point, and `parsed` is held by its own pointer, so a cache
    // cleared by a callback during the build doesn't pull the description away.
    LogErrors(loader.errors);
    if (!parsed || parsed->root.name.empty()) {
        Core::Log::Error("unknown template '{}'", name);
        return {};
    }
    // Holding this pointer keeps the prepared parts alive if a nested instantiation of the same
    // template works them out anew.
    const auto prepared = PreparedOf(*parsed);
    Built built;
    built.nodes.reserve(prepared->nodes.size());
    built.components.reserve(prepared->components.size());
    auto root = BuildInstance(parsed->root, parent, built, true);
    FinishInstance(built, *prepared);
    // The root's own `active` was left out of the prepared parts and is applied here, once
    // everything is bound, so that hooks meet a complete instance.
    auto active = parsed->root.attrs.find("active");
    root->SetActive(active == parsed->root.attrs.end() || active->second.value != "false");
    return root;
}

// Looks at the root's components only. On failure the instance, already active by now, is
// destroyed again and the caller gets an empty reference.
Ref<Component> Templates::InstantiateWith(std::string_view name, Ref<Node> parent, std::string_view typeName,
                                          const std::function<bool(const Component&)>& isType) {
    auto root = Instantiate(name, std::move(parent));
    if (!root) return {};
    for (auto& component : root->Components())
        if (component && !component->IsDestroyed() && isType(*component)) return component;
    Core::Log::Error("template '{}' has no {} on its root", name, typeName);
    root->Destroy();
    return {};
}

std::vector<TemplateError> Templates::Check(std::string_view name, std::string_view text, const CheckContext& context) {
    // A private loader keeps the check apart from the run-time cache. Other templates come from
    // the context, or from the run-time source if it offers none.
    Loader loader(context.templateText ? Source(context.templateText) : TemplateLib().source);
    auto parsed = loader.Parse(name, text);
    std::vector<TemplateError> errors;
    for (auto& e : loader.errors)
        if (e.file == name) errors.push_back(e);
    if (!parsed->root.line) return errors;
    Checker(*parsed, context, errors).Run();
    // Stable, so faults on one line stay in the order they were found.
    std::stable_sort(errors.begin(), errors.end(), [](auto& a, auto& b) { return a.line < b.line; });
    return errors;
}

}  // namespace Quorlin::Stage
