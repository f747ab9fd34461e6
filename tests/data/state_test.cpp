#include "data/admin/firm_settings.h"
#include "data/admin/number_series.h"
#include "data/admin/print_colours.h"
#include "data/admin/valuation.h"
#include "support/database.h"

#include <mutex>

namespace {

// Starts from two rows whose checksum is known.
class StateTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DatabaseTest::SetUp());
        Execute("delete from state");
        Execute("insert into state (Id,Sub,Value) values (1,1,197637),(1,2,45000)");
        ASSERT_TRUE(VerifyStateIntegrity());
    }

    const StateKey Series = DocumentSeries(TDocType::PZ);
};

} // namespace

TEST_F(StateTest, TheChecksumShowsAChangeMadeByHand)
{
    EXPECT_EQ(GetStateValue(StateKeys::Checksum), 1'437'498'995);

    Execute("update state set Value=145000 where Id=1 and Sub=2");
    EXPECT_FALSE(VerifyStateIntegrity());
    EXPECT_EQ(RaisedBy([&] { NextSeriesNumber(Series); }), "Baza danych stracila integralność");
    EXPECT_EQ(GetStateValue(Series), std::nullopt);

    ResetStateChecksum(197'637);
    EXPECT_TRUE(VerifyStateIntegrity());
    EXPECT_EQ(NextSeriesNumber(Series), 1);
    EXPECT_TRUE(VerifyStateIntegrity());
}

TEST_F(StateTest, AFailedWriteLeavesNoStaleChecksum)
{
    ExpectAllOrNothing([&] { return NextSeriesNumber(Series) == 1; });
    EXPECT_TRUE(VerifyStateIntegrity());
}

TEST_F(StateTest, EightWorkstationsNeverDrawTheSameNumber)
{
    constexpr int Workstations = 8;
    constexpr int Draws = 25;
    std::mutex guard;
    std::set<qint64> numbers;
    OnWorkstations(Workstations, [&](int workstation) {
        for (int draw = 0; draw < Draws; ++draw) {
            const qint64 number = NextSeriesNumber(Series);
            SetStateValue({StateGroups::PrintColours, 1}, workstation * Draws + draw);
            const std::lock_guard lock(guard);
            numbers.insert(number);
        }
    });
    EXPECT_EQ(numbers.size(), Workstations * Draws);
    EXPECT_EQ(*numbers.rbegin(), Workstations * Draws);
    EXPECT_TRUE(VerifyStateIntegrity());
}

TEST_F(StateTest, OnlyTheLastNumberCanBeGivenBack)
{
    SetStateValue(Series, 8);
    EXPECT_FALSE(ReleaseInvoiceNumber(Series, 6));
    EXPECT_TRUE(ReleaseInvoiceNumber(Series, 7));
    EXPECT_EQ(NextSeriesNumber(Series), 7);
}

TEST_F(StateTest, ASeriesTakesAStartingNumberOnlyBeforeItsFirstInTheFirstYear)
{
    LedgerByHand = true;
    Execute("insert into document set Id=1, DocType=%d, RegDate=44000", TDocType::REM);
    Execute("insert into flow set DocumentId=1, ActualCount=1000");
    EXPECT_TRUE(CanSetStartingNumber(Series));
    NextSeriesNumber(Series);
    EXPECT_FALSE(CanSetStartingNumber(Series));

    ResetCounterGroup(StateGroups::DocumentNumbers);
    EXPECT_TRUE(CanSetStartingNumber(Series));
    Execute("update document set DocType=%d", TDocType::PZ);
    EXPECT_FALSE(CanSetStartingNumber(Series));
}

TEST_F(StateTest, StoredSettingsOverrideTheDefaults)
{
    SetStateValue({StateGroups::Valuation, 3}, 2);
    EXPECT_EQ(LoadValuationMethods()[TIndexKind::Goods], TValuation::WeightedAverage);
    EXPECT_EQ(LoadValuationMethods()[TIndexKind::OwnService], TValuation::RegisteredPrice);

    SetStateValue({StateGroups::PrintColours, 5}, 255);
    EXPECT_EQ(LoadPrintColours()[TPrintColor::Remarks], 255u);
    EXPECT_EQ(LoadPrintColours()[TPrintColor::Formal], 32'768u);

    SetStaticValue(TStaticKey::Street, " Długa 1 ");
    EXPECT_EQ(GetStaticValue(TStaticKey::Street), "Długa 1");
    SetStaticValue(TStaticKey::Street, "  ");
    EXPECT_FALSE(Exists("select Id from static where Sub=%d", TStaticKey::Street));
}
