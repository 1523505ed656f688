#pragma once

#include "engine/render/post/PostEffect.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Gives a profile, by weight, to every camera whose post-processing layer listens to this object's layer.
class PostProcessVolume : public Component {
public:
    Ptr<PostProcessProfile> profile;
    float weight = 1;
    /// Higher priorities blend over lower ones.
    float priority = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Beside a camera, applies the blend of the enabled volumes to its picture.
class PostProcessLayer : public Component {
public:
    /// Blends the volumes. False when there is nothing to apply.
    bool Prepare();
    /// Runs the prepared effects of the stages from `first` to `last` on `picture`.
    void Apply(const Camera& camera, const RenderTexture& picture, PostEffectStage first, PostEffectStage last);

    /// The prepared blend of an effect; none when no volume has it.
    template <class T>
    Ptr<T> Blended() const {
        return Blended(TypeOf<T>()).template As<T>();
    }

    /// One bit for each layer whose volumes count.
    int volumeMask = -1;
    bool fxaa = false;

protected:
    void WhenDestroyed() override;

private:
    struct Effect {
        Ptr<PostEffectSettings> defaults;
        Ptr<PostEffectSettings> blended;
        std::unique_ptr<PostEffectRendererBase> renderer;
        bool present = false;

        bool IsDue() const { return present && blended->IsNoticeable(); }
    };

    Ptr<PostEffectSettings> Blended(const TypeInfo& type) const;
    Effect& EffectOf(const TypeInfo& type);
    void BlendVolume(const PostProcessVolume& volume);
    static void Render(Effect& effect, const PostEffectContext& context);

    /// By stage.
    std::vector<Effect> m_Effects;
};

} // namespace Engine
