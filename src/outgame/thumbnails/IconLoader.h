#pragma once

#include "assets/AssetPath.h"
#include "assets/resources/ResourceHolder.h"
#include "data/characters/CharacterEnums.h"

namespace Engine {
class RawImage;
class Texture;
} // namespace Engine

namespace Velk {

enum class GeneralItemType : int32_t;
struct AccessoryModel;
struct CharacterModel;
struct CharacterThumbnailModel;
struct GeneralItemModel;
struct LimitBreakMaterialModel;
struct MaterialModel;
struct MountMonsterModel;
struct OptionMonsterModel;
struct PassiveSkillModel;
struct QuestOnlyItemModel;
struct UpgradeMaterialModel;
struct UserAccessoryModel;
struct UserCharacterModel;
struct UserMaterialModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UtilityTicketModel;
struct WeaponModel;

/// Loads icon textures into one image, by what they show. A new load cancels the one still in flight, so that a
/// reused image never shows what it showed before; the image stays transparent until its icon has arrived.
class IconLoader final : public Object {
public:
    using TextureLoading = Ptr<ResourceLoading<Ptr<Texture>>>;

    explicit IconLoader(Handle<RawImage> icon);

    TextureLoading Load(const AssetPath::AssetPathData& path);
    /// Stops the load still on its way, which then never reaches the image.
    void Cancel();
    /// Keeps red, green and blue.
    void SetAlpha(float alpha);

    // A form that takes a Ptr turns the image transparent and loads nothing without a record, or without the
    // master record behind it.
    TextureLoading Character(const Ptr<CharacterModel>& character);
    TextureLoading Character(int32_t iconId);
    TextureLoading Character(const CharacterThumbnailModel& thumbnail);
    TextureLoading Character(const Ptr<UserCharacterModel>& userCharacter);
    TextureLoading Monster(int32_t iconId);
    TextureLoading MountMonster(const MountMonsterModel& monster);
    TextureLoading MountMonster(const Ptr<UserMountMonsterModel>& monster);
    /// A granted mount monster; one without its parameter is logged as an error and shown all the same.
    TextureLoading MountMonster(const GeneralItemModel& generalItem);
    TextureLoading OptionMonster(const OptionMonsterModel& monster);
    TextureLoading OptionMonster(const Ptr<UserOptionMonsterModel>& monster);
    TextureLoading Weapon(const WeaponModel& weapon);
    TextureLoading Accessory(const AccessoryModel& accessory);
    TextureLoading Accessory(const Ptr<UserAccessoryModel>& accessory);
    /// The symbol of experience, money or gold, by the type's number.
    TextureLoading Symbol(GeneralItemType type);
    TextureLoading SymbolIcon(GeneralItemType type) { return Symbol(type); }
    TextureLoading Material(const MaterialModel& material);
    TextureLoading Material(const UserMaterialModel& material);
    TextureLoading LimitbreakMaterial(const LimitBreakMaterialModel& material);
    TextureLoading UpgradeMaterial(const UpgradeMaterialModel& material);
    TextureLoading UtilityTicket(const UtilityTicketModel& ticket);
    TextureLoading QuestOnlyItem(const QuestOnlyItemModel& item);
    TextureLoading MountMonsterEgg();
    TextureLoading AbilityIcon(const PassiveSkillModel& passiveSkill);
    /// The icon of any granted item by its kind; a kind without an icon turns the image transparent and loads
    /// nothing.
    TextureLoading GeneralItem(const GeneralItemModel& generalItem);

    /// A character's face of a cut-in: its icon, or for a face other than the normal one that face's picture.
    TextureLoading Character(int32_t characterId, CutInFaceIconType face);

private:
    Handle<RawImage> m_Icon;
    TextureLoading m_Loading;
};

} // namespace Velk
