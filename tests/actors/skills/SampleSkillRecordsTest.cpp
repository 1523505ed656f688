/*
 * Downloads master data through the client's own network layer and checks that the sample records
 * are fit for use. Each test registers, awaits the response and walks the records. The skill test
 * goes furthest: it attaches each skill that has a module to a rig of its own and compares the
 * class built with the one listed for its type. The other tests look for repeated ids, a
 * skill-chain passive and one tuning value sent with the boot information.
 */
#include "actors/skills/HeavyMagicMultiLockMissile.h"
#include "actors/skills/HeavyMagicStepWarp.h"
#include "actors/skills/HyperModeExSkillModule.h"
#include "actors/skills/PowerSkillModules.h"
#include "actors/skills/StrikeSkillModules.h"
#include "actors/skills/WideSkillModules.h"
#include "data/boot/FixedDataRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/tuning/ClientConfigModel.h"
#include "net/endpoints/BootApis.h"
#include "net/masterdata/DataLoadApi.h"
#include "support/services/NetworkTest.h"

#include "SkillRig.h"

namespace Velk {
namespace {

using namespace Testing;
using enum PlayerSkillModuleType;

/// The master data that the development server hands out, as the client downloads it.
struct SampleSkillRecords : NetworkTest {
    // Returns null when no response came or it held no data set. The failed expectation does not
    // stop the test, so callers assert on the result before they use it.
    Ptr<FixedDataSetModel> Load(FixedDataType type) {
        const auto api = Make<DataLoadApi>();
        api->Param->DataType = type;
        const Ptr<DataLoadResponse> response = Await(network->Request(api));
        EXPECT_TRUE(response && response->DataSet);
        return response ? response->DataSet : nullptr;
    }
};

template <class T>
bool Is(const Ptr<SkillModule>& module) {
    // As() gives an empty pointer for another class. Each instance has the same signature whatever
    // T is, which lets the map below hold them as plain function pointers.
    return static_cast<bool>(module.As<T>());
}

TEST_F(SampleSkillRecords, EveryModuleTypeHasASkillThatBuildsItsModule) {
    Register();
    const Ptr<FixedDataSetModel> data = Load(FixedDataType::PlayerSkill);
    ASSERT_TRUE(data);
    const std::map<PlayerSkillModuleType, bool (*)(const Ptr<SkillModule>&)> classes = {
        {MultiMissile, &Is<HeavyMagicMultiLockMissileLongTapSkillModule>},
        {Guard, &Is<PowerGuardLongTapSkillModule>},
        {SpeedRush, &Is<StrikeSpeedRushLongTapSkillModule>},
        {ExHyperMode, &Is<HyperModeExSkillModule>},
        {HitBoost, &Is<WideHitBoostLongTapSkillModule>},
        {Counter, &Is<PowerCounterLongTapSkillModule>},
        {StepWarp, &Is<HeavyMagicStepWarpLongTapSkillModule>},
        {GliderAttack, &Is<StrikeGriderAttackLongTapSkillModule>},
        {SwingAttack, &Is<WideSwingAttackLongTapSkillModule>},
    };
    std::set<PlayerSkillModuleType> built;
    for (const Ptr<PlayerSkillModel>& skill : data->PlayerSkills) {
        // Skills without a module are valid here and do not count towards the types built.
        if (!skill->Module)
            continue;
        SCOPED_TRACE(skill->GetName());
        const PlayerSkillModuleType type = skill->Module->ModuleType;
        // Must come before classes.at(), which throws for a type that is not listed. A new module
        // type therefore needs an entry in the map.
        ASSERT_TRUE(classes.contains(type));
        // A record too short for its module, or a status missing, would make no module and log its error.
        SkillRig rig;
        // Attached through the base class, as the concrete one depends on the record; the map
        // entry checks it next.
        const Ptr<SkillModule> module = rig.Attach<SkillModule>(skill);
        ASSERT_TRUE(module);
        EXPECT_TRUE(classes.at(type)(module));
        // Hyper mode is the exception: it is no long tap and its skill carries no command.
        EXPECT_EQ(module->IsLongTap(), type != ExHyperMode);
        EXPECT_EQ(skill->CommandType, type == ExHyperMode ? ComboCommandType::None : ComboCommandType::LongTap);
        built.insert(type);
    }
    // Comparing sizes is enough, because each type built was found in the map and a set drops
    // repeats. Two skills of one type pass; a type without any fails.
    EXPECT_EQ(built.size(), classes.size()) << "one sample skill of each module type";
}

TEST_F(SampleSkillRecords, EverySkillAndStatusHasAnIdOfItsOwn) {
    Register();
    const Ptr<FixedDataSetModel> data = Load(FixedDataType::PlayerSkill);
    ASSERT_TRUE(data);
    std::set<int32_t> skills;
    // Shared by all skills, so a status id must be unique in the whole table and not just within
    // its skill.
    std::set<int32_t> statuses;
    for (const Ptr<PlayerSkillModel>& skill : data->PlayerSkills) {
        // insert() reports false for an id already present. An expectation rather than an
        // assertion, so one run lists all repeats.
        EXPECT_TRUE(skills.insert(skill->PlayerSkillId).second) << "skill " << skill->PlayerSkillId << " twice";
        for (const Ptr<PlayerSkillStatusModel>& status : skill->Statuses)
            EXPECT_TRUE(statuses.insert(status->PlayerSkillStatusId).second)
                << "status " << status->PlayerSkillStatusId << " twice";
    }
}

TEST_F(SampleSkillRecords, APassiveSkillRaisesTheSkillChainAndTheGaugeTuningIsServed) {
    Register();
    const Ptr<FixedDataSetModel> data = Load(FixedDataType::PassiveSkill);
    ASSERT_TRUE(data);
    const auto chain = std::ranges::find_if(data->PassiveSkills, [](const Ptr<PassiveSkillModel>& passive) {
        // The check for an empty list comes before the first value is read; swapping them would
        // read past the end of a detail without values.
        return std::ranges::any_of(passive->Details, [](const Ptr<PassiveSkillDetailModel>& detail) {
            return detail->Type == PassiveSkillType::SkillChainDamageUp && !detail->Values.empty() &&
                   detail->Values[0] > 0;
        });
    });
    EXPECT_NE(chain, data->PassiveSkills.end());

    const Ptr<BootRegisteredInfoResponse> boot = Await(network->Request(Make<BootRegisteredInfoApi>()));
    ASSERT_TRUE(boot);
    const auto tuning = std::ranges::find_if(
        boot->ClientConfigs, [](const Ptr<ClientConfigModel>& config) { return config->ClientConfigId == 74; });
    // Asserted, unlike the passive above, because this iterator is dereferenced next.
    ASSERT_NE(tuning, boot->ClientConfigs.end());
    EXPECT_EQ(std::string((*tuning)->Name), "DamageToOmegaDrivePoint");
    // Exact comparison works here, as 3.75 has an exact binary form.
    EXPECT_EQ((*tuning)->TryGetFloat(0), 3.75f);
}

} // namespace
} // namespace Velk
