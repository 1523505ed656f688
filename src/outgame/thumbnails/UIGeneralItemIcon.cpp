#include "outgame/thumbnails/UIGeneralItemIcon.h"

#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/thumbnails/UIThumbnailOverlapItem.h"

namespace Velk {

VELK_REGISTER(UIThumbnailOverlapItem) {}

VELK_REGISTER(UIGeneralItemIcon) {
    VELK_FIELDS(m_Icon, m_OverlatpItem);
}

void UIGeneralItemIcon::SetOverlapShown(bool shown) {
    if (m_OverlatpItem)
        m_OverlatpItem->GetSceneObject()->SetActive(shown);
}

IconLoader::TextureLoading UIGeneralItemIcon::Load(const GeneralItemModel& model) {
    SetOverlapShown(false);
    if (m_Icon)
        m_Icon->SetEnabled(false);
    m_Loader = Make<IconLoader>(m_Icon);
    using Type = GeneralItemType;
    switch (model.Type) {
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

IconLoader::TextureLoading UIGeneralItemIcon::LoadOverrapItem(const GeneralItemModel& model,
                                                              const Ptr<MaterialModel>& material) {
    SetOverlapShown(true);
    if (!m_OverlatpItem)
        return nullptr;
    switch (model.Type) {
    case GeneralItemType::DevilStone:
        m_OverlatpItem->SetupDevilStone(model.GetDevilStone());
        break;
    case GeneralItemType::Material:
        m_OverlatpItem->SetupMaterial(material);
        break;
    case GeneralItemType::ItemRecipe:
        m_OverlatpItem->SetupItemRecipe(model.GetItemRecipe());
        break;
    default:
        break;
    }
    return nullptr;
}

} // namespace Velk
