/*
 * Replaces the Java runtime in tests, so code that talks to Java can be checked by the text of its
 * calls. Static calls, static field reads and calls on the fake's own objects meet in one private
 * step, which appends a line to `calls` and then looks in `answers`. Objects hold a plain
 * reference to the fake that made them, so the fake must outlive them.
 */
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "device/JavaBridge.h"

namespace Quorlin::Core::Testing {

using Device::JavaArgs;
using Device::JavaObject;
using Device::JavaValue;

/// A Java side that writes down every call as text ("PopupDelegate.ShowMessagePopup("t", "m",
/// "ok")") and answers from a table keyed "Class.method" or "object.method"; unanswered calls
/// return null. Objects are named by the test.
class FakeJava : public Device::JavaRuntime {
public:
    using Answer = std::function<JavaValue(JavaArgs args)>;

    class Object : public JavaObject {
    public:
        Object(FakeJava& java, std::string name, std::string className)
            : JavaObject(std::move(className)), _java(java), _name(std::move(name)) {}
        JavaValue Invoke(std::string_view method, JavaArgs args) override { return _java.Record(_name, method, args); }
        // A field read is recorded as a call without arguments, so its answer is keyed with the
        // "field:" prefix, as in "object.field:name".
        JavaValue GetField(std::string_view field) override {
            return _java.Record(_name, std::string("field:") + std::string(field), {});
        }

    private:
        FakeJava& _java;
        std::string _name;
    };

    std::set<std::string, std::less<>> classes;
    std::map<std::string, Answer, std::less<>> answers;
    std::vector<std::string> calls;

    /// An object that calls record under `name`; its class is `className`, else the name.
    Shared<JavaObject> MakeObject(std::string name, std::string className = {}) {
        // The default must be filled in before `name` is moved from in the next statement.
        if (className.empty()) className = name;
        return MakeShared<Object>(*this, std::move(name), std::move(className));
    }
    /// Makes `Class.method` return `value`.
    void Returns(const std::string& key, JavaValue value) {
        // The value is copied out on each call, so one answer serves repeated calls.
        answers[key] = [value = std::move(value)](JavaArgs) { return value; };
    }

    bool HasClass(std::string_view className) override { return classes.contains(className); }
    JavaValue CallStatic(std::string_view className, std::string_view method, JavaArgs args) override {
        return Record(Short(className), method, args);
    }
    JavaValue GetStatic(std::string_view className, std::string_view field) override {
        return Record(Short(className), std::string("field:") + std::string(field), {});
    }

    static std::string Describe(const JavaValue& value) {
        const auto& raw = value.Raw();
        if (value.IsNull()) return "null";
        if (auto* b = std::get_if<bool>(&raw)) return *b ? "true" : "false";
        if (auto* i = std::get_if<std::int32_t>(&raw)) return std::to_string(*i);
        if (auto* l = std::get_if<std::int64_t>(&raw)) return std::to_string(*l) + "L";
        if (auto* f = std::get_if<float>(&raw)) return fmt::format("{}f", *f);
        if (auto* s = std::get_if<std::string>(&raw)) return "\"" + *s + "\"";
        if (auto* a = std::get_if<std::vector<std::int32_t>>(&raw)) return fmt::format("[{}]", fmt::join(*a, ","));
        if (std::holds_alternative<Device::JavaRunnable>(raw)) return "runnable";
        // An object argument prints its class name, not the name it records under.
        if (auto* o = std::get_if<Shared<JavaObject>>(&raw)) return (*o)->ClassName();
        return std::string(value.TypeName());
    }

private:
    // Keeps what follows the last dot: "a.b.Centre" gives "Centre", and a name without a dot is
    // kept whole. Keys in `answers` must therefore use the short class name, while `classes` is
    // matched against the name as passed.
    static std::string Short(std::string_view className) {
        auto dot = className.rfind('.');
        return std::string(dot == std::string_view::npos ? className : className.substr(dot + 1));
    }

    JavaValue Record(const std::string& target, std::string_view method, JavaArgs args) {
        std::vector<std::string> described;
        for (const auto& arg : args) described.push_back(Describe(arg));
        // The line is written before the answer runs, so calls made by an answer appear after the
        // call that caused them.
        calls.push_back(fmt::format("{}.{}({})", target, method, fmt::join(described, ", ")));
        auto found = answers.find(target + "." + std::string(method));
        return found == answers.end() ? JavaValue() : found->second(args);
    }
};

}  // namespace Quorlin::Core::Testing
