// The verbs of the control record the running game has loaded: a field is set on it as a library
// holding that value would give it, until the game loads its library again.
#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Values.h"
#include "drive/Verbs.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"

namespace Quorlin::Game::Drive {
namespace {

ControlClient& LoadedControl() {
    auto library = ControlLibrary::Instance();
    if (!library || !library->Client()) throw ScriptError("the control record is not loaded yet");
    return *library->Client();
}

Core::FieldTree ControlTree() {
    auto tree = Core::Json::ParseTree(Core::Json::ToJson(LoadedControl()));
    if (!tree || tree->GetKind() != Core::FieldTree::Kind::Map) throw ScriptError("the control record is no JSON");
    return *tree;
}

DRIVE_VERB("control", "control KEY JSON", 2, 2, [](Session&, const Words& words) {
    auto tree = ControlTree();
    if (!Walk(tree, words[0])) throw ScriptError("the control record has no " + words[0]);
    std::string error;
    auto value = Core::Json::ParseTree(words[1], &error);
    if (!value) throw ScriptError("not JSON: " + words[1] + " (" + error + ")");
    tree.Members()[words[0]] = *value;
    if (!Core::Json::FromJson(Core::Json::WriteTree(tree), LoadedControl(), &error))
        throw ScriptError("the control record refuses " + words[0] + ": " + error);
});

DRIVE_VERB("expect control", "expect control KEY VALUE", 2, 2, [](Session&, const Words& words) {
    auto tree = ControlTree();
    const auto* value = Walk(tree, words[0]);
    if (!value) throw ScriptError("the control record has no " + words[0]);
    if (!SameValue(*value, words[1]))
        throw ScriptError("the control record has " + words[0] + " = " + ValueText(*value) + ", not " + words[1]);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
