/*
 * Answers each query from the override while one is set, and otherwise from the live level screen
 * or round view, looked up anew on each call so that no reference is kept between pages. With
 * neither present the queries return empty values or false, except the making of a tile view,
 * which throws.
 */
#include "level/views/LevelViewScene.h"

#include <stdexcept>

#include "level/LevelRoundView.h"
#include "level/Match3Screen.h"
#include "level/views/tiles/BaseMjTileView.h"

namespace Quorlin::Game {

Match3ScreenScene::BoardLayers LevelViewScene::Layers() {
    if (_override) return _override->layers;
    auto screen = Match3Screen::Instance();
    return screen ? screen->BoardLayers() : Match3ScreenScene::BoardLayers{};
}

Core::Ref<Stage::Camera> LevelViewScene::BoardCamera() {
    if (_override) return _override->camera;
    auto screen = Match3Screen::Instance();
    return screen ? screen->BoardCamera() : Core::Ref<Stage::Camera>();
}

Core::Shared<BaseMjTileView> LevelViewScene::CreateTileView(Engines::MjTile& tile, Core::Ref<Stage::Node> layer) {
    // An override without a maker falls through to the round view, so a test that makes tiles but
    // sets only layers still needs a round view.
    if (_override && _override->createTileView) return _override->createTileView(tile, std::move(layer));
    auto roundView = LevelRoundView::instance();
    if (!roundView) throw std::logic_error("tile views are made while a round view loads");
    return roundView->CreateTileView(tile, std::move(layer));
}

bool LevelViewScene::IsFirstPageLoading() {
    if (_override) return _override->firstPageLoading;
    auto roundView = LevelRoundView::instance();
    return roundView && roundView->IsFirstPageLoading();
}

std::vector<int> LevelViewScene::UsedMarkIds() {
    if (_override) return _override->usedMarkIds;
    auto roundView = LevelRoundView::instance();
    auto round = roundView ? roundView->LevelRound() : Core::Ref<LumoraLevelRound>();
    return round ? round->MarksInfo().UsedMarkIds() : std::vector<int>{};
}

}  // namespace Quorlin::Game
