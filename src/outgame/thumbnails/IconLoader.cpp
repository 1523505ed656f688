#include "outgame/thumbnails/IconLoader.h"

#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

IconLoader::IconLoader(Handle<RawImage> icon) : m_Icon(std::move(icon)) {}

void IconLoader::SetAlpha(float alpha) {
    if (m_Icon)
        m_Icon->SetAlpha(alpha);
}

IconLoader::TextureLoading IconLoader::Load(const AssetPath::AssetPathData& path) {
    SetAlpha(0);
    if (m_Loading)
        std::exchange(m_Loading, nullptr)->Cancel();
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

} // namespace Velk
