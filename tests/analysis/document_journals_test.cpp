// The journals of a warehouse's documents: the summary's netting, the kind sets and texts as rules, the ledger's
// valuation differences as the summary counts them, and the journals through the dialog.
#include "analysis/stock/journal_queries.h"
#include "data/documents/document_link_reads.h"
#include "stock_analysis_test.h"
#include "support/production.h"
#include "support/ui/edits.h"
#include "ui/colors.h"

namespace {

using enum TDocType;

class DocumentJournals : public StockAnalysisTest {
protected:
    JournalFilter Whole() const { return {.StockId = Han}; }

    TMoney SummaryClosing(TId stockId) const
    {
        return SummariseDocuments(LoadDocumentDays({.StockId = stockId}), 0).Closing;
    }

    // Runs the journal with the dialog's parameters, the period left open.
    Printout Run(const QString& journal, const QString& kind = {}, bool inSet = false)
    {
        Printout printout;
        ExpectDialog("TAAnalizeDocuments", [&](QWidget& dialog) {
            ChooseEntry(dialog, "EStock", "HAN");
            Type(dialog, "EFrDate", "");
            Type(dialog, "EToDate", "");
            Choose(dialog, "BtnJournal", journal);
            if (!kind.isEmpty())
                ChooseEntry(dialog, "EDocType", kind);
            if (inSet)
                Click(dialog, "BtnInSet");
            printout = CatchPrintout([&] { Press(dialog, Qt::Key_F9); });
            Press(dialog, Qt::Key_Escape);
        });
        MenuOpeners[TMenuItem::AnalizeDocuments]();
        return printout;
    }
};

} // namespace

TEST(JournalRules, SumsEachSetWithItsReturnsAndAlwaysShowsTheDeviations)
{
    const TDay from = 100;
    const JournalSummary summary = SummariseDocuments(
        {
            {BO, 90, 500'000, 0},     // counts nowhere
            {PZ, 95, 100'000, 1},     // before the period: opening 10,0001
            {WZ, 96, 40'000, 0},      // opening 6,0001
            {PZ, 100, 200'000, 0},    // PZ-WZZ 20,0000 - 5,0000
            {WZZ, 101, 50'000, 0},    //
            {RW, 101, 30'000, -2},    // RW-ZW-ZWR-PO 3,0000 - 1,0000 - 0,5000
            {ZW, 102, 10'000, 0},     //
            {ZWR, 102, 5'000, 0},     //
            {MMPlus, 103, 7'000, 0},  // MM+ alone
            {MMMinus, 103, 7'000, 0}, // MM- alone
        },
        from);
    EXPECT_EQ(summary.Opening, 60'001);
    const std::vector<std::pair<QString, TMoney>> expected{
        {"PZ-WZZ", 150'000}, {"RW-ZW-ZWR-PO", 15'000}, {"MM+", 7'000}, {"MM-", 7'000}, {"Odchylenia", -2}};
    ASSERT_EQ(summary.Rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(summary.Rows[i].Group, expected[i].first);
        EXPECT_EQ(summary.Rows[i].Value, expected[i].second);
    }
    // In: 20 + 1 + 0,5 + 0,7; out: 5 + 3 + 0,7; and the deviation.
    EXPECT_EQ(summary.Balance, 222'000 - 87'000 - 2);
    EXPECT_EQ(summary.Closing, 60'001 + 134'998);
    EXPECT_EQ(SummariseDocuments({}, 0).Rows.size(), 1);
}

TEST(JournalRules, NamesSetsAndTellsEachKindsDocumentByItsLinks)
{
    EXPECT_EQ(DocumentSetText(ZW), "RW - ZW - ZWR - PO");
    EXPECT_EQ(DocumentSetText(MMPlus), "MM+");
    const JournalKinds alone = KindsOfJournal(WZZ, false);
    EXPECT_EQ(alone.Text, "dokumentu WZZ");
    EXPECT_TRUE(alone.Positive.Has(WZZ));
    const JournalKinds set = KindsOfJournal(WZZ, true);
    EXPECT_EQ(set.Text, "zestawu (PZ - WZZ)");
    EXPECT_EQ(set.Kinds, (TDocTypes{PZ, WZZ}));
    EXPECT_EQ(set.Positive, TDocTypes{PZ});

    const JournalLinks links{.Extention = "FV 7",
                             .AgentCode = "~DETAL",
                             .EmployerCode = "KOW",
                             .CommisionNumber = "ZP/00001/A",
                             .OtherStockCode = "NAR",
                             .ReferenceNumber = "PZ/00002/HAN",
                             .OrderNumber = "ZO/00003",
                             .InvoiceNumber = "FV/00004/2026",
                             .PurchaseInvoice = "F 12 2026-03-01"};
    const auto info = [&](TDocType kind, bool corect = false) {
        JournalLinks of = links;
        of.Kind = kind;
        of.Corect = corect;
        return DocumentInfoText(of);
    };
    EXPECT_EQ(info(PZ), "FV 7 ~DETAL F 12 2026-03-01");
    EXPECT_EQ(info(WZ), "ZO/00003 FV/00004/2026 ~DETAL");
    EXPECT_EQ(info(PW), "ZP/00001/A KOW");
    EXPECT_EQ(info(RPN), "ZP/00001/A FV 7");
    EXPECT_EQ(info(MMMinus), "NAR");
    EXPECT_EQ(info(WZ, true), "PZ/00002/HAN");
    EXPECT_EQ(info(PK), "");
}

// The signed value of a document's lines and their differences change the stock's value by exactly as much, on
// every kind and on corrections too, so that the summary closes at the warehouse's value.
TEST_F(DocumentJournals, TheSummaryClosesAtTheStockValueAfterEveryKindOfDocument)
{
    const TId nar = StockOf(TStockType::NAR);
    const TId buyer = AddAgent("K", "Klient K");
    const TId contractor = AddAgent("D", "Kooperant D");
    const auto expectClosing = [&](const char* step) {
        EXPECT_EQ(SummaryClosing(Han), StockValueOf(Han, T)) << step;
        EXPECT_EQ(SummaryClosing(nar), StockValueOf(nar, T)) << step;
    };
    const TId first = Receive(Han, T, 10'000, 100'000);
    const TId second = Receive(Han, T, 5'000, 123'457);
    expectClosing("PZ");
    const TId sold = Post({.DocType = WZ, .StockId = Han, .AgentId = buyer, .Lines = {LineOf(T, 12'500)}});
    expectClosing("WZ");
    Correct(first, {Against(first, 0, -10'000), LineOf(T, 10'000, 110'000)});
    expectClosing("a price correction after the goods are gone");
    Post({.DocType = PZZ, .StockId = Han, .AgentId = buyer, .Lines = {Against(sold, 1, 1'000)}});
    expectClosing("PZZ");
    Post({.DocType = WZZ, .StockId = Han, .AgentId = TestSupplier(), .Lines = {Against(second, 0, 500)}});
    expectClosing("WZZ");
    const TId lent = Post({.DocType = MW, .StockId = Han, .AgentId = contractor, .Lines = {LineOf(T, 1'000)}});
    Post({.DocType = MP, .StockId = Han, .AgentId = contractor, .ReferenceId = lent, .Lines = {Against(lent, 0, 300)}});
    expectClosing("MW and MP");
    Post({.DocType = MMMinus, .StockId = Han, .TargetStockId = nar, .Lines = {LineOf(T, 700)}});
    expectClosing("MM");
    Correct(sold, {Against(sold, 0, -2'000)});
    expectClosing("a correction of the WZ");
}

// PZ 10 at 12,34 and 5 at 13,50, WZ 12,5: 190,9000 in, 157,1500 out, 33,7500 left.
TEST_F(DocumentJournals, TheSummaryOfTheWalkThrough)
{
    WalkThrough();
    const Printout printout = Run("Zestawienie zbiorcze");
    EXPECT_TRUE(printout.Reads({"Zestawiennie zbiorcze dokumentów", "Za okres: cały", "Dla magazynu: HAN (Handlowy)",
                                "Stan na koniec poprzedniego okresu: 0,0000", "Grupa Wartość (+/-)", "PZ-WZZ 190,9000",
                                "WZ-PZZ 157,1500", "Odchylenia 0,0000", "Saldo za okres: 33,7500",
                                "Stan na koniec okresu: 33,7500"}));
    printout.Shot("document_summary");
}

// The walk-through, then 0,5 of the second PZ goes back to the supplier and the first PZ's price is corrected to
// 13,34 after its goods are gone: the 10,0000 lands in a valuation difference.
TEST_F(DocumentJournals, TheJournalsOfDocumentsLinesAndGroups)
{
    WalkThrough();
    const TId first = SelectValue("select min(Id) from document where DocType=%d", PZ);
    const TId second = SelectValue("select max(Id) from document where DocType=%d", PZ);
    Post({.DocType = WZZ, .StockId = Han, .AgentId = TestSupplier(), .Lines = {Against(second, 0, 500)}});
    Correct(first, {Against(first, 0, -10'000), LineOf(T, 10'000, 133'400)});

    const Printout list = Run("Zestawienie dokumentów");
    ASSERT_EQ(list.PageCount(), 2);
    EXPECT_TRUE(list.Reads({"Za okres: cały", "Zestawienie: PZ - WZZ", "Treść dokumentu Dokument Data Wartość",
                            "DOST PZ/00001/HAN", "123,4000", "DOST PZ/00002/HAN", "67,5000", "DOST WZZ/00001/HAN",
                            "-6,7500", "PZ/00001/HAN KOR/00001/HAN", "10,0000", "Razem: 194,1500",
                            "Zestawienie: WZ - PZZ", "K WZ/00001/HAN", "157,1500", "Razem: 157,1500"}));
    EXPECT_TRUE(list.PageText(2).contains("WZ - PZZ"));
    list.Shot("document_list");

    EXPECT_TRUE(Run("Dziennik odchyleń")
                    .Reads({"Dziennik odchylen", "Treść dokumentu Dokument Data Indeks Jm Wartość",
                            "PZ/00001/HAN KOR/00001/HAN", "01-02-03-T szt -10,0000", "Razem: -10,0000"}));

    // A return counts positive on its own and negative in its set.
    EXPECT_TRUE(Run("Dziennik materialowy", "WZZ")
                    .Reads({"Dziennik WZZ", "WZZ/00001/HAN", "01-02-03-T szt 0,500 6,7500", "Razem: 6,7500"}));
    const Printout set = Run("Dziennik materialowy", "WZZ", true);
    EXPECT_TRUE(set.Reads({"Dziennik (PZ - WZZ)", "Treść dokumentu Dokument Data Indeks Jm Ilość Wartość",
                           "DOST PZ/00001/HAN", "10,000 123,4000", "DOST WZZ/00001/HAN", "-0,500 -6,7500",
                           "PZ/00001/HAN KOR/00001/HAN", "Razem: 194,1500"}));
    set.Shot("material_journal");

    // Documents without a production order sum under an empty key.
    EXPECT_TRUE(Run("Dokumenty wg. klucza zlecenia", "PZ", true)
                    .Reads({"Dokumenty wg kluczy zleceń", "Dla: zestawu (PZ - WZZ)", "Klucz Nazwa Wartość", "194,1500",
                            "Razem: 194,1500"}));
    // The second PZ, of a production order, sums under the order's key.
    Execute("insert into documentcommision set DocumentId=%d, CommisionId=%d", second,
            AddCommision({.ProductId = T, .Count = 1'000}));
    EXPECT_TRUE(Run("Dokumenty wg. klucza zlecenia", "PZ", true)
                    .Reads({"Klucz Nazwa Wartość", "126,6500", "ZP", "67,5000", "Razem: 194,1500"}));
    EXPECT_TRUE(Run("Dokumenty wg. grup indeksów", "WZ")
                    .Reads({"Dokumenty wg grup indeksów", "Dla: dokumentu WZ", "Grupa Nazwa Wartość", "01", "157,1500",
                            "Razem: 157,1500"}));
}

// A bounded period is read in two halves; the first PZ, dated into the later half, still comes first, and every
// document and line reads as it does over the open period.
TEST_F(DocumentJournals, TheDocumentListOfABoundedPeriodKeepsTheOrderOfDocuments)
{
    WalkThrough();
    const TId first = SelectValue("select min(Id) from document where DocType=%d", PZ);
    const TDay today = GetSystemDate();
    Execute("update document set RegDate=%d where Id=%d", today + 5, first);
    const std::vector<JournalDocument> open = LoadJournalDocuments(Whole());
    const std::vector<JournalDocument> bounded =
        LoadJournalDocuments({.StockId = Han, .From = today - 6, .To = today + 6});
    ASSERT_GE(open.size(), 3);
    ASSERT_EQ(bounded.size(), open.size());
    EXPECT_EQ(bounded.front().Id, first);
    EXPECT_EQ(bounded.front().Number, "PZ/00001/HAN");
    EXPECT_EQ(bounded.front().Info, "DOST");
    EXPECT_EQ(bounded.front().Value, 1'234'000);
    for (std::size_t i = 0; i < open.size(); ++i) {
        EXPECT_EQ(bounded[i].Id, open[i].Id);
        EXPECT_EQ(bounded[i].Number, open[i].Number);
        EXPECT_EQ(bounded[i].RegDate, open[i].RegDate);
        EXPECT_EQ(bounded[i].Value, open[i].Value);
        EXPECT_EQ(bounded[i].Info, open[i].Info);
    }
    // So do the lines of the material journal.
    const JournalKinds kinds = KindsOfJournal(PZ, true);
    const std::vector<JournalLine> openLines = LoadMaterialLines(Whole(), kinds);
    const std::vector<JournalLine> boundedLines =
        LoadMaterialLines({.StockId = Han, .From = today - 6, .To = today + 6}, kinds);
    ASSERT_EQ(openLines.size(), 2);
    ASSERT_EQ(boundedLines.size(), openLines.size());
    EXPECT_EQ(boundedLines.front().Document.Id, first);
    EXPECT_EQ(boundedLines.front().Document.Info, "DOST");
    EXPECT_EQ(boundedLines.front().Value, 1'234'000);
    EXPECT_EQ(boundedLines.back().Document.Number, "PZ/00002/HAN");
    EXPECT_EQ(boundedLines.back().Count, 5'000);
}

// Documents written by hand with every kind of link, each to a target of its own: the texts that the journals read
// for them, and their links read over a stretch of ids that passes over a document.
TEST_F(DocumentJournals, TheTextsOfDocumentsWithEveryKindOfLink)
{
    LedgerByHand = true;
    const TDay day = ToDay(2026, 3, 1);
    const auto written = [&](TDocType kind, qint64 number) {
        const TId id = Written(kind, Han, T, 1'000, 10'000);
        Execute("update document set Number=%d where Id=%d", number, id);
        return id;
    };
    const auto link = [](const char* table, const char* column, TId document, TId target) {
        Execute("insert into %s set DocumentId=%d, %s=%d", Sql::Trusted(table), document, Sql::Trusted(column), target);
    };
    const TId keyed =
        Insert("insert into commision set Number=12, Code='A', CommCodeId=%d", CommCodeOf(TCommType::Product));
    const TId keyless = Insert("insert into commision set Number=13, Code='B', CommCodeId=0");

    const TId pz = written(TDocType::PZ, 1);
    Execute("insert into documentextention set DocumentId=%d, Extention='FV 7'", pz);
    link("documentagent", "AgentId", pz, AddAgent("D1", "Dostawca D1"));
    link("documentexinvoice", "InvoiceId", pz, Insert("insert into exinvoice set Code='F 12', RegDate=%d", day));
    const TId wz = written(TDocType::WZ, 2);
    link("documentorder", "OrderId", wz, Insert("insert into ordercard set Number=260003, Code='AB', AgentCode=''"));
    link("documentinvoice", "InvoiceId", wz,
         Insert("insert into invoice set InvoiceType=%d, Number=4, Code='', RegDate=%d", TInvoiceType::FV, day));
    link("documentagent", "AgentId", wz, AddAgent("K1", "Klient K1"));
    const TId pw = written(TDocType::PW, 3);
    link("documentcommision", "CommisionId", pw, keyed);
    link("documentemployer", "EmployerId", pw, AddEmployee("KOW"));
    const TId rw = written(TDocType::RW, 4);
    link("documentcommision", "CommisionId", rw, keyless);
    const TId mm = written(TDocType::MMMinus, 5);
    link("documentstock", "StockId", mm, StockOf(TStockType::NAR));
    const TId mw = written(TDocType::MW, 6);
    link("documentagent", "AgentId", mw, 999'999);
    const TId zpp = written(TDocType::ZPP, 7);
    link("documentcommision", "CommisionId", zpp, keyed);
    Execute("insert into documentextention set DocumentId=%d, Extention='ZL 3'", zpp);
    const TId correction = written(TDocType::PZ, 8);
    Execute("update document set Corect=1 where Id=%d", correction);
    link("documentreference", "ReferenceId", correction, pz);
    link("documentagent", "AgentId", correction, AddAgent("D2", "Dostawca D2"));

    const std::vector<std::pair<TId, QString>> expected{
        {pz, "FV 7 D1 F 12 2026-03-01"},
        {wz, "260003-AB FV/00004/2026 K1"},
        {pw, "ZP-0000012-A KOW"},
        {rw, "-0000013-B"}, // a production order without its key
        {mm, "NAR"},
        {mw, ""}, // a contractor that is gone
        {zpp, "ZP-0000012-A ZL 3"},
        {correction, "PZ/00001/HAN"},
    };
    const std::vector<JournalDocument> documents = LoadJournalDocuments(Whole());
    for (const auto& [id, text] : expected) {
        const auto document = std::ranges::find(documents, id, &JournalDocument::Id);
        ASSERT_NE(document, documents.end()) << text.toStdString();
        EXPECT_EQ(document->Info, text) << document->Number.toStdString();
    }

    // Ids enough to be read over their stretch, which holds the transfer but does not ask for it.
    TDatabaseIdArray ids;
    for (TId id = 1; id < correction + 1'200; ++id) {
        if (id != mm)
            ids.push_back(id);
    }
    const DocumentLinkMap links = LoadDocumentLinks(ids);
    EXPECT_EQ(links.Of(mm), nullptr);
    EXPECT_EQ(links.Of(correction + 1'200), nullptr);
    ASSERT_NE(links.Of(pw), nullptr);
    EXPECT_EQ(links.Of(pw)->EmployerCode, "KOW");
    ASSERT_TRUE(links.Of(wz)->Invoice);
    EXPECT_EQ(links.Of(wz)->Invoice->Number.Number, 4);
    ASSERT_TRUE(links.Of(correction)->Reference);
    EXPECT_EQ(links.Of(correction)->Reference->StockCode, "HAN");
    EXPECT_FALSE(links.Of(mw)->Order);
    EXPECT_EQ(links.Of(mw)->AgentCode, "");
}

TEST_F(DocumentJournals, TheKindBasedJournalsWaitForAKind)
{
    // A fixed dialog: it grows with the parameters that the journal needs, and shrinks back without them.
    QSize opened;
    ExpectDialog("TAAnalizeDocuments", [&](QWidget& dialog) {
        opened = dialog.size();
        EXPECT_FALSE(IsEnabled(dialog, "BtnPrint"));
        ChooseEntry(dialog, "EStock", "HAN");
        EXPECT_TRUE(IsEnabled(dialog, "BtnPrint"));
        EXPECT_FALSE(IsShown(dialog, "EDocType"));
        EXPECT_EQ(TextOf(dialog, "EFrDate"), FormatDate(FirstDayOfMonth(GetSystemDate())));
        Choose(dialog, "BtnJournal", "Dziennik materialowy");
        EXPECT_TRUE(IsShown(dialog, "EDocType"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnPrint"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnInSet"));
        EXPECT_FALSE(IsShown(dialog, "BtnGroup"));
        ChooseEntry(dialog, "EDocType", "PZ");
        EXPECT_TRUE(IsEnabled(dialog, "BtnPrint"));
        EXPECT_EQ(TextOf(dialog, "LInSet"), "    PZ - WZZ");
        Choose(dialog, "BtnJournal", "Dokumenty wg. grup indeksów");
        EXPECT_TRUE(IsShown(dialog, "BtnGroup"));
        Settle();
        EXPECT_GT(dialog.height(), opened.height());
        Shot(dialog, "document_journals");
        Choose(dialog, "BtnJournal", "Zestawienie zbiorcze");
        EXPECT_TRUE(IsEnabled(dialog, "BtnPrint"));
        Settle();
        EXPECT_EQ(dialog.size(), opened);
        Choose(dialog, "BtnJournal", "Dokumenty wg. grup indeksów");
        Press(dialog, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::AnalizeDocuments]();
    // A date half typed is no bound: it marks its caption and nothing runs on it until it is a date.
    ExpectDialog("TAAnalizeDocuments", [&](QWidget& dialog) {
        Type(dialog, "EFrDate", "2025-02-1");
        EXPECT_EQ(CaptionColorOf(dialog, "EFrDate"), ErrorColor);
        EXPECT_EQ(CaptionColorOf(dialog, "EToDate"), dialog.palette().color(QPalette::WindowText));
        EXPECT_FALSE(IsEnabled(dialog, "BtnPrint"));
        Press(dialog, Qt::Key_F9);
        TypeText(dialog, "0");
        EXPECT_TRUE(IsValid(dialog, "EFrDate"));
        EXPECT_TRUE(IsEnabled(dialog, "BtnPrint"));
        Type(dialog, "EToDate", "2025-0");
        EXPECT_FALSE(IsEnabled(dialog, "BtnPrint"));
        Press(dialog, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::AnalizeDocuments]();
    // The warehouse is kept for the next time; the size follows the journal shown, not the last one's.
    ExpectDialog("TAAnalizeDocuments", [&](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EStock"), "HAN");
        EXPECT_EQ(dialog.size(), opened);
        Press(dialog, Qt::Key_Escape);
    });
    MenuOpeners[TMenuItem::AnalizeDocuments]();
}
