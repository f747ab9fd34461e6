#include "ui/edits/edits.h"

#include "core/dates.h"
#include "support/ui/edits.h"
#include "ui/edits/bar_code_scanner.h"
#include "ui/window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QListView>

namespace {

class Edits : public UiTest {
protected:
    // Shows the edit, focused and named "E", in a window with another edit to leave it for.
    template <typename Edit, typename Options>
    Edit& Open(const Options& options)
    {
        auto* edit = new Edit("E", options);
        edit->OnChange += [this] { ++Changes; };
        Form = std::make_unique<Window>("Form", "Próba");
        Form->SetLayout(Column{edit, new TextEdit("EOther"), Buttons{Form->AddAcceptCommand()}});
        Show(*Form);
        Focus(*Form, "E");
        return *edit;
    }

    // Types the keys at the caret; "<" is Backspace and ">" is Delete.
    void Keys(const QString& keys)
    {
        for (const QChar key : keys) {
            if (key == '<' || key == '>')
                Press(*Form, key == '<' ? Qt::Key_Backspace : Qt::Key_Delete);
            else
                TypeText(*Form, key);
        }
    }

    // The text with "|" at the caret.
    QString Shown() const
    {
        const auto& edit = Find<QLineEdit>(*Form, "E");
        return edit.text().replace(QChar::Nbsp, ' ').insert(edit.cursorPosition(), '|');
    }

    void Leave() { Focus(*Form, "EOther"); }
    bool IsRed() const { return Find(*Form, "E").palette().color(QPalette::Text) == Qt::red; }
    bool IsListShown() const
    {
        const auto* list = Form->findChild<QListView*>();
        return list && list->isVisible();
    }

    std::unique_ptr<Window> Form;
    int Changes = 0;
};

LookupList Parts()
{
    return {{1, "ABC01", "Śruba"}, {2, "ABC02", "Nakrętka"}, {3, "ABD", "Podkładka"}};
}

TEST_F(Edits, NumberIsRegroupedAsItIsTyped)
{
    constexpr int All = -1;
    const struct {
        TMoney Start;
        int Caret;
        QString Keys;
        QString Shown;
        TMoney Value;
    } cases[] = {
        {0, All, "5", "5|,00", 5'0000},
        {0, All, "1234", "1 234|,00", 1234'0000},
        {0, All, "1234567", "123 456|,00", 123456'0000},
        {0, All, "12.345", "12,34|", 12'3400},
        {0, All, ",5", "0,5|0", 5000},
        {0, All, "-7x", "-7|,00", -7'0000},
        {0, 1, "-7", "-7|,00", -7'0000},
        {12'5000, All, ">3", "3|,00", 3'0000},
        {12'5000, 1, "x", "1|2,50", 12'5000},
        {12'5000, 3, "<", "12|,50", 12'5000},
        {12'5000, 2, ">", "12,|50", 12'5000},
        {1234'5600, 3, ",", "12,|34", 12'3400},
        {1234'5600, 1, ">>", "1|34,56", 134'5600},
        {1234'5600, 2, "<<", "|234,56", 234'5600},
    };
    auto& edit = Open<MoneyEdit>(NumberOptions{.Signed = true, .Digits = 6});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys.toStdString());
        edit.SetValue(c.Start);
        c.Caret == All ? edit.selectAll() : edit.setCursorPosition(c.Caret);
        Keys(c.Keys);
        EXPECT_EQ(Shown(), c.Shown);
        EXPECT_EQ(edit.Value(), c.Value);
    }
}

TEST_F(Edits, NumberTypedBeyondTheLimitCountsAsTheLimit)
{
    auto& edit = Open<TIntegerEdit>(NumberOptions{.Max = 1000});
    Type(*Form, "E", "5000,");
    EXPECT_EQ(Shown(), "5000|");
    EXPECT_EQ(edit.Value(), 1000);
    EXPECT_FALSE(edit.TextMatchesValue());
    Leave();
    EXPECT_EQ(edit.text(), "1000");
    edit.SetMaxValue(180);
    EXPECT_EQ(edit.Value(), 180);
}

TEST_F(Edits, LoadedNumberOutlivesLimitsAndRounding)
{
    auto& edit = Open<MoneyEdit>(NumberOptions{.Max = 100'0000});
    edit.SetValue(12345'6789);
    edit.SetValue(12345'6789);
    edit.SetMaxValue(50'0000);
    Leave();
    EXPECT_EQ(edit.Value(), 12345'6789);
    EXPECT_EQ(Changes, 1);
    edit.SetClampedValue(60'0000);
    EXPECT_EQ(edit.Value(), 50'0000);
}

TEST_F(Edits, DecimalsBeyondTheScaleAreRounded)
{
    auto& edit = Open<PercentEdit>(NumberOptions{.Max = HundredPercent, .Decimals = 2});
    Type(*Form, "E", "7,55");
    EXPECT_EQ(edit.Value(), 76);
}

TEST_F(Edits, TextIsLimitedAndCasedWhenTypedButLoadedWhole)
{
    auto& edit = Open<TextEdit>(TextOptions{.MaxLength = 4, .Case = LetterCase::Upper});
    Type(*Form, "E", "żółtko");
    EXPECT_EQ(edit.Value(), "ŻÓŁT");
    EXPECT_EQ(Changes, 4);
    edit.setSelection(1, 2);
    QApplication::clipboard()->setText("abcdef");
    edit.paste();
    EXPECT_EQ(Shown(), "ŻAB|T");
    edit.SetValue("ZA DŁUGI");
    EXPECT_EQ(edit.Value(), "ZA DŁUGI");
}

TEST_F(Edits, MemoKeepsEnterAndItsLimit)
{
    auto& memo = Open<Memo>(MemoOptions{.Value = "a\r\nb", .MaxLength = 6});
    memo.moveCursor(QTextCursor::End);
    Press(*Form, Qt::Key_Return);
    Keys("cdef");
    EXPECT_EQ(memo.Value(), "a\rb\rcd");
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(Edits, MaskTakesOnlyWhatFitsAndKeepsAStoredMisfit)
{
    auto& postal = Open<MaskEdit>(MaskOptions{.Mask = "99\\-999;1; ", .Value = "SW1A 1AA"});
    Leave();
    EXPECT_EQ(postal.Value(), "SW1A 1AA");
    for (const QString typed : {"61-245", "61x2459"}) {
        Type(*Form, "E", typed);
        EXPECT_EQ(postal.Value(), "61-245");
    }
    Keys("<<<<");
    EXPECT_EQ(Shown(), "6| -   ");

    auto& goods = Open<MaskEdit>(MaskOptions{.Mask = "0000 00 00;0;•"});
    Type(*Form, "E", "73181");
    EXPECT_EQ(Shown(), "7318 1|• ••");
    EXPECT_FALSE(goods.IsComplete());
    Keys("590");
    EXPECT_TRUE(goods.IsComplete());
    EXPECT_EQ(goods.Value(), "73181590");
}

TEST_F(Edits, ItemMaskKeepsBlanksAndDashes)
{
    auto& edit = Open<IndexMaskEdit>(IndexMaskOptions{});
    EXPECT_EQ(edit.Value(), "  -  -  -          •  ");
    Type(*Form, "E", "01-  -03a-1");
    EXPECT_EQ(edit.Value(), "01-  -03-A-1       •  ");

    edit.SetItemCode("01-02-03-A-1        X");
    EXPECT_EQ(edit.Value(), "01-02-03-A-1_______•X_");
    Keys("9");
    EXPECT_EQ(edit.Value(), "91-02-03-A-1       •X ");

    edit.SetLevels(2);
    EXPECT_EQ(edit.Value(), "91-02-  -          •  ");
    edit.SetBranch("A0-09");
    Type(*Form, "E", "07");
    EXPECT_EQ(edit.Value(), "A0-09-07-          •  ");
}

TEST_F(Edits, DateCanBeEmptyAndAWrongOneIsNeverSaved)
{
    auto& edit = Open<DateEdit>(DateOptions{});
    EXPECT_FALSE(IsRed());
    Type(*Form, "E", "2000-01");
    EXPECT_TRUE(IsRed());
    Type(*Form, "E", "2000-01-01");
    EXPECT_EQ(edit.Value(), 36526);
    EXPECT_FALSE(IsRed());
    Leave();

    Type(*Form, "E", "20260230");
    EXPECT_EQ(edit.Value(), 0);
    Press(*Form, Qt::Key_Return);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(edit.Value(), 36526);

    Type(*Form, "E", "");
    Leave();
    EXPECT_EQ(edit.Value(), 0);

    edit.OnAcceptDate += [&] { edit.SetValue(LastDayOfMonth(edit.Value())); };
    PickDate(*Form, "E", ToDay(2026, 2, 10));
    EXPECT_EQ(edit.text(), "2026-02-28");
    EXPECT_TRUE(Form->isVisible());
}

// An empty date may be optional, or only shown: it is red where its caption says that a date is missing.
TEST_F(Edits, AnEmptyDateIsRedOnlyUnderAnInvalidCaption)
{
    auto* required = new DateEdit("ERequired");
    auto* optional = new DateEdit("EOptional");
    auto* shown = new DateEdit("EShown", {.ReadOnly = true});
    Window form("Form", "Próba");
    form.SetLayout(Row{
        Captioned("Wymagana", required).Valid([=] { return required->Value() > 0; }),
        Captioned("Do dnia", optional).Warn([] { return true; }),
        Captioned("Pokazana", shown).Valid([] { return false; }),
    });
    Show(form);
    ApplyRules(&form);
    const auto isRed = [&](const char* name) { return Find(form, name).palette().color(QPalette::Text) == Qt::red; };
    EXPECT_TRUE(isRed("ERequired"));
    EXPECT_FALSE(isRed("EOptional"));
    EXPECT_FALSE(isRed("EShown"));

    required->SetValue(ToDay(2026, 3, 10));
    ApplyRules(&form);
    EXPECT_FALSE(isRed("ERequired"));
}

TEST_F(Edits, TimeStaysWithinADayAndDurationDoesNot)
{
    auto& time = Open<TimeEdit>(TimeOptions{});
    Type(*Form, "E", "2975");
    Leave();
    EXPECT_EQ(time.text(), "23:59");
    Focus(*Form, "E");
    Press(*Form, Qt::Key_End);
    Press(*Form, Qt::Key_Up);
    EXPECT_EQ(time.Value(), 0);

    auto& duration = Open<DurationEdit>(TimeOptions{});
    Type(*Form, "E", "25:01:01");
    EXPECT_EQ(duration.Value(), 90061);
}

TEST_F(Edits, LookupCompletesToTheSharedStart)
{
    int loads = 0;
    auto& edit = Open<TAutoAdjust>(LookupOptions{.Load = [&] { return ++loads, Parts(); }});
    EXPECT_EQ(loads, 0);
    const struct {
        QString Key;
        QString Text;
        QString Selected;
        TId Id;
        bool ListShown;
    } steps[] = {
        {"a", "AB", "B", -1, true},  {"b", "AB", "", -1, true},   {"c", "ABC0", "0", -1, true},
        {"<", "ABC", "", -1, false}, {"0", "ABC0", "", -1, true}, {"1", "ABC01", "", 1, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Key.toStdString());
        Keys(step.Key);
        EXPECT_EQ(edit.text(), step.Text);
        EXPECT_EQ(edit.selectedText(), step.Selected);
        EXPECT_EQ(edit.IdValue(), step.Id);
        EXPECT_EQ(IsListShown(), step.ListShown);
    }
    EXPECT_EQ(edit.Hint(), "Śruba");
    EXPECT_EQ(loads, 1);

    Keys("x");
    EXPECT_TRUE(IsRed());
    Leave();
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(edit.IdValue(), 0);
}

TEST_F(Edits, LookupListTakesEnterAndEscFromTheWindow)
{
    auto& edit = Open<TAutoAdjust>(LookupOptions{.Load = Parts});
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Escape, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        Press(*Form, key);
    EXPECT_EQ(edit.Value(), 2);
    ChooseEntry(*Form, "E", "ABD");
    EXPECT_EQ(edit.Value(), 3);
    ASSERT_TRUE(Form->isVisible());
    Press(*Form, Qt::Key_Return);
    EXPECT_FALSE(Form->isVisible());
}

// The list hangs from 2 pixels above the edit's foot, as wide as the edit, a row being the text's height and 2.
TEST_F(Edits, LookupListHangsOverTheFootOfTheEdit)
{
    auto& edit = Open<TAutoAdjust>(LookupOptions{.Load = Parts});
    Press(*Form, Qt::Key_Down);
    const auto& list = *Form->findChild<QListView*>();
    ASSERT_TRUE(list.isVisible());
    const int row = edit.fontMetrics().height() + 2;
    EXPECT_EQ(list.sizeHintForRow(0), row);
    EXPECT_EQ(list.geometry(), QRect(edit.mapToGlobal(QPoint(0, edit.height() - 2)), QSize(edit.width(), 3 * row + 2)));
}

TEST_F(Edits, LookupOffersTheValueThatTheRecordHolds)
{
    auto& edit = Open<TAutoAdjust>(LookupOptions{.Load = Parts, .LoadAll = [] {
                                                     return LookupList{{7, "STARY", ""}};
                                                 }});
    edit.SetValue(7);
    edit.ReloadList();
    ChooseEntry(*Form, "E", "ABD");
    Type(*Form, "E", "st");
    EXPECT_EQ(edit.Value(), 7);

    edit.SetValue(8);
    Leave();
    EXPECT_EQ(edit.Value(), 8);
    EXPECT_EQ(EntriesOf(*Form, "E"), (QStringList{"#8", "ABC01", "ABC02", "ABD"}));
    edit.SelectById(9, true);
    EXPECT_EQ(edit.IdValue(), 0);
}

TEST_F(Edits, LookupKeepsTheChosenOneAmongNamesakes)
{
    auto& edit = Open<TAutoAdjust>(LookupOptions{.Load = [] {
        return LookupList{{1, "NOWAK", ""}, {2, "NOWAK", ""}};
    }});
    edit.SetValue(2);
    Press(*Form, Qt::Key_Down);
    Press(*Form, Qt::Key_Return);
    EXPECT_EQ(edit.Value(), 2);
    EXPECT_EQ(Changes, 1);
}

TEST_F(Edits, ButtonPicksByModeAndWorksWhileReadOnly)
{
    LookupList items = Parts();
    TId opened = 0;
    TAutoAdjust* edit = nullptr;
    edit = &Open<TAutoAdjust>(LookupOptions{
        .Load = [&] { return items; },
        .Pick = [&](TId) { return items.emplace_back(10 + edit->Button()->Value(), "NOWY", "").Id; },
        .Open = [&](TId id) { opened = id; },
        .Modes = {{"&Słownik"}, {"&Magazyn"}},
    });
    Press(*Form, Qt::Key_F2);
    EXPECT_EQ(edit->Value(), 10);
    ChooseMode(*Form, "E", "Magazyn");
    EXPECT_EQ(edit->Value(), 11);

    edit->SetReadOnly(true);
    Press(*Form, Qt::Key_Down);
    EXPECT_FALSE(IsListShown());
    Press(*Form, Qt::Key_F2);
    EXPECT_EQ(opened, 11);
}

// Whether the button picks or only shows the object, the edit has the focus after it with its text selected, so that
// typing replaces it; also when the button was clicked from another field.
TEST_F(Edits, TheButtonGivesTheFocusBackWithTheTextSelected)
{
    const auto showModally = [] {
        ExpectDialog("Shown", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); });
        Window shown("Shown", "Pozycja");
        shown.SetLayout(Column{new TextEdit("EName"), Buttons{shown.AddAcceptCommand()}});
        shown.ShowModal();
    };
    auto& edit = Open<TAutoAdjust>(LookupOptions{
        .Load = Parts, .Pick = [&](TId id) { return showModally(), id; }, .Open = [&](TId) { showModally(); }});
    edit.SetValue(2);
    for (const bool readOnly : {false, true})
        for (const bool byMouse : {false, true}) {
            SCOPED_TRACE(testing::Message() << "read-only " << readOnly << ", by mouse " << byMouse);
            edit.SetReadOnly(readOnly);
            Focus(*Form, byMouse ? "EOther" : "E");
            edit.deselect();
            if (byMouse)
                Click(*Form, "EBtn");
            else
                Press(*Form, Qt::Key_F2);
            EXPECT_EQ(FocusedName(*Form), "E");
            EXPECT_EQ(edit.selectedText(), "ABC02");
        }
}

// A read-only look-up with nothing to open offers no button: it would run nothing. Made editable, it picks again.
TEST_F(Edits, AReadOnlyLookupWithNothingToOpenHasItsButtonDisabled)
{
    int picks = 0;
    auto& edit = Open<TAutoAdjust>(LookupOptions{.Load = Parts, .Pick = [&](TId id) { return ++picks, id; }});
    edit.SetValue(1);
    edit.SetReadOnly(true);
    EXPECT_FALSE(IsEnabled(*Form, "EBtn"));
    Press(*Form, Qt::Key_F2);
    EXPECT_EQ(picks, 0);
    edit.SetReadOnly(false);
    EXPECT_TRUE(IsEnabled(*Form, "EBtn"));
    Press(*Form, Qt::Key_F2);
    EXPECT_EQ(picks, 1);

    // One that only picks keeps its button, as does one made read-only at its birth once it shows an object.
    edit.SetTyped(false);
    EXPECT_TRUE(IsEnabled(*Form, "EBtn"));
    auto& shown = Open<TAutoAdjust>(LookupOptions{.Load = Parts, .Open = [](TId) {}, .ReadOnly = true});
    EXPECT_FALSE(shown.Button()->isEnabled());
    shown.SetValue(2);
    EXPECT_TRUE(shown.Button()->isEnabled());
    auto& bare = Open<TAutoAdjust>(LookupOptions{.Load = Parts, .ReadOnly = true});
    EXPECT_FALSE(bare.Button()->isEnabled());
}

// A look-up of free text keeps what was typed, also where no entry is called so.
TEST_F(Edits, AFreeTextLookupKeepsATextThatNamesNoEntry)
{
    auto& edit = Open<TAutoAdjust>(LookupOptions{.Load = Parts, .FreeText = true});
    Type(*Form, "E", "XY");
    Leave();
    EXPECT_EQ(edit.text(), "XY");
    EXPECT_EQ(edit.Value(), 0);
    Type(*Form, "E", "ABC01");
    EXPECT_EQ(edit.Value(), 1);
}

TEST_F(Edits, ScannerHandsEachFieldToItsHandler)
{
    Open<TextEdit>(TextOptions{});
    QStringList read;
    auto* scanner = new TABarCodeScaner(Form.get());
    scanner->SetHandler(BarCodeKind::Employee, [&](const QString& value) { read << "employee " + value; });
    scanner->SetHandler(BarCodeKind::ProductionOrder, [&](const QString& value) { read << "order " + value; });
    EXPECT_FALSE(scanner->Dispatch("123"));
    EXPECT_FALSE(scanner->Dispatch("9.5.7.1"));

    scanner->SetDefaultKind(BarCodeKind::ProductionOrder);
    ExpectDialog("InputBox", [](QWidget& dialog) {
        TypeText(dialog, "12..5");
        Shot(dialog, "input_box");
        Press(dialog, Qt::Key_Return);
    });
    Press(*Form, Qt::Key_F3);
    EXPECT_EQ(read, (QStringList{"employee 7", "order 12.5"}));
}

TEST_F(Edits, AllFitTheirWidestValues)
{
    const auto pick = [](TId id) { return id; };
    auto* item = new TAutoAdjust(
        "EItem", {.Load = Parts, .Pick = pick, .Modes = {{"&Słownik", "", Icon::Catalogue}, {"&Magazyn"}}});
    item->AddButton({.Glyph = Icon::Clear}, "EItemClear");
    auto* mask = new IndexMaskEdit("EIndex", {.Button = {[] {}}});
    mask->SetItemCode("01-02-03-WWWWWWWWWW XX");
    const std::vector<TPanelEdit*> sized{
        new QuantityEdit("ECount", {.Value = 999'999'999, .Button = {[] {}, Icon::Calculator}}),
        new MoneyEdit("ESum", {.Value = -999'999'999'9900, .Signed = true, .Info = true}),
        new TIntegerEdit("EYear", {.Value = 2026, .Max = 9999}),
        new DateEdit("EDate", {.Value = ToDay(2026, 3, 10)}),
        new DateEdit("EEmpty"),
        new DurationEdit("ETime", {.Value = 90061}),
        new MaskEdit("EPostal", {.Mask = "99\\-999;1; ", .Value = "00-000"}),
        mask,
    };
    Window form("Gallery", "Pola");
    form.SetLayout(Column{
        Row{Captioned("&Nazwa", new TextEdit("EName", {.Value = "Śruba M8"})),
            Captioned("&Hasło", new TextEdit("EPasswd", {.Value = "tajne", .Password = true, .Chars = 16})),
            Captioned("Numer", new TextEdit("ENumber", {.Value = "#####", .Chars = 5, .ReadOnly = true}))},
        Row{Captioned("Ilość", sized[0]), Captioned("Suma", sized[1]), Captioned("Rok", sized[2]),
            Captioned("Data", sized[3]), Captioned("Termin", sized[4]), Captioned("Czas", sized[5]), Stretch{}},
        Row{Captioned("Kod", sized[6]), Captioned("&Indeks", mask), Captioned("&Składnik", item)},
        Captioned("&Uwagi", new Memo("EInfo", {.Value = "Pierwsza linia\rDruga linia"})),
    });
    Show(form);
    EXPECT_EQ(Find(form, "ECountBtn").width(), 18) << "the button panel of an edit";
    for (const TPanelEdit* edit : sized) {
        const int room = edit->width() - edit->textMargins().right();
        EXPECT_LT(edit->fontMetrics().horizontalAdvance(edit->text()), room) << edit->objectName().toStdString();
    }
    Type(form, "EItem", "abc");
    Shot(form, "edits");
    Shot(*item->findChild<QListView*>(), "edits_list");
    Click(form, "EDateBtn");
    Shot(*form.findChild<QCalendarWidget*>()->window(), "edits_calendar");
}

} // namespace
