#pragma once

#include "engine/math/Color.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {
class Material;
class Tween;
class TweenSequence;
} // namespace Engine

namespace Velk {

class RendererSetting;
class ShaderParamChangeEvent;

/// Pulses the multiply colour of a character's materials while it is broken or burning, until stopped.
class ShaderPropertyAnimator : public Object {
public:
    enum class PropertyAnimType : int32_t {
        None = 0,
        Break = 1,
        Incineration = 2
    };

    static constexpr Color defaultColor = Color::White();

    /// Either may be none.
    void Initialize(Ptr<RendererSetting> main, Ptr<RendererSetting> sub);
    /// Stops what runs; a break or incineration then swings between white and the configured colour, back and forth
    /// without end.
    void Play(PropertyAnimType type);
    /// Kills the swing and leaves white.
    void Stop();
    void SetColor(const Color& color);
    void SetDefaultColor() { SetColor(defaultColor); }
    /// The main model's flash outline colour, and the sub model's multiply colour.
    void SetOutlineColor(const Color& color);

    bool IsPlaying() const;

private:
    Ptr<RendererSetting> main;
    Ptr<RendererSetting> sub;
    Ptr<Tween> currentTween;
};

/// Plays a shader parameter change: a float and/or a colour of some materials rise to a value, hold, and fall back.
class ShaderMultiPropertyAnimator : public Object {
public:
    /// Stops what runs first. A list in which some material lacks an animated value animates nothing.
    void Play(const std::vector<Ptr<Material>>& materialList, const ShaderParamChangeEvent& ev);
    /// Writes the saved starting values back unless the change has finished, and forgets the materials.
    void Stop();
    void SetFloat(float value);
    void SetColor(const Color& color);
    float GetFloat() const { return m_DefaultFloat; }
    Color GetColor() const { return m_DefaultColor; }

    bool IsPlaying() const;

private:
    std::vector<Ptr<Material>> m_MaterialList;
    Ptr<TweenSequence> m_Sequence;
    PropertyId m_FloatParamId;
    PropertyId m_ColorParamId;
    float m_DefaultFloat = 0;
    Color m_DefaultColor;
};

} // namespace Velk
