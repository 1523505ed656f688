#include "net/api/DataUnpacker.h"

namespace Nivora::Net {

DataUnpackerBase::DataUnpackerBase(Ptr<MsgPackFormatter> formatter, const Velk::RecordSchema& schema,
                                   Ptr<const ApiResponse> response)
    : m_Job(Make<Job<Ptr<Velk::Model>>>([formatter = std::move(formatter), &schema, response = std::move(response)] {
          return formatter->Deserialize(schema, response->RawData);
      })) {}

bool DataUnpackerBase::KeepWaiting() const {
    if (!std::exchange(m_IsQueued, true)) {
        WorkerPool::Submit(m_Job);
    }
    return m_Job->KeepWaiting();
}

} // namespace Nivora::Net
