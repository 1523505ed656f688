#pragma once

#include "engine/core/WorkerPool.h"
#include "net/api/ApiRequest.h"
#include "net/api/MsgPackFormatter.h"

namespace Nivora::Net {

/// Decodes the body of a response on a worker thread, from the moment it is first awaited. The body is read where it
/// lies, so the response is kept, unchanged, for as long as the worker may read it. A failure is kept, not thrown.
class DataUnpackerBase : public Object, public IWaitable {
public:
    DataUnpackerBase(Ptr<MsgPackFormatter> formatter, const Velk::RecordSchema& schema,
                     Ptr<const ApiResponse> response);

    bool KeepWaiting() const override;
    bool IsSuccess() const { return m_Job->IsDone() && !Exception(); }
    const Error& Exception() const { return m_Job->GetError(); }
    /// None unless it has succeeded.
    Ptr<Velk::Model> Record() const { return IsSuccess() ? m_Job->Result() : nullptr; }

private:
    Ptr<Job<Ptr<Velk::Model>>> m_Job;
    mutable bool m_IsQueued = false;
};

template <class TResponseData>
class DataUnpacker : public DataUnpackerBase {
public:
    DataUnpacker(Ptr<MsgPackFormatter> formatter, Ptr<const ApiResponse> response)
        : DataUnpackerBase(std::move(formatter), Velk::SchemaOf<TResponseData>(), std::move(response)) {}

    Ptr<TResponseData> Data() const { return Record().template Cast<TResponseData>(); }
};

} // namespace Nivora::Net
