#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class CharacterShop;
class CharacterShopItem;
struct PlayableCharacterModel;

/// What the purchase confirmation shows: the shop, for the package that holds a single character, and the offer.
struct CharacterShopPurchaseConfirmParam final : Object {
    Ptr<CharacterShop> Shop;
    Ptr<CharacterShopItem> Item;
};

/// The offer once more, with its price and, for a single character, the package that also holds it.
class CharacterShopPurchaseConfirmViewModel final : public VelkViewModel {
public:
    void Setup(const CharacterShop& shop, const CharacterShopItem& item);

    Action<> OnClickSubmit;
    VELK_EVENT(ClickSubmit) { OnClickSubmit(); }

private:
    Property<std::string> m_HeadText{this, "HeadText"};
    Property<bool> m_IsMoneyPayment{this, "IsMoneyPayment"};
    Property<bool> m_IsFree{this, "IsFree"};
    Property<bool> m_IsShowSpecialCommercialLaw{this, "IsShowSpecialCommercialLaw"};
    Property<std::string> m_Price{this, "Price"};
    Property<std::string> m_ContentsDetail{this, "ContentsText"};
    Property<bool> m_IsContainedPackage{this, "IsContainedPackage"};
    Property<std::string> m_ContainedPackageName{this, "ContainedPackageName"};
};

/// Asks whether to buy the offer. Its submit completes it with `SceneEvent::Submit` and the offer, which the shop
/// below buys; closed any other way, nothing is bought.
class CharacterShopPurchaseConfirmScene : public PopupScene<CharacterShopPurchaseConfirmParam> {
public:
    using Parameter = CharacterShopPurchaseConfirmParam;
    VELK_MEMBER_ENUM(SceneEvent, Submit = 0);

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(CharacterShopPurchaseConfirmScene);
    void Submit();
};

/// One character of a package: its name and thumbnail.
class PackageDetailCharacterViewModel final : public VelkViewModel {
public:
    explicit PackageDetailCharacterViewModel(Ptr<PlayableCharacterModel> model);

    const Ptr<PlayableCharacterModel> Model;

private:
    Property<std::string> m_Name{this, "Name"};
    Property<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
};

/// What a package holds: its name, the server's price, its lines of contents and its characters.
class CharacterShopPackageDetailViewModel final : public VelkViewModel {
public:
    void Setup(const CharacterShopItem& item);
    const auto& Characters() const { return m_Characters; }

    Action<Ptr<PlayableCharacterModel>> OnClickCharacter;
    VELK_EVENT(ClickCharacter, const Ptr<PackageDetailCharacterViewModel>& character) {
        if (character)
            OnClickCharacter(character->Model);
    }

private:
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_Price{this, "Price"};
    Property<std::string> m_ContentsDetail{this, "ContentsText"};
    Collection<PackageDetailCharacterViewModel> m_Characters{this, "Characters"};
};

/// The contents of a package offer; a character opens its detail, which pages through the package's characters.
class CharacterShopPackageDetailScene : public PopupScene<CharacterShopItem> {
protected:
    void StartImpl() override;

private:
    VELK_REFLECT(CharacterShopPackageDetailScene);
    void OnClickCharacter(const Ptr<PlayableCharacterModel>& character);
};

} // namespace Velk
