#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/monsters/MonsterEnums.h"

namespace Velk {

/// The label of a status that a mount monster trains: its type and the status's name.
class TrainedStatusTypeLabelViewModel final : public VelkViewModel {
public:
    /// A new label set up with the type.
    static Ptr<TrainedStatusTypeLabelViewModel> Create(MonsterTrainedStatusType type);

    /// The name is the status's own text; None, Random and a value outside the types have none.
    void Setup(MonsterTrainedStatusType type);

    MonsterTrainedStatusType Type() const { return m_Type.Get(); }
    std::string Name() const { return m_Name.Get(); }

private:
    VELK_REFLECT(TrainedStatusTypeLabelViewModel);

    Property<MonsterTrainedStatusType> m_Type{this, "Type"};
    Property<std::string> m_Name{this, "Name"};
};

} // namespace Velk
