#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/quests/QuestEnums.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// The character quests' groups under their four tabs, four to a page (three on the package tab).

namespace Velk {

struct CharacterQuestGroupModel;
struct CharacterQuestTopResponse;
struct PlayableCharacterModel;

/// One group as sort and filter see it: by the character that it needs first.
class CharacterQuestGroupInfo final : public Object,
                                      public IPriorityFilterTarget,
                                      public IHasSortFilterTargetModel,
                                      public IHasPlayableFlag,
                                      public IHasObtainingSortStrategyValue {
public:
    CharacterQuestGroupInfo(CharacterQuestGroupLabel label, Ptr<CharacterQuestGroupModel> group);

    /// Package groups stay whatever the filter.
    bool AlwaysVisible() const override { return m_Label == CharacterQuestGroupLabel::Package; }
    Ptr<Object> GetModel() const override;
    bool Playable() const override;
    /// No owned record is ever read, so the earliest date.
    DateTime GetObtaining() const override { return DateTime(); }

    const Ptr<CharacterQuestGroupModel>& Model() const { return m_Model; }
    const Ptr<PlayableCharacterModel>& Character() const { return m_Character; }

private:
    CharacterQuestGroupLabel m_Label;
    Ptr<CharacterQuestGroupModel> m_Model;
    Ptr<PlayableCharacterModel> m_Character;
};

/// One frame: a character's group with the character's picture, element, weapon and reward, or a package's logo.
class CharacterQuestGroupFrameViewModel final : public VelkViewModel {
public:
    static constexpr int OVERLAY_EFFECT_ORDER = 2;
    static constexpr int DEFAULT_ORDER = 0;
    static constexpr const char* EFFECT_ASSET_NAME = "ef_et001_characterquest_{0:D2}";

    void SetupCharacterQuest(const Ptr<CharacterQuestGroupModel>& group);
    void SetupPackageQuest(const Ptr<CharacterQuestGroupModel>& group);
    /// Kept in the group's record too.
    void UpdateBadge(CharacterQuestGroupBadge badge);
    void SetFrontCanvasSortOrder(bool isFront) {
        m_CanvasSortOrder.Set(isFront ? OVERLAY_EFFECT_ORDER : DEFAULT_ORDER);
    }
    /// The effect of elements 1 to 4; any other has effect 0.
    static int32_t GetEffectId(ElementalType elementalType);

    const Ptr<CharacterQuestGroupModel>& Model() const { return m_Model; }
    bool IsPackageQuest() const { return m_IsPackageQuest; }
    CharacterQuestGroupBadge StatusBadge() const { return static_cast<CharacterQuestGroupBadge>(m_StatusBadge.Get()); }
    std::string CharacterName() const { return m_CharacterName.Get(); }
    std::string EffectName() const { return m_EffectName.Get(); }
    ElementalType Elemental() const { return m_Elemental.Get(); }
    WeaponType Weapon() const { return m_WeaponType.Get(); }
    AssetPath::AssetPathData FrontImage() const { return m_FrontImage.Get(); }
    AssetPath::AssetPathData BgImage() const { return m_BgImage.Get(); }
    bool IsReleaseMountMonsterCompleteReward() const { return m_IsReleaseMountMonsterCompleteReward.Get(); }
    bool IsLock() const { return m_IsLock.Get(); }
    int32_t CanvasSortOrder() const { return m_CanvasSortOrder.Get(); }
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }

private:
    /// What both kinds show; false without a group.
    bool SetupGroup(const Ptr<CharacterQuestGroupModel>& group, bool isPackageQuest);
    void SetupThumbnail(const CharacterQuestGroupModel& group);

    Ptr<CharacterQuestGroupModel> m_Model;
    bool m_IsPackageQuest = false;
    Property<int32_t> m_StatusBadge{this, "StatusBadge"};
    Property<AssetPath::AssetPathData> m_FrontImage{this, "FrontImage"};
    Property<AssetPath::AssetPathData> m_BgImage{this, "BgImage"};
    Property<ElementalType> m_Elemental{this, "Elemental"};
    Property<WeaponType> m_WeaponType{this, "WeaponType"};
    Property<std::string> m_CharacterName{this, "CharacterName"};
    Property<bool> m_IsReleaseMountMonsterCompleteReward{this, "IsReleaseMountMonsterCompleteReward"};
    Property<std::string> m_EffectName{this, "EffectName"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<int32_t> m_CanvasSortOrder{this, "CanvasSortOrder", OVERLAY_EFFECT_ORDER};
    Property<bool> m_IsLock{this, "IsLock"};
    Property<int32_t> m_Language{this, "Language"};
};

/// The tabs, the page of frames, the arrows and the sort button of the character quests.
class CharacterQuestGroupSelectViewModel final : public VelkViewModel, public ISortUI<CharacterQuestGroupInfo> {
public:
    static constexpr int PACKAGE_PAGE_CONTAINTS_COUNT = 3;
    static constexpr int CHARACTERQUEST_PAGE_CONTAINTS_COUNT = 4;

    void Setup(const Ptr<CharacterQuestTopResponse>& response, CharacterQuestGroupLabel label, int32_t pageIndex);
    CharacterQuestGroupLabel Label() const { return static_cast<CharacterQuestGroupLabel>(m_Label.Get()); }
    int32_t PageIndex() const { return m_PageIndex; }
    int32_t LastPageIndex() const;
    /// Shows that page again after the groups were sorted anew, or the last one if there are fewer now.
    void ShowPage(int32_t pageIndex);
    /// A frame of the page shown takes the badge; its tab's badge follows. A group on no page shown changes nothing.
    void UpdateBadge(int32_t questGroupId, CharacterQuestGroupBadge badge);
    void SetSortFilterCondition(const SortFilterDirector& director);
    /// The frames' effects go under a screen pushed over the list, and come back over it once it has left.
    void OnOverlayScenePushed();
    void OnOverlaySceneExit();

    std::vector<Ptr<CharacterQuestGroupInfo>> BaseCollection() const override;
    void UpdateCollection(std::vector<Ptr<CharacterQuestGroupInfo>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

    // The layout's events.
    void ClickLabel(int32_t index);
    void ClickLeftArrow();
    void ClickRightArrow();
    void ClickItem(const Ptr<CharacterQuestGroupFrameViewModel>& frame) { OnClickItem.Invoke(frame); }
    void ClickCondition(const Ptr<CharacterQuestGroupFrameViewModel>& frame) { OnClickCondition.Invoke(frame); }

    const Collection<CharacterQuestGroupFrameViewModel>& Groups() const { return m_Groups; }
    bool ShouldPaging() const { return m_ShouldPaging.Get(); }
    bool ActiveSort() const { return m_ActiveSort.Get(); }
    /// The exclamation of a tab: some group of it can be read or played.
    bool HasTabBadge(CharacterQuestGroupLabel label) const;
    const std::vector<Ptr<CharacterQuestGroupInfo>>& SortedCollection() const { return m_SortedCollection; }

    Action<Ptr<CharacterQuestGroupFrameViewModel>> OnClickItem;
    Action<Ptr<CharacterQuestGroupFrameViewModel>> OnClickCondition;
    Action<CharacterQuestGroupLabel> OnChangeTab;

private:
    int PageSize() const;
    void RebuildPage();
    void UpdateTabBadges();
    void UpdateTabBadge(CharacterQuestGroupLabel label);
    DisposableProperty<Ptr<UINotificationBadgeViewModel>>& TabBadge(CharacterQuestGroupLabel label);

    Ptr<CharacterQuestTopResponse> m_Model;
    int32_t m_PageIndex = 0;
    std::map<int32_t, std::vector<Ptr<CharacterQuestGroupInfo>>> m_BaseCollections;
    std::vector<Ptr<CharacterQuestGroupInfo>> m_SortedCollection;
    bool m_HasSortedCollection = false;
    Property<int32_t> m_Label{this, "Label", static_cast<int32_t>(CharacterQuestGroupLabel::Package)};
    DisposableCollection<CharacterQuestGroupFrameViewModel> m_Groups{this, "Groups"};
    Property<bool> m_ShouldPaging{this, "ShouldPaging"};
    Property<bool> m_ActiveSort{this, "ActiveSort"};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
    DisposableProperty<Ptr<UINotificationBadgeViewModel>> m_PackageQuestBadge{this, "PackageQuestBadge"};
    DisposableProperty<Ptr<UINotificationBadgeViewModel>> m_Rarity4Badge{this, "Rarity4Badge"};
    DisposableProperty<Ptr<UINotificationBadgeViewModel>> m_Rarity3Badge{this, "Rarity3Badge"};
    DisposableProperty<Ptr<UINotificationBadgeViewModel>> m_Rarity2Badge{this, "Rarity2Badge"};
    EventMethod m_ClickLabel{this, "ClickLabel", &CharacterQuestGroupSelectViewModel::ClickLabel};
    EventMethod m_ClickLeftArrow{this, "ClickLeftArrow", &CharacterQuestGroupSelectViewModel::ClickLeftArrow};
    EventMethod m_ClickRightArrow{this, "ClickRightArrow", &CharacterQuestGroupSelectViewModel::ClickRightArrow};
    EventMethod m_ClickItem{this, "ClickItem", &CharacterQuestGroupSelectViewModel::ClickItem};
    EventMethod m_ClickCondition{this, "ClickCondition", &CharacterQuestGroupSelectViewModel::ClickCondition};
};

} // namespace Velk
