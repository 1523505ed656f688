/*
 * Joins a shader to input values, keywords, state overrides and a list of disabled passes. The
 * values sit in the inherited block, which construction, copying and a change of shader fill from
 * the shader's defaults. The scale and offset of a texture share one vector, so each setter reads
 * the other half before it writes. Whether a pass draws depends on its name and on a keyword that
 * may be on here or globally.
 */
#include "engine/render/Material.h"

#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"

namespace Engine {
namespace {

const PropertyId MainTexId = "_MainTex";
const PropertyId ColorId = "_Color";

Ptr<Material> defaultUi;
const ProcessReset reset([] { defaultUi = nullptr; });

PropertyId WindowIdOf(PropertyId texture) {
    return texture.Name() + "_ST";
}

// A texture with no stored window is shown whole: scale (1, 1) and offset (0, 0).
Vector4 WindowOf(const Material& material, PropertyId texture) {
    const PropertyBlock::Entry* entry = material.Find(WindowIdOf(texture));
    return entry ? entry->vector : Vector4(1, 1, 0, 0);
}

} // namespace

Material::Material(Ptr<Shader> shader) {
    SetName(shader->Name());
    SetShader(std::move(shader));
}

Ptr<Material> Material::Create(std::string_view shaderName) {
    Ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader)
        throw ArgumentException("There is no shader " + std::string(shaderName));
    return Make<Material>(std::move(shader));
}

// Made on first use and dropped by the process reset, so a call after a reset makes a new one.
const Ptr<Material>& Material::DefaultUi() {
    if (!defaultUi)
        defaultUi = Create("UI/Default");
    return defaultUi;
}

Material::Material(const Material& original, CopyTag)
    : PropertyBlock(original), queue(original.queue), blend(original.blend), cull(original.cull),
      m_Shader(original.m_Shader), m_Keywords(original.m_Keywords), m_DisabledPasses(original.m_DisabledPasses) {
    SetName(original.Name());
    // Values cleared from the original come back as the shader's defaults, as in a new material.
    AddMissing(m_Shader->defaults);
}

Ptr<Material> Material::Clone() const {
    return Make<Material>(*this, CopyTag{});
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Values that `other` lacks stay as they are, but everything below is replaced outright: an
    // override unset in `other` becomes unset here.
    Merge(other);
    m_Keywords = other.m_Keywords;
    m_DisabledPasses = other.m_DisabledPasses;
    queue = other.queue;
    blend = other.blend;
    cull = other.cull;
}

void Material::SetShader(Ptr<Shader> shader) {
    // The current values go over the defaults, not the reverse, so they win. The entries then
    // follow the order of the new shader's defaults, with those it does not declare at the end.
    PropertyBlock values = shader->defaults;
    values.Merge(*this);
    PropertyBlock::operator=(std::move(values));
    m_Shader = std::move(shader);
}

Ptr<Texture> Material::MainTexture() const {
    return GetTexture(MainTexId);
}

void Material::SetMainTexture(Ptr<Texture> texture) {
    SetTexture(MainTexId, std::move(texture));
}

Color Material::MainColor() const {
    return GetColor(ColorId);
}

void Material::SetMainColor(const Color& color) {
    SetColor(ColorId, color);
}

Vector2 Material::GetTextureScale(PropertyId texture) const {
    return WindowOf(*this, texture).XY();
}

Vector2 Material::GetTextureOffset(PropertyId texture) const {
    const Vector4 window = WindowOf(*this, texture);
    return {window.z, window.w};
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    // The vector is written whole, so the offset must be carried over: scale (2, 2) on an unset
    // window stores (2, 2, 0, 0).
    const Vector2 offset = GetTextureOffset(texture);
    SetVector(WindowIdOf(texture), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    const Vector2 scale = GetTextureScale(texture);
    SetVector(WindowIdOf(texture), {scale.x, scale.y, offset.x, offset.y});
}

bool Material::UsesKeyword(PropertyId keyword) const {
    return m_Keywords.Contains(keyword) || Shader::GlobalKeywords().Contains(keyword);
}

void Material::SetPassEnabled(std::string_view pass, bool enabled) {
    // Erasing first keeps a name in the list at most once, however often it is disabled.
    std::erase(m_DisabledPasses, pass);
    if (!enabled)
        m_DisabledPasses.emplace_back(pass);
}

bool Material::IsPassEnabled(std::string_view pass) const {
    return std::ranges::find(m_DisabledPasses, pass) == m_DisabledPasses.end();
}

bool Material::Draws(const ShaderPass& pass) const {
    return IsPassEnabled(pass.name) && (!pass.requiredKeyword || UsesKeyword(pass.requiredKeyword));
}

} // namespace Engine
