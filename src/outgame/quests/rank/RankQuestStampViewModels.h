#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"

// The rank quest stamp card: its nine slots and the card as a whole.

namespace Velk {

struct RankQuestStampListResponse;
struct RankQuestStampModel;

/// One slot of the card: hidden until its stamp is released, then its monster icon; "start" presses a new stamp on.
class RankQuestStampFrameViewModel final : public VelkViewModel {
public:
    static constexpr const char* START = "start";
    static constexpr const char* SHOW_IMMEDIATE = "show_immediate";
    static constexpr const char* HIDE_IMMEDIATE = "hide_immediate";

    /// A slot without a stamp, or the stamp being performed, stays hidden.
    void Setup(const Ptr<RankQuestStampModel>& stamp, bool isPerformance);
    /// Presses the stamp on; `OnCompleteDirection` once the layout has played it.
    void PlayReleaseDirection();
    void DirectionComplete() { OnCompleteDirection(); }
    void SetEffectActive(bool active) { m_EffectActive.Set(active); }

    const Ptr<RankQuestStampModel>& Model() const { return m_Model; }
    bool IsReleasedIcon() const { return m_IsReleasedIcon; }
    std::string Animation() const { return m_AnimationName.Get(); }
    AssetPath::AssetPathData Icon() const { return m_Icon.Get(); }
    bool EffectActive() const { return m_EffectActive.Get(); }

    Action<> OnCompleteDirection;

private:
    EventMethod m_DirectionComplete{this, "DirectionComplete", &RankQuestStampFrameViewModel::DirectionComplete};
    Property<AssetPath::AssetPathData> m_Icon{this, "Icon"};
    Property<std::string> m_AnimationName{this, "Animation"};
    Property<bool> m_EffectActive{this, "EffectActive", false};
    Ptr<RankQuestStampModel> m_Model;
    bool m_IsReleasedIcon = false;
};

/// The card: nine slots, slot 1 first, its completion look, its loop effect and the tap that leaves it.
class RankQuestStampListViewModel final : public VelkViewModel {
public:
    static constexpr int32_t STAMP_COUNT = 9;
    VELK_MEMBER_ENUM(CompleteCondition, Remained = 0, Completed = 1, CompleteDirection = 2);

    void Setup(const RankQuestStampListResponse& response);
    /// Presses the performed stamp on, then runs `onComplete`; at once when the number names no stamp.
    void ShowPerformance(int32_t stampNo, Action<> onComplete);
    void SetActiveTapScreen(bool active) { m_IsActiveTapScreen.Set(active); }
    void SetActiveCompleteLoopEffect(bool active) { m_ActiveCompleteLoopEffect.Set(active); }
    void SetCompleteCondition(CompleteCondition condition) { m_IsCompleteCondition.Set(condition); }
    void ClickTapScreen() { OnClickTapScreen(); }

    CompleteCondition IsCompleted() const { return m_IsCompleteCondition.Get(); }
    bool IsActiveTapScreen() const { return m_IsActiveTapScreen.Get(); }
    bool ActiveCompleteLoopEffect() const { return m_ActiveCompleteLoopEffect.Get(); }
    const Collection<RankQuestStampFrameViewModel>& Stamps() const { return m_Stamps; }

    Action<> OnClickTapScreen;

private:
    EventMethod m_ClickTapScreen{this, "ClickTapScreen", &RankQuestStampListViewModel::ClickTapScreen};
    Property<CompleteCondition> m_IsCompleteCondition{this, "IsCompleted", CompleteCondition::Remained};
    Property<bool> m_IsActiveTapScreen{this, "IsActiveTapScreen", false};
    Property<bool> m_ActiveCompleteLoopEffect{this, "ActiveCompleteLoopEffect", false};
    DisposableCollection<RankQuestStampFrameViewModel> m_Stamps{this, "RankQuestStamps"};
};

} // namespace Velk
