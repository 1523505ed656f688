#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a sprite in its transform's xy plane, with its pivot at the origin. It needs no material.
class SpriteRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, DrawList& list) override;

    Ptr<Sprite> sprite;
    Color color = Color::White();

private:
    Rect LocalRect() const;

    std::array<BatchVertex, 6> m_Vertices;
};

} // namespace Engine
