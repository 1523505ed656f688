#pragma once

#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"

namespace Nivora {
class LockHandle;
}

namespace Velk {

class AttackCollider;
class GimmickButtonPopInfo;
class GimmickExtraTriggerArea;
class MapIconInfo;
class RuinGimmickObject;
class ShrineGimmickObject;

/// A closed entrance on a free-walk field, which the player opens.
class RuinGimmickSetting : public GimmickSettingOf<RuinGimmickParamModel, GimmickType::Ruin> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;
    const Handle<RuinGimmickObject>& GimmickObject() const { return m_GimmickObject; }

private:
    VELK_REFLECT(RuinGimmickSetting);

    Handle<RuinGimmickObject> m_GimmickObject;
};

/// Shows the ruin's button while the player stands at it facing it; the button opens it on the server and, once its
/// touch has played, shows the one-time tutorial and the release notice. A ruin that is open already, belongs to no
/// quest or stands outside a free-walk quest goes when the map starts.
class RuinGimmickObject : public ContactWhileInteractionObject {
public:
    void SetGimmickSetting(const Handle<RuinGimmickSetting>& setting) { m_GimmickSetting = setting; }
    bool CanInteractByParam(const Handle<Character>& character) override;
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    /// Tells the server without waiting for its answer: the ruin counts as open at once.
    void ReleaseRuin();
    void OnTouchPickupButtonPopEnd();
    void ReleaseRuinIcon();

    bool IsOpened() const { return m_IsOpened; }
    bool IsShowEffect() const { return m_IsShowEffect; }
    const Ptr<MapIconInfo>& RuinIcon() const { return m_RuinIcon; }

private:
    VELK_REFLECT(RuinGimmickObject);
    void WhenStarted() override;
    void WhenDestroyed() override;
    Routine PlaceRoutine();
    Routine TutorialRoutine();
    Routine ReleaseEffectRoutine();

    Handle<RuinGimmickSetting> m_GimmickSetting;
    Ptr<MapIconInfo> m_RuinIcon;
    Handle<GimmickExtraTriggerArea> m_TriggerArea;
    bool m_IsOpened = false;
    bool m_IsShowEffect = false;
};

/// An entrance that must be found first: walking into its find sphere marks it on the mini-map. Entering the map at
/// its own entrance start point finds it at once.
class ShrineGimmickSetting : public GimmickSettingOf<ShrineGimmickParamModel, GimmickType::Shrine> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;
    /// Marks the shrine found at once when it has no find sphere.
    void FoundCheck();
    void OnFindEnter(const Handle<Collider>& other);
    void RemoveCollision();
    bool HasFindCollider() const { return static_cast<bool>(m_FindCollider); }

private:
    VELK_REFLECT(ShrineGimmickSetting);
    void WhenDestroyed() override { RemoveCollision(); }
    void MarkFound() const;

    Handle<ShrineGimmickObject> m_GimmickObject;
    Handle<AttackCollider> m_FindCollider;
};

/// Shows the shrine's button to the player facing it; after a yes the quest ends with the shrine as its destination.
class ShrineGimmickObject : public ContactWhileInteractionObject {
public:
    void SetGimmickSetting(const Handle<ShrineGimmickSetting>& setting) { m_GimmickSetting = setting; }
    bool CanInteractByParam(const Handle<Character>& character) override;
    void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Character>& character, bool isRemoteExecute) override;
    void OnMiniMapInitalized();

    bool IsOpenDialog() const { return m_IsOpenDialog; }

private:
    VELK_REFLECT(ShrineGimmickObject);
    void WhenStarted() override;
    Routine SetupRoutine();
    void ShowButton();
    void OnClick();

    Handle<ShrineGimmickSetting> m_GimmickSetting;
    Ptr<GimmickButtonPopInfo> m_ButtonPopInfo;
    Ptr<LockHandle> m_InputLock;
    bool m_IsOpenDialog = false;
};

/// Goes when it is created on a floor that has a shrine.
class DestroyShrineBlockGimmick : public Component {
private:
    VELK_REFLECT(DestroyShrineBlockGimmick);
    void WhenCreated() override;
};

} // namespace Velk
