#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

class EnemyController;
class ITargetable;

/// Whoever waits for the answer of a target search.
class ISearchTargetReciver {
public:
    virtual ~ISearchTargetReciver() = default;
    virtual void OnRecieve(bool result, ITargetable* target) = 0;
};

/// An enemy's target search: runs the search tree of its controller until it finds a target.
class SearchOperator : public CharacterModule {
public:
    /// Answers a receiver still waiting with no result first; without a search operation it answers at once.
    void SearchTarget(ISearchTargetReciver* /*receiver*/) { VELK_PENDING("SearchOperator::SearchTarget"); }
    /// A new search for the module's own receiver.
    void SearchTargetWithDefaultReceiver() { VELK_PENDING("SearchOperator::SearchTargetWithDefaultReceiver"); }
    /// The controller whose search operation it runs.
    void SetEnemyController(const Handle<EnemyController>& /*controller*/) {
        VELK_PENDING("SearchOperator::SetEnemyController");
    }
};

} // namespace Velk
