#pragma once

#include "framework/futures/Future.h"
#include "ingame/gimmicks/InteractiveObject.h"

namespace Engine {
class Material;
class SphereCollider;
} // namespace Engine

namespace Velk {

class Character;
class IMergeSituationActivator;
class MergeMountMonsterGimmickInfo;
class MergeMountMonsterSequenceData;
struct DropItemModel;
struct FreeWalkQuestPairingResponse;
struct QuestPairingResponse;

/// The merge point that a defeated mount monster leaves: the monster lies in a trigger sphere, and while the player
/// stands in it with the monster ahead of the camera the HUD offers "Merge". A successful point sends the pairing
/// request and shows the monster the server gave; a failed one plays the failure and fades the monster out.
class DeadMountMonsterGimmickObject : public ContactWhileInteractionObject {
public:
    VELK_MEMBER_ENUM(State, Init = 0, Ready = 1, Merging = 2, BootTutorial = 3, Finished = 4);

    static constexpr const char* MERGE_EFFECT_PLAYER = "ef_merge_01";
    static constexpr const char* MERGE_EFFECT_ENEMY = "ef_merge_02";
    static constexpr const char* MERGE_SUCCESS_EFFECT_ENEMY = "ef_merge_03";
    static constexpr const char* MATERIAL_ASSET_NAME = "MergeEffect";
    /// The wait budget of the success performance, in seconds.
    static constexpr float TIMEOUT_TIME = 10;
    static constexpr float INTERACT_RANGE = 6;
    static constexpr int LAYER = 17;
    static constexpr int32_t MERGE_START_SE = 9040001;
    static constexpr int32_t MERGE_SUCCESS_JINGLE = 9040002;

    /// Called once by the gimmick controller right after it adds the component.
    void Initialize(int32_t mapEnemyId, bool isSuccess, const Ptr<DropItemModel>& dropItem,
                    const Handle<Character>& monster, const Ptr<MergeMountMonsterSequenceData>& sequence);
    /// The object that sets the game up around the performance; it must implement IMergeSituationActivator.
    void SetActivator(const Object* activator) { m_SituationActivator = Weak<const Object>(activator); }
    /// Lets the player reach it.
    void ActivateCollider();
    /// Merges with the extra final wait of a boss merge, unless it has started merging.
    void RunMergeByOutside();
    /// Fades the monster out without merging, then finishes.
    void RunMergeCancelByOutside();

    int32_t MapEnemyId() const { return m_MapEnemyId; }
    void SetMapEnemyId(int32_t id) { m_MapEnemyId = id; }
    bool IsSuccess() const { return m_IsSuccess; }
    void SetIsSuccess(bool success) { m_IsSuccess = success; }
    const Handle<Character>& TargetMonster() const { return m_TargetMonster; }
    void SetTargetMonster(Handle<Character> monster) { m_TargetMonster = std::move(monster); }
    State CurrentState() const { return m_State; }
    bool IsInitializing() const { return m_State == State::Init; }
    bool IsReady() const { return m_State == State::Ready; }
    /// Its merge has begun, or is over.
    bool IsStartedMerge() const { return m_State > State::Ready; }
    const Ptr<MergeMountMonsterGimmickInfo>& GimmickInfo() const { return m_GimmickInfo; }
    float Transparency() const { return m_Transparency; }

    bool CanInteractByParam(const Handle<Character>& character) override;
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>& character, bool isRemoteExecute) override;

    /// Raised when the merge performance has ended.
    Action<> onFinished;
    /// Raised when the component is destroyed.
    Action<> onDestroyEvent;

private:
    VELK_REFLECT(DeadMountMonsterGimmickObject);
    void WhenDestroyed() override;
    static Handle<Character> PlayerCharacter();

    Routine LoadRoutine();
    Routine LieDownRoutine();
    void TutorialCheck();
    void OnPressMerge();
    Routine MergeRoutine(float extraWait);
    void SendPairingRequest();
    /// Keeps the monster the answer names and lists it in the quest's progress.
    void TakePairingAnswer();
    Routine MergeEffectRoutine();
    Routine ScalingRoutine();
    Routine SuccessRoutine();
    Routine FailureRoutine();
    Routine FadeOutRoutine();
    Routine CancelRoutine();
    void Finish();
    void LayMaterial(const Handle<Character>& actor) const;
    static void ResetMaterial(const Handle<Character>& actor);
    bool HasMotion(int key) const;
    void SetupSituation();
    void ReleaseSituation();

    int32_t m_MapEnemyId = 0;
    Ptr<DropItemModel> m_DropItem;
    bool m_IsSuccess = false;
    Handle<Character> m_TargetMonster;
    State m_State = State::Init;
    Handle<SphereCollider> m_Collider;
    Ptr<Material> m_Material;
    float m_Transparency = 1;
    float m_TransparencyPerSec = 0.5f;
    Ptr<MergeMountMonsterSequenceData> m_SequenceData;
    Ptr<MergeMountMonsterGimmickInfo> m_GimmickInfo;
    Weak<const Object> m_SituationActivator;
    std::string m_MergeUserMountMonsterId;
    bool m_IsNewMergeMountMonster = false;
    Ptr<IFuture<>> m_PairingRequest;
    Ptr<Future<Ptr<QuestPairingResponse>>> m_QuestPairingRequest;
    Ptr<Future<Ptr<FreeWalkQuestPairingResponse>>> m_FreeWalkPairingRequest;
};

} // namespace Velk
