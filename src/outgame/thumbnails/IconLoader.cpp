/*
 * Turns a record, id or item kind into an icon path and loads that texture into one image. The
 * many overloads come down to `Load`, which hides the image, drops the load in flight, starts a
 * new one and shows the texture when it succeeds. Forms that begin with a user record or a general
 * item first look up the master record and then pass it to the form for that master. `GeneralItem`
 * picks the form by the item's kind. The returned loading is null when nothing was started, so a
 * caller that wants to wait on it must check it first.
 */
#include "outgame/thumbnails/IconLoader.h"

#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/GeneralItemParams.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

IconLoader::IconLoader(Handle<RawImage> icon) : m_Icon(std::move(icon)) {}

// Does nothing without an image, so the other methods can call it without a check of their own.
void IconLoader::SetAlpha(float alpha) {
    if (m_Icon)
        m_Icon->SetAlpha(alpha);
}

// The member is emptied before `Cancel` runs on the loading, so code reached from that call
// already finds no load in flight. A second call in a row does nothing.
void IconLoader::Cancel() {
    if (m_Loading)
        std::exchange(m_Loading, nullptr)->Cancel();
}

// The path comes from `ModelId`, so weapons that share a model id share an icon.
IconLoader::TextureLoading IconLoader::Weapon(const WeaponModel& weapon) {
    return Load(AssetPath::WeaponIcon::NameData(weapon.ModelId));
}

IconLoader::TextureLoading IconLoader::Accessory(const AccessoryModel& accessory) {
    return Load(AssetPath::AccessroyIcon_N::NameData(static_cast<uint64_t>(accessory.AccessoryId)));
}

// The order matters: the image is hidden and the old load cancelled before the resource manager is
// checked, so the old icon is gone even when no new load can start. Only success is handled, so
// after a failed load the image stays transparent until a later load succeeds or `SetAlpha` is
// called.
IconLoader::TextureLoading IconLoader::Load(const AssetPath::AssetPathData& path) {
    SetAlpha(0);
    Cancel();
    if (!ResourceManager::IsValid())
        return nullptr;
    const TextureLoading loading = ResourceManager::I()->Load<Texture>(path);
    // Stored before the handler is added, so that a handler that runs at once still finds its own
    // loading in the member and can clear it.
    m_Loading = loading;
    loading->AddSucceeded({this, [this, loading](const Ptr<Texture>& texture) {
                               // The texture is set before the alpha goes back to 1, so the image
                               // does not become visible with its former texture.
                               if (m_Icon) {
                                   m_Icon->SetTexture(texture);
                                   SetAlpha(1);
                               }
                               // Clears the member only if it still holds this loading. If another
                               // `Load` has replaced it, the newer one must stay there, or
                               // `Cancel` could no longer reach it.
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

// The normal face uses the plain icon path. Another face adds its number, padded to two digits, to
// the bundle name and the asset name alike: a face of value 3 adds "_03", one of value 12 adds
// "_12". Both names need the same suffix because each face has a bundle and an asset of its own.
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

// Needs two lookups, the user's record and then its master, and either may be missing. The picture
// depends on the master alone.
IconLoader::TextureLoading IconLoader::OptionMonster(const Ptr<UserOptionMonsterModel>& monster) {
    const Ptr<OptionMonsterModel> master = monster ? monster->OptionMonster() : nullptr;
    if (!master) {
        SetAlpha(0);
        return nullptr;
    }
    return OptionMonster(*master);
}

namespace {

/// Loads the path of the record's master, or turns the image transparent without one.
template <class T, class F>
IconLoader::TextureLoading FromMaster(IconLoader& loader, const Ptr<T>& master, F&& load) {
    // The check comes before the dereference, so the `load` functions passed in can take the
    // record by reference and need no null check.
    if (!master) {
        loader.SetAlpha(0);
        return nullptr;
    }
    return load(*master);
}

} // namespace

IconLoader::TextureLoading IconLoader::Character(int32_t iconId) {
    return Load(AssetPath::CharacterIcon::NameData(iconId));
}

IconLoader::TextureLoading IconLoader::Character(const CharacterThumbnailModel& thumbnail) {
    return Character(thumbnail.CharacterIconId);
}

// Follows the user's character to its playable character and on to the character record. A gap at
// either of the first two steps becomes a null `Ptr<CharacterModel>`, which the overload for that
// type handles.
IconLoader::TextureLoading IconLoader::Character(const Ptr<UserCharacterModel>& userCharacter) {
    const Ptr<PlayableCharacterModel> playable = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    return Character(playable ? playable->Character() : nullptr);
}

IconLoader::TextureLoading IconLoader::MountMonster(const MountMonsterModel& monster) {
    return Monster(monster.IconId);
}

IconLoader::TextureLoading IconLoader::MountMonster(const Ptr<UserMountMonsterModel>& monster) {
    return FromMaster(*this, monster ? monster->MountMonster() : nullptr,
                      [this](const MountMonsterModel& master) { return MountMonster(master); });
}

// The missing parameter is only reported; the lookup goes on, and the icon depends on whether
// `GetMountMonster` returns a record. The message says in Japanese that a buddy item has no
// parameter set, and gives the item's id.
IconLoader::TextureLoading IconLoader::MountMonster(const GeneralItemModel& generalItem) {
    if (!generalItem.GetParam<GeneralItemParamAsMountMonsterModel>())
        EngineLog::Error(
            Format("バディのGeneralItemでParameterが設定されていません。GeneralItemModel.Id: {0}", generalItem.Id));
    return FromMaster(*this, generalItem.GetMountMonster(),
                      [this](const MountMonsterModel& master) { return MountMonster(master); });
}

IconLoader::TextureLoading IconLoader::Accessory(const Ptr<UserAccessoryModel>& accessory) {
    return FromMaster(*this, accessory ? accessory->Accessory() : nullptr,
                      [this](const AccessoryModel& master) { return Accessory(master); });
}

// The path is built from the enum's numeric value, so renumbering `GeneralItemType` would change
// which symbol is loaded.
IconLoader::TextureLoading IconLoader::Symbol(GeneralItemType type) {
    return Load(AssetPath::ItemSymbol::NameData(static_cast<int32_t>(type)));
}

IconLoader::TextureLoading IconLoader::Material(const MaterialModel& material) {
    return Load(AssetPath::MaterialIcon::NameData(material.MaterialId));
}

// The user's record carries the material id itself, so no master lookup is needed and the path
// equals the one for the master.
IconLoader::TextureLoading IconLoader::Material(const UserMaterialModel& material) {
    return Load(AssetPath::MaterialIcon::NameData(material.MaterialId));
}

// Goes by `IconId` rather than by an id of the material, so several materials can share one
// picture.
IconLoader::TextureLoading IconLoader::LimitbreakMaterial(const LimitBreakMaterialModel& material) {
    return Load(AssetPath::LimitBreakMaterialIcon::NameData(static_cast<int32_t>(material.IconId)));
}

IconLoader::TextureLoading IconLoader::UpgradeMaterial(const UpgradeMaterialModel& material) {
    return Load(AssetPath::UpgradeMaterial::NameData(material.UpgradeMaterialId));
}

IconLoader::TextureLoading IconLoader::UtilityTicket(const UtilityTicketModel& ticket) {
    return Load(AssetPath::UtilityTicketIcon::NameData(ticket.UtilityTicketId));
}

IconLoader::TextureLoading IconLoader::QuestOnlyItem(const QuestOnlyItemModel& item) {
    return Load(AssetPath::QuestOnlyItem::NameData(item.QuestOnlyItemId));
}

// Takes no record: one default icon stands for all eggs, whichever egg the item grants.
IconLoader::TextureLoading IconLoader::MountMonsterEgg() {
    return Load(AssetPath::Egg::NameData(MonsterEggModel::DefaultIconId()));
}

IconLoader::TextureLoading IconLoader::AbilityIcon(const PassiveSkillModel& passiveSkill) {
    return Load(AssetPath::AbilityIcon::NameData(passiveSkill.GetIconId()));
}

// Record kinds go through `FromMaster`, so a missing record hides the image instead of being
// dereferenced. A new kind needs a case here, or it falls to the default.
IconLoader::TextureLoading IconLoader::GeneralItem(const GeneralItemModel& generalItem) {
    using Type = GeneralItemType;
    switch (generalItem.Type) {
    case Type::Weapon:
        return FromMaster(*this, generalItem.GetWeapon(), [this](const WeaponModel& master) { return Weapon(master); });
    case Type::Accessory:
        return FromMaster(*this, generalItem.GetAccessory(),
                          [this](const AccessoryModel& master) { return Accessory(master); });
    // These three have no master record to look up; the type alone picks the symbol.
    case Type::CharacterExp:
    case Type::Money:
    case Type::Gold:
        return Symbol(generalItem.Type);
    case Type::MountMonster:
        return MountMonster(generalItem);
    case Type::OptionMonster:
        return FromMaster(*this, generalItem.GetOptionMonster(),
                          [this](const OptionMonsterModel& master) { return OptionMonster(master); });
    case Type::Material:
        return FromMaster(*this, generalItem.GetMaterial(),
                          [this](const MaterialModel& master) { return Material(master); });
    case Type::LimitBreakMaterial:
        return FromMaster(*this, generalItem.GetLimitBreakMaterial(),
                          [this](const LimitBreakMaterialModel& master) { return LimitbreakMaterial(master); });
    case Type::UpgradeMaterial:
        return FromMaster(*this, generalItem.GetUpgradeMaterial(),
                          [this](const UpgradeMaterialModel& master) { return UpgradeMaterial(master); });
    case Type::UtilityTicket:
        return FromMaster(*this, generalItem.GetUtilityTicket(),
                          [this](const UtilityTicketModel& master) { return UtilityTicket(master); });
    // The icon belongs to the character behind the playable character, so this takes one more step
    // than the other kinds, and a missing link is left to `Character`.
    case Type::PlayableCharacter: {
        const Ptr<PlayableCharacterModel> playable = generalItem.GetPlayableCharacter();
        return Character(playable ? playable->Character() : nullptr);
    }
    case Type::QuestOnlyItem:
        return FromMaster(*this, generalItem.GetQuestOnlyItem(),
                          [this](const QuestOnlyItemModel& master) { return QuestOnlyItem(master); });
    case Type::MountMonsterEgg:
        return MountMonsterEgg();
    // Kinds without a case end here, `DevilStone` among them.
    default:
        SetAlpha(0);
        return nullptr;
    }
}

} // namespace Velk
