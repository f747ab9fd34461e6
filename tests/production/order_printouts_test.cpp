#include "core/dates.h"
#include "data/admin/firm_settings.h"
#include "data/production/order_editing.h"
#include "data/technology/card_editing.h"
#include "production/cards/card_printout.h"
#include "production/orders/order_printouts.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/printout.h"

namespace {

class OrderPrintouts : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        SetStaticValue(TStaticKey::HeaderInfo, "Metalex sp. z o.o.");
        SetStaticValue(TStaticKey::Street, "ul. Hutnicza 4");
        SetStaticValue(TStaticKey::City, "40-241 Katowice");
        Card = AddFrameCard();
        Id = AddCommision({.ProductId = Card.Frame, .Count = 25'000, .EndDate = ToDay(2026, 4, 1), .Info = "Pilne"});
    }

    Printout Print(void (*print)(TId), const QString& name) const
    {
        const Printout printout = CatchPrintout([&] { print(Id); });
        printout.Shot(name);
        return printout;
    }

    QStringList Codes() const
    {
        return QStringList{"0000000001"} +
               Rows("select concat(lpad(Id,10,'0'),'.4') from commisionrequest where Pmr>0");
    }

    FrameCard Card;
    TId Id = 0;
};

TEST_F(OrderPrintouts, TheSheetNamesTheProductWhenThereIsOne)
{
    EXPECT_TRUE(Print(PrintCommision, "order_sheet")
                    .Reads({"Zlecenie ZP-2600001-A", "Produkcja (produkcyjne na wyrób)", "Uwagi: Pilne",
                            "02-01-01-RAMA Rama stalowa 25,000 szt", "Aktualnie wykonano: 0,000 szt", "Zlecający"}));
    Id = AddCommision({.Kind = TCommType::NonProduction});
    EXPECT_FALSE(Print(PrintCommision, "order_sheet_general").Text().contains("Indeks"));
}

TEST_F(OrderPrintouts, TheCirculationCardHasBarCodesThatAScannerReads)
{
    const Printout card = Print(PrintProductionGuide, "circulation_card");
    EXPECT_TRUE(card.Reads({"Metalex", "KARTA OBIEGOWA", "Wyrób: 02-01-01-RAMA ( Rama stalowa )",
                            "Ilość żądana: 25,000 szt", "5 TPZ Cięcie h", "10 TJ Cięcie h"}));
    EXPECT_THAT(card.BarCodes(), testing::UnorderedElementsAreArray(Codes()));
}

TEST_F(OrderPrintouts, TheGuideGivesNormsPerUnitAndTheCustomer)
{
    const TId customerOrder = AddOrder(AddAgent("KLIENT"), {{.ItemId = Card.Frame, .Count = 25'000}});
    Execute("update ordercard set DoneDate=%d", ToDay(2026, 4, 3));
    AddReservation({.OrderId = customerOrder, .ExCommisionId = Id, .VocabularyId = Card.Frame, .Count = 25'000});

    const Printout guide = Print(PrintCommisionGuide, "production_guide");
    EXPECT_TRUE(guide.IsLandscape());
    EXPECT_TRUE(
        guide.Reads({"PRZEWODNIK PRODUKCYJNY NR: ZP-2600001-A", "Śruba M8 4 szt", "KLIENT 000001-ZAM 2026-04-03",
                     "5 Cięcie TPZ 0,5 h", "10 Cięcie TJ 0,25 h", "PRZYJĘCIE NA MAGAZYN"}));
    EXPECT_THAT(guide.BarCodes(), testing::UnorderedElementsAreArray(Codes()));
}

TEST_F(OrderPrintouts, ItemsNotIssuedIncludeOperationsNotYetPlanned)
{
    Execute("update commisionrequest set Done=Count where VocabularyId=%d", Card.Screw);
    EXPECT_TRUE(Print(PrintItemsNotIssued, "items_not_issued")
                    .Reads({"Zlecenie: ZP-2600001-A", "1 00-01-01-STAL Stal S235 kg 31,250",
                            "2 06-01-01-CIECIE Cięcie h 6,750"}));
    EXPECT_EQ(RaisedBy([] { PrintItemsNotIssued(99); }), "Zlecenie zostało skasowano");
}

// Another workstation deletes the order after a printout has read it and before the rest of what it prints: the
// printout shows the order as it was, whole.
TEST_F(OrderPrintouts, APrintoutShowsItsOrderAsItWasWhenDeletedMeanwhile)
{
    const struct {
        void (*Print)(TId);
        QByteArray Later; // a statement that comes after the order's
        QString Shown;
    } printouts[] = {
        {PrintCommision, "select T.Name from commision M join commcode T", "Produkcja (produkcyjne na wyrób)"},
        {PrintCommisionCard, "from commisionrequest R", "06-01-01-CIECIE Cięcie h"},
        {PrintItemsNotIssued, "from commisionrequest R", "2 00-01-01-STAL Stal S235 kg 31,250"},
        {PrintProductionGuide, "from commisionrequest R", "5 TPZ Cięcie h"},
        {PrintCommisionGuide, "from commisionrequest R", "5 Cięcie TPZ 0,5 h"},
    };
    for (const auto& printout : printouts) {
        const TId id = AddCommision({.ProductId = Card.Frame, .Count = 25'000});
        SCOPED_TRACE(printout.Shown.toStdString());
        WriteBefore(printout.Later, [&] { OrThrow(DeleteCommision(id)); });
        const Printout printed = CatchPrintout([&] { printout.Print(id); });
        EndWrites();
        EXPECT_TRUE(printed.Reads({printout.Shown})) << printed.Text().toStdString();
        EXPECT_FALSE(Exists("select Id from commision where Id=%d", id));
    }
}

// Another workstation doubles the card's quantity, and its lines with it, after the card's lines are read and before
// its quantity: the card prints the 12,5 kg of steel for the 10 frames that they were for, never for 20.
TEST_F(OrderPrintouts, ATechnologyCardPrintsItsLinesForTheQuantityTheyWereFor)
{
    const Limit card{.Id = TId(SelectValue("select Id from limits where VocabularyId=%d", Card.Frame)),
                     .VocabularyId = Card.Frame};
    WriteBefore("select Count from limits", [&] { OrThrow(SetLimitCount(card.Id, 20, true)); });
    const Printout printout = CatchPrintout([&] { PrintLimitCard(card); });
    EndWrites();
    EXPECT_TRUE(printout.Reads({"Karta Technologiczna: 02-01-01-RAMA", "Rama stalowa (10 szt)", "Stal S235 kg 12,500"}))
        << printout.Text().toStdString();
    EXPECT_TRUE(CatchPrintout([&] { PrintLimitCard(card); }).Reads({"Rama stalowa (20 szt)", "Stal S235 kg 25,000"}));
}

} // namespace
