#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/production/operation_times.h"
#include "data/production/shift_bookings.h"
#include "support/database.h"
#include "support/labour.h"
#include "support/master_data.h"
#include "support/production.h"

#include <gmock/gmock.h>

namespace {

class ShiftBookings : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Card = AddFrameCard();
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
        Request = SelectValue("select Id from commisionrequest where CommisionId=%d and Weight=10", Order);
        Worker = AddEmployee("KOWAL");
        Planned = AddPlannedLine(
            {.CommisionId = Order, .RequestId = Request, .ItemId = Card.Cutting, .Count = 4'000, .Price = 10'0000});
        Break = Insert("insert into breakcode set Code='OBIAD', Name='Przerwa obiadowa'");
    }

    TPRItem Operation(TQuantity count, TSeconds minutes) const
    {
        TPRItem line = LoadTerminalOperations(Worker, Order).at(0);
        line.Count = count;
        line.EmployerTime = minutes * 60;
        line.RowKind = NewOperation;
        return line;
    }

    ShiftKey Key(int shift = 3) const { return {Worker, shift, GetSystemDate()}; }

    FrameCard Card;
    TId Order = 0;
    TId Request = 0;
    TId Worker = 0;
    TId Planned = 0;
    TId Break = 0;
};

// The third shift starts at 22:00 and runs past midnight: the next interval starts unwrapped at 25:00, and the
// operation that ended at 1:00 gives its machine to the next one.
TEST_F(ShiftBookings, ANightShiftGoesOnPastMidnightAndDeletesBackInOneTransaction)
{
    const TSeconds start = GetShiftStart(3);
    ASSERT_EQ(start, 79'200);
    const ShiftBooking first{.Key = Key(),
                             .StockId = StockOf(TStockType::OPR),
                             .Start = start,
                             .Time = 10'800,
                             .Entries = {Operation(1'000, 180)}};
    ExpectAllOrNothing([&] { return RegisterShiftInterval(first).has_value(); });
    const TSeconds next = FindEmployerOperationEnd({Worker, 3, GetSystemDate(), true, 1'000'000});
    EXPECT_EQ(next, 90'000);

    // A terminal that still shows the old start is refused.
    ShiftBooking stale = first;
    EXPECT_EQ(RegisterShiftInterval(stale).error(), "Zmienił się czas startu");

    const ShiftBooking second{.Key = Key(),
                              .Start = next,
                              .Time = 1'800,
                              .Entries = {{.Id = -1, .BreakId = Break, .EmployerTime = 1'800, .RowKind = NewBreak}}};
    ASSERT_TRUE(RegisterShiftInterval(second));
    EXPECT_EQ(LoadShiftState(Key()).Intervals, (std::vector<ShiftInterval>{{79'200, 10'800}, {90'000, 1'800}}));
    EXPECT_EQ(LoadIntervalRows(Key(), 90'000).at(0).Name, "Przerwa obiadowa");
    EXPECT_EQ(SelectValue("select WorkPrice from operationout where EmployerId=%d and FlowId>0", Worker), 30'0000);

    // The amendment changes the defects and minutes of the registered row, in place.
    TPRItem amended = LoadIntervalRows(Key(), start).at(0);
    amended.DefectCount = 250;
    amended.RowKind = Amendment;
    ASSERT_TRUE(RegisterShiftInterval(
        {.Key = Key(), .Start = start, .Time = 10'800, .NewInterval = false, .Entries = {amended}}));
    EXPECT_EQ(LoadIntervalRows(Key(), start).at(0).DefectCount, 250);

    EXPECT_EQ(DeleteShiftInterval(Key(), start).error(), "Można usunąć tylko ostatni interwał");
    ExpectAllOrNothing([&] { return DeleteShiftInterval(Key(), 90'000).has_value(); });
    ExpectAllOrNothing([&] { return DeleteShiftInterval(Key(), start).has_value(); });
    EXPECT_TRUE(LoadShiftState(Key()).Intervals.empty());
    EXPECT_EQ(SelectValue("select DisposedCount from flow where Id=%d", Planned), 4'000);
    EXPECT_EQ(SelectValue("select count(*) from document where DocType=24 and Corect=1"), 1);
}

// Another terminal books a break between the read of the intervals and that of the next start: the terminal sees
// both as they were before it or both after it, never a start past an interval that it does not list.
TEST_F(ShiftBookings, TheIntervalsAndTheNextStartAreReadAtOneMoment)
{
    const TSeconds start = GetShiftStart(3);
    WriteBefore("select P.TimeStart+P.Time from operationout", [&] {
        OrThrow(RegisterShiftInterval(
            {.Key = Key(),
             .Start = start,
             .Time = 1'800,
             .Entries = {{.Id = -1, .BreakId = Break, .EmployerTime = 1'800, .RowKind = NewBreak}}}));
    });
    const ShiftState state = LoadShiftState(Key());
    EndWrites();
    using Seen = std::pair<std::vector<ShiftInterval>, TSeconds>;
    EXPECT_THAT(Seen(state.Intervals, state.NewStart),
                testing::AnyOf(Seen({}, start), Seen({{start, 1'800}}, start + 1'800)));
    EXPECT_EQ(LoadShiftState(Key()).NewStart, start + 1'800);
}

// A break takes the whole interval, so a second one in it is refused and nothing of the interval is written.
TEST_F(ShiftBookings, AnIntervalHoldsOneBreak)
{
    const TId other = Insert("insert into breakcode set Code='KAWA', Name='Przerwa kawowa'");
    const TPRItem lunch{.Id = -1, .BreakId = Break, .EmployerTime = 1'800, .RowKind = NewBreak};
    TPRItem coffee = lunch;
    coffee.Id = -2;
    coffee.BreakId = other;
    const ShiftBooking booking{
        .Key = Key(1), .Start = GetShiftStart(1), .Time = 1'800, .Entries = {lunch, Operation(1'000, 0), coffee}};
    const QStringList before = DatabaseFingerprint();
    EXPECT_EQ(RefusalOf(RegisterShiftInterval(booking)), "W jednym interwale może być tylko jedna przerwa");
    EXPECT_EQ(DatabaseFingerprint(), before);

    ShiftBooking one = booking;
    one.Entries = {coffee};
    ASSERT_TRUE(Succeeded(RegisterShiftInterval(one)));
    EXPECT_EQ(LoadIntervalRows(Key(1), GetShiftStart(1)).at(0).Name, "Przerwa kawowa");
}

// A break code or a defect that another workstation deleted after the terminal offered it is refused, and nothing of
// the interval is written.
TEST_F(ShiftBookings, AReasonDeletedMeanwhileIsRefused)
{
    const TSeconds start = GetShiftStart(1);
    ASSERT_TRUE(Succeeded(RegisterShiftInterval({.Key = Key(1),
                                                 .StockId = StockOf(TStockType::OPR),
                                                 .Start = start,
                                                 .Time = 3'600,
                                                 .Entries = {Operation(1'000, 60)}})));
    const TId defect = Insert("insert into defect set Code='RYSA', Name='Rysa'");
    Execute("delete from defect where Id=%d", defect);
    Execute("delete from breakcode where Id=%d", Break);

    TPRItem amended = LoadIntervalRows(Key(1), start).at(0);
    amended.DefectId = defect;
    amended.DefectCount = 100;
    amended.RowKind = Amendment;
    TPRItem defective = Operation(500, 60);
    defective.DefectId = defect;
    defective.DefectCount = 100;
    struct Case {
        const char* What;
        ShiftBooking Booking;
        QString Refusal;
    };
    const std::vector<Case> cases = {
        {"a break",
         {.Key = Key(1),
          .Start = start + 3'600,
          .Time = 1'800,
          .Entries = {{.Id = -1, .BreakId = Break, .EmployerTime = 1'800, .RowKind = NewBreak}}},
         "Kod przerwy został skasowany"},
        {"an amendment",
         {.Key = Key(1), .Start = start, .Time = 3'600, .NewInterval = false, .Entries = {amended}},
         "Symbol defektu został skasowany"},
        {"a new operation",
         {.Key = Key(1),
          .StockId = StockOf(TStockType::OPR),
          .Start = start + 3'600,
          .Time = 3'600,
          .Entries = {defective}},
         "Symbol defektu został skasowany"},
    };
    for (const Case& refused : cases) {
        const QStringList before = DatabaseFingerprint();
        EXPECT_EQ(RefusalOf(RegisterShiftInterval(refused.Booking)), refused.Refusal) << refused.What;
        EXPECT_EQ(DatabaseFingerprint(), before) << refused.What;
    }
}

// A break of another day at the same start stays when an interval is deleted.
TEST_F(ShiftBookings, DeletingAnIntervalLeavesOtherDays)
{
    const TDay today = GetSystemDate();
    Execute("insert into operationout set RequestId=%d, EmployerId=%d, BreakId=%d, TimeStart=21600, Time=1800, "
            "EmployerTime=1800, Shift=1, Pmr=1, OprNominator=1, OprDenominator=1",
            -(today - 1), Worker, Break);
    ASSERT_TRUE(RegisterShiftInterval({.Key = Key(1),
                                       .StockId = StockOf(TStockType::OPR),
                                       .Start = 21'600,
                                       .Time = 3'600,
                                       .Entries = {Operation(1'000, 60)}}));
    ASSERT_TRUE(DeleteShiftInterval(Key(1), 21'600));
    EXPECT_EQ(SelectValue("select count(*) from operationout where EmployerId=%d", Worker), 1);
}

} // namespace
