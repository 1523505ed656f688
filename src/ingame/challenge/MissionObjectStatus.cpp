/*
 * Shows the state of the objects that a mission defends, one view for each, in order of their
 * numbers. The set filters and sorts the objects and hands each to a view, which then follows that
 * object's HP by itself: gauge, pinch look and the fade when it falls. Setup can be called again
 * on either class, as it first releases what the previous call took.
 */
#include "ingame/challenge/MissionObjectStatus.h"

#include "app/widgets/icons/SpriteSets.h"
#include "combat/status/CharacterStatus.h"
#include "data/tuning/ClientConfig.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/dungeon/DungeonStatusHolderGimmickInfo.h"

namespace Velk {

VELK_REGISTER(UIDungeonMissionChallengeObjectStatus) {
    VELK_FIELDS(m_CanvasGroup, m_NoImage, m_NoIconSpriteSet, m_NormalBackground, m_PinchBackground, m_HpGauge,
                m_AlphaOnDied);
}
VELK_REGISTER(UIDungeonMissionChallengeObjectStatusSet) {
    VELK_FIELDS(m_StatusViewBase);
}

namespace {

void SetEnabledIfChanged(const Handle<Engine::Image>& image, bool enabled) {
    if (image && image->IsEnabled() != enabled)
        image->SetEnabled(enabled);
}

} // namespace

void UIDungeonMissionChallengeObjectStatus::WhenCreated() {
    // Kept before any fade, so that Setup can bring a view back to full when it is reused after
    // its object fell.
    if (m_CanvasGroup)
        m_DefaultCanvasGroupAlpha = m_CanvasGroup->Alpha();
}

int32_t UIDungeonMissionChallengeObjectStatus::No() const {
    return m_StatusInfo ? m_StatusInfo->No() : 0;
}

void UIDungeonMissionChallengeObjectStatus::Setup(const Ptr<DungeonStatusHolderGimmickInfo>& info) {
    // Drops the old gauge updater and HP subscription first; otherwise a reused view would go on
    // reacting to its former object.
    Release();
    // Must be set before SetPinch below, which picks the number icon through No().
    m_StatusInfo = info;
    if (info && info->Status) {
        m_HpGaugeUpdater = Make<HpGaugeUpdater>(info->Status, m_HpGauge);
        m_HpGaugeUpdater->SetActive(true);
        m_HpChange = info->Status->onUpdateHp.Subscribe(this, &UIDungeonMissionChallengeObjectStatus::UpdateHp);
    }
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(m_DefaultCanvasGroupAlpha);
    m_PinchRate = ClientConfig::GetStatusObjectPinchRate();
    m_IsPinch = true;
    SetPinch(false);
}

void UIDungeonMissionChallengeObjectStatus::Release() {
    if (m_HpGaugeUpdater)
        m_HpGaugeUpdater->Dispose();
    m_HpGaugeUpdater = nullptr;
    m_HpChange.Dispose();
    m_StatusInfo = nullptr;
}

void UIDungeonMissionChallengeObjectStatus::UpdateHp() {
    if (!m_StatusInfo || !m_StatusInfo->Status)
        return;
    const float rate = m_StatusInfo->Status->HpRate();
    // The threshold itself counts as a pinch: with a pinch rate of 0.3, 0.3 is one and 0.31 is
    // not. A rate of 0 passes this test too, so the fallen case has to come after it to undo the
    // pinch look.
    SetPinch(rate <= m_PinchRate);
    if (rate <= 0) {
        // A fallen object is faded, and no longer in a pinch.
        if (m_CanvasGroup)
            m_CanvasGroup->SetAlpha(m_AlphaOnDied);
        SetPinch(false);
    }
}

void UIDungeonMissionChallengeObjectStatus::SetPinch(bool isPinch) {
    m_IsPinch = isPinch;
    if (m_NoImage && m_NoIconSpriteSet) {
        // The icon depends on both the object's number and the pinch state, so it is looked up on
        // each change; the image is touched just when the sprite differs.
        const Ptr<Sprite> sprite = m_NoIconSpriteSet->Get(StatusObjectNoIconTypeUtility::GetIconType(No(), isPinch));
        if (m_NoImage->GetSprite() != sprite)
            m_NoImage->SetSprite(sprite);
    }
    SetEnabledIfChanged(m_NormalBackground, !isPinch);
    SetEnabledIfChanged(m_PinchBackground, isPinch);
}

void UIDungeonMissionChallengeObjectStatusSet::Setup(std::vector<Ptr<DungeonStatusHolderGimmickInfo>> infos) {
    Release();
    // Nulls go before the sort, whose key reads No() from each entry. Numbers 3, null, 1 give
    // views for 1 and 3, and equal numbers keep the order they were given in.
    std::erase(infos, nullptr);
    std::ranges::stable_sort(infos, {}, [](const Ptr<DungeonStatusHolderGimmickInfo>& info) { return info->No(); });
    if (!m_StatusViewBase)
        return;
    for (std::size_t index = 0; index < infos.size(); ++index) {
        // The layout's own view serves the first object and is the template for the others, so a
        // single object needs no new instance.
        const Handle<UIDungeonMissionChallengeObjectStatus> view =
            index == 0 ? m_StatusViewBase : Instantiate(m_StatusViewBase, GetTransform());
        m_StatusViews.push_back(view);
        view->Setup(infos[index]);
    }
}

void UIDungeonMissionChallengeObjectStatusSet::Release() {
    for (std::size_t index = 0; index < m_StatusViews.size(); ++index) {
        const Handle<UIDungeonMissionChallengeObjectStatus>& view = m_StatusViews[index];
        if (!view)
            continue;
        view->Release();
        // Index 0 is the layout's own view, which the next Setup needs again; the copies are
        // destroyed.
        if (index > 0)
            Destroy(view->GetSceneObject());
    }
    m_StatusViews.clear();
}

} // namespace Velk
