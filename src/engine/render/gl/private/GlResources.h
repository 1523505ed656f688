#pragma once

#include "engine/render/GpuResource.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

namespace Engine {

class Mesh;
class Texture;

/// The attribute locations that the vertex prelude declares.
namespace Attribute {
enum : GLuint {
    Position = 0,
    Normal,
    Uv,
    Color,
    Bones,
    Weights,
    Uv1,
    TextureSlot,
    Instance
};
} // namespace Attribute

/// GL names die with their context, which an asset may outlive.
class GlResource : public GpuResource {
public:
    /// Called when a context starts or ends.
    static void OrphanAll();
    bool IsAlive() const { return m_Context == s_Context; }
    /// Counts the times that making or updating a copy bound something of its own: a texture to the active unit, a
    /// vertex array, a program. What the context had bound before may then be gone.
    static std::uint64_t BindingsDisturbed() { return s_Disturbed; }

    /// The slot's resource, made anew when it is missing or belongs to an earlier context.
    template <class T>
    static T& In(GpuSlot& slot) {
        if (!slot.resource || !static_cast<GlResource&>(*slot.resource).IsAlive())
            slot = {std::make_unique<T>(), true};
        return static_cast<T&>(*slot.resource);
    }

protected:
    static void DisturbBindings() { ++s_Disturbed; }

private:
    static inline int s_Context = 0;
    static inline std::uint64_t s_Disturbed = 0;
    int m_Context = s_Context;
};

class GlTexture : public GlResource {
public:
    /// The copies of the current context, with the bytes of their storage.
    struct Census {
        int textures = 0;
        int framebuffers = 0;
        std::size_t bytes = 0;
    };

    ~GlTexture() override;
    /// Brings the copy up to date. Disturbs only the active texture unit.
    static const GlTexture& Of(const Texture& texture);
    static const Census& Live();

    GLuint color = 0;
    /// Render targets only.
    GLuint depth = 0;
    GLuint framebuffer = 0;

private:
    void Upload(const Texture& texture);
    void MakeTarget(const Texture& texture);
    void Store(std::size_t bytes);

    std::size_t m_Bytes = 0;
};

class GlMesh : public GlResource {
public:
    ~GlMesh() override;
    /// Brings the copy up to date, which may bind its vertex array, and gives the vertex array.
    static GLuint VertexArrayOf(const Mesh& mesh);

private:
    void Upload(const Mesh& mesh);

    GLuint m_VertexArray = 0;
    GLuint m_Vertices = 0;
    GLuint m_Indices = 0;
};

/// Enables an attribute of the bound vertex array, read from the bound buffer. Bytes read as fractions.
void DescribeAttribute(GLuint location, GLint components, GLenum type, GLsizei stride, std::size_t offset);

inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace Engine
