#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

class Material;
class PropertyBlock;
class Texture;

struct BatchVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
    /// Free for custom shaders.
    Vector2 uv1;
    /// 0 samples the batch's `texture`, 1 and up its `extraTextures`.
    float textureSlot = 0;
};

/// Nested masks. Every mode touches only pixels whose stencil value equals `level`, the number of masks around.
struct BatchStencil {
    enum class Mode {
        Off,
        /// Draws inside the masks.
        Test,
        /// Raises the value wherever the batch is not transparent: the start of a mask.
        Push,
        /// Lowers it again: the same geometry at the end of the mask, with `level` one higher than at the push.
        Pop,
    };
    Mode mode = Mode::Off;
    int level = 0;
    bool writeColor = true;

    bool operator==(const BatchStencil&) const = default;
};

/// Triangles made on the CPU and drawn in one call. It only borrows: what it points at must outlive the draw.
struct Batch {
    std::span<const BatchVertex> vertices;
    /// Empty when every three vertices are a triangle.
    std::span<const std::uint32_t> indices;
    /// From the vertices' space to the world, or on the screen to pixels from the bottom left.
    Matrix4 transform = Matrix4::Identity();
    /// Null for `Material::DefaultUi`.
    const Material* material = nullptr;
    /// Stands in for the material's "_MainTex".
    const Texture* texture = nullptr;
    /// Lets one call mix several textures, in shaders that use `SampleBatch`. Filled from the front.
    std::array<const Texture*, 3> extraTextures{};
    const PropertyBlock* properties = nullptr;
    /// In the vertices' space. Nothing is drawn outside it, and alpha fades over `clipSoftness` towards its edges.
    std::optional<Rect> clipRect;
    Vector2 clipSoftness;
    BatchStencil stencil;
};

} // namespace Engine
