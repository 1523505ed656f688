#include "framework/binding/triggers/UIEventSendBinders.h"

namespace Nivora::DataBinding {

VELK_REGISTER(UIEventSendBoolBinder) {
    VELK_STORED_EVENT(_valueChangeEvent);
}

VELK_REGISTER(UIEventSendFloatBinder) {
    VELK_STORED_EVENT(_valueChangeEvent);
}

VELK_REGISTER(UIEventSendIntBinder) {
    VELK_STORED_EVENT(_valueChangeEvent);
}

VELK_REGISTER(UIEventSendStringBinder) {
    VELK_STORED_EVENT(_valueChangeEvent);
}

VELK_REGISTER(UIEventSendContextCollectionBinder) {
    VELK_STORED_EVENT(_bindEvent);
    VELK_STORED_EVENT(_clearEvent);
    VELK_STORED_EVENT(_addItemEvent);
    VELK_STORED_EVENT(_addItemsEvent);
    VELK_STORED_EVENT(_removeItemEvent);
    VELK_STORED_EVENT(_removeItemAtEvent);
    VELK_STORED_EVENT(_insertEvent);
    VELK_STORED_EVENT(_setItemEvent);
    VELK_STORED_EVENT(_clearItemEvent);
}

} // namespace Nivora::DataBinding
