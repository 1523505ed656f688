#include "net/api/DataUnpacker.h"
#include "net/api/ApiError.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

using namespace Velk;
using namespace Nivora::Net;

namespace {

Ptr<ApiError> Decoded(DataUnpacker<ApiError>& unpacker) {
    EXPECT_TRUE(Testing::RunUntil([&] { return !unpacker.KeepWaiting(); }));
    return unpacker.Data();
}

} // namespace

// The worker reads the body where it lies, so the response must outlive every other holder, and stay as it came.
TEST(DataUnpacker, DecodesTheBodyOfAResponseThatOnlyItStillHolds) {
    const auto formatter = Make<MsgPackFormatter>();
    const auto error = Make<ApiError>();
    error->Message = "Broken";
    error->Code = 7;
    const Bytes body = formatter->Serialize(*error);

    const auto alone = Make<DataUnpacker<ApiError>>(formatter, Make<ApiResponse>(nullptr, 500, body));
    const Ptr<ApiError> fromAlone = Decoded(*alone);
    ASSERT_TRUE(fromAlone);
    EXPECT_EQ(fromAlone->Message, "Broken");
    EXPECT_EQ(fromAlone->Code, 7);

    const auto response = Make<ApiResponse>(nullptr, 500, body);
    const auto shared = Make<DataUnpacker<ApiError>>(formatter, response);
    ASSERT_TRUE(Decoded(*shared));
    EXPECT_EQ(response->RawData, body);
}
