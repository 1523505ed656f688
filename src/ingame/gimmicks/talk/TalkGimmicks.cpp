/*
 * Runs conversations with quest-giving humans and the episodes that check points start. For a
 * human, the setting builds the character and gives itself to the NPC object, which leads from the
 * talk button to the quest dialog and on to the quest manager. For a check point,
 * CheckPointGimmick creates the trigger in WhenCreated and calls CheckPoint::Setup in WhenStarted.
 * Setup shapes the trigger, attaches the shine and passes the episode on to the talkable object.
 * When the episode has loaded, a callback returns to the check point and can stop the shine.
 */
#include "ingame/gimmicks/talk/TalkGimmicks.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/characters/CharacterRecords.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/registry/Database.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/quests/menu/QuestMenuPopupScene.h"
#include "presentation/effects/EffectManager.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(NpcGimmickSetting) {
    VELK_FIELDS(m_NpcGimmickObject, m_SphereCollider);
}
VELK_REGISTER(NpcGimmickObject) {}
VELK_REGISTER(TalkableGimmickObject) {}
VELK_REGISTER(CheckPoint) {
    VELK_FIELDS(m_TalkableGimmickObject);
}
VELK_REGISTER(CheckPointGimmick) {
    VELK_FIELDS(m_CheckPoint, CollisionType, ColliderCenter, ColliderSize, EpisodeName);
}

namespace {

void Dispatch(const Value& event, const Value& argument) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, argument);
}

// Layers are set on single objects, so the walk has to visit every child as well.
void SetLayerRecursively(const Handle<Transform>& transform, int layer) {
    transform->GetSceneObject()->SetLayer(layer);
    for (int index = 0; index < transform->ChildCount(); ++index)
        SetLayerRecursively(transform->GetChild(index), layer);
}

// Has to agree with the switch in CheckPoint::Setup, which looks for a sphere collider for these
// same two types.
bool IsSphere(GimmickCollisionType type) {
    return type == GimmickCollisionType::Sphere || type == GimmickCollisionType::ShineCylinder;
}

} // namespace

// The NPC

void NpcGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    // Without a quest the trigger shrinks to radius 0 and the NPC object gets no setting, which
    // keeps its CanInteractByParam false.
    if (m_Param->QuestId == 0) {
        if (m_SphereCollider)
            m_SphereCollider->SetRadius(0);
        return;
    }
    if (m_SphereCollider)
        m_SphereCollider->SetRadius(m_Param->Radius);
    if (m_NpcGimmickObject)
        m_NpcGimmickObject->SetGimmickSetting(this);
}

Routine NpcGimmickSetting::CreateGimmick() {
    const int32_t characterId = m_Param->CharacterId;
    const Ptr<Velk::CharacterModel> record = Database::I().Characters().Find(
        [characterId](const Ptr<Velk::CharacterModel>& character) { return character->CharacterId == characterId; });
    if (!record)
        co_return;
    const Ptr<CharacterBuilder::Loading> loading =
        CharacterBuilder::SimpleHuman(HumanBuildParam(record, nullptr))->Build(this);
    co_await loading;
    const Handle<Velk::Character> npc = loading->Succeeded() ? loading->GetValue() : nullptr;
    // A failed build leaves m_Character and m_CharacterModel unset.
    if (!npc)
        co_return;
    m_Character = npc;
    // The controller is switched off before the transform is set by hand.
    if (const Handle<CharacterController> controller = npc->GetCharacterController())
        controller->SetEnabled(false);
    // The parent comes first, because the local zero position and identity rotation below are
    // meant relative to the gimmick.
    npc->GetTransform()->SetParent(GetTransform());
    npc->GetTransform()->SetLocalPosition(Vector3::Zero());
    npc->GetTransform()->SetLocalRotation(Quaternion::Identity());
    SetLayerRecursively(npc->GetTransform(), LayerDefine::StageEvent);
    // Shown only now, when place and layer are already right.
    npc->GetSceneObject()->SetActive(true);
    m_CharacterModel = record;
}

void NpcGimmickObject::SetGimmickSetting(const Handle<NpcGimmickSetting>& setting) {
    if (!setting)
        return;
    m_Setting = setting;
    // The mark goes on the quest model itself, which OnTalkNpc later passes to the dialog. A
    // missing quest is logged, but the setting stays assigned.
    if (const Ptr<QuestModel>& quest = setting->Param()->Quest)
        quest->IsBeforeOrder = true;
    else
        VELK_LOG_ERROR(VelkLog::System(), NO_QUEST, GetTypeInfo().Name(), Id());
}

bool NpcGimmickObject::CanInteractByParam(const Handle<Character>& character) {
    // m_IsTalking keeps a second conversation from starting while the dialog is open.
    return m_Setting && !m_IsTalking && character &&
           character->CharacterType() == CharacterParameter::CharacterType::Player;
}

void NpcGimmickObject::BeginInteraction(const Handle<Character>&, bool) {
    ShowTalkPopButton();
}

void NpcGimmickObject::EndInteraction(const Handle<Character>&, bool) {
    Dispatch(InGameScene::PickupEvent::HidePickupButtonPop, Id());
}

void NpcGimmickObject::ShowTalkPopButton() {
    // The pop carries this object's id, the same one that EndInteraction sends to hide it.
    const auto pop = Make<GimmickButtonPopInfo>(Id(), GetTransform());
    if (TextHolder::IsValid())
        pop->buttonText = TextHolder::ButtonTxt(TextIdButton::TalkNPC);
    pop->OnClick.Add(this, &NpcGimmickObject::OnTalkNpc);
    Dispatch(InGameScene::PickupEvent::ShowPickupButtonPop, pop);
}

void NpcGimmickObject::OnTalkNpc() {
    m_IsTalking = true;
    const auto parameter = Make<QuestMenuPopupScene::Parameter>();
    parameter->questModel = m_Setting ? m_Setting->Param()->Quest : nullptr;
    // Confirming leaves m_IsTalking true, so this NPC offers no further talk; cancelling clears
    // it.
    parameter->onConfirmOk.Add(this, &NpcGimmickObject::onConfirmOk);
    parameter->onCancel.Add(this, &NpcGimmickObject::OnCanel);
    parameter->isPauseResume = true;
    parameter->npcGimmickId = Id();
    Dispatch(InGameScene::Event::ShowQuestMenuPopupDialog, parameter);
}

void NpcGimmickObject::onConfirmOk() {
    if (QuestManager::IsValid() && m_Setting)
        QuestManager::I()->CompleteQuest(m_Setting->Param()->QuestId, 0);
}

void NpcGimmickObject::OnCanel() {
    m_IsTalking = false;
    // Offers the button again at once, without waiting for a new BeginInteraction.
    ShowTalkPopButton();
}

// The talkable object

void TalkableGimmickObject::Setup(std::string episodeName, const Handle<Transform>& /*effectTraget*/,
                                  Func<Routine()> onAfterEpisode, Func<bool()> onLoadComplete,
                                  EpisodeTransitionType startTransType, EpisodeTransitionType endTransType) {
    m_EpisodeName = std::move(episodeName);
    m_OnAfterEpisode = std::move(onAfterEpisode);
    m_OnLoadComplete = std::move(onLoadComplete);
    m_EpisodeTransitionParam = {startTransType, endTransType};
    // Undoes an earlier SetupNoAction. It does not reset m_IsEpisodeExecution, so an object
    // already used stays used.
    SetCanAction(true);
}

bool TalkableGimmickObject::IsValid(const Handle<Character>&) const {
    return !m_IsEpisodeExecution;
}

void TalkableGimmickObject::ExecuteAction(const Handle<Character>&) {
    if (m_IsEpisodeExecution)
        return;
    // Set before the routine starts, because PlayRoutine may wait many frames for the play state
    // and a second use must not get in meanwhile.
    m_IsEpisodeExecution = true;
    SetCanAction(false);
    StartRoutine(PlayRoutine());
}

Routine TalkableGimmickObject::PlayRoutine() {
    co_await WaitUntil([] { return InGameManager::IsValid() && InGameManager::I()->IsPlayState(); });
    // The after-episode routine has two separate paths. With an episode it is handed to the player
    // as a callback, and the co_return keeps it from running again below; without one it runs
    // directly.
    if (!m_EpisodeName.empty() && EpisodeManager::IsValid()) {
        co_await EpisodeManager::I()->PlayEpisode(m_EpisodeName, m_EpisodeTransitionParam, m_OnLoadComplete,
                                                  {this, [this] { return OnAfterEpisode(); }});
        co_return;
    }
    if (m_OnAfterEpisode)
        co_await m_OnAfterEpisode();
}

Routine TalkableGimmickObject::OnAfterEpisode() {
    if (m_OnAfterEpisode)
        co_await m_OnAfterEpisode();
}

// The check point

void CheckPoint::Setup(Vector3 position, Vector3 rotation, GimmickCollisionType collisionType, Vector3 colliderCenter,
                       Vector3 colliderSize, std::string episodeName, Func<Routine()> onAfterEpisode,
                       Func<bool()> onLoadComplete, EpisodeTransitionType startTransType,
                       EpisodeTransitionType endTransType) {
    const Handle<Transform> own = GetTransform();
    own->SetPosition(position);
    own->SetEulerAngles(rotation);
    const char* effectName = nullptr;
    Vector3 effectScale = Vector3::One();
    switch (collisionType) {
    case GimmickCollisionType::Box:
    case GimmickCollisionType::ShineWall:
        // SetCollider must have supplied a box before Setup, or centre and size are not applied.
        if (const Handle<BoxCollider> box = m_Collider.As<BoxCollider>()) {
            box->SetCenter(colliderCenter);
            box->SetSize(colliderSize);
        }
        if (collisionType == GimmickCollisionType::ShineWall) {
            effectName = CHECK_POINT_WALL;
            // Only the width follows the trigger: a wall 10 wide gives an x scale of 10 * 0.2 = 2.
            effectScale = {colliderSize.x * CHECK_POINT_WALL_EFFECT_SCALE, 1, 1};
        }
        break;
    case GimmickCollisionType::Sphere:
    case GimmickCollisionType::ShineCylinder:
        if (const Handle<SphereCollider> sphere = m_Collider.As<SphereCollider>())
            sphere->SetCenter(colliderCenter);
        // The sphere is sized through the transform's scale, not its radius. Only colliderSize.x
        // counts, for both x and z.
        own->SetLocalScale({colliderSize.x, 1, colliderSize.x});
        if (collisionType == GimmickCollisionType::ShineCylinder) {
            effectName = CHECK_POINT_CYLINDER;
            // The effect becomes a child of the scaled transform, so the inverse cancels that
            // scale: with a size of 4, 4 * 0.25 = 1. This needs a colliderSize.x other than 0.
            effectScale = {1 / colliderSize.x, 1, 1 / colliderSize.x};
        }
        break;
    default:
        // Other shapes get their position and rotation, but neither a shine nor an episode.
        return;
    }
    // The shine shows once its effect has been loaded; a check point never waits for it.
    if (effectName && EffectManager::IsValid() &&
        EffectManager::I()->IsCacheEffect(EffectManager::NameToHash(effectName))) {
        m_Effect = EffectManager::I()->GetEffect(EffectManager::NameToHash(effectName));
        if (m_Effect) {
            const Handle<Transform> effect = m_Effect->GetTransform();
            effect->SetParent(own);
            effect->SetPositionAndRotation(own->Position(), own->Rotation());
            effect->SetLocalScale(effectScale);
            m_Effect->Play();
        }
    }
    // The caller's callback is kept here, and the talkable object gets OnEpisodeLoadComplete
    // instead, so that the check point can stop its shine before reporting back.
    m_OnEpisodeLoadComplte = std::move(onLoadComplete);
    if (m_TalkableGimmickObject)
        m_TalkableGimmickObject->Setup(std::move(episodeName), m_Effect ? own : nullptr, std::move(onAfterEpisode),
                                       {this, [this] { return OnEpisodeLoadComplete(); }}, startTransType,
                                       endTransType);
}

bool CheckPoint::OnEpisodeLoadComplete() {
    // The exchange makes the callback run once. If it returns false the shine stays on, and a
    // further call, finding no callback, stops it. The result is true either way.
    if (const Func<bool()> callback = std::exchange(m_OnEpisodeLoadComplte, nullptr)) {
        if (callback())
            StopEffect();
        return true;
    }
    StopEffect();
    return true;
}

void CheckPoint::StopEffect() {
    if (m_Effect)
        m_Effect->Stop(/*clear=*/true);
}

void CheckPoint::WhenDestroyed() {
    // Gives the effect back if one was obtained; an uncached effect leaves the lease empty.
    if (m_Effect)
        m_Effect->Release();
    m_Effect = nullptr;
}

void CheckPointGimmick::WhenCreated() {
    if (!m_CheckPoint)
        return;
    Handle<Collider> collider;
    // The collider is created here so that it exists when WhenStarted calls Setup, which adjusts
    // it but does not make one.
    if (IsSphere(CollisionType))
        collider = GetSceneObject()->AddComponent<SphereCollider>();
    else
        collider = GetSceneObject()->AddComponent<BoxCollider>();
    collider->SetTrigger(true);
    m_CheckPoint->SetCollider(collider);
}

void CheckPointGimmick::WhenStarted() {
    if (!m_CheckPoint)
        return;
    const Handle<Transform> own = GetTransform();
    // The check point takes over this object's own pose. With null callbacks nothing follows the
    // episode, and the shine stops as soon as it has loaded.
    m_CheckPoint->Setup(own->Position(), own->EulerAngles(), CollisionType, ColliderCenter, ColliderSize, EpisodeName,
                        nullptr, nullptr, EpisodeTransitionType::Tips, EpisodeTransitionType::Tips);
}

} // namespace Velk
