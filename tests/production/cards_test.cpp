#include "data/technology/card_editing.h"
#include "data/technology/cards.h"
#include "data/technology/couplings.h"
#include "data/technology/group_change.h"
#include "data/technology/replacements.h"
#include "production/cards/card_dialogs.h"
#include "production/cards/card_library.h"
#include "production/cards/card_printout.h"
#include "production/cards/card_replacements.h"
#include "production/cards/card_window.h"
#include "production/cards/couplings_window.h"
#include "production/cards/structure_queries.h"
#include "production/cards/structure_window.h"
#include "support/items.h"
#include "support/production.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"

#include <QClipboard>
#include <QGuiApplication>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QString CodeOf(TId itemId)
{
    return GetItem(itemId)->Code;
}

QStringList Norms(TId productId, bool isTemplate = false)
{
    return Rows("select Count,Waste from limitcontent where LimitId=%d order by Id", FindLimit(productId, isTemplate));
}

void InDialog(QWidget& window, const QString& button, const QString& dialogName, std::function<void(QWidget&)> fill)
{
    ExpectDialog(dialogName, [&](QWidget& dialog) {
        fill(dialog);
        Shot(dialog, dialogName);
        Click(dialog, "BtnOk");
    });
    Click(window, button);
}

using Cards = WindowTest;

} // namespace

TEST_F(Cards, ACardIsWrittenLineByLineAndRefusesItsOwnProduct)
{
    const TId steel = AddItem({.Code = "STAL", .Name = "Stal", .Unit = "kg"});
    const TId cutting = AddItem({.Kind = TIndexKind::Operation, .Code = "CIECIE", .Name = "Cięcie", .Unit = "h"});
    const TId frame = AddItem({.Kind = TIndexKind::Product, .Code = "RAMA", .Name = "Rama"});
    const auto enter = [](TId itemId, const char* norm, const char* step, std::function<void(QWidget&)> more) {
        ExpectDialog("TALimitEdit", [=](QWidget& dialog) {
            Type(dialog, "EItem", CodeOf(itemId));
            Type(dialog, "ECount", norm);
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk")) << "no stage or position yet";
            Type(dialog, "EWeight", step);
            more(dialog);
            Shot(dialog, "card_line");
            Click(dialog, "BtnOk");
        });
    };
    ExpectDialog("TALimitContain", [&](QWidget& window) {
        Type(window, "ECount", "10");
        enter(cutting, "0,5", "5", [](QWidget& dialog) { Click(dialog, "EMul"); });
        enter(cutting, "2,5", "10", [](QWidget& dialog) { Choose(dialog, "EPmr", "PM - pracownik oraz maszyna"); });
        enter(steel, "12,5", "1", [](QWidget& dialog) {
            Type(dialog, "EWaste", "12,5");
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Type(dialog, "EWaste", "0,5");
        });
        enter(frame, "1", "2", [](QWidget&) { ExpectMessage("Zapętlenie Kart Technologicznych"); });
        Click(window, "BtnAdd");
        EXPECT_THAT(ListCells(window, "Norma"), ElementsAre("", "0,500", "2,500", "12,500"));
        Shot(window, "card");
    });
    ExecuteLimitContain(frame);
    EXPECT_EQ(FindLimitWithCount(frame)->Count, 10);
    EXPECT_THAT(Rows("select Weight,Pmr,NoMul,Count,Waste,ParentId from limitcontent order by Id"),
                ElementsAre("5|1|1|500|0|0", "10|3|0|2500|2500|0", "1|0|0|12500|500|2"));
}

TEST_F(Cards, ACardIsRescaledCopiedMultipliedAndPassedOnToOpenOrders)
{
    const FrameCard card = AddFrameCard();
    const TId order = AddCommision({.ProductId = card.Frame, .Count = 20'000});
    const TId rivet = AddItem({.Code = "NIT"});
    ExpectDialog("TALimitContain", [&](QWidget& window) {
        InDialog(window, "ECountBtn", "TALimitCountEdit", [](QWidget& dialog) { Type(dialog, "ECount", "20"); });
        EXPECT_THAT(Norms(card.Frame), ElementsAre("500|0", "5000|0", "25000|1000", "80000|0"));
        Choose(window, "EKind", "Wzorzec");
        InDialog(window, "BtnCopy", "TALimitCopy", [](QWidget&) {});
        Shot(window, "card_template");
        EXPECT_THAT(Norms(card.Frame, true), testing::UnorderedElementsAreArray(Norms(card.Frame)));

        Choose(window, "EKind", "Karta");
        SelectRows(window, {"STAL", "SRUBA"});
        InDialog(window, "BtnMul", "TALimitMultiply", [](QWidget& dialog) { Type(dialog, "EMul", "0,5"); });
        SelectRows(window, {"SRUBA"});
        ExpectDialog("TALimitReplacements", [&](QWidget& list) {
            InDialog(list, "BtnAdd", "TALimitReplacementEdit", [&](QWidget& dialog) {
                Type(dialog, "EItem", CodeOf(rivet));
                Type(dialog, "ENom", "3");
                Type(dialog, "EDen", "2");
            });
            EXPECT_THAT(ListCells(list, "Wydaj ilość"), ElementsAre("1,000", "3,000"));
            Shot(list, "card_replacements");
        });
        Click(window, "BtnReplacement");
        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        Click(window, "BtnCommisionSave");
        Press(window, Qt::Key_Escape);
    });
    ExecuteLimitContain(card.Frame);
    EXPECT_EQ(SelectValue("select Count from commisionrequest where Id=%d", RequestOf(order, card.Screw)), 40'000);
    EXPECT_THAT(Rows("select Nominator,Denominator from limitreplacement where Base=0"), ElementsAre("3000|2000"));
    EXPECT_TRUE(CatchPrintout([&] { PrintCommisionCard(order); }).Reads({"Karta Zleceniowa: ZP-2600001-A", "Pobrano"}));
}

// Another workstation makes the card for 10 one for 20, with its lines, after the window has read the card's count and
// before its lines: the window shows 10 with the lines for 10, or 20 with those for 20; never 10 over the lines for 20.
TEST_F(Cards, TheCardsCountAndLinesAreOfOneMoment)
{
    const FrameCard card = AddFrameCard();
    const Limit stored = *FindLimitWithCount(card.Frame, false);
    WriteBefore("order by limitcontent.ParentId", [&] { OrThrow(SetLimitCount(stored.Id, 2 * stored.Count, true)); });
    ExpectDialog("TALimitContain", [&](QWidget& window) {
        EndWrites();
        const bool after = TextOf(window, "ECount") == "20";
        EXPECT_EQ(TextOf(window, "ECount"), after ? "20" : "10");
        EXPECT_EQ(ListCells(window, "Norma"), after ? (Lines{"", "80,000", "0,500", "5,000", "25,000"})
                                                    : (Lines{"", "40,000", "0,500", "2,500", "12,500"}));
        Press(window, Qt::Key_Escape);
    });
    ExecuteLimitContain(card.Frame);
}

// A line that another workstation deleted is edited here as a new line, for an item to be chosen again; once it is
// saved the card is read again, without the deleted line.
TEST_F(Cards, ALineDeletedElsewhereIsEditedAsANewOne)
{
    const FrameCard card = AddFrameCard();
    const TId rivet = AddItem({.Code = "NIT"});
    ExpectDialog("TALimitContain", [&](QWidget& window) {
        FocusRow(window, "SRUBA");
        Execute("delete from limitcontent where VocabularyId=%d", card.Screw);
        ExpectDialog("TALimitEdit", [&](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "EItem"), "");
            EXPECT_EQ(TextOf(dialog, "ECount"), "0,000");
            Type(dialog, "EItem", CodeOf(rivet));
            Type(dialog, "ECount", "4");
            Type(dialog, "EWeight", "3");
            Click(dialog, "BtnOk");
        });
        Press(window, Qt::Key_Space);
        EXPECT_THAT(ListCells(window, "Norma"), ElementsAre("", "4,000", "0,500", "2,500", "12,500"));
        EXPECT_THAT(FocusedLine(window), testing::HasSubstr("NIT"));
        Press(window, Qt::Key_Escape);
    });
    ExecuteLimitContain(card.Frame);
}

TEST_F(Cards, AfterAReloadTheSelectedLinesStaySelectedWithTheFocusOnTheLastOfThem)
{
    const FrameCard card = AddFrameCard();
    const auto expectKept = [](QWidget& window) {
        EXPECT_THAT(FocusedLine(window), testing::HasSubstr("STAL"));
        EXPECT_TRUE(IsShown(window, "BtnMul")) << "both lines are still selected";
    };
    ExpectDialog("TALimitContain", [&](QWidget& window) {
        SelectRows(window, {"SRUBA", "STAL"});
        InDialog(window, "BtnMul", "TALimitMultiply", [](QWidget& dialog) { Type(dialog, "EMul", "2"); });
        EXPECT_THAT(ListCells(window, "Norma"), ElementsAre("", "80,000", "0,500", "2,500", "25,000"));
        expectKept(window);
        Press(window, Qt::Key_Escape);
    });
    ExecuteLimitContain(card.Frame);
    ExpectDialog("TALimitContain", expectKept);
    ExecuteLimitContain(card.Frame);
}

TEST_F(Cards, ATechnologicalQuantityBelowOneIsNotTakenForOne)
{
    const FrameCard card = AddFrameCard();
    ExpectDialog("TALimitCountEdit", [](QWidget& dialog) {
        Type(dialog, "ECount", "0");
        EXPECT_FALSE(IsValid(dialog, "ECount"));
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "ECount", "5");
        Click(dialog, "BtnOk");
    });
    EXPECT_TRUE(ExecuteLimitCountEdit(*FindLimitWithCount(card.Frame)));
    EXPECT_EQ(FindLimitWithCount(card.Frame)->Count, 5);
    EXPECT_THAT(Norms(card.Frame), ElementsAre("500|0", "1250|0", "6250|250", "20000|0"));
}

TEST_F(Cards, AReplacementIsChosenAmongMaterialsOtherThanTheLinesOwnItem)
{
    const FrameCard card = AddFrameCard();
    AddItem({.Code = "NIT"});
    AddItem({.Code = "BEZJM", .Unit = ""});
    const TId screwLine = SelectValue("select Id from limitcontent where VocabularyId=%d", card.Screw);
    ExpectDialog("TALimitReplacements", [](QWidget& list) {
        ExpectDialog("TALimitReplacementEdit", [](QWidget& dialog) {
            ExpectDialog("TAIndexes", [](QWidget& picker) {
                ExpectTaken(picker,
                            {{"SRUBA", false}, {"NIT", true}, {"RAMA", true}, {"BEZJM", false}, {"CIECIE", false}});
            });
            Click(dialog, "EItemBtn");
        });
        Click(list, "BtnAdd");
    });
    ExecuteLimitReplacements(screwLine);
}

TEST_F(Cards, AGroupChangeTouchesOnlyItsCardsAndNeverMakesALoop)
{
    const FrameCard card = AddFrameCard();
    const TId table = AddItem({.Kind = TIndexKind::Product});
    AddCard(table, {{.ItemId = card.Frame}, {.ItemId = AddItem(), .Count = 0}});
    const TId sheet = AddItem({.Code = "BLACHA"});
    const TId wire = AddItem();

    EXPECT_EQ(RefusalOf(ChangeLimitGroup({.Replaced = {card.Steel}, .NewMaterials = {{sheet}, {table}}})),
              "Zapętlenie Kart Technologicznych");
    EXPECT_EQ(RefusalOf(ChangeLimitGroup({.Replaced = {sheet}})), "Żadna modyfikacja nie została wykonana.");

    ShowLimits();
    InDialog(ShownWindow("TALimits"), "BtnOperation", "TALimitOperation", [&](QWidget& dialog) {
        Type(dialog, "ESearch", CodeOf(card.Steel));
        Type(dialog, "ESearchCount", "2");
        Type(dialog, "ENew1", CodeOf(sheet));
        Type(dialog, "ENew1Count", "3");
        Type(dialog, "ENew2", CodeOf(wire));
        EXPECT_EQ(TextOf(dialog, "EProportion1"), "3:2");
        ExpectMessage("Kontynuować ?", MsgButton::Yes);
    });
    EXPECT_THAT(Norms(card.Frame), ElementsAre("500|0", "2500|0", "18750|750", "40000|0", "6250|250"));
    EXPECT_THAT(Norms(table), ElementsAre("1000|0", "0|0"));

    ExpectAllOrNothing([&] { return ChangeLimitGroup({.Replaced = {card.Frame}}).has_value(); });
    EXPECT_EQ(FindLimit(table), 0);
}

TEST_F(Cards, TheLibraryFindsUsesPrintsAndUnfoldsTheStructure)
{
    const FrameCard card = AddFrameCard();
    const TId table = AddItem({.Kind = TIndexKind::Product, .Code = "STOL", .Name = "Stół"});
    AddCard(table, {{.ItemId = card.Frame, .Count = 2'000}});
    ShowLimits();
    QWidget& library = ShownWindow("TALimits");
    FocusRow(library, "RAMA");
    const Printout printout = CatchPrintout([&] { Click(library, "BtnPrint"); });
    printout.Shot("card_printout");
    EXPECT_TRUE(printout.Reads({"Karta Technologiczna: ", "(10 szt)", "SRUBA", "0,500", "2,500", "12,500 0,500"}));
    ChooseMenu(library, "Wystąpienia");
    FlushTimers();
    EXPECT_THAT(ListCells(library, "Ilość składnika"), ElementsAre("", "2,000"));
    Shot(library, "card_library");

    FocusRow(library, "STOL");
    ExpectDialog("TALimitTreeShow", [](QWidget& window) {
        Click(window, "BtnOperations");
        FlushTimers();
        Shot(window, "structure");
        ExpectMessage("wyeksportowane");
        Click(window, "BtnExport");
    });
    Click(library, "BtnTree");
    QStringList paths;
    for (const QString& line : QGuiApplication::clipboard()->text().split("\r\n"))
        paths << line.section('\t', 0, 0);
    EXPECT_THAT(paths, ElementsAre("Lp.", "", "1.", "1.1.", "1.2."));

    // A loop of stored cards shows the product again under its frame, and opens it no further.
    Execute("update limitcontent set VocabularyId=%d where Id=%d", table, card.SteelLine);
    QStringList loop;
    for (const StructureNode& node : LoadProductStructure(table, false, DefIndexTable.Codes()))
        loop << node.Path + ' ' + node.Content.Item.Code;
    EXPECT_THAT(loop,
                ElementsAre(" " + CodeOf(table), "1. " + CodeOf(card.Frame), "1.1. " + CodeOf(card.Screw),
                            "1.2. " + CodeOf(table), "1.3. " + CodeOf(card.Cutting), "1.4. " + CodeOf(card.Cutting)));
}

// Another workstation makes the card for 10 one for 20, with its lines, after the structure has read the card's header
// and before its lines: the product stands on 10 over the lines for 10, or on 20 over those for 20.
TEST_F(Cards, TheStructuresCardAndLinesAreOfOneMoment)
{
    const FrameCard card = AddFrameCard();
    const Limit stored = *FindLimitWithCount(card.Frame, false);
    WriteBefore("join limitcontent on LimitId=limits.Id",
                [&] { OrThrow(SetLimitCount(stored.Id, 2 * stored.Count, true)); });
    ExpectDialog("TALimitTreeShow", [&](QWidget& window) {
        EndWrites();
        const Lines counts = ListCells(window, "Ilość tech.");
        ASSERT_FALSE(counts.empty());
        const bool after = counts.front() == "20";
        EXPECT_EQ(counts.front(), after ? "20" : "10");
        // The set-up is per batch and keeps its 0,5.
        EXPECT_THAT(ListCells(window, "Ilość"),
                    testing::UnorderedElementsAreArray(after ? Lines{"1,000", "0,500", "5,000", "25,000", "80,000"}
                                                             : Lines{"1,000", "0,500", "2,500", "12,500", "40,000"}));
        Press(window, Qt::Key_Escape);
    });
    ExecuteLimitTreeShow(card.Frame, false);
}

// From a template's row the structure opens on templates; an item picked with the chooser is shown at once, and the
// library then stands on the card of the view that was shown last.
TEST_F(Cards, TheStructureShowsAPickedItemAtOnceAndGivesBackItsView)
{
    const FrameCard card = AddFrameCard();
    const TId table = AddItem({.Kind = TIndexKind::Product, .Code = "STOL", .Name = "Stół"});
    AddCard(table, {{.ItemId = card.Frame, .Count = 2'000}});
    const auto addTemplate = [](TId productId, TId itemId) {
        const TId templateId = Insert("insert into limits set VocabularyId=%d, Template=1, Count=1", productId);
        Execute("insert into limitcontent set LimitId=%d, VocabularyId=%d, ParentId=0, Weight=1, Pmr=0, NoMul=0, "
                "Count=3000, Waste=0, Info=''",
                templateId, itemId);
        return templateId;
    };
    const TId frameTemplate = addTemplate(card.Frame, card.Steel);
    const TId tableTemplate = addTemplate(table, card.Frame);
    ShowLimits();
    QWidget& library = ShownWindow("TALimits");
    Click(library, "EOnlyCards");
    FlushTimers();
    Find<ListViewBase>(library, "VList").FocusId(frameTemplate);
    Settle();
    ExpectDialog("TALimitTreeShow", [](QWidget& window) {
        EXPECT_EQ(TextOf(window, "EKind"), "Wzorzec");
        ExpectDialog("TAIndexes", [](QWidget& picker) {
            FocusRow(picker, "Stół");
            Click(picker, "BtnOk");
        });
        Click(window, "EItemBtn");
        EXPECT_THAT(ListCells(window, "Ilość"), ElementsAre("1,000", "3,000", "3,000"));
        EXPECT_TRUE(IsValid(window, "VList"));
        Focus(window, "VList");
        Press(window, Qt::Key_Left);
        EXPECT_TRUE(IsExpanded(window, "STOL")) << "the root stays open";
        Press(window, Qt::Key_Escape);
    });
    Click(library, "BtnTree");
    EXPECT_EQ(Find<ListViewBase>(library, "VList").FocusedId(), tableTemplate);
}

// Two operations of stage 10 on an order's card are 10.a and 10.b, each followed by a blank and by its materials;
// the materials of no operation come first.
TEST_F(Cards, AnOrderCardPrintsTheOperationsOfOneStageByLetter)
{
    using enum TIndexKind;
    const TId steel = AddItem({.Code = "STAL", .Name = "Stal", .Unit = "kg"});
    const TId paint = AddItem({.Code = "FARBA", .Name = "Farba", .Unit = "kg"});
    const TId glue = AddItem({.Code = "KLEJ", .Name = "Klej", .Unit = "kg"});
    const TId frame = AddItem({.Kind = Product, .Code = "RAMA", .Name = "Rama"});
    AddCard(
        frame,
        {{.ItemId = AddItem({.Kind = Operation, .Code = "CIECIE"}),
          .Count = 1'500,
          .Weight = 10,
          .Pmr = TPmr::Employee},
         {.ItemId = AddItem({.Kind = Operation, .Code = "SPAW"}), .Count = 2'000, .Weight = 10, .Pmr = TPmr::Employee},
         {.ItemId = steel, .Count = 12'500, .Waste = 250, .Weight = 1, .Parent = 0},
         {.ItemId = paint, .Count = 300, .Weight = 1, .Parent = 1},
         {.ItemId = glue, .Count = 1'234'567, .Weight = 3}},
        4);
    const TId order = AddCommision({.ProductId = frame, .Count = 8'000});
    Execute("update commision set Done=2500 where Id=%d", order);
    const Printout printout = CatchPrintout([&] { PrintCommisionCard(order); });
    EXPECT_TRUE(printout.Reads({"Karta Zleceniowa: ZP-2600001-A", "02-01-01-RAMA >>> Rama (2,500/8,000 szt)",
                                "Poz Indeks Nazwa J.m. Ilość Pobrano", "3 00-01-01-KLEJ Klej kg 2 469,134 0,000",
                                "10.a 06-01-01-CIECIE", "1 00-01-01-STAL Stal kg 25,000 0,000", "10.b 06-01-01-SPAW",
                                "1 00-01-01-FARBA Farba kg 0,600 0,000", "Ostatnia"}));
    QStringList steps;
    for (const Rpt::Mark& mark : printout.PageAt(1).Marks)
        if (mark.Text.startsWith("10."))
            steps << mark.Text;
    EXPECT_THAT(steps, ElementsAre(u"10.a\u00A0", u"10.b\u00A0")) << "a blank that the layout keeps";
}

TEST_F(Cards, TheLibrarySortsByKindCardsFirstThenTemplatesThenItemsWithout)
{
    const TId withTemplate = AddItem({.Kind = TIndexKind::Product, .Code = "A"});
    AddCard(withTemplate, {{.ItemId = AddItem()}});
    Execute("insert into limits set VocabularyId=%d, Template=1, Count=1", withTemplate);
    AddItem({.Kind = TIndexKind::Product, .Code = "B"});
    AddCard(AddItem({.Kind = TIndexKind::SemiProduct, .Code = "C"}), {{.ItemId = AddItem()}});
    ShowLimits();
    QWidget& library = ShownWindow("TALimits");
    Click(library, "EOnlyCards");
    FlushTimers();

    ClickTitle(library, "K-W");
    EXPECT_THAT(ListCells(library, "K-W"), ElementsAre("KT", "KT", "WZ", ""));
    Shot(library, "card_library_by_kind");
    ClickTitle(library, "K-W");
    EXPECT_THAT(ListCells(library, "K-W"), ElementsAre("", "WZ", "KT", "KT"));
}

TEST_F(Cards, ACouplingComesWithItsFirstComponentAndGoesWithItsLast)
{
    const TId sheet = AddItem({.Code = "BLACHA"});
    const TId side = AddItem({.Kind = TIndexKind::SemiProduct, .Code = "BOK"});
    ShowCompaunds();
    QWidget& window = ShownWindow("TACompaunds");
    ExpectDialog("TACompaundEdit", [&](QWidget& dialog) {
        Type(dialog, "ECode", "A1");
        Type(dialog, "ESource", CodeOf(sheet));
        Type(dialog, "EItem", CodeOf(side));
        Type(dialog, "ECount", "4");
        Shot(dialog, "coupling_edit");
        Click(dialog, "BtnOk");
    });
    ExpectDialog("TACompaundEdit", [](QWidget&) {});
    Click(window, "BtnNew");
    EXPECT_EQ(GetIndexCompaund(side)->Count, 4);
    Shot(window, "couplings");

    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Click(window, "BtnDelete");
    EXPECT_THAT(LoadCompaundList(), IsEmpty());
}

// Another workstation deletes the last component of the focused coupling, and so the coupling, after the window has
// listed the couplings and before it lists the components: the window shows the coupling with its component as they
// were, or the other coupling with its own; never a coupling without components, which there never was.
TEST_F(Cards, TheCouplingsAndTheFocusedOnesComponentsAreOfOneMoment)
{
    const TId sheet = AddItem({.Code = "BLACHA"});
    const TId side = AddItem({.Kind = TIndexKind::SemiProduct, .Code = "BOK"});
    const TId bottom = AddItem({.Kind = TIndexKind::SemiProduct, .Code = "DNO"});
    const TId first = OrThrow(InsertCompaund({.Code = "A1", .SourceItemId = sheet}, {side, 4}));
    OrThrow(InsertCompaund({.Code = "B1", .SourceItemId = sheet}, {bottom, 2}));
    const std::string a1 = "A1/" + CodeOf(sheet).toStdString(), b1 = "B1/" + CodeOf(sheet).toStdString();
    const std::string sideCode = CodeOf(side).toStdString(), bottomCode = CodeOf(bottom).toStdString();
    ShowCompaunds();
    QWidget& window = ShownWindow("TACompaunds");
    EXPECT_THAT(ListCells(window, "Indeks", "EContent"), ElementsAre(sideCode));
    WriteBefore("from compaundcontent P", [&] { OrThrow(DeleteCompaundItem({first, side})); });
    Press(window, Qt::Key_F5);
    EndWrites();
    const bool after = ListCells(window, "Nazwa", "EList").size() == 1;
    EXPECT_EQ(ListCells(window, "Nazwa", "EList"), after ? (Lines{b1}) : (Lines{a1, b1}));
    EXPECT_EQ(ListCells(window, "Indeks", "EContent"), after ? Lines{bottomCode} : Lines{sideCode});
    Press(window, Qt::Key_F5);
    EXPECT_THAT(ListCells(window, "Nazwa", "EList"), ElementsAre(b1));
    EXPECT_THAT(ListCells(window, "Indeks", "EContent"), ElementsAre(bottomCode));
}
