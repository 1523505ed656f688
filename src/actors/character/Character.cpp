#include "actors/character/Character.h"

#include "actors/assembly/CharacterResource.h"
#include "actors/assembly/VelkRandom.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/LoopEndHandle.h"
#include "actors/character/ModuleRoles.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/PlayerController.h"
#include "actors/control/Step.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/hate/HateModule.h"
#include "actors/lookat/LookAtNearCharacter.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/RootMotion.h"
#include "actors/movement/Speed.h"
#include "actors/skills/ExtremeSkill.h"
#include "actors/targeting/Targeting.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/CharacterHitHandler.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/damage/Blow.h"
#include "combat/damage/Damage.h"
#include "combat/damage/Dead.h"
#include "combat/damage/Stagger.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/GrantEnchant.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "combat/status/StatusRevision.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Prefetch.h"
#include "engine/core/containers/LentVector.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentSteps.h"
#include "presentation/sequences/SequenceEvent.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

namespace {

constexpr int DEFAULT_VARIATION = -1;
constexpr float MIN_TARGET_RADIUS = 1;

bool IsMoveKey(MotionKey key) {
    return key == MotionKey::WalkForward || key == MotionKey::WalkLeft || key == MotionKey::WalkRight ||
           key == MotionKey::WalkBack || key == MotionKey::Run;
}

bool IsTurnKey(MotionKey key) {
    return key == MotionKey::TurnLeft || key == MotionKey::TurnRight;
}

bool IsAttackSpeedUp(const Ptr<ISkillModel>& skill) {
    return skill && skill->IsAttackSpeedUp();
}

/// A character telling its modules that it is destroyed. The modules that its notices detach are kept here until the
/// notices end, so that a module met in the pass's copy of the list is either still listed or kept, never freed and
/// never another in its place. A character destroyed by another's notice has a pass of its own, inside that one.
class DestroyPass {
public:
    DestroyPass(const Character& character, std::vector<Ptr<CharacterModule>>& detached)
        : m_Character(&character), m_Detached(&detached), m_Outer(std::exchange(current, this)) {}
    DestroyPass(const DestroyPass&) = delete;
    DestroyPass& operator=(const DestroyPass&) = delete;
    ~DestroyPass() { current = m_Outer; }

    /// Keeps the module while the character's own pass runs.
    static void Keep(const Character& character, const Ptr<CharacterModule>& module) {
        for (DestroyPass* pass = current; pass; pass = pass->m_Outer)
            if (pass->m_Character == &character) {
                pass->m_Detached->push_back(module);
                return;
            }
    }

private:
    static inline thread_local DestroyPass* current = nullptr;

    const Character* m_Character;
    std::vector<Ptr<CharacterModule>>* m_Detached;
    DestroyPass* m_Outer;
};

} // namespace

void Character::ResetGroundingSlope() {
    if (!m_Module)
        return;
    if (const Ptr<GroundingSlopeModule>& slope = m_Module->GroundingSlopeModule.Module())
        slope->ForceResetSlopeValue();
}

void Character::DoStableBone() {
    GetCharacterRenderer()->DoStableBone();
}

Character::Character()
    : m_Targeting(Make<Targeting>()), m_SequencePlayer(Make<Velk::SequencePlayer>()),
      m_RootMotion(Make<Velk::RootMotion>()), m_Physics(Make<CharacterPhysics>()),
      m_CharacterTransform(Make<CharacterTransform>()), m_CharacterRenderer(Make<CharacterRenderer>()),
      m_EffectPlayer(Make<CharacterEffectPlayer>()), m_LoopEndHandle(Make<LoopEndHandle>()) {
    m_ModuleList.reserve(32);
    m_ModuleLookups.reserve(16);
    m_TickModule.StirOnChange(m_QuietAtRevision);
    AskAheadOfSteps();
}

Character::~Character() = default;

void Character::WhenCreated() {
    m_CharacterRenderer->SetOwner(Handle<Character>(this));
    m_RootTransform = Component::GetTransform();
    m_CharacterController = GetComponent<Engine::CharacterController>();
    m_CharacterTransform->SetRoot(Component::GetTransform());
    m_Physics->SetTransform(Component::GetTransform());
}

// Assembly.

void Character::InitFields() {
    m_Module = std::make_unique<CharacterOptionalModule>(*this);
    m_Look = Make<Velk::LookDirection>();
    AttachModule(m_Look);
    m_AttackCollision = Make<Velk::AttackCollision>();
    AttachModule(m_AttackCollision);
    m_Damage = Make<Velk::Damage>();
    AttachModule(m_Damage);
    m_DamageCut = Make<Velk::DamageCut>();
    AttachModule(m_DamageCut);
    m_Heal = Make<Velk::Heal>();
    AttachModule(m_Heal);
    const auto grantEnchant = Make<Velk::GrantEnchant>();
    m_GrantEnchant = grantEnchant;
    AttachModule(grantEnchant);
    m_Down = Make<Velk::Down>();
    AttachModule(m_Down);
    m_Fall = Make<Velk::Fall>();
    AttachModule(m_Fall);
    m_Speed = Make<Velk::Speed>();
    AttachModule(m_Speed);
    m_SuperArmor = Make<Velk::SuperArmor>();
    AttachModule(m_SuperArmor);
    m_MoveToAnimationCurve = Make<Velk::MoveToAnimationCurve>();
    AttachModule(m_MoveToAnimationCurve);
    m_Bullet = Make<BulletLauncher>();
    m_CharacterHitHandler = Make<CharacterHitHandler>();
}

void Character::Initialize() {
    const Handle<Character> self(this);
    MarkFrameLinesStale();
    m_SequenceEndCallback = Make<SequenceEndCallbackRegistry>(m_SequencePlayer);
    // The player, physics and speed are the character's own and go with it: their callbacks name it as their owner,
    // which is gone once it is destroyed, and need no subscription to undo.
    m_SequencePlayer->onPlay.Add(this, &Character::OnPlaySequence);
    const Handle<Animator> animator = MainAnimator();
    if (!m_RootMotionHandler && animator) {
        // A model that already carries a relay, one of its template or of an earlier owner, keeps that one.
        m_RootMotionHandler = animator->GetSceneObject()->GetComponent<RootMotionHandler>();
        if (!m_RootMotionHandler)
            m_RootMotionHandler = animator->GetSceneObject()->AddComponent<RootMotionHandler>();
        m_RootMotionHandler->SetHandler(Weak<IRootMotionHandler>(this));
    }
    m_SequencePlayer->SetObject(SequenceObjectName::Character(), Value(self));
    m_SequencePlayer->SetObject(SequenceObjectName::EffectPlayer(), Value(m_EffectPlayer));
    m_SequencePlayer->SetObject(SequenceObjectName::Random(), Value(m_Random));
    m_Physics->Initialize(m_CharacterController);
    m_Physics->onGrounded.Add(this, [this] { onGrounded.Invoke(); });
    m_Physics->onUnGround.Add(this, [this] { onUnGround.Invoke(); });
    m_LoopEndHandle->Initialize(self);
    m_RootMotion->Initialize(animator);
    m_AttackCollision->AddHitHandler(m_CharacterHitHandler);
    m_CharacterRenderer->SetCameraFadeEnabled(true);
    m_Speed->onChangeAttackSpeed.Add(this, [this](float) { ChangeAttackSpped(); });
    m_Speed->onChangeMoveSpeed.Add(this, [this](float) { ChangeMoveSpeed(); });
    m_Speed->onChangeSequenceSpeed.Add(this, [this](float) { ChangeSequenceSpeed(); });
    m_EffectPlayer->SetChangeSequenceEvent(*this);
}

void Character::SetParameter(const Ptr<CharacterStatus>& status, const Ptr<CharacterParameter>& parameter,
                             const Ptr<Velk::EnchantStatus>& enchantStatus) {
    const Handle<Character> self(this);
    m_Status = status;
    m_Parameter = parameter;
    m_UniqueId = parameter ? parameter->UniqueId : 0;
    // A status effect list that is replaced takes its module off this character: a pooled enemy gets a new list
    // each time it appears.
    if (m_EnchantStatus && m_EnchantStatus != enchantStatus)
        m_EnchantStatus->Reboot(nullptr);
    if (enchantStatus) {
        m_EnchantStatus = enchantStatus;
        m_EnchantStatus->Reboot(self);
        if (parameter && parameter->Type() == CharacterParameter::CharacterType::Player)
            if (const Handle<PlayerController> controller = GetPlayerController())
                m_EnchantStatus->SetPlayerCtrl(controller);
    } else {
        m_EnchantStatus = Make<Velk::EnchantStatus>(self);
    }
    StirFrameStep();
    if (m_Status)
        m_Status->SetEnchantStatus(m_EnchantStatus);
    if (parameter && parameter->GroupType != m_GroupType) {
        m_GroupType = parameter->GroupType;
        if (CharacterManager::IsValid())
            CharacterManager::I()->OnGroupChanged(self);
    }
    TellHateItsOwner();
    if (m_CharacterHitHandler)
        m_CharacterHitHandler->Initialize(self, m_CharacterTransform->Root(), m_Status);
    m_CharacterRenderer->SetAura(parameter && parameter->Category() == MonsterCategory::Rare);
    StatusRevision::Raise();
}

void Character::SetResource(Ptr<CharacterResource> resource) {
    m_Resource = std::move(resource);
}

// Module registry.

void Character::RegisterRoles(const Ptr<CharacterModule>& module, const ModuleRoles& roles) {
    if (ITickModule* const tick = roles.Find<ITickModule>(*module)) {
        m_TickModule.Add(module, *tick);
        if (const std::uint8_t states = StatesOf(*module))
            m_TickModule.Watch(*module, states);
    }
    if (m_Damage) {
        if (auto pre = roles.Get<IPreDamageHandleModule>(module))
            m_Damage->AddPreHandler(pre);
        if (auto handler = roles.Get<IDamageHandleModule>(module))
            m_Damage->AddHandler(handler, roles.Plays<IDamageModifier>());
    }
    if (m_Heal)
        if (auto handler = roles.Get<IHealHandleModule>(module))
            m_Heal->AddHandler(handler);
    if (auto handler = roles.Get<IEnchantHandleModule>(module)) {
        if (!m_EnchantStatus)
            throw InvalidOperationException(
                "A status-effect handler is attached before the character's status effects");
        m_EnchantStatus->AddHandler(handler);
    }
}

std::uint8_t Character::StatesOf(const CharacterModule& module) const {
    std::uint8_t states = 0;
    if (m_Module && m_Module->Blow.Module().Get() == &module)
        states |= BLOW_STATE;
    if (m_Stagger.Get() == &module)
        states |= STAGGER_STATE;
    if (m_Module && m_Module->Step.Module().Get() == &module)
        states |= STEP_STATE;
    return states;
}

void Character::UnregisterRoles(const Ptr<CharacterModule>& module) {
    const ModuleRoles roles = ModuleRoles::Of(*module);
    if (roles.Plays<ITickModule>())
        m_TickModule.Remove(*module);
    if (m_Damage) {
        if (const auto* pre = roles.Find<IPreDamageHandleModule>(*module))
            m_Damage->RemovePreHandler(*pre);
        if (const auto* handler = roles.Find<IDamageHandleModule>(*module))
            m_Damage->RemoveHandler(*handler);
    }
    if (m_Heal)
        if (const auto* handler = roles.Find<IHealHandleModule>(*module))
            m_Heal->RemoveHandler(*handler);
    if (m_EnchantStatus)
        if (const auto* handler = roles.Find<IEnchantHandleModule>(*module))
            m_EnchantStatus->RemoveHandler(*handler);
}

void Character::AttachModule(const Object& owner, CharacterModule& module, const ModuleRoles& roles) {
    // A module that is not attached is in no tick list: its switch takes the default without telling one.
    module.StoreActive(module.m_DefaultActiveState);
    Ptr<CharacterModule> attached(&owner, &module);
    RegisterRoles(attached, roles);
    m_ModuleList.push_back(std::move(attached));
    m_ModuleLookups.clear();
    MarkFrameLinesStale();
    module.NotifyAttach(*this);
}

void Character::DetachModule(const Ptr<CharacterModule>& module) {
    if (!module)
        return;
    DestroyPass::Keep(*this, module);
    UnregisterRoles(module);
    std::erase(m_ModuleList, module);
    m_ModuleLookups.clear();
    MarkFrameLinesStale();
    module->NotifyDetach();
}

void Character::AttachDead(const Ptr<Velk::Dead>& deadModule) {
    if (m_Dead) {
        ReleaseDead();
        DetachModule(m_Dead);
    }
    m_Dead = deadModule;
    AttachModule(m_Dead);
    m_IsDead = m_Dead->IsActive();
    // Its callbacks name the character, which drops them when it replaces the module: no subscription to make and undo.
    m_Dead->onActivate.Add(this, &Character::OnDeadActivated);
    // The death switching off is the revive: the hate tables, which dropped the character when it fell, take it back.
    m_Dead->onDeactivate.Add(this, [this] {
        m_IsDead = false;
        onRevive.Invoke();
    });
}

void Character::ReleaseDead() {
    m_Dead->onActivate.RemoveAll(this);
    m_Dead->onDeactivate.RemoveAll(this);
}

void Character::AttachHate(const Ptr<HateModule>& hate) {
    if (m_Hate)
        DetachModule(m_Hate);
    m_Hate = hate;
    TellHateItsOwner();
    AttachModule(m_Hate);
}

void Character::TellHateItsOwner() {
    if (m_Hate)
        m_Hate->SetOwnerIdentity(m_UniqueId, m_GroupType);
}

void Character::SetGroupType(CharacterGroup group) {
    m_GroupType = group;
    TellHateItsOwner();
}

void Character::AttachStagger(const Ptr<Velk::Stagger>& staggerModule) {
    if (m_Stagger)
        DetachModule(m_Stagger);
    m_Stagger = staggerModule;
    AttachModule(m_Stagger);
}

void Character::AttachInvincibleModule(const Ptr<Velk::InvincibleModule>& invincibleModule) {
    if (m_InvincibleModule)
        DetachModule(m_InvincibleModule);
    m_InvincibleModule = invincibleModule;
    AttachModule(m_InvincibleModule);
}

Ptr<CharacterModuleBackupValue> Character::CreateCharacterModuleBackupValue() {
    auto backup = Make<CharacterModuleBackupValue>();
    for (const Ptr<CharacterModule>& module : m_ModuleList)
        module->OnCreateBackupValue(*backup);
    return backup;
}

void Character::ReturnCharacterModuleBackupValue(const Ptr<CharacterModuleBackupValue>& backup) {
    if (!backup)
        return;
    for (const Ptr<CharacterModule>& module : m_ModuleList)
        module->OnReturnBackupValue(*backup);
}

// Frame.

void Character::UpdateStep() {
    // The transforms and the renderer are made with the character and never replaced: known to be there.
    CharacterTransform& transforms = m_CharacterTransform.Known();
    // Most frames of a crowd find nothing for the parts, which one word tells against the status revision that would
    // wake a sleeping tick module, and the root placed: the step then makes no call but the blink's, and keeps no
    // registers for one.
    if (m_QuietAtRevision != StatusRevision::Current() || !transforms.UpdatesWithoutResolving()) [[unlikely]]
        return UpdateStepParts();
    transforms.Update();
    if (m_RendererBlinks)
        m_CharacterRenderer.Known().Update();
}

void Character::UpdateStepParts() {
    if (m_FrameLinesStale)
        GatherFrameLines();
    // Most frames find the queue and the timer empty: neither is called then.
    if (m_CommandQueue.Count() != 0)
        m_CommandQueue.Execute(*this);
    if (m_TickModule.HasRunnable())
        m_TickModule.Update();
    m_CharacterTransform.Known().Update();
    if (m_EventTimer.Count() != 0)
        m_EventTimer.Update(Engine::Clock::DeltaTime());
    if (m_HasEnchantWork && m_EnchantStatus)
        m_EnchantStatus->Update();
    if (m_RendererBlinks)
        m_CharacterRenderer.Known().Update();
    // As the parts stand once all have run: what any of them started waits for the next frame step, which looks.
    m_QuietAtRevision = HasWorkBesidesTicks() ? 0 : m_TickModule.QuietAtRevision();
}

void Character::PrefetchStep(Engine::ComponentStep step, int depth) const {
    if (step != Engine::ComponentStep::Update)
        return;
    if (depth == 0) {
        // The lines that the frame step reads, from the start to its quiet revision after the timer, and the
        // addresses.
        Engine::PrefetchBytes(this, static_cast<std::size_t>(reinterpret_cast<const char*>(&m_QuietAtRevision + 1) -
                                                             reinterpret_cast<const char*>(this)));
        Engine::PrefetchBytes(&m_FrameLines, sizeof(m_FrameLines) + sizeof(m_StepLines));
    } else {
        Engine::Prefetch(m_FrameLines);
        Engine::Prefetch(m_StepLines);
        m_CommandQueue.Prefetch();
    }
}

void Character::GatherFrameLines() {
    m_FrameLinesStale = false;
    std::span<const void*> free(m_FrameLines);
    std::span<const void*> step(m_StepLines);
    const auto add = [&free](const void* address) {
        if (address && !free.empty()) {
            free.front() = address;
            free = free.subspan(1);
        }
    };
    const auto addTwo = [&add](const void* address) {
        add(address);
        if (address)
            add(static_cast<const char*>(address) + Engine::CACHE_LINE);
    };
    // What the root motion reads, which the animator asks for too; then what the frame step reads besides, its tick
    // modules first.
    addTwo(m_RootTransform.Address());
    add(m_CharacterController.Identity());
    add(m_RootMotion.Get());
    add(m_Look.Get());
    add(m_SequencePlayer.Get());
    if (const CharacterPhysics* physics = m_Physics.Get())
        free = free.subspan(physics->MoveAddresses(free.first(std::min<std::size_t>(free.size(), 4))));
    add(m_CharacterTransform.Get());
    std::ranges::fill(free, this);
    free = step;
    add(m_TickModule.Entries());
    free = free.subspan(m_TickModule.RunnableAddresses(free));
    add(m_Speed.Get());
    if (m_SequencePlayer)
        add(reinterpret_cast<const char*>(m_SequencePlayer.Get()) + Engine::CACHE_LINE);
    free = free.subspan(m_TickModule.AheadAddresses(free));
    std::ranges::fill(free, this);
}

void Character::AfterFrameStep() {
    // Only a look-at works here. Without one on, the character leaves the step, which the look-at takes it back to
    // when it is attached or switched on.
    if (m_Module && m_Module->LookAtNearCharacter.IsActive())
        m_Module->LookAtNearCharacter.Module()->AfterFrame();
    else
        Engine::PauseStep(*this, Engine::ComponentStep::AfterFrame);
}

void Character::WhenEnabled() {
    if (m_EnchantStatus)
        m_EnchantStatus->SetActive(true);
}

void Character::WhenDisabled() {
    if (m_EnchantStatus)
        m_EnchantStatus->SetActive(false);
}

void Character::WhenDestroyed() {
    m_SequencePlayer->Dispose();
    m_EffectPlayer->Clear();
    m_CharacterRenderer->Dispose();
    // The hate module leaves the list and hears of its detach, which tells its opponents; the tick and handler lists,
    // which no frame or hit of a destroyed character reaches, keep it until they go with the character.
    if (m_Hate) {
        std::erase(m_ModuleList, m_Hate);
        m_ModuleLookups.clear();
        m_Hate->NotifyDetach();
    }
    if (m_Module && m_Module->LookAtNearCharacter.IsAttached())
        m_Module->LookAtNearCharacter.Detach();
    // Over a copy, in a lent list: a destroy notice may detach another module, which is then not told, and one that a
    // notice attaches is not told either. The copy holds the modules' addresses alone, counting no reference to them:
    // the pass keeps what its notices detach. While no notice changes the list, each module is found where the one
    // before it was, and the list is searched only after a change.
    Engine::LentVector<CharacterModule*> modules;
    modules->reserve(m_ModuleList.size());
    for (const Ptr<CharacterModule>& module : m_ModuleList)
        modules->push_back(module.Get());
    Engine::LentVector<Ptr<CharacterModule>> detached;
    const DestroyPass pass(*this, *detached);
    std::size_t expected = 0;
    for (CharacterModule* const module : *modules) {
        if (expected >= m_ModuleList.size() || m_ModuleList[expected].Get() != module) {
            const auto found =
                std::find_if(m_ModuleList.begin(), m_ModuleList.end(),
                             [module](const Ptr<CharacterModule>& listed) { return listed.Get() == module; });
            if (found == m_ModuleList.end())
                continue;
            expected = static_cast<std::size_t>(found - m_ModuleList.begin());
        }
        ++expected;
        module->NotifyDestroy();
    }
    onChangeCurrentSequence = nullptr;
    if (m_Resource)
        m_Resource->Dispose();
    m_CharacterTransform->Release();
    if (m_Dead)
        m_Dead->onActivate.RemoveAll(this);
    m_CommandQueue.Clear();
    m_EventTimer.Clear();
}

void Character::OnRootMotion() {
    if (!m_CharacterController || !m_CharacterController->IsEnabled())
        return;
    m_Physics->FollowRootMotion(*this);
}

void Character::OnPlaySequence(MotionKey key) {
    ++m_PlayNotices;
    // An immediate play told of its key already, when its notice waits for the end of the animation step.
    const bool told = m_KeyToldAhead == key;
    m_KeyToldAhead = MotionKey::None;
    if (told)
        m_CurrentSequenceType = key;
    else
        SetCurrentSequenceType(key);
    m_CharacterTransform->UpdateAttachmentObjects(MainAnimator());
}

void Character::OnDeadActivated() {
    m_IsDead = true;
    ResetEnchant();
    for (const Ptr<CharacterModule>& module :
         std::vector<Ptr<CharacterModule>>(m_ModuleList.begin(), m_ModuleList.end()))
        module->NotifyDied();
    m_Targeting->UnsetTarget();
    onDied.Invoke();
}

void Character::SetStop(bool stop) {
    if (stop) {
        m_SequencePlayer->Pause();
        m_EffectPlayer->Pause();
    } else {
        m_SequencePlayer->Resume();
        m_EffectPlayer->Resume();
    }
    if (m_RootMotionHandler)
        m_RootMotionHandler->SetEnabled(!stop);
    SetEnabled(!stop);
}

void Character::Reset() {
    ResetEnchant();
    for (const Ptr<CharacterModule>& module :
         std::vector<Ptr<CharacterModule>>(m_ModuleList.begin(), m_ModuleList.end()))
        module->NotifyReset();
    // A character taken back for reuse, as the enemy pool does, starts its next life aiming at nothing.
    if (m_Targeting->HasTarget())
        m_Targeting->UnsetTarget();
    m_EffectPlayer->Clear();
    m_SequencePlayer->Reset();
    m_CharacterRenderer->ResetForReuse();
    onReset.Invoke();
}

// State.

CharacterParameter::CharacterType Character::CharacterType() const {
    return m_Parameter ? m_Parameter->Type() : CharacterParameter::CharacterType::Player;
}

Handle<Animator> Character::MainAnimator() const {
    return m_SequencePlayer->MainAnimator();
}

Handle<PlayerController> Character::GetPlayerController() const {
    return GetComponent<PlayerController>();
}

bool Character::HasDetailParts() const {
    // Asked of every enemy in every frame; the parts change only with a status revision.
    if (const std::uint64_t revision = StatusRevision::Current(); m_DetailPartsRevision != revision) {
        m_HasDetailParts = m_Status && m_Status->HasRegionTransforms();
        m_DetailPartsRevision = revision;
    }
    return m_HasDetailParts;
}

bool Character::IsGrounded() const {
    return m_Physics->IsGrounded;
}

CharacterState Character::State() const {
    // The switches of the blow, stagger and step modules are read from the tick list's mirror of them.
    const std::uint8_t states = m_TickModule.WatchedActive();
    if (states & BLOW_STATE)
        return CharacterState::Blow;
    if (IsDead())
        return CharacterState::Dead;
    if (states & STAGGER_STATE)
        return m_Stagger->CurrentStaggerType() == StaggerType::Big ? CharacterState::BigWince : CharacterState::Wince;
    const MotionKey key = m_CurrentSequenceType;
    if (key == MotionKey::Break)
        return CharacterState::BigWince;
    if (Velk::IsDown(key))
        return CharacterState::Down;
    if (Velk::IsFall(key))
        return CharacterState::Fall;
    if (states & STEP_STATE)
        return CharacterState::Step;
    if (key == MotionKey::Attack || key == MotionKey::OptionSkill)
        return CharacterState::Attack;
    if (key == MotionKey::Run && m_SequencePlayer->CurrentClipIsLooping())
        return CharacterState::Move;
    if (key == MotionKey::WalkForward || key == MotionKey::WalkLeft || key == MotionKey::WalkRight ||
        key == MotionKey::WalkBack)
        return CharacterState::Move;
    if (key == MotionKey::ChangeIn || key == MotionKey::ChangeOut)
        return CharacterState::Change;
    return CharacterState::Idle;
}

void Character::PlayExtremeSkill() {
    if (const Ptr<Velk::ExtremeSkill> extreme = m_Module ? m_Module->ExtremeSkill.Module() : nullptr)
        extreme->PlayExtremeSkill();
}

bool Character::CanAttack() const {
    const CharacterState state = State();
    return (canTransitionToNextAttack || state == CharacterState::Idle || state == CharacterState::Move) &&
           !willUnControllable;
}

bool Character::CanMove() const {
    const CharacterState state = State();
    return (canTransitionToMove || state == CharacterState::Idle || state == CharacterState::Move) &&
           !willUnControllable;
}

bool Character::IsControllableState() const {
    const CharacterState state = State();
    return (state == CharacterState::Idle || state == CharacterState::Move) && !willUnControllable;
}

bool Character::IsInvincible() const {
    if (!m_InvincibleModule)
        return false;
    return m_InvincibleModule->IsInvincible() || (m_EnchantStatus && m_EnchantStatus->IsInvincible());
}

void Character::Kill() {
    if (m_Status)
        m_Status->SetHp(0);
    ClearCommand();
    if (m_Dead)
        m_Dead->Activate(DeadReason::Damage);
}

void Character::FullRecoverHp() {
    if (m_Status)
        m_Status->SetHp(m_Status->HpMax());
}

void Character::FullRecoverSp() {
    if (m_Status)
        m_Status->SetSp(m_Status->SpMax());
}

int Character::GetCurrentMaxHp() const {
    if (!m_Status)
        return 0;
    if (m_Parameter && m_Parameter->Type() == CharacterParameter::CharacterType::Enemy) {
        if (const Ptr<EnemyParameter> enemy = m_Parameter.As<EnemyParameter>();
            enemy && enemy->GetBehaviorChangeTimingCount() > 0) {
            const int count = enemy->GetCurrentBehaviorChangeCount(m_Status->Hp());
            if (count > 0)
                return enemy->GetBehaviorChangeHpValue(count);
        }
    }
    return m_Status->HpMax();
}

void Character::ResetEnchant() {
    if (m_EnchantStatus)
        m_EnchantStatus->Reset();
}

// Motion.

void Character::SetCurrentSequenceType(MotionKey key) {
    m_CurrentSequenceType = key;
    onChangeCurrentSequence.Invoke();
}

bool Character::PlayAnimation(MotionKey key, int parameter, int startSequenceIndex, bool immediate, float startTime,
                              Action<> onComplete, Action<> onCancel) {
    if (parameter == DEFAULT_VARIATION)
        parameter = static_cast<int>(GetDefaultMotionValiation());
    if (key == MotionKey::Attack && CharacterType() == CharacterParameter::CharacterType::OptionMonster)
        key = MotionKey::OptionSkill;
    bool played;
    m_KeyToldAhead = MotionKey::None;
    if (immediate) {
        // The key is set at once, and told once: by the play notice when it came at once, else here.
        const std::uint32_t notices = m_PlayNotices;
        played = m_SequencePlayer->PlayImmediate(key, parameter, startSequenceIndex, startTime);
        if (played && m_PlayNotices == notices) {
            SetCurrentSequenceType(key);
            m_KeyToldAhead = key;
        }
    } else {
        played = m_SequencePlayer->Play(key, parameter, startSequenceIndex, startTime);
    }
    // Registered only after the play was accepted: registered before, a cancel of a running motion of the same key
    // would settle them at once, and a refused play would leave them for a later motion to settle.
    if (played && (onComplete || onCancel) && m_SequenceEndCallback)
        m_SequenceEndCallback->Add(key, std::move(onComplete), std::move(onCancel));
    return played;
}

void Character::ApplySequenceSpped(MotionKey motionKey, bool isAttackSpeedUp, bool isUpdate) {
    float speed;
    if (motionKey == MotionKey::Attack && isAttackSpeedUp)
        speed = GetAttackSpeed();
    else if (IsMoveKey(motionKey) || IsTurnKey(motionKey))
        speed = GetMoveSpeed();
    else
        speed = GetBaseAnimationSpeed();
    if (isUpdate)
        m_SequencePlayer->UpdateSpeed(speed);
    else
        m_SequencePlayer->SetSpeed(speed);
}

void Character::PlayAction(MotionKey motionKey, int parameter, bool isImmediate, Action<> onComplete) {
    onPrePlayAction.Invoke(motionKey);
    ApplySequenceSpped(motionKey, false, false);
    PlayAnimation(motionKey, parameter, 0, isImmediate, 0, std::move(onComplete), nullptr);
    onPlayAction.Invoke(motionKey, parameter);
}

void Character::PlayAttackAction(MotionKey motionKey, int attackIndex, int startSequenceIndex,
                                 const Ptr<ISkillModel>& skill) {
    onPrePlayAction.Invoke(motionKey);
    onPrePlayAttack.Invoke(skill);
    ApplySequenceSpped(motionKey, IsAttackSpeedUp(skill), false);
    m_SequencePlayer->SetObject(PropertyId("CurrentActionItem"), Value(skill));
    if (PlayAnimation(motionKey, attackIndex, startSequenceIndex, false, 0, nullptr, nullptr))
        TakeAttackSkill(motionKey, skill, nullptr);
    onPlayAction.Invoke(motionKey, attackIndex);
}

void Character::TakeAttackSkill(MotionKey key, const Ptr<ISkillModel>& skill, Action<> onEnd) {
    // Only an action that plays becomes the one playing now: a refused one would stay the attack's skill, with no end
    // to clear it.
    m_NowAttackSkill = skill;
    if (!m_SequenceEndCallback)
        return;
    // One entry, as one end of the motion settles one. The skill is cleared before the caller hears, so that an
    // action that the caller plays next keeps its own.
    const Action<> end(this, [this, onEnd = std::move(onEnd)] {
        m_NowAttackSkill = nullptr;
        onEnd.Invoke();
    });
    m_SequenceEndCallback->Add(key, end, end);
}

bool Character::PlaySkillByName(const Ptr<ISkillModel>& skill, const PlayerSkillStatusModel& status, int index,
                                bool isImmediate, float startTime, Action<> onComplete) {
    m_SequencePlayer->SetObject(PropertyId("CurrentActionItem"), Value(skill));
    // By its own name: a replacement of the attack key, such as a hyper mode's, does not take the skill's place.
    if (!m_SequencePlayer->Play(MotionKey::Attack, 0, status.GetMotionName(), index, isImmediate, startTime))
        return false;
    ApplySequenceSpped(MotionKey::Attack, IsAttackSpeedUp(skill), true);
    TakeAttackSkill(MotionKey::Attack, skill, std::move(onComplete));
    return true;
}

void Character::PlayAction(const Ptr<ISkillModel>& skillSlot, bool lookToTarget, bool isImmediate, int index,
                           float startTime, Action<> onComplete) {
    onPrePlayAction.Invoke(MotionKey::Attack);
    onPrePlayAttack.Invoke(skillSlot);
    if (lookToTarget)
        LookToTargetDirection();
    const Ptr<PlayerSkillStatusModel> status = skillSlot ? skillSlot->PlayerSkillStatus() : nullptr;
    const bool played =
        status && PlaySkillByName(skillSlot, *status, index, isImmediate, startTime, std::move(onComplete));
    // A skill that pays its SP by itself (a long tap's module) is not charged here; nor is a play that was refused.
    if (played && m_Status && !skillSlot->IsSpConsumeManually())
        m_Status->ConsumeSp(m_Status->CalcConsumedSp(*skillSlot));
    onPlayAction.Invoke(MotionKey::Attack, index);
    if (skillSlot)
        onPlayActionWithModel.Invoke(skillSlot);
}

void Character::PlayLongTapAction(const Ptr<ISkillModel>& skillModel,
                                  const Ptr<PlayerSkillStatusModel>& playerSkillStatusModel, Action<> onComplete) {
    onPrePlayAction.Invoke(MotionKey::Attack);
    onPrePlayAttack.Invoke(skillModel);
    if (playerSkillStatusModel)
        PlaySkillByName(skillModel, *playerSkillStatusModel, 0, false, 0, std::move(onComplete));
    onPlayAction.Invoke(MotionKey::Attack, 0);
    if (skillModel)
        onPlayActionWithModel.Invoke(skillModel);
}

void Character::MoveStart(bool run) {
    const MotionKey key = run ? MotionKey::Run : MotionKey::WalkForward;
    ApplySequenceSpped(key, false, false);
    PlayAnimation(key, DEFAULT_VARIATION, 0, false, 0, nullptr, nullptr);
    onMoveStart.Invoke();
}

void Character::MoveUpdate(bool run) {
    const MotionKey key = run ? MotionKey::Run : MotionKey::WalkForward;
    ApplySequenceSpped(key, false, true);
    if (m_CurrentSequenceType != key)
        MoveStart(run);
}

void Character::MoveEnd() {
    m_SequencePlayer->LoopEnd();
    LookDirection(Component::GetTransform()->Forward(), false);
    onMoveEnd.Invoke();
}

void Character::LoopEnd() {
    m_SequencePlayer->LoopEnd();
}

void Character::SetBattleState(bool battle) {
    m_Battle = battle;
    const int variation = static_cast<int>(GetDefaultMotionValiation());
    m_SequencePlayer->SetIdle(MotionKey::Idle, variation);
    if (m_CurrentSequenceType == MotionKey::Run)
        m_SequencePlayer->Play(MotionKey::Run, variation);
    else if (m_CurrentSequenceType == MotionKey::Idle)
        m_SequencePlayer->Play(MotionKey::Idle, variation);
}

float Character::GetAttackSpeed() const {
    return m_Speed ? m_Speed->GetCurrentSequenceSpeedRate() * m_Speed->GetCurrentAttackSpeedRate() : 1;
}

float Character::GetMoveSpeed() const {
    return m_Speed ? m_Speed->GetCurrentSequenceSpeedRate() * m_Speed->GetCurrentMoveSpeedRate() : 1;
}

float Character::GetBaseAnimationSpeed() const {
    return m_Speed ? m_Speed->GetCurrentSequenceSpeedRate() : 1;
}

void Character::SetMoveSpeedrate(float rate) {
    if (m_Speed)
        m_Speed->SetBaseMoveSpeed(rate);
}

void Character::ResetMoveSpeedrate() {
    if (m_Speed)
        m_Speed->ResetBaseMoveSpeed();
}

void Character::ChangeAttackSpped() {
    if (State() == CharacterState::Attack)
        ApplySequenceSpped(MotionKey::Attack, IsAttackSpeedUp(m_NowAttackSkill), true);
}

void Character::ChangeMoveSpeed() {
    if (State() == CharacterState::Move)
        ApplySequenceSpped(MotionKey::Run, false, true);
}

void Character::ChangeSequenceSpeed() {
    switch (State()) {
    case CharacterState::Attack:
        ChangeAttackSpped();
        break;
    case CharacterState::Move:
        ChangeMoveSpeed();
        break;
    default:
        m_SequencePlayer->UpdateSpeed(GetBaseAnimationSpeed());
        break;
    }
}

void Character::LookAt(const Vector3& targetPos) {
    const Handle<Transform> root = Component::GetTransform();
    const Vector3 position = root->Position();
    const Vector3 level(targetPos.x, position.y, targetPos.z);
    const Vector3 direction = level - position;
    if (direction.SqrMagnitude() > 0)
        root->SetRotation(Quaternion::LookRotation(direction));
    LookDirection(direction, false);
}

void Character::LookDirection(const Vector3& direction, bool forceLook) {
    if (m_Look)
        m_Look->SetDirection(direction, forceLook);
}

void Character::LookDirectionImmediately(const Vector3& direction, bool forceLook) {
    if (!m_Look)
        return;
    const bool enableLimit = m_Look->EnableLimit;
    m_Look->EnableLimit = false;
    m_Look->SetDirection(direction, forceLook);
    m_Look->Update();
    const Handle<Transform> root = Component::GetTransform();
    root->SetLocalRotation(root->LocalRotation() * m_Look->GetDeltaRotation());
    m_Look->ClearDeltaRotation();
    m_Look->EnableLimit = enableLimit;
}

void Character::LookToTargetDirection() {
    // From the body: as a target the character may stand where a decoy stands.
    if (m_Targeting->HasTarget())
        LookDirection(m_Targeting->TargetPoint() - m_RootTransform->Position(), false);
}

// Targetable. Each answer reads the character as it is now, checks that it is still there once, and takes no
// reference to anything it reads on the way.

namespace {

/// The decoy that stands in for the character as a target, while its module is active.
TargetableSettingModule* ActiveDecoy(const CharacterOptionalModule* modules) {
    if (!modules)
        return nullptr;
    TargetableSettingModule* decoy = modules->TargetableSettingModule.Module().Get();
    return decoy && decoy->IsActive() ? decoy : nullptr;
}

float TargetRadius(const Engine::CharacterController* controller, const Transform& transform) {
    const float radius = controller ? controller->Radius() : 0;
    return std::max(MIN_TARGET_RADIUS, radius * transform.LocalScale().x);
}

} // namespace

bool Character::IsDestroyedOrGone() const {
    return !GetSceneObject();
}

Ptr<CharacterModule> Character::TargetableSetting() const {
    return ActiveDecoy(m_Module.get());
}

const Handle<Transform>& Character::GetTransform() const {
    const SceneObject* object = GetSceneObject().Get();
    if (!object)
        return NoTransform();
    if (TargetableSettingModule* decoy = ActiveDecoy(m_Module.get()))
        return decoy->GetCamouflageTargetTransform();
    return object->GetTransform();
}

Vector3 Character::GetPosition() const {
    const SceneObject* object = GetSceneObject().Get();
    if (!object)
        return {};
    if (TargetableSettingModule* decoy = ActiveDecoy(m_Module.get()))
        return decoy->GetCamouflagePosition();
    // The held root transform is the scene object's own, read without reading the scene object.
    return m_RootTransform ? m_RootTransform->Position() : object->GetTransform()->Position();
}

Vector3 Character::GetBulletTargetPosition() const {
    const SceneObject* object = GetSceneObject().Get();
    if (!object)
        return {};
    if (TargetableSettingModule* decoy = ActiveDecoy(m_Module.get()))
        return decoy->GetCamouflageBulletPosition();
    return m_Physics->BulletTargetPosition(object->GetTransform()->Position());
}

Handle<Character> Character::GetCharacter() const {
    return Handle<Character>(const_cast<Character*>(this));
}

bool Character::CanTarget() const {
    const SceneObject* object = GetSceneObject().Get();
    if (!object || IsDead() || m_CurrentSequenceType == MotionKey::ChangeOut)
        return false;
    return object->IsActiveInHierarchy();
}

bool Character::CanLookAt() const {
    if (m_Module && m_Module->TargetableSettingModule.IsAttached())
        return m_Module->TargetableSettingModule.Module()->CanLookAt;
    return true;
}

float Character::GetSqrMagnitude(const Vector3& point) const {
    const SceneObject* object = GetSceneObject().Get();
    if (!object)
        return std::numeric_limits<float>::max();
    const Transform& transform = *object->GetTransform();
    const float r = TargetRadius(m_CharacterController.Get(), transform);
    TargetableSettingModule* decoy = ActiveDecoy(m_Module.get());
    const Vector3 position = decoy ? decoy->GetCamouflagePosition() : transform.Position();
    const float dx = std::max(std::abs(position.x - point.x) - r, 0.0f);
    const float dz = std::max(std::abs(position.z - point.z) - r, 0.0f);
    return dx * dx + dz * dz;
}

float Character::GetTargetRadius() const {
    const SceneObject* object = GetSceneObject().Get();
    return object ? TargetRadius(m_CharacterController.Get(), *object->GetTransform()) : 0;
}

float Character::GetTargetUIRadius() const {
    float scale = 1;
    if (m_Parameter)
        if (const Ptr<EnemyParameter> enemy = m_Parameter.As<EnemyParameter>();
            enemy && enemy->TargetUIScaleFactor() > 0)
            scale = enemy->TargetUIScaleFactor();
    return GetTargetRadius() * scale;
}

VELK_REGISTER(Character) {}

} // namespace Velk
