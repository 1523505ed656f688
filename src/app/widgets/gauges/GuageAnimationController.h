#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/widgets/Slider.h"
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Velk {

/// Fills a slider from one value to another. A value's whole part counts full gauges; its fraction is the fill.
class GuageAnimationController final : public Component {
public:
    void SetBeforeValue(float value);
    void SetAfterValue(float value) { m_AfterValue = value; }
    /// The count at which the gauge stays full.
    void SetGuageNum(int count) { m_GuageNumMax = count; }

    /// Waits until the three values above are set.
    void Play();
    void Skip();
    void SetGuageAfter();

    /// A gauge was filled; gives the new count.
    Action<int> onExceed;
    Action<> onComplete;

private:
    VELK_REFLECT(GuageAnimationController);
    void WhenDisabled() override { StopSound(); }
    Routine PlayRoutine();
    void ShowProgress(float value);
    void PlaySound(int soundId);
    void StopSound();

    Handle<Slider> m_Guage;
    Curve m_Curve = Curve::Linear(0, 0, 1, 1);
    float m_DurationOneGuage = 1;
    /// 0 for the default.
    int m_GuageProgressSeId = 0;
    float m_BeforeValue = -1;
    float m_AfterValue = -1;
    int m_GuageNumMax = -1;
    int m_LastGuageNum = -1;
    RoutineHandle m_Play;
    Ptr<Nivora::Sound::SoundPlayback> m_Sound;
};

} // namespace Velk
