#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "episode/text/EpisodeTextHelper.h"

namespace Velk {

/// What a character's quad does as the reveal passes it: by default it fades in.
class EpisodeTextAnimation final : public Object {
public:
    VELK_MEMBER_ENUM(UseSettingFlag, Position = 1, Rotation = 2, Scale = 4, Alpha = 8, Color = 16);

    struct PositionParam {
        Vector3 Start;
        Vector3 End;
        Curve AnimationCurve = Curve::Linear(0, 0, 1, 1);
        float Separation = 0.5f;
    };
    struct RotationParam {
        float Start = 0;
        float End = 0;
        Vector2 Pivot{0.5f, 0.5f};
        Curve AnimationCurve = Curve::Linear(0, 0, 1, 1);
        float Separation = 0.5f;
    };
    struct ScaleParam {
        bool SyncXY = true;
        float Start = 0;
        float End = 1;
        Vector2 Pivot{0.5f, 0.5f};
        Curve AnimationCurve = Curve::Linear(0, 0, 1, 1);
        float Separation = 0.5f;
    };
    struct AlphaParam {
        float Start = 0;
        float End = 1;
        Curve AnimationCurve = Curve::Linear(0, 0, 1, 1);
        float Separation = 0.5f;
    };
    struct ColorParam {
        Velk::Color Start = Velk::Color::White();
        Velk::Color End = Velk::Color::White();
        Curve AnimationCurve = Curve::Linear(0, 0, 1, 1);
        float Separation = 0.5f;
    };

    int32_t UseSetting() const { return m_UseSetting; }
    const PositionParam& PosParam() const { return m_PositionParam; }
    const RotationParam& RotParam() const { return m_RotationParam; }
    const ScaleParam& ScaParam() const { return m_ScaleParam; }
    const AlphaParam& AlpParam() const { return m_AlphaParam; }
    const ColorParam& ColParam() const { return m_ColorParam; }

    void EnableAnimationParam(const PositionParam& param);
    void EnableAnimationParam(const RotationParam& param);
    void EnableAnimationParam(const ScaleParam& param);
    void EnableAnimationParam(const AlphaParam& param);
    void EnableAnimationParam(const ColorParam& param);
    void DisableAnimationParam(int32_t flags) { m_UseSetting &= ~flags; }

    /// Applies the enabled effects, in the order position, scale, rotation, colour, alpha, to the quad of the
    /// character being repainted.
    void Evaluate(float progress, IEpisodeTextHelper& helper, const LayoutUtilityParameter& layout) const;
    /// How far the character at `position` of a reveal `length` long is shown: 0 to 1 as the front passes the first
    /// unit of its own advance.
    static float SeparationRate(float progress, float position, float length, float separation);

private:
    bool Uses(UseSettingFlag flag) const { return (m_UseSetting & ToNumber(flag)) != 0; }

    int32_t m_UseSetting = ToNumber(UseSettingFlag::Alpha);
    PositionParam m_PositionParam;
    RotationParam m_RotationParam;
    ScaleParam m_ScaleParam;
    AlphaParam m_AlphaParam;
    ColorParam m_ColorParam;
};

class EpisodeText;

/// Reveals the sentence of the EpisodeText on its object, character by character, over DisplaySpeed seconds per
/// character.
class EpisodeTextAnimationPlayer final : public Component, public IHasEpisodeText {
public:
    /// Calls back when the whole sentence shows; a reveal cut short by ImmediateEnd or replaced by another does not.
    void Play(const Action<>& onComplete);
    /// Shows the whole sentence at once.
    void ImmediateEnd();
    void Pause();
    void Resume();

    Handle<EpisodeText> GetText() override;
    bool IsPlaying() const { return m_IsPlaying; }
    const Ptr<EpisodeTextAnimation>& Animation() const { return m_Animation; }
    void SetFastForward(bool fastForward) { m_IsFastForward = fastForward; }

    float Progress = 1.0f;
    /// Seconds for each character of the sentence.
    float DisplaySpeed = 0.05f;

private:
    VELK_REFLECT(EpisodeTextAnimationPlayer);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnRepaint(IEpisodeTextHelper* helper, const Ptr<const LayoutUtilityParameter>& layout);
    Routine Reveal(Action<> onComplete, bool isResumed);

    bool m_IsFastForward = false;
    float m_AnimationTime = 1.0f;
    bool m_IsPlaying = false;
    bool m_IsPaused = false;
    RoutineHandle m_Coroutine;
    /// The kept reveal's, for Resume.
    Action<> m_OnComplete;
    Ptr<EpisodeTextAnimation> m_Animation = Make<EpisodeTextAnimation>();
    Handle<EpisodeText> m_Text;
    Subscription m_Repaint;
};

} // namespace Velk
