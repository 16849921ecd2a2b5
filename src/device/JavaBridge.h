#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Device {

class JavaObject;

/// What the Java side throws: a missing class, method or field, an argument of the wrong type,
/// or an exception raised by the called code. The message starts with the Java exception's name.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Java's null, as an argument or a result.
struct JavaNull {};
/// Code handed to Java as a runnable.
using JavaRunnable = std::function<void()>;

/// One boxed argument or result of a Java call.
class JavaValue {
public:
    using Storage =
        std::variant<JavaNull, bool, std::int32_t, std::int64_t, float, double, std::string, std::vector<std::int32_t>,
                     std::vector<std::string>, Core::Shared<JavaObject>, JavaRunnable>;

    JavaValue() = default;
    JavaValue(JavaNull) {}
    JavaValue(bool value) : _value(value) {}
    JavaValue(std::int32_t value) : _value(value) {}
    JavaValue(std::int64_t value) : _value(value) {}
    JavaValue(float value) : _value(value) {}
    JavaValue(double value) : _value(value) {}
    JavaValue(std::string value) : _value(std::move(value)) {}
    JavaValue(std::string_view value) : _value(std::string(value)) {}
    JavaValue(const char* value) : _value(std::string(value)) {}
    JavaValue(std::vector<std::int32_t> value) : _value(std::move(value)) {}
    JavaValue(std::vector<std::string> value) : _value(std::move(value)) {}
    template <class T>
    JavaValue(Core::Shared<T> object) : _value(Core::Shared<JavaObject>(std::move(object))) {}
    /// `JavaValue::Runnable([] { ... })`: a callback for the Java side to run.
    static JavaValue Runnable(JavaRunnable run) {
        JavaValue value;
        value._value = std::move(run);
        return value;
    }

    bool IsNull() const { return std::holds_alternative<JavaNull>(_value); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    /// The value as that type; JavaException ("java.lang.ClassCastException: ...") otherwise.
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<std::int32_t>& AsIntArray() const;
    const std::vector<std::string>& AsStringArray() const;
    /// The object, or an empty Shared for null; other types throw.
    Core::Shared<JavaObject> AsObject() const;
    const JavaRunnable& AsRunnable() const;
    /// The Java name of the held type ("int", "java.lang.String", "null", ...).
    std::string_view TypeName() const;

    const Storage& Raw() const { return _value; }

private:
    template <class T>
    const T& Expect(std::string_view wanted) const;
    Storage _value;
};

using JavaArgs = std::span<const JavaValue>;

/// A reference to a Java object. The reference is released when the last Shared goes.
class JavaObject : public Core::Object {
public:
    explicit JavaObject(std::string className) : _className(std::move(className)) {}

    const std::string& ClassName() const { return _className; }

    /// An instance method: `activity->Call("getSystemService", "clipboard")`.
    template <class... A>
    JavaValue Call(std::string_view method, A&&... args) {
        std::array<JavaValue, sizeof...(A)> list{JavaValue(std::forward<A>(args))...};
        return Invoke(method, list);
    }
    /// A static method of the object's class, called through the object.
    template <class... A>
    JavaValue CallStatic(std::string_view method, A&&... args) const;
    /// An instance field.
    JavaValue Get(std::string_view field) { return GetField(field); }

    virtual JavaValue Invoke(std::string_view method, JavaArgs args) = 0;
    /// Throws java.lang.NoSuchFieldError unless the object has fields.
    virtual JavaValue GetField(std::string_view field);

private:
    std::string _className;
};

/// The Java side that answers the calls: the platform's bridge on a phone, the desktop stand-in
/// (device/desktop) everywhere else, or a test's own.
class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;

    virtual bool HasClass(std::string_view className) = 0;
    virtual JavaValue CallStatic(std::string_view className, std::string_view method, JavaArgs args) = 0;
    virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;

    /// The runtime in use: the desktop stand-in unless one has been put in place.
    static JavaRuntime& Current();

    /// Puts a runtime in place for as long as it lives, then restores the one before.
    class Override {
    public:
        explicit Override(Core::Shared<JavaRuntime> runtime);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<JavaRuntime> _previous;
    };
};

/// A Java class reached by name.
class JavaClass {
public:
    /// Throws JavaException ("java.lang.ClassNotFoundException: name") when the runtime lacks it.
    explicit JavaClass(std::string name);

    const std::string& Name() const { return _name; }

    /// `JavaClass("a.b.C").CallStatic("Method", 1, "text")`.
    template <class... A>
    JavaValue CallStatic(std::string_view method, A&&... args) const {
        std::array<JavaValue, sizeof...(A)> list{JavaValue(std::forward<A>(args))...};
        return JavaRuntime::Current().CallStatic(_name, method, list);
    }
    JavaValue GetStatic(std::string_view field) const;

private:
    std::string _name;
};

template <class... A>
JavaValue JavaObject::CallStatic(std::string_view method, A&&... args) const {
    return JavaClass(_className).CallStatic(method, std::forward<A>(args)...);
}

/// A scene component that takes the messages the Java side addresses to its scene object by name.
class IJavaMessageReceiver {
public:
    virtual ~IJavaMessageReceiver() = default;
    /// Runs the method with its one text argument; false when the component has no such method.
    virtual bool OnJavaMessage(std::string_view method, const std::string& argument) = 0;
};

/// The engine's side of the bridge: the engine's own player class and the route by which plug-in
/// callbacks come back, as messages to scene objects with fixed names, on the main thread.
class JavaBridge {
public:
    /// The engine's Android player class; its static field "currentActivity" is the activity.
    static constexpr std::string_view EnginePlayerClass = "com.quorlin.stage.StagePlayerActivity";
    static constexpr std::string_view CurrentActivityField = "currentActivity";

    /// The player class.
    static JavaClass EnginePlayer();
    /// The current activity, read anew at each call.
    static Core::Shared<JavaObject> EngineActivity();

    /// From any thread: queues a message for the scene object called `objectName`.
    static void SendMessage(std::string objectName, std::string method, std::string argument);
    /// From any thread: work for the main thread (what the Java side posts to the game's thread).
    static void PostToMainThread(std::function<void()> work);
    /// Main thread, once a frame: runs posted work, then delivers the queued messages in order to
    /// every receiver component of the first active scene object with that name. A message whose
    /// object or method is missing is logged and dropped; a receiver that throws is logged.
    static void Pump();
    /// Messages and work waiting for the next Pump.
    static std::size_t Pending();
    /// Drops everything queued (tests).
    static void Clear();
};

}  // namespace Quorlin::Device
