/*
 * Keeps a caught exception to be described or thrown again later. Current finds one only while an
 * exception is being handled; otherwise the Error is empty. Message and TypeName look at it
 * through Get, which gives null both for an empty Error and for an exception not derived from
 * std::exception.
 */
#include "engine/core/Error.h"

#include "engine/core/TypeInfo.h"

namespace Engine {

Error Error::Current() {
    Error error;
    error.m_Exception = std::current_exception();
    return error;
}

std::string Error::Message() const {
    const std::exception* exception = Get();
    return exception ? exception->what() : "";
}

std::string Error::TypeName() const {
    if (const std::exception* exception = Get()) {
        return TypeRegistry::Of(typeid(*exception)).Name();
    }
    return m_Exception ? "unknown exception" : "";
}

std::string Error::ToString() const {
    const std::string message = Message();
    return message.empty() ? TypeName() : TypeName() + ": " + message;
}

void Error::Rethrow() const {
    if (!m_Exception) {
        throw NullReferenceException("There is no error to throw");
    }
    std::rethrow_exception(m_Exception);
}

const std::exception* Error::Get() const {
    // An exception_ptr offers no direct access, so the exception is thrown and caught here.
    try {
        if (m_Exception) {
            std::rethrow_exception(m_Exception);
        }
    } catch (const std::exception& exception) {
        return &exception; // rethrowing does not copy, and m_Exception keeps the object
    } catch (...) {
    }
    return nullptr;
}

} // namespace Engine
