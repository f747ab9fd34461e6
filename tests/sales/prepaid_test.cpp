#include "invoice_test.h"

#include "core/sql/sql.h"
#include "entries/orders.h"
#include "sales/prepaid/prepaid_windows.h"

#include <QScopedValueRollback>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PrepaidInvoices : public InvoiceTest {
protected:
    // The editor opens again after each line, until it is left.
    static void AddLine(QWidget& window, const std::function<void(QWidget&)>& fill)
    {
        ExpectDialog("TAInvoiceFreeEdit", [&](QWidget& dialog) {
            fill(dialog);
            ExpectDialog("TAInvoiceFreeEdit", [](QWidget&) {});
            Click(dialog, "BtnOk");
        });
        Click(window, "BtnAdd");
    }

    static void AddText(QWidget& window, const QString& text, const QString& gross)
    {
        AddLine(window, [&](QWidget& dialog) {
            if (!IsShown(dialog, "EXItem"))
                ChooseMode(dialog, "EItem", "&Tekst");
            Type(dialog, "EXItem", text);
            ChooseEntry(dialog, "EVat", "23%");
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Type(dialog, "EBrutto", gross);
            Shot(dialog, "free_line_text");
        });
    }

    void AddHinges(QWidget& window, const QString& count, const QString& price) const
    {
        AddLine(window, [&](QWidget& dialog) {
            Type(dialog, "EItem", "03-01-01-I001");
            Type(dialog, "ECount", count);
            ChooseEntry(dialog, "EVat", "23%");
            Type(dialog, "EPrice", price);
            Shot(dialog, "free_line_item");
        });
    }

    static QStringList StoredRows(TId id)
    {
        return Rows("select VocabularyId,Count,Price,Brutto,AltName from invoicecontent where InvoiceId=%d order by Id",
                    id);
    }
};

} // namespace

TEST_F(PrepaidInvoices, AnAdvanceSettlesAProformaAndTakesTheRestInCash)
{
    Registered(AdvanceFor(Alfa, 200'000, TInvoiceType::FP));
    ExpectDialog("TAInvoicePrepaid", [](QWidget& window) {
        EXPECT_EQ(window.size(), QSize(800, 600));
        EXPECT_EQ(window.minimumSize(), QSize(800, 400));
        ChooseEntry(window, "EBayer", "ALFA");
        Choose(window, "EKind", "Gotówka");
        ChooseEntry(window, "ESource", "KASA");
        EXPECT_EQ(Shown(window, "EPrevInvoice"), "Nierozliczone faktury pro forma (1)");
        ExpectDialog("TAInvoiceAttach", [](QWidget& dialog) {
            TickRow(dialog, "FP/00001/2026");
            Click(dialog, "BtnAccept");
        });
        Click(window, "EPrevInvoiceBtn");
        AddText(window, "Transport", "10");
        EXPECT_FALSE(IsEnabled(window, "BtnOk")) << "the pro forma exceeds the advance";
        AddText(window, "Zaliczka", "50");
        EXPECT_THAT(ListLines(window, "EList").back(),
                    testing::HasSubstr("1,000 | 40,65 | 40,65 | 23% | 9,35 | 50,00"));
        Shot(window, "prepaid_new");
        const Printout printout = Register(window);
        printout.Shot("prepaid");
        EXPECT_TRUE(
            printout.Reads({"Faktura VAT zaliczkowa FZ/00001/2026", "2 Zaliczka 1,000 40,65 40,65 23% 9,35 50,00",
                            "Zapłacono: 20,00 PLN (FP/00001/2026)", "Pozostało: 40,00 PLN"}));
        EXPECT_FALSE(IsShown(window, "BtnAdd"));
    });
    const TId id = EditInvoicePrepaid(0, TInvoiceType::FZ).value();
    EXPECT_THAT(StoredRows(id), ElementsAre("0|1000|81300|100000|Transport", "-1|1000|406500|500000|Zaliczka"));
    EXPECT_THAT(Rows("select Value from payment"), ElementsAre("400000"));
    EXPECT_THAT(Rows("select P7 from bookcontent"), ElementsAre("487800"));
}

TEST_F(PrepaidInvoices, AProformaInACurrencyTakesAnOrderAndIsStoredInTheBaseCurrency)
{
    AddValut("EUR");
    Execute("insert into orderrequest set OrderId=7, VocabularyId=%d, Count=3000, Done=1000, Price=1000000,"
            " Discount=200, VatId=%d",
            B, VatId("8%"));
    const QScopedValueRollback picker(PickOrder, decltype(PickOrder)([](const OrderPicking&) { return 7; }));
    ExpectDialog("TAInvoicePrepaid", [&](QWidget& window) {
        ChooseEntry(window, "EBayer", "ALFA");
        ChooseEntry(window, "EValut", "EUR");
        Type(window, "EReprice", "4");
        AddHinges(window, "2", "10");
        Click(window, "BtnAddOrder");
        EXPECT_THAT(ListCells(window, "Brutto", "EList"), ElementsAre("98,40", "172,80"));
        EXPECT_FALSE(IsShown(window, "EPrevInvoice"));
        Shot(window, "proforma_new");
        EXPECT_TRUE(Register(window).Reads(
            {"Pro Forma / Proforma invoice FP/00001/2026", "20,00 40,00 8% 3,20 43,20", "67,80 EUR", "4 PLN/EUR"}));
    });
    EXPECT_THAT(StoredRows(EditInvoicePrepaid(0, TInvoiceType::FP).value()),
                ElementsAre("1|2000|400000|984000|", "2|2000|800000|1728000|"));
    EXPECT_THAT(Rows("select Id from bookcontent"), IsEmpty());
}

TEST_F(PrepaidInvoices, ACorrectionChangesTakesOutAndAddsLines)
{
    const TId advance = Registered(AdvanceFor(Alfa, 1'230'000));
    ExpectDialog("TAInvoicePrepaidQ", [&](QWidget& window) {
        EXPECT_FALSE(IsEnabled(window, "BtnOk"));
        for (const char* difference : {"-123,00", "0,00"}) {
            SelectRows(window, {"Zaliczka"}, "EList");
            Click(window, "BtnDelete");
            EXPECT_EQ(Shown(window, "ESum"), difference);
        }
        AddText(window, "Dopłata", "12,30");
        SelectRows(window, {"Zaliczka", "Dopłata"}, "EList");
        ExpectDialog("TAInvoiceGroupFreeEdit", [](QWidget& dialog) {
            Click(dialog, "ECVat");
            ChooseEntry(dialog, "EVat", "0%");
            Shot(dialog, "free_line_group");
            Click(dialog, "BtnOk");
        });
        Click(window, "BtnEdit");
        Shot(window, "prepaid_correction");
        const Printout printout = Register(window);
        EXPECT_TRUE(
            printout.Reads({"FZK/00001/2026", "Ma być", "2 Dopłata", "Ogółem do zapłaty: 12,30 PLN", "Strona 1"}));
        EXPECT_FALSE(printout.Text().contains("Ostatnia")) << "the page number stands alone";
    });
    EXPECT_THAT(StoredRows(EditInvoicePrepaidQ(advance, true).value()),
                ElementsAre("0|-1000|1000000|-1230000|Zaliczka", "0|1000|1230000|1230000|Zaliczka",
                            "-1|1000|123000|123000|Dopłata"));
}

TEST_F(PrepaidInvoices, ARegisteredCorrectionShowsItsGroupsAndIsSavedWithTheInvoicesTexts)
{
    const TId advance = Registered(AdvanceFor(Alfa, 1'230'000));
    ExpectDialog("TAInvoicePrepaidQ", [&](QWidget& window) {
        EXPECT_EQ(TextOf(window, "FRange"), "zmiany (Ma być)");
        SelectRows(window, {"Zaliczka"}, "EList");
        Click(window, "BtnDelete");
        Register(window);
        EXPECT_EQ(TextOf(window, "FRange"), "grupy (Było)");
        Type(window, "EInfo", "Zwrot zaliczki");
        EXPECT_TRUE(CatchPrintout([&] { Click(window, "BtnOk"); }).Reads({"FZK/00001/2026"}));
    });
    const TId correction = EditInvoicePrepaidQ(advance, true).value();
    EXPECT_THAT(Rows("select TextType,Info from invoicetext where InvoiceId=%d", correction),
                ElementsAre("0|Zaliczka"));
    EXPECT_THAT(Rows("select Info from invoice where Id=%d", correction), ElementsAre("Zwrot zaliczki"));
}

// The group change may be saved as it opens, which works the lines out again from their own terms; once a box has been
// ticked, one of them must stay ticked. Ticking a box focuses its edit, unticking it the other box.
TEST_F(PrepaidInvoices, TheGroupChangeSavesAsItOpensAndLaterOnlyWithABoxTicked)
{
    ExpectDialog("TAInvoicePrepaid", [](QWidget& window) {
        ChooseEntry(window, "EBayer", "ALFA");
        AddText(window, "Projekt", "123");
        AddText(window, "Montaż", "10");
        const Lines before = ListLines(window, "EList");
        SelectRows(window, {"Projekt", "Montaż"}, "EList");
        ExpectDialog("TAInvoiceGroupFreeEdit", [](QWidget& dialog) {
            EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
            for (const auto& [box, edit, other] :
                 {std::tuple{"ECVat", "EVat", "ECPrice"}, {"ECPrice", "EPrice", "ECVat"}}) {
                Click(dialog, box);
                EXPECT_EQ(FocusedName(dialog), edit);
                Click(dialog, box);
                EXPECT_EQ(FocusedName(dialog), other) << box;
            }
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Press(dialog, Qt::Key_Escape);
        });
        Press(window, Qt::Key_Space);
        ExpectDialog("TAInvoiceGroupFreeEdit", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        Press(window, Qt::Key_Space);
        EXPECT_EQ(ListLines(window, "EList"), before);
        Press(window, Qt::Key_Escape);
    });
    ExpectMessage("Dane nie zostały zapisane.\nCzy chcesz zapisać zmiany?", MsgButton::No);
    EditInvoicePrepaid(0, TInvoiceType::FZ);
}
