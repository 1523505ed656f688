/*
 * Turns a gacha set into the properties that the gacha top's layout binds to, and turns clicks
 * into actions for the scene. A new set runs through Rebuild, which fills the list, then Select,
 * which picks a gacha, then SetupGacha, which fills the overview, the two draw buttons and the
 * showcase. The showcase changes in two steps: Next and Prev move the index and start the hide
 * transition, and EndAnimation applies the new item and starts the show transition.
 */
#include "outgame/gacha/GachaTopViewModels.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "assets/AssetPath.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/shops/GachaRecords.h"
#include "engine/core/strings/Strings.h"

namespace Velk {
namespace {

constexpr const char* NAME_SEPARATOR = "・";
/// The gacha character images: the front, and the back's top and bottom halves.
constexpr int32_t IMAGE_FRONT = 1;
constexpr int32_t IMAGE_BACK_TOP = 2;
constexpr int32_t IMAGE_BACK_BOTTOM = 3;

// Brings any index into the range from 0 to count - 1, going round at both ends. In C++ the
// remainder of a negative number is negative, hence the added size: with 3 items, -1 gives -1,
// then 2, and 3 gives 0. A count of zero gives 0 and avoids dividing by zero.
int32_t Wrapped(int32_t index, std::size_t count) {
    const auto size = static_cast<int32_t>(count);
    return size == 0 ? 0 : ((index % size) + size) % size;
}

} // namespace

VELK_REGISTER(GachaSelectorItemViewModel) {}
VELK_REGISTER(GachaOverviewViewModel) {}
VELK_REGISTER(GachaButtonViewModel) {}
VELK_REGISTER(GachaShowcaseViewModel) {}
VELK_REGISTER(GachaTopViewModel) {}

void GachaSelectorItemViewModel::Setup(const Ptr<Velk::Gacha>& gacha) {
    Gacha = gacha;
    m_Name.Set(gacha ? std::string(gacha->Model()->Name) : std::string());
}

void GachaOverviewViewModel::Setup(const Ptr<Velk::Gacha>& gacha) {
    Gacha = gacha;
    // Without a gacha the texts keep their last values; only the Gacha pointer shows that there is
    // none.
    if (!gacha)
        return;
    m_Name.Set(std::string(gacha->Model()->Name));
    m_EndAt.Set(gacha->Model()->EndAt);
    m_HasEnd.Set(!gacha->Model()->IsUnlimitedTimeGacha());
    m_IsShowTerm.Set(gacha->Model()->IsTermDisplayed);
}

void GachaButtonViewModel::Setup(const Ptr<GachaHandle>& handle) {
    // Stored even when null, so that a click on a button without a handle finds nothing to draw
    // with.
    Handle = handle;
    m_HasHandle.Set(handle != nullptr);
    if (!handle)
        return;
    m_IsUseTicket.Set(handle->Model()->CostType == GachaCostType::Ticket);
    m_Cost.Set(handle->Model()->Cost);
    // Worked out once here. UpdateOrb changes the orb count alone, so this value stays until the
    // button is set up again.
    m_IsEnough.Set(handle->CanPlay());
}

Ptr<UserCharacterModel> GachaShowcaseViewModel::UserCharacterOf(const GachaShowcaseItemModel& item,
                                                                const Ptr<UserGeneralItemDataSetModel>& dataSet) {
    // For other content types the id is not a character's, so it must not be looked up as one.
    if (!item.Content || item.Content->Type != GeneralItemType::PlayableCharacter)
        return nullptr;
    // A character that the registry holds wins over the copy sent with the gacha.
    if (Ptr<UserCharacterModel> held = item.Content->GetUserCharacter())
        return held;
    if (dataSet)
        for (const Ptr<UserCharacterModel>& sent : dataSet->UserCharacters)
            if (sent && sent->UserCharacterId == item.Content->Id)
                return sent;
    return nullptr;
}

// With "Red・Anna" and the profile name "Anna", the first replacement leaves "Red・" and the second
// leaves "Red". When both names are the same the alias is empty. With no profile name there is
// nothing to cut out, and only the separator goes.
std::string GachaShowcaseViewModel::AliasOf(const std::string& characterName, const std::string& profileName) {
    std::string alias = profileName.empty() ? characterName : Strings::Replace(characterName, profileName, "");
    return Strings::Replace(alias, NAME_SEPARATOR, "");
}

void GachaShowcaseViewModel::Setup(const std::vector<Ptr<GachaShowcaseItemModel>>& items) {
    m_Items.clear();
    // Null items are dropped here, because Show and Apply use their item without testing it.
    for (const Ptr<GachaShowcaseItemModel>& item : items)
        if (item)
            m_Items.push_back(item);
    m_HasItems.Set(!m_Items.empty());
    m_Index = 0;
    // Runs for an empty list too, where it clears the current model so that the last gacha's
    // character can no longer be opened.
    Show(0);
}

void GachaShowcaseViewModel::Show(int32_t index) {
    if (m_Items.empty()) {
        m_CurrentModel = nullptr;
        return;
    }
    m_Index = Wrapped(index, m_Items.size());
    // The new look is applied before the show transition starts, so the old character does not
    // appear in it.
    Apply(m_Items[static_cast<std::size_t>(m_Index)]);
    m_Animation.Set(UITransitionPlayerBinderEvent::Show);
}

// Only the index moves here; the character on screen and CurrentModel stay the old ones until the
// hide transition ends. Two calls during one hide go from 0 to 2 in a list of three, and item 1 is
// never applied. A list of one hides and shows the same item.
void GachaShowcaseViewModel::Next() {
    if (m_Items.empty())
        return;
    m_Index = Wrapped(m_Index + 1, m_Items.size());
    m_Animation.Set(UITransitionPlayerBinderEvent::Hide);
}

void GachaShowcaseViewModel::Prev() {
    if (m_Items.empty())
        return;
    // From index 0 of three items this goes to -1, which wraps to 2.
    m_Index = Wrapped(m_Index - 1, m_Items.size());
    m_Animation.Set(UITransitionPlayerBinderEvent::Hide);
}

void GachaShowcaseViewModel::EndAnimation() {
    // Only the end of a hide brings in the next item. If the end of a show did so too, Show would
    // start another transition each time and never come to rest.
    if (m_Animation.Get() == UITransitionPlayerBinderEvent::Hide)
        Show(m_Index);
}

void GachaShowcaseViewModel::Apply(const Ptr<GachaShowcaseItemModel>& item) {
    m_CurrentModel = item;
    // Set before the character is looked up, so an item without a known character still gets its
    // own movie id.
    m_MovieId.Set(std::string(item->PromotionalMovieId));
    const Ptr<UserCharacterModel> userCharacter = UserCharacterOf(*item, DataSet);
    // Each link from user character to playable character to character record may be missing, and
    // any gap ends in the same branch below.
    const Ptr<PlayableCharacterModel> playable = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    const Ptr<CharacterModel> character = playable ? playable->Character() : nullptr;
    if (!character) {
        // Only characters are featured; anything else leaves the last one's look.
        VELK_LOG_WARNING(VelkLog::UI(), "A showcase item without a known character is shown without one");
        m_Name.Set(std::string());
        m_AliasName.Set(std::string());
        return;
    }
    // The profile is optional. Without it the name and voice are empty, and the alias is the
    // record's whole name without its separator.
    const Ptr<CharacterProfileModel> profile = character->CharacterProfile();
    const std::string profileName = profile ? std::string(profile->Name) : std::string();
    m_Name.Set(profileName);
    m_AliasName.Set(AliasOf(std::string(character->Name), profileName));
    m_Rarity.Set(playable->Rarity);
    m_MountType.Set(playable->MountType);
    m_Element.Set(playable->ElementalType);
    m_CharacterVoice.Set(profile ? std::string(profile->Voice) : std::string());
    m_ImageFront.Set(AssetPath::GachaCharacter::NameData(character->IconId, IMAGE_FRONT));
    m_ImageBackTop.Set(AssetPath::GachaCharacter::NameData(character->IconId, IMAGE_BACK_TOP));
    m_ImageBackBottom.Set(AssetPath::GachaCharacter::NameData(character->IconId, IMAGE_BACK_BOTTOM));
}

void GachaTopViewModel::Setup(const Ptr<GachaSetProvider>& provider, int32_t gachaId) {
    // Stored before binding, since Rebuild reads it as soon as the provider delivers a set.
    m_SelectedGachaId = gachaId;
    ModelBind(provider, {this, &GachaTopViewModel::Rebuild});
}

void GachaTopViewModel::Rebuild(Ptr<GachaSet> set) {
    // The list items are made anew for every set. With no set the list is left empty, and the
    // other properties keep their values.
    m_List.Clear();
    if (!set)
        return;
    for (const Ptr<Gacha>& gacha : set->Gachas()) {
        const auto item = Make<GachaSelectorItemViewModel>();
        item->Setup(gacha);
        m_List.Add(item);
    }
    m_Orb.Set(set->Orb());
    m_Ticket.Set(set->Ticket());
    // The old items are gone, so the selection is made again from the stored id.
    Select(m_SelectedGachaId);
}

void GachaTopViewModel::Select(int32_t gachaId) {
    // The id is kept even if it is not listed. With 7 stored and no gacha 7 in the set, the first
    // one is shown, and a later set that has 7 selects it.
    m_SelectedGachaId = gachaId;
    if (m_List.Count() == 0) {
        // Clears the selected gacha, both button handles and the showcase, so no click can act on
        // a gacha that is no longer listed.
        SetupGacha(nullptr);
        return;
    }
    Ptr<GachaSelectorItemViewModel> chosen = m_List[0];
    if (gachaId >= 1)
        for (const Ptr<GachaSelectorItemViewModel>& item : m_List)
            if (item->Gacha && item->Gacha->Model()->GachaId == gachaId) {
                chosen = item;
                break;
            }
    // All items are cleared before the chosen one is marked, so that one item at most is selected.
    for (const Ptr<GachaSelectorItemViewModel>& item : m_List)
        item->SetSelected(false);
    SetupGacha(chosen->Gacha);
    chosen->SetSelected(true);
}

void GachaTopViewModel::ClickGacha(const Ptr<GachaSelectorItemViewModel>& item) {
    // A click on the gacha already shown does nothing; setting it up again would throw the
    // showcase back to its first character.
    if (!item || !item->Gacha || m_Overview.Get()->Gacha == item->Gacha)
        return;
    for (const Ptr<GachaSelectorItemViewModel>& each : m_List)
        each->SetSelected(false);
    item->SetSelected(true);
    SetupGacha(item->Gacha);
}

// The one place that changes the shown gacha, so the selection, overview, buttons and showcase
// stay in step. A null gacha is allowed and empties the buttons and the showcase.
void GachaTopViewModel::SetupGacha(const Ptr<Gacha>& gacha) {
    m_SelectedGacha = gacha;
    m_Overview.Get()->Setup(gacha);
    // The choice between the two vectors yields a temporary, which this const reference keeps
    // alive to the end of the method.
    const auto& handles = gacha ? gacha->Handles() : std::vector<Ptr<GachaHandle>>();
    // A gacha with fewer than two handles leaves out the draw buttons it has no handle for.
    m_SingleCost.Get()->Setup(!handles.empty() ? handles[0] : nullptr);
    // Handles are told apart by position alone: the first is the single draw and the second the
    // ten-draw. Any further ones get no button.
    m_10TimesCost.Get()->Setup(handles.size() >= 2 ? handles[1] : nullptr);
    const auto showcase = m_Showcase.Get();
    // Must come before the showcase's Setup below, which applies the first item at once and looks
    // its character up in this data set.
    showcase->DataSet = gacha ? gacha->Model()->ShowcaseItemDataSet : nullptr;
    std::vector<Ptr<GachaShowcaseItemModel>> items;
    if (gacha)
        items.assign(gacha->Model()->ShowcaseItems.begin(), gacha->Model()->ShowcaseItems.end());
    showcase->Setup(items);
}

void GachaTopViewModel::ClickSingleGacha() {
    if (const Ptr<GachaHandle> handle = m_SingleCost.Get()->Handle)
        OnClickGacha(handle);
}

void GachaTopViewModel::Click10TimesGacha() {
    if (const Ptr<GachaHandle> handle = m_10TimesCost.Get()->Handle)
        OnClickGacha(handle);
}

void GachaTopViewModel::ClickCharacterDetail() {
    // CurrentModel is the item last applied, so a click during a hide transition opens the
    // character still on screen, not the one coming next.
    if (const Ptr<GachaShowcaseItemModel> item = m_Showcase.Get()->CurrentModel())
        OnClickCharacterDetail(item);
}

void GachaTopViewModel::ClickGachaDescription() {
    if (m_SelectedGacha)
        OnClickGachaDescription(m_SelectedGacha->Model());
}

} // namespace Velk
