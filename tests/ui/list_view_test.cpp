#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "ui/lists/detail_set.h"
#include "ui/lists/two_list_mover.h"
#include "ui/window.h"

#include <QClipboard>
#include <QCollator>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace {
struct Goods {
    TId Id = 0;
    QString Name;
    TMoney Value = 0;
    TId ParentId = 0;
};

const std::vector<Goods> Sample = {
    {1, "Zawias", 12'345'000}, {2, "łańcuch", -1'000'000}, {3, "Lina", 50'000}, {4, "Młot", 50'000}};

const std::vector<Goods> Branches = {{3, "Nity", 0, 1}, {1, "Złączne"}, {2, "Farby"}, {4, "Gwoździe", 0, 1}};

class ListViewTest : public UiTest {
protected:
    void Open(const ListOptions<Goods>& options = {}, const std::vector<Goods>& rows = Sample)
    {
        List = new ListView<Goods>("VList", {Col::Text("Nazwa", &Goods::Name), Col::Money("Wartość", &Goods::Value)},
                                   options);
        Form.SetLayout(Column{List});
        List->SetRows(rows);
        Show(Form);
    }

    Lines Names() { return ListCells(Form, "Nazwa"); }

    Window Form{"TAGoods", "Towary", {400, 300}};
    ListView<Goods>* List = nullptr;
};
} // namespace

TEST_F(ListViewTest, SortsByThePolishAlphabetOrByValueAndEachColumnRemembersItsDirection)
{
    Open();
    EXPECT_EQ(ListLines(Form), (Lines{"Lina | 5,00", "łańcuch | -100,00", "Młot | 5,00", "Zawias | 1 234,50"}));

    QTest::mouseClick(List->header()->viewport(), Qt::LeftButton, {}, {20, 5});
    EXPECT_EQ(Names(), (Lines{"Zawias", "Młot", "łańcuch", "Lina"}));
    ClickTitle(Form, "Wartość");
    EXPECT_EQ(Names(), (Lines{"łańcuch", "Lina", "Młot", "Zawias"}));
    ClickTitle(Form, "Nazwa");
    EXPECT_EQ(Names().front(), "Zawias");
    List->SortTreeByColumn(0, Qt::ShiftModifier);
    EXPECT_EQ(Names().front(), "Zawias");
    List->SortTreeByColumn(0, Qt::ControlModifier);
    EXPECT_EQ(Names().front(), "Lina");
    EXPECT_EQ(FocusedLine(Form), "Lina | 5,00");
}

// Codes that differ only in punctuation, blanks, case or a Polish letter, given in order, in reverse order and mixed:
// each way the list shows them as the Polish collation orders them, with equal ones in the order given. Texts of
// printable ASCII, every such character among them, are ordered without the collator's keys, and in its order, also
// among names with Polish letters.
// As "Wpływ" and "Wypływ" show one amount in two columns by its kind.
TEST_F(ListViewTest, ACellLeftEmptySortsAsEmptyWhateverTheRowHolds)
{
    Open();
    const auto even = [](const Goods& goods) { return goods.Id % 2 == 0; };
    List->SetColumns({Col::Text("Nazwa", &Goods::Name), Col::Money("Parzyste", &Goods::Value).OnlyIf(even)});
    List->SetRows(Sample);
    ClickTitle(Form, "Parzyste");
    EXPECT_EQ(Names(), (Lines{"Zawias", "Lina", "łańcuch", "Młot"}));
    ClickTitle(Form, "Parzyste");
    EXPECT_EQ(Names(), (Lines{"Młot", "łańcuch", "Zawias", "Lina"}));
}

TEST_F(ListViewTest, CodesWithPunctuationKeepTheCollatedOrderHoweverTheyCome)
{
    const QStringList mixed = {"A-1",  "A1",  "a_1", "A 1", "A.1", "",   "Ą-1",
                               "A-10", "A-2", "a-1", "B/1", "#1",  "1A", "A1"};
    QStringList ascii = {"A-1", "A1",  "a_1", "A 1", "A.1", "",     "A-10", "A-2", "a-1",  "B/1", "#1",  "1A",
                         "A1",  "a~b", "a b", "ab",  "a'b", "a--b", "Z9",   "z10", "10",   "9",   "[x]", "{x}",
                         "..",  "a^",  "A`",  "@x",  "a",   "A",    "aa",   "a a", "a\\b", "|",   "x+y", "x=y"};
    for (char16_t character = 0x20; character <= 0x7E; ++character)
        ascii.push_back(QString(QChar(character)));
    const QStringList polish = {"Łódź", "Lód",  "lody", "Źdźbło", "Żaba", "zaba", "Ćma",  "cma",  "Ąb",   "ab",
                                "Ślad", "slad", "Ó",    "o",      "Ńa",   "na",   "café", "cafe", "CAFÉ", "żaba"};
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto collated = [&](std::vector<Goods> rows, bool descending) {
        std::ranges::stable_sort(rows, [&](const Goods& a, const Goods& b) {
            const int difference = collator.sortKey(a.Name).compare(collator.sortKey(b.Name));
            return descending ? difference > 0 : difference < 0;
        });
        Lines names;
        for (const Goods& row : rows)
            names.push_back(row.Name.toStdString());
        return names;
    };
    Open();
    for (const QStringList& codes : {mixed, ascii, polish}) {
        std::vector<Goods> given;
        for (const QString& code : codes)
            given.push_back({TId(given.size() + 1), code});
        if (codes == mixed) {
            const Lines ascending = collated(given, false);
            EXPECT_EQ(ascending.front(), "");
            EXPECT_LT(std::ranges::find(ascending, "A-1"), std::ranges::find(ascending, "Ą-1"));
        }

        std::vector<Goods> inOrder = given;
        std::ranges::stable_sort(inOrder, [&](const Goods& a, const Goods& b) {
            return collator.sortKey(a.Name).compare(collator.sortKey(b.Name)) < 0;
        });
        std::vector<Goods> reversed(inOrder.rbegin(), inOrder.rend());
        for (const std::vector<Goods>& rows : {given, inOrder, reversed}) {
            List->SortTreeByColumn(0, Qt::ControlModifier);
            List->SetRows(rows);
            EXPECT_EQ(Names(), collated(rows, false));
            List->SortTreeByColumn(0, Qt::ShiftModifier);
            EXPECT_EQ(Names(), collated(rows, true));
            List->SetRows(rows);
            EXPECT_EQ(Names(), collated(rows, true));
        }
    }
}

TEST_F(ListViewTest, RightAlignedTextsSortAsFigures)
{
    Open({}, {{1, "5,00"}, {2, "-100,00"}, {3, "10,00"}, {4, "brak"}});
    List->SetColumns({Col::Text("Nazwa", &Goods::Name).Right(), Col::Position<Goods>()});
    EXPECT_EQ(ListLines(Form), (Lines{"brak | 4", "-100,00 | 2", "5,00 | 1", "10,00 | 3"}));

    // Steps sort by a key padded at the left, as texts, though they are right-aligned and some are figures.
    List->SetRows({{1, "10.a"}, {2, "2"}, {3, "10"}, {4, "2.b"}});
    const auto step = [](const Goods& row) {
        const qsizetype dot = row.Name.indexOf('.');
        return QString(12 - (dot < 0 ? row.Name.size() : dot), ' ') + row.Name;
    };
    List->SetColumns({Col::Text("Nazwa", &Goods::Name).Right().SortBy(step), Col::Position<Goods>()});
    EXPECT_EQ(Names(), (Lines{"2", "2.b", "10", "10.a"}));
}

TEST_F(ListViewTest, PinnedRowsAndThenHitsStayOnTopInBothDirections)
{
    Open({.Pinned = [](const Goods& goods) { return goods.Id == 4; }});
    EXPECT_EQ(List->MarkHits([](const Goods& goods) { return goods.Value < 0; }), 1);
    EXPECT_EQ(Names(), (Lines{"Młot", "łańcuch", "Lina", "Zawias"}));
    ClickTitle(Form, "Nazwa");
    EXPECT_EQ(Names(), (Lines{"Młot", "łańcuch", "Zawias", "Lina"}));
}

TEST_F(ListViewTest, AReloadKeepsTheFocusedIdOrFocusesNothingWhenItIsGone)
{
    Open();
    int moves = 0;
    List->OnFocus += [&] { ++moves; };
    Press(Form, Qt::Key_Down);
    EXPECT_EQ(moves, 1);
    List->SetRows({Sample[3], Sample[1]});
    EXPECT_EQ(List->FocusedId(), 2);
    List->SetRows({Sample[3]});
    EXPECT_EQ(List->Focused(), nullptr);
    EXPECT_EQ(moves, 3);
}

// Without the focus the list keeps its selection in red 225, green 217, blue 172.
TEST_F(ListViewTest, ASelectionWithoutTheFocusIsKhaki)
{
    auto* other = new QLineEdit;
    List = new ListView<Goods>("VList", {Col::Text("Nazwa", &Goods::Name)});
    Form.SetLayout(Column{List, other});
    List->SetRows(Sample);
    Show(Form);
    FocusRow(Form, "Lina");
    other->setFocus();
    Settle();
    const QRect row = List->visualRect(List->currentIndex());
    const QImage image = List->viewport()->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(row.right() - 2, row.center().y())), QColor(225, 217, 172));
}

TEST_F(ListViewTest, ASelectionOfSeveralRowsSurvivesSorting)
{
    Open({.MultiSelect = true});
    SelectRows(Form, {"łańcuch", "Lina", "Zawias"});
    ClickTitle(Form, "Nazwa");
    EXPECT_EQ(List->SelectedIds(), (TDatabaseIdArray{1, 2, 3}));
    EXPECT_EQ(List->FocusedId(), 2);
}

TEST_F(ListViewTest, TypingFindsARowInTheSortedColumn)
{
    Open();
    TypeText(Form, "za");
    EXPECT_EQ(List->FocusedId(), 1);
}

TEST_F(ListViewTest, ATreeSumsUpItsTicksAndKeepsThemAndItsOpenBranchesOverAReload)
{
    Open({.ParentId = &Goods::ParentId, .Ticks = TickMode::ThreeState}, Branches);
    FocusRow(Form, "Nity");
    Press(Form, Qt::Key_Space);
    FocusRow(Form, "Farby");
    List->SetRows(Branches);
    EXPECT_EQ(ListLines(Form),
              (Lines{"[ ] Farby | 0,00", "[-] Złączne | 0,00", "  [ ] Gwoździe | 0,00", "  [x] Nity | 0,00"}));
    EXPECT_EQ(List->ExpandedIds(), TDatabaseIdArray{1});
    Shot(Form, "list_tree");

    TickRow(Form, "Złączne");
    EXPECT_EQ(List->TickedIds(), (TDatabaseIdArray{1, 4, 3}));
}

TEST_F(ListViewTest, EveryOtherShownRowOfATreeIsStriped)
{
    Open({.ParentId = &Goods::ParentId, .Expanded = true}, {{1, "A"}, {2, "A1", 0, 1}, {3, "B"}});
    List->selectionModel()->clear();
    const QImage picture = List->viewport()->grab().toImage();
    QStringList shades;
    for (QModelIndex row = List->indexAt({1, 1}); row.isValid(); row = List->indexBelow(row)) {
        const QRect cell = List->visualRect(row);
        shades << picture.pixelColor(cell.right() - 4, cell.center().y()).name();
    }
    EXPECT_EQ(shades, (QStringList{"#f0f0f0", "#ffffff", "#f0f0f0"}));
}

TEST_F(ListViewTest, LevelsMakeATreeOfRowsThatComeDepthFirst)
{
    Open({.Level = &Goods::ParentId}, {{1, "B"}, {2, "B2", 0, 1}, {3, "B2a", 0, 2}, {4, "B1", 0, 1}, {5, "A"}});
    EXPECT_EQ(ListLines(Form), (Lines{"A | 0,00", "B | 0,00", "  B1 | 0,00", "  B2 | 0,00", "    B2a | 0,00"}));
}

TEST_F(ListViewTest, TheExportHasTheShownColumnsInTheirOrderAndOneLinePerRow)
{
    List = new ListView<Goods>("VList", {Col::Text("Nazwa", &Goods::Name), Col::Integer("Lp", &Goods::Id),
                                         Col::Money("Wartość", &Goods::Value)});
    Form.SetLayout(Column{List});
    List->SetRows({{1, "Dwie\r\nlinie\ti tab", 12'345'000}, {2, "Lina", 50'000}});
    Show(Form);
    ExpectMessage("Dane zostały wyeksportowane do schowka");
    List->Export();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Nazwa\tLp\tWartość\r\nDwie linie i tab\t1\t1234,50\r\nLina\t2\t5,00\r\n");

    List->ShowColumn(1, false);
    List->header()->moveSection(2, 0);
    ExpectMessage("Dane zostały wyeksportowane do schowka");
    List->Export();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Wartość\tNazwa\r\n1234,50\tDwie linie i tab\r\n5,00\tLina\r\n");
}

// No blank header tail is left after the last column, and a text column takes the room before a figure does.
TEST_F(ListViewTest, ColumnsThatDoNotStretchStillReachTheRightEdge)
{
    List = new ListView<Goods>("VList", {Col::Code("Nazwa", &Goods::Name), Col::Money("Wartość", &Goods::Value)});
    Form.SetLayout(Column{List});
    List->SetRows(Sample);
    Show(Form);
    const auto rightEdge = [&](int column) { return List->columnViewportPosition(column) + List->columnWidth(column); };
    EXPECT_EQ(rightEdge(1), List->viewport()->width());
    EXPECT_GT(List->columnWidth(0), List->columnWidth(1)) << "the text takes the room, the figure keeps by it";

    List->header()->moveSection(1, 0);
    EXPECT_EQ(rightEdge(0), List->viewport()->width());
    List->ShowColumn(0, false);
    EXPECT_EQ(rightEdge(1), List->viewport()->width());
}

TEST_F(ListViewTest, TheStoredLayoutRestoresOrderWidthsAndSortingAndSurvivesNonsense)
{
    Open();
    List->TextToTreeHeader("1;1;1;150;1;0;0;1");
    List->SetRows(Sample);
    EXPECT_EQ(ListLines(Form).front(), "1 234,50 | Zawias");
    EXPECT_EQ(List->columnWidth(0), 150);

    List->setColumnWidth(1, 90);
    for (const char* text : {"", "x;y;z", "7"})
        List->TextToTreeHeader(text);
    EXPECT_EQ(List->TreeHeaderToText(), "1;1;1;150;1;0;90;1");
}

TEST_F(ListViewTest, TheDetailChooserMovesAndOrdersEntriesButTakesNoEmptyChoice)
{
    DetailSet details{{"Regon", "Adres", "Kontakt", "Bank"}};
    LettersToDetails(details, "CZ");
    ExpectDialog("TADetailSet", [](QWidget& dialog) {
        Press(dialog, Qt::CTRL | Qt::Key_Right);
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        SelectRows(dialog, {"Regon", "Adres", "Bank"}, "EDetailsAvailable");
        Click(dialog, "EDetailsJoin");
        EXPECT_EQ(ListLines(dialog, "EDetailsChosen"), (Lines{"Bank", "Adres", "Regon"}));
        SelectRows(dialog, {"Bank"}, "EDetailsChosen");
        Press(dialog, Qt::CTRL | Qt::Key_Down);
        SelectRows(dialog, {"Adres", "Regon"}, "EDetailsChosen");
        Press(dialog, Qt::CTRL | Qt::Key_Up);
        Shot(dialog, "detail_set");
        Press(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDetailSet(details));
    EXPECT_EQ(DetailsToLetters(details), "BAD");
}

TEST_F(ListViewTest, AMoverHasRoomForItsLongestEntryOnEitherSide)
{
    const QString longest = "Wykonano analizę braku materiałów w magazynach";
    auto* mover = new TwoListMover("EKinds", {"&Przypisane", "&Dostępne", {"Krótka", longest}});
    mover->SetValue({1});
    Form.SetLayout(Column{mover});
    Show(Form);
    for (const char* side : {"EKindsChosen", "EKindsAvailable"}) {
        const auto& list = Find<ListViewBase>(Form, side);
        EXPECT_GE(list.columnWidth(0), list.fontMetrics().horizontalAdvance(longest)) << side;
    }
}
