#include "core/definitions/fixed_texts.h"
#include "data/admin/state.h"
#include "data/production/labour_lines.h"
#include "data/production/labour_rules.h"
#include "data/technology/machines.h"
#include "support/database.h"
#include "support/master_data.h"
#include "support/production.h"

using testing::ElementsAre;

namespace {

class LabourDocumentsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Stock = StockOf(TStockType::OPR);
        Card = AddFrameCard();
        Order = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
    }

    LabourDocument Planned(TPRList lines) const
    {
        return {.StockId = Stock, .CommisionId = Order, .Lines = std::move(lines)};
    }

    TPRItem OutsideCard(TQuantity count, TMoney price = 500'000) const
    {
        return {.VocabularyId = Card.Cutting,
                .OprNominator = 1000,
                .OprDenominator = count,
                .Count = count,
                .Price = price};
    }

    TId Stock = 0;
    FrameCard Card;
    TId Order = 0;
};

} // namespace

// Automatic planning of the whole card: the set-up 0.5 h stays, the 2.5 h of the card for 10 grows to 6.25 h for 25.
TEST_F(LabourDocumentsTest, TheWholeCardIsPlannedOnOneNumberedDocument)
{
    const TPRList card = LoadCardOperationsOf({.CommisionIds = {Order}});
    ASSERT_EQ(card.size(), 2U);
    EXPECT_EQ(card[0].Count, 500);
    EXPECT_EQ(card[0].OprNominator, 1000);
    EXPECT_EQ(card[1].Count, 6'250);
    EXPECT_EQ(card[1].OprNominator, 25'000);
    EXPECT_EQ(card[1].UnitTime, 3600);
    TMoney sum = 0;
    for (const TPRItem& line : card)
        sum += LabourLineValue(line.Count, line.Price);
    EXPECT_EQ(sum, 4'050'000);

    ExpectAllOrNothing([&] { return RegisterPR(Planned(card)).has_value(); });
    const TId document = SelectValue("select max(Id) from document");
    EXPECT_THAT(Rows("select DocType,Corect,StockId,Number from document where Id=%d", document),
                ElementsAre(QString("17|0|%1|1").arg(Stock)));
    EXPECT_THAT(Rows("select VocabularyId=%d,Count,ActualCount,DisposedCount,Price,Kind from flow where DocumentId=%d "
                     "order by Id",
                     Card.Cutting, document),
                ElementsAre("1|500|500|500|600000|2", "1|6250|6250|6250|600000|2"));
    EXPECT_THAT(Rows("select O.OprNominator,O.OprDenominator,O.NoMul,O.Pmr,C.RequestId>0,C.Nominator,C.Denominator "
                     "from flow F join operationflow O on O.FlowId=F.Id join commisioncontent C on C.FlowId=F.Id "
                     "where F.DocumentId=%d order by F.Id",
                     document),
                ElementsAre("1000|500|1|1|1|500|500", "25000|6250|0|1|1|6250|6250"));
    EXPECT_THAT(Rows("select Done from commisionrequest where CommisionId=%d and VocabularyId=%d order by Id", Order,
                     Card.Cutting),
                ElementsAre("500", "6250"));
    EXPECT_EQ(SelectValue("select Doc from commision where Id=%d", Order), 1);
    EXPECT_EQ(SelectValue("select CommisionId from documentcommision where DocumentId=%d", document), Order);
    EXPECT_TRUE(LoadCardOperationsOf({.CommisionIds = {Order}}).empty());
}

// Two lines on one card line: the second finds only what the first left open, and the excess leaves the card, each
// part with its share of the employee's quantity.
TEST_F(LabourDocumentsTest, WhatExceedsTheOpenCardQuantityIsPlannedOutsideTheCard)
{
    TPRItem stage = LoadCardOperationsOf({.CommisionIds = {Order}, .LastStep = 10}).back();
    ASSERT_EQ(stage.StepText, "10");
    stage.Count = 5'000;
    stage.EmployerCount = 2'000;
    TPRItem second = stage;
    second.Count = 3'000;
    second.EmployerCount = 3'000;
    ASSERT_TRUE(Succeeded(RegisterPR(Planned({stage, second, OutsideCard(1'000)}))));

    EXPECT_THAT(Rows("select F.Count,O.EmployerCount,C.RequestId>0,C.Nominator from flow F join operationflow O on "
                     "O.FlowId=F.Id join commisioncontent C on C.FlowId=F.Id order by F.Id"),
                ElementsAre("5000|2000|1|5000", "1250|1250|1|1250", "1750|1750|0|0", "1000|0|0|0"));
    EXPECT_EQ(SelectValue("select Done from commisionrequest where Id=%d", stage.RequestId), 6'250);
    // A later document finds the card line closed.
    ASSERT_TRUE(Succeeded(RegisterPR(Planned({second}))));
    EXPECT_EQ(SelectValue("select Done from commisionrequest where Id=%d", stage.RequestId), 6'250);
    EXPECT_EQ(SelectValue("select max(Number) from document where DocType=17"), 2);
}

TEST_F(LabourDocumentsTest, OnlyAPositivePlannedPriceBecomesTheRecordPrice)
{
    ASSERT_TRUE(Succeeded(RegisterPR(Planned({OutsideCard(1'000, 0)}))));
    EXPECT_EQ(SelectValue("select Price from vocabulary4 where Id=%d", Card.Cutting), 600'000);
    ASSERT_TRUE(Succeeded(RegisterPR(Planned({OutsideCard(1'000, 650'000)}))));
    EXPECT_EQ(SelectValue("select Price from vocabulary4 where Id=%d", Card.Cutting), 650'000);
    EXPECT_EQ(SelectValue("select count(*) from edge where StockId=%d and VocabularyId=%d", Stock, Card.Cutting), 1);
}

TEST_F(LabourDocumentsTest, ADocumentWhoseLinksAreGoneIsRefusedWhole)
{
    const TId employee = AddEmployee("P01");
    const TId machine = OrThrow(InsertEngine({.Code = "M01", .Name = "Piła"}));
    TPRItem line = OutsideCard(1'000);
    line.EmployerId = employee;
    line.EngineId = machine;
    line.Pmr = 3;
    const TPRItem onCard = LoadCardOperationsOf({.CommisionIds = {Order}}).front();

    Execute("delete from employer where Id=%d", employee);
    EXPECT_EQ(RefusalOf(RegisterPR(Planned({line}))), EmployeeDeletedText);
    line.EmployerId = 0;
    Execute("delete from engine where Id=%d", machine);
    EXPECT_EQ(RefusalOf(RegisterPR(Planned({line}))), "Maszyna została skasowana");
    const TId repeat = Insert("insert into oprrepeat set Code='POPR', Name='Poprawka'");
    Execute("delete from oprrepeat where Id=%d", repeat);
    line.EngineId = 0;
    line.OprRepeatId = repeat;
    EXPECT_EQ(RefusalOf(RegisterPR(Planned({line}))), OprRepeatDeletedText);
    line.OprRepeatId = 0;
    Execute("delete from commisionrequest where Id=%d", onCard.RequestId);
    EXPECT_EQ(RefusalOf(RegisterPR(Planned({onCard}))), CommisionChangedText);
    LabourDocument early = Planned({OutsideCard(1'000)});
    early.RegDate = GetSystemDate() - 1;
    EXPECT_EQ(RefusalOf(RegisterPR(early)), SystemDateChangedText);
    EXPECT_EQ(SelectValue("select count(*) from document"), 0);
}

// A quantity of the wrong sign, or work longer than the day it is booked on, is refused for what it is, and nothing
// is written.
TEST_F(LabourDocumentsTest, AQuantityOfTheWrongSignOrADayTooLongIsRefusedForWhatItIs)
{
    const TId planned = OrThrow(RegisterPR(Planned({OutsideCard(1'000)})));
    const TId line = SelectValue("select max(Id) from flow where DocumentId=%d", planned);
    const LabourDocument work{
        .DocType = TDocType::RPN, .StockId = Stock, .CommisionId = Order, .Lines = {{.Id = line, .Count = -500}}};
    LabourDocument otherKind = Planned({OutsideCard(1'000)});
    otherKind.DocType = TDocType::RPN;
    struct Case {
        const char* What;
        std::function<Result<TId>()> Register;
        QString Refusal;
    };
    const std::vector<Case> cases = {
        {"a planned line", [&] { return RegisterPR(Planned({OutsideCard(-1'000)})); },
         "Przynajmniej jedna pozycja ma ujemną ilość"},
        {"one planned line of two",
         [&] {
             return RegisterPR(Planned({OutsideCard(1'000), OutsideCard(-1)}));
         },
         "Przynajmniej jedna pozycja ma ujemną ilość"},
        {"an executed line", [&] { return RegisterRR(work); }, "Przynajmniej jedna pozycja ma ujemną ilość"},
        {"work of more than a day",
         [&] {
             LabourDocument tooLong = work;
             tooLong.Lines = {{.Id = line, .Count = 500, .Time = 24 * 3'600 + 1}};
             return RegisterRR(tooLong);
         },
         "Czas wykonania musi mieścić się między 0:00:00 a 24:00:00"},
        {"a correction that adds",
         [&] { return RegisterPRQ({.CorrectedId = planned, .Lines = {{.Id = line, .Count = 500}}}); },
         "Korekta nie może zwiększać ilości"},
        {"a correction of nothing",
         [&] { return RegisterPRQ({.CorrectedId = planned, .Lines = {{.Id = line, .Count = 0}}}); },
         "Dokument nie zawiera żadnej pozycji"},
        {"another kind", [&] { return RegisterPR(otherKind); }, "Niewłaściwy rodzaj dokumentu"},
    };
    for (const Case& refused : cases) {
        const QStringList before = DatabaseFingerprint();
        EXPECT_EQ(RefusalOf(refused.Register()), refused.Refusal) << refused.What;
        EXPECT_EQ(DatabaseFingerprint(), before) << refused.What;
    }
}

// Realised work lowers the planned line's open quantity, and its withdrawal opens it again; a PPN correction gives the
// withdrawn part back to the card.
TEST_F(LabourDocumentsTest, WorkRealisesThePlanAndCorrectionsWithdrawEither)
{
    const TId planned = OrThrow(RegisterPR(Planned(LoadCardOperationsOf({.CommisionIds = {Order}}))));
    const TId stageLine = SelectValue("select max(Id) from flow where DocumentId=%d", planned);
    const TId employee = AddEmployee("P01");
    const TPRItem done{.Id = stageLine,
                       .VocabularyId = Card.Cutting,
                       .EmployerId = employee,
                       .Count = 2'500,
                       .DefectCount = 250,
                       .Price = 600'000,
                       .WorkPrice = 450'000,
                       .Time = 7'200,
                       .Pmr = 1};
    LabourDocument work{.DocType = TDocType::RPN, .StockId = Stock, .CommisionId = Order, .Lines = {done}};

    ExpectAllOrNothing([&] { return RegisterRR(work).has_value(); });
    const TId executed = SelectValue("select max(Id) from document where DocType=24");
    EXPECT_THAT(
        Rows("select F.Count,F.ReferenceId=%d,O.Time,O.WorkPrice,O.DefectCount,O.EmployerId=%d,O.CommisionId=%d "
             "from flow F join operationout O on O.FlowId=F.Id where F.DocumentId=%d",
             stageLine, employee, Order, executed),
        ElementsAre("2500|1|7200|450000|250|1|1"));
    EXPECT_EQ(SelectValue("select DisposedCount from flow where Id=%d", stageLine), 3'750);

    work.Lines[0].Count = 3'751;
    EXPECT_EQ(RefusalOf(RegisterRR(work)), "Przynajmniej dla jednego indeksu przekroczono wartość dysponowaną");

    ExpectAllOrNothing([&] { return CancelRRDocuments({executed}).has_value(); });
    EXPECT_THAT(Rows("select Corect,Number from document where DocType=24 order by Id"), ElementsAre("0|1", "1|1"));
    EXPECT_EQ(SelectValue("select DisposedCount from flow where Id=%d", stageLine), 6'250);
    EXPECT_EQ(SelectValue("select sum(DisposedCount) from flow where DocumentId=%d", executed), 0);

    const LabourDocument withdrawal{.CorrectedId = planned, .Lines = {{.Id = stageLine, .Count = -1'000}}};
    ExpectAllOrNothing([&] { return RegisterPRQ(withdrawal).has_value(); });
    EXPECT_THAT(Rows("select ActualCount,DisposedCount from flow where Id=%d", stageLine), ElementsAre("5250|5250"));
    EXPECT_EQ(SelectValue("select Done from commisionrequest where Id=%d",
                          SelectValue("select RequestId from commisioncontent where FlowId=%d", stageLine)),
              5'250);
    EXPECT_EQ(RefusalOf(RegisterPRQ({.CorrectedId = planned, .Lines = {{.Id = stageLine, .Count = -5'251}}})),
              "Przynajmniej dla jednego indeksu przekroczono wartość dysponowaną");
    // A line of another document is no line of this one.
    EXPECT_EQ(RefusalOf(RegisterPRQ({.CorrectedId = executed, .Lines = {{.Id = stageLine, .Count = -1}}})),
              "Tego dokumentu nie można korygować");
}

TEST(LabourRules, TheEmployeesShareFollowsWhatIsStillOpen)
{
    struct Case {
        TQuantity Waste, Open, Count, Share;
    };
    for (const Case& c : {Case{2'000, 4'000, 4'000, 2'000}, Case{2'000, 1'000, 4'000, 500},
                          Case{1'000, 1'000, 3'000, 333}, Case{2'000, 1'000, 3'000, 667}, Case{0, 1'000, 0, 0}})
        EXPECT_EQ(EmployerShareOfOpen(c.Waste, c.Open, c.Count), c.Share) << c.Waste << ' ' << c.Open;
}
