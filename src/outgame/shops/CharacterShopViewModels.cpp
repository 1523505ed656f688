/*
 * Turns the shop's offers and shelves into bindable values for the screen: one list per tab, one
 * row view model per offer, and the detail of the selected offer. Setup builds the lists from the
 * shop's collections; after that, selection and purchase events drive the updates, each list
 * asking the shop again why its selected offer cannot be bought. Lists and tabs share one
 * numbering, so the position of a list in m_Items is its tab number. Base classes do the common
 * wiring and leave images, details and extra subscriptions to their overrides.
 */
#include "outgame/shops/CharacterShopViewModels.h"

#include "actors/character/Character.h"
#include "assets/resources/ResourceManager.h"
#include "data/account/AccountRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/ShopRecords.h"
#include "engine/core/random/Random.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/uimodel/UIModelRenderData.h"

#include <algorithm>

namespace Velk {

// Runs more than once on the same row: on creation, and again from OnAddRange when the shelf's
// offers arrive anew. Every value is therefore set from the offer given. The subscriptions only
// report later changes, so the current selected and purchased states are also copied by hand.
void CharacterShopItemBaseViewModel::Setup(const Ptr<CharacterShop::Selectable>& selectable) {
    const Ptr<CharacterShopItem>& item = selectable->Model;
    const CharacterShopItemModel& model = *item->Model;
    m_Name.Set(std::string(model.Name));
    m_Price.Set(item->PriceText());
    // The label needs an offer that is neither a money payment nor free. A purchase hides it as
    // well, both here at setup and later through the subscription.
    m_IsShowPaidLabel.Set(!model.IsMoneyPayment && !item->IsFree());
    m_ImagePath.Set(CreateImageAssetPath(model.ImageId));
    m_SelectedBind = selectable->OnSelectChanged.Subscribe(this, [this](bool selected) { m_IsSelected.Set(selected); });
    m_PurchasedBind = item->OnChangedIsPurchased.Subscribe(this, [this](bool purchased) {
        m_IsPurchased.Set(purchased);
        if (purchased)
            m_IsShowPaidLabel.Set(false);
    });
    m_IsSelected.Set(selectable->Selected());
    m_IsPurchased.Set(item->IsPurchased());
    if (item->IsPurchased())
        m_IsShowPaidLabel.Set(false);
    // The hook gets the offer as an argument because m_Model is assigned only after it; an
    // override must not read m_Model for the new offer.
    OnSetup(*item);
    m_Model = selectable;
}

AssetPath::AssetPathData CharacterShopPackageItemViewModel::CreateImageAssetPath(int32_t imageId) const {
    return AssetPath::CharacterShopBanner::GlobalNameData(imageId);
}

AssetPath::AssetPathData CharacterShopCharacterItemViewModel::CreateImageAssetPath(int32_t imageId) const {
    return AssetPath::CharacterImage::NameData(imageId);
}

// Only the offer's first character describes the row. An offer without character ids shows 0 for
// mount, element and rarity, which also clears what a reused row showed before.
void CharacterShopCharacterItemViewModel::OnSetup(const CharacterShopItem& item) {
    m_IsMoneyPayment.Set(item.Model->IsMoneyPayment);
    m_IsFree.Set(item.IsFree());
    const Ptr<PlayableCharacterModel> playable =
        item.Model->PlayableCharacterIds.empty() ? nullptr : item.Model->PlayableCharacters().front();
    m_MountType.Set(playable ? static_cast<int32_t>(playable->MountType) : 0);
    m_ElementalType.Set(playable ? static_cast<int32_t>(playable->ElementalType) : 0);
    m_Rarity.Set(playable ? static_cast<int32_t>(playable->Rarity) : 0);
}

// The shop and collection are stored first because OnSelect reads the shop through
// UpdatePurchaseState. An offer selected before the subscription raised no event here, so it is
// applied by hand. OnSetup comes last and can rely on the current selection.
void CharacterShopItemListBaseViewModel::Setup(const Ptr<CharacterShop>& shop,
                                               const Ptr<CharacterShop::Collection>& items) {
    m_Shop = shop;
    m_Items = items;
    items->OnSelect.Add(this, [this](const Ptr<CharacterShopItem>& item) { OnSelect(item); });
    items->OnAddRange.Add(this, [this](int32_t start, int32_t count) { OnAddRange(start, count); });
    for (const Ptr<CharacterShop::Selectable>& item : *items)
        m_ItemList.Add(CerateItemViewModel(item));
    if (const Ptr<CharacterShopItem> selected = items->Selected())
        OnSelect(selected);
    OnSetup();
}

// A null selection is ignored, so the last offer and its details stay on show.
// m_CurrentSelectedItem has to be set before UpdatePurchaseState, which reads it rather than
// taking an argument.
void CharacterShopItemListBaseViewModel::OnSelect(const Ptr<CharacterShopItem>& item) {
    if (!item)
        return;
    m_CurrentSelectedItem = item;
    UpdatePurchaseState();
    OnSelectItem(*item);
    // Follows the purchase state of the offer now selected, so that the buttons change without a
    // new selection.
    m_ItemBind = item->OnChangedIsPurchased.Subscribe(this, [this](bool) { UpdatePurchaseState(); });
}

void CharacterShopItemListBaseViewModel::UpdatePurchaseState() {
    if (!m_CurrentSelectedItem)
        return;
    // One reason feeds all four flags, so at most one is true: with MoneyShort, m_IsMoneyShort is
    // true and m_CanPurchase false. The partial purchase text is written only for its own reason
    // and otherwise keeps its last value.
    const CharacterShop::DisableReason reason = m_Shop->GetDisableReason(*m_CurrentSelectedItem);
    using enum CharacterShop::DisableReasonType;
    m_CanPurchase.Set(reason.Type == None);
    m_IsPurchased.Set(reason.Type == Purchased);
    m_IsPartialPurchased.Set(reason.Type == PartialPurchased);
    m_IsMoneyShort.Set(reason.Type == MoneyShort);
    if (reason.Type == PartialPurchased)
        m_PartialPurchasedSubText.Set(reason.SubText);
}

// Binds existing rows to the offers now at their positions. The index is held below both the row
// count and the offer count: start 0 and count 5 with three rows sets up rows 0 to 2.
void CharacterShopItemListBaseViewModel::OnAddRange(int32_t start, int32_t count) {
    for (int32_t index = start; index < start + count && index < m_ItemList.Count() && index < m_Items->Count();
         ++index)
        m_ItemList[index]->Setup((*m_Items)[index]);
}

Ptr<CharacterShopItemBaseViewModel> CharacterShopPackageItemListViewModel::CerateItemViewModel(
    const Ptr<CharacterShop::Selectable>& item) {
    const auto viewModel = Make<CharacterShopPackageItemViewModel>();
    viewModel->Setup(item);
    return viewModel;
}

// Buying another offer can change what the selected package still contains, without an event from
// the package itself. With a selected package of characters 1 and 2, a purchase containing 2
// refreshes the state, while one containing only 3 does not.
void CharacterShopPackageItemListViewModel::OnSetup() {
    m_Shop->OnPurchased.Add(this, [this](const Ptr<CharacterShopItem>& purchased) {
        const Ptr<CharacterShopItem>& selected = CurrentSelectedItem();
        if (!purchased || !selected)
            return;
        const auto& ids = selected->Model->PlayableCharacterIds;
        if (std::ranges::any_of(purchased->Model->PlayableCharacterIds,
                                [&](int32_t id) { return std::ranges::find(ids, id) != ids.end(); }))
            UpdatePurchaseState();
    });
}

Ptr<CharacterShopItemBaseViewModel> CharacterShopSingleItemListViewModel::CerateItemViewModel(
    const Ptr<CharacterShop::Selectable>& item) {
    const auto viewModel = Make<CharacterShopCharacterItemViewModel>();
    viewModel->Setup(item);
    return viewModel;
}

// Read once, from the offer selected when the shelf is set up; no selection gives false.
void CharacterShopSingleItemListViewModel::OnSetup() {
    const Ptr<CharacterShopItem>& selected = CurrentSelectedItem();
    m_IsFree.Set(selected && selected->IsFree());
}

void CharacterShopPackageItemListViewModel::OnSelectItem(const CharacterShopItem& item) {
    m_Name.Set(std::string(item.Model->Name));
    m_TopImagePath.Set(AssetPath::CharacterShopTop::GlobalNameData(item.Model->ImageId));
}

// The renderer must exist before Setup, since OnSelectItem uses it without a null check and Setup
// may already apply a selection.
CharacterShopSingleItemListViewModel::CharacterShopSingleItemListViewModel() {
    m_ModelRenderer.Set(Make<UIModelRendererViewModel>());
}

void CharacterShopSingleItemListViewModel::OnSelectItem(const CharacterShopItem& item) {
    const Ptr<PlayableCharacterModel> playable =
        item.Model->PlayableCharacterIds.empty() ? nullptr : item.Model->PlayableCharacters().front();
    const Ptr<CharacterModel> character = playable ? playable->Character() : nullptr;
    const Ptr<CharacterProfileModel> profile = character ? character->CharacterProfile() : nullptr;
    // Cleared first, so that an offer without voices does not keep the line of the one before.
    m_Voice = 0;
    const auto renderData = Make<UIModelRenderData>();
    // Without the resources (a test of the shelves alone) there is no model to stand the character in.
    if (playable && ResourceManager::IsValid()) {
        const auto& voices = playable->CharacterShopVoiceIds;
        if (!voices.empty()) {
            // Relies on Random::Range leaving out its upper bound: three voices need an index from
            // 0 to 2.
            m_Voice = voices[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(voices.size())))];
            SoundManager::PreloadVoice(playable->CharacterId, m_Voice);
        }
        const auto param = Make<UIModelRendererCharacterAndAdditionalAnimationParam>();
        param->PlayableCharacter = playable;
        param->AssetPath = AssetPath::Human_Talk_Common::NameData(
            profile ? profile->Personality : 0, profile ? static_cast<int32_t>(profile->BodyShape) : 0,
            playable->LevelUpMotionClipNo);
        param->MotionName = DummyMotionName;
        // The handler is added before SetRenderData, so it is in place whenever loading completes.
        // It captures voice and character by value, because m_Voice changes with the next
        // selection. The voice does not depend on the model: it plays even if the handle is empty,
        // and only 0 skips it.
        renderData->OnLoadCompleteCharacter.Add(
            this, [voice = m_Voice, characterId = playable->CharacterId](const Handle<Character>& shown) {
                if (shown && shown->GetSequencePlayer())
                    shown->GetSequencePlayer()->Play(MotionKey::Restart, 0, DummyMotionName, 0, false, 0);
                if (voice > 0)
                    SoundManager::PlayVoice(characterId, voice, 0);
            });
        renderData->SetRenderData(param);
    }
    // Done even when no character was found; the empty render data then takes the place of the
    // previous offer's.
    m_ModelRenderer.Get()->Setup(renderData);
    m_Name.Set(profile ? std::string(profile->Name) : character ? std::string(character->Name) : std::string());
    m_AliasName.Set(character ? std::string(character->AnotherName) : std::string());
    m_CharacterVoice.Set(profile ? std::string(profile->Voice) : std::string());
}

// Must match the order in which Setup fills m_Items. Tab 0 and any unknown number give the package
// label.
CharacterShopItemLabel CharacterShopViewModel::TabToLabel(int32_t tab) {
    switch (tab) {
    case 1:
        return CharacterShopItemLabel::Rarity4;
    case 2:
        return CharacterShopItemLabel::Rarity3;
    case 3:
        return CharacterShopItemLabel::Rarity2;
    case FREE_TAB:
        return CharacterShopItemLabel::FreeRarity4;
    default:
        return CharacterShopItemLabel::Package;
    }
}

void CharacterShopViewModel::Setup(const Ptr<CharacterShop>& shop, const Ptr<CharacterShop::Selectable>& select) {
    m_Shop = shop;
    const Ptr<MyUser> user = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserTermsOfServiceModel> terms = user ? user->TermsOfService() : nullptr;
    m_ShouldShowCommerce.Set(terms && terms->ShowCommerce);
    const auto packages = Make<CharacterShopPackageItemListViewModel>();
    packages->Setup(shop, shop->Package);
    m_Items.push_back(packages);
    // The order fixes the tab numbers: packages 0, then 1 to 3 by falling rarity, and the free
    // shelf 4, which FREE_TAB has to equal.
    for (const Ptr<CharacterShop::Collection>& shelf : {shop->Rare4, shop->Rare3, shop->Rare2, shop->Free}) {
        const auto list = Make<CharacterShopSingleItemListViewModel>();
        list->Setup(shop, shelf);
        m_Items.push_back(list);
    }
    m_PackageList.Set(m_Items[PACKAGE_TAB]);
    m_HasFreeContent.Set(shop->Free->Count() > 0);
    if (shop->Free->Count() == 0) {
        ShowTab(PACKAGE_TAB);
    } else {
        ShowTab(FREE_TAB);
        m_SelectTab.Set(FREE_TAB);
    }
    // A requested offer overrides the opening tab chosen above; one on the Rare3 shelf opens tab
    // 2. The free shelf is not searched, and an offer found on none of the four leaves the opening
    // tab as it is.
    if (select) {
        const std::array<Ptr<CharacterShop::Collection>, 4> shelves{shop->Package, shop->Rare4, shop->Rare3,
                                                                    shop->Rare2};
        for (int32_t tab = 0; tab < static_cast<int32_t>(shelves.size()); ++tab) {
            if (shelves[tab]->Contains(select)) {
                m_SelectTab.Set(tab);
                ShowTab(tab);
                shelves[tab]->Select(select);
                break;
            }
        }
    }
    // Only notes that a free offer was bought. The tab goes when the free shelf is next cleared,
    // and a clear without such a purchase leaves it alone.
    shop->OnPurchased.Add(this, [this](const Ptr<CharacterShopItem>& purchased) {
        if (purchased && purchased->IsFree())
            m_RemoveFree = true;
    });
    shop->Free->OnClear.Add(this, &CharacterShopViewModel::OnClearFree);
}

void CharacterShopViewModel::OnClearFree() {
    // Reading the flag also resets it, so one free purchase accounts for one clear.
    if (!std::exchange(m_RemoveFree, false))
        return;
    m_HasFreeContent.Set(false);
    ShowTab(PACKAGE_TAB);
    // Through a value that no tab has, so that the tab bar sees a change even when it shows the packages already.
    constexpr int32_t NO_TAB = 6;
    m_SelectTab.Set(NO_TAB);
    m_SelectTab.Set(PACKAGE_TAB);
}

// The action is not called when no tab is shown yet or its list has no selection.
void CharacterShopViewModel::RaiseWithSelected(const Action<Ptr<CharacterShopItem>>& action) const {
    if (m_CurrentTabViewModel && m_CurrentTabViewModel->CurrentSelectedItem())
        action(m_CurrentTabViewModel->CurrentSelectedItem());
}

// A number outside the lists falls back to the packages: with five lists, tab 7 becomes the
// package tab.
void CharacterShopViewModel::ShowTab(int32_t tab) {
    if (tab < 0 || tab >= static_cast<int32_t>(m_Items.size()))
        tab = PACKAGE_TAB;
    m_CurrentTabViewModel = m_Items[tab];
    // The packages have their own binding, so m_SingleItemList keeps the last single shelf while
    // they are shown.
    if (tab > 0)
        m_SingleItemList.Set(m_CurrentTabViewModel);
    m_IsActivePackageTab.Set(tab == PACKAGE_TAB);
    m_IsActiveSingleTab.Set(tab != PACKAGE_TAB);
    m_CurrentTab.Set(tab);
    // Raised last, when the tab's values are already set. Setup also comes through here, so a
    // listener must be attached before Setup to hear the opening tab.
    OnClickTab(TabToLabel(tab));
}

} // namespace Velk
