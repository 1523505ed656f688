/*
 * Holds the pages, tabs and badges of the character quest groups. Setup wraps the answer's groups
 * by tab into infos that sorting and filtering work on, and RebuildPage turns the current page of
 * the sorted collection into frames. A tab change resets the page and tells the owner, whose
 * sorting hands a new collection back through UpdateCollection. Infos, frames and the answer share
 * the same group models, so a badge written to a model is seen by the tab marks without building
 * the infos again.
 */
#include "outgame/quests/character/CharacterQuestGroupSelectViewModel.h"

#include "assets/AssetPath.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"
#include "net/endpoints/quests/CharacterQuestApis.h"
#include "net/store/LanguageUtility.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {
namespace {

constexpr const char* LIST_ITEM_BG = "list_item";
constexpr const char* PACKAGE_LOGO = "logo";
constexpr const char* PACKAGE_BANNER = "banner";
constexpr CharacterQuestGroupLabel LABELS[] = {CharacterQuestGroupLabel::Package, CharacterQuestGroupLabel::Rarity4,
                                               CharacterQuestGroupLabel::Rarity3, CharacterQuestGroupLabel::Rarity2};

// A group without required characters looks up id 0, so callers must be ready for a null
// character.
Ptr<PlayableCharacterModel> FirstRequiredCharacter(const CharacterQuestGroupModel& group) {
    const int32_t id = group.RequiredPlayableCharacterIds.empty() ? 0 : group.RequiredPlayableCharacterIds.front();
    return Database::I().PlayableCharacters().FindByKey(id);
}

// These two states are the ones that light a tab's exclamation mark.
bool IsOpenToPlay(CharacterQuestGroupBadge badge) {
    return badge == CharacterQuestGroupBadge::Readable || badge == CharacterQuestGroupBadge::Playable;
}

} // namespace

VELK_REGISTER(CharacterQuestGroupInfo) {}
VELK_REGISTER(CharacterQuestGroupFrameViewModel) {}
VELK_REGISTER(CharacterQuestGroupSelectViewModel) {}

// The character is looked up through m_Model because group has already been moved from. Members
// are initialised in declaration order, so m_Model has to stay declared before m_Character.
CharacterQuestGroupInfo::CharacterQuestGroupInfo(CharacterQuestGroupLabel label, Ptr<CharacterQuestGroupModel> group)
    : m_Label(label), m_Model(std::move(group)), m_Character(m_Model ? FirstRequiredCharacter(*m_Model) : nullptr) {}

// Gives the character rather than the group, so sorting and filtering see the character's
// attributes. Null when the database has no such character.
Ptr<Object> CharacterQuestGroupInfo::GetModel() const {
    return m_Character;
}

// Reads the badge from the shared model at each call, so a changed badge counts at once.
bool CharacterQuestGroupInfo::Playable() const {
    return m_Model && IsOpenToPlay(m_Model->Badge);
}

// Picks the picture by priority: the monster that appears after the clear, then the completion
// reward, then an undefined thumbnail. The first two also carry the completed overlay.
void CharacterQuestGroupFrameViewModel::SetupThumbnail(const CharacterQuestGroupModel& group) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    const bool completed = group.Badge == CharacterQuestGroupBadge::Completed;
    if (const Ptr<QuestNewPopEnemyModel>& enemy = group.NewPopEnemyAfterClear) {
        thumbnail->SetupThumbnail(AssetPath::MonsterIcon::NameData(enemy->IconId), Rarity{},
                                  ElementToFrameType(enemy->ElementalType), enemy->ElementalType,
                                  MountTypeExtension::ToWeaponType(enemy->MountType), ThumbnailLimitBreakType{});
        thumbnail->SetCompleteOveray(completed);
    } else if (group.CompleteReward) {
        thumbnail->Setup(group.CompleteReward, false);
        thumbnail->SetCompleteOveray(completed);
    } else {
        thumbnail->SetupUndefined();
    }
    m_Thumbnail.Set(thumbnail);
}

// The part common to both kinds of frame. False means that there is no group, and the callers then
// stop before they read it.
bool CharacterQuestGroupFrameViewModel::SetupGroup(const Ptr<CharacterQuestGroupModel>& group, bool isPackageQuest) {
    m_IsPackageQuest = isPackageQuest;
    m_Model = group;
    m_Language.Set(LanguageUtility::GetLanguageNum());
    if (!group)
        return false;
    m_StatusBadge.Set(static_cast<int32_t>(group->Badge));
    m_CharacterName.Set(group->Name);
    return true;
}

void CharacterQuestGroupFrameViewModel::SetupCharacterQuest(const Ptr<CharacterQuestGroupModel>& group) {
    if (!SetupGroup(group, false))
        return;
    // Set before the character is looked up, so the reward and its thumbnail show even when the
    // character is unknown.
    m_IsReleaseMountMonsterCompleteReward.Set(static_cast<bool>(group->NewPopEnemyAfterClear));
    SetupThumbnail(*group);
    // Without its character in the master data the frame shows no element, weapon, effect or picture.
    const Ptr<PlayableCharacterModel> character = FirstRequiredCharacter(*group);
    if (!character)
        return;
    m_WeaponType.Set(MountTypeExtension::ToWeaponType(character->MountType));
    m_Elemental.Set(character->ElementalType);
    m_EffectName.Set(Format(EFFECT_ASSET_NAME, GetEffectId(character->ElementalType)));
    m_FrontImage.Set(AssetPath::CharacterImage::NameData(group->ImageId));
    m_BgImage.Set(AssetPath::CharacterQuestBg::NameData(LIST_ITEM_BG, static_cast<int32_t>(character->ElementalType)));
}

void CharacterQuestGroupFrameViewModel::SetupPackageQuest(const Ptr<CharacterQuestGroupModel>& group) {
    if (!SetupGroup(group, true))
        return;
    // A package is locked as long as its group lists trigger groups.
    m_IsLock.Set(!group->TriggerGroups.empty());
    m_FrontImage.Set(AssetPath::PackageQuest::GlobalNameData(PACKAGE_LOGO, group->ImageId));
    m_BgImage.Set(AssetPath::PackageQuest::NameData(PACKAGE_BANNER, group->ImageId));
}

// Writes to the model as well as the property, so a frame built later from the same model shows
// the new badge.
void CharacterQuestGroupFrameViewModel::UpdateBadge(CharacterQuestGroupBadge badge) {
    if (m_Model)
        m_Model->Badge = badge;
    m_StatusBadge.Set(static_cast<int32_t>(badge));
}

// Values 1 to 4 have their own effect; any other falls back to effect 0, so 5 gives 0.
int32_t CharacterQuestGroupFrameViewModel::GetEffectId(ElementalType elementalType) {
    const auto value = static_cast<int32_t>(elementalType);
    return value >= 1 && value <= 4 ? value : 0;
}

// The label is set before BaseCollection and RebuildPage, which both read it, and the base
// collections are filled before the tab badges, which are worked out from them.
void CharacterQuestGroupSelectViewModel::Setup(const Ptr<CharacterQuestTopResponse>& response,
                                               CharacterQuestGroupLabel label, int32_t pageIndex) {
    m_Model = response;
    m_Label.Set(static_cast<int32_t>(label));
    m_ActiveSort.Set(label != CharacterQuestGroupLabel::Package);
    m_PageIndex = pageIndex;
    m_BaseCollections.clear();
    if (response) {
        for (const Ptr<CharacterQuestGroupContainerModel>& container : response->CharacterQuestGroupContainers) {
            if (!container)
                continue;
            auto& infos = m_BaseCollections[static_cast<int32_t>(container->CharacterQuestGroupLabel)];
            // If a label comes twice in the answer, the later container replaces the earlier one.
            infos.clear();
            for (const Ptr<CharacterQuestGroupModel>& group : container->CharacterQuestGroups)
                if (group)
                    infos.push_back(Make<CharacterQuestGroupInfo>(container->CharacterQuestGroupLabel, group));
        }
    }
    // A new view model starts with the unsorted groups of its tab. Once a collection is there,
    // another Setup keeps it until UpdateCollection brings the next.
    if (!m_HasSortedCollection) {
        m_SortedCollection = BaseCollection();
        m_HasSortedCollection = true;
    }
    RebuildPage();
    UpdateTabBadges();
}

int CharacterQuestGroupSelectViewModel::PageSize() const {
    return Label() == CharacterQuestGroupLabel::Package ? PACKAGE_PAGE_CONTAINTS_COUNT
                                                        : CHARACTERQUEST_PAGE_CONTAINTS_COUNT;
}

// Rounds the page count up and takes one off. With four to a page, 9 groups give (9 + 3) / 4 - 1 =
// 2, and 8 give 1. An empty collection would give -1, which max raises to 0.
int32_t CharacterQuestGroupSelectViewModel::LastPageIndex() const {
    if (!m_Model)
        return 0;
    const auto count = static_cast<int32_t>(m_SortedCollection.size());
    return std::max(0, (count + PageSize() - 1) / PageSize() - 1);
}

// Builds frames for the current page alone. With 9 groups, four to a page and page 2, i runs from
// 8 up to min(12, 9), which makes one frame. A page past the end makes none, as the start is
// already beyond count.
void CharacterQuestGroupSelectViewModel::RebuildPage() {
    m_ShouldPaging.Set(LastPageIndex() != 0);
    m_Groups.Clear();
    const auto count = static_cast<int32_t>(m_SortedCollection.size());
    const bool isPackage = Label() == CharacterQuestGroupLabel::Package;
    std::vector<Ptr<CharacterQuestGroupFrameViewModel>> frames;
    for (int32_t i = m_PageIndex * PageSize(); i < std::min(m_PageIndex * PageSize() + PageSize(), count); ++i) {
        const auto frame = Make<CharacterQuestGroupFrameViewModel>();
        if (isPackage)
            frame->SetupPackageQuest(m_SortedCollection[i]->Model());
        else
            frame->SetupCharacterQuest(m_SortedCollection[i]->Model());
        frames.push_back(frame);
    }
    // The frames are gathered first and added in one call instead of one by one.
    m_Groups.AddRange(frames);
}

// Clamps to the pages that exist: a page 3 kept from before a reload becomes 2 when the last page
// is now 2. The current page is not built again.
void CharacterQuestGroupSelectViewModel::ShowPage(int32_t pageIndex) {
    const int32_t page = std::clamp(pageIndex, 0, LastPageIndex());
    if (page == m_PageIndex)
        return;
    m_PageIndex = page;
    RebuildPage();
}

// Tabs are counted from 0 and labels from 1, so index 0 selects label 1. The page is not rebuilt
// here: OnChangeTab makes the owner sort the new tab's groups, and UpdateCollection then rebuilds
// it.
void CharacterQuestGroupSelectViewModel::ClickLabel(int32_t index) {
    m_PageIndex = 0;
    const auto label = static_cast<CharacterQuestGroupLabel>(index + 1);
    m_Label.Set(index + 1);
    m_ActiveSort.Set(label != CharacterQuestGroupLabel::Package);
    OnChangeTab.Invoke(label);
}

// Wraps from the first page to the last, as the right arrow does the other way. With a single page
// both stay on page 0.
void CharacterQuestGroupSelectViewModel::ClickLeftArrow() {
    m_PageIndex = m_PageIndex <= 0 ? LastPageIndex() : m_PageIndex - 1;
    RebuildPage();
}

void CharacterQuestGroupSelectViewModel::ClickRightArrow() {
    m_PageIndex = m_PageIndex >= LastPageIndex() ? 0 : m_PageIndex + 1;
    RebuildPage();
}

// Returns a copy, so sorting or filtering it leaves the tab's own order as it was. A tab that the
// answer did not contain gives an empty list.
std::vector<Ptr<CharacterQuestGroupInfo>> CharacterQuestGroupSelectViewModel::BaseCollection() const {
    const auto found = m_BaseCollections.find(m_Label.Get());
    return found != m_BaseCollections.end() ? found->second : std::vector<Ptr<CharacterQuestGroupInfo>>();
}

// Goes back to the first page, since the old index means little in a new order. A caller that
// wants to keep its page calls ShowPage afterwards.
void CharacterQuestGroupSelectViewModel::UpdateCollection(std::vector<Ptr<CharacterQuestGroupInfo>> newCollection,
                                                          const Ptr<SortFilterDirector>& /*director*/) {
    m_SortedCollection = std::move(newCollection);
    m_HasSortedCollection = true;
    m_PageIndex = 0;
    RebuildPage();
}

void CharacterQuestGroupSelectViewModel::SetSortFilterCondition(const SortFilterDirector& director) {
    const auto button = Make<SortFilterConditionButtonViewModel>();
    button->Setup(director);
    m_SortFilterConditionButton.Set(button);
}

// Lowers the front canvas of the frames on the current page while another scene lies on top;
// OnOverlaySceneExit raises it again.
void CharacterQuestGroupSelectViewModel::OnOverlayScenePushed() {
    for (int i = 0; i < m_Groups.Count(); ++i)
        m_Groups[i]->SetFrontCanvasSortOrder(false);
}

void CharacterQuestGroupSelectViewModel::OnOverlaySceneExit() {
    for (int i = 0; i < m_Groups.Count(); ++i)
        m_Groups[i]->SetFrontCanvasSortOrder(true);
}

// Works from the frames of the current page, and returns early when the group has none there.
// Otherwise the frame, the answer's model and the mark of the group's tab are brought up to date
// together.
void CharacterQuestGroupSelectViewModel::UpdateBadge(int32_t questGroupId, CharacterQuestGroupBadge badge) {
    Ptr<CharacterQuestGroupFrameViewModel> frame;
    for (int i = 0; i < m_Groups.Count() && !frame; ++i)
        if (m_Groups[i]->Model() && m_Groups[i]->Model()->QuestGroupId == questGroupId)
            frame = m_Groups[i];
    if (!frame)
        return;
    frame->UpdateBadge(badge);
    CharacterQuestGroupLabel label = CharacterQuestGroupLabel::Package;
    // The search through the answer also finds the tab that the group belongs to; Package stands
    // when no container holds it.
    for (const CharacterQuestGroupLabel each : LABELS) {
        const Ptr<CharacterQuestGroupContainerModel> container = m_Model ? m_Model->GetLabelContainer(each) : nullptr;
        if (!container)
            continue;
        for (const Ptr<CharacterQuestGroupModel>& group : container->CharacterQuestGroups) {
            if (group && group->QuestGroupId == questGroupId) {
                group->Badge = badge;
                label = each;
            }
        }
    }
    UpdateTabBadge(label);
}

// Looks at the tab's full list and not the sorted one, so a filter that hides a playable group
// does not put out the mark.
bool CharacterQuestGroupSelectViewModel::HasTabBadge(CharacterQuestGroupLabel label) const {
    const auto found = m_BaseCollections.find(static_cast<int32_t>(label));
    return found != m_BaseCollections.end() &&
           std::ranges::any_of(found->second,
                               [](const Ptr<CharacterQuestGroupInfo>& info) { return info->Playable(); });
}

DisposableProperty<Ptr<UINotificationBadgeViewModel>>& CharacterQuestGroupSelectViewModel::TabBadge(
    CharacterQuestGroupLabel label) {
    switch (label) {
    case CharacterQuestGroupLabel::Rarity4:
        return m_Rarity4Badge;
    case CharacterQuestGroupLabel::Rarity3:
        return m_Rarity3Badge;
    case CharacterQuestGroupLabel::Rarity2:
        return m_Rarity2Badge;
    // Package has no case of its own and is served here.
    default:
        return m_PackageQuestBadge;
    }
}

// Puts a new badge view model in the tab's property each time. HasTabBadge reads the group models,
// so they must hold their new badge before this call.
void CharacterQuestGroupSelectViewModel::UpdateTabBadge(CharacterQuestGroupLabel label) {
    const auto badge = Make<UINotificationBadgeViewModel>();
    badge->SetupExclamation(HasTabBadge(label));
    TabBadge(label).Set(badge);
}

void CharacterQuestGroupSelectViewModel::UpdateTabBadges() {
    for (const CharacterQuestGroupLabel label : LABELS)
        UpdateTabBadge(label);
}

} // namespace Velk
