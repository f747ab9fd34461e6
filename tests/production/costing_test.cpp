// Costing constants, algorithms and the price recalculation, worked through their windows.
#include "data/admin/users.h"
#include "data/costing/algorithms.h"
#include "data/items/items.h"
#include "production/costing/algorithm_list.h"
#include "production/costing/constant_list.h"
#include "production/costing/price_recalc_window.h"
#include "support/items.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/progress.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using testing::ElementsAre;

namespace {

class Costing : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        LogInWith(TRight::PriceCosting);
    }

    // The recipient of the replacements' news.
    TId AddRecipient()
    {
        return OrThrow(InsertUser({.Name = "ola", .MsgNeed = TMessageKind::CostingPricesChanged}, "x"));
    }

    static void Assign(TId itemId, TId algorithmId)
    {
        Execute("update vocabulary4 set AlgoritmId=%d where Id=%d", algorithmId, itemId);
    }

    static TId AddAlgorithm(const Algoritm& algorithm) { return OrThrow(InsertAlgoritm(algorithm)); }

    static QWidget& Recalculate(const QStringList& algorithms)
    {
        ShowAlgoritmRecalc();
        QWidget& window = ShownWindow("TAAlgoritmRecalc");
        for (const QString& code : algorithms)
            TickRow(window, code, "VAlgorithms");
        Click(window, "BtnShow");
        return window;
    }

    static QStringList Prices(TId itemId)
    {
        return Rows(
            "select D.Price,T.LPrice,T.MPrice,T.HPrice from vocabulary4 D join catalogue T on VocabularyId=D.Id "
            "where D.Id=%d",
            itemId);
    }
};

// The frame's materials are 1,2 kg of steel at 4,20 net of its waste and four screws at 0,15; its labour is a quarter
// of an hour of cutting at 60,00, the set-up being the same whatever is made.
TEST_F(Costing, AFirmPricesItsFrameByFormulasAndTellsTheOthers)
{
    const FrameCard card = AddFrameCard();
    const TId recipient = AddRecipient();

    ShowRecalcConsts();
    QWidget& constants = ShownWindow("TARecalcConsts");
    ExpectDialog("TARecalcConstEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "ECode"), "NOWY");
        Type(dialog, "ECode", "MAR");
        Type(dialog, "EName", "Marża");
        Type(dialog, "EValue", "1,15");
        Shot(dialog, "costing_constant");
        Click(dialog, "BtnOk");
    });
    Press(constants, Qt::Key_Insert);
    EXPECT_THAT(ListLines(constants), ElementsAre("MAR | 1,15 | Marża"));
    Shot(constants, "costing_constants");
    constants.close();

    ShowAlgoritms();
    QWidget& algorithms = ShownWindow("TAAlgoritms");
    ExpectDialog("TAAlgoritmEdit", [](QWidget& dialog) {
        FlushTimers();
        Type(dialog, "ECode", "RAMY");
        Type(dialog, "EInfo", "Ramy z kart");
        Type(dialog, "EFormula", "!MAT+");
        FlushTimers();
        EXPECT_EQ(TextOf(dialog, "EMessage"), "Błąd (1,6)");
        EXPECT_THAT(ListCells(dialog, "Poprawność", "VFormulas"), ElementsAre("Wzór", "Brak", "Brak", "Brak"));
        Type(dialog, "EFormula", "!MAT+!OPR");
        const std::pair<const char*, const char*> formulas[] = {
            {"!CM =", "!CE*MAR"}, {"!CH =", "!CM*1,1"}, {"!CD =", "!CH*1,23"}};
        for (const auto& [row, formula] : formulas) {
            FocusRow(dialog, row, "VFormulas");
            Type(dialog, "EFormula", formula);
        }
        // The computed prices of this formula and the later ones are not to be used yet.
        EXPECT_TRUE(RowStyle(dialog, "!CM", 0, "VNames").Italic == false);
        FocusRow(dialog, "!CM =", "VFormulas");
        EXPECT_TRUE(RowStyle(dialog, "!CM", 0, "VNames").Italic);
        FlushTimers();
        EXPECT_THAT(ListCells(dialog, "Poprawność", "VFormulas"), ElementsAre("Ok", "Ok", "Ok", "Ok"));
        EXPECT_EQ(TextOf(dialog, "EMessage"), "");
        Shot(dialog, "costing_algorithm");
        Click(dialog, "BtnOk");
    });
    Press(algorithms, Qt::Key_Insert);
    EXPECT_THAT(ListLines(algorithms), ElementsAre("RAMY | Ramy z kart"));
    Shot(algorithms, "costing_algorithms");
    algorithms.close();
    const Algoritm algorithm = LoadAlgoritmList().front();
    EXPECT_EQ(algorithm, (Algoritm{.Id = algorithm.Id,
                                   .Code = "RAMY",
                                   .Info = "Ramy z kart",
                                   .FormulaE = "!MAT+!OPR",
                                   .FormulaM = "!CE*MAR",
                                   .FormulaH = "!CM*1,1",
                                   .FormulaD = "!CH*1,23",
                                   .Expand = true,
                                   .Average = true}));
    Assign(card.Frame, algorithm.Id);

    QWidget& window = Recalculate({"RAMY"});
    EXPECT_THAT(ListCells(window, "Nazwa"), ElementsAre("Rama stalowa"));
    EXPECT_THAT(ListCells(window, "Kalkulowana"), ElementsAre("20,64"));
    EXPECT_THAT(ListCells(window, "Różnica (%)"), ElementsAre("+oo"));
    EXPECT_THAT(ListCells(window, "Algorytm"), ElementsAre("RAMY"));
    const std::pair<const char*, const char*> proposals[] = {
        {"Minimalna", "23,74"}, {"Hurtowa", "26,11"}, {"Detaliczna", "32,12"}};
    for (const auto& [price, proposal] : proposals) {
        Choose(window, "EPrice", price);
        EXPECT_THAT(ListCells(window, "Kalkulowana"), ElementsAre(proposal));
        EXPECT_EQ(ListTitles(window).at(3), price);
    }
    EXPECT_EQ(HintOf(window, "BtnReplace"), "Podmiana wybranych cen - na stałe w bazie");
    Shot(window, "costing_recalculation");
    EXPECT_THAT(Prices(card.Frame), ElementsAre("0|0|0|0")) << "the proposals change nothing";

    ExpectMessage("Operacja dotyczy wszystkich indeksów znajdujących się na liście.\r\n\r\nKontynuować ?",
                  MsgButton::Yes);
    Click(window, "BtnReplace");
    EXPECT_THAT(Prices(card.Frame), ElementsAre("206400|237400|261100|321200"));
    EXPECT_THAT(ListCells(window, "Różnica (%)"), ElementsAre("0,0"));
    EXPECT_THAT(Rows("select M.Kind,M.Data,S.UserId from message M join messagesend S on S.MessageId=M.Id"),
                ElementsAre(QString("10|%1|  -  -  -          •  |3|%2").arg(algorithm.Id).arg(recipient)));
    window.close();

    // The other workstation opens the news: the same algorithm, computed again against the prices now written.
    const QString data = SelectValue<QString>("select Data from message");
    ExpectDialog("TAAlgoritmRecalc", [](QWidget& shown) {
        EXPECT_THAT(ListCells(shown, "Różnica (%)"), ElementsAre("0,0"));
        EXPECT_TRUE(IsEnabled(shown, "BtnReplace"));
        EXPECT_EQ(TextOf(shown, "BtnReplace"), "Podmień wszystkie");
    });
    ExecuteAlgoritmRecalcFromMessage(data);
}

TEST_F(Costing, AnEmptyOrFaultyFormulaLeavesItsPriceAndTheMaskChoosesWhatIsWritten)
{
    const TId bolt =
        AddItem({.Kind = TIndexKind::Goods, .Code = "SRUBA", .Name = "Śruba", .Price = 123, .MinimumPrice = 20'000});
    const TId nut = AddItem({.Kind = TIndexKind::Goods, .Code = "NAKRETKA", .Name = "Nakrętka", .Price = 5'000});
    const TId algorithm =
        AddAlgorithm({.Code = "TOWARY", .FormulaE = "", .FormulaM = "!MAT*2", .FormulaH = "1/0", .FormulaD = "!CE+5"});
    Assign(bolt, algorithm);
    Assign(nut, algorithm);
    QWidget& window = Recalculate({"TOWARY"});
    EXPECT_THAT(ListCells(window, "Nazwa"), ElementsAre("Nakrętka", "Śruba"));
    // A run again focuses the row at the place that was focused.
    FocusRow(window, "Śruba");
    Click(window, "BtnShow");
    EXPECT_THAT(FocusedLine(window), testing::HasSubstr("Śruba"));
    EXPECT_THAT(ListCells(window, "Kalkulowana"), ElementsAre("", "")) << "the record price has no formula";
    EXPECT_THAT(ListCells(window, "Ostrzeżenia"), ElementsAre("Błąd", "Błąd"));
    Choose(window, "EPrice", "Minimalna");
    EXPECT_THAT(ListCells(window, "Kalkulowana"), ElementsAre("1,00", "0,02"));

    Type(window, "EMask", "  -  -  -NAK");
    EXPECT_THAT(ListCells(window, "Nazwa"), ElementsAre("Nakrętka"));
    EXPECT_TRUE(TextOf(window, "GList").startsWith("&Lista z filtrem: „"));
    ExpectMessage("Operacja dotyczy wszystkich indeksów znajdujących się na liście.\r\n\r\nKontynuować ?",
                  MsgButton::Yes);
    ExpectMessage("Co najmniej jeden z algorytmów zawiera niepoprawny wzór.\n\nCzy mimo tego chcesz podmienić ceny?",
                  MsgButton::Yes);
    Click(window, "BtnReplace");
    // Only the minimum price had a formula that worked; the bolt was filtered out.
    EXPECT_THAT(Prices(nut), ElementsAre("5000|10000|0|0"));
    EXPECT_THAT(Prices(bolt), ElementsAre("123|20000|0|0"));
}

TEST_F(Costing, AStoppedRunOrALoopOfCardsReplacesNothing)
{
    const TId frame = AddItem({.Kind = TIndexKind::Product, .Code = "RAMA"});
    const TId part = AddItem({.Kind = TIndexKind::SemiProduct, .Code = "BOK"});
    AddCard(frame, {{.ItemId = part, .Count = 2'000}});
    const TId algorithm = AddAlgorithm({.Code = "ROZWIN", .FormulaE = "!MAT", .Expand = true});
    Assign(frame, algorithm);

    ShowAlgoritmRecalc();
    QWidget& window = ShownWindow("TAAlgoritmRecalc");
    EXPECT_FALSE(IsValid(window, "GAlgorithms")) << "nothing is ticked";
    TickRow(window, "ROZWIN", "VAlgorithms");
    EXPECT_TRUE(IsValid(window, "GAlgorithms"));
    // "Przerwij" is pressed as soon as the run gives way. The bar tells its percentage only while a run lasts.
    const TProgress& progress = Find<TProgress>(window, "PProgress");
    EXPECT_FALSE(progress.ShowsText());
    int waited = 0;
    bool toldWhileRunning = false;
    std::function<void()> stop = [&] {
        if (IsEnabled(window, "BtnStop")) {
            toldWhileRunning = progress.ShowsText();
            Click(window, "BtnStop");
        } else if (++waited < 100) {
            QTimer::singleShot(0, stop);
        }
    };
    QTimer::singleShot(0, stop);
    Click(window, "BtnShow");
    EXPECT_LT(waited, 100);
    EXPECT_TRUE(toldWhileRunning);
    EXPECT_FALSE(progress.ShowsText());
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnReplace"));
    Click(window, "BtnShow");
    EXPECT_FALSE(progress.ShowsText());
    EXPECT_THAT(ListCells(window, "Kalkulowana"), ElementsAre("0,00"));
    EXPECT_TRUE(IsEnabled(window, "BtnReplace"));

    // A loop stored before the cards refused them stops the run with its message.
    Execute("insert into limits set VocabularyId=%d,Count=1,Template=0", part);
    Execute("insert into limitcontent set LimitId=last_insert_id(),VocabularyId=%d,Count=1000", frame);
    ExpectMessage("Zapętlenie Kart Technologicznych\n\n" + GetItem(frame)->Code);
    Click(window, "BtnShow");
    EXPECT_TRUE(ListLines(window).empty());
    EXPECT_FALSE(IsEnabled(window, "BtnReplace"));
}

TEST_F(Costing, AFaultyFormulaIsSavedAndACopyNeedsANameOfItsOwn)
{
    AddAlgorithm({.Code = "STARY", .FormulaE = "!MAT"});
    ShowAlgoritms();
    QWidget& list = ShownWindow("TAAlgoritms");
    EXPECT_EQ(HintOf(list, "BtnCopy"), "Utwórz nowy algorytm kopiując równania");
    ExpectDialog("TAAlgoritmEdit", [](QWidget& dialog) {
        FlushTimers();
        EXPECT_EQ(TextOf(dialog, "ECode"), "STARY");
        FocusRow(dialog, "!CM =", "VFormulas");
        ExpectMessage("Taki algorytm już istnieje");
        Click(dialog, "BtnOk");
        Type(dialog, "ECode", "NOWY");
        Type(dialog, "EFormula", "!CD*2");
        FlushTimers();
        EXPECT_EQ(TextOf(dialog, "EMessage"), "Błąd (1,1)");
        // A double click on the message takes the caret to the fault: past one line feed and two other characters.
        Type(dialog, "EFormula", "1+\n!CD");
        FlushTimers();
        EXPECT_EQ(TextOf(dialog, "EMessage"), "Błąd (2,3)");
        QTest::mouseDClick(&FindWidget(dialog, "EMessage"), Qt::LeftButton);
        EXPECT_EQ(Find<QPlainTextEdit>(dialog, "EFormula").textCursor().position(), 3);
        Type(dialog, "EFormula", "1/(1-1)");
        FlushTimers();
        EXPECT_EQ(TextOf(dialog, "EMessage"), "Błąd wykonania");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::CTRL | Qt::Key_Insert);
    EXPECT_THAT(Rows("select Code,FormulaE,FormulaM from algoritm order by Id"),
                ElementsAre("STARY|!MAT|", "NOWY|!MAT|1/(1-1)"));
}

TEST_F(Costing, TheDictionariesKeepTheirButtonsOrderAndSizes)
{
    ShowRecalcConsts();
    QWidget& constants = ShownWindow("TARecalcConsts");
    EXPECT_THAT(ButtonCaptions(constants), ElementsAre("Nowy", "Edytuj", "Usuń"));
    EXPECT_EQ(constants.minimumSize(), QSize(355, 230));
    ExpectDialog("TARecalcConstEdit", [](QWidget& dialog) {
        // The constant's dialog has a fixed size.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        EXPECT_EQ(dialog.size(), dialog.minimumSize());
    });
    Press(constants, Qt::Key_Insert);
    constants.close();

    ShowAlgoritms();
    QWidget& algorithms = ShownWindow("TAAlgoritms");
    EXPECT_THAT(ButtonCaptions(algorithms), ElementsAre("Nowy", "Edytuj", "Usuń", "Powiel"));
    EXPECT_EQ(algorithms.minimumSize(), QSize(426, 230));
    ExpectDialog("TAAlgoritmEdit", [](QWidget& dialog) { EXPECT_EQ(dialog.minimumSize(), QSize(450, 340)); });
    Press(algorithms, Qt::Key_Insert);
}

} // namespace
