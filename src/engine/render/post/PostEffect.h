#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class Camera;

/// Where an effect runs, in order. The game's effects use `BeforeTransparent`, `BeforeStack` and `AfterStack`.
enum class PostEffectStage {
    BeforeTransparent,
    BeforeStack,
    DepthOfField,
    Glow,
    AfterStack,
    Antialiasing
};

/// What an effect is given each frame. It must cover all of `destination`; its shaders may sample the scene's depth.
struct PostEffectContext {
    const Camera& camera;
    const RenderTexture& source;
    const RenderTexture& destination;

    int Width() const { return source.Width(); }
    int Height() const { return source.Height(); }
};

class PostEffectSettings;

/// Draws one kind of effect for one camera. It is made when the camera first needs it.
class PostEffectRendererBase {
public:
    virtual ~PostEffectRendererBase() = default;
    virtual void Init() {}
    virtual void Release() {}
    virtual void Render(const PostEffectContext& context) = 0;

    void Bind(Ptr<PostEffectSettings> settings) { m_Settings = std::move(settings); }

protected:
    /// This renderer's own material for a shader, made on first use.
    Material& PropertySet(const Ptr<Shader>& shader);

    Ptr<PostEffectSettings> m_Settings;

private:
    std::vector<Ptr<Material>> m_PropertySets;
};

template <class TSettings>
class PostEffectRenderer : public PostEffectRendererBase {
protected:
    /// This frame's blend of all volumes.
    const TSettings& Settings() const { return static_cast<const TSettings&>(*m_Settings); }
};

/// An effect's parameters within a profile: the registered fields of a subclass. Volumes blend floats, vectors and
/// colours by weight, starting from the defaults, and take any other field whole.
class PostEffectSettings : public Object {
public:
    virtual PostEffectStage Stage() const = 0;
    virtual std::unique_ptr<PostEffectRendererBase> CreateRenderer() const = 0;
    /// Lets an effect be skipped when its blended values would change nothing.
    virtual bool IsNoticeable() const { return true; }

    /// Moves the parameters that `other`, of the same class, overrides towards its values.
    void BlendTowards(const PostEffectSettings& other, float weight);

    /// Inactive settings are as good as absent from their profile.
    bool active = true;
    /// The parameters that these settings do not override, but leave to volumes of lower priority.
    std::vector<std::string> inherited;
};

/// A set of effects. `Clone` copies their settings too.
class PostProcessProfile : public Asset {
public:
    template <class T>
    Ptr<T> GetSetting() const {
        const auto found = std::ranges::find_if(settings, &Ptr<PostEffectSettings>::Is<T>);
        return found != settings.end() ? found->template As<T>() : nullptr;
    }
    template <class T>
    Ptr<T> AddSetting() {
        return settings.emplace_back(Make<T>()).template As<T>();
    }

    std::vector<Ptr<PostEffectSettings>> settings;
};

} // namespace Engine
