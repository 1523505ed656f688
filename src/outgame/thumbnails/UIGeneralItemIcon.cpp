/*
 * Draws an item either as a plain picture in m_Icon, loaded by m_Loader, or as a composed icon
 * handed to m_OverlatpItem. Load first hides both, then picks one by item type, and
 * LoadOverrapItem shows the composed icon and passes it the matching record. The two sides load
 * through separate loaders, so changing from one to the other has to cancel the load of the side
 * that is left.
 */
#include "outgame/thumbnails/UIGeneralItemIcon.h"

#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/thumbnails/UIThumbnailOverlapItem.h"

namespace Velk {

VELK_REGISTER(UIGeneralItemIcon) {
    VELK_FIELDS(m_Icon, m_OverlatpItem);
}

void UIGeneralItemIcon::SetOverlapShown(bool shown) {
    if (!m_OverlatpItem)
        return;
    // A composed icon still loading would show itself again when its picture arrived.
    if (!shown)
        m_OverlatpItem->CancelLoad();
    m_OverlatpItem->GetSceneObject()->SetActive(shown);
}

IconLoader::TextureLoading UIGeneralItemIcon::Load(const GeneralItemModel& model) {
    SetOverlapShown(false);
    if (m_Icon)
        m_Icon->SetEnabled(false);
    // One loader for the image, so that each load stops the one before it.
    if (!m_Loader)
        m_Loader = Make<IconLoader>(m_Icon);
    using Type = GeneralItemType;
    switch (model.Type) {
    // A material is composed only when it has a monster model; with no record or a MonsterModelId
    // of 0 it falls through to the plain picture.
    case Type::Material: {
        const Ptr<MaterialModel> material = model.GetMaterial();
        if (material && material->MonsterModelId != 0)
            return LoadOverrapItem(model, material);
        [[fallthrough]];
    }
    case Type::Weapon:
    case Type::Accessory:
    case Type::CharacterExp:
    case Type::Money:
    case Type::Gold:
    case Type::MountMonster:
    case Type::OptionMonster:
    case Type::LimitBreakMaterial:
    case Type::UpgradeMaterial:
    case Type::UtilityTicket:
    case Type::PlayableCharacter:
    case Type::QuestOnlyItem:
    case Type::MountMonsterEgg:
        if (m_Icon)
            m_Icon->SetEnabled(true);
        return m_Loader->GeneralItem(model);
    // Of these, DevilStone and ItemRecipe have a case in LoadOverrapItem; the other three end in
    // its default and give a null load.
    case Type::Undefined:
    case Type::GachaTicket:
    case Type::DevilStone:
    case Type::Stamp:
    case Type::ItemRecipe:
        return LoadOverrapItem(model, nullptr);
    default:
        return nullptr;
    }
}

// The material is read only for the Material type, so Load passes null for the rest.
IconLoader::TextureLoading UIGeneralItemIcon::LoadOverrapItem(const GeneralItemModel& model,
                                                              const Ptr<MaterialModel>& material) {
    SetOverlapShown(true);
    if (!m_OverlatpItem)
        return nullptr;
    // The plain picture would otherwise arrive over the composed one.
    if (m_Loader)
        m_Loader->Cancel();
    switch (model.Type) {
    case GeneralItemType::DevilStone:
        return m_OverlatpItem->SetupDevilStone(model.GetDevilStone());
    case GeneralItemType::Material:
        return m_OverlatpItem->SetupMaterial(material);
    case GeneralItemType::ItemRecipe:
        return m_OverlatpItem->SetupItemRecipe(model.GetItemRecipe());
    default:
        return nullptr;
    }
}

} // namespace Velk
