#include "engine/render/gl/GraphicsDevice.h"

#include "engine/math/Floats4.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/private/GlProgram.h"
#include "engine/window/Screen.h"

#include <bit>
#include <cstring>

namespace Engine {
namespace {

GraphicsDevice* currentDevice = nullptr;
// Set and cleared by the off-screen window that it opens, which outlives the process resets between tests.
std::function<void()> opener;

const PropertyId ObjectToWorldId = "_ObjectToWorld";
const PropertyId TargetSizeId = "_TargetSize";
const PropertyId MainTexId = "_MainTex";
const PropertyId MainTexelSizeId = "_MainTexelSize";
const PropertyId ClipRectId = "_ClipRect";
const PropertyId ClipSoftnessId = "_ClipSoftness";
const PropertyId ShadowMapId = "_ShadowMap";
const PropertyId CameraDepthId = "_CameraDepthTexture";
const std::array<PropertyId, 3> BatchTextureIds{"_BatchTex1", "_BatchTex2", "_BatchTex3"};

constexpr GLuint MATRIX_COLUMNS = 4;

/// Colour source and destination, then alpha's, for each blend mode. Alpha accumulates coverage, so that a target can
/// be shown in turn.
constexpr std::array<std::array<GLenum, 4>, 5> BLEND_FACTORS{{
    {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},
    {GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE},
}};

constexpr std::array<GLenum, 4> STENCIL_OPERATIONS{GL_KEEP, GL_KEEP, GL_INCR, GL_DECR};

void SetCapability(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

int ComponentsOf(GLenum type) {
    switch (type) {
    case GL_FLOAT_VEC2:
        return 2;
    case GL_FLOAT_VEC3:
        return 3;
    case GL_FLOAT_VEC4:
        return 4;
    case GL_FLOAT_MAT4:
        return 16;
    default:
        return 1;
    }
}

/// The version given to the uniforms that no source holds, which are given zeros. Versions of blocks are never this.
constexpr std::uint64_t ZEROS_UPLOADED = std::numeric_limits<std::uint64_t>::max();

/// Where a draw looks for an input, in turn: the device's own block, the draw's, the material, the view, the globals.
/// An input that none holds is zero.
namespace InputSource {
enum : std::uint8_t {
    Draw,
    Block,
    Material,
    View,
    Globals,
    None
};
} // namespace InputSource
constexpr std::size_t SOURCES = InputSource::None + 1;
static_assert(SOURCES <= std::tuple_size_v<decltype(GlProgram::Uploads::versions)>);

/// Calls `use` with the size of the floats as a constant for the sizes that values mostly have: a float, a vector of
/// two, three or four, or a matrix; else with `std::dynamic_extent`.
template <class Use>
decltype(auto) WithSize(std::span<const float> floats, const Use& use) {
    switch (floats.size_bytes()) {
    case sizeof(float):
        return use(std::integral_constant<std::size_t, sizeof(float)>());
    case 2 * sizeof(float):
        return use(std::integral_constant<std::size_t, 2 * sizeof(float)>());
    case 3 * sizeof(float):
        return use(std::integral_constant<std::size_t, 3 * sizeof(float)>());
    case sizeof(Vector4):
        return use(std::integral_constant<std::size_t, sizeof(Vector4)>());
    case sizeof(Matrix4):
        return use(std::integral_constant<std::size_t, sizeof(Matrix4)>());
    default:
        return use(std::integral_constant<std::size_t, std::dynamic_extent>());
    }
}

/// Whether the program holds these floats in the uniform already, bit for bit; if not, they are kept as the ones that
/// it will.
bool IsHeld(GlProgram::Uniform& uniform, std::span<const float> floats) {
    const std::size_t bytes = floats.size_bytes();
    if (bytes > sizeof(uniform.held)) {
        uniform.heldBytes = 0;
        return false;
    }
    return WithSize(floats, [&](auto size) {
        constexpr std::size_t SIZE = decltype(size)::value;
        if constexpr (SIZE == std::dynamic_extent) {
            if (uniform.heldBytes == bytes && std::memcmp(uniform.held.data(), floats.data(), bytes) == 0)
                return true;
            std::memcpy(uniform.held.data(), floats.data(), bytes);
        } else {
            if (uniform.heldBytes == SIZE && SameBits<SIZE>(uniform.held.data(), floats.data()))
                return true;
            std::memcpy(uniform.held.data(), floats.data(), SIZE);
        }
        uniform.heldBytes = static_cast<std::uint32_t>(bytes);
        return false;
    });
}

/// Uploads the entry's value, or zeros without one, unless the program holds it already, and tells whether it did. A
/// value shorter than an array covers the front of it, as it would again.
bool SetUniform(GlProgram::Uniform& uniform, const PropertyBlock::Entry* entry) {
    static constexpr std::array<float, 16> ZEROS{};
    const int components = ComponentsOf(uniform.type);
    std::span<const float> numbers;
    if (entry)
        numbers = entry->numbers.empty() ? std::span(&entry->vector.x, 4) : std::span(entry->numbers);
    if (std::ssize(numbers) < components)
        numbers = ZEROS;

    const GLsizei count = std::min<GLsizei>(uniform.count, numbers.size() / components);
    const bool whole = uniform.type != GL_INT && uniform.type != GL_BOOL;
    if (IsHeld(uniform, numbers.first(whole ? std::size_t(count) * components : 1)))
        return false;
    switch (uniform.type) {
    case GL_FLOAT:
        glUniform1fv(uniform.location, count, numbers.data());
        break;
    case GL_FLOAT_VEC2:
        glUniform2fv(uniform.location, count, numbers.data());
        break;
    case GL_FLOAT_VEC3:
        glUniform3fv(uniform.location, count, numbers.data());
        break;
    case GL_FLOAT_VEC4:
        glUniform4fv(uniform.location, count, numbers.data());
        break;
    case GL_FLOAT_MAT4:
        glUniformMatrix4fv(uniform.location, count, GL_FALSE, numbers.data());
        break;
    case GL_INT:
    case GL_BOOL:
        glUniform1i(uniform.location, Math::TruncateToInt(numbers.front()));
        break;
    }
    return true;
}

/// Whether a value has the bits that the device's own block was last given, if it was given one.
template <class T>
bool HoldsBits(const std::optional<T>& kept, const T& value) {
    return kept && SameBits<sizeof(T)>(&*kept, &value);
}

unsigned FeaturesOf(const Batch& batch) {
    const bool shapesMask =
        batch.stencil.mode == BatchStencil::Mode::Push || batch.stencil.mode == BatchStencil::Mode::Pop;
    return (batch.clipRect ? DrawFeature::ClipRect : 0) | (shapesMask ? DrawFeature::MaskShape : 0) |
           (batch.extraTextures.front() ? DrawFeature::MultiTexture : 0);
}

void BlitFramebuffer(const Rect& from, const Rect& to) {
    glBlitFramebuffer(from.x, from.y, from.XMax(), from.YMax(), to.x, to.y, to.XMax(), to.YMax(), GL_COLOR_BUFFER_BIT,
                      from.Size() == to.Size() ? GL_NEAREST : GL_LINEAR);
}

} // namespace

/// Where one draw finds its shader inputs.
struct GraphicsDevice::Inputs {
    const Material& material;
    const PropertyBlock* block = nullptr;
    const Texture* mainTexture = nullptr;
    std::array<const Texture*, 3> extraTextures{};
};

/// Where a draw finds one input: the entry and the source that holds it, or neither.
struct GraphicsDevice::Source {
    std::uint8_t source = InputSource::None;
    const PropertyBlock::Entry* entry = nullptr;
};

/// A draw's program and where it finds each of the program's inputs, with the layouts and keywords that they were
/// found from: while those stay, every entry stays where it was found and no other source gains one before it.
struct GraphicsDevice::Binding {
    struct Value {
        GlProgram::Uniform* uniform;
        Source source;
    };

    GlProgram* program = nullptr;
    /// The program's uniforms other than its samplers, by source and then in the program's order, with where each
    /// source's run ends; then its samplers in order.
    std::vector<Value> values;
    std::array<std::uint32_t, SOURCES> valuesEnd{};
    std::vector<Value> textures;
    /// Which of the program's layouts of sources the values follow.
    int layout = -1;
    /// For each source, the version of the block and the program's count of changes there when the program was
    /// last found to hold the block's values; mutable, as the binding's own memory of the program.
    struct Held {
        std::uint64_t version = 0;
        std::uint64_t changes = 0;
    };
    mutable std::array<Held, SOURCES> held{};
    Source mainTexture;
    std::uint64_t materialLayout = 0;
    std::uint64_t materialKeywords = 0;
    std::uint64_t globalKeywords = 0;
    std::uint64_t blockLayout = 0;
    std::uint64_t drawLayout = 0;
    std::uint64_t viewLayout = 0;
    std::uint64_t globalsLayout = 0;
};

/// The bindings of the pairs of material and block drawn with each pass and features. One of a material or block
/// that is gone is never asked for again, unless another takes its address, whose layout then tells it apart.
class GraphicsDevice::Bindings {
public:
    struct Key {
        const ShaderPass* pass = nullptr;
        const Material* material = nullptr;
        const PropertyBlock* block = nullptr;
        unsigned features = 0;

        bool operator==(const Key&) const = default;
    };

    /// Every binding is forgotten when there are this many.
    static constexpr std::size_t LIMIT = 4096;

    Binding& At(const Key& key) {
        // Most draws of a frame were drawn with the same key in the one before: a look in a small table of the keys
        // last found spares the map's hashing.
        Recent& recent = m_Recent[RecentSlot(key)];
        if (recent.binding && recent.key == key)
            return *recent.binding;
        auto found = m_Bindings.find(key);
        if (found == m_Bindings.end()) {
            if (m_Bindings.size() >= LIMIT) {
                m_Bindings.clear();
                m_Recent.fill({});
            }
            found = m_Bindings.try_emplace(key).first;
        }
        recent = {key, &found->second};
        return found->second;
    }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const {
            std::size_t hash = std::hash<const void*>()(key.pass);
            for (const std::size_t part : {std::hash<const void*>()(key.material), std::hash<const void*>()(key.block),
                                           std::size_t{key.features}})
                hash = (hash ^ part) * 0x100000001b3u;
            return hash;
        }
    };
    struct Recent {
        Key key;
        Binding* binding = nullptr;
    };
    static constexpr int RECENT_BITS = 8;

    static std::size_t RecentSlot(const Key& key) {
        const auto bits = [](const void* address) { return reinterpret_cast<std::uintptr_t>(address); };
        const std::uint64_t mixed =
            (bits(key.pass) ^ (bits(key.material) >> 4) ^ (bits(key.block) >> 8) ^ key.features) * 0x9E3779B97F4A7C15u;
        return static_cast<std::size_t>(mixed >> (64 - RECENT_BITS));
    }

    std::array<Recent, std::size_t{1} << RECENT_BITS> m_Recent{};
    std::unordered_map<Key, Binding, Hash> m_Bindings;
};

GraphicsDevice::GraphicsDevice() : m_Bindings(std::make_unique<Bindings>()) {
    GlResource::OrphanAll();
    currentDevice = this;
    for (unsigned* buffer : {&m_BatchVertices, &m_BatchIndices, &m_Instances, &m_Bones})
        glGenBuffers(1, buffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_Bones);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);

    glGenSamplers(1, &m_ShadowSampler);
    glSamplerParameteri(m_ShadowSampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(m_ShadowSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    glGenVertexArrays(1, &m_EmptyVertexArray);
    glGenVertexArrays(1, &m_BatchVertexArray);
    glBindVertexArray(m_BatchVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_BatchVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_BatchIndices);
    DescribeAttribute(Attribute::Position, 3, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, position));
    DescribeAttribute(Attribute::Color, 4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, color));
    DescribeAttribute(Attribute::Uv, 2, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, uv));
    DescribeAttribute(Attribute::Uv1, 2, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, uv1));
    DescribeAttribute(Attribute::TextureSlot, 1, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, textureSlot));
    glVertexAttrib3f(Attribute::Normal, 0, 0, -1);
}

// The context frees every GL name when it ends.
GraphicsDevice::~GraphicsDevice() {
    GlResource::OrphanAll();
    currentDevice = nullptr;
}

GraphicsDevice* GraphicsDevice::Current() {
    if (!currentDevice && opener)
        std::exchange(opener, nullptr)();
    return currentDevice;
}

GraphicsDevice* GraphicsDevice::Opened() {
    return currentDevice;
}

void GraphicsDevice::SetOpener(std::function<void()> open) {
    opener = std::move(open);
}

std::string GraphicsDevice::Name() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

const RenderTexture& GraphicsDevice::ScreenTarget() {
    if (!m_Screen || m_Screen->Width() != Screen::Width() || m_Screen->Height() != Screen::Height())
        m_Screen = Make<RenderTexture>(Screen::Width(), Screen::Height());
    return *m_Screen;
}

void GraphicsDevice::Present() {
    const RenderTexture& screen = ScreenTarget();
    SetTarget(screen);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    CopyFrom(screen, screen.PixelRect());
}

void GraphicsDevice::Flush() {
    glFlush();
}

void GraphicsDevice::SetTarget(const RenderTexture& target) {
    SetTarget(target, target.PixelRect());
}

void GraphicsDevice::SetTarget(const RenderTexture& target, const Rect& pixels) {
    m_TargetPixels = pixels;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GlTexture::Of(target).framebuffer);
    glViewport(pixels.x, pixels.y, pixels.width, pixels.height);
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
    m_DrawProperties.SetVector(TargetSizeId, {pixels.width, pixels.height, 1 / pixels.width, 1 / pixels.height});
}

void GraphicsDevice::ClearColor(const Color& color) {
    SetColorWrite(true);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::ClearDepthAndStencil() {
    glDepthMask(GL_TRUE);
    if (m_PassState)
        m_PassState->depthWrite = true;
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GraphicsDevice::Draw(const DrawList::Item& item) {
    const Material& material = item.GetMaterial();
    m_UploadedBones = nullptr;
    for (const ShaderPass& pass : material.GetShader()->passes) {
        if (!pass.IsShadowCaster() && material.Draws(pass))
            DrawPass(item, pass);
    }
}

void GraphicsDevice::DrawShadow(const DrawList::Item& item) {
    const Material& material = item.GetMaterial();
    m_UploadedBones = nullptr;
    for (const ShaderPass& pass : material.GetShader()->passes) {
        if (pass.IsShadowCaster() && material.Draws(pass))
            DrawPass(item, pass);
    }
}

void GraphicsDevice::DrawPass(const DrawList::Item& item, const ShaderPass& pass) {
    if (item.mesh.mesh)
        DrawMesh(item.mesh, pass);
    else
        DrawBatch(item.batch, item.GetMaterial(), pass);
}

void GraphicsDevice::DrawMesh(const MeshDraw& draw, const ShaderPass& pass) {
    const unsigned features = (draw.bones.empty() ? 0 : DrawFeature::Skinned) |
                              (draw.instances.empty() ? 0 : DrawFeature::Instanced) |
                              (draw.receiveShadows && view.shadowMap ? DrawFeature::ReceiveShadows : 0);
    SetObjectToWorld(draw.transform);
    if (!UseProgram({*draw.material, draw.properties}, pass, features))
        return;
    SetPassState(StateOf(*draw.material, pass, m_ObjectToWorld->mirrored));
    SetStencil({.writeColor = !pass.IsShadowCaster()});
    // An item's passes share its bones.
    if (!draw.bones.empty() && draw.bones.data() != std::exchange(m_UploadedBones, draw.bones.data())) {
        glBufferData(GL_UNIFORM_BUFFER, Mesh::MAX_BONES * sizeof(Matrix4), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, draw.bones.size_bytes(), draw.bones.data());
    }
    BindVertexArray(GlMesh::VertexArrayOf(*draw.mesh));
    if (!draw.instances.empty())
        UploadInstances(draw.instances);

    const SubMesh& part = draw.mesh->Data().subMeshes.at(draw.subMesh);
    const std::size_t copies = std::max<std::size_t>(draw.instances.size(), 1);
    glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                            BufferOffset(part.firstIndex * sizeof(std::uint32_t)), copies);
    Count(part.indexCount * copies);
}

void GraphicsDevice::SetObjectToWorld(const Matrix4& transform) {
    // The passes of an item, and most of a canvas's batches, share their transform.
    if (m_ObjectToWorld && SameBits<sizeof(Matrix4)>(&m_ObjectToWorld->transform, &transform))
        return;
    m_ObjectToWorld = {transform, transform.Determinant() < 0};
    m_ObjectToWorldGiven = false;
}

void GraphicsDevice::UploadInstances(std::span<const Matrix4> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    for (GLuint column = 0; column < MATRIX_COLUMNS; ++column) {
        DescribeAttribute(Attribute::Instance + column, 4, GL_FLOAT, sizeof(Matrix4), column * sizeof(Vector4));
        glVertexAttribDivisor(Attribute::Instance + column, 1);
    }
}

void GraphicsDevice::DrawBatch(const Batch& batch, const Material& material, const ShaderPass& pass) {
    SetObjectToWorld(batch.transform);
    if (const auto& clip = batch.clipRect) {
        m_DrawProperties.SetVector(ClipRectId, {clip->x, clip->y, clip->XMax(), clip->YMax()});
        m_DrawProperties.SetVector(ClipSoftnessId, Vector4(Vector3(batch.clipSoftness)));
    }
    if (!UseProgram({material, batch.properties, batch.texture, batch.extraTextures}, pass, FeaturesOf(batch)))
        return;
    SetPassState(StateOf(material, pass, m_ObjectToWorld->mirrored));
    SetStencil(batch.stencil);

    BindVertexArray(m_BatchVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_BatchVertices);
    glBufferData(GL_ARRAY_BUFFER, batch.vertices.size_bytes(), batch.vertices.data(), GL_STREAM_DRAW);
    if (batch.indices.empty()) {
        glDrawArrays(GL_TRIANGLES, 0, batch.vertices.size());
        Count(batch.vertices.size());
        return;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, batch.indices.size_bytes(), batch.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT, nullptr);
    Count(batch.indices.size());
}

void GraphicsDevice::DrawFullScreen(const Material& material, int passIndex, const Texture* source) {
    const ShaderPass& pass = material.GetShader()->passes.at(passIndex);
    if (!UseProgram({material, nullptr, source}, pass, 0))
        return;
    PassState state = StateOf(material, pass, false);
    state.cull = CullMode::Off;
    // A picture covers everything; the sky, which has no source, only what is still empty.
    state.depthTest = source == nullptr;
    SetPassState(state);
    SetStencil({});
    BindVertexArray(m_EmptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(3);
}

void GraphicsDevice::CopyFrom(const RenderTexture& source, const Rect& pixels) {
    SetColorWrite(true);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GlTexture::Of(source).framebuffer);
    BlitFramebuffer(pixels, m_TargetPixels);
}

Bitmap GraphicsDevice::ReadPixels(const RenderTexture& source) {
    Bitmap bitmap = Bitmap::Filled(source.Width(), source.Height(), {});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GlTexture::Of(source).framebuffer);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void GraphicsDevice::WarmUp(const Material& material) {
    for (const ShaderPass& pass : material.GetShader()->passes) {
        const unsigned shadows = pass.IsShadowCaster() ? 0 : DrawFeature::ReceiveShadows;
        for (const unsigned features : {0u, shadows, shadows | DrawFeature::Skinned})
            GlProgram::Of(material, pass, features);
    }
}

bool GraphicsDevice::UseProgram(const Inputs& inputs, const ShaderPass& pass, unsigned features) {
    const Binding* binding = &Bind(inputs, pass, features);
    GlProgram& program = *binding->program;
    if (!program.name)
        return false;
    UseGlProgram(program.name);
    GiveDrawInputs(program, inputs, *binding);
    // The device's own block gains each of its inputs with the first draw whose program reads it.
    if (binding->drawLayout != m_DrawProperties.Layout())
        binding = &Bind(inputs, pass, features);

    // The program holds the values of a source's block as it was when they were last uploaded, while every draw
    // since found its values where this one does. Most come from the view, the material or the globals, unchanged
    // since the last draw.
    GlProgram::Uploads& uploads = program.uploads;
    if (uploads.layout != binding->layout) {
        uploads.layout = binding->layout;
        uploads.versions.fill(0);
        for (std::uint64_t& changes : uploads.changes)
            ++changes;
    }
    const std::array<const PropertyBlock*, SOURCES - 1> blocks{&m_DrawProperties, inputs.block, &inputs.material,
                                                               &view.properties, &Shader::Globals()};
    std::uint32_t begin = 0;
    for (std::size_t source = 0; source < SOURCES; ++source) {
        const std::uint32_t end = binding->valuesEnd[source];
        if (begin == end)
            continue;
        const std::uint64_t version = source < blocks.size() ? blocks[source]->Version() : ZEROS_UPLOADED;
        // Several blocks may hold the same values, as the copies of one material that characters draw with do: a
        // draw whose block the program was found to hold is not compared again until a value of the source changes.
        Binding::Held& held = binding->held[source];
        if (std::exchange(uploads.versions[source], version) != version &&
            (held.version != version || held.changes != uploads.changes[source])) {
            bool uploaded = false;
            for (std::uint32_t value = begin; value < end; ++value)
                uploaded |= SetUniform(*binding->values[value].uniform, binding->values[value].source.entry);
            if (uploaded)
                ++uploads.changes[source];
            held = {version, uploads.changes[source]};
        }
        begin = end;
    }
    for (const auto& [uniform, source] : binding->textures)
        BindTexture(inputs, uniform->id, uniform->textureUnit, source);
    return true;
}

const GraphicsDevice::Binding& GraphicsDevice::Bind(const Inputs& inputs, const ShaderPass& pass, unsigned features) {
    Binding& binding = m_Bindings->At({&pass, &inputs.material, inputs.block, features});
    if (!Holds(binding, inputs))
        Resolve(binding, inputs, pass, features);
    return binding;
}

bool GraphicsDevice::Holds(const Binding& binding, const Inputs& inputs) const {
    return binding.program && binding.materialLayout == inputs.material.Layout() &&
           binding.blockLayout == (inputs.block ? inputs.block->Layout() : 0) &&
           binding.drawLayout == m_DrawProperties.Layout() && binding.viewLayout == view.properties.Layout() &&
           binding.globalsLayout == Shader::Globals().Layout() &&
           binding.materialKeywords == inputs.material.Keywords().Serial() &&
           binding.globalKeywords == Shader::GlobalKeywords().Serial();
}

void GraphicsDevice::Resolve(Binding& binding, const Inputs& inputs, const ShaderPass& pass, unsigned features) const {
    GlProgram& program = GlProgram::Of(inputs.material, pass, features);
    binding.program = &program;
    binding.held = {};
    binding.values.clear();
    binding.textures.clear();
    std::vector<std::uint8_t> layout;
    for (GlProgram::Uniform& uniform : program.uniforms) {
        const Source source = FindInput(inputs, uniform.id);
        if (uniform.textureUnit >= 0) {
            binding.textures.push_back({&uniform, source});
            continue;
        }
        binding.values.push_back({&uniform, source});
        layout.push_back(source.source);
    }
    // The program's order within each source.
    std::ranges::stable_sort(binding.values, {}, [](const Binding::Value& value) { return value.source.source; });
    for (std::size_t source = 0; source < SOURCES; ++source)
        binding.valuesEnd[source] = static_cast<std::uint32_t>(std::ranges::count_if(
            binding.values, [&](const Binding::Value& value) { return value.source.source <= source; }));
    auto& layouts = program.uploads.layouts;
    const auto known = std::ranges::find(layouts, layout);
    binding.layout = static_cast<int>(known - layouts.begin());
    if (known == layouts.end())
        layouts.push_back(std::move(layout));

    binding.mainTexture = FindInput(inputs, MainTexId);
    binding.materialLayout = inputs.material.Layout();
    binding.blockLayout = inputs.block ? inputs.block->Layout() : 0;
    binding.drawLayout = m_DrawProperties.Layout();
    binding.viewLayout = view.properties.Layout();
    binding.globalsLayout = Shader::Globals().Layout();
    binding.materialKeywords = inputs.material.Keywords().Serial();
    binding.globalKeywords = Shader::GlobalKeywords().Serial();
}

GraphicsDevice::Source GraphicsDevice::FindInput(const Inputs& inputs, PropertyId id) const {
    const std::array<const PropertyBlock*, SOURCES - 1> sources{&m_DrawProperties, inputs.block, &inputs.material,
                                                                &view.properties, &Shader::Globals()};
    for (std::size_t source = 0; source < sources.size(); ++source) {
        if (const PropertyBlock::Entry* entry = sources[source] ? sources[source]->Find(id) : nullptr)
            return {static_cast<std::uint8_t>(source), entry};
    }
    return {};
}

const Texture& GraphicsDevice::FindTexture(const Inputs& inputs, PropertyId id, const Source& source) const {
    if (id == MainTexId && inputs.mainTexture)
        return *inputs.mainTexture;
    for (std::size_t i = 0; i < BatchTextureIds.size(); ++i) {
        if (id == BatchTextureIds[i] && inputs.extraTextures[i])
            return *inputs.extraTextures[i];
    }
    return source.entry && source.entry->texture ? *source.entry->texture : *Texture::White();
}

void GraphicsDevice::BindTexture(const Inputs& inputs, PropertyId id, int unit, const Source& source) {
    const RenderTexture* depthOf = id == ShadowMapId     ? view.shadowMap
                                   : id == CameraDepthId ? view.cameraDepth
                                                         : nullptr;
    // A copy brought up to date binds its texture to the active unit, which is therefore chosen first.
    if (std::exchange(m_ActiveUnit, unit) != static_cast<unsigned>(unit) || !skipsWhatIsHeld)
        glActiveTexture(GL_TEXTURE0 + unit);
    const GLuint texture =
        depthOf ? GlTexture::Of(*depthOf).depth : GlTexture::Of(FindTexture(inputs, id, source)).color;
    const GLuint sampler = id == ShadowMapId ? m_ShadowSampler : 0;
    ForgetDisturbedBindings();
    UnitBinding* const held = unit < std::ssize(m_Units) && skipsWhatIsHeld ? &m_Units[unit] : nullptr;
    if (!held || held->texture != texture)
        glBindTexture(GL_TEXTURE_2D, texture);
    if (!held || held->sampler != sampler)
        glBindSampler(unit, sampler);
    if (unit < std::ssize(m_Units))
        m_Units[unit] = {texture, sampler};
}

void GraphicsDevice::GiveDrawInputs(const GlProgram& program, const Inputs& inputs, const Binding& binding) {
    if ((program.readsObjectToWorld || !skipsWhatIsHeld) && m_ObjectToWorld && !m_ObjectToWorldGiven) {
        m_DrawProperties.SetMatrix(ObjectToWorldId, m_ObjectToWorld->transform);
        m_ObjectToWorldGiven = skipsWhatIsHeld;
    }
    if (!program.readsMainTexelSize && skipsWhatIsHeld)
        return;
    const Vector2 size = FindTexture(inputs, MainTexId, binding.mainTexture).PixelRect().Size();
    if (const Vector4 texelSize(1 / size.x, 1 / size.y, size.x, size.y);
        !HoldsBits(m_MainTexelSize, texelSize) || !skipsWhatIsHeld) {
        m_MainTexelSize = texelSize;
        m_DrawProperties.SetVector(MainTexelSizeId, texelSize);
    }
}

GraphicsDevice::PassState GraphicsDevice::StateOf(const Material& material, const ShaderPass& pass, bool mirrored) {
    const bool first = &pass == &material.GetShader()->passes.front();
    const BlendMode blend = first ? material.blend.value_or(pass.blend) : pass.blend;
    return {.blend = blend,
            .cull = first ? material.cull.value_or(pass.cull) : pass.cull,
            .mirrored = mirrored,
            .depthTest = pass.depthTest,
            .depthWrite = pass.depthWrite && (blend == pass.blend || blend == BlendMode::Opaque)};
}

void GraphicsDevice::SetPassState(const PassState& state) {
    // Most draws change none of it, or only the faces culled, as a material's passes take turns.
    if (!m_PassState || *m_PassState != state || !skipsWhatIsHeld)
        GivePassState(state);
}

void GraphicsDevice::GivePassState(const PassState& state) {
    const PassState* const held = m_PassState && skipsWhatIsHeld ? &*m_PassState : nullptr;
    if (!held || held->blend != state.blend) {
        const auto& factors = BLEND_FACTORS.at(static_cast<std::size_t>(state.blend));
        SetCapability(GL_BLEND, state.blend != BlendMode::Opaque);
        glBlendFuncSeparate(factors[0], factors[1], factors[2], factors[3]);
    }
    if (!held || held->cull != state.cull) {
        SetCapability(GL_CULL_FACE, state.cull != CullMode::Off);
        glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    if (!held || held->mirrored != state.mirrored)
        glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    if (!held || held->depthTest != state.depthTest)
        SetCapability(GL_DEPTH_TEST, state.depthTest);
    if (!held || held->depthWrite != state.depthWrite)
        glDepthMask(state.depthWrite);
    m_PassState = state;
}

void GraphicsDevice::SetStencil(const BatchStencil& stencil) {
    // Most draws have the stencil of the one before.
    if (!m_Stencil || *m_Stencil != stencil || !skipsWhatIsHeld)
        GiveStencil(stencil);
}

void GraphicsDevice::GiveStencil(const BatchStencil& stencil) {
    const BatchStencil* const held = m_Stencil && skipsWhatIsHeld ? &*m_Stencil : nullptr;
    using enum BatchStencil::Mode;
    if (!held || (held->mode == Off) != (stencil.mode == Off))
        SetCapability(GL_STENCIL_TEST, stencil.mode != Off);
    if (!held || held->level != stencil.level)
        glStencilFunc(GL_EQUAL, stencil.level, 0xFF);
    if (!held || held->mode != stencil.mode)
        glStencilOp(GL_KEEP, GL_KEEP, STENCIL_OPERATIONS.at(static_cast<std::size_t>(stencil.mode)));
    if (!held || held->writeColor != stencil.writeColor)
        glColorMask(stencil.writeColor, stencil.writeColor, stencil.writeColor, stencil.writeColor);
    m_Stencil = stencil;
}

void GraphicsDevice::SetColorWrite(bool enabled) {
    glColorMask(enabled, enabled, enabled, enabled);
    if (m_Stencil)
        m_Stencil->writeColor = enabled;
}

void GraphicsDevice::UseGlProgram(unsigned name) {
    ForgetDisturbedBindings();
    if (std::exchange(m_Program, name) != name || !skipsWhatIsHeld)
        glUseProgram(name);
}

void GraphicsDevice::BindVertexArray(unsigned name) {
    ForgetDisturbedBindings();
    if (std::exchange(m_VertexArray, name) != name || !skipsWhatIsHeld)
        glBindVertexArray(name);
}

void GraphicsDevice::ForgetDisturbedBindings() {
    if (std::exchange(m_BindingsSeen, GlResource::BindingsDisturbed()) == GlResource::BindingsDisturbed())
        return;
    m_Program = m_VertexArray = UNKNOWN;
    m_Units.fill({});
}

void GraphicsDevice::Count(std::size_t indices) {
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(indices / 3);
}

} // namespace Engine
