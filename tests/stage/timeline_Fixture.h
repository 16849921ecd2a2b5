#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/StageFixture.h"
#include "stage/scene/Node.h"
#include "stage/timeline/Timeline.h"
#include "stage/timeline/TimelineDirector.h"

namespace Quorlin::Stage::Testing {

/// A world with one director on a node "Director", and timelines read from text.
class TimelineTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        root = Node::Create("Director");
        director = root->AddComponent<TimelineDirector>();
    }

    /// Parses a timeline, failing the test on any fault of the text.
    Core::Shared<Timeline> Read(const std::string& text, const std::string& name = "Test") {
        std::vector<TemplateError> faults;
        auto timeline = Timeline::Parse(text, name, &faults);
        for (auto& fault : faults) ADD_FAILURE() << fault.file << ":" << fault.line << ": " << fault.reason;
        return timeline;
    }

    /// Puts the timeline on the director and binds the named tracks.
    void Load(const Core::Shared<Timeline>& timeline,
              std::initializer_list<std::pair<const char*, Core::Ref<Core::Object>>> bindings = {}) {
        director->SetTimeline(timeline);
        for (auto& [track, target] : bindings) director->SetGenericBinding(*timeline->FindTrack(track), target);
    }

    /// One frame of `delta` seconds.
    static void Frame(float delta = 0.1f) { Frames(1, delta); }

    Ref<Node> root;
    Ref<TimelineDirector> director;
};

}  // namespace Quorlin::Stage::Testing
