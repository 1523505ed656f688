#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/private/GlResources.h"

namespace Engine {

/// What a draw asks of a shader beyond its material's keywords. Each is a macro in the source.
namespace DrawFeature {
enum : unsigned {
    Skinned = 1 << 0,
    Instanced = 1 << 1,
    ReceiveShadows = 1 << 2,
    ClipRect = 1 << 3,
    MaskShape = 1 << 4,
    MultiTexture = 1 << 5,
};
} // namespace DrawFeature

/// One linked variant of a pass.
class GlProgram : public GlResource {
public:
    struct Uniform {
        PropertyId id;
        GLint location = -1;
        GLenum type = 0;
        GLint count = 1;
        /// Samplers only.
        int textureUnit = -1;
        /// Kept by the device: the bytes of the floats last uploaded, when there were at most as many as it holds;
        /// `heldBytes` is 0 when they are not known.
        std::array<float, 16> held{};
        std::uint32_t heldBytes = 0;
    };

    /// Kept by the device: where the program's values came from when they were last uploaded.
    struct Uploads {
        /// The places where draws have found the values, each one of the device's sources for every uniform other
        /// than a sampler, in order.
        std::vector<std::vector<std::uint8_t>> layouts;
        /// The one of `layouts` that the values were last uploaded from, and the version of the block that each
        /// source's values then came from; 0 for a source not uploaded since.
        int layout = -1;
        std::array<std::uint64_t, 8> versions{};
        /// For each source, a count of the times that its values may have changed: one of them was uploaded or the
        /// layout changed. A draw that found that the program held its block's values at a count finds so again
        /// while the count and the block's version stay.
        std::array<std::uint64_t, 8> changes{};
    };

    /// Compiles on first use. A variant that fails is logged once and has the name 0.
    static GlProgram& Of(const Material& material, const ShaderPass& pass, unsigned features);

    GlProgram(const Shader& shader, const ShaderPass& pass, const std::string& defines);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram() override;

    GLuint name = 0;
    std::vector<Uniform> uniforms;
    /// Whether the program has these inputs, which the device gives to a draw.
    bool readsObjectToWorld = false;
    bool readsMainTexelSize = false;
    Uploads uploads;

private:
    void ListUniforms();
};

} // namespace Engine
