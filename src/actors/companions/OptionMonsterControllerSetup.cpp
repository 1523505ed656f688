/*
 * Builds the AI side of a companion: names its behaviour tree asset by AI id and gives the
 * assembled character an OptionMonsterController. The constructor takes the AI id from the
 * companion's master record, and Process reads the tree from the asset set through
 * SetBehaviourTree, so that call has to come first. Tree, companion id and AI id travel to the
 * controller in one AIData. Healers and buffers get a null tree and AI id 0.
 */
#include "actors/companions/OptionMonsterControllerSetup.h"

#include "actors/ai/AIData.h"
#include "actors/ai/director/AIDirector.h"
#include "actors/character/Character.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/enemies/EnemyManager.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/GrantEnchant.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "framework/visualscripting/Blackboard.h"

namespace Velk {

namespace {

constexpr const char* OPTION_MONSTER_TREE_KIND = "opt";

/// Healers and buffers use their skill at once and need no tree.
bool IsSupportRole(const Character& character) {
    // A null at any step of this chain counts as no support role, so such a companion keeps its
    // tree.
    const Ptr<CharacterParameter> parameter = character.Parameter();
    const Ptr<OptionMonsterParameter> own = parameter ? parameter->OptionMonsterParameter.Pin() : nullptr;
    const Ptr<UserOptionMonsterModel> user = own ? own->UserOptionMonsterModel() : nullptr;
    const Ptr<OptionMonsterModel> master = user ? user->OptionMonster() : nullptr;
    return master && (master->Role == OptionMonsterRole::Healer || master->Role == OptionMonsterRole::Buffer);
}

} // namespace

AssetPath::SharedPathData OptionMonsterAIAsset::CreateAssetName() const {
    return AssetPath::AIBT::SharedNameData(OPTION_MONSTER_TREE_KIND, m_AiId);
}

// Names the asset only when loading has completed without a result; an empty string covers both
// still loading and loaded.
std::string OptionMonsterAIAsset::FailedRequiredAsset() const {
    return Completed() && !GetAsset() ? AssetName().AssetName : std::string();
}

OptionMonsterControllerSetup::OptionMonsterControllerSetup(const UserOptionMonsterModel& model,
                                                           OptionMonsterStandType standType)
    : m_OptionMonsterId(model.OptionMonsterId), m_StandType(standType) {
    const Ptr<OptionMonsterModel> master = model.OptionMonster();
    // Without a master or AI record the id falls back to 0, the same id Process gives to support
    // roles.
    m_AiId = master && master->OptionMonsterAi ? master->OptionMonsterAi->AiId : 0;
}

void OptionMonsterControllerSetup::Process(const Handle<Character>& character) {
    if (const Ptr<IGrantEnchant>& grant = character->GetGrantEnchant())
        grant->Disable();
    const bool support = IsSupportRole(*character);
    const Ptr<AI::VelkBehaviourTree> tree = support || !m_BehaviourTree ? nullptr : m_BehaviourTree->GetAsset();
    const int32_t aiId = support ? 0 : m_AiId;
    // Without an enemy manager or its director, the data is filled here instead, with a fresh
    // blackboard.
    const Ptr<AI::AIDirector> director = EnemyManager::IsValid() ? EnemyManager::I()->GetAIDirector() : nullptr;
    Ptr<AI::AIData> data;
    if (director) {
        data = director->CreateOptionMonsterAIData(character, tree, m_OptionMonsterId, aiId);
    } else {
        data = Make<AI::AIData>();
        data->Set(character, m_OptionMonsterId, aiId, tree, Make<Nivora::VisualScripting::Blackboard>(), false);
    }
    const Handle<OptionMonsterController> controller =
        character->GetSceneObject()->AddComponent<OptionMonsterController>();
    // The controller receives its data before the enchant status learns of it, so the enchant
    // status is not handed an uninitialized controller.
    controller->Initialize(data);
    controller->SetStandType(m_StandType);
    if (const Ptr<EnchantStatus>& enchant = character->GetEnchantStatus())
        enchant->SetAIController(controller);
}

} // namespace Velk
