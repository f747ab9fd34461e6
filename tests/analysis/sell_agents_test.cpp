#include "analysis/sales/sell_agent_queries.h"
#include "analysis/sales/sell_agregate_queries.h"
#include "entries/analyses.h"
#include "sales_analysis_test.h"

#include <QClipboard>
#include <QGuiApplication>

using testing::ElementsAre;

namespace {

struct Figures {
    QString Code;
    TMoney Netto = 0;
    TMoney StockValue = 0;

    bool operator==(const Figures&) const = default;
    friend void PrintTo(const Figures& row, std::ostream* out)
    {
        *out << row.Code.toStdString() << ' ' << row.Netto << ' ' << row.StockValue;
    }
};

// The walk-through's sale to ALFA; then 2,5 more to BETA, delivered to GAMMA, of which a correction takes 1 back.
// The correction names ALFA as its own buyer and receiver, yet counts where its invoice does.
//   ALFA: 12,5 at 18,49 = 231,13 net; from stock 10 at 12,34 and 2,5 at 13,50 = 157,15.
//   BETA: 2,5 at 18,49 = 46,225, 46,23; stock 2,5 at 13,50 = 33,75. The correction: -1 at 18,49 = -18,49, and 1
//         back at 13,50 = -13,50. So 27,74 net and 20,25 from stock, 7,49 between them.
class SellAgents : public SalesAnalysisTest {
protected:
    void SetUp() override
    {
        SalesAnalysisTest::SetUp();
        Beta = AddAgent({.Receiver = true, .Code = "BETA", .Name = "Beta sp. z o.o."});
        Gamma = AddAgent({.Receiver = true, .Code = "GAMMA", .Name = "Gamma S.C."});
    }

    void SellToBothWithACorrection()
    {
        SellTheWalkThrough();
        const TId invoice = Sell(Beta, T, 2'500, 199'900, 75);
        Execute("update invoice set PayAgentId=%d where Id=%d", Gamma, invoice);
        Correct(m_issue, {Against(m_issue, 0, -1'000)});
        const TId correction = Registered(CorrectionOf(invoice));
        Execute("update invoice set AgentId=%d, PayAgentId=%d where Id=%d", Alfa, Alfa, correction);
    }

    static QWidget& Open() { return SalesAnalysisTest::Open(TMenuItem::AnalizeSellAgent, "TAAnalizeSellAgent"); }

    static std::vector<Figures> FiguresOf(const SellAgentFilter& filter)
    {
        std::vector<Figures> rows;
        for (const TSellAgentItem& row : LoadSellAgents(filter))
            rows.push_back({row.Code, row.Netto, row.StockValue});
        return rows;
    }

    TId Beta = 0;
    TId Gamma = 0;
};

} // namespace

TEST_F(SellAgents, ListsSumsExportsAndPrintsByBuyerAndByReceiver)
{
    SellToBothWithACorrection();
    QWidget& window = Open();
    EXPECT_THAT(ListLines(window), ElementsAre("ALFA | Alfa S.A. | 231,1300 | 157,1500 | 73,9800",
                                               "BETA | Beta sp. z o.o. | 27,7400 | 20,2500 | 7,4900"));
    EXPECT_EQ(Shown(window, "ESumNetto"), "258,8700");
    EXPECT_EQ(Shown(window, "ESumStock"), "177,4000");
    Shot(window, "sell_agents");

    ExpectMessage("Dane zostały wyeksportowane do schowka");
    Press(window, Qt::Key_F8);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Nabywca\tNazwa\tNetto\tMagazynowa\tRóżnica\r\n"
                                                    "ALFA\tAlfa S.A.\t231,1300\t157,1500\t73,9800\r\n"
                                                    "BETA\tBeta sp. z o.o.\t27,7400\t20,2500\t7,4900\r\n");

    // The title follows the grouping at once, the rows after the delay, and ALFA keeps the focus.
    FocusRow(window, "ALFA");
    Click(window, "BtnReceiver");
    EXPECT_EQ(ListTitles(window).front(), "Odbiorca");
    EXPECT_FALSE(IsEnabled(window, "BtnPrint"));
    FlushTimers();
    EXPECT_THAT(ListLines(window), ElementsAre("ALFA | Alfa S.A. | 231,1300 | 157,1500 | 73,9800",
                                               "GAMMA | Gamma S.C. | 27,7400 | 20,2500 | 7,4900"));
    EXPECT_EQ(FocusedLine(window), "ALFA | Alfa S.A. | 231,1300 | 157,1500 | 73,9800");

    // Sorted by the net value, the window shows GAMMA first; the printout keeps the order of the codes.
    ClickTitle(window, "Netto");
    EXPECT_EQ(ListLines(window).front(), "GAMMA | Gamma S.C. | 27,7400 | 20,2500 | 7,4900");
    const Printout printout = CatchPrintout([&] { Press(window, Qt::Key_F9); });
    EXPECT_TRUE(printout.Reads({"Analiza sprzedaży wg. kontrahentów",
                                "Za okres: od " + FormatDate(FirstDayOfYear(GetSystemYear())), "Odbiorca: wszyscy",
                                "Nabywca: wszyscy", "Handlowiec: wszyscy", "Dla faktur: krajowych",
                                "Odbiorca Nazwa Netto Magazynowa Różnica", "ALFA Alfa S.A. 231,1300 157,1500 73,9800",
                                "GAMMA Gamma S.C. 27,7400 20,2500 7,4900", "Razem: 258,8700 177,4000 81,4700"}));
    printout.Shot("sell_agents");
}

// "Wykres" stays disabled while the chart is unbound; the focused contractor then stands in the field grouped by, and
// the other keeps its filter.
TEST_F(SellAgents, TheChartGetsTheFocusedContractorInTheFieldGroupedBy)
{
    SellToBothWithACorrection();
    ExecuteSellAgentView = nullptr;
    QWidget& window = Open();
    EXPECT_EQ(TextOf(window, "BtnView"), "Wykres");
    EXPECT_FALSE(IsEnabled(window, "BtnView"));
    SellViewRequest asked;
    ExecuteSellAgentView = [&](const SellViewRequest& request) { asked = request; };

    FocusRow(window, "BETA");
    Press(window, Qt::Key_Space);
    EXPECT_EQ(asked.BuyerId, Beta);
    EXPECT_EQ(asked.ReceiverId, 0);
    EXPECT_TRUE(asked.ByBuyer);
    EXPECT_EQ(asked.From, FirstDayOfYear(GetSystemYear()));
    EXPECT_EQ(asked.Kinds, TInvoiceTypes{TInvoiceType::FV});

    Click(window, "BtnReceiver");
    EXPECT_FALSE(IsEnabled(window, "BtnView"));
    FlushTimers();
    FocusRow(window, "GAMMA");
    Press(window, Qt::Key_Space);
    ExecuteSellAgentView = nullptr;
    EXPECT_EQ(asked.BuyerId, 0);
    EXPECT_EQ(asked.ReceiverId, Gamma);
    EXPECT_FALSE(asked.ByBuyer);
}

TEST_F(SellAgents, TheFiltersChooseTheDocumentsAndTheGroupingTheRows)
{
    SellToBothWithACorrection();
    const Figures alfa{"ALFA", 2'311'300, 1'571'500};
    const Figures beta{"BETA", 277'400, 202'500};
    const Figures gamma{"GAMMA", 277'400, 202'500};
    const struct {
        SellAgentFilter Filter;
        std::vector<Figures> Rows;
    } cases[] = {
        {{}, {alfa, beta}},
        {{.ByReceiver = true}, {alfa, gamma}},
        // The correction is delivered to ALFA by its own field, and to GAMMA by its invoice's.
        {{.Sales = {.ReceiverId = Gamma}}, {beta}},
        {{.Sales = {.BuyerId = Beta}, .ByReceiver = true}, {gamma}},
        {{.Sales = {.Domestic = false, .Export = true}}, {}},
        {{.Sales = {.From = GetSystemDate() + 1}}, {}},
    };
    for (const auto& [filter, rows] : cases)
        EXPECT_EQ(FiguresOf(filter), rows);

    // A contractor that is gone takes his documents with him.
    Execute("delete from agent where Id=%d", Beta);
    EXPECT_EQ(FiguresOf({}), std::vector{alfa});
}

TEST_F(SellAgents, TheContractorsAnalysisIsFixedToHim)
{
    SellToBothWithACorrection();
    ExpectDialog("TAAnalizeSellAgent", [](QWidget& window) {
        FlushTimers();
        EXPECT_THAT(ListLines(window), ElementsAre("BETA | Beta sp. z o.o. | 27,7400 | 20,2500 | 7,4900"));
        EXPECT_TRUE(Find<TAutoAdjust>(window, "EBayer").isReadOnly());
    });
    ExecuteAnalizeSellAgent(Beta);
}

// A retail customer's stored code opens with a control character, which every list shows as "~": by contractor, and
// in the cross-section's key as buyer and as receiver. One sold at 15,00 from one received at 10,00.
TEST_F(SellAgents, ARetailCustomersCodeShowsWithATilde)
{
    Receive(StockOf(TStockType::HAN), T, 1'000, 100'000);
    const TId retail = AddAgent({.Receiver = true, .Retail = true, .Name = "Klient detaliczny"});
    Sell(retail, T, 1'000, 150'000, 0);
    const QString shown = QString("~%1").arg(retail, 11, 10, QChar('0'));

    EXPECT_THAT(FiguresOf({}), ElementsAre(Figures{shown, 150'000, 100'000}));
    using enum KeyPart;
    const std::vector<AgregateSum> sums = LoadAgregateSums({.Key = KeyOf({Buyer, Receiver, Item})});
    ASSERT_EQ(sums.size(), 1);
    EXPECT_EQ(sums[0].Buyer, shown);
    EXPECT_EQ(sums[0].Receiver, shown);
}
