#pragma once

#include "assets/AssetPath.h"
#include "assets/resources/ResourceHolder.h"
#include "data/characters/CharacterEnums.h"

namespace Engine {
class RawImage;
class Texture;
} // namespace Engine

namespace Velk {

struct AccessoryModel;
struct CharacterModel;
struct WeaponModel;
struct GeneralItemModel;
struct OptionMonsterModel;
struct UserOptionMonsterModel;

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

    /// Without a record the image turns transparent and nothing loads.
    TextureLoading Character(const Ptr<CharacterModel>& character);
    TextureLoading Monster(int32_t iconId);
    TextureLoading OptionMonster(const OptionMonsterModel& monster);
    /// Without a record the image turns transparent and nothing loads.
    TextureLoading OptionMonster(const Ptr<UserOptionMonsterModel>& monster);
    TextureLoading Weapon(const WeaponModel& weapon);
    TextureLoading Accessory(const AccessoryModel& accessory);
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
