// The look of a document window: its rows, lists and buttons.
#include "core/numbers.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "ui/standard_commands.h"
#include "warehouse/frame/document_window.h"
#include "warehouse/frame/line_columns.h"

#include <algorithm>

namespace {

constexpr int NumberDigits = 5;
constexpr int SumWidth = 16;

// Keeps an edit that only shows something up to date.
void Follow(TextEdit* edit, std::function<QString()> text)
{
    AddRule(edit, [edit, text = std::move(text)] {
        if (const QString shown = text(); shown != edit->text())
            edit->SetValue(shown);
    });
}

} // namespace

void DocumentWindow::BuildForm()
{
    FormItems rows{TitleRow()};
    if (!m_header.empty()) {
        m_header.push_back(Stretch{}.Grow(0));
        rows.push_back(Row(m_header).Name("LHeader"));
    }
    rows.insert(rows.end(), m_rows.begin(), m_rows.end());
    rows.insert(rows.end(), {ListsPane().Grow(), FooterRow(), ButtonRow()});
    SetLayout(Column(rows));

    ApplyRules(this);
    const auto isOpen = [](const Field& field) { return !field.Edit->isReadOnly(); };
    const auto firstOpen = std::ranges::find_if(m_fields, isOpen);
    if (IsNew() && Record.StockId == 0)
        return;
    if (IsNew() && firstOpen != m_fields.end())
        FocusControl(firstOpen->Edit);
    else
        (IsNew() && Record.Corect ? m_otherList : VList)->setFocus();
}

FormItem DocumentWindow::TitleRow()
{
    FormItem owner;
    if (Record.Corect) {
        owner = Captioned(
            "Dokument",
            new TextEdit("EDocument", {.Value = GetDocumentOrigin(Record.ReferenceId), .Chars = 15, .ReadOnly = true}));
    } else {
        auto* EStock = new TAutoAdjust("EStock", StockLookup(DocInfoTable[Record.DocType].StockKinds));
        Bind(EStock, Record.StockId)->OnChange += [=, this] { FollowHeader(EStock, LineTie::FixedByLines); };
        const bool isGiven = Record.StockId != 0;
        LockWhen(EStock, [=, this] { return isGiven || !IsNew() || (!Shape.ComputedLines && !Record.Lines.empty()); });
        if (Shape.ComputedLines && !isGiven)
            Remember(EStock);
        owner = Captioned("&Magazyn", EStock).Valid([this] { return Record.StockId != 0; });
    }

    auto* ENumber = new TextEdit("ENumber", {.Chars = NumberDigits + 1, .ReadOnly = true});
    Follow(ENumber, [this] { return IsNew() ? QString("#####") : ZeroPadInt(Record.Number, NumberDigits); });
    auto* ERegDate = new DateEdit("ERegDate", {.ReadOnly = true, .Click = [this] { ChangeWorkingDate(); }});
    EnableWhen(ERegDate->Button(), [this] { return IsNew(); });
    auto* EDocDate = new DateEdit("EDocDate");
    LockWhen(EDocDate, [this] { return Shape.ViewOnly && !IsNew(); });
    const auto docDateIsValid = [this] { return Record.DocDate > 0 && Record.DocDate <= Record.RegDate; };
    return Row{
        owner,
        Captioned("Numer", ENumber),
        Captioned("Data &Rejestracji", Bind(ERegDate, Record.RegDate)),
        Captioned("Data &Dokumentu", Bind(EDocDate, Record.DocDate)).Valid(docDateIsValid),
        Stretch{},
        FormItem(IconImage(Record.Corect ? Icon::Correct : Icon::Document)).Name("SrcIcon"),
    };
}

ListView<TFlowItem>* DocumentWindow::MakeOtherList()
{
    // The lines of an order have no rows; the price on a customer's is not a stock price.
    const auto isPriced = [this](const TFlowItem& line) {
        return line.Id != 0 || DocInfoTable[Record.DocType].Direction == TDirection::In;
    };
    // Only the figures are in the fixed-pitch font here.
    ColumnsOf<TFlowItem> columns = LineColumns({.Priced = isPriced});
    columns.front().ListFont();
    auto* list = Remember(new ListView<TFlowItem>(
        "VOther", std::move(columns),
        {.ByIndex = true,
         .Style = [this](const TFlowItem& line) { return CellStyle{.Bold = LineTakenFrom(line) != NewLine}; },
         .Hint =
             [this](const TFlowItem& line) {
                 return OpenCountHint(line, Shape.OtherLook.OpenCountLabel) +
                        (Shape.CardHints ? '\r' + CardHint(line) : QString());
             },
         .SortColumn = Unsorted,
         .Sortable = Shape.OtherLook.Sortable}));
    if (Shape.OtherLook.Background.isValid()) {
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, Shape.OtherLook.Background);
        list->setPalette(palette);
    }
    return list;
}

FormItem DocumentWindow::ListsPane()
{
    const auto hasQuantity = [this] {
        return !IsNew() || std::ranges::any_of(Record.Lines, [](const TFlowItem& line) { return line.Count != 0; });
    };
    const FormItem lines = Captioned("&Lista pozycji na dokumencie", VList).Valid(hasQuantity);
    if (Shape.OtherCaption.isEmpty())
        return lines;

    if (!m_otherList)
        m_otherList = m_otherLines = MakeOtherList();
    const auto take = [this] {
        if (IsNew() && m_otherList->HasFocusedRow())
            TakeOther();
    };
    const auto isAtHand = [this] {
        const QWidget* focused = focusWidget();
        return m_otherList->HasFocusedRow() && focused &&
               (focused == m_otherList || focused->objectName() == "BtnDrop");
    };
    Command* BtnDrop =
        AddCommand({.Name = "BtnDrop", .Caption = "&Wstaw", .Icon = Icon::Down, .Enabled = isAtHand, .Run = take});
    m_otherList->OnActivate += take;
    if (Shape.OtherLook.Drags)
        VList->AcceptDropsFrom(*m_otherList, [take](int) { take(); });
    const FormItem other = Column{Captioned(Shape.OtherCaption, m_otherList).Name("GOther"),
                                  Row{Stretch{}, BtnDrop, Stretch{}}.Name("LDrop")};
    return Split(Qt::Vertical, {other.Visible([this] { return IsNew(); }).Grow(), lines.Grow()});
}

FormItem DocumentWindow::FooterRow()
{
    auto* EInfo = new TextEdit("EInfo");
    LockWhen(EInfo, [this] { return Shape.ViewOnly && !IsNew(); });
    auto* ESum = new TextEdit("ESum", {.Chars = SumWidth, .AlignRight = true, .Info = true});
    auto* CUnit = new TLabel("CUnit");
    Follow(ESum, [this] {
        // What a correction reduces is priced from the start, so its sum is never one to come.
        const bool awaitsPrices = !Record.Corect && DocInfoTable[Record.DocType].Direction == TDirection::Out &&
                                  std::ranges::none_of(VList->Rows(), &ShownLine::Priced);
        return awaitsPrices ? QString() : FormatDecimal4(m_sum);
    });
    AddRule(CUnit, [=, this] {
        const CodeName valut = Currency().Valut;
        CUnit->SetValue(valut.Code);
        SetHint(CUnit, valut.Name);
        ESum->SetHint(ESum->text() + ' ' + valut.Code);
    });
    return Row{Captioned("&Opis", Bind(EInfo, Record.Info)), Captioned("Suma", ESum), CUnit};
}

FormItem DocumentWindow::ButtonRow()
{
    CommandInfo add = AddRecordCommand([this] { return CanAddLines(); }, [this] { AddLines(); });
    add.Visible = [this] { return IsNew() && Shape.Add.Execute; };
    const auto hasLine = [this] { return HasFocusedNewLine(); };
    CommandInfo remove = DeleteCommand(hasLine, [this] { DeleteLine(); });
    CommandInfo edit = EditCommand(hasLine, [this] { ChangeLine(VList->FocusedIndex()); });
    remove.Scope = edit.Scope = VList;
    remove.Visible = edit.Visible = [this] { return IsNew() && (Shape.Add.Execute || Shape.Take.Execute); };
    CommandInfo exporting = ExportCommand({}, [this] { Export(); });
    exporting.Visible = [this] { return !IsNew() && Shape.Exports; };
    CommandInfo print = PrintCommand([this] { return bool(DocumentKinds[Record.DocType].Printout(Record.Corect)); },
                                     [this] { Print(); });
    print.Visible = [this] { return !IsNew(); };

    Command* BtnAdd = AddCommand(add);
    Command* BtnDelete = AddCommand(remove);
    Command* BtnEdit = AddCommand(edit);
    Command* BtnExport = AddCommand(exporting);
    Command* BtnPrint = AddCommand(print);
    CommandList linesMenu{BtnAdd, BtnDelete, BtnEdit};
    CompleteCommands(*BtnPrint, linesMenu);
    SetPopupMenu(VList, linesMenu);
    VList->OnActivate += [BtnEdit] { BtnEdit->Execute(); };
    BtnOk->SetCaption("Rejestruj");
    BtnCancel->SetCaption("Zamknij");

    FormItems buttons{BtnAdd, BtnDelete, BtnEdit};
    buttons.insert(buttons.end(), m_buttons.begin(), m_buttons.end());
    buttons.insert(buttons.end(), {Stretch{}, BtnOk, BtnExport, BtnPrint, BtnCancel});
    return Buttons(buttons);
}
