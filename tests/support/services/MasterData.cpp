/*
 * Requests the given kinds of master data one after another through the network manager and writes
 * each answer into the registry before asking for the next.
 */
#include "support/services/MasterData.h"

#include "data/boot/FixedDataRecords.h"
#include "net/masterdata/DataLoadApi.h"
#include "net/session/NetworkManager.h"
#include "support/engine/Frames.h"

namespace Testing {

void LoadMasterData(std::initializer_list<Velk::FixedDataType> types) {
    for (const Velk::FixedDataType type : types) {
        const auto load = Engine::Make<Velk::DataLoadApi>();
        load->Param->DataType = type;
        const auto master = Velk::NetworkManager::I()->Request(load);
        // The order matters: the value is read only once the request has completed and succeeded.
        if (!RunUntilInRealTime([&] { return master->Completed(); }) || !master->Succeeded() ||
            !master->GetValue()->DataSet)
            throw std::runtime_error("the master data did not come");
        master->GetValue()->DataSet->UpdateDatabase();
    }
}

} // namespace Testing
