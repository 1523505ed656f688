/*
 * Turns a ranking schedule into the properties bound by the top, its difficulty frames and the
 * next schedule's preview. The top's Setup makes one frame model per recognised difficulty and
 * passes each the shared rank object, which the frames subscribe to, so a new rank shows without
 * another Setup.
 */
#include "outgame/quests/ranking/RankingQuestTopViewModel.h"

#include "assets/AssetPath.h"
#include "data/quests/RankingQuestRecords.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* BUTTON_ICON = "buttonicon";

} // namespace

// The id is read as a monster or as a quest group depending on the type; a type outside the two
// gives empty path data.
AssetPath::AssetPathData RankingQuestIcon(RankingQuestIconType type, int32_t id) {
    switch (type) {
    case RankingQuestIconType::MonsterId:
        return AssetPath::MonsterIcon::NameData(id);
    case RankingQuestIconType::QuestGroupId:
        return AssetPath::RankingQuest::NameData(id, BUTTON_ICON);
    }
    return {};
}

void RankingQuestInfoViewModel::Setup(const Ptr<RankingQuestGroupModel>& group, std::string header) {
    // Set before the group is checked, so the header shows even without a group.
    m_Header.Set(std::move(header));
    if (!group)
        return;
    m_Title.Set(std::string(group->Name));
    m_Term.Set(group->CreateTermText());
    m_ClearCondition.Set(std::string(group->ClearCondition));
    m_Regulation.Set(std::string(group->RegulationDescription));
    m_BannerImage.Set(AssetPath::RankingQuest::NameData(group->ImageId, "banner"));
    m_EnemyElementalType.Set(group->ElementalType);
}

void RankingQuestItemFrameViewModel::Setup(const Ptr<RankingQuestModel>& quest, const Ptr<SimpleModel<int32_t>>& rank) {
    Model = quest;
    // A null quest counts as neither cleared nor ranked.
    m_IsCleared.Set(quest && quest->IsTargetTimeClearRewardReceived);
    // Must be set before subscribing, because OnRank reads it and drops the rank of a quest
    // outside the ranking.
    m_IsRanking.Set(quest && quest->IsRankingTarget);
    m_Rank = rank;
    if (rank)
        rank->Subscribe({this, [this](int32_t value) { OnRank(value); }});
}

void RankingQuestItemFrameViewModel::OnRank(int32_t rank) {
    if (!m_IsRanking.Get())
        return;
    // Rank 0 stands for not challenged yet: 0 gives false, 12 gives true and a text with 12 in it.
    m_IsChallenged.Set(rank != 0);
    m_CurrentRank.Set(Format(TextHolder::StatusTxt(TextIdStatus::Ranking), rank));
}

RankingQuestTopViewModel::Frame* RankingQuestTopViewModel::FrameOf(QuestDifficulty difficulty) {
    switch (difficulty) {
    case QuestDifficulty::Easy:
        return &m_EasyFrame;
    case QuestDifficulty::Normal:
        return &m_NormalFrame;
    case QuestDifficulty::Hard:
        return &m_HardFrame;
    }
    return nullptr;
}

Ptr<RankingQuestItemFrameViewModel> RankingQuestTopViewModel::GetDifficultyProperty(QuestDifficulty difficulty) const {
    // The cast only lets this const getter share FrameOf; nothing is modified through the pointer.
    Frame* frame = const_cast<RankingQuestTopViewModel*>(this)->FrameOf(difficulty);
    return frame ? frame->Get() : nullptr;
}

void RankingQuestTopViewModel::Setup(const IRankingQuestSchedule& schedule, const Ptr<SimpleModel<int32_t>>& rank) {
    const Ptr<RankingQuestGroupModel> group = schedule.GetRankingQuestGroup();
    const bool unlimited = group && group->IsUnlimitedExpireMission();
    m_QuestTitle.Set(group ? std::string(group->Name) : std::string());
    m_IsUnlimitedExpire.Set(unlimited);
    // An unlimited schedule shows a fixed text in place of its term, and a missing group an empty
    // one.
    m_Term.Set(unlimited ? TextHolder::StatusTxt(TextIdStatus::NoPeadline)
                         : (group ? group->CreateTermText() : std::string()));
    m_HistoryAvailable.Set(schedule.GetIsHistoryAvailable());
    for (const Ptr<RankingQuestModel>& quest : schedule.GetRankingQuests()) {
        // A null quest or an unknown difficulty is skipped. If two quests share a difficulty, the
        // later one takes the frame.
        Frame* frame = quest ? FrameOf(quest->Difficulty) : nullptr;
        if (!frame)
            continue;
        const auto model = Make<RankingQuestItemFrameViewModel>();
        model->Setup(quest, rank);
        frame->Set(model);
    }
    m_IsAggregatingPreviousRanking.Set(schedule.GetIsAggregatingPreviousRanking());
    m_IsVisiblePreviousRanking.Set(schedule.HasPreviousRanking());
    if (schedule.HasPreviousRanking())
        m_PrevRankingMonsterIcon.Set(
            RankingQuestIcon(schedule.GetPreviousRankingQuestIconType(), schedule.GetPreviousRankingQuestIconId()));
    // Only the current schedule's response has NextExists; for a past one the property keeps its
    // initial value.
    if (const auto* current = dynamic_cast<const RankingQuestCurrentOriginalScheduleResponse*>(&schedule))
        m_VisibleNext.Set(current->NextExists);
    const Ptr<RankingQuestGroupModel> next = schedule.GetNextRankingQuestGroup();
    // Tells whether the next group's data is here, separately from the flag above, and guards the
    // icon that is read from it.
    m_ExistNext.Set(static_cast<bool>(next));
    if (next)
        m_NextMonsterIcon.Set(RankingQuestIcon(next->IconType, next->IconId));
}

} // namespace Velk
