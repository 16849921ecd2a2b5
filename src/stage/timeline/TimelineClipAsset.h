#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/templates/TemplateError.h"
#include "stage/timeline/TimelineBehaviour.h"

namespace Quorlin::Stage {

class Node;
class TimelineGraph;

/// What a clip of a timeline plays: the data a timeline file writes on the clip's line, kept as
/// a template, and the factory that makes the clip's behaviour for each graph.
class TimelineClipAsset : public Core::Object {
public:
    /// The registered type name, as written in timeline files.
    virtual std::string_view TypeName() const = 0;
    /// The fields a timeline file sets (`key=value`). Call the base first.
    virtual void Bind(Core::Fields& fields) { (void)fields; }
    /// The behaviour of this clip in a new graph: by default a copy of the template.
    virtual Core::Shared<TimelineBehaviour> CreatePlayable(TimelineGraph& graph, Node& owner) = 0;
    /// The clip's name when its line gives none.
    virtual std::string DefaultDisplayName() const { return std::string(TypeName()); }
    /// A `keys` ... `end` block written under the clip's line (its lines as they stand, the first
    /// being `firstLine` of `file`): true when the kind reads one, faults to `errors`.
    virtual bool ReadKeys(std::string_view text, std::string_view file, int firstLine,
                          std::vector<TemplateError>& errors) {
        (void)text, (void)file, (void)firstLine, (void)errors;
        return false;
    }
};

/// A clip asset whose behaviour is a copy of the `Data` template it holds; its fields are the
/// template's.
template <class Data>
class TimelineClipOf : public TimelineClipAsset {
public:
    Data& Template() { return *_template; }
    const Data& Template() const { return *_template; }
    void Bind(Core::Fields& fields) override { _template->Bind(fields); }
    Core::Shared<TimelineBehaviour> CreatePlayable(TimelineGraph& graph, Node& owner) override {
        (void)graph, (void)owner;
        return _template->Copy();
    }

private:
    Core::Shared<Data> _template = Core::MakeShared<Data>();
};

}  // namespace Quorlin::Stage

/// Inside a clip asset class: TIMELINE_CLIP(TimeMachineClip) names its type for timeline files.
/// Register it once in a source file with TIMELINE_REGISTER_CLIP (see TimelineRegistry.h).
#define TIMELINE_CLIP(Type)                                               \
public:                                                                   \
    static constexpr std::string_view StaticTypeName = #Type;             \
    std::string_view TypeName() const override { return StaticTypeName; } \
                                                                          \
private:
