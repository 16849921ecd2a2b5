#pragma once

#include <gtest/gtest.h>

#include "framework/Juggler.h"
#include "framework/JugglerComponent.h"
#include "stage/StageFixture.h"
#include "stage/scene/Node.h"

namespace Quorlin::Core::Testing {

/// A fresh world with a started frame hub on its own node.
class HubTest : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        RestartHub();
    }
    /// Forgets every handler and queued call and starts a new hub node.
    void RestartHub(bool start = true) {
        Juggler::Reset();
        if (hubNode) hubNode->Destroy();
        hubNode = Stage::Node::Create("Juggler");
        hubNode->AddComponent<JugglerComponent>();
        if (start) Juggler::Execute();
    }
    JugglerComponent& HubComponent() { return *hubNode->GetComponent<JugglerComponent>(); }
    void TearDown() override {
        StageTest::TearDown();
        Juggler::Reset();
    }

    Ref<Stage::Node> hubNode;
};

}  // namespace Quorlin::Core::Testing
