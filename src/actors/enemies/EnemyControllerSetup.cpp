#include "actors/enemies/EnemyControllerSetup.h"

#include "actors/ai/VelkBehaviourTree.h"
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/targeting/SearchOperator.h"
#include "combat/enchant/EnchantStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"

namespace Velk {

namespace {

constexpr const char* ENEMY_TREE_KIND = "mns";
constexpr const char* SEARCH_TREE_KIND = "cmn";

} // namespace

AssetPath::AssetPathData EnemyBehaviourTreeAsset::CreateAssetName() const {
    return AssetPath::AIBT::NameData(m_Kind, m_Id);
}

std::pair<Ptr<EnemyBehaviourTreeAsset>, Ptr<EnemyBehaviourTreeAsset>> EnemyControllerSetup::TreesOf(
    const EnemyParameter& parameter) {
    const Ptr<EnemyModel> enemy = parameter.EnemyUnitModel ? parameter.EnemyUnitModel->Enemy() : nullptr;
    const Ptr<EnemyAiModel> ai = enemy ? enemy->EnemyAi : nullptr;
    if (!ai || ai->AiId <= 0) {
        return {};
    }
    return {Make<EnemyBehaviourTreeAsset>(ENEMY_TREE_KIND, ai->AiId),
            Make<EnemyBehaviourTreeAsset>(SEARCH_TREE_KIND, static_cast<int32_t>(ai->SearchOperationType))};
}

void EnemyControllerSetup::Process(const Handle<Character>& character) {
    if (!character) {
        return;
    }
    const Handle<EnemyController> controller = character->GetSceneObject()->GetOrAddComponent<EnemyController>();
    controller->SetBehaviourTree(m_BehaviourTree ? m_BehaviourTree->GetAsset() : nullptr);
    controller->SetSearchOperationBehaviourTree(m_SearchTree ? m_SearchTree->GetAsset() : nullptr);
    if (const Ptr<EnchantStatus>& enchant = character->GetEnchantStatus()) {
        enchant->SetAIController(controller);
    }
    CharacterOptionalModule& optional = character->Optional();
    if (!optional.SearchOperator.IsAttached()) {
        optional.SearchOperator.Attach(Make<SearchOperator>());
    }
    optional.SearchOperator.Module()->SetEnemyController(controller);
}

} // namespace Velk
