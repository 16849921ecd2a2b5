/*
 * Registers the scene component and binds its cameras, containers and board layers from the
 * template's fields, after the base class has bound its own.
 */
#include "level/Match3ScreenScene.h"

#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(Match3ScreenScene);

void Match3ScreenScene::Bind(Core::Fields& fields) {
    BaseScreenScene::Bind(fields);
    REQUIRED(fields, bgCamera, bgContainer, boardCamera, board, poolContainer);
    // The references write straight into boardLayers while giving REQUIRED plain names.
    auto& underTiles = boardLayers.underTiles;
    auto& tiles = boardLayers.tiles;
    auto& extraTiles = boardLayers.extraTiles;
    auto& bar = boardLayers.bar;
    auto& sky = boardLayers.sky;
    auto& skyFx = boardLayers.skyFx;
    REQUIRED(fields, underTiles, tiles, extraTiles, bar, sky, skyFx);
}

}  // namespace Quorlin::Game
