/*
 * Set-up work goes through m_ActionStacker, which Show pauses for the length of the animation and
 * resumes at its end, so picture, name, effect and sound change together between flashes. A set-up
 * fills the members that Show later reads. Pictures and effects load asynchronously, and their
 * callbacks may come after another unit was set up, which is why a picture is matched against
 * m_PictureKey before it is shown. Show doesn't wait for loads: it plays with what has arrived by
 * then.
 */
#include "ingame/hud/UIExSkillCutIn.h"

#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/animation/SimpleAnimationController.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIExSkillCutIn) {
    VELK_FIELDS(m_Animation, m_CutInImage, m_CutInSkillName, m_CutInEffect, m_RareCutInEffect);
}

namespace {

// Null at any link of the chain gives null, which callers take as a unit without a cut-in.
Ptr<PlayableCharacterModel> PlayableOf(const Ptr<PlayerUnit>& unit) {
    return unit && unit->UserCharacter ? unit->UserCharacter->PlayableCharacter() : nullptr;
}

} // namespace

void UIExSkillCutIn::WhenCreated() {
    // Room for the expected pictures is taken up front, so that filling the cache up to that
    // number doesn't rehash it.
    m_Texture2DCache.reserve(PICTURE_CACHE_CAPACITY);
    if (m_Animation)
        m_Animation->GetSceneObject()->SetActive(false);
}

void UIExSkillCutIn::WhenDestroyed() {
    m_Texture2DCache.clear();
    // The effects are released before the holders of the assets loaded for them.
    for (const Handle<UIEffectController>& effect : m_Effects)
        if (effect)
            effect->Release();
    m_Effects.clear();
    for (const Ptr<AssetHolderBase>& holder : std::exchange(m_EffectHolders, {}))
        holder->Release();
}

// Cache key made of asset name and bundle name. SetupPicture builds its key in the same way; the
// two must stay alike, or the trimming on a party change would drop pictures that are still
// needed.
std::string UIExSkillCutIn::PictureKey(int32_t characterId) {
    const AssetPath::AssetPathData path = AssetPath::CharacterImage::NameData(characterId);
    return path.AssetName + path.AssetBundleName;
}

void UIExSkillCutIn::OnChangePartyUnitSet(const Ptr<PlayerUnitSet>& party) {
    std::vector<std::string> needed;
    // A null party leaves the list empty, so the whole cache is dropped.
    if (party)
        for (const Ptr<PlayerUnit>& unit : party->Units())
            if (const Ptr<PlayableCharacterModel> playable = PlayableOf(unit))
                needed.push_back(PictureKey(playable->CharacterId));
    std::erase_if(m_Texture2DCache,
                  [&needed](const auto& entry) { return std::ranges::find(needed, entry.first) == needed.end(); });
}

// Set-up

void UIExSkillCutIn::Setup(const Ptr<PlayerUnit>& unit) {
    // Stored in a member instead of being bound to the action, so that a waiting set-up reads the
    // newest unit. With units A and then B set during one flash, only B is set up.
    m_SetupUnit = unit;
    // One method: however many changes wait for the flash, the last unit's set-up runs once.
    m_ActionStacker.Execute(Action<>(this, &UIExSkillCutIn::SetupPending));
}

// Runs at once or when the stacker resumes. A null unit is allowed: it leaves the image off and
// takes the normal effect and sound.
void UIExSkillCutIn::SetupPending() {
    const Ptr<PlayableCharacterModel> playable = PlayableOf(m_SetupUnit);
    // Off until HandOver has the right picture, so that the former character's picture isn't shown
    // with the new name.
    if (m_CutInImage)
        m_CutInImage->SetEnabled(false);
    // Clearing the key also makes a load still under way for the former unit miss in HandOver,
    // even if this unit has no skill and asks for no picture.
    m_PictureKey.clear();
    if (const Ptr<PlayerSkillModel> skill = playable ? playable->ExtremeSkill() : nullptr) {
        if (m_CutInSkillName && m_CutInSkillName->GetText() != skill->GetName())
            m_CutInSkillName->SetText(skill->GetName());
        SetupPicture(playable->CharacterId);
    }
    const bool isHighRarity = playable && playable->Rarity > Rarity::Star3;
    SetupEffect(isHighRarity ? m_RareCutInEffect : m_CutInEffect);
    m_TargetEffect = isHighRarity ? m_RareCutInEffect : m_CutInEffect;
    m_CurrentTargetSeId = isHighRarity ? RARE_SE : NORMAL_SE;
}

void UIExSkillCutIn::SetupPicture(int32_t characterId) {
    const AssetPath::AssetPathData path = AssetPath::CharacterImage::NameData(characterId);
    const std::string key = path.AssetName + path.AssetBundleName;
    m_PictureKey = key;
    // A cached picture is shown within this call, without a load.
    if (const auto cached = m_Texture2DCache.find(key); cached != m_Texture2DCache.end()) {
        HandOver(key, cached->second);
        return;
    }
    if (!ResourceManager::IsValid())
        return;
    const Handle<ResourceManager> resources = ResourceManager::I();
    // A picture that the content lacks, or that cannot load, leaves the image off; the cut-in still plays.
    if (!resources->IsExistsAssetBundle(path.AssetBundleName))
        return;
    // The key is captured by value because the load may finish after this call has returned.
    resources->Load<Texture>(path,
                             {this,
                              [this, key](const Ptr<Texture>& picture) {
                                  if (!picture)
                                      return;
                                  // If the same picture was requested twice before the first load
                                  // arrived, the entry already cached stays and is the one handed
                                  // over.
                                  m_Texture2DCache.try_emplace(key, picture);
                                  HandOver(key, m_Texture2DCache.at(key));
                              }},
                             false, {this, [](const Ptr<ResourceManager::Holder>&, Error) {}});
}

// Shows the picture only if it is still the wanted one. If character A's load arrives after B was
// set up, the keys differ and the image is left alone.
void UIExSkillCutIn::HandOver(const std::string& key, const Ptr<Texture>& picture) {
    if (!m_CutInImage || !picture || key != m_PictureKey)
        return;
    m_CutInImage->SetTexture(picture);
    m_CutInImage->SetEnabled(true);
}

void UIExSkillCutIn::SetupEffect(const Handle<SceneObject>& effect) {
    // Not ready until the load calls back; a Show in between plays the flash without the effect.
    m_IsReadyEffect = false;
    m_Effects.clear();
    std::vector<std::string> names;
    if (effect)
        for (const Handle<UIEffectController>& each :
             effect->GetComponentsInChildren<UIEffectController>(Inactive::Include)) {
            m_Effects.push_back(each);
            if (!each->EffectName().empty())
                names.push_back(each->EffectName());
        }
    // With nothing to load, the effects count as ready at once; no callback would come to set the
    // flag.
    if (names.empty() || !EffectManager::IsValid()) {
        m_IsReadyEffect = true;
        return;
    }
    EffectManager::I()->LoadEffect(std::move(names),
                                   {this, [this](const EffectManager::Holders& holders) {
                                        // The new effects are held before the last unit's go.
                                        for (const Ptr<AssetHolderBase>& old : std::exchange(m_EffectHolders, {}))
                                            old->Release();
                                        m_EffectHolders.assign(holders.begin(), holders.end());
                                        m_IsReadyEffect = true;
                                    }});
}

// The flash

void UIExSkillCutIn::Show() {
    // Without the animation there is also no effect and no sound, and the stacker isn't paused,
    // since nothing would resume it.
    if (!m_Animation)
        return;
    m_Animation->GetSceneObject()->SetActive(true);
    // A flash still running is cut off, so that the new one starts from the beginning.
    if (m_Animation->IsPlaying(PLAY))
        m_Animation->ImmediateEnd(PLAY);
    // Resuming here lets a set-up that waited for the former flash run now, before the effect and
    // sound below are read.
    if (m_ActionStacker.IsPausing())
        m_ActionStacker.Resume();
    if (m_IsReadyEffect && m_TargetEffect)
        for (const Handle<UIEffectController>& effect : m_Effects)
            if (effect)
                effect->Play();
    // Zero means that no set-up has run yet.
    if (m_CurrentTargetSeId != 0)
        SoundManager::PlaySEforUX(m_CurrentTargetSeId, 1, 1, false);
    // Paused before Play, so that the completion's Resume comes after the Pause even if the
    // animation were to end within the call.
    m_ActionStacker.Pause();
    m_Animation->Play(PLAY, -1, 1, {this, [this] { m_ActionStacker.Resume(); }});
}

} // namespace Velk
