#include "order_window_test.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/sql.h"
#include "data/items/trade_conditions.h"
#include "data/orders/offer_requests.h"
#include "entries/menu.h"
#include "entries/orders.h"
#include "orders/requests/request_editor.h"
#include "orders/requests/request_lines.h"
#include "orders/requests/request_paper.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "support/ui/rights.h"
#include "ui/edits/edits.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace {

const QString UnsavedText = "Dane nie zostały zapisane.\rCzy chcesz zapisać zmiany?";

class OfferRequestWindows : public OrderWindowTest {
protected:
    void SetUp() override
    {
        OrderWindowTest::SetUp();
        m_exOrderPreset = EditExOrderPreset;
        AddBuyersAndGoods();
        Screw = AddItem({.Kind = TIndexKind::RawMaterial, .Code = "S", .Name = "Śruba"});
        Box = TId(Insert("insert into unit set Code='op', ExtCode='', Name='Opakowania', Enabled=1"));
        Execute("insert into recount set VocabularyId=%d, Pos=1, UnitId=%d, Nominator=12, Denominator=1", Screw, Box);
    }

    void TearDown() override
    {
        EditExOrderPreset = m_exOrderPreset;
        OrderWindowTest::TearDown();
    }

    static QWidget& OpenList()
    {
        MenuOpeners[TMenuItem::ImOrders]();
        return ShownWindow("TAImOrders");
    }

    static TId AddRequest(const QString& code, TId agentId, TDay sent = 0, TDay accepted = 0)
    {
        return OrThrow(InsertOfferRequest({.Code = code,
                                           .AgentId = agentId,
                                           .ValutId = GetBaseValutId(),
                                           .SendDate = sent,
                                           .AcceptDate = accepted,
                                           .Info = "do piątku"}));
    }

    static void AddLine(TId requestId, TId itemId, TQuantity count, TMoney price, TId unitId)
    {
        OrThrow(InsertOfferRequestLine(
            {.OrderId = requestId, .ItemId = itemId, .Count = count, .Price = price, .UnitId = unitId}));
    }

    // Beta's terms for the screw, in boxes of 12: at least 10 boxes, in sixes, at 7,35 a box.
    void AddBoxTerms() const
    {
        OrThrow(SaveExPrice({.AgentId = Beta,
                             .VocabularyId = Screw,
                             .UnitId = Box,
                             .Price = 73'500,
                             .MinValue = 10'000,
                             .DivValue = 6'000,
                             .DelayDay = 4,
                             .Sign = "B-12"}));
    }

    static void AddLines(QWidget& lines);

    TId Screw = 0;
    TId Box = 0;

    decltype(EditExOrderPreset) m_exOrderPreset; // as bound, since a test unbinds it
};

// Three lines of 3 × 12,35 = 37,05 and 2,5 × 1,99 = 4,975, which is 4,98: 42,03 net.
TEST_F(OfferRequestWindows, AStateFollowsTheLinesAndDatesAndTheDetailsSumTheLines)
{
    const TDay sent = ToDay(2025, 3, 3);
    const TDay accepted = ToDay(2025, 3, 7);
    AddRequest("PUSTE", Alfa, sent, accepted);
    AddLine(AddRequest("NOWE", Alfa), Goods, 1'000, 10'000, UnitId("szt"));
    AddLine(AddRequest("WYSLANE", Alfa, sent), Goods, 1'000, 10'000, UnitId("szt"));
    const TId confirmed = AddRequest("PRZYJETE", Beta, sent, accepted);
    AddLine(confirmed, Goods, 3'000, 123'500, UnitId("szt"));
    AddLine(confirmed, Screw, 2'500, 19'900, UnitId("szt"));
    Execute("update imordercard set ValutId=0 where Id=%d", confirmed);

    QWidget& list = OpenList();
    EXPECT_EQ(ListLines(list),
              (Lines{"250001 | PUSTE | ALFA | 2025.03.03 | 2025.03.07 | puste",
                     "250002 | NOWE | ALFA |  |  | utworzone", "250003 | WYSLANE | ALFA | 2025.03.03 |  | wysłane",
                     "250004 | PRZYJETE | BETA | 2025.03.03 | 2025.03.07 | potwierdzone"}));
    ExpectDialog("TADetailSet", [](QWidget& dialog) {
        Click(dialog, "EDetailsJoin");
        Click(dialog, "BtnOk");
    });
    Click(list, "BtnDetail");
    FocusRow(list, "250002");
    FlushTimers();
    EXPECT_EQ(DetailLines(list), (Lines{"Nazwa | Alfa Meble", "Netto | 1,00", "Waluta | PLN"}));
    // Without a currency the supplier and the lines are still told.
    FocusRow(list, "250004");
    FlushTimers();
    EXPECT_EQ(DetailLines(list), (Lines{"Nazwa | Beta Dom", "Netto | 42,03", "Waluta | "}));
    Shot(list, "offer_request_list");
    ClickTitle(list, "Status");
    EXPECT_EQ(ListCells(list, "Status"), (Lines{"puste", "utworzone", "wysłane", "potwierdzone"}));
    // The list's menu in its own order; copying and printing are the form's keys alone.
    EXPECT_EQ(ListMenu(list, false), (Lines{"Dodaj", "Edytuj", "Treść", "Usuń", "Odswież"}));
}

TEST_F(OfferRequestWindows, ANewRequestIsNumberedInTheYearTakesItsSuppliersCurrencyAndIsAnnounced)
{
    const TId buyer = AddRecipient("zaopatrzenie", TMessageKind::SupplierOrder);
    const TId euro = AddValut("EUR");
    const TId foreign = AddAgent({.Supplier = true, .Code = "GAMMA", .Name = "Gamma GmbH", .ValutId = euro});
    const TId plain = AddAgent({.Supplier = true, .Code = "DELTA", .Name = "Delta", .ValutId = 0});
    QWidget& list = OpenList();
    ExpectDialog("TAImOrderEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ENumber"), "######");
        EXPECT_EQ(TextOf(dialog, "EValut"), "PLN");
        EXPECT_FALSE(IsValid(dialog, "ESupplier"));
        Type(dialog, "ECode", "zap");
        ChooseEntry(dialog, "ESupplier", "GAMMA");
        EXPECT_EQ(TextOf(dialog, "EValut"), "EUR");
        // A supplier without a currency of its own leaves the request without one.
        ChooseEntry(dialog, "ESupplier", "DELTA");
        EXPECT_EQ(TextOf(dialog, "EValut"), "");
        ChooseEntry(dialog, "ESupplier", "GAMMA");
        Type(dialog, "EInfo", "ceny w EUR\ntermin 14 dni");
        Type(dialog, "ESendDate", "2025-03-10");
        Type(dialog, "EAcceptDate", "2025-03-09");
        EXPECT_FALSE(IsValid(dialog, "ESendDate"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EAcceptDate", "");
        EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
        Shot(dialog, "offer_request_editor");
        Click(dialog, "BtnOk");
    });
    // The new request goes on to its lines at once.
    ExpectDialog("TAImOrderContain", [](QWidget&) {});
    Press(list, Qt::Key_Insert);
    const TId request = SelectValue("select Id from imordercard");
    EXPECT_EQ(
        Rows("select Number,Code,AgentId,ValutId,SendDate,AcceptDate,Info from imordercard"),
        QStringList{
            QString("250001|ZAP|%1|%2|%3|0|ceny w EUR\rtermin 14 dni").arg(foreign).arg(euro).arg(ToDay(2025, 3, 10))});
    EXPECT_EQ(Rows("select M.Kind,Data from message M join messagesend S on S.MessageId=M.Id where S.UserId=%d", buyer),
              QStringList{QString("2|%1").arg(request)});
    EXPECT_EQ(FocusedLine(list), "250001 | ZAP | GAMMA | 2025.03.10 |  | puste");

    // A saved request keeps its symbol but may change its supplier, and is saved without a currency when the new one
    // has none; one deleted meanwhile is not saved.
    ExpectDialog("TAImOrderEdit", [request, plain](QWidget& dialog) {
        EXPECT_TRUE(Find<TextEdit>(dialog, "ECode").isReadOnly());
        EXPECT_EQ(TextOf(dialog, "EInfo"), "ceny w EUR\ntermin 14 dni");
        ChooseEntry(dialog, "ESupplier", "DELTA");
        Click(dialog, "BtnOk");
        EXPECT_EQ(Rows("select AgentId,ValutId from imordercard"), QStringList{QString("%1|0").arg(plain)});
    });
    Press(list, Qt::Key_Space);
    ExpectDialog("TAImOrderEdit", [request](QWidget& dialog) {
        Type(dialog, "EInfo", "zmiana");
        Execute("delete from imordercard where Id=%d", request);
        ExpectMessage(OrderDeletedText);
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Space);

    // The counter runs on; a supplier deleted meanwhile takes no number.
    EXPECT_EQ(SelectValue("select Number from imordercard where Id=%d", AddRequest("DRUGIE", Alfa)), 250002);
    ExpectDialog("TAImOrderEdit", [plain](QWidget& dialog) {
        Type(dialog, "ECode", "trzecie");
        ChooseEntry(dialog, "ESupplier", "DELTA");
        Execute("delete from agent where Id=%d", plain);
        ExpectMessage("Kontrahent został skasowany");
        Click(dialog, "BtnOk");
    });
    EXPECT_FALSE(EditImOrder(0));
    EXPECT_EQ(SelectValue("select Number from imordercard where Id=%d", AddRequest("CZWARTE", Alfa)), 250003);
}

TEST_F(OfferRequestWindows, DeletingAsksForTheEditorsRight)
{
    const TId request = AddRequest("ZAP", Beta);
    AddLine(request, Goods, 1'000, 10'000, UnitId("szt"));
    LogInWith({TRight::SupplierOrdersView});
    QWidget& list = OpenList();
    ExpectRightsRefusal();
    Press(list, Qt::Key_Delete);
    EXPECT_EQ(ListCells(list, "Symbol"), Lines{"ZAP"});

    LogInWith({TRight::SupplierOrdersView, TRight::SupplierOrdersEdit});
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(list, Qt::Key_Delete);
    EXPECT_TRUE(ListCells(list, "Symbol").empty());
    EXPECT_EQ(Rows("select OrderId from imorderrequest"), QStringList{});
}

TEST_F(OfferRequestWindows, ARequestIsCopiedOntoAnotherOrOntoASupplierOrderWithAllItsLines)
{
    const TId request = AddRequest("ZAP", Beta);
    AddLine(request, Goods, 3'000, 123'500, UnitId("szt"));
    AddLine(request, Screw, 2'000, 73'500, Box);
    const auto lines = [](const char* table, TId id) {
        return Rows("select VocabularyId,Count,Price,UnitId from %s where OrderId=%d order by VocabularyId",
                    Sql::Trusted(table), id);
    };
    QWidget& list = OpenList();
    // The supplier order's editor is not there yet.
    EditExOrderPreset = nullptr;
    FlushTimers();
    EXPECT_FALSE(IsEnabled(list, "MnuExCopy"));

    EditExOrderPreset = m_exOrderPreset;
    Press(list, Qt::Key_F5);
    ExpectDialog("TAExOrderEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ECode"), "ZAP");
        EXPECT_EQ(TextOf(dialog, "ESupplier"), "BETA");
        EXPECT_EQ(TextOf(dialog, "EInfo"), "do piątku");
        Click(dialog, "BtnOk");
    });
    ChooseMenu(list, "MnuExCopy");
    const TId order = SelectValue("select Id from exordercard");
    EXPECT_EQ(Rows("select Number,Code,AgentId,ValutId,Info from exordercard"),
              QStringList{QString("250001|ZAP|%1|%2|do piątku").arg(Beta).arg(GetBaseValutId())});
    EXPECT_EQ(lines("exorderrequest", order), lines("imorderrequest", request));
    EXPECT_EQ(Rows("select sum(Done) from exorderrequest"), QStringList{"0"});
    EXPECT_EQ(ListCells(list, "Symbol"), Lines{"ZAP"});

    ExpectDialog("TAImOrderEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ESupplier"), "BETA");
        EXPECT_EQ(TextOf(dialog, "EInfo"), "do piątku");
        Type(dialog, "ECode", "kopia");
        Click(dialog, "BtnOk");
    });
    ChooseMenu(list, "MnuImCopy");
    EXPECT_EQ(FocusedLine(list), "250002 | KOPIA | BETA |  |  | utworzone");
    // A copy given up, as any action, hands the focus back to the list, also when the button was clicked.
    ExpectDialog("TAImOrderEdit", [](QWidget& dialog) { Click(dialog, "BtnCancel"); });
    Click(list, "BtnExport");
    EXPECT_EQ(FocusedName(list), "VList");
    EXPECT_EQ(lines("imorderrequest", SelectValue("select max(Id) from imordercard")),
              lines("imorderrequest", request));

    // A line that the order already has stops the copy, which then leaves none behind.
    Execute("delete from exorderrequest where VocabularyId=%d", Goods);
    EXPECT_FALSE(CopyOfferRequestToExOrder(request, order));
    EXPECT_EQ(lines("exorderrequest", order).size(), 1u);
    Execute("delete from exordercard");
    EXPECT_EQ(CopyOfferRequestToExOrder(request, order), Refuse(OrderDeletedText));
}

TEST_F(OfferRequestWindows, ALineTakesTheSuppliersTermsInItsPurchaseUnit)
{
    AddBoxTerms();
    const TId request = AddRequest("ZAP", Beta);
    ExpectDialog("TAImOrderContain", [](QWidget& lines) { AddLines(lines); });
    ExecuteImOrderContain(request);
    EXPECT_EQ(Rows("select VocabularyId,Count,Price,UnitId from imorderrequest order by VocabularyId"),
              (QStringList{QString("%1|500|0|%2").arg(Goods).arg(UnitId("szt")),
                           QString("%1|12000|73500|%2").arg(Screw).arg(Box)}));
}

// Ins, again and again: a line in boxes, a line without terms, and an item that the request already has.
void OfferRequestWindows::AddLines(QWidget& lines)
{
    ExpectDialog("TAImOrderContainEdit", [](QWidget& editor) {
        EXPECT_FALSE(IsEnabled(editor, "BtnOk"));
        ChooseEntry(editor, "EItem", "00-01-01-S");
        EXPECT_EQ(TextOf(editor, "LDiv"), "Min: 10,000; Pak.: 6,000");
        EXPECT_EQ(TextOf(editor, "EPrice"), "7,35");
        EXPECT_EQ(TextOf(editor, "EDays"), "4");
        EXPECT_EQ(TextOf(editor, "ESign"), "B-12");
        Type(editor, "ECount", "2");
        EXPECT_EQ(TextOf(editor, "CUnit"), "op = 24,000 szt");
        Type(editor, "ECount", "4");
        EXPECT_FALSE(IsValid(editor, "ECount"));
        Click(editor, "BtnCancelKwant");
        EXPECT_TRUE(IsValid(editor, "ECount"));
        Click(editor, "BtnCancelKwant");
        Click(editor, "LDiv");
        EXPECT_EQ(TextOf(editor, "ECount"), "12,000");
        EXPECT_EQ(TextOf(editor, "CUnit"), "op = 144,000 szt");
        Shot(editor, "offer_request_line_editor");
        Click(editor, "BtnOk");
    });
    ExpectDialog("TAImOrderContainEdit", [](QWidget& editor) {
        // Without terms any quantity goes, in the base unit, also at no price.
        ChooseEntry(editor, "EItem", "03-01-01-A");
        EXPECT_EQ(TextOf(editor, "LDiv"), "");
        Type(editor, "ECount", "0,5");
        EXPECT_EQ(TextOf(editor, "CUnit"), "szt = 0,500 szt");
        Click(editor, "BtnOk");
    });
    ExpectDialog("TAImOrderContainEdit", [](QWidget& editor) {
        ChooseEntry(editor, "EItem", "03-01-01-A");
        Type(editor, "ECount", "1");
        ExpectMessage("Taki składnik już istnieje");
        Click(editor, "BtnOk");
        ExpectMessage(UnsavedText, MsgButton::No);
        Click(editor, "BtnCancel");
    });
    Press(lines, Qt::Key_Insert);
}

// 12 boxes at 7,35 are 88,20, and half a piece at nothing adds nothing.
TEST_F(OfferRequestWindows, TheLinesWindowValuesTheLinesAndExportsThemUnderTheSupplier)
{
    AddBoxTerms();
    const TId request = AddRequest("ZAP", Beta);
    AddLine(request, Screw, 12'000, 73'500, Box);
    AddLine(request, Goods, 500, 0, UnitId("szt"));
    ExpectDialog("TAImOrderContain", [](QWidget& lines) {
        EXPECT_EQ(TextOf(lines, "CAgent"), "BETA - Beta Dom");
        EXPECT_EQ(ListTitles(lines), (Lines{"Indeks", "Nazwa", "J.m.", "Zamówiono", "Cena", "Wartość", "Kod Dost."}));
        EXPECT_EQ(ListLines(lines), (Lines{"00-01-01-S | Śruba | op | 12,000 | 7,35 | 88,20 | B-12",
                                           "03-01-01-A | Indeks A | szt | 0,500 | 0,00 | 0,00 | "}));
        EXPECT_EQ(TextOf(lines, "ENetto"), "88,20");
        EXPECT_FALSE(IsShown(lines, "EBrutto"));
        Shot(lines, "offer_request_lines");
        ExpectMessage("Dane zostały wyeksportowane do schowka");
        Press(lines, Qt::Key_F8);
        // The list as it is shown: its seven columns, none of those that this window hides.
        EXPECT_EQ(QApplication::clipboard()->text(),
                  "Dostawca\tBETA - Beta Dom\r\nAdres\tul. Długa 5\r\n\t61-001\tPoznań\r\nKontakt\t\r\nInfo\t\r\n\r\n"
                  "Zamówienie\t250001-ZAP\r\n\r\n"
                  "Indeks\tNazwa\tJ.m.\tZamówiono\tCena\tWartość\tKod Dost.\r\n"
                  "00-01-01-S\tŚruba\top\t12,000\t7,35\t88,20\tB-12\r\n"
                  "03-01-01-A\tIndeks A\tszt\t0,500\t0,00\t0,00\t\r\n");

        // "Dodaj", "Usuń", "Edytuj", "Eksportuj"; the menu holds no export, which F8 runs.
        const auto leftOf = [&](const QString& name) { return FindWidget(lines, name).mapTo(&lines, QPoint()).x(); };
        EXPECT_LT(leftOf("BtnAdd"), leftOf("BtnDelete"));
        EXPECT_LT(leftOf("BtnDelete"), leftOf("BtnEdit"));
        EXPECT_LT(leftOf("BtnEdit"), leftOf("BtnExport"));
        EXPECT_EQ(ListMenu(lines, false), (Lines{"Dodaj", "Usuń", "Edytuj", "Odśwież"}));
        EXPECT_TRUE(IsShown(lines, "BtnEdit"));

        SelectRows(lines, {"00-01-01-S", "03-01-01-A"});
        EXPECT_FALSE(IsShown(lines, "BtnEdit")); // shown for one line only
        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        Press(lines, Qt::Key_Delete);
        EXPECT_TRUE(ListLines(lines).empty());
    });
    ExecuteImOrderContain(request);
}

// The supplier now sells the screw in boxes, but the line was asked for in pieces: it stays in pieces, labelled,
// converted and held to no terms by its own unit.
TEST_F(OfferRequestWindows, AnExistingLineKeepsItsOwnUnit)
{
    const TId request = AddRequest("ZAP", Beta);
    AddLine(request, Screw, 5'000, 10'000, UnitId("szt"));
    AddBoxTerms();
    ExpectDialog("TAImOrderContainEdit", [](QWidget& editor) {
        EXPECT_EQ(TextOf(editor, "ECount"), "5,000");
        EXPECT_EQ(TextOf(editor, "CUnit"), "szt = 5,000 szt");
        EXPECT_EQ(TextOf(editor, "EPrice"), "1,00");
        EXPECT_TRUE(IsValid(editor, "ECount"));
        Type(editor, "ECount", "7");
        Click(editor, "BtnOk");
    });
    EXPECT_TRUE(ExecuteImOrderContainEdit(request, Screw));
    EXPECT_EQ(Rows("select Count,Price,UnitId from imorderrequest"),
              QStringList{QString("7000|10000|%1").arg(UnitId("szt"))});

    // A request deleted meanwhile, and a line deleted meanwhile, are not saved.
    ExpectDialog("TAImOrderContainEdit", [request](QWidget& editor) {
        Type(editor, "ECount", "8");
        Execute("delete from imorderrequest where OrderId=%d", request);
        ExpectMessage("Ten składnik zostal skasowany");
        Click(editor, "BtnOk");
        Execute("delete from imordercard where Id=%d", request);
        ExpectMessage(OrderDeletedText);
        Click(editor, "BtnOk");
        ExpectMessage(UnsavedText, MsgButton::No);
        Click(editor, "BtnCancel");
    });
    EXPECT_FALSE(ExecuteImOrderContainEdit(request, Screw));
}

TEST_F(OfferRequestWindows, ThePaperAsksTheSupplierForItemsInItsUnitsWithoutPrices)
{
    AddBoxTerms();
    const TId request = AddRequest("ZAP", Beta);
    AddLine(request, Screw, 12'000, 73'500, Box);
    AddLine(request, Goods, 500, 10'000, UnitId("szt"));
    QWidget& list = OpenList();
    const Printout unsent = CatchPrintout([&] { Click(list, "BtnPrint"); });
    EXPECT_TRUE(
        unsent.Reads({"Proszę o ofertę:", "Zapytanie ofertowe 250001-ZAP", "Zamawiający:", "Adresat:", "Beta Dom",
                      "Lp Kod towaru i Nazwa J.m. Ilość", "1 B-12 Śruba op 12,000", "2 Indeks A szt 0,500", "do piątku",
                      "Data wystawienia:", "Data otrzymania:", "Podpis wystawiającego", "Podpis zatwierdzającego"}))
        << unsent.Text().toStdString();
    EXPECT_FALSE(unsent.Text().contains("7,35"));
    // The addressee is named with its address and contact person, not its tax number, which is the firm's alone.
    EXPECT_FALSE(unsent.Text().contains("7781234567"));
    // Never sent, it bears no date of issue; only the date of receipt is left to be written in.
    EXPECT_FALSE(unsent.Text().contains("Data wystawienia: ."));
    unsent.Shot("offer_request_paper");
    // The letter keeps 15 mm free above what is printed, the firm's stamp in its corner aside, and 10 mm below.
    const PrintedSpan span = PrintedSpanOf(unsent.PageAt(1));
    EXPECT_NEAR(span.Top, 15, 0.01);
    EXPECT_LE(span.Bottom, 297 - 10);
    EXPECT_GT(span.Bottom, 297 - 15);

    Execute("update imordercard set SendDate=%d", ToDay(2025, 3, 11));
    EXPECT_TRUE(CatchPrintout([&] { Click(list, "BtnPrint"); }).Reads({"Data wystawienia: 2025-03-11"}));
    EXPECT_EQ(FocusedName(list), "VList");
}

// Another workstation deletes the request after the paper has read its header and before its lines: the paper is
// printed as the request was, with its lines, and not refused as empty.
TEST_F(OfferRequestWindows, APaperPrintsItsRequestAsItWasWhenDeletedMeanwhile)
{
    const TId request = AddRequest("ZAP", Beta);
    AddLine(request, Goods, 500, 10'000, UnitId("szt"));
    WriteBefore("join imorderrequest R on R.OrderId=H.Id", [&] { OrThrow(DeleteOfferRequest(request)); });
    const Printout paper = CatchPrintout([&] { PrintDocImOrder(request); });
    EndWrites();
    EXPECT_TRUE(paper.Reads({"Zapytanie ofertowe 250001-ZAP", "Beta Dom", "1 Indeks A szt 0,500", "do piątku"}))
        << paper.Text().toStdString();
    EXPECT_FALSE(Exists("select Id from imordercard where Id=%d", request));
}

// 1 000 pieces at 12,35 are 12 350,00 and 2,5 screws at 1,99 are 4,975, which is 4,98: the net of 12 354,98 is shown
// as one number, while the values in the list keep their thousands apart.
TEST_F(OfferRequestWindows, TheNetOfTheLinesIsShownWithoutThousandsApart)
{
    const TId request = AddRequest("ZAP", Beta);
    AddLine(request, Goods, 1'000'000, 123'500, UnitId("szt"));
    AddLine(request, Screw, 2'500, 19'900, UnitId("szt"));
    ExpectDialog("TAImOrderContain", [](QWidget& lines) {
        EXPECT_EQ(ListCells(lines, "Wartość"), (Lines{"4,98", "12 350,00"}));
        EXPECT_EQ(TextOf(lines, "ENetto"), "12354,98");
    });
    ExecuteImOrderContain(request);
}

// A new line may take its item from the supplier's terms before any item is typed, with the terms' price and
// requirements; a chooser cancelled after an item was added to the catalogue offers that item at once.
TEST_F(OfferRequestWindows, ANewLineTakesItsItemFromTheSuppliersTermsOrFromTheCatalogueAsItIsNow)
{
    AddBoxTerms();
    const TId request = AddRequest("ZAP", Beta);
    ExpectDialog("TAImOrderContain", [](QWidget& lines) {
        ExpectDialog("TAImOrderContainEdit", [](QWidget& editor) {
            ASSERT_TRUE(IsEnabled(editor, "BtnKwant"));
            TakeFromTheSuppliersTerms(editor, "00-01-01-S");
            EXPECT_EQ(TextOf(editor, "EItem"), "00-01-01-S");
            EXPECT_EQ(TextOf(editor, "LDiv"), "Min: 10,000; Pak.: 6,000");
            EXPECT_EQ(TextOf(editor, "EPrice"), "7,35");
            EXPECT_EQ(FocusedName(editor), "EItem");

            ChooseEntry(editor, "EItem", "03-01-01-A");
            ChooseAnItemAddedWhileTheChooserWasOpen(editor);
            Type(editor, "ECount", "3");
            Click(editor, "BtnOk");
        });
        ExpectDialog("TAImOrderContainEdit", [](QWidget& editor) { Click(editor, "BtnCancel"); });
        Press(lines, Qt::Key_Insert);
        EXPECT_EQ(ListCells(lines, "Indeks"), Lines{"03-01-01-NOWY"});
    });
    ExecuteImOrderContain(request);
}

} // namespace
