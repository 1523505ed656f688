/*
 * Keeps the GL copies of textures and meshes in step with the data in memory. GlTexture::Of and
 * GlMesh::VertexArrayOf find the copy in the asset's slot and upload only if its stale mark was
 * set, clearing the mark. A plain texture then stores its pixels, while a render target gains a
 * framebuffer once. A shared census of live textures, framebuffers and bytes is kept as copies
 * come and go. Uploads change GL bindings, so they call DisturbBindings to make the device forget
 * what it remembers as bound.
 */
#include "engine/render/gl/private/GlResources.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

GLint ToGl(TextureWrap wrap) {
    // Indexed by the enum's values, so the order must follow TextureWrap; at throws for a value
    // outside it.
    constexpr std::array MODES{GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
    return MODES.at(static_cast<std::size_t>(wrap));
}

void SetSampling(TextureFilter filter, TextureWrap u, TextureWrap v) {
    constexpr std::array MINIFICATION{GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MINIFICATION.at(static_cast<std::size_t>(filter)));
    // Magnification has no mipmap modes, so Trilinear falls back to linear here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGl(u));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGl(v));
}

void StorePixels(const Texture& texture, const void* pixels) {
    const bool rgba = texture.Format() == TextureFormat::Rgba8;
    // Rows are packed without padding. With GL's default alignment of 4, a one-byte texture 3
    // pixels wide would be read as 4 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, texture.Width(), texture.Height(), 0,
                 rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels);
    // The single byte is stored as red, then routed to alpha, with the colour channels fixed at
    // one. This matches what GetPixel returns.
    if (texture.Format() == TextureFormat::Alpha8) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

GlTexture::Census live;

/// Mipmaps add a third to a picture.
std::size_t StorageOf(const Texture& texture) {
    const std::size_t pixels = std::size_t(texture.Width()) * texture.Height() * texture.BytesPerPixel();
    // A 256 by 256 Rgba8 picture takes 262144 bytes, or 349525 with mipmaps. Render targets get
    // none, as Upload caps their filter.
    return texture.Filter() == TextureFilter::Trilinear && !texture.IsRenderTarget() ? pixels + pixels / 3 : pixels;
}

/// A depth and stencil buffer takes four bytes a pixel.
std::size_t DepthStorageOf(const Texture& texture) {
    return std::size_t(texture.Width()) * texture.Height() * 4;
}

// The layout that GlMesh::Upload describes to GL by offsets. The defaults serve streams that a
// mesh leaves empty or short.
struct MeshVertex {
    Vector3 position;
    Vector3 normal = Vector3::Up();
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
    BoneWeights skin;
};

// The positions set the vertex count, so no other stream may be longer: fill writes a vertex for
// every element it is given.
std::vector<MeshVertex> Interleave(const MeshData& data) {
    std::vector<MeshVertex> vertices(data.positions.size());
    const auto fill = [&](const auto& stream, auto member) {
        for (std::size_t i = 0; i < stream.size(); ++i)
            vertices[i].*member = std::remove_reference_t<decltype(vertices[i].*member)>(stream[i]);
    };
    fill(data.positions, &MeshVertex::position);
    fill(data.normals, &MeshVertex::normal);
    fill(data.uvs, &MeshVertex::uv);
    fill(data.colors, &MeshVertex::color);
    fill(data.boneWeights, &MeshVertex::skin);
    return vertices;
}

} // namespace

GlTexture::~GlTexture() {
    // After OrphanAll the census has restarted from zero, so an old copy must not subtract its
    // share.
    if (!IsAlive())
        return;
    // GL ignores the name 0, so parts that were never made need no test here.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &color);
    glDeleteTextures(1, &depth);
    live.textures -= (color != 0) + (depth != 0);
    live.framebuffers -= framebuffer != 0;
    live.bytes -= m_Bytes;
}

const GlTexture::Census& GlTexture::Live() {
    return live;
}

void GlResource::OrphanAll() {
    ++s_Context;
    live = {};
}

void GlTexture::Store(std::size_t bytes) {
    // A shrinking copy makes the unsigned difference wrap, and the addition wraps it back: going
    // from 40 to 10 bytes takes a total of 100 to 70.
    live.bytes += bytes - m_Bytes;
    m_Bytes = bytes;
}

const GlTexture& GlTexture::Of(const Texture& texture) {
    auto& copy = In<GlTexture>(texture.Gpu());
    if (std::exchange(texture.Gpu().stale, false))
        copy.Upload(texture);
    return copy;
}

void GlTexture::Upload(const Texture& texture) {
    if (!color) {
        glGenTextures(1, &color);
        ++live.textures;
    }
    DisturbBindings();
    glBindTexture(GL_TEXTURE_2D, color);
    if (texture.IsRenderTarget()) {
        // A mipmap filter on a texture without mipmaps would leave it incomplete. The minimum
        // relies on Trilinear being the highest value.
        SetSampling(std::min(texture.Filter(), TextureFilter::Bilinear), texture.WrapU(), texture.WrapV());
        // Later uploads of a target refresh its sampling alone and keep what was drawn into it.
        if (!framebuffer)
            MakeTarget(texture);
        return;
    }
    SetSampling(texture.Filter(), texture.WrapU(), texture.WrapV());
    StorePixels(texture, texture.Bytes().data());
    Store(StorageOf(texture));
    // Must follow StorePixels, since the smaller levels are computed from the base level.
    if (texture.Filter() == TextureFilter::Trilinear)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::MakeTarget(const Texture& texture) {
    // Zeros give a new target defined contents; a null pointer would leave them undefined.
    const std::vector<std::uint8_t> blank(std::size_t(texture.Width()) * texture.Height() * texture.BytesPerPixel());
    StorePixels(texture, blank.data());

    // Attached through the read binding, because this can happen in the middle of drawing to another target.
    glGenFramebuffers(1, &framebuffer);
    ++live.framebuffers;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    // The cast holds because Upload comes here for render targets alone, so a class that answers
    // true to IsRenderTarget must be a RenderTexture.
    const bool hasDepth = static_cast<const RenderTexture&>(texture).HasDepth();
    Store(StorageOf(texture) + (hasDepth ? DepthStorageOf(texture) : 0));
    if (!hasDepth)
        return;
    // Depth is a texture, not a renderbuffer, because BindTexture gives it to shaders as the
    // shadow map or camera depth.
    glGenTextures(1, &depth);
    ++live.textures;
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
    SetSampling(TextureFilter::Point, TextureWrap::Clamp, TextureWrap::Clamp);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

GlMesh::~GlMesh() {
    if (!IsAlive())
        return;
    glDeleteVertexArrays(1, &m_VertexArray);
    glDeleteBuffers(1, &m_Vertices);
    glDeleteBuffers(1, &m_Indices);
}

GLuint GlMesh::VertexArrayOf(const Mesh& mesh) {
    auto& copy = In<GlMesh>(mesh.Gpu());
    if (std::exchange(mesh.Gpu().stale, false))
        copy.Upload(mesh);
    return copy.m_VertexArray;
}

void GlMesh::Upload(const Mesh& mesh) {
    // The names are made once and reused, so a changed mesh keeps its vertex array.
    if (!m_VertexArray) {
        glGenVertexArrays(1, &m_VertexArray);
        glGenBuffers(1, &m_Vertices);
        glGenBuffers(1, &m_Indices);
    }
    const std::vector<MeshVertex> vertices = Interleave(mesh.Data());
    const std::span indices(mesh.Data().indices);
    DisturbBindings();
    // Bound before the buffers, because the vertex array records the index buffer binding, and
    // each attribute records the vertex buffer bound when it is described.
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);

    DescribeAttribute(Attribute::Position, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    DescribeAttribute(Attribute::Normal, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    DescribeAttribute(Attribute::Uv, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    DescribeAttribute(Attribute::Color, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    DescribeAttribute(Attribute::Bones, 4, GL_UNSIGNED_SHORT, sizeof(MeshVertex), offsetof(MeshVertex, skin.bones));
    DescribeAttribute(Attribute::Weights, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, skin.weights));
}

void DescribeAttribute(GLuint location, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Only unsigned bytes are normalised: a colour byte of 255 reaches the shader as 1.0, while a
    // bone index of 3 stays 3.0.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride, BufferOffset(offset));
}

} // namespace Engine
