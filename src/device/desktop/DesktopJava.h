#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "device/JavaBridge.h"

namespace Quorlin::Device {

/// The Java side on the desktop: answers under the names of the plug-in's classes and of the
/// Android classes the game calls, from the desktop's own facts (DesktopDevice).
class DesktopJava : public JavaRuntime {
public:
    using Method = std::function<JavaValue(JavaArgs args)>;
    using Field = std::function<JavaValue()>;
    /// The static members of one class.
    struct ClassTable {
        std::map<std::string, Method, std::less<>> methods;
        std::map<std::string, Field, std::less<>> fields;
    };

    /// With every class the stand-in knows.
    DesktopJava();

    bool HasClass(std::string_view className) override;
    JavaValue CallStatic(std::string_view className, std::string_view method, JavaArgs args) override;
    JavaValue GetStatic(std::string_view className, std::string_view field) override;

    /// Adds or replaces a class.
    void Define(std::string className, ClassTable table);

    /// Throws java.lang.NoSuchMethodError unless `args` has `count` entries.
    static void ExpectArgs(JavaArgs args, std::size_t count, std::string_view where);

private:
    const ClassTable& Find(std::string_view className);

    std::mutex _mutex;
    std::map<std::string, ClassTable, std::less<>> _classes;
};

/// An object of the stand-in: instance methods and fields from tables.
class DesktopObject : public JavaObject {
public:
    using Method = DesktopJava::Method;
    using Field = DesktopJava::Field;

    explicit DesktopObject(std::string className) : JavaObject(std::move(className)) {}

    DesktopObject& Def(std::string method, Method body);
    DesktopObject& DefField(std::string field, Field read);

    JavaValue Invoke(std::string_view method, JavaArgs args) override;
    JavaValue GetField(std::string_view field) override;

private:
    std::map<std::string, Method, std::less<>> _methods;
    std::map<std::string, Field, std::less<>> _fields;
};

}  // namespace Quorlin::Device
