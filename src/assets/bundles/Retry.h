#pragma once

#include "assets/bundles/LoaderExceptions.h"

namespace Nivora::AssetBundles {

class AssetBundleLoaderImpl;
class RequestInfo;

/// What becomes of a named request that has failed.
struct Retry {
    /// To be called once: true to retry, false to give up.
    using Answer = Action<bool>;
    using Question = Action<Error, Answer>;
    using Predicate = Func<bool(Error)>;

    static Retry None() { return Auto(0); }
    static Retry Auto(int max) { return AutoAndIntercept(max, 0, Question()); }
    static Retry Intercept(int max, Question interception) { return AutoAndIntercept(0, max, std::move(interception)); }
    static Retry Intercept(int max, Action<Answer> interception) {
        return AutoAndIntercept(0, max, std::move(interception));
    }
    static Retry AutoAndIntercept(int autoMax, int interceptMax, Question interception);
    static Retry AutoAndIntercept(int autoMax, int interceptMax, Action<Answer> interception);

    Retry& Retryable(Predicate predicate);

    /// Silent retries of each request.
    int AutoMax = 0;
    /// Retries that the interception may grant in the loader's whole life.
    int InterceptMax = 0;
    Question Interception;
    Predicate RetryableFunc;
};

/// Applies the policy. Requests that fail while a question is open share its answer.
class RetryController final : public Object {
public:
    RetryController(Handle<AssetBundleLoaderImpl> loader, Retry config)
        : m_Loader(std::move(loader)), m_Config(std::move(config)) {}

    /// True when it has taken the request's callers over.
    bool ScheduleRetry(const Error& error, const Ptr<RequestInfo>& request);
    /// Fails the requests that wait for an answer.
    void Abort();

private:
    void Interception(const Error& error, bool answer);
    void Reissue(const Ptr<RequestInfo>& request, int autoRetryCount) const;

    Handle<AssetBundleLoaderImpl> m_Loader;
    Retry m_Config;
    int m_InterceptCurrent = 0;
    std::vector<Ptr<RequestInfo>> m_Retries;
    bool m_Noticed = false;
};

} // namespace Nivora::AssetBundles
