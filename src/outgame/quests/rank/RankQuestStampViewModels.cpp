/*
 * Turns a stamp list response into nine slots and later presses a new stamp onto one of them.
 * Setup comes before ShowPerformance, which searches the slots Setup made and starts the matching
 * one. That slot's OnCompleteDirection then runs the caller's continuation.
 */
#include "outgame/quests/rank/RankQuestStampViewModels.h"

#include "assets/AssetPath.h"
#include "data/quests/QuestGroupRecords.h"
#include "net/endpoints/quests/RankQuestApis.h"

namespace Velk {

void RankQuestStampFrameViewModel::Setup(const Ptr<RankQuestStampModel>& stamp, bool isPerformance) {
    m_Model = stamp;
    // The stamp to be performed keeps its model but starts hidden and without an icon, so
    // PlayReleaseDirection can still fill the icon in.
    m_IsReleasedIcon = stamp && !isPerformance;
    m_AnimationName.Set(m_IsReleasedIcon ? SHOW_IMMEDIATE : HIDE_IMMEDIATE);
    if (m_IsReleasedIcon)
        m_Icon.Set(AssetPath::MonsterIcon::NameData(stamp->IconId));
}

void RankQuestStampFrameViewModel::PlayReleaseDirection() {
    m_IsReleasedIcon = true;
    if (m_Model)
        m_Icon.Set(AssetPath::MonsterIcon::NameData(m_Model->IconId));
    m_AnimationName.Set(START);
}

void RankQuestStampListViewModel::Setup(const RankQuestStampListResponse& response) {
    std::vector<Ptr<RankQuestStampFrameViewModel>> frames;
    // Slot order comes from this count, not from the response: with stamps 3 and 1, slots 1 and 3
    // are filled and the others get a null model.
    for (int32_t no = 1; no <= STAMP_COUNT; ++no) {
        const auto found = std::ranges::find_if(
            response.Stamps, [no](const Ptr<RankQuestStampModel>& stamp) { return stamp && stamp->No == no; });
        const Ptr<RankQuestStampModel> stamp = found == response.Stamps.end() ? nullptr : *found;
        const auto frame = Make<RankQuestStampFrameViewModel>();
        frame->Setup(stamp, stamp && stamp->No == response.PerformanceStampNo);
        frames.push_back(frame);
    }
    m_Stamps.Clear();
    m_Stamps.AddRange(frames);
    // Nine stamps with one still to perform start as Remained, so the completed look does not
    // precede the press.
    const bool full =
        std::ranges::count_if(response.Stamps, [](const auto& stamp) { return bool(stamp); }) == STAMP_COUNT;
    m_IsCompleteCondition.Set(full && !response.HasPerformance() ? CompleteCondition::Completed
                                                                 : CompleteCondition::Remained);
}

void RankQuestStampListViewModel::ShowPerformance(int32_t stampNo, Action<> onComplete) {
    for (const Ptr<RankQuestStampFrameViewModel> frame : m_Stamps) {
        if (!frame->Model() || frame->Model()->No != stampNo)
            continue;
        // The frame tells once; the hook goes with it.
        const auto done = std::make_shared<bool>(false);
        // Hooked before the animation starts, so an immediate completion is not missed. Copies of
        // the callback share the flag, and repeated signals run onComplete once.
        frame->OnCompleteDirection.Add(frame, [done, onComplete] {
            if (!std::exchange(*done, true))
                onComplete();
        });
        frame->PlayReleaseDirection();
        return;
    }
    // A number that names no stamp has nothing to press on: the card goes on at once.
    onComplete();
}

} // namespace Velk
