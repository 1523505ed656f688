/*
 * Holds the state that the quest list and its detail pane are bound to, with no knowledge of
 * scenes or dialogs. The owner adds its handlers to the Action members, calls Setup with the
 * records, and from then on pushes in changes such as the balance, the boosts or a released quest.
 * Clicks come in through the event members and go out through the Actions, mostly with the
 * selected quest. Two layers stand side by side: selectable wrappers around the shared records,
 * and item view models that carry only what is displayed.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "engine/scene/Transform.h"
#include "outgame/thumbnails/SelectableItem.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class FreeWalkBoostInfoViewModel;
class QuestObtainGeneralItemInfo;
struct PopEnemyListModel;

using SelectableFreeWalkQuest = SelectableItem<FreeWalkQuestModel>;

/// What each quest of a place shows in its detail, by quest id: its enemy lists and the items it gives, once-only
/// ones not yet won first, then the usual ones, then once-only ones already won.
class FreeWalkQuestInfoModel final : public Object {
public:
    // Meant to be built from the same quests that are handed to Setup, so that each id selected
    // later can have its entry.
    static Ptr<FreeWalkQuestInfoModel> Build(const std::vector<Ptr<FreeWalkQuestModel>>& quests);

    // Both maps are keyed by quest id. Looking up with operator[] would add an empty entry for an
    // unknown id.
    std::map<int32_t, std::vector<Ptr<PopEnemyListModel>>> PopEnemyLists;
    std::map<int32_t, std::vector<Ptr<QuestObtainGeneralItemInfo>>> Items;
};

/// One quest of the place's list.
class FreeWalkQuestItemViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<SelectableFreeWalkQuest>& item);
    const Ptr<SelectableFreeWalkQuest>& Model() const { return m_Model; }

    // Changes the display only, never the quest's State. The unlock relies on this: it shows a
    // just-opened quest as locked while its record already says otherwise.
    void SetLockState(bool locked) { m_IsLocked.Set(locked); }
    bool IsLocked() const { return m_IsLocked.Get(); }
    bool IsSelect() const { return m_IsSelect.Get(); }
    // Only puts the name into the bound property; nothing here waits for the animation or reports
    // its end.
    void PlayAnimation(std::string name) { m_FrameAnimation.Set(std::move(name)); }
    // Null as long as the binding has supplied no transform. The unlock performance polls this to
    // learn whether the item is on screen.
    Handle<Transform> GetTransform() const { return m_Transform.Get(); }
    /// The quest's name, empty before Setup.
    std::string QuestName() const;

private:
    // Null until Setup, so callers of Model() that may come earlier have to test it.
    Ptr<SelectableFreeWalkQuest> m_Model;
    Subscription m_SelectChanged;
    // The quoted names are the keys the properties are published under, separate from the member
    // names; a layout bound to such a key has to change along with it.
    Property<MapVisualType> m_VisualType{this, "VisualType"};
    Property<QuestDifficulty> m_Difficulty{this, "Difficulty"};
    Property<bool> m_IsLocked{this, "IsLocked"};
    Property<bool> m_IsSelect{this, "IsSelect"};
    Property<bool> m_IsDungeon{this, "IsDungeon"};
    Property<std::string> m_DungeonName{this, "DungeonName"};
    Property<std::string> m_FrameAnimation{this, "FrameAnimation"};
    Property<Handle<Transform>> m_Transform{this, "Transform"};
    Property<bool> m_BadgeEnable{this, "BadgeEnable"};
    Property<AssetPath::AssetPathData> m_BgImage{this, "BgImage"};
};

/// The quests of a place, and the detail of the selected one: what it costs, its monsters and items, its boosts.
class FreeWalkQuestSelectViewModel final : public VelkViewModel {
public:
    VELK_MEMBER_ENUM(DetailType, Monster = 0, Item = 1);

    // Passes on m_SelectedQuest as it is, which is null until a quest is selected, so handlers
    // have to test it. The departure and boost clicks do the same.
    VELK_EVENT(ClickRelease) { OnClickRelease.Invoke(m_SelectedQuest); }
    VELK_EVENT(ClickAreaSelect) { OnClickAreaSelect.Invoke(); }
    VELK_EVENT(ClickDeparture) { OnClickDeparture.Invoke(m_SelectedQuest); }
    VELK_EVENT(ClickDetail, int32_t type);
    VELK_EVENT(ClickFreeWalkBoost) { OnClickFreeWalkBoost.Invoke(m_SelectedQuest); }
    VELK_EVENT(ClickSelectionMenuItem, const Ptr<FreeWalkQuestItemViewModel>& item);

    // Handlers belong on OnClickSelectionMenuItem before this call, since the first selection is
    // already reported during it. SelectedQuest may still be null at that moment.
    void Setup(const Ptr<FreeWalkQuestGroupModel>& group, const std::vector<Ptr<FreeWalkQuestModel>>& quests,
               int32_t possession, const Ptr<FreeWalkQuestInfoModel>& info, size_t selectIndex, bool activateBoost);
    // An empty `minutes` means that no duration is chosen, which is different from a duration of
    // 0.
    void UpdateSelectionBoost(const std::vector<FreeWalkQuestBoostType>& kinds, std::optional<int32_t> minutes);
    void SetActiveAreaSelectButton(bool active) { m_IsActivateAreaSelect.Set(active); }
    // Sets the displayed balance only. The figure that affordability goes by is set apart through
    // SetPossession, so a change of balance may concern both.
    void SetCurrentFreeWalkPoint(int32_t points) { m_PossessionFreeWalkPoint.Set(points); }
    /// The points that the affordability reads.
    void SetPossession(int32_t points) { m_Possession = points; }
    // To be called after the record itself has been changed, for example once a release has set
    // its State and dropped its Cost.
    void UpdateQuestCondition(const Ptr<FreeWalkQuestModel>& quest);
    /// The item of that very record; none when no item holds it.
    Ptr<FreeWalkQuestItemViewModel> GetItemViewModel(const Ptr<FreeWalkQuestModel>& quest) const;
    void ScrollTargetItem(const Ptr<FreeWalkQuestModel>& quest);
    void PlayQuestAnimation(const Ptr<FreeWalkQuestModel>& quest, const std::string& name);
    /// The map icons that the quest's point shows: none while it is closed.
    static std::vector<int32_t> GetIconFilter(const FreeWalkQuestModel& quest);

    // Null before the first selection; the scene takes that as the sign that Setup has not got
    // that far yet.
    const Ptr<FreeWalkQuestModel>& SelectedQuest() const { return m_SelectedQuest; }
    const DisposableCollection<FreeWalkQuestItemViewModel>& SelectionItem() const { return m_SelectionItem; }
    const DisposableCollection<ThumbnailViewModel>& MonsterInfo() const { return m_MonsterInfo; }
    const DisposableCollection<ThumbnailViewModel>& ItemInfo() const { return m_ItemInfo; }
    Ptr<FreeWalkBoostInfoViewModel> BoostInfo() const { return m_BoostInfo.Get(); }
    bool IsLocked() const { return m_IsLocked.Get(); }
    bool CanReleased() const { return m_CanReleased.Get(); }
    bool CanDeparture() const { return m_CanDeparture.Get(); }
    bool HasTrigger() const { return m_HasTrigger.Get(); }
    bool Playable() const { return m_Playable.Get(); }
    bool HasRequirePoint() const { return m_HasRequirePoint.Get(); }
    bool HasEnoughRequirePoint() const { return m_HasEnoughRequirePoint.Get(); }
    int32_t RequireUnlockPoint() const { return m_RequireUnlockPoint.Get(); }
    int32_t ScrollIndex() const { return m_ScrollIndex.Get(); }
    bool ActiveReleaseInfo() const { return m_ActiveReleaseInfo.Get(); }
    Ptr<ThumbnailViewModel> ReleaseInfoThumbnail() const { return m_ReleaseInfoThumbnail.Get(); }

    // Handlers receive the shared record rather than a copy, so what they write to it shows up for
    // the other holders too.
    Action<Ptr<FreeWalkQuestModel>> OnClickRelease;
    Action<Ptr<FreeWalkQuestModel>> OnClickDeparture;
    Action<Ptr<FreeWalkQuestModel>> OnClickFreeWalkBoost;
    Action<Ptr<FreeWalkQuestModel>> OnClickSelectionMenuItem;
    Action<> OnClickAreaSelect;
    Action<std::vector<Ptr<PopEnemyListModel>>, std::vector<Ptr<QuestObtainGeneralItemInfo>>> OnClickDetail;

private:
    void SelectItem(const Ptr<FreeWalkQuestItemViewModel>& item);
    void UpdateFlags(const FreeWalkQuestModel& quest);
    void UpdateDetails(const FreeWalkQuestModel& quest);

    std::vector<Ptr<SelectableFreeWalkQuest>> m_Items;
    Ptr<FreeWalkQuestModel> m_SelectedQuest;
    // A plain number that no layout sees; the displayed balance is m_PossessionFreeWalkPoint.
    int32_t m_Possession = 0;
    Ptr<FreeWalkQuestInfoModel> m_Info;

    DisposableCollection<FreeWalkQuestItemViewModel> m_SelectionItem{this, "SelectionItem"};
    DisposableCollection<ThumbnailViewModel> m_MonsterInfo{this, "MonsterInfo"};
    DisposableCollection<ThumbnailViewModel> m_ItemInfo{this, "ItemInfo"};
    DisposableProperty<Ptr<FreeWalkBoostInfoViewModel>> m_BoostInfo{this, "BoostInfo"};
    Property<bool> m_IsActivateBoost{this, "IsActivateBoost"};
    Property<bool> m_IsActivateAreaSelect{this, "IsActivateAreaSelect"};
    Property<bool> m_IsLocked{this, "IsLocked"};
    Property<bool> m_CanReleased{this, "CanReleased"};
    // This flag and HasTrigger start out true, unlike the other flags, so they read true until an
    // update sets them.
    Property<bool> m_CanDeparture{this, "CanDeparture", true};
    Property<bool> m_HasTrigger{this, "HasTrigger", true};
    Property<bool> m_Playable{this, "Playable"};
    Property<bool> m_HasRequirePoint{this, "HasRequirePoint"};
    Property<bool> m_HasEnoughRequirePoint{this, "HasEnoughRequirePoint"};
    Property<int32_t> m_RequireUnlockPoint{this, "RequireUnlockPoint"};
    Property<Handle<Transform>> m_WorldMapIconTransform{this, "WorldMapIconTransform"};
    Property<int32_t> m_PossessionFreeWalkPoint{this, "PossessionFreeWalkPoint"};
    Property<int32_t> m_ScrollIndex{this, "ScrollIndex"};
    Property<bool> m_ActiveReleaseInfo{this, "ActiveReleaseInfo"};
    Property<std::string> m_ReleaseInfoMessage{this, "ReleaseInfoMessage"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_ReleaseInfoThumbnail{this, "ReleaseInfoThumbnail"};
};

} // namespace Velk
