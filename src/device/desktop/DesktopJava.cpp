#include "device/desktop/DesktopJava.h"

#include <fmt/format.h>

#include "device/desktop/DesktopClasses.h"

namespace Quorlin::Device {

DesktopJava::DesktopJava() { DesktopClasses::DefineAll(*this); }

bool DesktopJava::HasClass(std::string_view className) {
    std::lock_guard lock(_mutex);
    return _classes.contains(className);
}

const DesktopJava::ClassTable& DesktopJava::Find(std::string_view className) {
    std::lock_guard lock(_mutex);
    auto found = _classes.find(className);
    if (found == _classes.end()) throw JavaException("java.lang.ClassNotFoundException: " + std::string(className));
    // Tables are only added, never removed, so the reference outlives the lock.
    return found->second;
}

JavaValue DesktopJava::CallStatic(std::string_view className, std::string_view method, JavaArgs args) {
    const auto& table = Find(className);
    auto found = table.methods.find(method);
    if (found == table.methods.end())
        throw JavaException(fmt::format("java.lang.NoSuchMethodError: static {}.{}", className, method));
    return found->second(args);
}

JavaValue DesktopJava::GetStatic(std::string_view className, std::string_view field) {
    const auto& table = Find(className);
    auto found = table.fields.find(field);
    if (found == table.fields.end())
        throw JavaException(fmt::format("java.lang.NoSuchFieldError: static {}.{}", className, field));
    return found->second();
}

void DesktopJava::Define(std::string className, ClassTable table) {
    std::lock_guard lock(_mutex);
    _classes.insert_or_assign(std::move(className), std::move(table));
}

void DesktopJava::ExpectArgs(JavaArgs args, std::size_t count, std::string_view where) {
    if (args.size() != count)
        throw JavaException(
            fmt::format("java.lang.NoSuchMethodError: {} takes {} arguments, not {}", where, count, args.size()));
}

DesktopObject& DesktopObject::Def(std::string method, Method body) {
    _methods.insert_or_assign(std::move(method), std::move(body));
    return *this;
}

DesktopObject& DesktopObject::DefField(std::string field, Field read) {
    _fields.insert_or_assign(std::move(field), std::move(read));
    return *this;
}

JavaValue DesktopObject::Invoke(std::string_view method, JavaArgs args) {
    auto found = _methods.find(method);
    if (found == _methods.end())
        throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{}", ClassName(), method));
    return found->second(args);
}

JavaValue DesktopObject::GetField(std::string_view field) {
    auto found = _fields.find(field);
    if (found == _fields.end()) return JavaObject::GetField(field);
    return found->second();
}

}  // namespace Quorlin::Device
