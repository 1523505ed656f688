/*
 * Names the behaviour tree assets of enemies and gives a built character its controller. Process
 * gets or adds the controller on the scene object, hands it both trees, and then passes that same
 * controller to the enchant status, if there is one, and to the search module.
 */
#include "actors/enemies/EnemyControllerSetup.h"

#include "actors/ai/VelkBehaviourTree.h"
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyController.h"
#include "actors/targeting/SearchOperator.h"
#include "combat/enchant/EnchantStatus.h"

namespace Velk {

namespace {

constexpr const char* ENEMY_TREE_KIND = "mns";
constexpr const char* SEARCH_TREE_KIND = "cmn";

} // namespace

AssetPath::SharedPathData EnemyAIAsset::CreateAssetName() const {
    return AssetPath::AIBT::SharedNameData(ENEMY_TREE_KIND, m_AiId);
}

AssetPath::SharedPathData EnemySearchAIAsset::CreateAssetName() const {
    // The enum's number becomes the id in the asset name, so renumbering SearchOperationType
    // changes which tree is loaded.
    return AssetPath::AIBT::SharedNameData(SEARCH_TREE_KIND, static_cast<int32_t>(m_SearchOperationType));
}

void EnemyControllerSetup::Process(const Handle<Character>& character) {
    if (!character) {
        return;
    }
    const Handle<EnemyController> controller = character->GetSceneObject()->GetOrAddComponent<EnemyController>();
    controller->SetBehaviourTree(m_BehaviourTree ? m_BehaviourTree->GetAsset() : nullptr);
    controller->SetSearchOperationBehaviourTree(
        m_SearchOperationBehaviourTree ? m_SearchOperationBehaviourTree->GetAsset() : nullptr);
    if (const Ptr<EnchantStatus>& enchant = character->GetEnchantStatus()) {
        enchant->SetAIController(controller);
    }
    CharacterOptionalModule& optional = character->Optional();
    // An operator attached earlier is kept and only pointed at the controller.
    if (!optional.SearchOperator.IsAttached()) {
        optional.SearchOperator.Attach(Make<SearchOperator>());
    }
    optional.SearchOperator.Module()->SetEnemyController(controller);
}

} // namespace Velk
