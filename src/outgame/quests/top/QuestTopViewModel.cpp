/*
 * Turns quest group records into what the quest top's view binds to. Each record given to
 * QuestTopViewModel::Setup becomes one banner view model, whose quest type decides which of its
 * properties are filled. The state of the entries comes separately: UpdateReleaseMenuCondition
 * stores which entries are open, and UpdateBadges and ActivateCurrentQuestButtonEffect read those
 * stored flags, so it has to run before them, and they have to run again when it changes a flag.
 */
#include "outgame/quests/top/QuestTopViewModel.h"

#include "assets/AssetPath.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/quests/QuestGroupRecords.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"

namespace Velk {
namespace {

/// The picture of a character quest banner.
constexpr const char* CHARACTER_QUEST_BANNER = "banner";
/// The picture of a package quest banner.
constexpr const char* PACKAGE_QUEST_BANNER = "topbanner";

// Every call makes a new view model, so two entries never share one.
Ptr<UINotificationBadgeViewModel> BadgeFrom(const Ptr<BadgeModel>& badge) {
    const auto model = Make<UINotificationBadgeViewModel>();
    model->Setup(badge);
    return model;
}

// A locked entry gets a view model with its exclamation switched off instead of a null pointer.
Ptr<UINotificationBadgeViewModel> HiddenExclamation() {
    const auto model = Make<UINotificationBadgeViewModel>();
    model->SetupExclamation(false);
    return model;
}

/// Mount types 1 to 5 are the weapons of the same numbers.
WeaponType WeaponOf(MountType mount) {
    const auto value = static_cast<int32_t>(mount);
    // The range check comes before the cast: mount type 3 gives the weapon numbered 3, while 0 and
    // 6 give None.
    return value >= 1 && value <= 5 ? static_cast<WeaponType>(value) : WeaponType::None;
}

} // namespace

QuestPickupBannerViewModel::BannerQuestType QuestPickupBannerViewModel::GetBannerQuestType(
    const PickUpQuestGroupModel& banner) {
    switch (banner.QuestType) {
    case Velk::QuestType::RankQuest:
        return BannerQuestType::RankQuest;
    case Velk::QuestType::CharacterQuest:
        // The package flag counts for character quests alone; a rank quest that has it set is
        // still a RankQuest.
        return banner.IsPackage ? BannerQuestType::PackageQuest : BannerQuestType::CharacterQuest;
    default:
        return BannerQuestType::None;
    }
}

void QuestPickupBannerViewModel::Setup(const Ptr<PickUpQuestGroupModel>& banner) {
    m_Banner = banner;
    // Without a record the properties stay as they are and Banner() is null, which makes
    // QuestTopViewModel::ClickBanner ignore the banner.
    if (!banner)
        return;
    const BannerQuestType type = GetBannerQuestType(*banner);
    m_QuestType.Set(type);
    // Properties that a type does not fill keep their earlier values, so a model is best set up
    // once, freshly made, as QuestTopViewModel::Setup does.
    switch (type) {
    case BannerQuestType::RankQuest:
        m_EpisodeNo.Set(banner->Rank);
        m_QuestName.Set(banner->QuestName);
        m_Difficulty.Set(banner->Difficulty);
        m_PickupBanner.Set(AssetPath::EventGroupBanner::NameData(banner->BannerId));
        break;
    case BannerQuestType::None:
        m_PickupBanner.Set(AssetPath::EventGroupBanner::NameData(banner->BannerId));
        break;
    case BannerQuestType::PackageQuest:
        m_PickupBanner.Set(AssetPath::PackageQuest::GlobalNameData(PACKAGE_QUEST_BANNER, banner->BannerId));
        break;
    case BannerQuestType::CharacterQuest: {
        const Ptr<PlayableCharacterModel> character = banner->GetTargetPlayableCharacter();
        // The type is already set here, so a banner without its character still reports
        // CharacterQuest, but has no picture, name or weapon.
        if (!character)
            break;
        m_FrontImage.Set(AssetPath::CharacterImage::NameData(banner->BannerId));
        m_PickupBanner.Set(AssetPath::CharacterQuestBg::NameData(CHARACTER_QUEST_BANNER,
                                                                 static_cast<int32_t>(character->ElementalType)));
        m_Weapon.Set(WeaponOf(character->MountType));
        m_Elemental.Set(character->ElementalType);
        const Ptr<CharacterModel> model = character->Character();
        // Either link may be null; the name is then empty while the other properties are still
        // filled.
        const Ptr<CharacterProfileModel> profile = model ? model->CharacterProfile() : nullptr;
        m_Name.Set(profile ? std::string(profile->Name) : std::string());
        m_Rarity.Set(static_cast<int32_t>(character->Rarity));
        break;
    }
    }
}

void QuestTopViewModel::Setup(const std::vector<Ptr<PickUpQuestGroupModel>>& banners, std::string npcName) {
    m_PickupBanners.Clear();
    std::vector<Ptr<QuestPickupBannerViewModel>> made;
    made.reserve(banners.size());
    for (const auto& banner : banners) {
        const auto model = Make<QuestPickupBannerViewModel>();
        // A null record gets a model too, so the flags below count it like the others.
        model->Setup(banner);
        made.push_back(model);
    }
    m_PickupBanners.AddRange(made);
    m_HasBanner.Set(!made.empty());
    // True from two banners on, despite its name: no banner gives false for both flags, one gives
    // true and false, three give true for both.
    m_HasAnyBanner.Set(made.size() > 1);
    m_NpcName.Set(std::move(npcName));
}

void QuestTopViewModel::UpdateReleaseMenuCondition(bool eventQuest, bool characterQuest, bool rankingQuest) {
    m_EventActive.Set(eventQuest);
    m_CharacterQuestActivate.Set(characterQuest);
    m_RankingQuestInteractable.Set(rankingQuest);
}

void QuestTopViewModel::UpdateBadges(const Ptr<BadgeModel>& quest, const Ptr<BadgeModel>& eventQuest,
                                     const Ptr<BadgeModel>& characterQuest, const Ptr<BadgeModel>& rankingQuest) {
    // The locks are read at the time of the call. The quest and event badges below have no such
    // condition.
    m_CharacterQuestBadge.Set(m_CharacterQuestActivate.Get() ? BadgeFrom(characterQuest) : HiddenExclamation());
    m_RaningQuestBadge.Set(m_RankingQuestInteractable.Get() ? BadgeFrom(rankingQuest) : HiddenExclamation());
    m_QuestBadge.Set(BadgeFrom(quest));
    m_EventBadge.Set(BadgeFrom(eventQuest));
}

void QuestTopViewModel::ActivateCurrentQuestButtonEffect() {
    m_MainEpisodeEffectActive.Set(true);
    m_CharacterQuestEffectActive.Set(m_CharacterQuestActivate.Get());
    m_RankingQuestEffectActive.Set(m_RankingQuestInteractable.Get());
}

void QuestTopViewModel::InActivateCurrentQuestButtonEffect() {
    m_MainEpisodeEffectActive.Set(false);
    m_CharacterQuestEffectActive.Set(false);
    m_RankingQuestEffectActive.Set(false);
}

} // namespace Velk
