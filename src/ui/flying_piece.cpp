/*
 * Copies a template onto the screen layer and pins it where a world point appears.
 */
#include "ui/flying_piece.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace BaseGame {

engine::SceneObject& SpawnFlyingPiece(const engine::SceneObject& pieceTemplate, engine::SceneObject& layerMember,
                                      engine::Vec3 world) {
    engine::Vec2 anchor{0.5f, 0.5f};
    if (auto* camera = engine::Camera::Main()) {
        // Viewport points and anchors both run from 0 to 1, so a point a quarter of the way across
        // gives x 0.25.
        engine::Vec3 viewport = camera->WorldToViewportPoint(world);
        anchor = {viewport.x, viewport.y};
    }
    engine::SceneObject& piece = layerMember.engine().Instantiate(pieceTemplate, &layerMember.root());
    auto* rect = piece.GetComponent<engine::RectTransform>();
    if (!rect) rect = &piece.AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    // Clears any offset copied from the template, so the piece sits exactly on its anchor.
    piece.SetLocalPosition({0, 0, 0});
    piece.SetActive(true);
    return piece;
}

}  // namespace BaseGame
