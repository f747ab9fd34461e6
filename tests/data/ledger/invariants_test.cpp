#include "ledger_test.h"

namespace {

using LedgerInvariants = LedgerTest;

// Each rule is broken by hand in a small sound ledger, and the rules report exactly the rows that break them.
TEST_F(LedgerInvariants, FindTheRowsThatBreakThem)
{
    // Rows 1 and 2 make portions 1 and 2 in lots 1 and 2; the WZ takes 10 of portion 1 (row 3) and 2 of portion 2
    // (row 4); the correction reduces the second receipt by 1 (row 5), and a WZ line has its sale terms.
    Receive(Stock, Item, 10'000, 100'000);
    const TId second = Receive(Stock, Item, 5'000, 120'000);
    Issue(Stock, Item, 12'000);
    Correct(second, {Against(second, 0, -1'000)});
    const TId commision = AddProductionOrder(Item, 1'000);
    ASSERT_EQ(LedgerViolations(), QStringList());
    ASSERT_EQ(Rows("select Id,DocumentId,ReferenceId,DetailId,Kind from flow order by Id"),
              (QStringList{"1|1|0|1|0", "2|2|0|2|0", "3|3|0|1|1", "4|3|0|2|1", "5|4|2|2|1"}));

    const QString sums = "ruchy sumują się do partii w ilości i w wartości: " + QString("%1|%2").arg(Stock).arg(Item);
    const QString lots = "partia składa się ze swoich porcji i ma kartotekę: ";
    const QString portions = "porcja składa się ze swoich ruchów: ";
    const QString kinds = "rodzaj ruchu wynika z jego znaku: ";
    const QString counts = "ilości pozostałe wynikają z pomniejszeń i zwrotów: ";
    const QString links = "ruchy wskazują właściwe ruchy i dokumenty: ";
    const QString corrections = "korekta zgadza się ze swoim dokumentem, a obrót ma kontrahenta: ";
    const QString terms = "warunki sprzedaży mają dokładnie dodatnie ruchy WZ i SU: ";
    const QString commisions = "zlecenie produkcyjne zgadza się ze swoimi przyjęciami: ";
    const QString reservations = "rezerwacja ma jednego odbiorcę i jedno źródło: ";
    const QString numbers = "numery nie powtarzają się w serii i roku: ";

    const struct {
        const char* Break;
        const char* Repair;
        QStringList Found;
    } cases[] = {
        {"update flow set Difference=Difference+1 where Id=1",
         "update flow set Difference=Difference-1 where Id=1",
         {sums}},
        {"update content set Count=Count+1 where Id=2",
         "update content set Count=Count-1 where Id=2",
         {sums, lots + "2"}},
        {"delete from edge",
         "insert into edge set VocabularyId=(select VocabularyId from flow limit 1), StockId=(select "
         "StockId from document limit 1), Info=''",
         {lots + "2"}},
        {"update detail set Count=Count+1 where Id=2",
         "update detail set Count=Count-1 where Id=2",
         {lots + "2", portions + "2"}},
        {"update detail set Count=-1 where Id=1", "update detail set Count=0 where Id=1", {portions + "1"}},
        {"update detail set ContentId=9 where Id=2",
         "update detail set ContentId=2 where Id=2",
         {lots + "2", portions + "2"}},
        {"update flow set Kind=0 where Id=3", "update flow set Kind=1 where Id=3", {portions + "1", kinds + "3"}},
        {"update flow set Kind=2 where Id=4", "update flow set Kind=1 where Id=4", {sums, kinds + "4"}},
        {"update flow set DetailId=9 where Id=4",
         "update flow set DetailId=2 where Id=4",
         {portions + "2", kinds + "4"}},
        {"update flow set Count=0 where Id=5",
         "update flow set Count=-1000 where Id=5",
         {sums, portions + "2", kinds + "5", counts + "2, 5", links + "5"}},
        {"update flow set ActualCount=ActualCount-1 where Id=1",
         "update flow set ActualCount=ActualCount+1 where Id=1",
         {counts + "1"}},
        {"update flow set DisposedCount=DisposedCount+1 where Id=3",
         "update flow set DisposedCount=DisposedCount-1 where Id=3",
         {counts + "3"}},
        {"update flow set ReferenceId=1 where Id=5",
         "update flow set ReferenceId=2 where Id=5",
         {counts + "1, 2", links + "5"}},
        {"update flow set ReferenceId=2 where Id=3",
         "update flow set ReferenceId=0 where Id=3",
         {counts + "2", links + "3"}},
        {"update flow set DoqumentId=1 where Id=2", "update flow set DoqumentId=0 where Id=2", {links + "2"}},
        {"update documentreference set ReferenceId=1", "update documentreference set ReferenceId=2", {links + "5"}},
        {"delete from documentagent where DocumentId=1",
         "insert into documentagent set DocumentId=1, AgentId=(select "
         "AgentId from documentagent where DocumentId=2)",
         {corrections + "1"}},
        {"delete from ordercontent where FlowId=4", "insert into ordercontent set FlowId=4", {terms + "4"}},
        {"insert into ordercontent set FlowId=1", "delete from ordercontent where FlowId=1", {terms + "1"}},
        {"update commision set Done=1", "update commision set Done=0", {commisions + QString::number(commision)}},
        {"insert into reservationwait set Id=7, Count=1, OrderId=1",
         "delete from reservationwait",
         {reservations + "7"}},
        {"update document set Number=(select Number from (select Number from document where Id=1) n) where Id=2",
         "update document set Number=2 where Id=2",
         {numbers + "1"}},
    };
    for (const auto& [breaking, repair, found] : cases) {
        Execute(Sql::Trusted(breaking));
        EXPECT_EQ(LedgerViolations(), found) << breaking;
        Execute(Sql::Trusted(repair));
        ASSERT_EQ(LedgerViolations(), QStringList()) << repair;
    }
}

} // namespace
