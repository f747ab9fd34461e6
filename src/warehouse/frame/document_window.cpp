#include "warehouse/frame/document_window.h"

#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/admin/messages.h"
#include "data/admin/number_series.h"
#include "data/dictionaries/currencies.h"
#include "entries/shell.h"
#include "ui/colors.h"
#include "ui/message_dialog.h"
#include "ui/starting_number_dialog.h"
#include "warehouse/frame/line_columns.h"

#include <algorithm>

namespace {

constexpr QSize FirstSize{900, 620};

DocumentHeader StartDocument(const DocumentRequest& request, LineLoader loadLines)
{
    if (request.Id != 0)
        return LoadDocument(request.Id, loadLines);
    DocumentHeader document;
    document.DocType = request.DocType;
    document.StockId = std::max<TId>(request.StockId, 0);
    document.AgentId = request.AgentId;
    document.RegDate = document.DocDate = GetSystemDate();
    return document;
}

QString CaptionOf(TDocType docType)
{
    return "Dokument " + DocInfoTable[docType].Symbol + " - " + DocInfoTable[docType].Name + " ...";
}

ColumnsOf<ShownLine> ShownLineColumns(const DocumentShape& shape)
{
    const auto shortage = [](const ShownLine& row) {
        return row.Missing > 0 ? CellStyle{.Bold = true, .Italic = true, .Color = NewRecordColor} : CellStyle{};
    };
    const auto uncounted = [](const ShownLine& row) {
        return row.Line.NotCompared ? CellStyle{.Bold = true, .Color = Qt::red} : CellStyle{};
    };
    ColumnsOf<ShownLine> columns = LineColumns<ShownLine>(
        &ShownLine::Line,
        {.Numbered = true, .Priced = &ShownLine::Priced, .CodeStyle = uncounted, .CountStyle = shortage});
    // Computed lines are read as a table of figures, their names in the fixed-pitch font too.
    if (shape.ComputedLines) {
        const auto name = std::ranges::find(columns, QString("Nazwa"), &ListColumn::Title);
        name->Style({.FixedPitch = true});
    }
    if (shape.MarksLines) {
        columns.push_back(Col::Text("*", [](const ShownLine&) { return QString(); })
                              .Width(3)
                              .SortBy(&ShownLine::Mark)
                              .StyleBy([](const ShownLine& row) { return CellStyle{.Icon = LoadIcon(row.Mark)}; }));
    }
    return columns;
}

} // namespace

// The header and the lines of one moment: a document deleted meanwhile is not shown without its lines.
DocumentHeader LoadDocument(TId id, LineLoader loadLines)
{
    return ReadAtOneMoment([&] {
        auto document = GetDocumentHeader(id);
        if (!document)
            throw Error("Dokument nie istnieje");
        document->Lines = loadLines({id}, TFlowMode::Registered);
        return *document;
    });
}

DocumentWindow::DocumentWindow(const DocumentRequest& request, DocumentShape shape)
    : DocumentWindow(StartDocument(request, shape.LoadLines), shape)
{
}

DocumentWindow::DocumentWindow(DocumentHeader document, DocumentShape shape)
    : EditDialog(shape.Name, shape.Caption.isEmpty() ? CaptionOf(document.DocType) : shape.Caption, shape.MinimumSize),
      Record(std::move(document)), Shape(std::move(shape)),
      VList(Remember(
          // A deleted line hands the focus to the one that moves into its place, the last one to the first line.
          new ListView<ShownLine>(
              "VList", ShownLineColumns(Shape),
              {.ByIndex = true, .FocusPastTheEnd = PastTheEnd::FirstRow, .Hint = &ShownLine::Hint}))),
      m_baseValut(GetBaseValutCodeName().value_or(CodeName{}))
{
    SetFirstSize(FirstSize);
    for (const HeaderField& field : Shape.Header)
        AddField(field);
    OnFirstShow += [this] {
        BuildForm();
        if (IsNew())
            HeaderChanged();
        ShowLines();
    };
    OnClose += [this] { setResult(IsNew() ? Rejected : Accepted); };
}

TAutoAdjust* DocumentWindow::AddField(const HeaderField& field)
{
    TAutoAdjust* edit = Bind(field.MakeEdit(Record), Record.*field.Link);
    m_fields.push_back({field, edit});
    const bool isPreset = IsNew() && field.Link == &TDocument::AgentId && Record.AgentId != 0;
    LockWhen(edit, [=, this] {
        if (!IsNew())
            return !field.EditableLater;
        return isPreset || (field.Tie == LineTie::FixedByLines && !Record.Lines.empty());
    });
    if (field.Tie != LineTie::None)
        edit->OnChange += [this, edit, tie = field.Tie] { FollowHeader(edit, tie); };
    const auto isValid = [=, this] { return !field.Required || edit->Value() != 0 || !IsNew(); };
    AddToHeader(Captioned(field.Caption, edit).Valid(isValid));
    return edit;
}

void DocumentWindow::AddToHeader(const FormItem& item)
{
    m_header.push_back(item);
}

void DocumentWindow::AddRow(const FormItem& row)
{
    m_rows.push_back(row);
}

Command* DocumentWindow::AddButton(CommandInfo info)
{
    Command* command = AddCommand(std::move(info));
    m_buttons.push_back(command);
    return command;
}

void DocumentWindow::SetOtherList(ListViewBase* list)
{
    m_otherList = list;
}

void DocumentWindow::LockWhen(TPanelEdit* edit, Predicate condition)
{
    AddRule(edit, [edit, condition = std::move(condition)] {
        if (const bool locked = condition(); locked != edit->isReadOnly())
            edit->SetReadOnly(locked);
    });
}

TAutoAdjust* DocumentWindow::EditOf(TId TDocument::*link) const
{
    const auto found = std::ranges::find(m_fields, link, [](const Field& field) { return field.Info.Link; });
    return found == m_fields.end() ? nullptr : found->Edit;
}

void DocumentWindow::FollowHeader(const TAutoAdjust* changed, LineTie tie)
{
    if (!IsNew())
        return;
    for (const Field& field : m_fields) {
        if (field.Info.Dependent && field.Edit != changed)
            field.Edit->SelectById(field.Edit->Value(), true);
    }
    if (tie == LineTie::EmptiesLines)
        Record.Lines.clear();
    HeaderChanged();
    ShowLines();
}

void DocumentWindow::ReloadOther()
{
    if (m_otherLines)
        m_otherLines->SetRows(IsNew() && Record.StockId != 0 ? LoadOther() : TFlowList());
}

// An order has one line for an item, and that line is no row of a document.
int DocumentWindow::LineTakenFrom(const TFlowItem& other) const
{
    const auto found = std::ranges::find_if(Record.Lines, [&](const TFlowItem& line) {
        return other.Id != 0 ? line.Id == other.Id : line.FromOrder && line.VocabularyId == other.VocabularyId;
    });
    return found == Record.Lines.end() ? NewLine : int(found - Record.Lines.begin());
}

void DocumentWindow::TakeOther()
{
    const TFlowItem other = *m_otherLines->Focused();
    if (!ChangeLine(LineTakenFrom(other), LineFrom(other)))
        m_otherLines->setFocus();
}

void DocumentWindow::AddLines()
{
    while (ChangeLine(NewLine)) {
    }
    VList->setFocus();
}

bool DocumentWindow::CanAddLines() const
{
    return Record.StockId != 0 && std::ranges::none_of(m_fields, [](const Field& field) {
               return field.Info.Required && field.Info.Tie != LineTie::None && field.Edit->Value() == 0;
           });
}

std::optional<TFlowItem> DocumentWindow::EditLine(int index, const TFlowItem& line)
{
    const LineEditor& editor = line.Id != 0 ? Shape.Take : Shape.Add;
    return editor.Execute({editor.Mode, Record, index, line, Currency()});
}

bool DocumentWindow::ChangeLine(int index, const TFlowItem& proposal)
{
    const auto saved = EditLine(index, index == NewLine ? proposal : TFlowItem(Record.Lines.at(index)));
    if (!saved)
        return false;
    if (index == NewLine) {
        index = int(Record.Lines.size());
        Record.Lines.emplace_back();
    }
    Record.Lines[index] = *saved;
    LinesChanged(index);
    VList->setFocus();
    return true;
}

void DocumentWindow::DeleteLine()
{
    Record.Lines.erase(Record.Lines.begin() + VList->FocusedIndex());
    LinesChanged();
}

void DocumentWindow::LinesChanged(std::optional<int> focus)
{
    ShowLines(focus);
    MarkModified();
}

std::vector<TQuantity> DocumentWindow::LoadMissingCounts() const
{
    if (!IsNew() || Shape.Check == StockCheck::None || Record.Lines.empty())
        return std::vector<TQuantity>(Record.Lines.size());
    const TDirection direction = DocInfoTable[Record.DocType].Direction;
    const ReservationConsumer own{.OrderId = Record.DocType == TDocType::WZ ? Record.OrderId : 0,
                                  .CommisionId = direction == TDirection::Out ? Record.CommisionId : 0};
    return MissingCounts(Record.Lines, LoadAvailability(Record.StockId, ItemIdsOf(Record.Lines), own), direction,
                         Shape.Check);
}

void DocumentWindow::ShowLines(std::optional<int> focus)
{
    const bool isReceipt = DocInfoTable[Record.DocType].Direction == TDirection::In;
    const std::vector<TQuantity> missing = LoadMissingCounts();
    std::vector<ShownLine> rows;
    for (const TFlowItem& line : Record.Lines) {
        ShownLine row{line, !IsNew() || isReceipt || line.Id != 0, missing[rows.size()]};
        if (!row.Priced || (line.Id != 0 && line.ZeroPriceAccepted))
            row.Line.Price = 0;
        if (row.Missing > 0 && Shape.ShortageHints)
            row.Hint = "Niezgodne o " + FormatDecimal3(row.Missing);
        else if (Shape.CardHints && !Record.Corect)
            row.Hint = CardHint(line);
        rows.push_back(row);
    }
    DescribeLines(rows);

    m_sum = 0;
    for (const ShownLine& row : rows)
        m_sum += LineValue(row.Line);
    VList->SetRows(std::move(rows));
    if (focus)
        VList->FocusIndex(*focus);
    if (m_otherList)
        m_otherList->viewport()->update();
}

void DocumentWindow::ChangeWorkingDate()
{
    if (!IsNew())
        return;
    if (ExecuteChangeDate)
        ExecuteChangeDate(TDateChange::FromDocument);
    Record.RegDate = GetSystemDate();
    ShowRecord();
}

void DocumentWindow::Export()
{
    // The lines' columns as shown, but for the mark "*", which is the last.
    std::vector<int> columns = VList->ShownColumns();
    if (Shape.MarksLines)
        std::erase(columns, VList->ColumnCount() - 1);
    const TAutoAdjust* order = EditOf(&TDocument::CommisionId);
    QString text;
    for (const int column : columns)
        text += VList->ColumnAt(column).Title + '\t';
    text += "Zlecenie\tDokument\r\n";
    for (const int row : VList->DisplayOrder()) {
        for (const int column : columns)
            text += VList->TextAt(row, column) + '\t';
        text += (order ? order->text() : QString()) + '\t' + Record.NumberText() + "\r\n";
    }
    VList->setFocus();
    ExportToClipboard(text);
}

void DocumentWindow::Print()
{
    if (const auto& print = DocumentKinds[Record.DocType].Printout(Record.Corect))
        print(Record.Id);
}

Result<> DocumentWindow::Save()
{
    if (!TACheckRights::CheckObject(Shape.EditRights, Record.StockId, TAreaKind::Warehouse))
        return Refuse({});
    if (!IsNew()) {
        const DocumentEdit edit{Record.Id, Record.DocDate, Record.Info};
        return Shape.Update ? Shape.Update(edit, Record) : UpdateDocumentHeader(edit);
    }

    const QString sum = "Suma na dokumencie \r" + FormatDecimal4(m_sum) + ' ' + Currency().Valut.Code + '\r';
    if (!Confirm((Shape.ConfirmsSum ? sum : QString()) + "Zarejestrować ?") ||
        !ExecuteChangeDocNumber(DocumentSeries(Record.Corect ? CorrectionDocType : Record.DocType)))
        return Refuse({});
    return Register().map([this](const RegisteredDocument& registered) {
        Record.Id = registered.Id;
        m_justRegistered = registered;
    });
}

// The document is in the database by now, so a failure of one step must not keep the others from running.
void DocumentWindow::AfterSave()
{
    const auto registered = std::exchange(m_justRegistered, {});
    if (registered && !Record.Corect && Shape.Notifies)
        RunGuarded([this] { NotifyDocument(Record.DocType, Record.Id); });
    Record = LoadDocument(Record.Id, Shape.LoadLines);
    ShowRecord();
    ShowLines();
    ResetModified();
    ApplyRules(this);
    VList->setFocus();
    RunGuarded([this] { Print(); });
    if (registered)
        AfterRegistration(*registered);
}
