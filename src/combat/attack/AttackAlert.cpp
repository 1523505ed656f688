/*
 * Shows decals on the ground that warn of an attack, and changes a character's material for a
 * while after a flick skill. An alert event works out place and size from its owner and hit event,
 * then asks the character's alert module for a slot, which holds the effect and its remaining
 * time. The module ends a slot when its time runs out; the event's End() finds its slot through a
 * map stored under a property key and ends it too. The module has to be attached by Initalize()
 * before Begin(), which otherwise shows nothing.
 */
#include "combat/attack/AttackAlert.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "combat/attack/HitSequenceEvents.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/render/Material.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/graphics/GlobalGraphicsConfig.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

VELK_REGISTER(AttackAlertEvent) {}
VELK_REGISTER(BoxAttackAlertEvent) {}

namespace {

constexpr float DUNGEON_DECAL_HEIGHT = 2;
constexpr float FIELD_DECAL_HEIGHT = 8;
constexpr float HALF = 0.5f;

// The vertical scale of circle alerts: 2 in a dungeon, 8 on other maps and 1 without a map
// manager. Box alerts do not use it.
float DecalHeightScale() {
    if (!MapManager::IsValid())
        return 1;
    return MapManager::I()->GetMapType() == MapType::Dungeon ? DUNGEON_DECAL_HEIGHT : FIELD_DECAL_HEIGHT;
}

} // namespace

// ---- Slots ----

void AttackAlertEffect::Start(const Vector3& position, const Vector3& scale, const Quaternion& rotate, int effectHash,
                              float time, Action<> end) {
    // Without a manager or an effect for the hash nothing is drawn, but the time and callback are
    // still set, so the slot runs its course and reports its end.
    if (EffectManager::IsValid()) {
        m_EffectHandler = EffectManager::I()->GetEffect(effectHash);
        if (m_EffectHandler) {
            // The slot keeps the effect until End() releases it, so SetPosition() and
            // SetRotation() can move it in the meantime.
            m_EffectHandler->IsAutoRelease = false;
            m_EffectHandler->Play();
            const Handle<Transform>& transform = m_EffectHandler->GetTransform();
            transform->SetLocalScale(scale);
            transform->SetPosition(position);
            transform->SetRotation(rotate);
        }
    }
    TimeLeft = time;
    m_MaxTime = time;
    onEnd = std::move(end);
}

void AttackAlertEffect::SetPosition(const Vector3& position) {
    if (m_EffectHandler)
        m_EffectHandler->GetTransform()->SetPosition(position);
}

void AttackAlertEffect::SetRotation(const Quaternion& rotation) {
    if (m_EffectHandler)
        m_EffectHandler->GetTransform()->SetRotation(rotation);
}

// Puts the slot back into its idle state first and calls back last.
void AttackAlertEffect::End() {
    TimeLeft = 0;
    if (m_EffectHandler)
        m_EffectHandler->Release();
    m_EffectHandler = nullptr;
    // Taken out and cleared before the call, so a callback that starts a new alert in this very
    // slot does not lose the new alert's onEnd, and a second End() does not repeat the old one.
    Action<> callback = std::move(onEnd);
    onEnd = {};
    callback();
}

// ---- The module ----

void AttackAlertModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    // Filled only when empty, so attaching again keeps the slots there are, with any alert that is
    // running in them.
    if (m_AttackAlertEffectList.empty()) {
        m_AttackAlertEffectList.reserve(CACHE_COUNT);
        for (int i = 0; i < CACHE_COUNT; ++i)
            m_AttackAlertEffectList.push_back(Make<AttackAlertEffect>());
    }
}

Ptr<AttackAlertEffect> AttackAlertModule::StartCircleAlert(const Vector3& worldPos, float radius, float time,
                                                           bool grounded, Action<> onEnd) {
    return StartAlert(worldPos, {radius, DecalHeightScale(), radius}, Quaternion::Identity(), time,
                      InGameEffectDefine::ATTACK_ALERT_CIRCLE_DECAL_EFFECT_HASH, grounded, std::move(onEnd));
}

Ptr<AttackAlertEffect> AttackAlertModule::StartBoxSlert(const Vector3& worldPos, const Vector3& size,
                                                        const Quaternion& rotate, float time, bool grounded,
                                                        Action<> onEnd) {
    return StartAlert(worldPos, size, rotate, time, InGameEffectDefine::ATTACK_ALERT_BOX_DECAL_EFFECT_HASH, grounded,
                      std::move(onEnd));
}

Ptr<AttackAlertEffect> AttackAlertModule::StartAlert(Vector3 worldPos, const Vector3& scale, const Quaternion& rotate,
                                                     float time, int effectHash, bool grounded, Action<> onEnd) {
    // Only y is replaced, by the ground height at that x and z plus the offset. A height given by
    // the caller counts only when `grounded` is false.
    if (grounded)
        worldPos.y = InGameManager::GetGroundHeight(worldPos) + HEIGHT_OFFSET;
    const Ptr<AttackAlertEffect> slot = GetEffectObj();
    slot->Start(worldPos, scale, rotate, effectHash, time, std::move(onEnd));
    // Update() switches the module off when it finds nothing playing, so each start has to switch
    // it on again.
    SetActive(true);
    return slot;
}

// Takes the first idle slot. When all are busy the list grows by one, so CACHE_COUNT is a starting
// size and not a limit on alerts.
Ptr<AttackAlertEffect> AttackAlertModule::GetEffectObj() {
    for (const Ptr<AttackAlertEffect>& slot : m_AttackAlertEffectList) {
        if (!slot->IsPlaying())
            return slot;
    }
    return m_AttackAlertEffectList.emplace_back(Make<AttackAlertEffect>());
}

void AttackAlertModule::RemoveAll() {
    // The module goes inactive only when no alert is left, so there is nothing to end in that
    // case.
    if (!IsActive())
        return;
    for (const Ptr<AttackAlertEffect>& slot : m_AttackAlertEffectList) {
        if (slot->IsPlaying())
            slot->End();
    }
    SetActive(false);
}

void AttackAlertModule::Update() {
    const float dt = Clock::DeltaTime();
    bool anyPlaying = false;
    // Uses an index and a copied pointer because End() may run a callback that starts another
    // alert: the list could then grow and move its elements, which would break an iterator or
    // reference.
    for (size_t i = 0; i < m_AttackAlertEffectList.size(); ++i) {
        const Ptr<AttackAlertEffect> slot = m_AttackAlertEffectList[i];
        if (!slot->IsPlaying())
            continue;
        anyPlaying = true;
        slot->Tick(dt);
        if (slot->TimeLeft <= 0)
            slot->End();
    }
    // The frame that ends the last alert still counts as playing, so the module goes off one
    // update later. An alert started by that last callback therefore keeps it running.
    if (!anyPlaying)
        SetActive(false);
}

// ---- Events ----

namespace {

// Gives the map stored under the key. If there is none, or a null one, it makes and stores a new
// map when `create` is set and otherwise returns null. The caller passes in its own ways to store
// and resolve, as this function belongs to no event.
Ptr<AttackAlertEffectMap> EffectMapOf(PropertyId key, bool create, const std::function<void(PropertyId, Value)>& store,
                                      const std::function<bool(PropertyId, Ptr<AttackAlertEffectMap>&)>& resolve) {
    Ptr<AttackAlertEffectMap> map;
    if ((!resolve(key, map) || !map) && create) {
        map = Make<AttackAlertEffectMap>();
        store(key, Value(map));
    }
    return map;
}

// Entries are matched by the address of the event, so several events can share one map. No map or
// no entry means that there is nothing to end.
void EndAlertOf(const SequenceEvent& event, const Ptr<AttackAlertEffectMap>& map) {
    if (!map)
        return;
    const auto found = std::ranges::find_if(map->effects, [&](const auto& entry) { return entry.first == &event; });
    if (found == map->effects.end())
        return;
    // Copied out before the erase destroys the entry. The entry is gone before End() runs its
    // callback.
    const Ptr<AttackAlertEffect> slot = found->second;
    map->effects.erase(found);
    slot->End();
}

} // namespace

// Both kinds of event look for the same type of module, so the first one attaches it and the
// others share it.
void AttackAlertEvent::Initalize() {
    Ptr<AttackAlertModule> module;
    if (!TryGetModule(module))
        AttachModule(Make<AttackAlertModule>());
}

void AttackAlertEvent::Begin() {
    const Handle<Character> owner = GetCharacter();
    if (!owner)
        return;
    const Handle<Transform>& transform = owner->RootTransform();
    // The x scale stands for the whole character. With a scale of 1.5 and a sphere of radius 2 the
    // alert's radius is 3; with neither a forced value nor a sphere or capsule it stays 1.5.
    float radius = transform->LocalScale().x;
    if (m_IsForceChangeRadius) {
        radius *= m_ForceChangeRadiusValue;
    } else if (const Ptr<SphereHitEvent> sphere = m_HitEvent.As<SphereHitEvent>()) {
        radius *= sphere->Radius();
    } else if (const Ptr<CapsuleHitEvent> capsule = m_HitEvent.As<CapsuleHitEvent>()) {
        radius *= capsule->Radius();
    }
    const float time = m_IsSequenceEventTimeLeft ? GetTotalTime() : m_TimeLeft;
    // The offset turns with the owner but does not grow with it: 1 unit ahead stays 1 unit at a
    // scale of 2. Its height is then replaced, as the alert is grounded.
    const Vector3 position = transform->Position() + transform->Rotation() * m_AlertOffset;
    Ptr<AttackAlertModule> module;
    if (!TryGetModule(module))
        return;
    const Ptr<AttackAlertEffect> slot = module->StartCircleAlert(position, radius, time, true, {});
    const Ptr<AttackAlertEffectMap> map = EffectMapOf(
        PropertyId(EFFECT_LIST), true, [this](PropertyId key, Value value) { SetValue(key, value); },
        [this](PropertyId key, Ptr<AttackAlertEffectMap>& out) { return TryResolve(key, out); });
    // Recorded under this event's address, by which End() finds the slot again.
    map->effects.emplace_back(this, slot);
}

void AttackAlertEvent::End() {
    Ptr<AttackAlertEffectMap> map;
    // Resolves without making a map. If Begin() returned early there may be none, which
    // EndAlertOf() accepts.
    TryResolve(PropertyId(EFFECT_LIST), map);
    EndAlertOf(*this, map);
}

void BoxAttackAlertEvent::Initalize() {
    Ptr<AttackAlertModule> module;
    if (!TryGetModule(module))
        AttachModule(Make<AttackAlertModule>());
}

void BoxAttackAlertEvent::Begin() {
    const Handle<Character> owner = GetCharacter();
    if (!owner)
        return;
    const Handle<Transform>& transform = owner->RootTransform();
    const float s = transform->LocalScale().x;
    const Quaternion ownerRotation = transform->Rotation();
    Vector3 offset;
    // Without a forced setting or a box hit event, the alert keeps the owner's rotation and its
    // plain scale, not halved, on both axes.
    Quaternion rotation = ownerRotation;
    float sizeX = s;
    float sizeZ = s;
    if (m_IsForceChangeSetting) {
        offset = ownerRotation * m_ForceChangeAlertOffset;
        // With the owner's rotation on the left, the forced angles count from where the owner
        // faces: a yaw of 30 on an owner turned by 90 ends at 120.
        rotation = ownerRotation * Quaternion::Euler(m_ForceChangeRotate);
        sizeX = s * m_ForceChangeSizeValue.x * HALF;
        sizeZ = s * m_ForceChangeSizeValue.z * HALF;
    } else if (const Ptr<BoxHitEvent> box = m_HitEvent.As<BoxHitEvent>()) {
        // Position and centre are both in the owner's frame, so they are added first and turned
        // together.
        offset = ownerRotation * (box->Position() + box->Center());
        rotation = ownerRotation * Quaternion::Euler(box->Rotate());
        // The box's size is its full width, of which the decal's scale takes half: a width of 4 at
        // an owner scale of 1.5 gives 1.5 * 4 * 0.5 = 3.
        sizeX = s * box->Size().x * HALF;
        sizeZ = s * box->Size().z * HALF;
    }
    const float time = m_IsSequenceEventTimeLeft ? GetTotalTime() : m_TimeLeft;
    Ptr<AttackAlertModule> module;
    if (!TryGetModule(module))
        return;
    // The height scale is fixed at 1, so the y of the box's size plays no part.
    const Ptr<AttackAlertEffect> slot =
        module->StartBoxSlert(transform->Position() + offset, {sizeX, 1, sizeZ}, rotation, time, true, {});
    const Ptr<AttackAlertEffectMap> map = EffectMapOf(
        PropertyId(EFFECT_LIST), true, [this](PropertyId key, Value value) { SetValue(key, value); },
        [this](PropertyId key, Ptr<AttackAlertEffectMap>& out) { return TryResolve(key, out); });
    map->effects.emplace_back(this, slot);
}

void BoxAttackAlertEvent::End() {
    Ptr<AttackAlertEffectMap> map;
    TryResolve(PropertyId(EFFECT_LIST), map);
    EndAlertOf(*this, map);
}

// ---- Flick skills ----

void AttackEffectModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    // Without a graphics manager there is no material, and the duration keeps its initial value.
    if (GraphicsManager::IsValid()) {
        const GraphicsManager& graphics = *GraphicsManager::I();
        if (graphics.GlobalConfig())
            m_FlickSkillEffectMaxDuration = graphics.GlobalConfig()->playFlickSkillDuration;
        m_Material = graphics.LoadCommonAsset<Material>(MATERIAL_ASSET_NAME);
    }
    m_Subscription = character.onPlayActionWithModel.Subscribe(this, &AttackEffectModule::OnPlaySkill);
}

void AttackEffectModule::SetEnableFlickEffect(bool enable) {
    // A second flick during the effect stops here, so the material is not set again and only the
    // time starts over.
    if (enable == m_EnableFlickSkillEffect)
        return;
    // Changed even when there is no renderer or material, so that Update() still counts down and
    // turns the effect off.
    m_EnableFlickSkillEffect = enable;
    const Ptr<CharacterRenderer> renderer = m_Character ? m_Character->GetCharacterRenderer() : nullptr;
    if (!renderer)
        return;
    if (enable) {
        if (m_Material)
            renderer->SetMaterialWithoutTexture(m_Material);
    } else {
        renderer->ResetMaterial();
    }
}

void AttackEffectModule::OnPlaySkill(const Ptr<ISkillModel>& skill) {
    if (!skill)
        return;
    const ComboCommandType command = skill->GetCommandType();
    // Only the four flick commands go on; other skills leave a running effect as it is.
    if (command != ComboCommandType::FlickForward && command != ComboCommandType::FlickLeft &&
        command != ComboCommandType::FlickRight && command != ComboCommandType::FlickBack)
        return;
    const Ptr<PlayerSkillStatusModel> status = skill->PlayerSkillStatus();
    const int rank = status ? status->Rank : 0;
    // Holds addresses, so each hash is read when a skill is played and not when the table is
    // built.
    static constexpr std::array<const int*, 3> BURSTS = {&InGameEffectDefine::FLICK_SKILL_ACCEPT_SUCCESS_1_HASH,
                                                         &InGameEffectDefine::FLICK_SKILL_ACCEPT_SUCCESS_2_HASH,
                                                         &InGameEffectDefine::FLICK_SKILL_ACCEPT_SUCCESS_3_HASH};
    // Rank 1 takes entry 0 and rank 3 entry 2. Rank 0, as for a skill without a status, or 4 gives
    // no burst, but the material below still changes.
    if (rank >= 1 && rank <= 3 && *BURSTS[static_cast<size_t>(rank - 1)] != -1 && EffectManager::IsValid()) {
        if (const EffectLease burst = EffectManager::I()->GetEffect(*BURSTS[static_cast<size_t>(rank - 1)])) {
            // Hangs on the sub-character's node if there is one, otherwise on the character
            // itself, and sits at that parent's origin.
            const Handle<Transform> sub = m_Character->Transforms()->SubCharacter();
            burst->GetTransform()->SetParent(sub ? sub : m_Character->GetTransform(), KeepPose::Local);
            burst->GetTransform()->SetLocalPosition(Vector3::Zero());
            burst->GetTransform()->SetLocalRotation(Quaternion::Identity());
            burst->Play();
        }
    }
    // Starts over and does not add up: with a maximum of 2 seconds, a flick at 0.5 left gives 2,
    // not 2.5.
    m_FlickSkillEffectTimeLeft = m_FlickSkillEffectMaxDuration;
    SetEnableFlickEffect(true);
}

void AttackEffectModule::Update() {
    if (!m_EnableFlickSkillEffect)
        return;
    // Runs only while the effect is on, and reaching zero puts the renderer's material back
    // through SetEnableFlickEffect().
    m_FlickSkillEffectTimeLeft -= Clock::DeltaTime();
    if (m_FlickSkillEffectTimeLeft <= 0)
        SetEnableFlickEffect(false);
}

} // namespace Velk
