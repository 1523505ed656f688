#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct QuestStageModel;

/// A small panel of one quest stage: its name, clear condition, recommended element, map and rewards. The layout
/// binds the members by their own names.
class QuestStageViewModel final : public VelkViewModel {
public:
    /// The first-clear rewards come first, as rewards done once the stage is cleared; a hidden reward shows the
    /// undefined look.
    void Setup(const QuestStageModel& stage);

    const DisposableCollection<ThumbnailViewModel>& Rewards() const { return m_Rewards; }
    std::string Title() const { return m_Title.Get(); }
    std::string ClearCondition() const { return m_ClearCondition.Get(); }
    bool HasRecommendedElementalType() const { return m_HasReccomendedElementalType.Get(); }
    ElementalType RecommendedElementalType() const { return m_ReccomendedElementalType.Get(); }
    std::string MapName() const { return m_MapName.Get(); }

private:
    Property<std::string> m_Title{this, "m_Title"};
    Property<std::string> m_ClearCondition{this, "m_ClearCondition"};
    Property<bool> m_HasReccomendedElementalType{this, "m_HasReccomendedElementalType"};
    Property<ElementalType> m_ReccomendedElementalType{this, "m_ReccomendedElementalType"};
    Property<std::string> m_MapName{this, "m_MapName"};
    DisposableCollection<ThumbnailViewModel> m_Rewards{this, "m_Rewards"};
};

} // namespace Velk
