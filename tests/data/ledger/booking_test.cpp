// The pure booking, without a server: a warehouse on paper is booked document by document, and each row is compared
// with figures worked out by hand.
#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"
#include "data/documents/ledger/booking.h"
#include "support/assertions.h"

namespace {

using enum TDocType;

constexpr TId Warehouse = 1;
constexpr TId Item = 7;
constexpr TId Supplier = 11;
constexpr TId Receiver = 12;

// What a row moved, as the story states it.
struct Moved {
    TQuantity Count = 0;
    TMoney Price = 0;
    TMoney Difference = 0;

    bool operator==(const Moved&) const = default;
};
using Moves = std::vector<Moved>;

void PrintTo(const Moved& moved, std::ostream* out)
{
    *out << moved.Count << " at " << moved.Price;
    if (moved.Difference != 0)
        *out << " (" << moved.Difference << ")";
}

Moves MovesOf(const std::vector<FlowRow>& rows)
{
    Moves moves;
    for (const FlowRow& row : rows)
        moves.push_back({row.Count, row.Price, row.Difference});
    return moves;
}

LedgerEntry EntryOf(TDocument document, bool isCorrection = false)
{
    const KindRule rule = *FindKindRule(document.DocType);
    return {std::move(document), rule, isCorrection};
}

// One warehouse of one item, booked in memory. What a registration would write is carried into the facts of the next
// one, as the database would give them.
class PaperLedger {
public:
    PaperLedger(TValuation method, TMoney recordPrice)
    {
        m_facts.Valuations[Item] = method;
        m_facts.RecordPrices[Item] = recordPrice;
    }

    Result<std::vector<FlowRow>> Receive(TQuantity count, TMoney price)
    {
        return Book(
            {.DocType = PZ, .AgentId = Supplier, .Lines = {{.VocabularyId = Item, .Count = count, .Price = price}}});
    }

    Result<std::vector<FlowRow>> Issue(TQuantity count)
    {
        return Book({.DocType = WZ, .AgentId = Receiver, .Lines = {{.VocabularyId = Item, .Count = count}}});
    }

    // A PZZ of `count` against the issued row; the price that the line names is never used.
    Result<std::vector<FlowRow>> TakeBack(const FlowRow& issued, TQuantity count)
    {
        m_facts.Sources[issued.Id] = {.Id = issued.Id,
                                      .ItemId = Item,
                                      .ActualCount = issued.Count,
                                      .DisposedCount = m_disposed.try_emplace(issued.Id, issued.Count).first->second,
                                      .Price = issued.Price,
                                      .DetailId = issued.DetailId,
                                      .OriginId = m_everyPortion.at(issued.DetailId).FlowId,
                                      .DocumentId = issued.DocumentId,
                                      .DocType = WZ,
                                      .AgentId = Receiver};
        return Book({.DocType = PZZ,
                     .AgentId = Receiver,
                     .Lines = {{.Id = issued.Id, .VocabularyId = Item, .Count = count, .Price = 999'999}}});
    }

    Moves Lots() const
    {
        Moves lots;
        for (const auto& [id, lot] : m_facts.Lots)
            lots.push_back({lot.Count, lot.Price});
        return lots;
    }

    TMoney RecordPrice() const { return m_facts.RecordPrices.at(Item); }

    // Every row changes the stock by its `Count` at its price, and by its difference.
    TMoney BookedValue() const { return m_bookedValue; }
    TQuantity BookedCount() const { return m_bookedCount; }

private:
    Result<std::vector<FlowRow>> Book(TDocument document)
    {
        document.StockId = Warehouse;
        const LedgerEntry entry = EntryOf(std::move(document));
        const Result<Booking> booking = BookEntry(entry, m_facts);
        if (!booking)
            return Refuse(booking.error());
        Carry(entry, *booking);
        return booking->Rows;
    }

    void Carry(const LedgerEntry& entry, const Booking& booking)
    {
        const int sign = DocInfoTable[entry.Document.DocType].Direction == TDirection::In ? 1 : -1;
        for (const FlowRow& row : booking.Rows) {
            m_bookedCount += sign * row.Count;
            m_bookedValue += sign * StockValue(row.Count, row.Price) + row.Difference;
            m_facts.FreeIds.Row = row.Id + 1;
        }
        for (const StockLot& lot : booking.Lots) {
            if (lot.Count == 0)
                m_facts.Lots.erase(lot.Id);
            else
                m_facts.Lots[lot.Id] = lot;
            m_facts.FreeIds.Lot = std::max(m_facts.FreeIds.Lot, lot.Id + 1);
        }
        for (const StockPortion& portion : booking.Portions) {
            m_everyPortion[portion.Id] = portion;
            if (portion.Count == 0)
                m_facts.Portions.erase(portion.Id);
            else
                m_facts.Portions[portion.Id] = portion;
            m_facts.FreeIds.Portion = std::max(m_facts.FreeIds.Portion, portion.Id + 1);
        }
        for (const auto& [id, source] : booking.Sources)
            m_disposed[id] = source.DisposedCount;
        for (const auto& [id, price] : booking.RecordPrices)
            m_facts.RecordPrices[id] = price;
        ++m_facts.FreeIds.Document;
    }

    LedgerFacts m_facts;
    std::map<TId, StockPortion> m_everyPortion;
    std::map<TId, TQuantity> m_disposed;
    TMoney m_bookedValue = 0;
    TQuantity m_bookedCount = 0;
};

// A receipt at the typed price, an issue, or a return of part of an earlier step's row.
struct Step {
    enum { In, Out, Back } Kind;
    TQuantity Count;
    TMoney Price = 0;
    int AgainstStep = 0;
    int AgainstRow = 0;
    Moves Booked;
};

Step In(TQuantity count, TMoney price, Moves booked)
{
    return {Step::In, count, price, 0, 0, std::move(booked)};
}

Step Out(TQuantity count, Moves booked)
{
    return {Step::Out, count, 0, 0, 0, std::move(booked)};
}

Step Back(int step, int row, TQuantity count, Moves booked)
{
    return {Step::Back, count, 0, step, row, std::move(booked)};
}

struct Story {
    const char* Name;
    TValuation Method;
    std::vector<Step> Steps;
    Moves Left;
    TMoney RecordPrice; // 2.20 to begin with.
};

void PrintTo(const Story& story, std::ostream* out)
{
    *out << story.Name;
}

// Prices have four decimals and quantities three: 20'000 is 2.00, and 10'000 is 10.
const Story Stories[] = {
    // In 10 at 2.00 and 10 at 3.00, out 15, in 5 at 4.00, out 8.
    {"FifoInterleaved",
     TValuation::Fifo,
     {In(10'000, 20'000, {{10'000, 20'000}}), In(10'000, 30'000, {{10'000, 30'000}}),
      Out(15'000, {{10'000, 20'000}, {5'000, 30'000}}), In(5'000, 40'000, {{5'000, 40'000}}),
      Out(8'000, {{5'000, 30'000}, {3'000, 40'000}})},
     {{2'000, 40'000}},
     40'000},
    {"LifoInterleaved",
     TValuation::Lifo,
     {In(10'000, 20'000, {{10'000, 20'000}}), In(10'000, 30'000, {{10'000, 30'000}}),
      Out(15'000, {{10'000, 30'000}, {5'000, 20'000}}), In(5'000, 40'000, {{5'000, 40'000}}),
      Out(8'000, {{5'000, 40'000}, {3'000, 20'000}})},
     {{2'000, 20'000}},
     40'000},
    // 50.00 / 20 = 2.50; 12.50 are left, and with 20.00 more 32.50 / 10 = 3.25. An issue makes a row for each portion
    // that it takes from, oldest first, all at the lot's price.
    {"AverageInterleaved",
     TValuation::WeightedAverage,
     {In(10'000, 20'000, {{10'000, 20'000}}), In(10'000, 30'000, {{10'000, 30'000}}),
      Out(15'000, {{10'000, 25'000}, {5'000, 25'000}}), In(5'000, 40'000, {{5'000, 40'000}}),
      Out(8'000, {{5'000, 32'500}, {3'000, 32'500}})},
     {{2'000, 32'500}},
     40'000},
    // Everything comes in at the record price, which the receipts leave alone.
    {"RecordPriceInterleaved",
     TValuation::RegisteredPrice,
     {In(10'000, 20'000, {{10'000, 22'000}}), In(10'000, 30'000, {{10'000, 22'000}}),
      Out(15'000, {{10'000, 22'000}, {5'000, 22'000}}), In(5'000, 40'000, {{5'000, 22'000}}),
      Out(8'000, {{5'000, 22'000}, {3'000, 22'000}})},
     {{2'000, 22'000}},
     22'000},
    // Returns come back at the prices they were issued at, and queue up behind what was left.
    {"FifoReturns",
     TValuation::Fifo,
     {In(10'000, 20'000, {{10'000, 20'000}}), In(10'000, 30'000, {{10'000, 30'000}}),
      Out(15'000, {{10'000, 20'000}, {5'000, 30'000}}), Back(2, 1, 2'000, {{2'000, 30'000}}),
      Back(2, 0, 4'000, {{4'000, 20'000}}), Out(9'000, {{5'000, 30'000}, {2'000, 30'000}, {2'000, 20'000}})},
     {{2'000, 20'000}},
     30'000},
    // The newest lots are the returns; then what is left of the first receipt.
    {"LifoReturns",
     TValuation::Lifo,
     {In(10'000, 20'000, {{10'000, 20'000}}), In(10'000, 30'000, {{10'000, 30'000}}),
      Out(15'000, {{10'000, 30'000}, {5'000, 20'000}}), Back(2, 0, 2'000, {{2'000, 30'000}}),
      Back(2, 1, 4'000, {{4'000, 20'000}}), Out(9'000, {{4'000, 20'000}, {2'000, 30'000}, {3'000, 20'000}})},
     {{2'000, 20'000}},
     30'000},
    // 6 at 2.00 and 6 at 3.00 make 12 at 2.50; 2 back at 2.00 make 34.00 / 14 = 2.428571, kept as 2.4286, so the
    // return books the 0.0004 that the rounding adds. Issuing all 14 takes 34.0004 and leaves nothing behind.
    {"AverageReturn",
     TValuation::WeightedAverage,
     {In(10'000, 20'000, {{10'000, 20'000}}), Out(4'000, {{4'000, 20'000}}), In(6'000, 30'000, {{6'000, 30'000}}),
      Back(1, 0, 2'000, {{2'000, 20'000, 4}}), Out(14'000, {{6'000, 24'286}, {6'000, 24'286}, {2'000, 24'286}})},
     {},
     30'000},
    // 1 at 1.00 and 2 at 1.01 are 3.02 / 3 = 1.006667, kept as 1.0067: the receipt books the 0.0001 that makes the
    // lot worth 3 x 1.0067, and two issues at that price empty it to exactly nothing.
    {"AverageWithoutResidue",
     TValuation::WeightedAverage,
     {In(1'000, 10'000, {{1'000, 10'000}}), In(2'000, 10'100, {{2'000, 10'100, 1}}), Out(1'000, {{1'000, 10'067}}),
      Out(2'000, {{2'000, 10'067}})},
     {},
     10'100},
};

class PaperStory : public testing::TestWithParam<Story> {};

TEST_P(PaperStory, BooksEachRowAtTheMethodsPriceAndAddsUpToTheLots)
{
    const Story& story = GetParam();
    PaperLedger ledger(story.Method, 22'000);
    std::vector<std::vector<FlowRow>> booked;
    for (const Step& step : story.Steps) {
        SCOPED_TRACE(testing::Message() << "step " << booked.size());
        const Result<std::vector<FlowRow>> rows =
            step.Kind == Step::In    ? ledger.Receive(step.Count, step.Price)
            : step.Kind == Step::Out ? ledger.Issue(step.Count)
                                     : ledger.TakeBack(booked.at(step.AgainstStep).at(step.AgainstRow), step.Count);
        ASSERT_TRUE(Succeeded(rows));
        EXPECT_EQ(MovesOf(*rows), step.Booked);
        booked.push_back(*rows);
    }
    EXPECT_EQ(ledger.Lots(), story.Left);
    TQuantity count = 0;
    TMoney value = 0;
    for (const Moved& lot : story.Left) {
        count += lot.Count;
        value += StockValue(lot.Count, lot.Price);
    }
    EXPECT_EQ(ledger.BookedCount(), count);
    EXPECT_EQ(ledger.BookedValue(), value);
    EXPECT_EQ(ledger.RecordPrice(), story.RecordPrice);
}

INSTANTIATE_TEST_SUITE_P(Methods, PaperStory, testing::ValuesIn(Stories),
                         [](const auto& story) { return story.param.Name; });

TEST(PaperLedger, RefusesToIssueOrReturnMoreThanThereIs)
{
    PaperLedger ledger(TValuation::Fifo, 0);
    ASSERT_TRUE(Succeeded(ledger.Receive(3'000, 20'000)));
    EXPECT_EQ(RefusalOf(ledger.Issue(3'001)), StockShortageText);
    const std::vector<FlowRow> issued = ledger.Issue(2'000).value();
    EXPECT_EQ(RefusalOf(ledger.TakeBack(issued.at(0), 2'001)), DisposableValueExceededText);
    ASSERT_TRUE(Succeeded(ledger.TakeBack(issued.at(0), 1'500)));
    EXPECT_EQ(RefusalOf(ledger.TakeBack(issued.at(0), 501)), DisposableValueExceededText);
    EXPECT_EQ(ledger.Lots(), (Moves{{1'000, 20'000}, {1'500, 20'000}}));
}

// What `PlanMovements` makes of a document's lines: the action, the signed count and the price, in booking order.
struct PlannedMove {
    StockAction Action;
    TQuantity Count;
    TMoney Price;

    bool operator==(const PlannedMove&) const = default;
};

void PrintTo(const PlannedMove& move, std::ostream* out)
{
    *out << int(move.Action) << ": " << move.Count << " at " << move.Price;
}

struct PlanCase {
    const char* Name;
    LedgerEntry Entry;
    std::vector<PlannedMove> Planned;
    QString Refusal = {}; // When there are no moves.
};

void PrintTo(const PlanCase& plan, std::ostream* out)
{
    *out << plan.Name;
}

// Row 5 was issued to the receiver at 3.00 from portion 2, which came in with row 1.
LedgerFacts PlanFacts(TValuation method)
{
    LedgerFacts facts;
    facts.Valuations[Item] = method;
    facts.RecordPrices[Item] = 22'000;
    facts.Sources[5] = {.Id = 5,
                        .ItemId = Item,
                        .ActualCount = 4'000,
                        .DisposedCount = 4'000,
                        .Price = 30'000,
                        .DetailId = 2,
                        .OriginId = 1,
                        .DocumentId = 3,
                        .DocType = WZ,
                        .AgentId = Receiver};
    facts.Sources[1] = {.Id = 1,
                        .ItemId = Item,
                        .ActualCount = 10'000,
                        .DisposedCount = 10'000,
                        .Price = 20'000,
                        .DocumentId = 1,
                        .DocType = PZ,
                        .AgentId = Supplier};
    return facts;
}

TFlowItem Line(TQuantity count, TMoney price = 0, TId rowId = 0)
{
    return {.Id = rowId, .VocabularyId = Item, .Count = count, .Price = price};
}

// A function, since the texts of refusals are made when the program starts.
std::vector<PlanCase> PlanCases()
{
    return {
        {"ReceiptAtTheTypedPrice",
         EntryOf({.DocType = PZ, .AgentId = Supplier, .Lines = {Line(2'000, 51'234)}}),
         {{StockAction::Put, 2'000, 51'234}}},
        {"ReturnAtTheIssuedPrice",
         EntryOf({.DocType = PZZ, .AgentId = Receiver, .Lines = {Line(1'000, 99'000, 5)}}),
         {{StockAction::Put, 1'000, 30'000}}},
        {"ReturnFromAnotherReceiver",
         EntryOf({.DocType = PZZ, .AgentId = Supplier, .Lines = {Line(1'000, 0, 5)}}),
         {},
         DisposableValueExceededText},
        {"ReturnToTheSupplierAtTheReceiptsPrice",
         EntryOf({.DocType = WZZ, .AgentId = Supplier, .Lines = {Line(1'000, 0, 1)}}),
         {{StockAction::TakeAt, 1'000, 20'000}}},
        // The added line comes in first, so that the reduction may take from it.
        {"PriceCorrectionAddsBeforeItReduces",
         EntryOf({.DocType = PZ,
                  .AgentId = Supplier,
                  .ReferenceId = 1,
                  .Lines = {Line(-10'000, 0, 1), Line(10'000, 25'000)}},
                 true),
         {{StockAction::Put, 10'000, 25'000}, {StockAction::TakeAt, -10'000, 20'000}}},
        // Shortages are booked before a surplus could change the price that they are taken at.
        {"StocktakingTakesShortagesFirst",
         EntryOf({.DocType = INW, .Lines = {Line(2'000, 25'000), Line(-3'000)}}),
         {{StockAction::Take, -3'000, 0}, {StockAction::Put, 2'000, 25'000}}},
        {"NegativeReceipt",
         EntryOf({.DocType = PZ, .AgentId = Supplier, .Lines = {Line(-1'000, 20'000)}}),
         {},
         "Przynajmniej jedna pozycja ma niepoprawną ilość lub cenę"},
    };
}

class Planning : public testing::TestWithParam<PlanCase> {};

TEST_P(Planning, TurnsLinesIntoMovesInBookingOrder)
{
    const PlanCase& plan = GetParam();
    const Result<Movements> movements = PlanMovements(plan.Entry, PlanFacts(TValuation::Fifo));
    if (!plan.Refusal.isEmpty()) {
        EXPECT_EQ(RefusalOf(movements), plan.Refusal);
        return;
    }
    ASSERT_TRUE(Succeeded(movements));
    std::vector<PlannedMove> planned;
    for (const Movement& move : *movements)
        planned.push_back({move.Action, move.Count, move.Action == StockAction::Take ? 0 : move.Price});
    EXPECT_EQ(planned, plan.Planned);
}

INSTANTIATE_TEST_SUITE_P(Lines, Planning, testing::ValuesIn(PlanCases()),
                         [](const auto& plan) { return plan.param.Name; });

TEST(Planning, FixesTheReceiptPriceOnlyUnderTheRecordPrice)
{
    const LedgerEntry receipt = EntryOf({.DocType = PZ, .AgentId = Supplier, .Lines = {Line(2'000, 51'234)}});
    for (const auto& [method, price] :
         {std::pair(TValuation::Fifo, 51'234), std::pair(TValuation::Lifo, 51'234),
          std::pair(TValuation::WeightedAverage, 51'234), std::pair(TValuation::RegisteredPrice, 22'000)}) {
        const Result<Movements> movements = PlanMovements(receipt, PlanFacts(method));
        ASSERT_TRUE(Succeeded(movements));
        EXPECT_EQ(movements->at(0).Price, price) << ValuationNames[method];
    }
}

} // namespace
