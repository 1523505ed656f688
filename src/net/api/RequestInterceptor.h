#pragma once

#include "net/api/ApiError.h"

namespace Nivora::Net {

class ApiRequest;

/// A made-up answer.
struct ApiResponseMock {
    explicit ApiResponseMock(int statusCode, Ptr<Net::ApiError> apiError = {});

    /// With status 422.
    static ApiResponseMock Error(Ptr<Net::ApiError> apiError = {});
    /// With status 500.
    static ApiResponseMock Exception(Ptr<Net::ApiError> apiError = {});

    int StatusCode;
    Ptr<Net::ApiError> ApiError;
};

/// Answers requests in the server's place, in debug builds only.
class RequestInterceptor : public Object {
public:
    /// None lets the request pass.
    virtual std::optional<ApiResponseMock> Intercept(const ApiRequest&) { return std::nullopt; }
};

/// Answers the next `times` requests whose address contains `match`.
class UrlMatchInterceptor : public RequestInterceptor {
public:
    UrlMatchInterceptor(std::string match, ApiResponseMock mock, int times);
    UrlMatchInterceptor(ApiResponseMock mock, int times) : UrlMatchInterceptor("", std::move(mock), times) {}

    std::optional<ApiResponseMock> Intercept(const ApiRequest& request) override;

private:
    std::string match;
    ApiResponseMock mock;
    int times;
};

} // namespace Nivora::Net
