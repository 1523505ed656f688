#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Shader.h"

#include <optional>

namespace Engine {

/// A shader with values for its inputs. It starts with the shader's defaults, so it has every declared property.
class Material : public Asset, public PropertyBlock {
public:
    explicit Material(Ptr<Shader> shader);
    /// Throws when there is no such shader.
    static Ptr<Material> Create(std::string_view shaderName);
    /// "UI/Default": texture times vertex colour, alpha blended, with clipping. Shared: clone it before changing it.
    static const Ptr<Material>& DefaultUi();

    Ptr<Material> Clone() const;
    /// Takes the values, keywords and state of `other`, but not its shader or name.
    void CopyPropertiesFrom(const Material& other);

    const Ptr<Shader>& GetShader() const { return m_Shader; }
    /// Keeps the values and adds the new shader's defaults for the rest.
    void SetShader(Ptr<Shader> shader);

    /// "_MainTex" and "_Color".
    Ptr<Texture> MainTexture() const;
    void SetMainTexture(Ptr<Texture> texture);
    Color MainColor() const;
    void SetMainColor(const Color& color);

    /// The window of a texture: the vector "<name>_ST" holds the scale, then the offset.
    Vector2 GetTextureScale(PropertyId texture) const;
    Vector2 GetTextureOffset(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vector2 scale);
    void SetTextureOffset(PropertyId texture, Vector2 offset);

    void EnableKeyword(PropertyId keyword) { m_Keywords.Set(keyword, true); }
    void DisableKeyword(PropertyId keyword) { m_Keywords.Set(keyword, false); }
    void SetKeyword(PropertyId keyword, bool enabled) { m_Keywords.Set(keyword, enabled); }
    bool IsKeywordEnabled(PropertyId keyword) const { return m_Keywords.Contains(keyword); }
    const KeywordSet& Keywords() const { return m_Keywords; }
    /// Whether the keyword is on here or globally.
    bool UsesKeyword(PropertyId keyword) const;

    void SetPassEnabled(std::string_view pass, bool enabled);
    bool IsPassEnabled(std::string_view pass) const;

    /// Whether the pass is enabled and has the keyword that it needs.
    bool Draws(const ShaderPass& pass) const;

    int Queue() const { return queue.value_or(m_Shader->queue); }

    /// Overrides of the shader's queue and of the state of its first pass. A blend other than opaque writes no depth.
    std::optional<int> queue;
    std::optional<BlendMode> blend;
    std::optional<CullMode> cull;

private:
    template <class U, class... Args>
    friend Ptr<U> Make(Args&&... args);
    struct CopyTag {};
    /// Every value, keyword, state and the name of `original`.
    Material(const Material& original, CopyTag);

    Ptr<Shader> m_Shader;
    KeywordSet m_Keywords;
    std::vector<std::string> m_DisabledPasses;
};

} // namespace Engine
