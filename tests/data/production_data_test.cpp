#include "core/dates.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/costing/algorithms.h"
#include "data/costing/order_cost.h"
#include "data/items/batches.h"
#include "data/production/operation_times.h"
#include "data/technology/machines.h"
#include "support/database.h"
#include "support/items.h"

namespace {

using enum TDocType;
using enum TIndexKind;

class ProductionDataTest : public DatabaseTest {
protected:
    static constexpr TId Order = 7;

    struct Line {
        TDocType Type = RPN;
        TId Item = 0;
        TQuantity Count = 1000;
        TMoney Price = 0;
        TDay Date = 46000;
        TId Batch = 0;
        TId Corrected = 0; // a line
    };

    // A document of the order with this one line, whose id is returned.
    TId AddLine(const Line& line)
    {
        LedgerByHand = true;
        const TId document =
            Insert("insert into document set StockId=1,DocType=%d,Corect=%d,Number=12,RegDate=%d,DocDate=%2:d",
                   line.Type, line.Corrected != 0, line.Date);
        Execute("insert into documentcommision set DocumentId=%d,CommisionId=%d", document, Order);
        return Insert(
            "insert into flow set DocumentId=%d,VocabularyId=%d,Count=%d,ActualCount=Count,DisposedCount=Count,"
            "Price=%d,PartId=%d,ReferenceId=%d",
            document, line.Item, line.Count, line.Price, line.Batch, line.Corrected);
    }

    static void AddWork(TId flowId, const Sql& columns)
    {
        Execute("insert into operationout set FlowId=%d,%s", flowId, columns);
    }

    static QStringList Texts(const TChargeNodeList& loads)
    {
        QStringList texts;
        for (const TChargeNodeItem& machine : loads)
            texts << machine.Code + ' ' + QString::number(machine.Load);
        return texts;
    }
};

template <class Record>
struct Family {
    Result<TId> (*Insert)(const Record&);
    Result<> (*Update)(const Record&);
    Result<> (*Delete)(TId);
    std::optional<Record> (*Get)(TId);
    QString Taken;
    QString Gone;
};

// The two records have the same key and differ in everything else.
template <class Record>
void ExpectLifeCycle(const Family<Record>& family, Record first, Record second)
{
    SCOPED_TRACE(family.Taken.toStdString());
    first.Id = second.Id = OrThrow(family.Insert(first));
    EXPECT_EQ(family.Get(first.Id), first);
    EXPECT_EQ(RefusalOf(family.Insert(second)), family.Taken);

    Record renamed = second;
    renamed.Code = "INNY";
    EXPECT_TRUE(Succeeded(family.Update(renamed)));
    EXPECT_EQ(family.Get(first.Id), second);

    EXPECT_TRUE(Succeeded(family.Delete(first.Id)));
    EXPECT_EQ(RefusalOf(family.Update(second)), family.Gone);
}

TEST_F(ProductionDataTest, RecordsAreAddedChangedAndDeletedButKeepTheirCodes)
{
    ExpectLifeCycle<Machine>(
        {InsertEngine, UpdateEngine, DeleteEngine, GetEngine, "Taka jednostka już istnieje",
         "Jednostka została skasowana"},
        {0, "PIŁA", "Piła", "Fabryka", "S1", "I2", "U3", "Opis", 2019, 44000, 46100, 5, 6, 7, 8, false},
        {.Code = "PIŁA"});
    ExpectLifeCycle<RecalcConst>({InsertRecalcConst, UpdateRecalcConst, DeleteRecalcConst, GetRecalcConst,
                                  "Taka stała już istnieje", "Stała została skasowana"},
                                 {0, "NARZ", "Narzut", 1235}, {.Code = "NARZ"});
    ExpectLifeCycle<Algoritm>({InsertAlgoritm, UpdateAlgoritm, DeleteAlgoritm, GetAlgoritm,
                               "Taki algorytm już istnieje", "Algorytm został skasowany"},
                              {0, "STD", "Opis", "!MAT", "!CE*1,1", "!CM*2", "!CH*3", true, true}, {.Code = "STD"});
    ExpectLifeCycle<Batch>(
        {InsertPart, UpdatePart, DeletePart, GetPart, "Taki symbol partii już istnieje", "Symbol został skasowany"},
        {0, 5, "P1", "12/A", "S-9", "590123", 46500}, {.VocabularyId = 5, .Code = "P1"});
}

TEST_F(ProductionDataTest, DeletingAnAlgorithmOrAMachineUndoesItsLinks)
{
    const TId item = AddItem({.Kind = Operation});
    const TId algorithm = OrThrow(InsertAlgoritm({.Code = "STD", .Info = "Opis"}));
    Execute("update vocabulary4 set AlgoritmId=%d", algorithm);
    EXPECT_EQ(LoadAlgoritmLookup(), (LookupList{{algorithm, "STD", "Opis"}}));
    ExpectAllOrNothing([&] { return DeleteAlgoritm(algorithm).has_value(); });
    EXPECT_EQ(SelectValue("select AlgoritmId from vocabulary4"), 0);

    const TId spare = OrThrow(InsertEngine({.Code = "A", .Enabled = false}));
    const TId saw = OrThrow(InsertEngine({.Code = "B", .Name = "Piła"}));
    Execute("insert into engineoperation (VocabularyId,EngineId,DefaultEngine) values (%d,%d,0),(%0:d,%2:d,1)", item,
            spare, saw);
    AddWork(1, Sql("EngineId=%d", saw));
    EXPECT_EQ(LoadEngineLookup(true), (LookupList{{saw, "B", "Piła"}}));
    EXPECT_EQ(GetDefaultEngine(item), saw);
    ASSERT_TRUE(Succeeded(DeleteEngine(saw)));
    EXPECT_EQ(GetDefaultEngine(item), 0);
    EXPECT_TRUE(EngineHasOperation({spare, item}));
}

TEST_F(ProductionDataTest, AMachinesLoadCountsOnlyStandingWorkThatUsesIt)
{
    const TId saw = OrThrow(InsertEngine({.Code = "PIŁA"}));
    OrThrow(InsertEngine({.Code = "PRASA"}));
    const TId cutting = AddItem({.Kind = Operation, .Unit = "min"});
    const auto work = [&](int pmr, TQuantity count, TDay date, TSeconds time) {
        const TId line = AddLine({.Item = cutting, .Count = count, .Date = date});
        Execute("insert into operationflow set FlowId=%d,EngineId=%d,Pmr=%d", line, saw, pmr);
        AddWork(line, Sql("EngineId=%d,Pmr=%d,Time=%d", saw, pmr, time));
    };
    work(2, 1025, 46000, 100);
    work(3, 2000, 46000, 20);
    work(1, 9000, 46000, 4000);
    work(2, 0, 46000, 5000);
    work(2, 1000, 46001, 6000);

    EXPECT_EQ(Texts(LoadEnginePlannedLoad()), (QStringList{"PIŁA 242", "PRASA 0"})); // 61.5 + 120 + 60
    EXPECT_EQ(Texts(LoadEngineDayLoad(46000)), (QStringList{"PIŁA 120", "PRASA 0"}));
}

TEST_F(ProductionDataTest, TheNextOperationStartsWhereTheLastEndedOrWithTheShift)
{
    const auto end = [](int shift, bool latest, TSeconds time) {
        return FindEmployerOperationEnd(
            {.EmployerId = 3, .Shift = shift, .Date = 46000, .Latest = latest, .Time = time});
    };
    const auto work = [](TId line, TId request, TSeconds start) {
        AddWork(line, Sql("EmployerId=3,Shift=1,RequestId=%d,TimeStart=%d,Time=500", request, start));
    };
    work(AddLine({}), 1, 22000);
    work(0, -46000, 24000);
    work(AddLine({}), 1, 30000);
    work(AddLine({.Date = 46001}), 1, 25000);

    EXPECT_EQ(end(1, true, 30000), 24500);
    EXPECT_EQ(end(1, false, 22000), 24500);
    EXPECT_EQ(end(1, false, 24000), 30500);
    EXPECT_EQ(end(2, true, 60000), 50400);
    SetStaticValue(TStaticKey::SecondShiftStart, "54000");
    EXPECT_EQ(end(2, true, 60000), 54000);
}

TEST_F(ProductionDataTest, APlannedOperationKeepsItsFirstStampInWholeSecondsRoundedHalfUp)
{
    Execute("insert into operationflow set FlowId=4");
    for (const int hour : {7, 9}) {
        SetClock(QDateTime(QDate(2026, 3, 10), QTime(hour, 0, 5, 500)));
        StampOperationDefaultTime(4);
    }
    EXPECT_EQ(SelectValue("select DefaultTime from operationflow"), 25206);

    // Half a second before midnight is still the last second of the day, not the first of the next.
    Execute("insert into operationflow set FlowId=5");
    SetClock(QDateTime(QDate(2026, 3, 10), QTime(23, 59, 59, 600)));
    StampOperationDefaultTime(5);
    EXPECT_EQ(SelectValue("select DefaultTime from operationflow where FlowId=5"), 86'399);
}

TEST_F(ProductionDataTest, AnOrderCostsItsIssuesAndLabourLessReturnsAndReceipts)
{
    Execute("insert into commision set Id=%d,Code='',Count=10000,Done=2000", Order);
    EXPECT_FALSE(GetCommisionCost(Order));

    const TId board = AddItem();
    const TId timed = AddItem({.Kind = Operation, .Unit = "h"});
    AddLine({RW, board, 2500, 100001}); // 25.0003
    AddLine({ZW, board, 500, 100000});  // -5
    AddLine({PZ, board, 1000, 990000});
    AddLine({RWD, AddItem({.Kind = Tool}), 1000, 70000});                            // 7
    AddLine({RU, AddItem({.Kind = ExternalService}), 1000, 110000});                 // 11
    AddLine({PW, AddItem({.Kind = Product}), 2000, 10000});                          // -2
    AddWork(AddLine({RPN, timed, 1000, 990000}), Sql("Time=1800,WorkPrice=600000")); // 30
    const TId withdrawn = AddLine({RPN, timed, 1000, 990000});
    AddWork(withdrawn, Sql("Time=3600,WorkPrice=600000"));
    AddLine({.Item = timed, .Count = -1000, .Corrected = withdrawn});
    const TId piecework = AddLine({RPN, AddItem({.Kind = Operation}), 3000, 10000}); // 3, whoever did it
    AddWork(piecework, Sql("EmployerId=1"));
    AddWork(piecework, Sql("EmployerId=2"));

    const CommisionCost cost = GetCommisionCost(Order).value();
    EXPECT_EQ(std::tuple(cost.Count, cost.Done, cost.Cost), std::tuple(10000, 2000, 690003));

    const std::pair<TStaticKey, TMoney> leftOut[]{{TStaticKey::PriceWithoutMaterials, 490000},
                                                  {TStaticKey::PriceWithoutTools, 420000},
                                                  {TStaticKey::PriceWithoutOperations, 90000},
                                                  {TStaticKey::PriceWithoutServices, 0}};
    for (const auto& [option, rest] : leftOut) {
        SetStaticValue(option, "1");
        EXPECT_EQ(GetCommisionCost(Order)->Cost, rest);
    }
}

TEST_F(ProductionDataTest, AnOrdersLinesIncludeThoseThatCorrectionsAdded)
{
    const TId board = AddItem();
    const TId issued = AddLine({RW, board, 1000, 300});
    const TId extra = AddLine({RWD, board, 2000, 200});
    const TId added = AddLine({.Type = RW, .Item = board, .Count = 3000, .Price = 100, .Corrected = issued});
    Execute("update flow set DoqumentId=1 where Id in (%d,%d)", issued, added);
    Execute("insert into commisioncontent (FlowId,RequestId) values (%d,5),(%d,0)", issued, extra);

    const auto counts = [](const std::vector<CommisionFlowLine>& lines) {
        std::vector<TQuantity> result;
        std::ranges::transform(lines, std::back_inserter(result), &CommisionFlowLine::ActualCount);
        return result;
    };
    EXPECT_THAT(counts(LoadCommisionFlowLines(Order)), testing::ElementsAre(3000, 2000, 1000));
    EXPECT_THAT(counts(LoadCommisionExtraLines(Order)), testing::ElementsAre(2000));
}

TEST_F(ProductionDataTest, ABatchInUseIsNotDeleted)
{
    TId item = 0;
    for (const char* user : {"flow set", "commision set Code='',", "remanent set"}) {
        const TId batch = OrThrow(InsertPart({.VocabularyId = ++item, .Code = "P1"}));
        Execute("insert into %s PartId=%d", Sql::Trusted(user), batch);
        EXPECT_EQ(RefusalOf(DeletePart(batch)), "Partia jest użyta") << user;
    }
}

TEST_F(ProductionDataTest, BatchesAreListedWithTheDocumentsThatCarryThem)
{
    const TId item = AddItem();
    const TDay today = GetSystemDate();
    const auto batch = [&](const QString& code) { return OrThrow(InsertPart({.VocabularyId = item, .Code = code})); };
    const TId recent = batch("NOWA");
    batch("WOLNA");
    AddLine({.Type = PZ, .Item = item, .Date = today - 30, .Batch = recent});
    AddLine({.Type = RW, .Item = item, .Date = today - 5, .Batch = recent});
    AddLine({.Type = PW, .Item = item, .Date = today - 40, .Batch = batch("STARA")});

    const auto texts = [](const std::vector<BatchUse>& uses) {
        QStringList result;
        for (const BatchUse& use : uses)
            result << use.Part.Code + ' ' + use.DocumentText();
        return result.join(", ");
    };
    EXPECT_EQ(texts(LoadPartList(item, 30)), "NOWA PZ/00012/SUR, NOWA RW/00012/SUR, WOLNA ");
    EXPECT_EQ(texts(LoadPartAnalysis({item})), "NOWA PZ/00012/SUR, STARA PW/00012/SUR");
    EXPECT_EQ(texts(LoadPartAnalysis({.VocabularyId = item, .FromDate = today - 30})), "NOWA PZ/00012/SUR");
    EXPECT_EQ(texts(LoadPartAnalysis({.VocabularyId = item, .ToDate = today - 40})), "STARA PW/00012/SUR");
    EXPECT_EQ(LoadPartLookup(item).size(), 3);
}

} // namespace
