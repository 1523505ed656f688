#pragma once

#include "engine/core/WorkerPool.h"
#include "net/api/MsgPackFormatter.h"

namespace Nivora::Net {

/// Decodes one body on a worker thread, from the moment it is first awaited. A failure is kept, not thrown.
class DataUnpackerBase : public Object, public IWaitable {
public:
    DataUnpackerBase(Ptr<MsgPackFormatter> formatter, const Velk::RecordSchema& schema, Bytes bytes);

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
    DataUnpacker(Ptr<MsgPackFormatter> formatter, Bytes bytes)
        : DataUnpackerBase(std::move(formatter), Velk::SchemaOf<TResponseData>(), std::move(bytes)) {}

    Ptr<TResponseData> Data() const { return Record().template Cast<TResponseData>(); }
};

} // namespace Nivora::Net
