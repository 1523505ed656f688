#pragma once

#include "data/boot/FixedDataRecords.h"
#include "net/endpoints/Endpoint.h"

namespace Velk {

struct DataLoadRequest final : Model {
    std::int32_t Version = 0;
    FixedDataType DataType{};
    bool IsPc = false;
};

struct DataLoadResponse final : Model {
    Ptr<FixedDataSetModel> DataSet;
};

/// Sent by FixedDataRequest, outside the request queue.
using DataLoadApi = GetApi<"/api/data/load", DataLoadRequest, DataLoadResponse, ApiFlags::NoToken>;

} // namespace Velk
