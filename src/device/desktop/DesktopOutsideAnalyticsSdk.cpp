/*
 * Both event calls meet in Record, which appends the event's name and parameters to the record
 * file under the name of the call.
 */
#include "device/desktop/DesktopOutsideAnalyticsSdk.h"

#include <variant>

namespace Quorlin::Device {

void DesktopOutsideAnalyticsSdk::EngineCustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Record("engineCustomEvent", name, parameters);
}

void DesktopOutsideAnalyticsSdk::LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Record("logAppEvent", name, parameters);
}

void DesktopOutsideAnalyticsSdk::Record(const char* call, const std::string& name,
                                        const AnalyticsParameters& parameters) const {
    auto values = Core::FieldTree::MakeMap();
    // The visit builds the tree from the type the parameter holds, so a number is not turned into
    // text. A key given twice keeps its last value.
    for (const auto& parameter : parameters)
        values.Members()[parameter.key] =
            std::visit([](const auto& value) { return Core::FieldTree(value); }, parameter.value);
    auto line = Core::FieldTree::MakeMap();
    line.Members()["name"] = Core::FieldTree(name);
    line.Members()["parameters"] = std::move(values);
    _file.Append(call, std::move(line));
}

}  // namespace Quorlin::Device
