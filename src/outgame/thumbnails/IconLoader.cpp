#include "outgame/thumbnails/IconLoader.h"

#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/GeneralItemParams.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

IconLoader::IconLoader(Handle<RawImage> icon) : m_Icon(std::move(icon)) {}

void IconLoader::SetAlpha(float alpha) {
    if (m_Icon)
        m_Icon->SetAlpha(alpha);
}

void IconLoader::Cancel() {
    if (m_Loading)
        std::exchange(m_Loading, nullptr)->Cancel();
}

IconLoader::TextureLoading IconLoader::Weapon(const WeaponModel& weapon) {
    return Load(AssetPath::WeaponIcon::NameData(weapon.ModelId));
}

IconLoader::TextureLoading IconLoader::Accessory(const AccessoryModel& accessory) {
    return Load(AssetPath::AccessroyIcon_N::NameData(static_cast<uint64_t>(accessory.AccessoryId)));
}

IconLoader::TextureLoading IconLoader::Load(const AssetPath::AssetPathData& path) {
    SetAlpha(0);
    Cancel();
    if (!ResourceManager::IsValid())
        return nullptr;
    const TextureLoading loading = ResourceManager::I()->Load<Texture>(path);
    m_Loading = loading;
    loading->AddSucceeded({this, [this, loading](const Ptr<Texture>& texture) {
                               if (m_Icon) {
                                   m_Icon->SetTexture(texture);
                                   SetAlpha(1);
                               }
                               if (m_Loading == loading)
                                   m_Loading = nullptr;
                           }});
    return loading;
}

IconLoader::TextureLoading IconLoader::Character(const Ptr<CharacterModel>& character) {
    if (!character) {
        SetAlpha(0);
        return nullptr;
    }
    return Load(AssetPath::CharacterIcon::NameData(character->IconId));
}

IconLoader::TextureLoading IconLoader::Character(int32_t characterId, CutInFaceIconType face) {
    AssetPath::AssetPathData path = AssetPath::CharacterIcon::NameData(characterId);
    if (face != CutInFaceIconType::Normal) {
        const std::string suffix = Format("_{0:D2}", static_cast<int32_t>(face));
        path.AssetBundleName += suffix;
        path.AssetName += suffix;
    }
    return Load(path);
}

IconLoader::TextureLoading IconLoader::Monster(int32_t iconId) {
    return Load(AssetPath::MonsterIcon::NameData(iconId));
}

IconLoader::TextureLoading IconLoader::OptionMonster(const OptionMonsterModel& monster) {
    return Monster(monster.IconId);
}

IconLoader::TextureLoading IconLoader::OptionMonster(const Ptr<UserOptionMonsterModel>& monster) {
    const Ptr<OptionMonsterModel> master = monster ? monster->OptionMonster() : nullptr;
    if (!master) {
        SetAlpha(0);
        return nullptr;
    }
    return OptionMonster(*master);
}

IconLoader::TextureLoading IconLoader::GeneralItem(const GeneralItemModel& generalItem) {
    using Type = GeneralItemType;
    // An item whose master record is missing has no icon either.
    const auto from = [this](const auto& master, auto&& path) -> TextureLoading {
        if (!master) {
            SetAlpha(0);
            return nullptr;
        }
        return Load(path(*master));
    };
    switch (generalItem.Type) {
    case Type::Weapon:
        return from(generalItem.GetWeapon(),
                    [](const WeaponModel& weapon) { return AssetPath::WeaponIcon::NameData(weapon.ModelId); });
    case Type::Accessory:
        return from(generalItem.GetAccessory(), [](const AccessoryModel& accessory) {
            return AssetPath::AccessroyIcon_N::NameData(static_cast<uint64_t>(accessory.AccessoryId));
        });
    case Type::CharacterExp:
    case Type::Money:
    case Type::Gold:
        return Load(AssetPath::ItemSymbol::NameData(static_cast<int32_t>(generalItem.Type)));
    case Type::MountMonster:
        if (!generalItem.GetParam<GeneralItemParamAsMountMonsterModel>()) {
            EngineLog::Error(
                Format("バディのGeneralItemでParameterが設定されていません。GeneralItemModel.Id: {0}", generalItem.Id));
        }
        return from(generalItem.GetMountMonster(),
                    [](const MountMonsterModel& monster) { return AssetPath::MonsterIcon::NameData(monster.IconId); });
    case Type::OptionMonster:
        return from(generalItem.GetOptionMonster(),
                    [](const OptionMonsterModel& monster) { return AssetPath::MonsterIcon::NameData(monster.IconId); });
    case Type::Material:
        return from(generalItem.GetMaterial(), [](const MaterialModel& material) {
            return AssetPath::MaterialIcon::NameData(material.MaterialId);
        });
    case Type::LimitBreakMaterial:
        return from(generalItem.GetLimitBreakMaterial(), [](const LimitBreakMaterialModel& material) {
            return AssetPath::LimitBreakMaterialIcon::NameData(static_cast<int32_t>(material.IconId));
        });
    case Type::UpgradeMaterial:
        return from(generalItem.GetUpgradeMaterial(), [](const UpgradeMaterialModel& material) {
            return AssetPath::UpgradeMaterial::NameData(material.UpgradeMaterialId);
        });
    case Type::UtilityTicket:
        return from(generalItem.GetUtilityTicket(), [](const UtilityTicketModel& ticket) {
            return AssetPath::UtilityTicketIcon::NameData(ticket.UtilityTicketId);
        });
    case Type::PlayableCharacter: {
        const Ptr<PlayableCharacterModel> playable = generalItem.GetPlayableCharacter();
        return from(playable ? playable->Character() : nullptr, [](const CharacterModel& character) {
            return AssetPath::CharacterIcon::NameData(character.IconId);
        });
    }
    case Type::QuestOnlyItem:
        return from(generalItem.GetQuestOnlyItem(), [](const QuestOnlyItemModel& item) {
            return AssetPath::QuestOnlyItem::NameData(item.QuestOnlyItemId);
        });
    case Type::MountMonsterEgg:
        return Load(AssetPath::Egg::NameData(MonsterEggModel::DefaultIconId()));
    default:
        SetAlpha(0);
        return nullptr;
    }
}

} // namespace Velk
