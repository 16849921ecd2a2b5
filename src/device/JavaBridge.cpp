/*
 * Carries calls between the game and a Java runtime in both directions. Outgoing calls box their
 * arguments as JavaValue and go to whichever runtime is current, a desktop one being created when
 * none is set; results are unboxed by the As methods, which throw a Java-style cast error on the
 * wrong type. Incoming work and messages wait in one mutex-guarded queue until Pump drains it,
 * work first, and messages are then matched to scene objects by name.
 */
#include "device/JavaBridge.h"

#include <deque>
#include <mutex>

#include "base/Log.h"
#include "device/desktop/DesktopJava.h"
#include "stage/scene/World.h"

namespace Quorlin::Device {

// ---- JavaValue

namespace {

// The views point at literals, except for an object, where the view points into its class name and
// is valid only while that object lives.
struct TypeNameOf {
    std::string_view operator()(JavaNull) const { return "null"; }
    std::string_view operator()(bool) const { return "boolean"; }
    std::string_view operator()(std::int32_t) const { return "int"; }
    std::string_view operator()(std::int64_t) const { return "long"; }
    std::string_view operator()(float) const { return "float"; }
    std::string_view operator()(double) const { return "double"; }
    std::string_view operator()(const std::string&) const { return "java.lang.String"; }
    std::string_view operator()(const std::vector<std::int32_t>&) const { return "int[]"; }
    std::string_view operator()(const std::vector<std::string>&) const { return "java.lang.String[]"; }
    std::string_view operator()(const Core::Shared<JavaObject>& object) const {
        return object ? std::string_view(object->ClassName()) : std::string_view("null");
    }
    std::string_view operator()(const JavaRunnable&) const { return "java.lang.Runnable"; }
};

}  // namespace

std::string_view JavaValue::TypeName() const { return std::visit(TypeNameOf{}, _value); }

template <class T>
const T& JavaValue::Expect(std::string_view wanted) const {
    // The match is on the exact stored type, with no conversion: AsInt on a stored int64 throws
    // "java.lang.ClassCastException: long cannot be cast to int".
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw JavaException("java.lang.ClassCastException: " + std::string(TypeName()) + " cannot be cast to " +
                        std::string(wanted));
}

bool JavaValue::AsBool() const { return Expect<bool>("boolean"); }
std::int32_t JavaValue::AsInt() const { return Expect<std::int32_t>("int"); }
std::int64_t JavaValue::AsLong() const {
    // Java widens an int to a long on its own.
    if (const auto* small = std::get_if<std::int32_t>(&_value)) return *small;
    return Expect<std::int64_t>("long");
}
float JavaValue::AsFloat() const { return Expect<float>("float"); }
double JavaValue::AsDouble() const {
    // A float widens to a double as in Java. An int does not widen here and throws.
    if (const auto* single = std::get_if<float>(&_value)) return *single;
    return Expect<double>("double");
}
const std::string& JavaValue::AsString() const { return Expect<std::string>("java.lang.String"); }
const std::vector<std::int32_t>& JavaValue::AsIntArray() const { return Expect<std::vector<std::int32_t>>("int[]"); }
const std::vector<std::string>& JavaValue::AsStringArray() const {
    return Expect<std::vector<std::string>>("java.lang.String[]");
}
Core::Shared<JavaObject> JavaValue::AsObject() const {
    // Null is its own alternative in the variant, so without this check Expect would throw for it.
    if (IsNull()) return {};
    return Expect<Core::Shared<JavaObject>>("java.lang.Object");
}
const JavaRunnable& JavaValue::AsRunnable() const { return Expect<JavaRunnable>("java.lang.Runnable"); }

// ---- JavaObject, JavaClass, JavaRuntime

JavaValue JavaObject::GetField(std::string_view field) {
    throw JavaException("java.lang.NoSuchFieldError: " + _className + "." + std::string(field));
}

namespace {

Core::Shared<JavaRuntime>& CurrentRuntime() {
    static Core::Shared<JavaRuntime> runtime;
    return runtime;
}

std::mutex& RuntimeMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

JavaRuntime& JavaRuntime::Current() {
    // The lock covers choosing or creating the runtime, not the calls made through the returned
    // reference, so the runtime must stay in place while such a call runs.
    std::lock_guard lock(RuntimeMutex());
    auto& runtime = CurrentRuntime();
    if (!runtime) runtime = Core::MakeShared<DesktopJava>();
    return *runtime;
}

JavaRuntime::Override::Override(Core::Shared<JavaRuntime> runtime) {
    std::lock_guard lock(RuntimeMutex());
    // The earlier runtime may be empty if nobody has asked for one yet; restoring that makes the
    // next Current create a new desktop runtime. Nested overrides must end in reverse order.
    _previous = std::exchange(CurrentRuntime(), std::move(runtime));
}

JavaRuntime::Override::~Override() {
    std::lock_guard lock(RuntimeMutex());
    CurrentRuntime() = std::move(_previous);
}

JavaClass::JavaClass(std::string name) : _name(std::move(name)) {
    // The check runs once, against the runtime current at this moment; later calls through the
    // object go to whichever runtime is current then.
    if (!JavaRuntime::Current().HasClass(_name)) throw JavaException("java.lang.ClassNotFoundException: " + _name);
}

JavaValue JavaClass::GetStatic(std::string_view field) const { return JavaRuntime::Current().GetStatic(_name, field); }

// ---- JavaBridge

JavaClass JavaBridge::EnginePlayer() { return JavaClass(std::string(EnginePlayerClass)); }

Core::Shared<JavaObject> JavaBridge::EngineActivity() {
    // Throws when the runtime lacks the player class, but a null activity comes back as an empty
    // Shared.
    return EnginePlayer().GetStatic(CurrentActivityField).AsObject();
}

namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
    std::deque<Message> messages;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

Core::Ref<Stage::Node> FindActive(const Stage::Node& node, std::string_view name) {
    // An inactive or destroyed node hides its whole subtree, since the search stops before its
    // children.
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return {};
    // The node is tested before its children, so a parent wins over a descendant of the same name,
    // and an earlier sibling's subtree over a later one.
    if (node.Name() == name) return Core::Ref<Stage::Node>(const_cast<Stage::Node*>(&node));
    for (const auto& child : node.Children())
        if (auto found = FindActive(*child, name)) return found;
    return {};
}

Core::Ref<Stage::Node> FindSceneObject(std::string_view name) {
    for (const auto& scene : Stage::World::Instance().Scenes()) {
        if (!scene) continue;
        for (const auto& root : scene->Roots())
            if (auto found = FindActive(*root, name)) return found;
    }
    return {};
}

void Deliver(const Message& message) {
    // The name is resolved at delivery, not when the message was sent, so work run earlier in the
    // same pump can still create the target.
    auto node = FindSceneObject(message.objectName);
    if (!node) {
        Core::Log::Warning("SendMessage: no active scene object '{}' for {}", message.objectName, message.method);
        return;
    }
    bool handled = false;
    // A snapshot: a receiver may add or destroy components while it runs.
    std::vector<Core::Ref<Stage::Component>> components(node->Components().begin(), node->Components().end());
    for (auto& component : components) {
        // A receiver that ran earlier in this loop may have destroyed a later entry of the
        // snapshot.
        if (!component || component->IsDestroyed()) continue;
        auto* receiver = dynamic_cast<IJavaMessageReceiver*>(component.Get());
        if (!receiver) continue;
        // The call stands left of the "or" so that it runs even when an earlier component has
        // handled the message; swapped, the first success would silence the rest. A throw leaves
        // the flag as it was.
        Core::Log::Guard([&] { handled = receiver->OnJavaMessage(message.method, message.argument) || handled; });
    }
    if (!handled) Core::Log::Warning("SendMessage {} has no receiver on '{}'", message.method, message.objectName);
}

}  // namespace

void JavaBridge::SendMessage(std::string objectName, std::string method, std::string argument) {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void JavaBridge::PostToMainThread(std::function<void()> work) {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.work.push_back(std::move(work));
}

void JavaBridge::Pump() {
    auto& queue = TheQueue();
    std::deque<std::function<void()>> work;
    {
        std::lock_guard lock(queue.mutex);
        // Taking the whole batch lets the work run without the lock, so it can call
        // PostToMainThread or SendMessage without deadlocking. Work posted meanwhile waits for the
        // next pump, so an item that reposts itself cannot loop here forever.
        work.swap(queue.work);
    }
    for (auto& item : work) Core::Log::Guard(item);
    // Messages sent by the work above go out in the same pump.
    std::deque<Message> messages;
    {
        std::lock_guard lock(queue.mutex);
        // Messages that receivers send during delivery land in the emptied queue and wait a frame:
        // if posted work sends A, and A's receiver sends B, A arrives in this pump and B in the
        // next.
        messages.swap(queue.messages);
    }
    for (const auto& message : messages) Deliver(message);
}

std::size_t JavaBridge::Pending() {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    // A batch that a running Pump has already taken out is not counted, and Clear cannot drop it
    // either.
    return queue.work.size() + queue.messages.size();
}

void JavaBridge::Clear() {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.work.clear();
    queue.messages.clear();
}

}  // namespace Quorlin::Device
