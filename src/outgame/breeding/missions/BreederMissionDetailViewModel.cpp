/*
 * Shows a breeder rank at rest and animates the points gained as a gauge that may cross several
 * ranks. Setup must come first, because PlayRankUp starts from the total, the required points and
 * the gauge it leaves behind. PlayRankUp turns the gain into a target in laps, and the layout's
 * callbacks then move the totals, name and emblem along. They share m_Run, whose pending count
 * covers the gauge and at most one rank-up effect; whichever ends last calls Finish.
 */
#include "outgame/breeding/missions/BreederMissionDetailViewModel.h"

#include "data/breeding/BreederRecords.h"
#include "engine/ui/canvas/RectTransform.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Velk {

VELK_REGISTER(BreederMissionDetailViewModel) {}

namespace {

/// The gauge has no end while ranks remain to be reached.
constexpr float UNBOUNDED_GAUGE = std::numeric_limits<float>::max();

float WholePart(float value) {
    return std::floor(value);
}

} // namespace

// A fraction of 0.75 in a width of 10 leaves 2.5, which becomes 2; a fraction of 0.25 leaves 7.5,
// which becomes 8.
int32_t BreederMissionDetailViewModel::RequirePointAt(float fraction, int32_t width) {
    return static_cast<int32_t>(std::nearbyint((1.0 - static_cast<double>(fraction)) * width));
}

void BreederMissionDetailViewModel::Setup(const Ptr<UserBreederRankModel>& userRank) {
    // Disconnected first, so that gauge values reported because of this setup are not taken for
    // frames of an earlier run.
    OnUpdateGaugeValue.Clear();
    if (!userRank || !userRank->BreederRank)
        return;
    const BreederRankModel& rank = *userRank->BreederRank;
    m_ClassName.Set(std::string(rank.Name));
    // Without a registered pair the textures stay as they are; RegisterEmblem fills them in if the
    // pair for this rank comes later.
    if (const auto found = m_TextureDict.find(rank.Rank); found != m_TextureDict.end()) {
        m_Texture.Set(found->second.second);
        m_BandTexture.Set(found->second.first);
    }
    m_TotalPoint.Set(userRank->TotalRankPoint);
    m_RequirePointValue.Set(std::max(userRank->NextRequiredTotalRankPoint - userRank->TotalRankPoint, 0));
    if (userRank->IsMaxRank()) {
        m_MaxGaugeValue.Set(1);
        m_GaugeValue.Set(1);
        m_TargetGaugeValue.Set(1);
        m_CurrentRequirePoint = 0;
        m_IsMaxRankReached.Set(true);
    } else {
        m_MaxGaugeValue.Set(UNBOUNDED_GAUGE);
        // For a rank that begins at 100, with a width of 200 and the next rank at 300, a total of
        // 150 gives a gauge of 0.25 and 150 points required.
        const float gauge = static_cast<float>(userRank->TotalRankPoint - rank.RequiredTotalRankPoint) /
                            static_cast<float>(userRank->NextRequiredRankPoint());
        m_GaugeValue.Set(gauge);
        m_GaugeValue.Notify();
        m_TargetGaugeValue.Set(gauge);
        m_CurrentRequirePoint = userRank->NextRequiredRankPoint();
    }
    m_CurrentRank = rank.Rank;
    m_CurrentRequireTotalPoint = rank.RequiredTotalRankPoint;
    m_IsMaxRank = userRank->IsMaxRank();
}

void BreederMissionDetailViewModel::RegisterEmblem(int32_t rank, const EmblemPair& textures) {
    if (!m_TextureDict.try_emplace(rank, textures).second)
        return;
    if (rank == m_CurrentRank) {
        m_Texture.Set(textures.second);
        m_BandTexture.Set(textures.first);
    }
}

void BreederMissionDetailViewModel::RegisterEffect(int32_t rank, int effectHash) {
    m_EffectDict.try_emplace(rank, effectHash);
}

void BreederMissionDetailViewModel::PlayRankUp(int32_t appendPoint, std::vector<Ptr<BreederRankModel>> rankSteps,
                                               const Ptr<UserBreederRankModel>& newRank, Action<> onComplete) {
    // With nothing to animate, the callback comes before this call returns.
    if (m_IsMaxRank || !newRank || !newRank->BreederRank) {
        onComplete();
        return;
    }
    // The handle is about to be overwritten, and a loop still playing from an earlier run could
    // then no longer be stopped from here.
    StopGaugeSound();
    m_GaugeSE = SoundManager::PlaySEforUX(GAUGE_SE, 1, 1, /*isLoop=*/true, nullptr, /*isRequrePlayback=*/true);
    m_BeforeTexture.Set(m_Texture.Get());
    m_BeforeBandTexture.Set(m_BandTexture.Get());
    m_VisibleImageAsset.Set(false);
    m_VisibleBeforeImageAsset.Set(true);

    std::erase(rankSteps, nullptr);
    // Pending starts at 1 for the gauge itself. The table below reads the steps and the new rank,
    // so the run must be filled first.
    m_Run = Run{.steps = std::move(rankSteps),
                .newRank = newRank,
                .beforeRank = m_CurrentRank,
                .pending = 1,
                .onComplete = std::move(onComplete)};
    OnCompleteGaugeAnimation = {this, &BreederMissionDetailViewModel::OnGaugeDone};
    OnCompleteEffectAnimation = {this, &BreederMissionDetailViewModel::OnEffectDone};
    BuildPointTable(appendPoint);

    const auto& points = m_Run.points;
    int32_t rest = appendPoint;
    int32_t lap = 0;
    // Each entry is used up only if at least one point remains after it. With entries 150 and 400,
    // a gain of 250 leaves 100 in lap 1, so the target is 1.25. A gain of exactly 150 stays in lap
    // 0 and fills it, which gives 1.0, the same place as the start of lap 1.
    while (rest - points[lap] >= 1) {
        rest -= points[lap];
        if (lap + 1 >= static_cast<int32_t>(points.size()))
            break;
        ++lap;
    }
    m_Run.lap = lap;
    int32_t width = 0;
    // Entry 0 holds only the points still missing, so the points already gained in this rank are
    // added back. With 150 of 200 missing, a gain of 50 gives 100 of 200, a target of 0.5.
    if (lap == 0) {
        width = m_CurrentRequirePoint;
        rest += m_CurrentRequirePoint - m_RequirePointValue.Get();
    } else {
        width = points[lap];
    }
    const float target = width == 0 ? static_cast<float>(lap + 1)
                                    : static_cast<float>(rest) / static_cast<float>(width) + static_cast<float>(lap);
    m_Run.totalFrom = m_TotalPoint.Get();
    m_Run.totalTo = m_Run.totalFrom + appendPoint;
    // At the highest rank the gauge ends on a whole lap; otherwise its end lies one lap beyond the
    // target.
    m_MaxGaugeValue.Set(newRank->IsMaxRank() ? WholePart(target) : target + 1);
    OnUpdateGaugeValue = {this, &BreederMissionDetailViewModel::OnGaugeFrame};
    m_TargetGaugeValue.Set(target);
    // The layout starts its run on every target, an equal one too, so that a run without a change still ends.
    m_TargetGaugeValue.Notify();
}

// Entry 0 is what the current rank still lacks, the middle entries are the widths between
// neighbouring steps, and the last is the new rank's width. Steps at 300 and 700 give one middle
// entry of 400.
void BreederMissionDetailViewModel::BuildPointTable(int32_t /*appendPoint*/) {
    auto& points = m_Run.points;
    const auto& steps = m_Run.steps;
    points.clear();
    points.push_back(m_RequirePointValue.Get());
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        points.push_back(steps[i + 1]->RequiredTotalRankPoint - steps[i]->RequiredTotalRankPoint);
    points.push_back(m_Run.newRank->NextRequiredRankPoint());
}

// Lap 0 takes the rank's full width, not entry 0 of the table, because the gauge's fraction is
// measured over the whole rank.
int32_t BreederMissionDetailViewModel::WidthAtLap(int32_t lap) const {
    if (lap < 1)
        return m_CurrentRequirePoint;
    if (lap < static_cast<int32_t>(m_Run.points.size()))
        return m_Run.points[lap];
    return m_Run.newRank->NextRequiredRankPoint();
}

void BreederMissionDetailViewModel::OnGaugeFrame(float value) {
    const float from = m_GaugeValue.Get();
    const float to = m_TargetGaugeValue.Get();
    // Equal ends count as finished, which avoids a division by zero. From 0.25 to 1.25, a value of
    // 0.75 gives 0.5, so a total going from 150 to 400 shows 275. The total moves evenly over the
    // run while the required points follow each lap's width, so midway the two need not match.
    const float factor = to == from ? 1.0f : std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    m_TotalPoint.Set(static_cast<int32_t>(
        WholePart(static_cast<float>(m_Run.totalFrom) + static_cast<float>(m_Run.totalTo - m_Run.totalFrom) * factor)));
    const int32_t lap = static_cast<int32_t>(WholePart(value));
    const float fraction = value - WholePart(value);
    const int32_t width = WidthAtLap(lap);
    if (lap >= 1) {
        // A lap beyond the ranks passed stays on the last of them, or on the rank the run began in.
        const Ptr<BreederRankModel> step =
            m_Run.steps.empty() ? nullptr : m_Run.steps[std::min<std::size_t>(lap - 1, m_Run.steps.size() - 1)];
        if (step && step->Rank != m_CurrentRank) {
            m_CurrentRank = step->Rank;
            m_ClassName.Set(std::string(step->Name));
            // A rank passed while an effect still plays adds nothing in the end, because a single
            // OnEffectDone answers for all of them.
            ++m_Run.pending;
            if (m_Run.effectPlaying)
                --m_Run.pending;
            m_Run.effectPlaying = true;
            // The value may still be true from the rank before, so the event is raised by hand for
            // each new rank.
            m_GaugeRankUpEffect.SetValueWithoutEvent(true);
            m_GaugeRankUpEffect.Notify();
            SoundManager::PlaySEforUX(RANK_UP_SE);
        }
    }
    m_RequirePointValue.Set(RequirePointAt(fraction, width));
}

void BreederMissionDetailViewModel::OnGaugeDone() {
    --m_Run.pending;
    StopGaugeSound();
    // A second report of the gauge's end would lower pending again, so the handler goes after the
    // first.
    OnCompleteGaugeAnimation.Clear();
    if (m_CurrentRank != m_Run.beforeRank) {
        NotifyEffectAnimation(EFFECT_ANIMATION);
        if (const auto found = m_TextureDict.find(m_CurrentRank); found != m_TextureDict.end()) {
            m_BandTexture.Set(found->second.first);
            m_Texture.Set(found->second.second);
        }
        m_VisibleImageAsset.Set(true);
        m_VisibleBeforeImageAsset.Set(true);
    }
    if (m_Run.pending == 0)
        Finish();
}

void BreederMissionDetailViewModel::OnEffectDone() {
    // An effect that ends without a rank passed must not lower pending.
    if (!m_Run.effectPlaying)
        return;
    m_Run.effectPlaying = false;
    --m_Run.pending;
    NotifyEffectAnimation(IDLE);
    m_VisibleImageAsset.Set(true);
    m_VisibleBeforeImageAsset.Set(false);
    if (m_Run.pending == 0)
        Finish();
}

void BreederMissionDetailViewModel::Finish() {
    OnCompleteGaugeAnimation.Clear();
    m_Run.effectPlaying = false;
    m_VisibleImageAsset.Set(true);
    m_VisibleBeforeImageAsset.Set(false);
    // Taken out before the call, so that it runs once and a run started inside it can store its
    // own callback.
    const Action<> onComplete = std::exchange(m_Run.onComplete, {});
    onComplete();
    if (m_CurrentEffectHandler)
        m_CurrentEffectHandler->Release();
    m_CurrentEffectHandler = nullptr;
}

void BreederMissionDetailViewModel::EmblemEffect(int32_t rank) {
    const auto found = m_EffectDict.find(rank);
    const Handle<Transform> root = m_EffectRoot.Get();
    if (found == m_EffectDict.end() || !root || !EffectManager::IsValid())
        return;
    m_CurrentEffectHandler =
        EffectManager::I()->PlayAndTrackParent(found->second, root->Position(), root->Rotation(), Vector3::One(), root);
    if (m_CurrentEffectHandler)
        if (const auto rect = m_CurrentEffectHandler->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(Vector2::Zero());
}

void BreederMissionDetailViewModel::NotifyEffectAnimation(const char* name) {
    // The layout plays the named clip; what the panel holds stays as it was.
    const std::string kept = m_EffectAnimation.Get();
    m_EffectAnimation.SetValueWithoutEvent(std::string(name));
    m_EffectAnimation.Notify();
    // Restored without an event, and only after Notify, or the layout would not be given the
    // clip's name.
    m_EffectAnimation.SetValueWithoutEvent(kept);
}

void BreederMissionDetailViewModel::StopGaugeSound() {
    if (!m_GaugeSE)
        return;
    m_GaugeSE->SetMute(true);
    m_GaugeSE->Stop();
    m_GaugeSE = nullptr;
}

// A run still under way is not finished by this; its callback is not invoked here.
void BreederMissionDetailViewModel::Release() {
    StopGaugeSound();
    if (m_CurrentEffectHandler)
        m_CurrentEffectHandler->Release();
    m_CurrentEffectHandler = nullptr;
}

} // namespace Velk
