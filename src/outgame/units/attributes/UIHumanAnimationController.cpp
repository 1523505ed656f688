/*
 * Loads an idle clip chosen by a character's profile and plays it through a clip player made for
 * that character. The current player also identifies the latest request: SetAndLoadAnimation
 * stores it before loading, and Play compares it when the clip arrives. Dispose clears it, so a
 * load still under way then comes to nothing.
 */
#include "outgame/units/attributes/UIHumanAnimationController.h"

#include "actors/character/Character.h"
#include "actors/motions/CharacterAnimationClipPlayer.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "engine/core/format/Format.h"

namespace Velk {
namespace {

constexpr const char* MALE_IDLE = "pm_00_{0:D2}_ui_idle_lp";
constexpr const char* FEMALE_IDLE = "pf_00_{0:D2}_ui_idle_lp";

} // namespace

AssetPath::AssetPathData UIHumanAnimationController::CreateAssetPath(const CharacterProfileModel& profile) {
    // D2 pads the body shape to two digits: a male profile with shape value 3 gives
    // "pm_00_03_ui_idle_lp".
    const char* format = profile.Gender == Gender::Male ? MALE_IDLE : FEMALE_IDLE;
    return AssetPath::UI_Character_Animation::NameData(Format(format, static_cast<int32_t>(profile.BodyShape)));
}

void UIHumanAnimationController::SetAndLoadAnimation(const Handle<Character>& character,
                                                     const CharacterModel& characterModel, const Action<>& onComplete) {
    // Must come before the members are overwritten, since it releases the old player from the old
    // character.
    Dispose();
    m_Character = character;
    const auto player = Make<CharacterAnimationClipPlayer>(character);
    m_ClipPlayer = player;
    const Ptr<CharacterProfileModel> profile = characterModel.CharacterProfile();
    // On this path the player stays set but no clip is requested, and `onComplete` is not called.
    if (!profile || !ResourceManager::IsValid())
        return;
    // Without its idle the character only stands: a failed load troubles nobody.
    ResourceManager::I()->Load<AnimationClip>(
        CreateAssetPath(*profile),
        {this, [this, player, onComplete](const Ptr<AnimationClip>& clip) { Play(player, clip, onComplete); }},
        /*isCache=*/false, [](const Ptr<ResourceManager::Holder>&, const Error&) {});
}

void UIHumanAnimationController::Play(const Ptr<CharacterAnimationClipPlayer>& player, const Ptr<AnimationClip>& clip,
                                      const Action<>& onComplete) {
    // A later call has replaced the player, or the clip is not there.
    if (player != m_ClipPlayer || !clip || !m_Character)
        return;
    player->PlayImmediate(clip);
    onComplete();
}

void UIHumanAnimationController::Dispose() {
    // If the character is already gone, its player is dropped without being disposed.
    if (m_ClipPlayer && m_Character)
        m_ClipPlayer->Dispose();
    m_ClipPlayer = nullptr;
    m_Character = nullptr;
}

} // namespace Velk
