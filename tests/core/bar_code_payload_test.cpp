#include "core/bar_code_payload.h"

#include <gtest/gtest.h>

using Fields = std::vector<BarCodeField>;
using enum BarCodeKind;

TEST(BarCodePayload, DotsInAValueSurviveTheRoundTrip)
{
    EXPECT_TRUE(EncodeBarCodePayload("12.5", ProductionOrder) == "12..5.3");
    for (const QString value : {"12.5", "12.", ".1", "0000000015"})
        EXPECT_EQ(DecodeBarCodePayload(EncodeBarCodePayload(value, Operation)), (Fields{{value, Operation}}));
}

TEST(BarCodePayload, IsCutIntoValuesAndKinds)
{
    EXPECT_EQ(DecodeBarCodePayload("7.1.15.4"), (Fields{{"7", Employee}, {"15", Operation}}));
    EXPECT_EQ(DecodeBarCodePayload("7.115.4"), (Fields{{"7", BarCodeKind(115)}, {"4", std::nullopt}}));
    EXPECT_EQ(DecodeBarCodePayload("7.X."), (Fields{{"7", std::nullopt}}));
    EXPECT_EQ(DecodeBarCodePayload(""), Fields{});
}
