/*
 * Blends the enabled volumes into one set of values per effect, then runs those effects over a
 * camera's picture. Volumes stand in a shared list while enabled, and `Prepare` reads it in order
 * of priority. `Apply` relies on what `Prepare` last left: which effects are present, and their
 * blended values. Effects and their renderers are kept from frame to frame, until the layer is
 * destroyed.
 */
#include "engine/render/post/PostProcessLayer.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/post/StandardEffects.h"

namespace Engine {
namespace {

std::vector<Handle<PostProcessVolume>> volumes;
const ProcessReset reset([] { volumes.clear(); });

const std::vector<Handle<PostProcessVolume>>& VolumesByPriority() {
    const auto priorityOf = [](const Handle<PostProcessVolume>& volume) { return volume->priority; };
    // Checked at each call, as a priority may change at any time. Equal priorities keep the order
    // they had.
    if (!std::ranges::is_sorted(volumes, {}, priorityOf))
        std::ranges::stable_sort(volumes, {}, priorityOf);
    return volumes;
}

} // namespace

VELK_REGISTER(PostProcessVolume) {
    VELK_FIELDS(profile, weight, priority);
}

VELK_REGISTER(PostProcessLayer) {
    VELK_FIELDS(volumeMask, fxaa);
}

void PostProcessVolume::WhenEnabled() {
    volumes.emplace_back(this);
}

void PostProcessVolume::WhenDisabled() {
    std::erase(volumes, this);
}

bool PostProcessLayer::Prepare() {
    for (Effect& effect : m_Effects) {
        effect.present = false;
        // Goes back to the defaults at full weight, or the last blend would carry over into this
        // one.
        effect.blended->BlendTowards(*effect.defaults, 1);
    }
    for (const Handle<PostProcessVolume>& volume : VolumesByPriority()) {
        // A mask of 5 hears layers 0 and 2; -1 has every bit set.
        const bool heard = (static_cast<unsigned>(volumeMask) >> volume->GetSceneObject()->Layer() & 1u) != 0;
        if (heard && volume->profile && volume->weight > 0)
            BlendVolume(*volume);
    }
    if (fxaa)
        EffectOf(TypeOf<Fxaa>()).present = true;
    return std::ranges::any_of(m_Effects, &Effect::IsDue);
}

void PostProcessLayer::BlendVolume(const PostProcessVolume& volume) {
    for (const Ptr<PostEffectSettings>& settings : volume.profile->settings) {
        if (!settings || !settings->active)
            continue;
        Effect& effect = EffectOf(settings->GetTypeInfo());
        effect.present = true;
        effect.blended->BlendTowards(*settings, volume.weight);
    }
}

PostProcessLayer::Effect& PostProcessLayer::EffectOf(const TypeInfo& type) {
    for (Effect& effect : m_Effects) {
        if (effect.blended->GetTypeInfo() == type)
            return effect;
    }
    Effect effect{type.Create().Cast<PostEffectSettings>(), type.Create().Cast<PostEffectSettings>()};
    const auto stageOf = [](const Effect& other) { return other.blended->Stage(); };
    // Goes after those of the same stage, so that effects of one stage run in the order in which
    // they were first needed.
    const auto place = std::ranges::upper_bound(m_Effects, stageOf(effect), {}, stageOf);
    return *m_Effects.insert(place, std::move(effect));
}

Ptr<PostEffectSettings> PostProcessLayer::Blended(const TypeInfo& type) const {
    for (const Effect& effect : m_Effects) {
        if (effect.present && effect.blended->GetTypeInfo() == type)
            return effect.blended;
    }
    return nullptr;
}

void PostProcessLayer::Apply(const Camera& camera, const RenderTexture& picture, PostEffectStage first,
                             PostEffectStage last) {
    // The picture is never a destination, since effects sample its depth.
    Ptr<RenderTexture> latest;
    for (Effect& effect : m_Effects) {
        if (!effect.IsDue() || effect.blended->Stage() < first || effect.blended->Stage() > last)
            continue;
        Ptr<RenderTexture> next = RenderTexture::GetTemporary(picture.Width(), picture.Height());
        // Each effect reads what the last successful one wrote. Without the swap, the next effect
        // reads the same input again.
        if (RunLogged(this, [&] { Render(effect, {camera, latest ? *latest : picture, *next}); }))
            std::swap(latest, next);
        // After a swap this is the former input, null after the first effect; otherwise it is the
        // target just tried.
        RenderTexture::ReleaseTemporary(next);
    }
    if (latest)
        Graphics::Blit(*latest, picture);
    RenderTexture::ReleaseTemporary(latest);
}

void PostProcessLayer::Render(Effect& effect, const PostEffectContext& context) {
    if (!effect.renderer) {
        effect.renderer = effect.blended->CreateRenderer();
        // The renderer shares the blended settings, which `Prepare` changes in place, so binding
        // once is enough.
        effect.renderer->Bind(effect.blended);
        effect.renderer->Init();
    }
    effect.renderer->Render(context);
}

void PostProcessLayer::WhenDestroyed() {
    // The layer's list is emptied before any renderer is released.
    for (const Effect& effect : std::exchange(m_Effects, {})) {
        if (effect.renderer)
            effect.renderer->Release();
    }
}

} // namespace Engine
