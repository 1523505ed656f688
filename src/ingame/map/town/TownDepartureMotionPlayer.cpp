/*
 * Loads one clip with its event assets, then binds both to a character so that the events advance
 * by the seconds the clip player reports. The order is LoadAnimation, its future, Setup, then
 * Play; Play does nothing while the clip or the clip player is missing. Release drops both players
 * but keeps the loaded asset and its loader, so a later Setup can build new players from them.
 */
#include "ingame/map/town/TownDepartureMotionPlayer.h"

#include "actors/character/Character.h"
#include "actors/motions/CharacterAnimationClipPlayer.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/FarmAnimationAsset.h"
#include "outgame/farm/FarmAnimationEvents.h"

namespace Velk::TownDeparturePerformance {

namespace {
constexpr const char* DEPARTURE = "departure";
}

CharacterMotionPlayer::CharacterMotionPlayer() : m_ExclusiveEventLock(Make<FarmAnimationExclusiveEventLock>()) {}

Ptr<IFuture<Ptr<FarmAnimationAsset>>> CharacterMotionPlayer::LoadAnimation(const std::string& assetName,
                                                                           Ptr<Object> eventParam) {
    // A failed load is reported as success with a null asset, so a waiter has to test the value
    // and not an error.
    const auto loaded = Make<Future<Ptr<FarmAnimationAsset>>>();
    if (!ResourceManager::IsValid()) {
        loaded->Success(nullptr);
        return loaded;
    }
    ResourceManager::I()->Load<FarmAnimationAsset>(
        AssetPath::TownFieldAnimation::NameData(DEPARTURE, assetName),
        Action<Ptr<FarmAnimationAsset>>(
            this,
            [this, loaded, eventParam](const Ptr<FarmAnimationAsset>& asset) {
                m_AnimationAsset = asset;
                if (!asset) {
                    loaded->Success(nullptr);
                    return;
                }
                m_EventAssetLoader = Make<FarmAnimationEventAssetLoader>(asset);
                const Handle<Component> host = MapManager::IsValid() ? Handle<Component>(MapManager::I()) : nullptr;
                // The error of the event assets is dropped on purpose of the flow here: the future
                // completes with the clip either way, and a missing effect or sound does not hold
                // back the motion.
                m_EventAssetLoader->LoadEventAssets(host, eventParam)
                    ->Observe(Action<Error>(this, [loaded, asset](const Error&) { loaded->Success(asset); }));
            }),
        false);
    return loaded;
}

void CharacterMotionPlayer::Setup(const Handle<Character>& character, const Ptr<Object>& eventParam) {
    if (!character)
        return;
    // With no loader yet, the clip player is still made and the clip plays without events.
    if (m_EventAssetLoader)
        m_EventPlayer =
            m_EventAssetLoader->CreateEventPlayer(m_ExclusiveEventLock, character->GetSceneObject(), eventParam);
    m_Player = Make<CharacterAnimationClipPlayer>(character);
    m_Player->OnAnimationForwardEvent.Add(this, [this](float seconds) {
        if (m_EventPlayer)
            m_EventPlayer->Forward(seconds);
    });
}

void CharacterMotionPlayer::Play() {
    if (m_Player && m_AnimationAsset && m_AnimationAsset->Clip())
        m_Player->PlayImmediate(m_AnimationAsset->Clip());
}

float CharacterMotionPlayer::ClipLength() const {
    return m_AnimationAsset && m_AnimationAsset->Clip() ? m_AnimationAsset->Clip()->Length() : 0;
}

void CharacterMotionPlayer::Release() {
    // The member is emptied before Dispose, so a repeated Release finds nothing left to dispose.
    if (const Ptr<CharacterAnimationClipPlayer> player = std::exchange(m_Player, nullptr)) {
        player->Dispose();
    }
    if (const Ptr<FarmAnimationEventPlayer> events = std::exchange(m_EventPlayer, nullptr))
        events->Dispose();
}

} // namespace Velk::TownDeparturePerformance
