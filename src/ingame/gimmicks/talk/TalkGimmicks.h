#pragma once

#include "episode/EpisodeManager.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class SphereCollider;
}

namespace Velk {

class Character;
class NpcGimmickObject;
struct CharacterModel;

/// A quest-giving human on a free-walk field; with no quest it stands there and cannot be talked to.
class NpcGimmickSetting : public GimmickSettingOf<NpcGimmickParamModel, GimmickType::Npc> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;
    bool HasCreateGimmick() const override { return true; }
    /// Builds the human from its character record, under the gimmick; nothing without the record.
    Routine CreateGimmick() override;

    const Handle<Velk::Character>& Character() const { return m_Character; }
    const Ptr<Velk::CharacterModel>& CharacterModel() const { return m_CharacterModel; }
    const Handle<SphereCollider>& SphereCollider() const { return m_SphereCollider; }

private:
    VELK_REFLECT(NpcGimmickSetting);

    Handle<NpcGimmickObject> m_NpcGimmickObject;
    Handle<Engine::SphereCollider> m_SphereCollider;
    Handle<Velk::Character> m_Character;
    Ptr<Velk::CharacterModel> m_CharacterModel;
};

/// Shows a talk button while the player stands near; the button offers the NPC's quest, and taking it on ends the
/// current quest so that the chosen one follows.
class NpcGimmickObject : public ContactWhileInteractionObject {
public:
    static constexpr const char* NO_QUEST = "[{0}] クエストが設定されていません。GimmickId = {1}";

    void SetGimmickSetting(const Handle<NpcGimmickSetting>& setting);
    bool CanInteractByParam(const Handle<Character>& character) override;
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void ShowTalkPopButton();
    void OnTalkNpc();
    void onConfirmOk();
    void OnCanel();

    bool IsTalking() const { return m_IsTalking; }

private:
    VELK_REFLECT(NpcGimmickObject);

    Handle<NpcGimmickSetting> m_Setting;
    bool m_IsTalking = false;
};

/// Plays one episode, once, when the player uses it; then, or without an episode instead, its after-episode routine.
class TalkableGimmickObject : public ActionableGimmickObject {
public:
    static constexpr const char* ACTION_NAME = "話しかける";

    virtual void Setup(std::string episodeName, const Handle<Transform>& effectTraget, Func<Routine()> onAfterEpisode,
                       Func<bool()> onLoadComplete, EpisodeTransitionType startTransType,
                       EpisodeTransitionType endTransType);
    void SetupNoAction() { SetCanAction(false); }
    void SetAutoInteract(bool isAutoInteract) { ContactOrTapInteractionObject::SetAutoInteract(isAutoInteract); }
    const std::string& EpisodeName() const { return m_EpisodeName; }
    /// What the episode player calls once the episode has loaded.
    const Func<bool()>& OnLoadComplete() const { return m_OnLoadComplete; }
    virtual Routine OnAfterEpisode();

    /// Until its episode has been started.
    bool IsValid(const Handle<Character>& player) const override;
    void ExecuteAction(const Handle<Character>& player) override;
    std::string GetActionName() const override { return ACTION_NAME; }
    Velk::GimmickIconType GetGimmickIconType() const override { return GimmickIconType::NextFloor; }
    bool IsEpisodeExecution() const { return m_IsEpisodeExecution; }

private:
    VELK_REFLECT(TalkableGimmickObject);
    Routine PlayRoutine();

    std::string m_EpisodeName;
    Func<Routine()> m_OnAfterEpisode;
    Func<bool()> m_OnLoadComplete;
    EpisodeTransitionParam m_EpisodeTransitionParam;
    bool m_IsEpisodeExecution = false;
};

/// The placed shell of a talkable object: a trigger of a given shape, with a shining effect until its episode has
/// loaded.
class CheckPoint : public Component {
public:
    static constexpr float CHECK_POINT_WALL_EFFECT_SCALE = 0.2f;
    static constexpr const char* CHECK_POINT_CYLINDER = "ef_map_quest_main";
    static constexpr const char* CHECK_POINT_WALL = "ef_map_quest_main_wall";

    void Setup(Vector3 position, Vector3 rotation, GimmickCollisionType collisionType, Vector3 colliderCenter,
               Vector3 colliderSize, std::string episodeName, Func<Routine()> onAfterEpisode,
               Func<bool()> onLoadComplete, EpisodeTransitionType startTransType, EpisodeTransitionType endTransType);
    const Handle<Engine::Collider>& Collider() const { return m_Collider; }
    void SetCollider(Handle<Engine::Collider> collider) { m_Collider = std::move(collider); }
    const Handle<TalkableGimmickObject>& TalkableGimmickObject() const { return m_TalkableGimmickObject; }
    const EffectLease& Effect() const { return m_Effect; }

private:
    VELK_REFLECT(CheckPoint);
    void WhenDestroyed() override;
    bool OnEpisodeLoadComplete();
    void StopEffect();

    Handle<Velk::TalkableGimmickObject> m_TalkableGimmickObject;
    Handle<Engine::Collider> m_Collider;
    Func<bool()> m_OnEpisodeLoadComplte;
    EffectLease m_Effect;
};

/// A check point placed in a map scene: it makes its own trigger and sets its check point up when it starts.
class CheckPointGimmick : public Component {
public:
    Handle<Velk::CheckPoint> m_CheckPoint;
    GimmickCollisionType CollisionType = GimmickCollisionType::Sphere;
    Vector3 ColliderCenter;
    Vector3 ColliderSize = Vector3::One();
    std::string EpisodeName;

private:
    VELK_REFLECT(CheckPointGimmick);
    void WhenCreated() override;
    void WhenStarted() override;
};

} // namespace Velk
