#include "outgame/quests/ranking/RankingQuestUserListViewModel.h"

#include "assets/AssetPath.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/Database.h"
#include "data/social/EmblemRecords.h"
#include "ingame/hud/UIRankingQuestTimer.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/quests/ranking/RankingQuestTopViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

void RankingPlayerViewModel::Setup(const Ptr<RankingQuestUserModel>& user) {
    if (!user)
        return;
    Model = user;
    m_UserName.Set(std::string(user->Name));
    const auto emblem = Make<EmblemViewModel>();
    // A title that the registry lacks leaves the plate empty.
    if (const Ptr<EmblemModel> known = Database::I().Emblems().FindByKey(user->EmblemId))
        emblem->Setup(known);
    m_Emblem.Set(emblem);
    m_Rank.Set(user->Rank);
    m_RankText.Set(Format(TextHolder::StatusTxt(TextIdStatus::Ranking), user->Rank));
    m_LeaderCharacterIcon.Set(AssetPath::CharacterIcon::NameData(user->CharacterIconId));
    m_ExistBestTime.Set(user->BestTime >= 0);
    if (user->BestTime >= 0)
        m_BestTime.Set(UIRankingQuestTimer::GetRankingTimeText(user->BestTime));
}

void RankingQuestUserListViewModel::Setup(const Ptr<RankingQuestGroupModel>& group,
                                          const IRankingQuestRankingInfo& info, bool canConfirmReward) {
    if (group) {
        m_MonsterIcon.Set(RankingQuestIcon(group->IconType, group->IconId));
        m_Title.Set(std::string(group->Name));
        m_Term.Set(group->IsUnlimitedExpireMission() ? TextHolder::StatusTxt(TextIdStatus::None)
                                                     : group->CreateTermText());
    }
    const auto my = Make<RankingPlayerViewModel>();
    my->Setup(info.GetMyUser());
    m_My.Set(my);
    m_CanConfirmReward.Set(canConfirmReward);
    m_Ranking.Clear();
    UpdateRank(info.GetTopUsers());
}

void RankingQuestUserListViewModel::UpdateRank(std::span<const Ptr<RankingQuestUserModel>> users) {
    std::vector<Ptr<RankingPlayerViewModel>> rows;
    rows.reserve(users.size());
    for (const Ptr<RankingQuestUserModel>& user : users) {
        const auto row = Make<RankingPlayerViewModel>();
        row->Setup(user);
        rows.push_back(row);
    }
    m_Ranking.AddRange(rows);
}

} // namespace Velk
