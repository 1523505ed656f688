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
        /// Kept by the device: the version of the block whose value the program holds; 0 before the first upload.
        std::uint64_t uploaded = 0;
    };

    /// Compiles on first use. A variant that fails is logged once and has the name 0.
    static GlProgram& Of(const Material& material, const ShaderPass& pass, unsigned features);

    GlProgram(const Shader& shader, const ShaderPass& pass, const std::string& defines);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram() override;

    GLuint name = 0;
    std::vector<Uniform> uniforms;

private:
    void ListUniforms();
};

} // namespace Engine
