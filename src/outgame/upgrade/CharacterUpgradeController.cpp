/*
 * Works out what raising a character by some levels would cost and what its status would become,
 * without changing the character or the pool. The controller takes the pool and the character at
 * construction; each UpdateLevelCount then moves the chosen level, recomputes the pool left after
 * paying and refreshes the status object the controller holds. That status object reads the model
 * and the chosen level back from the controller, so both must be set before it is made. Costs and
 * limits are asked of the calculator by rarity, status values by level.
 */
#include "outgame/upgrade/CharacterUpgradeController.h"

#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "outgame/units/status/EstimationValue.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "outgame/upgrade/UpgradeDataContainer.h"

namespace Velk {
namespace {

// Gives 0 when the user manager, the user or the attributes are absent, so a controller can still
// be built and then finds no level it can buy.
int32_t CurrentPool() {
    const Ptr<MyUser> user = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = user ? user->Attribute() : nullptr;
    return attribute ? attribute->CharacterExp : 0;
}

// A character without its playable record counts as Star0, the same fallback TargetRarity uses, so
// both classes ask for the same limit.
Rarity RarityOf(const UserCharacterModel& model) {
    const Ptr<PlayableCharacterModel> playable = model.PlayableCharacter();
    return playable ? playable->Rarity : Rarity::Star0;
}

} // namespace

UpgradeCharacterStatus::UpgradeCharacterStatus(const CharacterUpgradeController& controller)
    : UpgradeCharacterStatus(controller.Model()) {
    // The delegated constructor has already filled the next values for the character's own level;
    // this replaces them with the chosen level's.
    ChangeLevelValue(controller);
}

UpgradeCharacterStatus::UpgradeCharacterStatus(Ptr<UserCharacterModel> model)
    : HP(Make<EstimationValue>()), SP(Make<EstimationValue>()), Attack(Make<EstimationValue>()),
      PhysicalDefense(Make<EstimationValue>()), MagicalDefense(Make<EstimationValue>()),
      Elemental(Make<EstimationValue>()), m_Model(std::move(model)) {
    // Without a model the estimation objects still exist, but no value is set on them here and the
    // maxima stay 0.
    if (!m_Model)
        return;
    const UserCharacterModel& character = *m_Model;
    // The previous values are the stored fields, set once here; the next values and the maxima
    // come from the formula.
    HP->SetPrevValue(character.Hp);
    SP->SetPrevValue(character.Sp);
    Attack->SetPrevValue(character.Attack);
    PhysicalDefense->SetPrevValue(character.PhysicalDefense);
    MagicalDefense->SetPrevValue(character.MagicalDefense);
    Elemental->SetPrevValue(character.ElementalPoint);
    // The maxima depend on the rarity's limit and not on the chosen level, so ChangeLevelValue
    // leaves them alone.
    const int32_t limit = m_Calculator.GetLevelLimit(RarityOf(character));
    MaxHP = m_Calculator.Hp(character, limit);
    MaxSP = m_Calculator.Sp(character, limit);
    MaxAttack = m_Calculator.Attack(character, limit);
    MaxPhysicalDefense = m_Calculator.PhysicalDefense(character, limit);
    MaxMagicalDefense = m_Calculator.MagicalDefense(character, limit);
    MaxElemental = m_Calculator.ElementalPoint(character, limit);
    if (const Ptr<PlayableCharacterModel> playable = character.PlayableCharacter())
        ElementalType = playable->ElementalType;
    ChangeLevelValue(character.Level);
}

// Takes an absolute level, not a count of levels, and does not clamp it.
void UpgradeCharacterStatus::ChangeLevelValue(int32_t level) {
    if (!m_Model)
        return;
    const UserCharacterModel& character = *m_Model;
    HP->SetNextValue(m_Calculator.Hp(character, level));
    SP->SetNextValue(m_Calculator.Sp(character, level));
    Attack->SetNextValue(m_Calculator.Attack(character, level));
    PhysicalDefense->SetNextValue(m_Calculator.PhysicalDefense(character, level));
    MagicalDefense->SetNextValue(m_Calculator.MagicalDefense(character, level));
    Elemental->SetNextValue(m_Calculator.ElementalPoint(character, level));
}

void UpgradeCharacterStatus::ChangeLevelValue(const CharacterUpgradeController& controller) {
    ChangeLevelValue(controller.NextLevel());
}

CharacterUpgradeController::CharacterUpgradeController(Ptr<UpgradeCharacterInfo> target)
    : m_UserPossessionExp(Make<EstimationValue>()), m_PossessionExp(CurrentPool()), m_CurrentTarget(std::move(target)) {
    // Both sides start at the full pool, so without a character nothing appears to be spent.
    m_UserPossessionExp->SetPrevValue(m_PossessionExp);
    m_UserPossessionExp->SetNextValue(m_PossessionExp);
    m_Model = m_CurrentTarget ? m_CurrentTarget->Model() : nullptr;
    if (!m_Model)
        return;
    // The order matters from here: TargetRarity reads m_PlayableCharacter, and the status made
    // below reads m_Model and m_NextLevel through this controller.
    m_PlayableCharacter = m_Model->PlayableCharacter();
    m_CurrentLevel = m_NextLevel = m_Model->Level;
    m_LimitLevel = m_Calculator.GetLevelLimit(TargetRarity());
    m_CharacterStatus = Make<UpgradeCharacterStatus>(*this);
    m_HasStatus = m_CurrentTarget->TryGetGenericStatus(m_Status);
    const Ptr<CharacterUpgradeController> self(this);
    OnUpdateCharacterInfo(self);
    OnChangeGenericStatus(self);
    OnChangeNextLevel();
}

Rarity CharacterUpgradeController::TargetRarity() const {
    return m_PlayableCharacter ? m_PlayableCharacter->Rarity : Rarity::Star0;
}

// Reads the model on each call, whereas m_CurrentLevel keeps the level found at construction.
int32_t CharacterUpgradeController::StoredLevel() const {
    return m_Model ? m_Model->Level : 0;
}

// With a pool of 500 and a chosen cost of 120 the next value becomes 380, while the previous value
// stays 500.
void CharacterUpgradeController::OnChangeNextLevel() {
    m_UserPossessionExp->SetNextValue(m_UserPossessionExp->PrevValue() - RequireCost());
}

// The count is measured from m_CurrentLevel and does not add up over calls: at level 10, a count
// of 3 gives 13 and a following count of 2 gives 12. m_NextLevel has to be set first, as both the
// cost and the status are computed from it.
void CharacterUpgradeController::UpdateLevelCount(int32_t levelCount) {
    m_NextLevel = m_CurrentLevel + levelCount;
    OnChangeNextLevel();
    if (m_CharacterStatus)
        m_CharacterStatus->ChangeLevelValue(*this);
}

int32_t CharacterUpgradeController::GetLevelUpgradableLevelCount() const {
    int64_t rest = m_PossessionExp;
    int32_t level = StoredLevel();
    // With level prices of 100, 150 and 200, a pool of 250 leaves 150, then 0, and the loop ends
    // with 2 levels. A pool of 240 falls to -10 at the second price and breaks with 1.
    while (rest >= 1 && level + 1 <= m_LimitLevel) {
        rest -= m_Calculator.RequireExpCost(TargetRarity(), level + 1);
        // Leaving before the increment keeps the level that could not be paid out of the count.
        if (rest < 0)
            break;
        ++level;
    }
    return level - StoredLevel();
}

int32_t CharacterUpgradeController::RequireCost() const {
    const int32_t stored = StoredLevel();
    return m_NextLevel == stored ? 0 : m_Calculator.RequireExpCostUpto(TargetRarity(), stored, m_NextLevel);
}

// This is the price of a single step, not a total: with level 12 chosen it is the price of
// reaching 13.
int32_t CharacterUpgradeController::RequireNextLevelCost() const {
    if (StoredLevel() == m_LimitLevel || m_NextLevel == m_LimitLevel)
        return 0;
    return m_Calculator.RequireExpCost(TargetRarity(), m_NextLevel + 1);
}

// Compares the total from the stored level with the full pool, not with what the chosen levels
// leave over, so the level given must be absolute.
bool CharacterUpgradeController::HasEnoughNextLevelExp(int32_t level) const {
    return m_PossessionExp >= m_Calculator.RequireExpCostUpto(TargetRarity(), StoredLevel(), level);
}

// The formula's values at the chosen level, the magical attack being the attack; not the stored status.
Ptr<UIGenericStatus> CharacterUpgradeController::GetCurrentStatus() const {
    if (!m_Model || !m_PlayableCharacter)
        return UIGenericStatus::CreateEmpty();
    const UserCharacterModel& character = *m_Model;
    // A missing master record costs the name alone, which becomes empty; the numbers do not depend
    // on it.
    const Ptr<CharacterModel> master = m_PlayableCharacter->Character();
    const int32_t attack = m_Calculator.Attack(character, m_NextLevel);
    return Make<UIGenericStatus>(
        master ? std::string(master->Name) : std::string(), m_PlayableCharacter->Rarity, m_NextLevel, LIMIT_BREAK_RANK,
        LIMIT_BREAK_RANK_LIMIT, m_Calculator.Hp(character, m_NextLevel), m_Calculator.Sp(character, m_NextLevel),
        attack, m_Calculator.PhysicalDefense(character, m_NextLevel), attack,
        m_Calculator.MagicalDefense(character, m_NextLevel), m_Calculator.ElementalPoint(character, m_NextLevel),
        m_PlayableCharacter->ElementalType);
}

int32_t CharacterUpgradeController::GetLevelLimit(int32_t /*limitBreakStep*/) const {
    return m_Calculator.GetLevelLimit(TargetRarity());
}

// Asks the calculator again instead of using m_LimitLevel, which stays 0 when there is no model.
bool CharacterUpgradeController::IsNextLevelMax() const {
    return m_NextLevel == m_Calculator.GetLevelLimit(TargetRarity());
}

// The limit is tested first, so no price is asked for a level past it.
bool CharacterUpgradeController::CanClickPlusButton() const {
    return !IsNextLevelMax() && HasEnoughNextLevelExp(m_NextLevel + 1);
}

bool CharacterUpgradeController::CanClickMinusButton() const {
    return StoredLevel() < m_NextLevel;
}

bool CharacterUpgradeController::IsLevelUp() const {
    return m_NextLevel != StoredLevel();
}

} // namespace Velk
