/*
 * Animates shader values on a character with tweens, in two ways. One animator pulses the multiply
 * colour of up to two renderer settings without end; the other moves a float, a colour or both on
 * a list of materials to a target, holds them there and brings them back. Both stop the running
 * animation before starting another, and stopping puts the default values back, so a new run
 * doesn't start from a half-changed look.
 */
#include "actors/appearance/ShaderPropertyAnimators.h"

#include "actors/appearance/RendererSetting.h"
#include "actors/appearance/ShaderProperties.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "presentation/graphics/GlobalGraphicsConfig.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sequences/events/EffectEvents.h"

namespace Velk {

namespace {

struct Pulse {
    Color color;
    float duration = 0;
};

// Uses the global config if there is one, or else a default-built config, so a pulse works before
// the graphics manager exists. None yields no pulse.
std::optional<Pulse> PulseOf(ShaderPropertyAnimator::PropertyAnimType type) {
    const Ptr<GlobalGraphicsConfig> config =
        GraphicsManager::IsValid() ? GraphicsManager::I()->GlobalConfig() : nullptr;
    const GlobalGraphicsConfig fallback;
    const GlobalGraphicsConfig& values = config ? *config : fallback;
    switch (type) {
    case ShaderPropertyAnimator::PropertyAnimType::Break:
        return Pulse{values.breakColor, values.breakDuration};
    case ShaderPropertyAnimator::PropertyAnimType::Incineration:
        return Pulse{values.incinerationColor, values.incinerationDuration};
    case ShaderPropertyAnimator::PropertyAnimType::None:
        break;
    }
    return std::nullopt;
}

// An empty slot counts as a failure, but an empty list passes, so callers must rule that out
// before they read the first material.
bool AllHave(const std::vector<Ptr<Material>>& materials, PropertyId id) {
    return std::all_of(materials.begin(), materials.end(),
                       [id](const Ptr<Material>& material) { return material && material->HasProperty(id); });
}

} // namespace

void ShaderPropertyAnimator::Initialize(Ptr<RendererSetting> mainSetting, Ptr<RendererSetting> subSetting) {
    main = std::move(mainSetting);
    sub = std::move(subSetting);
}

void ShaderPropertyAnimator::Play(PropertyAnimType type) {
    Stop();
    if (type == PropertyAnimType::None) {
        // Stop resets the colour only if a tween was there, so None sets it here in either case.
        SetDefaultColor();
        return;
    }
    const std::optional<Pulse> pulse = PulseOf(type);
    if (!pulse)
        return;
    // Each loop runs one way and the next runs back: with a duration of 0.5 seconds, a full pulse
    // from the default colour and back takes 1 second.
    currentTween = Tweens::FromTo(this, defaultColor, pulse->color, pulse->duration,
                                  [this](const Color& color) { SetColor(color); })
                       ->SetEase(TweenEase::InOutQuad)
                       ->SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void ShaderPropertyAnimator::Stop() {
    if (!currentTween)
        return;
    // The kill comes before the colour reset, so that the tween can't write over the default
    // afterwards.
    currentTween->Kill(false);
    currentTween = nullptr;
    SetDefaultColor();
}

bool ShaderPropertyAnimator::IsPlaying() const {
    return currentTween && currentTween->IsActive();
}

void ShaderPropertyAnimator::SetColor(const Color& color) {
    if (main)
        main->SetMainMulColor(color);
    if (sub)
        sub->SetMainMulColor(color);
}

void ShaderPropertyAnimator::SetOutlineColor(const Color& color) {
    if (main)
        main->SetOpmonFlashColor(color);
    if (sub)
        sub->SetMainMulColor(color);
}

// Plays the whole event or nothing: if a requested input is missing on any material, no sequence
// starts.
void ShaderMultiPropertyAnimator::Play(const std::vector<Ptr<Material>>& materialList,
                                       const ShaderParamChangeEvent& ev) {
    Stop();
    if (materialList.empty())
        return;
    m_MaterialList = materialList;
    // Must follow Stop, which needs the old ids to restore the old materials.
    m_FloatParamId = {};
    m_ColorParamId = {};
    if (ev.ShaderFloatType() == ShaderPropertyFloatType::BlendValue) {
        if (!AllHave(m_MaterialList, ShaderProperties::BlendValue()))
            return;
        m_FloatParamId = ShaderProperties::BlendValue();
        // The first material's value stands for all: every material in the list returns to it at
        // the end.
        m_DefaultFloat = m_MaterialList.front()->GetFloat(m_FloatParamId);
    }
    if (ev.ShaderColorType() == ShaderPropertyColorType::AdjustColor) {
        if (!AllHave(m_MaterialList, ShaderProperties::AdjustColor())) {
            // Drops the float part as well, so that a failed colour doesn't leave half an effect
            // set up.
            m_FloatParamId = {};
            return;
        }
        m_ColorParamId = ShaderProperties::AdjustColor();
        m_DefaultColor = m_MaterialList.front()->GetColor(m_ColorParamId);
    }
    if (!m_FloatParamId && !m_ColorParamId)
        return;

    const auto floatTween = [this](float from, float to, float duration) {
        return Tweens::FromTo(this, from, to, duration, [this](float value) { SetFloat(value); })
            ->SetEase(TweenEase::InQuad);
    };
    const auto colorTween = [this](Color from, Color to, float duration) {
        return Tweens::FromTo(this, from, to, duration, [this](const Color& color) { SetColor(color); })
            ->SetEase(TweenEase::InQuad);
    };
    // Adds one phase, rising or falling. Its first tween is appended after what came before and a
    // second one is joined to it, so float and colour move together. With durations of 0.2, 1 and
    // 0.3 seconds for start, keep and end, the sequence lasts 1.5 seconds.
    const auto addPhase = [&](const Ptr<TweenSequence>& sequence, bool rise, float duration) {
        bool first = true;
        const auto add = [&](const Ptr<Tween>& tween) {
            first ? sequence->Append(tween) : sequence->Join(tween);
            first = false;
        };
        if (m_FloatParamId)
            add(rise ? floatTween(m_DefaultFloat, ev.FloatValue(), duration)
                     : floatTween(ev.FloatValue(), m_DefaultFloat, duration));
        if (m_ColorParamId)
            add(rise ? colorTween(m_DefaultColor, ev.ColorValue(), duration)
                     : colorTween(ev.ColorValue(), m_DefaultColor, duration));
    };
    m_Sequence = Tweens::Sequence();
    addPhase(m_Sequence, true, ev.StartDuration());
    m_Sequence->AppendInterval(ev.KeepDuration());
    addPhase(m_Sequence, false, ev.EndDuration());
    // By now the values are back at their defaults. Clearing the ids keeps a later Stop from
    // writing those defaults again over changes made since.
    m_Sequence->AppendCallback({this, [this] {
                                    m_FloatParamId = {};
                                    m_ColorParamId = {};
                                }});
}

// The defaults are written before the list is cleared, because SetFloat and SetColor go through
// that list.
void ShaderMultiPropertyAnimator::Stop() {
    if (m_Sequence) {
        m_Sequence->Kill(false);
        m_Sequence = nullptr;
        if (m_FloatParamId)
            SetFloat(m_DefaultFloat);
        if (m_ColorParamId)
            SetColor(m_DefaultColor);
    }
    m_MaterialList.clear();
}

bool ShaderMultiPropertyAnimator::IsPlaying() const {
    return m_Sequence && m_Sequence->IsActive();
}

// Needs no null check, since Play starts a sequence only after AllHave has refused lists with
// empty slots.
void ShaderMultiPropertyAnimator::SetFloat(float value) {
    for (auto material = m_MaterialList.rbegin(); material != m_MaterialList.rend(); ++material)
        (*material)->SetFloat(m_FloatParamId, value);
}

void ShaderMultiPropertyAnimator::SetColor(const Color& color) {
    for (auto material = m_MaterialList.rbegin(); material != m_MaterialList.rend(); ++material)
        (*material)->SetColor(m_ColorParamId, color);
}

} // namespace Velk
