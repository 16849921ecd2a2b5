#include "stage/animation/ClipPose.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Log.h"
#include "stage/scene/Node.h"
#include "stage/scene/TextFields.h"

namespace Quorlin::Stage {
namespace {

// The shortest text each value reads back from exactly, written in place: a field track does it
// every frame it plays.
std::string JoinValues(const std::vector<float>& values) {
    std::string text;
    char number[32];
    for (float v : values) {
        if (!text.empty()) text += ' ';
        const auto written = std::to_chars(number, number + sizeof number, v);
        text.append(number, written.ptr);
    }
    return text;
}

/// The angles with the roll (z) set to `roll`, the rest of the rotation kept. Of the two angle
/// triples of a rotation, the one with pitch within +-90 degrees is used, so a node turned round
/// (yaw 180) keeps facing away rather than reading as pitched and rolled over.
glm::vec3 WithRoll(glm::vec3 angles, float roll) {
    const float pitch = angles.x > 180 ? angles.x - 360 : angles.x;
    if (std::abs(pitch) > 90) angles = {angles.x + 180, 180 - angles.y, angles.z + 180};
    return {angles.x, angles.y, roll};
}

void ApplyTrack(const ClipTrack& track, float time, Node& node, Component* component) {
    auto values = track.Sample(time);
    if (values.empty() && track.numeric) return;
    switch (track.kind) {
        case ClipTrack::Kind::Position: {
            glm::vec3 p = node.LocalPosition();
            for (std::size_t k = 0; k < std::min<std::size_t>(3, values.size()); ++k) p[int(k)] = values[k];
            node.SetLocalPosition(p);
            break;
        }
        case ClipTrack::Kind::Scale: {
            glm::vec3 s = values.size() == 1 ? glm::vec3(values[0]) : node.LocalScale();
            for (std::size_t k = 0; values.size() > 1 && k < std::min<std::size_t>(3, values.size()); ++k)
                s[int(k)] = values[k];
            node.SetLocalScale(s);
            break;
        }
        case ClipTrack::Kind::Rotation:
            if (values.size() == 1)
                node.SetLocalEulerAngles(WithRoll(node.LocalEulerAngles(), values[0]));
            else if (values.size() >= 3)
                node.SetLocalEulerAngles({values[0], values[1], values[2]});
            break;
        case ClipTrack::Kind::Active:
            if (!values.empty()) node.SetActive(values[0] > 0.5f);
            break;
        case ClipTrack::Kind::Field: {
            if (!component) break;
            auto* key = track.KeyAt(time);
            if (!track.numeric && !key) break;  // a text track without keys sets nothing
            TextFields::Values text{{track.field, track.numeric ? JoinValues(values) : key->text}};
            Core::Log::Guard([&] {
                TextFields reader(text);
                component->Bind(reader);
                component->OnFieldsChanged();
            });
            break;
        }
    }
}

}  // namespace

void ClipPose::Apply(const Clip& clip, float time, Node& root) {
    Targets targets;
    Apply(clip, time, root, targets);
}

void ClipPose::Apply(const Clip& clip, float time, Node& root, Targets& targets) {
    if (targets._clip != &clip || targets._root.Get() != &root || targets._targets.size() != clip.tracks.size()) {
        targets._clip = &clip;
        targets._root = Ref<Node>(&root);
        targets._targets.assign(clip.tracks.size(), {});
    }
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const auto& track = clip.tracks[i];
        auto& target = targets._targets[i];
        if (!target.node || target.node->IsDestroyed()) {
            target.node = track.path.empty() ? Ref<Node>(&root) : root.Find(track.path);
            target.component.Reset();
        }
        auto* node = target.node.Get();
        if (!node) continue;
        if (track.kind == ClipTrack::Kind::Field && (!target.component || target.component->IsDestroyed()))
            target.component = node->GetComponent(track.component);
        ApplyTrack(track, time, *node, target.component.Get());
        if (root.IsDestroyed()) return;
    }
}

}  // namespace Quorlin::Stage
