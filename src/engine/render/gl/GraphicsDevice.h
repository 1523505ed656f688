#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class GlProgram;

/// Turns draws into OpenGL ES calls. There is at most one, and it lives within the window's GL context.
class GraphicsDevice {
public:
    /// What the following draws share.
    struct View {
        /// The camera's and the lights' shader inputs.
        PropertyBlock properties;
        /// Targets whose depth shaders may sample.
        const RenderTexture* shadowMap = nullptr;
        const RenderTexture* cameraDepth = nullptr;
    };

    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// Null when nothing can be drawn. While there is none, the first call runs the opener, if one is set.
    static GraphicsDevice* Current();
    /// Null while there is none, without running the opener.
    static GraphicsDevice* Opened();
    /// Lets a window that shows nothing open its device only once something draws or asks for it. The opener runs
    /// at most once; nullptr removes it.
    static void SetOpener(std::function<void()> opener);

    std::string Name() const;
    /// What the window shows, as large as the screen.
    const RenderTexture& ScreenTarget();
    /// Copies the screen's target to the window's back buffer.
    void Present();
    /// Hands what was drawn to the driver to carry out, as a swap of the window's buffers would.
    void Flush();

    void SetTarget(const RenderTexture& target);
    void SetTarget(const RenderTexture& target, const Rect& pixels);
    /// These clear only the rectangle set with the target.
    void ClearColor(const Color& color);
    void ClearDepthAndStencil();

    /// Draws the material's passes, other than its shadow caster.
    void Draw(const DrawList::Item& item);
    void DrawShadow(const DrawList::Item& item);
    /// Covers the target with one pass.
    void DrawFullScreen(const Material& material, int pass, const Texture* source);
    /// Stretches a rectangle of `source` over the target's.
    void CopyFrom(const RenderTexture& source, const Rect& pixels);
    Bitmap ReadPixels(const RenderTexture& source);
    void WarmUp(const Material& material);

    View view;
    DrawStatistics statistics;
    /// Whether a draw leaves out what the context or its program holds already: state, bindings and the inputs of the
    /// device's own block that the program does not read. Off, each draw gives everything anew, to the same picture.
    bool skipsWhatIsHeld = true;

private:
    struct Inputs;
    struct Source;
    struct Binding;
    class Bindings;

    void DrawPass(const DrawList::Item& item, const ShaderPass& pass);
    void DrawMesh(const MeshDraw& draw, const ShaderPass& pass);
    void DrawBatch(const Batch& batch, const Material& material, const ShaderPass& pass);
    /// Gives the draw's transform to the device's own block, unless it has it already.
    void SetObjectToWorld(const Matrix4& transform);
    void UploadInstances(std::span<const Matrix4> instances);
    bool UseProgram(const Inputs& inputs, const ShaderPass& pass, unsigned features);
    /// The draw's program and where it finds each input, worked out anew only when a source gains or loses an entry
    /// or a keyword changes.
    const Binding& Bind(const Inputs& inputs, const ShaderPass& pass, unsigned features);
    bool Holds(const Binding& binding, const Inputs& inputs) const;
    void Resolve(Binding& binding, const Inputs& inputs, const ShaderPass& pass, unsigned features) const;
    Source FindInput(const Inputs& inputs, PropertyId id) const;
    const Texture& FindTexture(const Inputs& inputs, PropertyId id, const Source& source) const;
    void BindTexture(const Inputs& inputs, PropertyId id, int unit, const Source& source);
    void Count(std::size_t indices);

    /// A pass's state as the context is to have it.
    struct PassState {
        BlendMode blend = BlendMode::Opaque;
        CullMode cull = CullMode::Off;
        /// Whether the draw's transform turns its faces inside out.
        bool mirrored = false;
        bool depthTest = false;
        bool depthWrite = false;

        bool operator==(const PassState&) const = default;
    };
    static PassState StateOf(const Material& material, const ShaderPass& pass, bool mirrored);
    /// These make only the calls that change what the context is known to have.
    void SetPassState(const PassState& state);
    void SetStencil(const BatchStencil& stencil);
    /// Give the parts that differ, or all of it where the context's state is not known.
    void GivePassState(const PassState& state);
    void GiveStencil(const BatchStencil& stencil);
    void SetColorWrite(bool enabled);
    void UseGlProgram(unsigned name);
    void BindVertexArray(unsigned name);
    /// Forgets the bindings that a copy may have replaced with its own since this was last called.
    void ForgetDisturbedBindings();
    /// Gives the device's own block the inputs that the program reads and that it does not hold yet.
    void GiveDrawInputs(const GlProgram& program, const Inputs& inputs, const Binding& binding);

    /// What the context was last given, where it is known.
    static constexpr unsigned UNKNOWN = ~0u;
    std::optional<PassState> m_PassState;
    std::optional<BatchStencil> m_Stencil;
    unsigned m_Program = UNKNOWN;
    unsigned m_VertexArray = UNKNOWN;
    unsigned m_ActiveUnit = UNKNOWN;
    struct UnitBinding {
        unsigned texture = UNKNOWN;
        unsigned sampler = UNKNOWN;
    };
    /// The units whose bindings are kept; those past them are bound each time.
    std::array<UnitBinding, 16> m_Units;
    std::uint64_t m_BindingsSeen = 0;

    std::unique_ptr<Bindings> m_Bindings;
    Ptr<RenderTexture> m_Screen;
    Rect m_TargetPixels;
    /// The inputs that the device itself gives to a draw, with the transform and the texel size that it holds, if
    /// any, and whether the transform turns faces inside out.
    PropertyBlock m_DrawProperties;
    struct ObjectToWorld {
        Matrix4 transform;
        bool mirrored = false;
    };
    std::optional<ObjectToWorld> m_ObjectToWorld;
    /// Whether the block holds that transform: it is written there only for a program that reads it.
    bool m_ObjectToWorldGiven = false;
    std::optional<Vector4> m_MainTexelSize;
    unsigned m_BatchVertexArray = 0;
    unsigned m_EmptyVertexArray = 0;
    unsigned m_BatchVertices = 0;
    unsigned m_BatchIndices = 0;
    unsigned m_Instances = 0;
    unsigned m_Bones = 0;
    /// The bones in the buffer, while the passes of one item draw.
    const Matrix4* m_UploadedBones = nullptr;
    unsigned m_ShadowSampler = 0;
};

} // namespace Engine
