/*
 * Fills the view models behind the detail popup from one of three sources: a field's enemy groups
 * and items, a quest's detail with its record, or a running stage with its detail. The Setup
 * overloads share helpers that turn each source row into a child view model. Each Setup clears the
 * item list itself, because AddItem and SetupItems only append, while the helpers for enemies and
 * conditions clear their own lists.
 */
#include "outgame/quests/detail/QuestDetailPopupViewModel.h"

#include "data/enemies/EnemyThumbnailModel.h"
#include "data/quests/QuestModel.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "net/endpoints/quests/QuestApis.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(QuestConditionTextViewModel) {}
VELK_REGISTER(PopEnemyListViewModel) {}
VELK_REGISTER(QuestDetailPopupViewModel) {}

void PopEnemyListViewModel::Setup(const PopEnemyListModel& group) {
    m_TitleDescription.Set(group.Description);
    m_Enemies.Clear();
    for (const Ptr<EnemyThumbnailModel>& enemy : group.EnemyThumbnails) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        // As the monster dictionary knows it: an enemy not met yet shows no picture, one only seen its shadow.
        if (enemy)
            thumbnail->Setup(enemy, true);
        // A null enemy still adds a thumbnail, one that was not set up, so the row has as many
        // entries as the group.
        m_Enemies.Add(thumbnail);
    }
}

// Either list may be empty, but the entries in them must not be null.
void QuestDetailPopupViewModel::Setup(const std::vector<Ptr<PopEnemyListModel>>& enemyGroups,
                                      const std::vector<Ptr<QuestObtainGeneralItemInfo>>& items) {
    std::string heading;
    SetupEnemyGroups(enemyGroups);
    if (!enemyGroups.empty())
        heading = TextHolder::HeadingTxt(TextIdHeading::EmergingMonster);
    m_Items.Clear();
    if (!items.empty()) {
        for (const Ptr<QuestObtainGeneralItemInfo>& item : items)
            AddItem(*item);
        // Enemies alone keep the EmergingMonster heading and items alone give AvailableItems. With
        // both, the heading is already filled, so the general Detail replaces it; with neither,
        // the fallback below gives Detail too.
        heading =
            heading.empty() ? TextHolder::Get(TextIdPage::AvailableItems) : TextHolder::StatusTxt(TextIdStatus::Detail);
    }
    m_HeaderText.Set(heading.empty() ? TextHolder::StatusTxt(TextIdStatus::Detail) : heading);
}

void QuestDetailPopupViewModel::Setup(const Ptr<QuestDetailResponse>& detail, const Ptr<QuestModel>& quest) {
    m_Model = detail;
    m_HeaderText.Set(TextHolder::HeadingTxt(TextIdHeading::QuestDetails));
    if (detail)
        SetupDescription(*detail);
    m_ClearCondition.Set(quest ? OneLine(quest->ClearCondition) : std::string());
    // Copied into the vector type the helper takes. A missing detail gives an empty vector, which
    // still clears the groups of an earlier Setup.
    SetupEnemyGroups(detail ? std::vector(detail->PopEnemyLists.begin(), detail->PopEnemyLists.end())
                            : std::vector<Ptr<PopEnemyListModel>>());
    m_Items.Clear();
    if (detail)
        SetupItems(*detail);
    // The rest comes from the quest record alone; without one these properties keep the values
    // they had.
    if (!quest)
        return;
    m_DungeonName.Set(quest->Name);
    m_RecommendedCombatPower.Set(quest->RecommendedCombatPower);
    // The type is set even when it is None, so this flag is what tells whether there is an element
    // to show.
    m_HasReccomendedElementalType.Set(quest->RecommendedElementalType != ElementalType::None);
    m_ReccomendedElementalType.Set(quest->RecommendedElementalType);
    m_FloorCount.Set(quest->Floor);
    m_ReviveCount.Set(quest->ReviveCount);
    // The record counts in seconds: 180 becomes a span of three minutes.
    m_TimeLimit.Set(TimeSpan::FromSeconds(quest->TimeLimit));
}

// Only the clear condition is read from the stage. Name, power, element, floors, revives and time
// are not written in this form.
void QuestDetailPopupViewModel::Setup(const Ptr<QuestStageModel>& stage, const Ptr<QuestDetailResponse>& detail) {
    m_Model = detail;
    m_HeaderText.Set(TextHolder::HeadingTxt(TextIdHeading::QuestDetails));
    if (detail)
        SetupDescription(*detail);
    m_ClearCondition.Set(stage ? OneLine(stage->ClearCondition) : std::string());
    SetupEnemyGroups(detail ? std::vector(detail->PopEnemyLists.begin(), detail->PopEnemyLists.end())
                            : std::vector<Ptr<PopEnemyListModel>>());
    m_Items.Clear();
    if (detail)
        SetupItems(*detail);
}

void QuestDetailPopupViewModel::SetupDescription(const QuestDetailResponse& detail) {
    m_DescriptionTitle.Set(detail.DescriptionTitle);
    m_Description.Set(detail.Description);
    m_Condition.Clear();
    // Lines that are all empty count as no condition: {"", ""} leaves the collection empty, while
    // {"A", "", "B"} gives three rows with a blank one in the middle.
    const bool hasCondition =
        std::ranges::any_of(detail.Regulations, [](const std::string& line) { return !line.empty(); });
    m_HasCondition.Set(hasCondition);
    if (!hasCondition)
        return;
    // Empty lines stay, as the server spaces the conditions with them.
    for (const std::string& line : detail.Regulations) {
        const auto text = Make<QuestConditionTextViewModel>();
        text->Setup(line);
        m_Condition.Add(text);
    }
}

void QuestDetailPopupViewModel::SetupEnemyGroups(const std::vector<Ptr<PopEnemyListModel>>& groups) {
    m_EnemiesList.Clear();
    for (const Ptr<PopEnemyListModel>& group : groups) {
        const auto row = Make<PopEnemyListViewModel>();
        row->Setup(*group);
        m_EnemiesList.Add(row);
    }
}

void QuestDetailPopupViewModel::SetupItems(const QuestDetailResponse& detail) {
    // The flags are IsOnce and IsCompleted. One-time items still to be had come first (true,
    // false), then repeatable ones (false, false), and one-time items already obtained close the
    // list (true, true).
    for (const Ptr<GeneralItemModel>& item : detail.OnceObtainableItems)
        AddItem(QuestObtainGeneralItemInfo(item, true, false));
    for (const Ptr<GeneralItemModel>& item : detail.UsuallyObtainableItems)
        AddItem(QuestObtainGeneralItemInfo(item, false, false));
    for (const Ptr<GeneralItemModel>& item : detail.ObtainedOnceObtainableItems)
        AddItem(QuestObtainGeneralItemInfo(item, true, true));
}

void QuestDetailPopupViewModel::AddItem(const QuestObtainGeneralItemInfo& item) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    // SetupItems passes temporaries that end with the call, so the thumbnail gets an object of its
    // own built from the same three values.
    thumbnail->Setup(Make<QuestObtainGeneralItemInfo>(item.Model, item.IsOnce, item.IsCompleted), false);
    m_Items.Add(thumbnail);
}

std::string QuestDetailPopupViewModel::OneLine(std::string text) {
    // Breaks are removed, not replaced by a space: "A\r\nB" becomes "AB".
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

} // namespace Velk
