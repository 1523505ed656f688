/*
 * Holds the state that the quest top's view shows and passes its clicks on. Values go out through
 * properties registered under a binding name; clicks come in through the EventMethod members,
 * which call the Click methods, and these raise the public OnClick actions. What a click leads to
 * is therefore up to the subscribers, and this class only keeps state. The owner feeds it through
 * Setup, the two Update methods and the effect switches.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "data/quests/QuestEnums.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"

// The quest top's entries, badges and pick-up banners.

namespace Velk {

// Forward declarations are enough here, because the header only passes these records on by pointer
// or reference and never looks inside them.
struct BadgeModel;
struct PickUpQuestGroupModel;

/// One pick-up banner: a rank quest, one character's quests, a package of character quests, or a plain picture.
class QuestPickupBannerViewModel final : public VelkViewModel {
public:
    // These are the view's own kinds, separate from the record's quest type: PackageQuest is
    // derived from a character quest with its package flag set, and None covers the remaining
    // types.
    VELK_MEMBER_ENUM(BannerQuestType, None = 0, RankQuest = 1, CharacterQuest = 2, PackageQuest = 3);

    // Keeps the record and fills the properties that belong to its type.
    void Setup(const Ptr<PickUpQuestGroupModel>& banner);
    // Static and free of side effects, so a record can be classified without making a view model.
    static BannerQuestType GetBannerQuestType(const PickUpQuestGroupModel& banner);

    // Null until Setup has been given a record.
    const Ptr<PickUpQuestGroupModel>& Banner() const { return m_Banner; }
    BannerQuestType QuestType() const { return m_QuestType.Get(); }
    AssetPath::AssetPathData PickupBanner() const { return m_PickupBanner.Get(); }
    int32_t EpisodeNo() const { return m_EpisodeNo.Get(); }
    std::string Name() const { return m_Name.Get(); }
    WeaponType Weapon() const { return m_Weapon.Get(); }

private:
    Ptr<PickUpQuestGroupModel> m_Banner;
    Property<BannerQuestType> m_QuestType{this, "QuestType"};
    Property<AssetPath::AssetPathData> m_PickupBanner{this, "PickupBanner"};
    // Filled for rank quests only, from the record's Rank; -1 marks a banner that has none.
    Property<int32_t> m_EpisodeNo{this, "EpisodeNo", -1};
    // QuestName, Difficulty, FrontImage, Elemental and Rarity have no getter, so they reach the
    // view through their binding names alone.
    Property<std::string> m_QuestName{this, "QuestName"};
    Property<QuestDifficulty> m_Difficulty{this, "Difficulty"};
    Property<AssetPath::AssetPathData> m_FrontImage{this, "FrontImage"};
    Property<ElementalType> m_Elemental{this, "Elemental"};
    Property<WeaponType> m_Weapon{this, "Weapon"};
    // The character's name, not the quest's; it stays unset for the other banner types.
    Property<std::string> m_Name{this, "Name"};
    Property<int32_t> m_Rarity{this, "Rarity"};
};

/// The quest top: its entries, their badges and highlights, the banners and the counter's character.
class QuestTopViewModel final : public VelkViewModel {
public:
    void ClickQuest() { OnClickQuest(); }
    void ClickEventQuest() { OnClickEventQuest(); }
    void ClickTip() { OnClickTip(); }
    void ClickMulti() { OnClickMulti(); }
    void ClickCharaQuest() { OnClickCharaQuest(); }
    void ClickRankingQuest() { OnClickRankingQuest(); }
    // The view hands over the banner's view model, but subscribers get the record behind it. A
    // null banner, or one set up without a record, raises nothing.
    void ClickBanner(const Ptr<QuestPickupBannerViewModel>& banner) {
        if (banner && banner->Banner())
            OnClickPickup(banner->Banner());
    }

    // Replaces the previous banners entirely and sets both banner flags from the new count. The
    // tips message is left alone, since SetTipsMessage sets it.
    void Setup(const std::vector<Ptr<PickUpQuestGroupModel>>& banners, std::string npcName);
    // Stores the locks only; badges and effects that are already set do not follow until their own
    // methods are called again.
    void UpdateReleaseMenuCondition(bool eventQuest, bool characterQuest, bool rankingQuest);
    /// The character and ranking badges stay hidden while their entries are locked; a missing record hides its badge.
    void UpdateBadges(const Ptr<BadgeModel>& quest, const Ptr<BadgeModel>& eventQuest,
                      const Ptr<BadgeModel>& characterQuest, const Ptr<BadgeModel>& rankingQuest);
    // The main episode's effect goes on unconditionally, the other two only where their entries
    // are open.
    void ActivateCurrentQuestButtonEffect();
    // Switches all three effects off whatever the locks say, so it can follow any state.
    void InActivateCurrentQuestButtonEffect();
    void SetTipsMessage(std::string message) { m_NpcMessage.Set(std::move(message)); }

    bool IsEventActive() const { return m_EventActive.Get(); }
    bool IsRankingQuestActive() const { return m_RankingQuestInteractable.Get(); }
    bool IsCharacterQuestActive() const { return m_CharacterQuestActivate.Get(); }
    bool HasBanner() const { return m_HasBanner.Get(); }
    // Means more than one banner; use HasBanner to ask whether there is one at all.
    bool HasAnyBanner() const { return m_HasAnyBanner.Get(); }
    bool MainEpisodeEffectActive() const { return m_MainEpisodeEffectActive.Get(); }
    bool CharacterQuestEffectActive() const { return m_CharacterQuestEffectActive.Get(); }
    bool RankingQuestEffectActive() const { return m_RankingQuestEffectActive.Get(); }
    std::string NpcName() const { return m_NpcName.Get(); }
    const Collection<QuestPickupBannerViewModel>& PickupBanners() const { return m_PickupBanners; }
    Ptr<UINotificationBadgeViewModel> QuestBadge() const { return m_QuestBadge.Get(); }
    Ptr<UINotificationBadgeViewModel> EventBadge() const { return m_EventBadge.Get(); }
    Ptr<UINotificationBadgeViewModel> CharacterQuestBadge() const { return m_CharacterQuestBadge.Get(); }
    Ptr<UINotificationBadgeViewModel> RankingQuestBadge() const { return m_RaningQuestBadge.Get(); }

    // Subscribe to these rather than to the Click methods, which are the entry points for the
    // view's bindings.
    Action<> OnClickQuest;
    Action<> OnClickEventQuest;
    Action<> OnClickTip;
    Action<> OnClickMulti;
    Action<> OnClickCharaQuest;
    Action<> OnClickRankingQuest;
    Action<Ptr<PickUpQuestGroupModel>> OnClickPickup;

private:
    // The string is the binding name and need not match the method: "OnClickTip" runs ClickTip,
    // while "ClickQuest" runs the method of the same name. Renaming a method leaves the binding
    // intact; changing the string does not.
    EventMethod m_ClickQuest{this, "ClickQuest", &QuestTopViewModel::ClickQuest};
    EventMethod m_ClickEventQuest{this, "ClickEventQuest", &QuestTopViewModel::ClickEventQuest};
    EventMethod m_ClickTip{this, "OnClickTip", &QuestTopViewModel::ClickTip};
    EventMethod m_ClickMulti{this, "OnClickMulti", &QuestTopViewModel::ClickMulti};
    EventMethod m_ClickCharaQuest{this, "OnClickCharaQuest", &QuestTopViewModel::ClickCharaQuest};
    EventMethod m_ClickRankingQuest{this, "OnClickRankingQuest", &QuestTopViewModel::ClickRankingQuest};
    EventMethod m_ClickPickupBanner{this, "ClickPickupBanner", &QuestTopViewModel::ClickBanner};
    Property<bool> m_MainEpisodeEffectActive{this, "MainEpisodeEffectActive", false};
    Property<bool> m_CharacterQuestEffectActive{this, "CharacterQuestEffectActive", false};
    Property<bool> m_RankingQuestEffectActive{this, "RankingQuestEffectActive", false};
    Property<bool> m_EventActive{this, "EventActive"};
    Property<bool> m_HasBanner{this, "HasBanner"};
    Property<bool> m_HasAnyBanner{this, "HasAnyBanner"};
    Property<bool> m_RankingQuestInteractable{this, "RankingQuestInteractable"};
    Property<bool> m_CharacterQuestActivate{this, "CharacterQuestActivate"};
    // UpdateBadges puts new view models into the four badge properties each time, so a pointer
    // taken from a getter earlier is no longer the one shown.
    DisposableProperty<Ptr<UINotificationBadgeViewModel>> m_QuestBadge{this, "QuestBadge"};
    DisposableProperty<Ptr<UINotificationBadgeViewModel>> m_EventBadge{this, "EventBadge"};
    DisposableProperty<Ptr<UINotificationBadgeViewModel>> m_CharacterQuestBadge{this, "CharacterQuestBadge"};
    // The binding name is spelled like the member, while the getter is RankingQuestBadge; a view
    // has to use the string as it stands.
    DisposableProperty<Ptr<UINotificationBadgeViewModel>> m_RaningQuestBadge{this, "RaningQuestBadge"};
    DisposableCollection<QuestPickupBannerViewModel> m_PickupBanners{this, "PickupBanners"};
    Property<std::string> m_NpcName{this, "NpcName"};
    Property<std::string> m_NpcMessage{this, "NpcMessage"};
};

} // namespace Velk
