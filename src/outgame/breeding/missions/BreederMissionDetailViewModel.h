#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/RecordsFwd.h"
#include "engine/render/Texture.h"
#include "presentation/effects/EffectHandler.h"

namespace Nivora::Sound {
class SoundPlayback;
} // namespace Nivora::Sound

namespace Velk {

/// The rank panel of the breeder missions: the emblem of the rank, its name, the total points and a gauge counted in
/// laps, whose whole part is the ranks passed during a run and whose fraction is the progress inside a rank.
///
/// A run (PlayRankUp) sets the target; the layout animates the gauge towards it, reports every value through
/// OnUpdateDynamicGaugeValue and calls CompleteGaugeAnimation at the end. When a rank was passed the emblem plays its
/// "change" animation, which ends with CompleteEffectAnimation. The run's callback comes once both are done.
class BreederMissionDetailViewModel final : public VelkViewModel {
public:
    static constexpr const char* EFFECT_ANIMATION = "change";
    static constexpr const char* IDLE = "idle";
    static constexpr int32_t GAUGE_SE = 1010033;
    static constexpr int32_t RANK_UP_SE = 1010034;

    using EmblemPair = std::pair<Ptr<Texture>, Ptr<Texture>>;

    void Setup(const Ptr<UserBreederRankModel>& userRank);
    /// (band, emblem); a rank registered before keeps its pair.
    void RegisterEmblem(int32_t rank, const EmblemPair& textures);
    void RegisterEffect(int32_t rank, int effectHash);
    /// Runs the gauge over the points gained, through the ranks passed (`rankSteps`, in order) into `newRank`.
    void PlayRankUp(int32_t appendPoint, std::vector<Ptr<BreederRankModel>> rankSteps,
                    const Ptr<UserBreederRankModel>& newRank, Action<> onComplete);
    void EmblemEffect(int32_t rank);
    void PlayEmblemEffect() { EmblemEffect(m_CurrentRank); }

    /// The layout's callbacks.
    VELK_EVENT(CompleteGaugeAnimation) { OnCompleteGaugeAnimation(); }
    VELK_EVENT(CompleteEffectAnimation) { OnCompleteEffectAnimation(); }
    VELK_EVENT(OnUpdateDynamicGaugeValue, float value) { OnUpdateGaugeValue(value); }

    Action<> OnCompleteGaugeAnimation;
    Action<> OnCompleteEffectAnimation;
    Action<float> OnUpdateGaugeValue;

    int32_t CurrentRank() const { return m_CurrentRank; }
    std::string ClassName() const { return m_ClassName.Get(); }
    int32_t TotalPoint() const { return m_TotalPoint.Get(); }
    int32_t RequirePointValue() const { return m_RequirePointValue.Get(); }
    float GaugeValue() const { return m_GaugeValue.Get(); }
    float TargetGaugeValue() const { return m_TargetGaugeValue.Get(); }
    float MaxGaugeValue() const { return m_MaxGaugeValue.Get(); }
    bool IsMaxRankReached() const { return m_IsMaxRankReached.Get(); }
    bool GaugeRankUpEffect() const { return m_GaugeRankUpEffect.Get(); }
    bool VisibleImageAsset() const { return m_VisibleImageAsset.Get(); }
    bool VisibleBeforeImageAsset() const { return m_VisibleBeforeImageAsset.Get(); }
    Ptr<Texture> EmblemTexture() const { return m_Texture.Get(); }
    /// The point table and the laps of the last run, for checking.
    const std::vector<int32_t>& PointTable() const { return m_Run.points; }
    int32_t Laps() const { return m_Run.lap; }

    /// The points needed for the next rank from `gauge`'s fraction of `width`, rounded half to even.
    static int32_t RequirePointAt(float fraction, int32_t width);

    /// Stops the gauge sound and lets the emblem effect go: when the screen goes.
    void Release();

private:
    /// What one run keeps between the layout's callbacks.
    struct Run {
        std::vector<Ptr<BreederRankModel>> steps;
        Ptr<UserBreederRankModel> newRank;
        std::vector<int32_t> points;
        int32_t lap = 0;
        int32_t beforeRank = 0;
        int32_t totalFrom = 0;
        int32_t totalTo = 0;
        int pending = 0;
        bool effectPlaying = false;
        Action<> onComplete;
    };

    void BuildPointTable(int32_t appendPoint);
    void OnGaugeFrame(float value);
    void OnGaugeDone();
    void OnEffectDone();
    void Finish();
    void StopGaugeSound();
    void NotifyEffectAnimation(const char* name);
    int32_t WidthAtLap(int32_t lap) const;

    Property<Ptr<Texture>> m_Texture{this, "Texture"};
    Property<Ptr<Texture>> m_BandTexture{this, "BandTexture"};
    Property<bool> m_VisibleImageAsset{this, "VisibleImageAsset", true};
    Property<Ptr<Texture>> m_BeforeTexture{this, "BeforeTexture"};
    Property<Ptr<Texture>> m_BeforeBandTexture{this, "BeforeBandTexture"};
    Property<bool> m_VisibleBeforeImageAsset{this, "VisibleBeforeImageAsset", false};
    Property<Handle<Transform>> m_EffectRoot{this, "EffectRoot"};
    Property<bool> m_GaugeRankUpEffect{this, "GaugeRankUpEffect", false};
    Property<int32_t> m_TotalPoint{this, "TotalPoint"};
    Property<std::string> m_ClassName{this, "ClassName"};
    Property<int32_t> m_RequirePointValue{this, "RequirePointValue"};
    Property<float> m_MaxGaugeValue{this, "MaxGaugeValue"};
    Property<float> m_GaugeValue{this, "GaugeValue"};
    Property<float> m_TargetGaugeValue{this, "TargetGaugeValue"};
    Property<std::string> m_EffectAnimation{this, "EffectAnimation"};
    Property<bool> m_IsMaxRankReached{this, "IsMaxRankReached", false};
    DataBinding::EventMethod m_PlayEmblemEffect{this, "PlayEmblemEffect",
                                                &BreederMissionDetailViewModel::PlayEmblemEffect};

    int32_t m_CurrentRank = 0;
    int32_t m_CurrentRequirePoint = 0;
    int32_t m_CurrentRequireTotalPoint = 0;
    bool m_IsMaxRank = false;
    EffectLease m_CurrentEffectHandler;
    std::map<int32_t, EmblemPair> m_TextureDict;
    std::map<int32_t, int> m_EffectDict;
    Ptr<Sound::SoundPlayback> m_GaugeSE;
    Run m_Run;
};

} // namespace Velk
