/*
 * Declares the module that ties an enemy's EnemyWeakPoint records to the WeakPointObject markers
 * shown on its body. The records are held in m_WeakPoints, while marker handles are split between
 * a pool and a list of active ones. DamageWeakPoint and OnMarkerDeactive have the parameters of a
 * marker's onHit and onDeactive, the two callbacks through which a marker reports back. The module
 * also overrides the backup hooks of its base and offers public actions for other code to
 * subscribe to.
 */
#pragma once

#include "actors/character/CharacterModule.h"
#include "combat/damage/WeakPointObject.h"

namespace Velk {

class ITargetable;
struct EnemyWeakPointModel;
struct QuestBossWeakPointLogModel;

/// The weak points of an enemy and the markers that show them. A counted hit takes a point (a matching flick all
/// of them); a broken weak point flinches the enemy and raises the floor of its break gauge. A finished break
/// restores every weak point.
class WeakPointModule final : public CharacterModule {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/WeakPointObj";

    struct BackupName {
        // A value stored under one of these strings is found again only under the same string, so
        // both directions of the backup must use the same key.
        static constexpr const char* WeakPointDamageLeft = "WeakPointModule.WeakPointDamageLeft";
        static constexpr const char* WeakPointHp = "WeakPointModule.WeakPointHp";
    };

    void Initialize(const std::vector<Ptr<EnemyWeakPointModel>>& weakPoints);
    Handle<WeakPointObject> SetWeakPoint(int markerIndex, const std::string& nodeName, const Vector3& position,
                                         const Vector3& rotation, const Vector3& scale);
    // WeakPointObject::OnDeactive takes a flag of the same name; there, true skips the fade-out.
    void RemoveWeakPoint(const Handle<WeakPointObject>& object, bool immediate);
    void SetForceTargetWeakPoint(const Ptr<ITargetable>& target);
    bool DamageWeakPoint(const Handle<Character>& fromCharacter, const Ptr<AttackData>& attackData,
                         WeakPointObject& object);
    virtual void ApplyBreak(EnemyWeakPoint& weakPoint, int weakPointHp, WeakPointObject* object,
                            const Handle<Character>& fromCharacter);
    Ptr<EnemyWeakPoint> GetWeakPoint(int no) const;
    Handle<WeakPointObject> FindActiveWeakPointObject(int no) const;
    std::vector<Ptr<QuestBossWeakPointLogModel>> CreateWeakPointLogs() const;
    void SetWeakPointBreakDamage(float damage) { m_WeakPointBreakDamage = damage; }
    // Returns m_WeakPointDamageLeft, not the No of a weak point that GetWeakPoint takes.
    int CurrentWeakPoint() const { return m_WeakPointDamageLeft; }
    int MaxWeakPoint() const { return m_MaxWeakPoint; }
    void ResetWeakPointStatus();
    const std::vector<Ptr<EnemyWeakPoint>>& WeakPoints() const { return m_WeakPoints; }
    // Counts the entries of the active list as they stand, without testing whether each handle
    // still points to a marker.
    int ActiveMarkerCount() const { return static_cast<int>(m_CurrentActiveWeakPointObjs.size()); }

    void OnCreateBackupValue(CharacterModuleBackupValue& backupValue) override;
    void OnReturnBackupValue(CharacterModuleBackupValue& backupValue) override;

    bool IsActiveWeakPointMarker = true;
    Action<> onBreakWeakMarker;
    Action<Handle<Character>> onBreakWeakMarkerWithFromCharacter;
    Action<> onWeakBonusStart;
    Action<Handle<Character>> onWeakBonusStartWithFromCharacter;
    Action<> onBreakAllWeakMarker;
    Action<Handle<Character>> onBreakAllWeakMarkerWithFromCharacter;
    Action<> onReset;
    Action<> onWeakMarkerStart;

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnReset() override;

private:
    Handle<WeakPointObject> TakeMarker();
    Handle<WeakPointObject> CreateMarker();
    // A marker raises onDeactive after its fade, if it has one, and just before its scene object
    // is switched off.
    void OnMarkerDeactive(Handle<WeakPointObject> object);
    void OnChangeSequence();
    /// Takes the counts of the enemy's parameter once the character has it.
    void BindParameter();

    Handle<Character> m_Character;
    std::vector<Ptr<EnemyWeakPoint>> m_WeakPoints;
    float m_WeakPointBreakDamage = 0;
    int m_WeakPointDamageLeft = 0;
    int m_MaxWeakPoint = 0;
    std::vector<Handle<WeakPointObject>> m_WeakPointObjPool;
    std::vector<Handle<WeakPointObject>> m_CurrentActiveWeakPointObjs;
    bool m_IsParameterBound = false;
    Subscription m_BreakEndSubscription;
    Subscription m_SequenceSubscription;
};

} // namespace Velk
