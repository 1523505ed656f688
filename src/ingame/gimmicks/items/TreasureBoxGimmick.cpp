/*
 * Takes a treasure box from filling through opening to removal or refill. The object copies the
 * rewards from its setting, and Initialize picks the effect and sound that suit them.
 * ExecuteAction starts Open, which records the rewards with the quest manager, waits for the
 * animation, announces the items and fades the box out. DestroyOrRepop then destroys the box or
 * hides it behind a timer, and Repop requests new contents and makes the same object ready again.
 * m_IsOpen guards against a second opening throughout that cycle.
 */
#include "ingame/gimmicks/items/TreasureBoxGimmick.h"

#include "actors/character/Character.h"
#include "actors/movement/ObjectInteraction.h"
#include "app/animation/SimpleAnimationController.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/items/GeneralItemModel.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/session/NetworkManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

constexpr const char* OPEN_ANIMATION = "open";
const PropertyId TRANSPARENT_KEYWORD{"TRANSPARENT"};
const PropertyId TRANSPARENCY{"_Transparency"};

/// Rule A of the boxes, pick-ups and eggs: a player, a gimmick not yet taken, in front of the camera.
bool IsTakeableBy(const InteractiveObject& object, bool hasSetting, bool isOpen, const Handle<Character>& character) {
    return hasSetting && !isOpen && character &&
           character->CharacterType() == CharacterParameter::CharacterType::Player && object.IsInFrontOfCamera();
}

void AnnounceEach(const std::vector<Ptr<GeneralItemModel>>& rewards) {
    // Without the controller the items go unannounced, but Open has recorded them by then.
    if (!InGameManager::IsValid() || !InGameManager::I()->GetItemGetController())
        return;
    for (const Ptr<GeneralItemModel>& reward : rewards) {
        if (reward)
            InGameManager::I()->GetItemGetController()->AddGetItem({reward, reward->Count, false});
    }
}

void RecordTaken(uint64_t gimmickId, const std::vector<Ptr<GeneralItemModel>>& rewards) {
    if (QuestManager::IsValid())
        QuestManager::I()->OnDropItemGimmick(gimmickId, WireArray<Ptr<GeneralItemModel>>(rewards));
}

} // namespace

VELK_REGISTER(TreasureBoxGimmickSetting) {
    VELK_FIELDS(m_TreasureBoxGimmickObject);
}

VELK_REGISTER(TreasureBoxGimmickObject) {
    VELK_FIELDS(m_Animation, m_EffectRoot, m_OpenNormalEffect, m_OpenRareEffect, m_OpenCoinEffect, m_Collider,
                m_Renderers);
    VELK_METHODS(OnNotifyAllowGetPerformanceInAnimation);
}

void TreasureBoxGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    // The base class takes the model first, because SetGimmickSetting reads Param() at once.
    GimmickSettingOf::SetGimmickModel(model);
    if (m_TreasureBoxGimmickObject)
        m_TreasureBoxGimmickObject->SetGimmickSetting(this);
}

void TreasureBoxGimmickObject::SetGimmickSetting(const Handle<TreasureBoxGimmickSetting>& setting) {
    if (!setting)
        return;
    m_GimmickSetting = setting;
    // The rewards are copied because Repop later replaces them with those of the response.
    m_Rewards.assign(setting->Param()->Rewards.begin(), setting->Param()->Rewards.end());
    // A box with no rewards is not offered to the player: it is destroyed or waits for its re-pop.
    // This check also protects Initialize, which needs a first reward.
    if (m_Rewards.empty())
        DestroyOrRepop();
    else
        Initialize();
}

void TreasureBoxGimmickObject::Initialize() {
    // The effect of the earlier contents goes first; otherwise each refill would leave another
    // instance behind.
    if (m_OpenEffect)
        Destroy(std::exchange(m_OpenEffect, nullptr));
    // The first reward alone decides: money followed by a rare item gives the coin effect and the
    // money sound. A null first reward falls through to the normal effect.
    const Ptr<GeneralItemModel>& first = m_Rewards.front();
    Ptr<SceneObject> effect;
    if (first && first->Type == GeneralItemType::Money) {
        effect = m_OpenCoinEffect;
        m_ObtainSeId = SE_OPEN_MONEY;
    } else if (first && first->IsRareTreasure()) {
        effect = m_OpenRareEffect;
        m_ObtainSeId = -1;
    } else {
        // A re-filled box keeps the sound that its earlier contents set.
        effect = m_OpenNormalEffect;
    }
    if (effect) {
        m_OpenEffect = Instantiate(effect.Get(), m_EffectRoot ? m_EffectRoot : GetTransform());
        // The instance waits inactive until Open shows it.
        m_OpenEffect->SetActive(false);
    }
}

bool TreasureBoxGimmickObject::CanInteractByParam(const Handle<Character>& character) {
    return IsTakeableBy(*this, static_cast<bool>(m_GimmickSetting), m_IsOpen, character);
}

void TreasureBoxGimmickObject::ExecuteAction(const Handle<Character>& player) {
    if (player) {
        // The player's interaction module lets go of the box even if it is already open.
        if (const Ptr<ObjectInteraction> module = player->GetModule<ObjectInteraction>())
            module->OnExitObject(this);
    }
    if (!m_IsOpen)
        StartRoutine(Open());
}

// Records the rewards and removes the box without animation, announcement or re-pop timer.
void TreasureBoxGimmickObject::RestoreInteract() {
    if (m_GimmickSetting)
        RecordTaken(m_GimmickSetting->Id(), m_Rewards);
    Destroy(GetSceneObject());
}

Routine TreasureBoxGimmickObject::Open() {
    if (!m_GimmickSetting)
        co_return;
    // Set before the first wait, so that ExecuteAction starts no second Open while the animation
    // runs.
    m_IsOpen = true;
    if (m_Animation)
        m_Animation->Play(OPEN_ANIMATION);
    if (m_OpenEffect)
        m_OpenEffect->SetActive(true);
    for (const int32_t sound : SE_OPEN)
        SoundManager::PlaySE(sound);
    if (m_ObtainSeId > 0)
        SoundManager::PlaySE(m_ObtainSeId);
    // Recorded before the wait, so the record does not depend on the animation reaching its end.
    RecordTaken(m_GimmickSetting->Id(), m_Rewards);
    // Ends when the animation stops or sends its notification, whichever comes first. A box
    // without an animation goes straight on.
    while (m_Animation && m_Animation->IsPlaying(OPEN_ANIMATION) && !m_IsPassedOpenAnimation)
        co_await NextFrame();

    AnnounceEach(m_Rewards);
    if (m_Collider)
        m_Collider->SetEnabled(false);
    for (const Handle<MeshRenderer>& renderer : m_Renderers) {
        if (renderer)
            renderer->GetMaterial()->EnableKeyword(TRANSPARENT_KEYWORD);
    }
    // The remaining time doubles as the opacity, which works because the vanish time is 1. With
    // frames of 0.25 s the values set are 1, 0.75, 0.5, 0.25 and 0, and the loop ends at -0.25.
    // With frames of 0.3 s the last value set is about 0.1.
    for (float left = VANISH_TREASURE_BOX_TIME;; left -= Clock::DeltaTime()) {
        if (left < 0)
            break;
        SetTransparency(left);
        co_await NextFrame();
    }
    DestroyOrRepop();
}

void TreasureBoxGimmickObject::SetTransparency(float transparency) {
    for (const Handle<MeshRenderer>& renderer : m_Renderers) {
        if (renderer)
            renderer->GetMaterial()->SetFloat(TRANSPARENCY, transparency);
    }
}

void TreasureBoxGimmickObject::DestroyOrRepop() {
    // Coming back takes a positive RepopTime, a free-walk field and an event manager together. A
    // RepopTime of 60 starts a timer of 60 on a free-walk field, while in another quest the same
    // box is destroyed.
    const float repopTime = m_GimmickSetting ? m_GimmickSetting->Param()->RepopTime : 0;
    const bool isFreeWalkField = QuestManager::IsValid() && QuestManager::I()->IsFreeWalkField();
    if (repopTime <= 0 || !isFreeWalkField || !QuestEventManager::IsValid()) {
        Destroy(GetSceneObject());
        return;
    }
    // Hidden rather than destroyed, because Repop refills this same object.
    GetSceneObject()->SetActive(false);
    m_RepopTimerId = QuestEventManager::I()->AddEventTimer(repopTime, {this, [this] { Repop(); }});
}

void TreasureBoxGimmickObject::Repop() {
    // When one of these checks fails, no request is sent and the box stays hidden.
    if (!QuestManager::IsValid() || QuestManager::I()->IsCompleteQuest() || !NetworkManager::IsValid() ||
        !m_GimmickSetting)
        return;
    const auto request = NetworkManager::I()->Request(
        QuestManager::I()->CreateFreeWalkRepopTreasureGimmickPayoffApi(m_GimmickSetting->Id()), false);
    QuestManager::I()->UpdateFreeWalkQuestObtainRewards();
    request->ObserveSuccess({this, [this](const Ptr<FreeWalkQuestRepopRandomTreasureGimmickResponse>& response) {
                                 if (!response)
                                     return;
                                 m_Rewards.assign(response->Rewards.begin(), response->Rewards.end());
                                 // An answer without rewards starts another re-pop wait, if the
                                 // conditions for one still hold.
                                 if (m_Rewards.empty()) {
                                     DestroyOrRepop();
                                     return;
                                 }
                                 // Everything is reset while the box is still hidden, and
                                 // activation comes last, so that it reappears opaque and ready to
                                 // be taken.
                                 Initialize();
                                 if (m_Animation)
                                     m_Animation->ImmediateEnd(OPEN_ANIMATION, true);
                                 if (m_Collider)
                                     m_Collider->SetEnabled(true);
                                 SetTransparency(1);
                                 m_IsOpen = false;
                                 // Left set, this flag would make the next Open skip its wait for
                                 // the animation.
                                 m_IsPassedOpenAnimation = false;
                                 m_RepopTimerId = 0;
                                 GetSceneObject()->SetActive(true);
                             }});
}

void TreasureBoxGimmickObject::WhenDestroyed() {
    // Cancels the re-pop of a box that is destroyed while it waits.
    if (m_RepopTimerId != 0 && QuestEventManager::IsValid())
        QuestEventManager::I()->DeleteEventTimer(std::exchange(m_RepopTimerId, 0));
}

} // namespace Velk
