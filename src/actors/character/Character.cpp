#include "actors/character/Character.h"

#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/targeting/Targeting.h"
#include "combat/enchant/EnchantStatus.h"

namespace Velk {

Ptr<CharacterTransform> Character::Transforms() const {
    VELK_PENDING("Character::Transforms");
    return Make<CharacterTransform>();
}

Ptr<CharacterEffectPlayer> Character::EffectPlayer() const {
    VELK_PENDING("Character::EffectPlayer");
    return Make<CharacterEffectPlayer>();
}

Ptr<CharacterRenderer> Character::GetCharacterRenderer() const {
    VELK_PENDING("Character::GetCharacterRenderer");
    return Make<CharacterRenderer>();
}

Handle<Animator> Character::MainAnimator() const {
    VELK_PENDING("Character::MainAnimator");
    return nullptr;
}

Ptr<CharacterStatus> Character::Status() const {
    VELK_PENDING("Character::Status");
    return nullptr;
}

Ptr<Velk::EnchantStatus> Character::GetEnchantStatus() const {
    VELK_PENDING("Character::GetEnchantStatus");
    return Make<Velk::EnchantStatus>();
}

Ptr<CharacterParameter> Character::Parameter() const {
    VELK_PENDING("Character::Parameter");
    return nullptr;
}

CharacterParameter::CharacterType Character::CharacterType() const {
    VELK_PENDING("Character::CharacterType");
    return CharacterParameter::CharacterType::Player;
}

int32_t Character::UniqueId() const {
    VELK_PENDING("Character::UniqueId");
    return 0;
}

CharacterGroup Character::GroupType() const {
    VELK_PENDING("Character::GroupType");
    return CharacterGroup::Player;
}

Handle<PlayerController> Character::GetPlayerController() const {
    VELK_PENDING("Character::GetPlayerController");
    return nullptr;
}

Ptr<Targeting> Character::GetTargeting() const {
    VELK_PENDING("Character::GetTargeting");
    return Make<Targeting>();
}

Ptr<HateModule> Character::Hate() const {
    VELK_PENDING("Character::Hate");
    return nullptr;
}

Ptr<Velk::LookDirection> Character::Look() const {
    VELK_PENDING("Character::Look");
    return nullptr;
}

Ptr<Velk::Speed> Character::GetSpeed() const {
    VELK_PENDING("Character::GetSpeed");
    return nullptr;
}

Ptr<Velk::AttackCollision> Character::GetAttackCollision() const {
    VELK_PENDING("Character::GetAttackCollision");
    return nullptr;
}

Ptr<Velk::Damage> Character::GetDamage() const {
    VELK_PENDING("Character::GetDamage");
    return nullptr;
}

Ptr<Velk::GrantEnchant> Character::GetGrantEnchant() const {
    VELK_PENDING("Character::GetGrantEnchant");
    return nullptr;
}

Ptr<Velk::Dead> Character::GetDead() const {
    VELK_PENDING("Character::GetDead");
    return nullptr;
}

Ptr<CharacterHitHandler> Character::CharacterHit() const {
    VELK_PENDING("Character::CharacterHit");
    return nullptr;
}

Ptr<IBulletLauncher> Character::Bullet() const {
    VELK_PENDING("Character::Bullet");
    return nullptr;
}

bool Character::IsGrounded() const {
    VELK_PENDING("Character::IsGrounded");
    return true;
}

void Character::SetParameter(const Ptr<CharacterStatus>&, const Ptr<CharacterParameter>&,
                             const Ptr<Velk::EnchantStatus>&) {
    VELK_PENDING("Character::SetParameter");
}

void Character::AttachModule(const Ptr<CharacterModule>&) {
    VELK_PENDING("Character::AttachModule");
}

void Character::DetachModule(const Ptr<CharacterModule>&) {
    VELK_PENDING("Character::DetachModule");
}

void Character::EnqueueCommand(const Ptr<CharacterCommand>&) {
    VELK_PENDING("Character::EnqueueCommand");
}

void Character::ClearCommand() {
    VELK_PENDING("Character::ClearCommand");
}

void Character::RegisterEvent(float, std::function<void()>) {
    VELK_PENDING("Character::RegisterEvent");
}

void Character::SetStop(bool) {
    VELK_PENDING("Character::SetStop");
}

void Character::Reset() {
    VELK_PENDING("Character::Reset");
}

CharacterState Character::State() const {
    VELK_PENDING("Character::State");
    return CharacterState::Idle;
}

bool Character::IsDead() const {
    VELK_PENDING("Character::IsDead");
    return false;
}

bool Character::CanAttack() const {
    VELK_PENDING("Character::CanAttack");
    return false;
}

bool Character::CanMove() const {
    VELK_PENDING("Character::CanMove");
    return false;
}

bool Character::IsControllableState() const {
    VELK_PENDING("Character::IsControllableState");
    return false;
}

bool Character::IsInvincible() const {
    VELK_PENDING("Character::IsInvincible");
    return false;
}

void Character::Kill() {
    VELK_PENDING("Character::Kill");
}

void Character::FullRecoverHp() {
    VELK_PENDING("Character::FullRecoverHp");
}

void Character::FullRecoverSp() {
    VELK_PENDING("Character::FullRecoverSp");
}

int Character::GetCurrentMaxHp() const {
    VELK_PENDING("Character::GetCurrentMaxHp");
    return 0;
}

void Character::ResetEnchant() {
    VELK_PENDING("Character::ResetEnchant");
}

void Character::SetCurrentSequenceType(MotionKey) {
    VELK_PENDING("Character::SetCurrentSequenceType");
}

bool Character::PlayAnimation(MotionKey, int, int, bool, float, std::function<void()>, std::function<void()>) {
    VELK_PENDING("Character::PlayAnimation");
    return false;
}

void Character::PlayAction(MotionKey, int, bool, std::function<void()>) {
    VELK_PENDING("Character::PlayAction");
}

void Character::PlayAttackAction(MotionKey, int, int, const Ptr<ISkillModel>&) {
    VELK_PENDING("Character::PlayAttackAction");
}

void Character::MoveStart(bool) {
    VELK_PENDING("Character::MoveStart");
}

void Character::MoveUpdate(bool) {
    VELK_PENDING("Character::MoveUpdate");
}

void Character::MoveEnd() {
    VELK_PENDING("Character::MoveEnd");
}

void Character::LoopEnd() {
    VELK_PENDING("Character::LoopEnd");
}

void Character::SetBattleState(bool) {
    VELK_PENDING("Character::SetBattleState");
}

float Character::GetAttackSpeed() const {
    VELK_PENDING("Character::GetAttackSpeed");
    return 1;
}

float Character::GetMoveSpeed() const {
    VELK_PENDING("Character::GetMoveSpeed");
    return 1;
}

void Character::LookAt(const Vector3&) {
    VELK_PENDING("Character::LookAt");
}

void Character::LookDirection(const Vector3&, bool) {
    VELK_PENDING("Character::LookDirection");
}

void Character::LookDirectionImmediately(const Vector3&, bool) {
    VELK_PENDING("Character::LookDirectionImmediately");
}

void Character::LookToTargetDirection() {
    VELK_PENDING("Character::LookToTargetDirection");
}

Handle<Transform> Character::GetTransform() const {
    return Component::GetTransform();
}

Vector3 Character::GetPosition() const {
    VELK_PENDING("Character::GetPosition");
    return {};
}

Vector3 Character::GetBulletTargetPosition() const {
    VELK_PENDING("Character::GetBulletTargetPosition");
    return {};
}

Handle<Character> Character::GetCharacter() const {
    VELK_PENDING("Character::GetCharacter");
    return nullptr;
}

bool Character::CanTarget() const {
    VELK_PENDING("Character::CanTarget");
    return false;
}

bool Character::CanLookAt() const {
    VELK_PENDING("Character::CanLookAt");
    return false;
}

float Character::GetSqrMagnitude(const Vector3&) const {
    VELK_PENDING("Character::GetSqrMagnitude");
    return std::numeric_limits<float>::max();
}

float Character::GetTargetRadius() const {
    VELK_PENDING("Character::GetTargetRadius");
    return 0;
}

float Character::GetTargetUIRadius() const {
    VELK_PENDING("Character::GetTargetUIRadius");
    return 0;
}

VELK_REGISTER(Character) {}

} // namespace Velk

namespace Velk {

Ptr<CharacterPhysics> Character::Physics() const {
    VELK_PENDING("Character::Physics");
    return nullptr;
}

Ptr<SequencePlayer> Character::GetSequencePlayer() const {
    VELK_PENDING("Character::GetSequencePlayer");
    return nullptr;
}

Ptr<CharacterModuleBackupValue> Character::CreateCharacterModuleBackupValue() {
    VELK_PENDING("Character::CreateCharacterModuleBackupValue");
    return nullptr;
}

void Character::ReturnCharacterModuleBackupValue(const Ptr<CharacterModuleBackupValue>&) {
    VELK_PENDING("Character::ReturnCharacterModuleBackupValue");
}

} // namespace Velk
