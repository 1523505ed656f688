/*
 * Moves effect settings towards others through their registered fields, blending or copying each
 * by its type, and keeps a renderer's materials by shader.
 */
#include "engine/render/post/PostEffect.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

template <class T>
bool TryBlend(const TypeInfo& type, void* value, const void* goal, float weight) {
    if (type != TypeOf<T>())
        return false;
    T& blended = *static_cast<T*>(value);
    // A full weight copies the goal, so that no rounding is left; at 0.25, a value of 2 with a
    // goal of 6 becomes 3.
    blended = weight >= 1 ? *static_cast<const T*>(goal) : blended + (*static_cast<const T*>(goal) - blended) * weight;
    return true;
}

template <class... Smooth>
void Blend(const TypeInfo& type, void* value, const void* goal, float weight) {
    // Stops at the first type that matches. A field of another type is taken whole, even at a
    // small weight.
    if (!(TryBlend<Smooth>(type, value, goal, weight) || ...))
        type.Assign(value, goal);
}

} // namespace

VELK_REGISTER(PostEffectSettings) {
    VELK_FIELDS(active, inherited);
}

VELK_REGISTER(PostProcessProfile) {
    VELK_FIELDS(settings);
}

Material& PostEffectRendererBase::PropertySet(const Ptr<Shader>& shader) {
    const auto found =
        std::ranges::find_if(m_PropertySets, [&](const Ptr<Material>& set) { return set->GetShader() == shader; });
    return found != m_PropertySets.end() ? **found : *m_PropertySets.emplace_back(Make<Material>(shader));
}

void PostEffectSettings::BlendTowards(const PostEffectSettings& other, float weight) {
    // The base class's fields come first and are skipped, so `active` and `inherited` are not
    // blended.
    const std::size_t ownFields = TypeOf<PostEffectSettings>().Fields().size();
    for (const FieldInfo& field : GetTypeInfo().Fields().subspan(ownFields)) {
        if (std::ranges::find(other.inherited, field.Name()) == other.inherited.end())
            Blend<float, Vector2, Vector3, Vector4, Color>(field.Type(), field.Address(*this), field.Address(other),
                                                           weight);
    }
}

} // namespace Engine
