#include "net/api/DataUnpacker.h"

namespace Nivora::Net {

DataUnpackerBase::DataUnpackerBase(Ptr<MsgPackFormatter> formatter, const Velk::RecordSchema& schema, Bytes bytes)
    : m_Job(Make<Job<Ptr<Velk::Model>>>([formatter = std::move(formatter), &schema, bytes = std::move(bytes)] {
          return formatter->Deserialize(schema, bytes);
      })) {}

bool DataUnpackerBase::KeepWaiting() const {
    if (!std::exchange(m_IsQueued, true)) {
        WorkerPool::Submit(m_Job);
    }
    return m_Job->KeepWaiting();
}

} // namespace Nivora::Net
