/*
 * Builds a small tutorial scene in memory for the tool tests and takes it apart again. SetUp
 * starts the frame hub, points templates and clips at the project's content folder, creates the
 * cameras and nodes, and publishes them through the app content, so a derived fixture calls it
 * before making its tool. Tests then move time with Frames or Seconds and measure places with
 * InCanvas. Errors logged on the way are gathered and turned into test failures at the very end of
 * TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "framework/Juggler.h"
#include "framework/JugglerComponent.h"
#include "framework/app/AppContent.h"
#include "stage/animation/Clips.h"
#include "stage/canvas_Fixture.h"
#include "stage/render/Camera.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/World.h"
#include "ui/ContentTemplates.h"

namespace Quorlin::Game::Testing {

/// The boot scene's tutorial parts over the 1080 x 1920 canvas of the stage tests, seen by an
/// interface camera: the blocking object as the canvas's first child, the tutorial layer with the
/// dimming and the content layer, the mask canvas and its camera; the templates and clips as
/// content/ writes them, and a started frame hub.
class TutorialToolsTest : public Stage::Testing::CanvasFixture {
protected:
    // Steps of 5 ms let a test stop close to the end of a fade: 0.05 seconds is ten frames.
    static constexpr float Frame = 1.0f / 200;

    void SetUp() override {
        CanvasFixture::SetUp();
        Core::Log::SetEcho(false);
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            if (type == Core::LogType::Exception || type == Core::LogType::Error) errors.emplace_back(message);
        });
        // Drops any hub an earlier test left before the new component is made and started.
        Core::Juggler::Reset();
        Stage::Node::Create("Juggler")->AddComponent<Core::JugglerComponent>();
        Core::Juggler::Execute();
        Quorlin::Testing::UseContentTemplates();
        Stage::Clips::SetSource(
            [](std::string_view name) { return Read("content/clips/" + std::string(name) + ".clip"); });

        Stage::Camera::SetScreenSize({1080, 1920});
        auto eye = Stage::Node::Create("UICamera");
        eye->SetLocalPosition({0, 0, -10});
        uiCamera = eye->AddComponent<Stage::Camera>();
        canvas->SetCamera(uiCamera);

        // Created before the tutorial layer, so it lies beneath it and beneath whatever a test
        // adds later, and gets just the taps that nothing above takes.
        locker = Box("TutorialLocker", {0, 0})->NodeRef();
        Stretch(locker);
        locker->AddComponent<Stage::Image>();
        locker->SetActive(false);
        layer = Box("Tutorial", {0, 0})->NodeRef();
        Stretch(layer);
        hider = Box("Hider", {0, 0}, {0, 0}, layer)->NodeRef();
        Stretch(hider);
        auto dim = hider->AddComponent<Stage::RawImage>();
        // The dimming covers the whole canvas, so as a raycast target it would swallow the taps
        // meant for what lies under it.
        dim->SetRaycastTarget(false);
        dim->SetMaterial(Stage::ShaderMaterial::Create(Stage::ShaderMaterial::CutoutShader));
        hider->SetActive(false);
        contentLayer = Box("Content", {0, 0}, {0, 0}, layer)->NodeRef();
        Stretch(contentLayer);

        maskCanvas = Stage::Node::Create("MaskCanvas");
        maskCanvas->AddComponent<Stage::RectTransform>();
        maskCanvas->AddComponent<Stage::CanvasScaler>();
        auto maskEye = Stage::Node::Create("MaskCamera");
        maskEye->SetActive(false);
        maskCamera = maskEye->AddComponent<Stage::Camera>();
        maskCanvas->AddComponent<Stage::Canvas>()->SetCamera(maskCamera);
        Box("Holes", {0, 0}, {0, 0}, maskCanvas);
        maskCanvas->SetActive(false);

        content.UiCanvas = canvas;
        content.Cameras.Ui = uiCamera;
        content.Tutorial.NonGuiInteractionLocker = locker;
        content.Tutorial.Hider = hider;
        content.Tutorial.Layer = layer;
        content.Tutorial.ContentLayer = contentLayer;
        content.Tutorial.MaskTextures.Rect = "app/mask_rect";
        content.Tutorial.MaskCamera = maskCamera;
        content.Tutorial.MaskCanvas = maskCanvas;
        content.Tutorial.MaskImagePrefab = "app/TutorialMaskImage";
        // The content is published once its fields are filled, so no reader meets it half set.
        Core::AppContent::InitSingleton(content);
        Stage::Canvas::PrepareFrame();
    }
    // The log listener stays on until the scene and the hub are gone, so errors logged while they
    // are taken down count too. It captures this fixture and must be removed before the fixture
    // dies.
    void TearDown() override {
        Core::AppContent::Reset(&content);
        Stage::Clips::SetSource({});
        // Clips already read would otherwise be served to a later test that sets another source.
        Stage::Clips::ClearCache();
        Quorlin::Testing::ForgetContentTemplates();
        CanvasFixture::TearDown();
        Core::Juggler::Reset();
        Core::Log::SetListener({});
        Core::Log::SetEcho(true);
        // A guarded tween that lost its target, or a handler that threw, logs: none may.
        for (const auto& error : errors) ADD_FAILURE() << "logged: " << error;
    }

    // Gives nothing when the file can't be opened, but an empty string for an empty file. Paths
    // are relative to the working folder.
    static std::optional<std::string> Read(const std::string& path) {
        std::ifstream file(path);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // With anchors in opposite corners and no size delta, the node takes its parent's size,
    // whatever size its box was made with.
    static void Stretch(const Core::Ref<Stage::Node>& node) {
        auto rect = node->GetComponent<Stage::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Stage::World::Instance().Step(Frame);
    }
    // Rounds to the nearest frame, as a quotient just under 68 for 0.34 seconds would lose a frame
    // if cut off.
    static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / Frame))); }
    /// A point of the node in canvas units (the canvas is centred on the world origin at scale 1).
    glm::vec2 InCanvas(const Stage::Node& node, glm::vec3 local = {}) const {
        // Goes from the node's space to the world and from there into the canvas root's space,
        // then drops the depth.
        return glm::vec2(root->InverseTransformPoint(node.TransformPoint(local)));
    }

    std::vector<std::string> errors;
    Core::AppContent content;
    Core::Ref<Stage::Camera> uiCamera;
    Core::Ref<Stage::Camera> maskCamera;
    Core::Ref<Stage::Node> locker;
    Core::Ref<Stage::Node> layer;
    Core::Ref<Stage::Node> hider;
    Core::Ref<Stage::Node> contentLayer;
    Core::Ref<Stage::Node> maskCanvas;
};

}  // namespace Quorlin::Game::Testing
