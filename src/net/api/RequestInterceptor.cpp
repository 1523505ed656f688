#include "net/api/RequestInterceptor.h"

#include "engine/core/strings/Strings.h"
#include "net/api/ApiRequest.h"
#include "net/api/HttpStatus.h"

namespace Nivora::Net {

ApiResponseMock::ApiResponseMock(int statusCode, Ptr<Net::ApiError> apiError)
    : StatusCode(statusCode), ApiError(std::move(apiError)) {
    if (!ApiError) {
        ApiError = Net::ApiError::Empty();
        ApiError->Message = "Default Mock Message";
    }
}

ApiResponseMock ApiResponseMock::Error(Ptr<Net::ApiError> apiError) {
    return ApiResponseMock(HttpStatus::SERVER_ERROR, std::move(apiError));
}

ApiResponseMock ApiResponseMock::Exception(Ptr<Net::ApiError> apiError) {
    return ApiResponseMock(HttpStatus::INTERNAL_ERROR, std::move(apiError));
}

UrlMatchInterceptor::UrlMatchInterceptor(std::string match, ApiResponseMock mock, int times)
    : match(std::move(match)), mock(std::move(mock)), times(times) {}

std::optional<ApiResponseMock> UrlMatchInterceptor::Intercept(const ApiRequest& request) {
    if (times < 1 || !Strings::Contains(request.Uri(), match)) {
        return std::nullopt;
    }
    --times;
    return mock;
}

} // namespace Nivora::Net
