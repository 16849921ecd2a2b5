#include "device/desktop/DesktopAttributionSdk.h"

#include "base/Guid.h"
#include "base/fields/Json.h"
#include "device/JavaBridge.h"

namespace Quorlin::Device {

namespace {
Core::FieldTree Values(std::initializer_list<std::pair<const char*, Core::FieldTree>> values) {
    auto map = Core::FieldTree::MakeMap();
    for (const auto& [key, value] : values) map.Members()[key] = value;
    return map;
}

std::string TextOf(const Core::FieldTree& value) {
    switch (value.GetKind()) {
        case Core::FieldTree::Kind::Text:
            return value.Text();
        case Core::FieldTree::Kind::Null:
            return {};
        default:
            return Core::Json::WriteTree(value);
    }
}
}  // namespace

DesktopAttributionSdk::~DesktopAttributionSdk() { WaitForAnswers(); }

void DesktopAttributionSdk::SetIsDebug(bool debug) { _file.Append("setIsDebug", Values({{"debug", debug}})); }

void DesktopAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId,
                                    const std::string& listenerObject) {
    {
        std::lock_guard hold(_lock);
        _listenerObject = listenerObject;
    }
    // The developer key is a credential: the record says only whether one was given.
    _file.Append("initSDK", Values({{"devKeyGiven", !devKey.empty()},
                                    {"appId", std::string(appId)},
                                    {"listener", std::string(listenerObject)}}));
}

void DesktopAttributionSdk::SetCustomerUserId(const std::string& id) {
    _file.Append("setCustomerUserId", Values({{"id", std::string(id)}}));
}

std::string DesktopAttributionSdk::GetInstallId() {
    std::lock_guard hold(_lock);
    if (_installId.empty()) _installId = Core::Guid::New().ToString();
    return _installId;
}

void DesktopAttributionSdk::StartSdk() {
    std::string listener;
    {
        std::lock_guard hold(_lock);
        listener = _listenerObject;
    }
    auto method = failConversion ? std::string("onConversionDataFail") : std::string("onConversionDataSuccess");
    auto answer = failConversion ? std::string("desktop stand-in: no attribution") : ConversionText();
    _file.Append("startSDK", Values({{"answer", method}, {"data", answer}}));
    // The service answers from its own thread; the bridge carries it to the main thread.
    std::lock_guard hold(_lock);
    _answers.emplace_back([listener, method, answer] { JavaBridge::SendMessage(listener, method, answer); });
}

void DesktopAttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    auto map = Core::FieldTree::MakeMap();
    for (const auto& [key, value] : values) map.Members()[key] = Core::FieldTree(value);
    _file.Append("sendEvent", Values({{"name", std::string(name)}, {"values", std::move(map)}}));
}

void DesktopAttributionSdk::Log(const std::string& method, const std::string& text) {
    _file.Append("log", Values({{"method", std::string(method)}, {"text", std::string(text)}}));
}

std::map<std::string, std::string> DesktopAttributionSdk::ConversionDataToMap(const std::string& text) {
    std::map<std::string, std::string> fields;
    auto tree = Core::Json::ParseTree(text);
    if (!tree || tree->GetKind() != Core::FieldTree::Kind::Map) return fields;
    for (const auto& [key, value] : tree->Members()) fields[key] = TextOf(value);
    return fields;
}

void DesktopAttributionSdk::WaitForAnswers() {
    std::vector<std::thread> answers;
    {
        std::lock_guard hold(_lock);
        answers.swap(_answers);
    }
    for (auto& answer : answers)
        if (answer.joinable()) answer.join();
}

std::string DesktopAttributionSdk::ConversionText() const {
    auto data = Values({{"af_status", std::string(campaign.empty() ? "Organic" : "Non-organic")},
                        {"campaign", campaign},
                        {"adset", adset}});
    return Core::Json::WriteTree(data);
}

}  // namespace Quorlin::Device
