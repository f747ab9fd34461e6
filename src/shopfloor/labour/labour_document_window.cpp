#include "shopfloor/labour/labour_document_window.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/admin/messages.h"
#include "data/admin/number_series.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "data/production/labour_rules.h"
#include "entries/shell.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "ui/colors.h"
#include "ui/edits/edits.h"
#include "ui/message_dialog.h"
#include "ui/rights_gate.h"
#include "ui/standard_commands.h"
#include "ui/starting_number_dialog.h"
#include "warehouse/document_kinds.h"
#include "warehouse/frame/order_field.h"

#include <QApplication>

namespace {

constexpr int NumberDigits = 5;
constexpr int SumWidth = 16;
constexpr QSize FirstSize{900, 640};

DocumentHeader FindHeader(TId documentId)
{
    if (auto header = GetDocumentHeader(documentId))
        return *header;
    throw Error("Dokument nie istnieje");
}

// A new correction takes its warehouse and order from the corrected document, and is dated as that was registered.
DocumentHeader StartHeader(TId stockId, TId documentId, TDocType docType, TId correctedId)
{
    if (documentId != 0)
        return FindHeader(documentId);
    DocumentHeader header;
    header.DocType = docType;
    header.StockId = stockId;
    header.RegDate = header.DocDate = GetSystemDate();
    if (correctedId != 0) {
        const DocumentHeader corrected = FindHeader(correctedId);
        header.Corect = true;
        header.ReferenceId = correctedId;
        header.StockId = corrected.StockId;
        header.CommisionId = corrected.CommisionId;
        header.DocDate = corrected.RegDate;
    }
    return header;
}

void Follow(TextEdit* edit, std::function<QString()> text)
{
    AddRule(edit, [edit, text = std::move(text)] {
        if (const QString shown = text(); shown != edit->text())
            edit->SetValue(shown);
    });
}

// A correction's lines bear no mark; an RPN shows its units in fixed pitch too.
ColumnsOf<LabourRow> LabourColumns(const LabourShape& shape)
{
    const bool marked = !shape.Correction;
    const bool fixedUnits = shape.DocType == TDocType::RPN && !shape.Correction;
    const auto flagged = [](bool lacking) {
        return lacking ? CellStyle{.Bold = true, .Italic = true, .FixedPitch = true, .Color = NewRecordColor}
                       : CellStyle{.FixedPitch = true};
    };
    const auto fixed = [](const LabourRow&) { return CellStyle{.FixedPitch = true}; };
    const auto mark = [](const LabourRow& row) {
        return CellStyle{.Icon = row.Line.PlanState == 0
                                     ? QIcon()
                                     : LoadIcon(row.Line.PlanState == 1 ? Icon::Warning : Icon::Information)};
    };
    ColumnsOf<LabourRow> columns{
        Col::Integer("Lp", &LabourRow::Position).Right().StyleBy(fixed),
        Col::Code("Indeks", [](const LabourRow& row) { return row.Line.Code; }).StyleBy([=](const LabourRow& row) {
            return flagged(row.LacksEngine);
        }),
        Col::Text("Nazwa", [](const LabourRow& row) { return row.Line.Name; }),
        Col::Text("J.m.", [](const LabourRow& row) { return row.Line.UnitCode; })
            .Tight()
            .StyleBy([fixedUnits](const LabourRow&) { return CellStyle{.FixedPitch = fixedUnits}; }),
        Col::Quantity("Ilość", [](const LabourRow& row) { return row.Line.Count; }).StyleBy(fixed),
        Col::Price("Cena", [](const LabourRow& row) { return row.Line.Price; }).StyleBy([=](const LabourRow& row) {
            return flagged(row.LacksPrice);
        }),
        Col::Price("Wartość", &LabourRow::Value).StyleBy(fixed),
    };
    if (marked)
        columns.push_back(Col::Text("*", [](const LabourRow&) { return QString(); })
                              .Width(3)
                              .SortBy([](const LabourRow& row) { return row.Line.PlanState; })
                              .StyleBy(mark));
    return columns;
}

constexpr QColor CardBackground{0xC0, 0xDC, 0xC0};

QString ModeText(int pmr)
{
    static const QString texts[] = {"", "P—", "—M", "PM"};
    return texts[std::clamp(pmr, 0, 3)];
}

QString Resource(const QString& code, const QString& name)
{
    return code.isEmpty() ? QString("<nie określono>") : code + " (" + name + ")";
}

// The orders of the kind's kinds without a contractor: a new document's are open, or with the menu closed ones.
TAutoAdjust* OrderEdit(TId documentId, const LabourShape& shape)
{
    const CommisionLookupFilter filter{
        .Open = true, .Closed = documentId != 0, .WithAgent = false, .Kinds = shape.OrderKinds};
    if (shape.OpenOrClosedOrders && documentId == 0)
        return OpenOrClosedOrderEdit(filter, false, shape.PickedKinds);
    return new TAutoAdjust("ECommision", CommisionLookup(filter, {}, shape.PickedKinds));
}

} // namespace

ListView<TPRItem>* LabourSourceList(std::function<bool(const TPRItem&)> taken, bool plannedLines)
{
    const auto shown = [plannedLines](const TPRItem& line) { return plannedLines ? line.Count : line.DisposedCount; };
    const auto fixed = [](const TPRItem&) { return CellStyle{.FixedPitch = true}; };
    return new ListView<TPRItem>(
        "VOther",
        {
            Col::Code("Indeks", &TPRItem::Code).StyleBy([taken = std::move(taken)](const TPRItem& line) {
                return CellStyle{.Bold = taken(line)};
            }),
            Col::Text("Nazwa", &TPRItem::Name),
            Col::Text("J.m.", &TPRItem::UnitCode).Tight(),
            Col::Quantity("Ilość", shown).StyleBy(fixed),
            Col::Price("Cena", &TPRItem::Price).StyleBy(fixed),
            Col::Price("Wartość", [shown](const TPRItem& line) { return LabourLineValue(shown(line), line.Price); })
                .StyleBy(fixed),
        },
        {.ByIndex = true,
         .Style = [](const TPRItem&) { return CellStyle{.Background = CardBackground}; },
         .Hint =
             [plannedLines](const TPRItem& line) {
                 QString hint = line.Code + "\rEtap: " + line.StepText +
                                "\rDo dyspozycji: " + FormatDecimal3(line.DisposedCount) + ' ' + line.UnitCode;
                 if (plannedLines) {
                     TPRItem open = line;
                     open.Count = line.DisposedCount;
                     hint += " (" + FormatDecimal3(DetailOperations(open)) + " DtOp)";
                 }
                 return hint;
             },
         .SortColumn = Unsorted});
}

QString LabourLineHint(const TPRItem& line)
{
    const QString time = line.UnitTime > 0 ? QString(line.NoMul ? "TPZ" : "TJ") + ": " +
                                                 SecondsToTimeText(WorkTime(line.Count, line.UnitTime))
                                           : QString(line.NoMul ? "OPZ" : "OJ") + ": nieprzeliczalna";
    QString hint = QString(line.RequestId > 0 ? "Według karty" : "Poza kartą") + '\r' + time + '\r' +
                   ModeText(line.Pmr) + "\rDtOp: " + FormatDecimal3(DetailOperations(line)) +
                   "\rPracownik: " + Resource(line.EmployerCode, line.EmployerName);
    if (line.Pmr & PmrEngine)
        hint += "\rMaszyna: " + Resource(line.EngineCode, line.EngineName);
    return hint;
}

CommandInfo LabourDropCommand(Predicate isNew, const ListView<TPRItem>* source, std::function<void()> take)
{
    return {.Name = "BtnDrop",
            .Caption = "&Wstaw",
            .Icon = Icon::Down,
            // Clicking the button, or pressing its key, gives it the focus before it runs.
            .Enabled =
                [isNew = std::move(isNew), source] {
                    const QWidget* focused = QApplication::focusWidget();
                    return isNew() && source->HasFocusedRow() && focused &&
                           (focused == source || focused->objectName() == "BtnDrop");
                },
            .Run = std::move(take)};
}

void LoadBook::Reload(TChargeNodeList nodes)
{
    m_nodes = std::move(nodes);
    for (TChargeNodeItem& node : m_nodes)
        node.Pending = 0;
}

void LoadBook::Add(TId id, TSeconds seconds)
{
    const auto found = std::ranges::lower_bound(m_nodes, id, {}, &TChargeNodeItem::Id);
    if (found != m_nodes.end() && found->Id == id)
        found->Pending += seconds;
}

TSeconds LoadBook::Of(TId id) const
{
    const auto found = std::ranges::lower_bound(m_nodes, id, {}, &TChargeNodeItem::Id);
    return found != m_nodes.end() && found->Id == id ? found->Load + found->Pending : 0;
}

LabourDocumentWindow::LabourDocumentWindow(TId stockId, TId documentId, LabourShape shape, TId correctedId)
    : EditDialog(shape.Name, shape.Caption, shape.MinimumSize),
      Record(StartHeader(stockId, documentId, shape.DocType, correctedId)),
      VList(Remember(
          // A deleted line hands the focus to the one that moves into its place, the last one to the first line.
          new ListView<LabourRow>(
              "VList", LabourColumns(shape),
              {.ByIndex = true, .FocusPastTheEnd = PastTheEnd::FirstRow, .Hint = &LabourRow::Hint}))),
      ECommision(OrderEdit(documentId, shape)), m_shape(std::move(shape))
{
    SetFirstSize(FirstSize);
    if (!IsNew())
        Lines = m_shape.LoadLines(Record.Id);
    Bind(ECommision, Record.CommisionId)->OnChange += [this] {
        if (!IsNew())
            return;
        Lines.clear();
        OrderChanged();
        ShowLines();
    };
    ECommision->SetReadOnly(!IsNew() || m_shape.Correction);
    OnFirstShow += [this] {
        BuildForm();
        ShowLines(0);
    };
    OnClose += [this] { setResult(IsNew() ? Rejected : Accepted); };
}

// A correction names the document that it corrects, whose warehouse and order it keeps.
FormItem LabourDocumentWindow::OwnerField()
{
    if (m_shape.Correction)
        return Captioned(
            "Dokument",
            new TextEdit("EDocument", {.Value = GetDocumentOrigin(Record.ReferenceId), .Chars = 15, .ReadOnly = true}));
    auto* EStock = new TAutoAdjust("EStock", StockLookup(DocInfoTable[Record.DocType].StockKinds));
    Bind(EStock, Record.StockId);
    EStock->SetReadOnly(true);
    return Captioned("&Magazyn", EStock).Width(12);
}

void LabourDocumentWindow::BuildForm()
{
    auto* ENumber = new TextEdit("ENumber", {.Chars = NumberDigits + 1, .ReadOnly = true});
    Follow(ENumber, [this] { return IsNew() ? QString("#####") : ZeroPadInt(Record.Number, NumberDigits); });
    auto* ERegDate = new DateEdit("ERegDate", {.ReadOnly = true, .Click = [this] { ChangeWorkingDate(); }});
    EnableWhen(ERegDate->Button(), [this] { return IsNew(); });
    auto* EDocDate = new DateEdit("EDocDate");
    const auto docDateIsValid = [this] {
        const TDay today = Today();
        return Record.DocDate > 0 && Record.DocDate >= Record.RegDate - 31 &&
               Record.DocDate <= today + m_shape.LatestDays;
    };

    auto* EInfo = new TextEdit("EInfo", {.MaxLength = 255});
    auto* ESum = new TextEdit("ESum", {.Chars = SumWidth, .AlignRight = true, .Info = true});
    Follow(ESum, [this] { return FormatDecimal4(m_sum); });
    const CodeName valut = GetBaseValutCodeName().value_or(CodeName{});
    auto* CUnit = new TLabel("CUnit", valut.Code);
    SetHint(CUnit, valut.Name);

    CommandInfo add = AddRecordCommand([this] { return CanAddLines(); }, [this] { AddLines(); });
    const auto hasLine = [this] { return IsNew() && VList->HasFocusedRow(); };
    CommandInfo remove = DeleteCommand(hasLine, [this] { DeleteLine(); });
    const auto canEdit = [this, hasLine] { return hasLine() && !m_shape.Correction; };
    CommandInfo edit = EditCommand(canEdit, [this] {
        if (ChangeLine(VList->FocusedIndex()))
            MarkModified();
        ShowLines();
    });
    remove.Scope = edit.Scope = VList;
    remove.Visible = [this] { return IsNew(); };
    add.Visible = [this] { return IsNew() && !m_shape.Correction && m_shape.AddsLines; };
    edit.Visible = [this] { return IsNew() && !m_shape.Correction; };
    CommandInfo print = PrintCommand([this] { return bool(DocumentKinds[Record.DocType].Print); }, [this] { Print(); });
    print.Visible = [this] { return !IsNew(); };
    Command* BtnAdd = AddCommand(add);
    Command* BtnDelete = AddCommand(remove);
    Command* BtnEdit = AddCommand(edit);
    Command* BtnPrint = AddCommand(print);
    SetPopupMenu(VList, {BtnAdd, BtnDelete, BtnEdit});
    VList->OnActivate += [BtnEdit] { BtnEdit->Execute(); };
    BtnOk->SetCaption("Rejestruj");
    BtnCancel->SetCaption("Zamknij");

    const auto hasValidLines = [this] {
        return !IsNew() || (!VList->Rows().empty() && std::ranges::all_of(VList->Rows(), &LabourRow::Valid));
    };
    const bool correction = m_shape.Correction;
    FormItems orderRow{Captioned("&Zlecenie", ECommision)
                           .Valid([this, correction] { return correction || CommisionId() != 0; })
                           .Visible([correction] { return !correction; })};
    orderRow.insert(orderRow.end(), m_orderRow.begin(), m_orderRow.end());
    const FormItem lines = Captioned("&Lista pozycji na dokumencie", VList).Valid(hasValidLines);
    SetLayout(Column{
        Row{OwnerField(), Captioned("Numer", ENumber), Captioned("Data &Rejestracji", Bind(ERegDate, Record.RegDate)),
            Captioned("Data &Dokumentu", Bind(EDocDate, Record.DocDate)).Valid(docDateIsValid), Stretch{},
            FormItem(IconImage(m_shape.Correction ? Icon::Correct : Icon::Document)).Name("SrcIcon")},
        Row(orderRow),
        !m_sourcePane ? lines.Grow()
                      : Split(Qt::Vertical, {m_sourcePane->Visible([this] { return IsNew(); }).Grow(), lines.Grow(2)}),
        Row{Captioned("&Opis", Bind(EInfo, Record.Info)), Captioned("Suma", ESum), CUnit},
        Buttons{BtnAdd, BtnDelete, BtnEdit, Stretch{}, BtnOk, BtnPrint, BtnCancel},
    });
    AddRule(EDocDate, [this, EDocDate] { EDocDate->SetReadOnly(!IsNew() && DocDateFixed()); });
    // The day loads of a new document are those of its date.
    EDocDate->OnChange += [this] {
        if (IsNew())
            ShowLines();
    };
    ApplyRules(this);
    FocusControl(OpeningFocus());
}

QWidget* LabourDocumentWindow::OpeningFocus() const
{
    return IsNew() ? static_cast<QWidget*>(ECommision) : VList;
}

void LabourDocumentWindow::ShowLines(std::optional<int> focus)
{
    std::vector<LabourRow> rows;
    m_sum = 0;
    for (const TPRItem& line : Lines) {
        LabourRow row{.Line = line, .Position = int(rows.size()) + 1, .Value = LabourLineValue(line.Count, line.Price)};
        if (!IsNew())
            row.Line.PlanState = 0;
        m_sum += row.Value;
        rows.push_back(std::move(row));
    }
    DescribeLines(rows);
    VList->SetRows(std::move(rows));
    if (focus && *focus >= 0 && *focus < int(Lines.size()))
        VList->FocusIndex(*focus);
}

void LabourDocumentWindow::TakeOver(int index, const TPRItem& fresh)
{
    bool saved = false;
    if (index < 0) {
        Lines.push_back(fresh);
        index = int(Lines.size()) - 1;
        saved = ChangeLine(index);
        if (!saved)
            Lines.pop_back();
    } else {
        saved = ChangeLine(index);
    }
    if (saved) {
        LinesChanged(index);
        VList->setFocus();
    } else {
        ShowLines();
    }
}

void LabourDocumentWindow::LinesChanged(std::optional<int> focus)
{
    ShowLines(focus);
    MarkModified();
}

void LabourDocumentWindow::AddLines()
{
    while (ChangeLine(-1))
        LinesChanged(int(Lines.size()) - 1);
    VList->setFocus();
}

void LabourDocumentWindow::DeleteLine()
{
    Lines.erase(Lines.begin() + VList->FocusedIndex());
    LinesChanged();
}

void LabourDocumentWindow::ChangeWorkingDate()
{
    if (!IsNew())
        return;
    if (ExecuteChangeDate)
        ExecuteChangeDate(TDateChange::FromDocument);
    Record.RegDate = GetSystemDate();
    ShowRecord();
}

void LabourDocumentWindow::Print()
{
    if (const auto& print = DocumentKinds[Record.DocType].Printout(Record.Corect))
        print(Record.Id);
}

// Registering asks for the right to edit documents in this warehouse, as every warehouse window does; viewing alone
// is not enough.
Result<> LabourDocumentWindow::Save()
{
    if (!TACheckRights::CheckObject(TRight::DocumentsEdit, Record.StockId, TAreaKind::Warehouse))
        return Refuse({});
    if (!IsNew()) {
        const DocumentEdit edit{Record.Id, Record.DocDate, Record.Info};
        return m_shape.UnlinksEmployee ? UpdateDocumentEmployer(edit, 0) : UpdateDocumentHeader(edit);
    }
    if (!Confirm("Zarejestrować ?") ||
        !ExecuteChangeDocNumber(DocumentSeries(m_shape.Correction ? CorrectionDocType : Record.DocType)))
        return Refuse({});
    const LabourDocument document{.DocType = Record.DocType,
                                  .CorrectedId = Record.ReferenceId,
                                  .StockId = Record.StockId,
                                  .RegDate = Record.RegDate,
                                  .DocDate = Record.DocDate,
                                  .Info = Record.Info,
                                  .CommisionId = Record.CommisionId,
                                  .Lines = Lines};
    return m_shape.Register(document).map([this](TId id) {
        Record.Id = id;
        m_justRegistered = true;
    });
}

void LabourDocumentWindow::AfterSave()
{
    const bool registered = std::exchange(m_justRegistered, false);
    if (registered && !m_shape.Correction)
        RunGuarded([this] { NotifyDocument(Record.DocType, Record.Id); });
    Record = FindHeader(Record.Id);
    Lines = m_shape.LoadLines(Record.Id);
    ECommision->SetReadOnly(true);
    ShowRecord();
    ShowLines(0);
    ResetModified();
    ApplyRules(this);
    VList->setFocus();
    if (registered)
        RunGuarded([this] { Print(); });
}

LabourCorrectionWindow::LabourCorrectionWindow(TId id, TId correctedId, LabourShape shape,
                                               const std::function<TPRList(TId documentId)>& openLines)
    : LabourDocumentWindow(0, id, std::move(shape), correctedId),
      VOther(Remember(LabourSourceList([this](const TPRItem& line) { return LineOf(line.Id) >= 0; }))),
      BtnDrop(AddCommand(LabourDropCommand([this] { return IsNew(); }, VOther, [this] { TakeLine(); })))
{
    SetSourcePane(Column{Captioned("I&ndeksy w korygowanym dokumencie", VOther).Name("GOther"),
                         Row{Stretch{}, BtnDrop, Stretch{}}.Name("LDrop")});
    VOther->OnActivate += [this] { TakeLine(); };
    VList->AcceptDropsFrom(*VOther, [this](int) { TakeLine(); });
    if (IsNew())
        VOther->SetRows(openLines(Record.ReferenceId));
}

void LabourCorrectionWindow::DescribeLines(std::vector<LabourRow>& rows)
{
    for (LabourRow& row : rows)
        row.Hint = LabourLineHint(row.Line);
    VOther->viewport()->update();
}

QWidget* LabourCorrectionWindow::OpeningFocus() const
{
    return IsNew() ? static_cast<QWidget*>(VOther) : VList;
}

int LabourCorrectionWindow::LineOf(TId id) const
{
    const auto found = std::ranges::find(Lines, id, &TPRItem::Id);
    return found == Lines.end() ? -1 : int(found - Lines.begin());
}

void LabourCorrectionWindow::TakeLine()
{
    const TPRItem* open = VOther->Focused();
    if (!IsNew() || !open)
        return;
    int index = LineOf(open->Id);
    if (index < 0) {
        TPRItem line = *open;
        line.Count = line.DisposedCount = -open->DisposedCount;
        Lines.push_back(line);
        index = int(Lines.size()) - 1;
    }
    LinesChanged(index);
    VList->setFocus();
}
