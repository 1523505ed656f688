/*
 * Lists the fields of the passive skill records and answers questions about a skill's effects. A
 * skill is a list of details, and among these some are not effects but limits: how long the skill
 * lasts or how often it works. The icon, the limit getters and the division into tenths all depend
 * on that distinction. Ids and statuses are turned into skills through the database.
 */
#include "data/skills/PassiveSkillRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(PassiveSkillModel, PassiveSkillId, Name, Rarity, SubRarity, MaxLevel, Details, Triggers)
    .Key("PassiveSkillId");
VELK_RECORD(PassiveSkillDetailModel, Type, TargetType, Values, Description, ValueWithUnit);
VELK_RECORD(PassiveSkillTriggerModel, Type, Values, Description);
VELK_RECORD(PassiveSkillDescriptionModel, Type, Template, DisplayDivisor);
VELK_RECORD(PassiveSkillStatusModel, Rarity, PassiveSkillId);
VELK_RECORD(UserMountMonsterPassiveSkillDetailModel, UserMountMonsterId, InactivePassiveSkills);
VELK_RECORD(PassiveSkillGachaHandleModel, PassiveSkillGachaHandleId, Group, ButtonName, CostType, Cost, LockCostType,
            LockCost, LotCount)
    .Key("PassiveSkillGachaHandleId");
VELK_RECORD(PassiveSkillGachaResultModel, No, PassiveSkillStatuses);

namespace {

bool IsLimit(PassiveSkillType type) {
    return type == PassiveSkillType::PassiveSkillDuration || type == PassiveSkillType::PassiveSkillCount;
}

/// A multiplying effect is numbered 100 above its adding twin, and shares the twin's icon.
int32_t IconOf(PassiveSkillType type) {
    const auto number = static_cast<int32_t>(type);
    // For example, 105 becomes 5 and 305 becomes 205, while 205 stays as it is. The bounds 100,
    // 200 and 300 themselves are not shifted.
    const bool multiplies = (number > 100 && number < 200) || number > 300;
    return multiplies ? number - 100 : number;
}

} // namespace

Ptr<PassiveSkillModel> PassiveSkillModel::IdToModel(int32_t id) {
    return Database::I().PassiveSkills().FindByKey(id);
}

std::vector<Ptr<PassiveSkillModel>> PassiveSkillModel::IdToModel(const std::vector<int32_t>& ids) {
    std::vector<Ptr<PassiveSkillModel>> skills;
    for (const int32_t id : ids) {
        // Zero and negative ids stand for no skill and are skipped, so the result can be shorter
        // than the input. A positive id that the database lacks still adds a null.
        if (id > 0) {
            skills.push_back(IdToModel(id));
        }
    }
    return skills;
}

std::vector<Ptr<PassiveSkillModel>> PassiveSkillModel::StatusToModel(
    const std::vector<Ptr<PassiveSkillStatusModel>>& statuses) {
    std::vector<Ptr<PassiveSkillModel>> skills;
    for (const auto& status : statuses) {
        // Empty slots are dropped, so positions in the result do not match those in `statuses`.
        if (status->HasPassiveSkill()) {
            skills.push_back(status->PassiveSkill());
        }
    }
    return skills;
}

bool PassiveSkillModel::HasLeftHpRateTrigger() const {
    return FindBy(Triggers, &PassiveSkillTriggerModel::Type, PassiveSkillTriggerType::LeftHpRate) != nullptr;
}

int32_t PassiveSkillModel::GetIconId() const {
    for (const auto& detail : Details) {
        // Limits are passed over so that the first real effect picks the icon, even when a
        // duration comes before it.
        if (!IsLimit(detail->Type)) {
            return IconOf(detail->Type);
        }
    }
    // A skill made up of limits alone gets icon 1; one without details gets 0.
    return Details.empty() ? 0 : 1;
}

bool PassiveSkillDetailModel::TryGetDuration(int32_t& time) const {
    const bool isDuration = Type == PassiveSkillType::PassiveSkillDuration;
    // `time` is written in either case, so a caller's old value never survives. A duration detail
    // must have at least one value.
    time = isDuration ? Values.at(0) : 0;
    return isDuration;
}

bool PassiveSkillDetailModel::TryGetLimitCount(int32_t& count) const {
    const bool isCount = Type == PassiveSkillType::PassiveSkillCount;
    count = isCount ? Values.at(0) : 0;
    return isCount;
}

std::string PassiveSkillDetailModel::GetFullDescription() const {
    // Leaves out the space when there is no value to append.
    return ValueWithUnit.empty() ? std::string(Description) : Description + " " + ValueWithUnit;
}

bool PassiveSkillDetailModel::IsDividable() const {
    // Limits and the two drop probabilities are not split into shares.
    return !IsLimit(Type) && Type != PassiveSkillType::MountMonsterDropProbabilityUp &&
           Type != PassiveSkillType::OptionMonsterDropProbabilityUp;
}

Ptr<PassiveSkillDetailModel> PassiveSkillDetailModel::CreateDivide10Detail(int32_t step) const {
    // Widened to 64 bits so that multiplying by up to 10 cannot overflow.
    const int64_t whole = Values.at(0);
    auto share = Make<PassiveSkillDetailModel>();
    share->Type = Type;
    // Only the type and values are carried over; the descriptions stay empty.
    share->Values = Values;
    // Subtracting running totals spreads the rounding, so steps 0 to 9 add up to the whole. For
    // 25, step 0 gives 2 - 0 = 2, step 1 gives 5 - 2 = 3, and all ten give 25; plain division
    // would give 2 each time and lose 5. Values after the first are not divided.
    share->Values[0] = static_cast<int32_t>(whole * (step + 1) / 10 - whole * step / 10);
    return share;
}

Ptr<PassiveSkillModel> PassiveSkillStatusModel::PassiveSkill() const {
    return Database::I().PassiveSkills().FindByKey(PassiveSkillId);
}

} // namespace Velk
