#pragma once

#include "engine/scene/Component.h"
#include "ingame/statuswindows/GaugeUpdaters.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Velk {

class DungeonStatusHolderGimmickInfo;
class HpGaugeUpdater;
class StatusObjectNoIconSpriteSet;

/// One defended object on a mission HUD: its number, its HP gauge, and its pinch look at or below the pinch rate;
/// faded once its HP is gone.
class UIDungeonMissionChallengeObjectStatus : public Component {
public:
    /// The shown object's number; 0 while none is shown.
    int32_t No() const;
    void Setup(const Ptr<DungeonStatusHolderGimmickInfo>& info);
    void Release();
    void UpdateHp();
    void SetPinch(bool isPinch);
    bool IsPinch() const { return m_IsPinch; }

private:
    VELK_REFLECT(UIDungeonMissionChallengeObjectStatus);
    void WhenCreated() override;

    Handle<Engine::CanvasGroup> m_CanvasGroup;
    Handle<Engine::Image> m_NoImage;
    Ptr<StatusObjectNoIconSpriteSet> m_NoIconSpriteSet;
    Handle<Engine::Image> m_NormalBackground;
    Handle<Engine::Image> m_PinchBackground;
    HPGaugeSet m_HpGauge;
    float m_AlphaOnDied = 0.4f;
    float m_PinchRate = 0;
    float m_DefaultCanvasGroupAlpha = 1;
    bool m_IsPinch = false;
    Ptr<HpGaugeUpdater> m_HpGaugeUpdater;
    Ptr<DungeonStatusHolderGimmickInfo> m_StatusInfo;
    Subscription m_HpChange;
};

/// The defended objects of a mission, one widget each in the order of their numbers: the layout's own widget first,
/// copies of it for the others.
class UIDungeonMissionChallengeObjectStatusSet : public Component {
public:
    void Setup(std::vector<Ptr<DungeonStatusHolderGimmickInfo>> infos);
    /// Releases every widget and destroys the copies.
    void Release();
    const std::vector<Handle<UIDungeonMissionChallengeObjectStatus>>& StatusViews() const { return m_StatusViews; }

private:
    VELK_REFLECT(UIDungeonMissionChallengeObjectStatusSet);

    Handle<UIDungeonMissionChallengeObjectStatus> m_StatusViewBase;
    std::vector<Handle<UIDungeonMissionChallengeObjectStatus>> m_StatusViews;
};

} // namespace Velk
