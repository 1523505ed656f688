/*
 * Fills and runs the shop's two popups, the purchase confirmation and the package contents. Each
 * scene builds its view model in StartImpl, fills it from its parameter if there is one, hooks up
 * its click and then loads the layout. The confirmation buys nothing itself: it completes with the
 * submit event and the offer, and CharacterShopScene makes the purchase. A tap on a character of a
 * package pushes the detail popup.
 */
#include "outgame/shops/CharacterShopPopups.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/shops/ShopRecords.h"
#include "engine/core/format/Format.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/shops/CharacterShop.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* CONFIRM_LAYOUT = "New/CharacterShop/DialogBase_W1204_H640_CharacterShopConfirmation01";
constexpr const char* PACKAGE_LAYOUT = "New/CharacterShop/DialogBase_W920_H626_CharacterShopConfirmation02";

// A line break goes in only once there is text, so "a", "b" gives "a\nb" and an empty list gives
// "". Empty lines at the start vanish, while one in the middle stays as a blank line.
std::string JoinLines(const WireArray<WireString>& lines) {
    std::string joined;
    for (const WireString& line : lines) {
        if (!joined.empty())
            joined += '\n';
        joined += std::string(line);
    }
    return joined;
}

} // namespace

VELK_REGISTER(CharacterShopPurchaseConfirmScene) {}
VELK_REGISTER(CharacterShopPurchaseConfirmParam) {}
VELK_REGISTER(CharacterShopPackageDetailScene) {}

void CharacterShopPurchaseConfirmViewModel::Setup(const CharacterShop& shop, const CharacterShopItem& item) {
    const CharacterShopItemModel& model = *item.Model;
    const TextIdSystem head =
        item.IsFree() ? TextIdSystem::SystemGetConfirmation : TextIdSystem::SystemPurchaseConfirmation;
    m_HeadText.Set(Format(TextHolder::SystemTxt(head), std::string(model.Name)));
    m_IsMoneyPayment.Set(model.IsMoneyPayment);
    m_IsFree.Set(item.IsFree());
    // True for just the offers that CharacterShopScene::OnClickPurchase sends through the birthday
    // check first: neither free nor flagged IsMoneyPayment.
    m_IsShowSpecialCommercialLaw.Set(!model.IsMoneyPayment && !item.IsFree());
    m_Price.Set(item.PriceText());
    m_ContentsDetail.Set(JoinLines(model.ContentTexts));
    // Only an offer of exactly one character, ids {7} but not {7, 8}, looks for a package that
    // also holds it; for others the two package properties keep their defaults.
    if (model.PlayableCharacterIds.size() != 1)
        return;
    const Ptr<CharacterShopItem> package = shop.FindContainedPackage(model.PlayableCharacterIds.front());
    m_IsContainedPackage.Set(package != nullptr);
    if (package)
        m_ContainedPackageName.Set(std::string(package->Model->Name));
}

void CharacterShopPurchaseConfirmScene::StartImpl() {
    const Ptr<Parameter> param = Param();
    const auto viewModel = Manage(Make<CharacterShopPurchaseConfirmViewModel>());
    if (param && param->Shop && param->Item)
        viewModel->Setup(*param->Shop, *param->Item);
    viewModel->OnClickSubmit.Add(this, &CharacterShopPurchaseConfirmScene::Submit);
    LoadLayout(CONFIRM_LAYOUT, viewModel);
}

void CharacterShopPurchaseConfirmScene::Submit() {
    const Ptr<Parameter> param = Param();
    if (!IsActive() || !param)
        return;
    // The item must travel as a Ptr<CharacterShopItem>: CharacterShopScene::OnSubmitPurchase
    // ignores a value of another type.
    Complete(Value(SceneEvent::Submit), Value(param->Item));
}

// The argument is moved into Model, so the body must read Model; the parameter is empty by then.
PackageDetailCharacterViewModel::PackageDetailCharacterViewModel(Ptr<PlayableCharacterModel> model)
    : Model(std::move(model)) {
    const Ptr<CharacterModel> character = Model ? Model->Character() : nullptr;
    m_Name.Set(character ? std::string(character->Name) : std::string());
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(Model, "-");
    m_Thumbnail.Set(thumbnail);
}

void CharacterShopPackageDetailViewModel::Setup(const CharacterShopItem& item) {
    m_Name.Set(std::string(item.Model->Name));
    m_Price.Set(std::string(item.Model->PriceText));
    m_ContentsDetail.Set(JoinLines(item.Model->ContentTexts));
    // Characters are added without clearing the list, so Setup may run only once per view model.
    for (const Ptr<PlayableCharacterModel>& character : item.Model->PlayableCharacters())
        m_Characters.Add(Make<PackageDetailCharacterViewModel>(character));
}

void CharacterShopPackageDetailScene::StartImpl() {
    const auto viewModel = Manage(Make<CharacterShopPackageDetailViewModel>());
    if (const Ptr<CharacterShopItem> item = Param())
        viewModel->Setup(*item);
    viewModel->OnClickCharacter.Add(this, &CharacterShopPackageDetailScene::OnClickCharacter);
    LoadLayout(PACKAGE_LAYOUT, viewModel);
}

void CharacterShopPackageDetailScene::OnClickCharacter(const Ptr<PlayableCharacterModel>& character) {
    const Ptr<CharacterShopItem> item = Param();
    if (!item || !character || !IsActive())
        return;
    const auto param = Make<DetailPopParameterCharacter>();
    std::vector<Ptr<UserCharacterInfo>> infos;
    int32_t index = 0;
    // The index is the list's size just before the tapped character is added: the second of three
    // is met at size 1 and opens page 1. Characters are compared by pointer, and without a match
    // the detail opens at page 0.
    for (const Ptr<PlayableCharacterModel>& each : item->Model->PlayableCharacters()) {
        if (each == character)
            index = static_cast<int32_t>(infos.size());
        infos.push_back(Make<UserCharacterInfo>(each));
    }
    param->infoList = std::move(infos);
    param->initialIndex = index;
    Push<PartyDetailPopupSceneCharacter>(Value(param));
}

} // namespace Velk
