#include "order_window_test.h"

#include "core/dates.h"
#include "core/session.h"
#include "core/sql/sql.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/orders/customer_orders.h"
#include "data/orders/offers.h"
#include "data/orders/supplier_orders.h"
#include "entries/menu.h"
#include "entries/orders.h"
#include "orders/bindings.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"

#include <QUrl>

namespace {

struct PaperLine {
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Price = 0;
    TPercent Discount = 0;
    TId VatId = 0;
    bool UseValut = false;
    TDay DoneDate = 0;
};

class OrderPapers : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        for (const auto& [key, text] : {std::pair{TStaticKey::SellerName, "Stolarnia Dąb sp. z o.o."},
                                        {TStaticKey::TaxNumber, "7780001234"},
                                        {TStaticKey::Street, "ul. Leśna 4"},
                                        {TStaticKey::City, "62-020 Swarzędz"},
                                        {TStaticKey::InvoicePlace, "Swarzędz"}})
            SetStaticValue(key, text);
        CurrentUserId = OrThrow(InsertUser({.Name = "marta",
                                            .PersonName = "Marta Lis",
                                            .Phone = "61 817 00 00",
                                            .Rights = {TRight::CustomerOrdersView}},
                                           "m"));
        Alfa = AddAgent({.Receiver = true,
                         .Code = "ALFA",
                         .Name = "Alfa Meble",
                         .NIP = "5260001246",
                         .Adress = "00-950\rWarszawa\rul. Prosta 12",
                         .PersonName = "Jan Kos",
                         .ValutId = GetBaseValutId()});
        Goods = AddItem({.Kind = TIndexKind::Goods, .Code = "A", .Name = "Zawias meblowy", .VatId = VatId("23%")});
    }

    static TId AddOrder(TId receiver, TId buyer, const std::vector<PaperLine>& lines, TDay due = 0)
    {
        const TId id = OrThrow(InsertCustomerOrder(
            {.Code = "ZO", .AgentId = receiver, .PayAgentId = buyer, .AgentCode = "Z/7", .DoneDate = due}));
        for (const PaperLine& line : lines)
            Execute("insert into orderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, Discount=%d,"
                    " VatId=%d, UseValut=%d, DoneDate=%d",
                    id, line.ItemId, line.Count, line.Price, line.Discount, line.VatId, line.UseValut, line.DoneDate);
        return id;
    }

    static QWidget& OpenList()
    {
        MenuOpeners[TMenuItem::Orders]();
        return ShownWindow("TAOrders");
    }
};

// The offer prints the prices that it gives, 12,34 less 10 % being 11,11, each in its line's currency, and no sums;
// it closes with the footer that the user who prints it keeps for his offers. An offer without lines prints nothing.
TEST_F(OrderPapers, AnOfferPrintsThePricesLessTheirDiscountsAndTheFooterOfItsIssuer)
{
    Execute("update agent set ValutId=%d where Id=%d", AddValut("EUR"), Alfa);
    Execute("insert into sign set VocabularyId=%d, AgentId=%d, Sign='ZM-12'", Goods, Alfa);
    OrThrow(SetUserSignature(CurrentUserId, "Marta Lis, dział handlowy\r\ntel. 600 100 200"));
    const TId handle = AddItem({.Kind = TIndexKind::Goods, .Name = "Uchwyt"});
    const TId free = AddItem({.Kind = TIndexKind::Goods, .Name = "Katalog"});
    const auto offerOf = [this](const std::vector<PaperLine>& lines) {
        const TId id = OrThrow(InsertOffer({.Code = "OF",
                                            .AgentId = Alfa,
                                            .PayAgentId = Alfa,
                                            .AgentCode = "ZAP/7",
                                            .DoneDate = ToDay(2025, 3, 31),
                                            .Info = "Ceny netto\rważne 14 dni"}));
        for (const PaperLine& line : lines)
            Execute("insert into emorderrequest set OrderId=%d, VocabularyId=%d, Count=%d, Price=%d, Discount=%d,"
                    " VatId=%d, UseValut=%d, DoneDate=%d",
                    id, line.ItemId, line.Count, line.Price, line.Discount, line.VatId, line.UseValut, line.DoneDate);
        return id;
    };
    const TId offer = offerOf({
        {.ItemId = Goods, .Count = 5'000, .Price = 123'400, .Discount = 100, .DoneDate = ToDay(2025, 3, 20)},
        {.ItemId = handle, .Count = 2'000, .Price = 200'000, .UseValut = true},
        {.ItemId = free, .Count = 1'000, .DoneDate = ToDay(2025, 3, 25)},
    });
    const Printout printout = CatchPrintout([&] { PrintDocEmOrder(offer); });
    printout.Shot("offer");
    EXPECT_TRUE(printout.Reads(
        {"Swarzędz", "Oferta - ZAP/7 Data wystawienia: 2025-03-10", "(250001-OF)",
         "Firma: Nabywca:", "ul. Leśna 4 ul. Prosta 12", "62-020 Swarzędz 00-950, Warszawa",
         "Lp Kod towaru i Nazwa J.m. Ilość Data realiz. Cena", "1 ZM-12 Zawias meblowy szt 5,000 2025-03-20 11,11 PLN",
         "2 Uchwyt szt 2,000 20,00 EUR", "3 Katalog szt 1,000 2025-03-25", "Ceny netto", "ważne 14 dni",
         "Termin dostawy: 2025-03-31", "Marta Lis, dział handlowy", "tel. 600 100 200", "Strona 1", "Ostatnia"}));
    for (const char* absent : {"Odbiorca:", "Razem", "12,34", "Katalog szt 1,000 2025-03-25 0,00"})
        EXPECT_FALSE(printout.Text().contains(absent)) << absent;
    // The title in 16 points in the middle, both its lines on one axis; the sheet keeps 15 mm free above what is
    // printed, the firm's stamp in its corner aside, and 10 mm below.
    const std::vector<Rpt::Mark>& marks = printout.PageAt(1).Marks;
    const auto markOf = [&](const QString& text) {
        const auto found =
            std::ranges::find_if(marks, [&](const Rpt::Mark& mark) { return mark.Text.startsWith(text); });
        return found != marks.end() ? *found : Rpt::Mark{};
    };
    const Rpt::Mark title = markOf("Oferta - ZAP/7"), number = markOf("(250001-OF)");
    EXPECT_EQ(title.TextFont.Points, 16);
    EXPECT_GT(title.Rect.left(), 20);
    EXPECT_NEAR(title.Rect.center().x(), number.Rect.center().x(), 0.5);
    const PrintedSpan span = PrintedSpanOf(printout.PageAt(1));
    EXPECT_NEAR(span.Top, 15, 0.01);
    EXPECT_LE(span.Bottom, 297 - 10);
    EXPECT_GT(span.Bottom, 297 - 15);

    // A buyer without a currency of his own trades in the base one. Without a due date nothing is printed of it.
    Execute("update agent set ValutId=0 where Id=%d", Alfa);
    Execute("update emordercard set DoneDate=0 where Id=%d", offer);
    const Printout undated = CatchPrintout([&] { PrintDocEmOrder(offer); });
    EXPECT_TRUE(undated.Reads({"2 Uchwyt szt 2,000 20,00 PLN"}));
    EXPECT_FALSE(undated.Text().contains("Termin dostawy")) << undated.Text().toStdString();

    ExpectMessage("Wydruk pusty");
    PrintDocEmOrder(offerOf({}));
}

// 12,34 less 10 % is 11,106, so 11,11 a piece; 30 of them make 333,30 net, and at 23 % 409,959, so 409,96 gross.
TEST_F(OrderPapers, TheConfirmationPricesTheLinesLessTheirDiscountAndSumsThem)
{
    Execute("insert into sign set VocabularyId=%d, AgentId=%d, Sign='ZM-12'", Goods, Alfa);
    AddOrder(Alfa, Alfa,
             {{.ItemId = Goods,
               .Count = 30'000,
               .Price = 123'400,
               .Discount = 100,
               .VatId = VatId("23%"),
               .DoneDate = ToDay(2025, 3, 20)}},
             ToDay(2025, 3, 31));
    QWidget& list = OpenList();
    const Printout printout = CatchPrintout([&] { Press(list, Qt::Key_F9); });
    printout.Shot("order_confirmation");
    EXPECT_TRUE(printout.Reads(
        {"Swarzędz", "Potwierdzenie przyjęcia zamówienia - Z/7 Data wystawienia: 2025-03-10", "(250001-ZO)",
         "Firma: Nabywca:", "Stolarnia Dąb sp. z o.o. Alfa Meble", "ul. Leśna 4 ul. Prosta 12",
         "62-020 Swarzędz 00-950, Warszawa", "NIP: 7780001234 NIP: 5260001246", "Marta Lis Jan Kos",
         "tel. 61 817 00 00", "Lp Kod towaru i Nazwa J.m. Ilość Data realiz. Cena",
         "1 ZM-12 Zawias meblowy szt 30,000 2025-03-20 11,11 PLN", "Razem PLN; netto: 333,30 brutto: 409,96",
         "Termin dostawy: 2025-03-31", "Marta Lis", "Strona 1", "Ostatnia"}));
    EXPECT_FALSE(printout.Text().contains("Odbiorca:"));

    // The title stands in the middle, both its lines on one axis; nothing is printed within 15 mm of the sheet's foot.
    const auto markOf = [&](const QString& text) {
        for (const Rpt::Mark& mark : printout.PageAt(1).Marks)
            if (mark.Text.startsWith(text))
                return mark.Rect;
        return QRectF();
    };
    const QRectF title = markOf("Potwierdzenie przyjęcia"), number = markOf("(250001-ZO)");
    EXPECT_GT(title.left(), 20);
    EXPECT_NEAR(title.center().x(), number.center().x(), 0.5);
    double lowest = 0;
    for (const Rpt::Mark& mark : printout.PageAt(1).Marks)
        lowest = std::max(lowest, mark.Rect.bottom());
    EXPECT_LE(lowest, 297 - 15);
    EXPECT_GT(lowest, 297 - 20);

    // The choice of the other kind is remembered.
    const Printout withoutPrices = CatchPrintout([&] { ChooseMenu(list, "MnuWithoutPrices"); });
    withoutPrices.Shot("order_confirmation_without_prices");
    EXPECT_TRUE(withoutPrices.Reads({"Lp Kod towaru i Nazwa J.m. Ilość Data realiz.",
                                     "1 ZM-12 Zawias meblowy szt 30,000 2025-03-20", "Termin dostawy: 2025-03-31"}));
    for (const char* price : {"Cena", "11,11", "PLN", "Razem"})
        EXPECT_FALSE(withoutPrices.Text().contains(price)) << price;
    list.close();
    QWidget& again = OpenList();
    EXPECT_FALSE(CatchPrintout([&] { Press(again, Qt::Key_F9); }).Text().contains("Razem"));
}

// A buyer without a currency of its own trades in the base one, as does one that names it: its lines in "its"
// currency are summed with the others. 10,00 and 20,00 less 5 %, twice each, are 20,00 and 38,00 net; a line without a
// rate takes the highest enabled one, 8 % once 23 % is disabled: 21,60 and 41,04 gross. The line without a price is
// neither priced nor summed.
TEST_F(OrderPapers, EachCurrencyHasItsTotalAndTheBaseCurrencyIsNeverNamelessOrForeign)
{
    Execute("update vat set Enabled=0 where Code='23%%'");
    const TId euro = AddValut("EUR");
    const TId other = AddItem({.Kind = TIndexKind::Goods, .Name = "Uchwyt"});
    const TId free = AddItem({.Kind = TIndexKind::Goods, .Name = "Katalog"});
    const std::vector<PaperLine> lines{
        {.ItemId = Goods, .Count = 2'000, .Price = 100'000, .VatId = VatId("8%"), .UseValut = true},
        {.ItemId = other, .Count = 2'000, .Price = 200'000, .Discount = 50},
        {.ItemId = free, .Count = 1'000, .VatId = VatId("8%")},
    };
    struct Case {
        TId BuyerValut;
        QStringList Totals;
        QStringList Prices;
    };
    for (const auto& [valut, totals, prices] : {
             Case{0, {"Razem PLN; netto: 58,00 brutto: 62,64"}, {"10,00 PLN", "19,00 PLN"}},
             Case{GetBaseValutId(), {"Razem PLN; netto: 58,00 brutto: 62,64"}, {"10,00 PLN", "19,00 PLN"}},
             Case{euro,
                  {"Razem EUR; netto: 20,00 brutto: 21,60", "Razem PLN; netto: 38,00 brutto: 41,04"},
                  {"10,00 EUR", "19,00 PLN"}},
         }) {
        SCOPED_TRACE(valut);
        Execute("update agent set ValutId=%d where Id=%d", valut, Alfa);
        const TId order = AddOrder(Alfa, Alfa, lines);
        const Printout printout = CatchPrintout([&] { PrintOrder(order, 0); });
        EXPECT_TRUE(printout.Reads(
            {"Zawias meblowy szt 2,000 " + prices[0], "Uchwyt szt 2,000 " + prices[1], "3 Katalog szt 1,000"}));
        EXPECT_TRUE(printout.Reads(totals));
        EXPECT_FALSE(printout.Text().contains("Razem ;")) << printout.Text().toStdString();
        EXPECT_EQ(printout.Text().count("Razem "), totals.size());
    }
}

// The receiver is printed apart from the buyer without its tax number; a foreign address is printed as it is stored.
// A long order runs on to a second page under the continuation header. An order without the customer's symbol has
// no dash after its title.
TEST_F(OrderPapers, AReceiverOfItsOwnAndALongOrder)
{
    const TId berlin = AddAgent({.Receiver = true,
                                 .Domestic = false,
                                 .Code = "BERLIN",
                                 .Name = "Möbel Haus GmbH",
                                 .NIP = "DE123456789",
                                 .Adress = "Hauptstraße 1\r10115 Berlin\rNiemcy",
                                 .PersonName = "Anna Berg"});
    std::vector<PaperLine> lines;
    for (int index = 1; index <= 60; ++index)
        lines.push_back({.ItemId = AddItem({.Kind = TIndexKind::Goods, .Name = QString("Listwa %1").arg(index)}),
                         .Count = 1'000,
                         .Price = 10'000});
    const TId order = AddOrder(berlin, Alfa, lines);
    Execute("update ordercard set AgentCode='', Info='Dostawa rampą\rpo 14:00' where Id=%d", order);
    const Printout printout = CatchPrintout([&] { PrintOrder(order, 0); });
    printout.Shot("order_confirmation_long");
    EXPECT_FALSE(printout.Text().contains("zamówienia -"));
    EXPECT_TRUE(
        printout.Reads({"Firma: Nabywca: Odbiorca:", "Stolarnia Dąb sp. z o.o. Alfa Meble Möbel Haus GmbH",
                        "ul. Leśna 4 ul. Prosta 12 Hauptstraße 1", "62-020 Swarzędz 00-950, Warszawa 10115 Berlin",
                        "Niemcy", "Marta Lis Jan Kos Anna Berg", "Termin dostawy:"}));
    EXPECT_FALSE(printout.Text().contains("DE123456789"));
    ASSERT_EQ(printout.PageCount(), 2);
    EXPECT_TRUE(printout.PageText(1).contains("Strona 1") && printout.PageText(1).contains("Dalej ..."));
    EXPECT_TRUE(printout.PageText(2).contains("Kontynuacja \"\" ..."));
    EXPECT_TRUE(printout.PageText(2).contains("Strona 2") && printout.PageText(2).contains("Ostatnia"));
    EXPECT_TRUE(printout.Reads(
        {"60 Listwa 60 szt 1,000 1,00 PLN", "Dostawa rampą", "po 14:00", "Razem PLN; netto: 60,00 brutto: 73,80"}));
}

// The supplier of the walk-through, and the zawias under its own code.
class SupplierPapers : public OrderPapers {
protected:
    void SetUp() override
    {
        OrderPapers::SetUp();
        Beta = AddAgent({.Supplier = true,
                         .Code = "BETA",
                         .Name = "Beta Dom",
                         .Adress = "61-001\rPoznań\rul. Długa 5",
                         .Email = "zakupy@beta.pl",
                         .PersonName = "Ewa Wiśniewska"});
        Execute("insert into sign set VocabularyId=%d, AgentId=%d, Sign='BT-7'", Goods, Beta);
    }

    // The walk-through's order unless told otherwise.
    TId AddSupplierOrder(const std::vector<TestOrderLine>& lines, qint64 number = 250001, const QString& code = "ZD")
    {
        const TId order = AddExOrder(Beta, lines);
        Execute("update exordercard set Number=%d, Code='%s' where Id=%d", number, code, order);
        return order;
    }

    // The body of the letter, and its subject, as the mail program reads them from the link.
    struct Letter {
        QString Address;
        QString Subject;
        QString Body;
    };

    Letter Mail(TId order, int kind)
    {
        const qsizetype before = Ui.OpenedUrls.size();
        OpenExOrderMail(order, kind);
        EXPECT_EQ(Ui.OpenedUrls.size(), before + 1);
        const QString link = QString::fromLatin1(Ui.OpenedUrls.back().toEncoded());
        // Nothing that a value holds may end the address, the subject or the body.
        EXPECT_EQ(link.count('?'), 1) << link.toStdString();
        EXPECT_EQ(link.count('&'), 1) << link.toStdString();
        for (const QChar character : {'#', '<', ' ', '\r', '\n'})
            EXPECT_FALSE(link.contains(character)) << link.toStdString();
        const QString query = link.section('?', 1);
        EXPECT_TRUE(link.startsWith("mailto:") && query.startsWith("Subject=")) << link.toStdString();
        const auto decoded = [](const QString& text) { return QUrl::fromPercentEncoding(text.toLatin1()); };
        return {decoded(link.section('?', 0, 0).mid(7)), decoded(query.section('&', 0, 0).mid(8)),
                decoded(query.section('&', 1).mid(5))};
    }
};

// 25 at 7,35 are 183,75 net, and at 23 % 226,0125, so 226,01 gross. Only the kind 3 shows prices and sums them; the
// kind 0 asks for an offer. The supplier is addressed without its tax number, and the date of sending stands over
// the signatures.
TEST_F(SupplierPapers, TheOrderIsPrintedWithOrWithoutPricesOrAsARequestForAnOffer)
{
    Execute("update agent set NIP='7791112233' where Id=%d", Beta);
    const TId order = AddSupplierOrder({{.ItemId = Goods, .Count = 25'000, .Price = 73'500}});
    struct Case {
        int Kind;
        QString Title;
        QString Heading;
        bool Prices;
    };
    for (const auto& [kind, title, heading, prices] :
         {Case{3, "Zamówienie 250001-ZD", "Zamawiam:", true}, Case{2, "Zamówienie 250001-ZD", "Zamawiam:", false},
          Case{0, "Zapytanie ofertowe 250001-ZD", "Proszę o ofertę:", false}}) {
        SCOPED_TRACE(kind);
        const Printout printout = CatchPrintout([&] { PrintDocExOrder(order, kind); });
        printout.Shot(QString("supplier_order_%1").arg(kind));
        EXPECT_TRUE(printout.Reads(
            {title, "Zamawiający: Adresat:", "Stolarnia Dąb sp. z o.o. Beta Dom", "ul. Leśna 4 ul. Długa 5",
             "62-020 Swarzędz 61-001, Poznań", "NIP: 7780001234 Ewa Wiśniewska", "Marta Lis", heading,
             "Data wystawienia: 2025-03-10", "Podpis wystawiającego Podpis zatwierdzającego", "Strona 1", "Ostatnia"}));
        EXPECT_FALSE(printout.Text().contains("7791112233"));
        if (prices)
            EXPECT_TRUE(
                printout.Reads({"Lp Kod towaru i Nazwa J.m. Ilość Cena PLN", "1 BT-7 Zawias meblowy szt 25,000 7,3500",
                                "Razem PLN; netto: 183,75 brutto: 226,01"}));
        else
            EXPECT_TRUE(printout.Reads({"Lp Kod towaru i Nazwa J.m. Ilość", "1 BT-7 Zawias meblowy szt 25,000"}));
        for (const char* price : {"Cena", "7,35", "Razem"})
            EXPECT_EQ(printout.Text().contains(price), prices) << price;
    }
}

// A rate of 0 % is not the missing rate: 100,00 stays 100,00 gross, while an item without a rate takes the highest,
// 23 %. Prices count to the fourth decimal: 3 at 1,2345 are 3,7035, so 3,70 net and at 8 % 3,996, so 4,00 gross.
TEST_F(SupplierPapers, EachLineIsGrossedUpAtItsItemsOwnRate)
{
    const TId exempt = AddItem({.Kind = TIndexKind::Goods, .Name = "Katalog", .VatId = VatId("0%")});
    const TId unrated = AddItem({.Kind = TIndexKind::Goods, .Name = "Próbka"});
    Execute("update catalogue set VatId=0 where VocabularyId=%d", unrated);
    const TId reduced = AddItem({.Kind = TIndexKind::Goods, .Name = "Wkręt", .VatId = VatId("8%")});
    const TId order = AddSupplierOrder({{.ItemId = exempt, .Count = 10'000, .Price = 100'000},
                                        {.ItemId = unrated, .Count = 10'000, .Price = 100'000},
                                        {.ItemId = reduced, .Count = 3'000, .Price = 12'345}});
    const Printout printout = CatchPrintout([&] { PrintDocExOrder(order, 3); });
    EXPECT_TRUE(printout.Reads({"Wkręt szt 3,000 1,2345", "Razem PLN; netto: 203,70 brutto: 227,00"}));
}

// The letter carries what the order holds as text: an ampersand, brackets, a hash, a question mark or a percent sign
// in a name, a supplier's code that reads like a placeholder, or remarks that look like a further parameter change
// neither the link nor the markup. The subject has the number as it is, unpadded.
TEST_F(SupplierPapers, TheLetterCarriesTheOrderAsItIs)
{
    Execute("update vocabulary4 set Name='Zawias & <b>#1?%%' where Id=%d", Goods);
    Execute("update sign set Sign='Name' where VocabularyId=%d", Goods);
    const TId order = AddSupplierOrder({{.ItemId = Goods, .Count = 25'000, .Price = 73'500}}, 50012, "ABC");
    Execute("update exordercard set Info='Faktura&Body=x\rdo 14:00' where Id=%d", order);

    const Letter letter = Mail(order, 3);
    EXPECT_EQ(letter.Address, "zakupy@beta.pl");
    EXPECT_EQ(letter.Subject, "Zamówienie 50012-ABC");
    for (const QString part :
         {"<b>Zamówienie 50012-ABC</b>", "<b>Stolarnia Dąb sp. z o.o.</b></td><td><b>Beta Dom</b>",
          "<b>ul. Leśna 4</b></td><td><b>ul. Długa 5</b>", "<b>62-020 Swarzędz</b></td><td><b>61-001, Poznań</b>",
          "NIP: <b>7780001234</b>", "<b>Zamawiam produkty</b>", "<td><b>Ilość</b></td><td><b>Cena</b></td></tr>",
          "<tr><td allign=right>1</td><td>Name</td><td>Zawias &amp; &lt;b&gt;#1?%</td><td>szt</td><td>25,000</td>"
          "<td>7,3500</td></tr>",
          "<i>Faktura&amp;Body=x<br>do 14:00</i></body></html>"})
        EXPECT_TRUE(letter.Body.contains(part)) << part.toStdString() << "\n" << letter.Body.toStdString();
    EXPECT_EQ(CatchPrintout([&] { PrintDocExOrder(order, 3); }).Text().count("Zamówienie 050012-ABC"), 1);

    const Letter request = Mail(order, 0);
    EXPECT_EQ(request.Subject, "Zapytanie ofertowe 50012-ABC");
    EXPECT_TRUE(request.Body.contains("<b>Proszę o ofertę na produkty</b>"));
    EXPECT_TRUE(request.Body.contains("<td><b>Ilość</b></td></tr>"));
    EXPECT_TRUE(request.Body.contains("<td>25,000</td></tr>"));
    EXPECT_FALSE(request.Body.contains("Cena") || request.Body.contains("7,35") || request.Body.contains("(*"));
}

TEST_F(SupplierPapers, AnOrderWithoutLinesPrintsNothingAndADeletedOneNeitherPrintsNorMails)
{
    const TId order = AddSupplierOrder({});
    ExpectMessage("Wydruk pusty");
    PrintDocExOrder(order, 3);
    Execute("delete from exordercard where Id=%d", order);
    EXPECT_THROW(PrintDocExOrder(order, 3), Error);
    EXPECT_THROW(OpenExOrderMail(order, 3), Error);
    EXPECT_TRUE(Ui.OpenedUrls.empty());
}

// Another workstation deletes the order or offer after its paper has read the header and before the lines: the paper
// is printed, or the letter written, as the order was, with its lines.
TEST_F(SupplierPapers, APaperShowsItsOrderAsItWasWhenDeletedMeanwhile)
{
    const auto supplierOrder = [&] { return AddSupplierOrder({{.ItemId = Goods, .Count = 25'000, .Price = 73'500}}); };
    const auto customerOrder = [&] { return AddOrder(Alfa, Alfa, {{.ItemId = Goods, .Count = 30'000}}); };
    const auto offer = [&] {
        const TId id = OrThrow(InsertOffer({.Code = "OF", .AgentId = Alfa, .PayAgentId = Alfa}));
        Execute("insert into emorderrequest set OrderId=%d, VocabularyId=%d, Count=20000", id, Goods);
        return id;
    };
    const struct {
        const char* Paper;
        std::function<TId()> Add;
        QByteArray Lines; // the statement that reads them
        std::function<Result<>(TId)> Delete;
        std::function<QString(TId)> Print;
        QString Line;
    } papers[] = {
        {"customer order", customerOrder, "from orderrequest R", DeleteCustomerOrder,
         [](TId id) { return CatchPrintout([&] { PrintOrder(id, 0); }).Text(); }, "Zawias meblowy szt 30,000"},
        {"offer", offer, "from emorderrequest R", DeleteOffer,
         [](TId id) { return CatchPrintout([&] { PrintDocEmOrder(id); }).Text(); }, "Zawias meblowy szt 20,000"},
        {"supplier order", supplierOrder, "from exorderrequest R", DeleteSupplierOrder,
         [](TId id) { return CatchPrintout([&] { PrintDocExOrder(id, 3); }).Text(); },
         "1 BT-7 Zawias meblowy szt 25,000 7,3500"},
        {"letter", supplierOrder, "from exorderrequest R", DeleteSupplierOrder,
         [this](TId id) { return Mail(id, 3).Body; }, "<td>25,000</td><td>7,3500</td>"},
    };
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.Paper);
        const TId id = paper.Add();
        WriteBefore(paper.Lines, [&] { OrThrow(paper.Delete(id)); });
        const QString text = paper.Print(id);
        EndWrites();
        EXPECT_TRUE(text.contains(paper.Line)) << text.toStdString();
    }
    EXPECT_EQ(SelectValue("select (select count(*) from ordercard)+(select count(*) from emordercard)"
                          "+(select count(*) from exordercard)"),
              0);
}

TEST_F(OrderPapers, AnOrderDeletedMeanwhileIsNotPrinted)
{
    const TId order = AddOrder(Alfa, Alfa, {});
    Execute("delete from ordercard where Id=%d", order);
    EXPECT_THROW(PrintOrder(order, 0), Error);
}

} // namespace
