#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "engine/core/time/TimeSpan.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class QuestObtainGeneralItemInfo;
struct QuestDetailResponse;

/// One line of a quest's entry conditions.
class QuestConditionTextViewModel final : public ViewModel {
public:
    void Setup(const std::string& text) { m_Text.Set(text); }

private:
    Property<std::string> m_Text{this, "Text"};
};

/// One group of the enemies a quest holds, under its caption.
class PopEnemyListViewModel final : public VelkViewModel {
public:
    void Setup(const PopEnemyListModel& group);
    const DisposableCollection<ThumbnailViewModel>& Enemies() const { return m_Enemies; }

private:
    Property<std::string> m_TitleDescription{this, "Title"};
    DisposableCollection<ThumbnailViewModel> m_Enemies{this, "EnemyThumbnails"};
};

/// A quest explained before or while it is played: description, entry and clear conditions, the enemies and the
/// items to be found; with the quest record also its name, recommended power and element, floors, revives and time.
class QuestDetailPopupViewModel final : public VelkViewModel {
public:
    /// The field form: enemy groups and items, under a heading that says which of them there are.
    void Setup(const std::vector<Ptr<PopEnemyListModel>>& enemyGroups,
               const std::vector<Ptr<QuestObtainGeneralItemInfo>>& items);
    /// The quest form, from the server's detail and the listed quest when there is one.
    void Setup(const Ptr<QuestDetailResponse>& detail, const Ptr<QuestModel>& quest);
    /// The stage form of a running quest.
    void Setup(const Ptr<QuestStageModel>& stage, const Ptr<QuestDetailResponse>& detail);

    VELK_EVENT(ClickClose) { OnClickClose(); }
    Action<> OnClickClose;

    const Ptr<QuestDetailResponse>& Model() const { return m_Model; }
    std::string Header() const { return m_HeaderText.Get(); }
    std::string DescriptionText() const { return m_Description.Get(); }
    std::string ClearCondition() const { return m_ClearCondition.Get(); }
    bool HasCondition() const { return m_HasCondition.Get(); }
    const Collection<QuestConditionTextViewModel>& Conditions() const { return m_Condition; }
    const DisposableCollection<PopEnemyListViewModel>& EnemyGroups() const { return m_EnemiesList; }
    const DisposableCollection<ThumbnailViewModel>& Items() const { return m_Items; }

private:
    void SetupDescription(const QuestDetailResponse& detail);
    void SetupEnemyGroups(const std::vector<Ptr<PopEnemyListModel>>& groups);
    void SetupItems(const QuestDetailResponse& detail);
    void AddItem(const QuestObtainGeneralItemInfo& item);
    /// The text without its line breaks.
    static std::string OneLine(std::string text);

    Ptr<QuestDetailResponse> m_Model;
    Property<std::string> m_DescriptionTitle{this, "DescriptionTitle"};
    Property<std::string> m_Description{this, "Description"};
    Collection<QuestConditionTextViewModel> m_Condition{this, "Condition"};
    /// Empty where the quest has none.
    Property<std::string> m_ClearCondition{this, "ClearCondition"};
    Property<bool> m_ContainsEpisode{this, "ContainsEpisode"};
    DisposableCollection<PopEnemyListViewModel> m_EnemiesList{this, "EnemyThumbnailsList"};
    DisposableCollection<ThumbnailViewModel> m_Items{this, "ItemThumbnails"};
    Property<bool> m_HasCondition{this, "HasCondition"};
    Property<std::string> m_HeaderText{this, "Header"};
    Property<std::string> m_DungeonName{this, "DungeonName"};
    Property<int32_t> m_RecommendedCombatPower{this, "RecommendedCombatPower"};
    Property<bool> m_HasReccomendedElementalType{this, "HasReccomendedElementalType"};
    Property<ElementalType> m_ReccomendedElementalType{this, "ReccomendedElementType"};
    Property<int32_t> m_ReviveCount{this, "ReviveCount"};
    Property<int32_t> m_FloorCount{this, "FloorCount"};
    Property<TimeSpan> m_TimeLimit{this, "TimeLimit"};
};

} // namespace Velk
