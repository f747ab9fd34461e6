#include "sales/frames/correction_frame.h"

#include "core/sql/one_moment.h"

#include <algorithm>

namespace {

enum RowGroup { WasGroup, ToBeGroup, UnchangedGroup };

struct GroupLook {
    QString Name;
    QString Order; // the entry of the legend that is drawn like the group
    CellStyle Style;
};

const GroupLook GroupLooks[] = {
    {"Było", "grupy (Było)", {.Color = QColor(0xFF, 0x00, 0x00)}},
    {"Ma być", "zmiany (Ma być)", {.Bold = true, .Color = QColor(0x00, 0x80, 0x00)}},
    {"Bez zmian", "Lp (Bez zmian)", {.Italic = true, .Color = QColor(0x80, 0x80, 0x80)}},
};

int RankOf(RowGroup group, TCorrectionOrder order)
{
    if (order == TCorrectionOrder::Groups)
        return group;
    return order == TCorrectionOrder::Changes && group == UnchangedGroup;
}

TComboBox* MakeLegend()
{
    auto* legend = new TComboBox("FRange");
    for (const GroupLook& look : GroupLooks) {
        QFont font = legend->font();
        font.setBold(look.Style.Bold);
        font.setItalic(look.Style.Italic);
        legend->addItem(look.Order);
        legend->setItemData(legend->count() - 1, font, Qt::FontRole);
        legend->setItemData(legend->count() - 1, look.Style.Color, Qt::ForegroundRole);
    }
    SetHint(legend, "Sortowanie / Legenda");
    return legend;
}

InvoiceHeader LoadCorrected(const CorrectionFrameOptions& options)
{
    auto header = GetInvoiceSummary(options.Id);
    if (header && header->IsCorrection())
        header = GetInvoiceSummary(header->CorectedId);
    if (!header)
        throw Error(InvoiceCancelledText);
    return *header;
}

} // namespace

CorrectionFrame::CorrectionFrame(const CorrectionFrameOptions& options)
    : CorrectionFrame(options, LoadCorrected(options))
{
}

CorrectionFrame::CorrectionFrame(const CorrectionFrameOptions& options, const InvoiceHeader& corrected)
    : SalesDocumentWindow(options.Name, corrected.Type, true, {500, 430}), Corrected(corrected),
      EList(Remember(new InvoiceLineList(options.ShowsDiscount))), m_shownId(options.IsNew ? 0 : options.Id),
      FRange(MakeLegend())
{
    SetFirstSize({900, 520});
    FRange->SetValue(int(options.IsNew ? options.NewOrder : TCorrectionOrder::Groups));
    FRange->OnChange += [this] { ShowLines(); };
    OnFirstShow += [this] { EList->setFocus(); };
}

void CorrectionFrame::Start(const FormItems& lineButtons, const InvoiceValut& shownIn)
{
    auto* document = new TextEdit("EDocument", {.Value = Corrected.NumberText(), .ReadOnly = true});
    QFont bold = document->font();
    bold.setBold(true);
    document->setFont(bold);
    FormItems buttons = lineButtons;
    buttons.insert(buttons.end(), {Stretch{}, BtnOk, BtnPrint});
    SetLayout(Column{
        Row{Captioned("Dokument", document).MinWidth(24), NumberField(), RegDateField(), DocDateField(),
            VatDateField()},
        EList->Field([this] { return m_hasChanges; }),
        Row{Captioned({}, FRange), InfoField(), ESum->SwitchingField(shownIn)},
        Buttons(buttons),
    });
    if (m_shownId != 0)
        return Open(m_shownId);
    // The invoice's lines and what its documents hold now of one moment, so that a correction registered meanwhile is
    // neither proposed once more nor undone.
    ReadAtOneMoment([this] {
        Lines = LoadInvoiceContent(Corrected.Id, CurrentInvoiceState);
        ProposeLines();
    });
    ShowLines();
}

void CorrectionFrame::ShowLines()
{
    std::vector<InvoiceLineRow> ranks[std::size(GroupLooks)];
    const auto add = [&](int index, const InvoiceSide& side, RowGroup group) {
        InvoiceLineRow row = RowOf(index, side);
        row.NameStyle = GroupLooks[group].Style;
        row.Hint += '\r' + GroupLooks[group].Name;
        if (group != ToBeGroup)
            row.Warnings = {};
        return ranks[RankOf(group, TCorrectionOrder(FRange->Value()))].emplace_back(std::move(row)).Amounts;
    };
    LineAmounts difference;
    for (int index = 0; index < std::ssize(Lines); ++index) {
        const TInvoiceData& line = Lines[index];
        if (line.IsChanged()) {
            difference -= add(index, line.Was, WasGroup);
            difference += add(index, line.ToBe, ToBeGroup);
        } else if (IsNew()) {
            add(index, line.ToBe, UnchangedGroup);
        }
    }
    std::vector<InvoiceLineRow> rows;
    for (const auto& rank : ranks)
        rows.insert(rows.end(), rank.begin(), rank.end());

    const int focusedLine = EList->Focused() ? EList->Focused()->Index : NoRow;
    EList->SetRows(std::move(rows));
    EList->FocusWhere([=](const InvoiceLineRow& row) { return row.Index == focusedLine; });
    ESum->ShowTotals(difference);
    m_hasChanges = !DifferenceRows(Lines).empty();
}

Result<InvoiceHeader> CorrectionFrame::RegisterLines(const SourceLines& sources, const QString& warning)
{
    if (!ConfirmRegistration(warning))
        return Refuse({});
    return RegisterInvoiceCorrection({.CorrectedId = Corrected.Id,
                                      .RegDate = Record.RegDate,
                                      .DocDate = Record.DocDate,
                                      .VatDate = Record.VatDate,
                                      .Info = Record.Info,
                                      .Lines = Lines,
                                      .Sources = sources});
}

void CorrectionFrame::ShowRegistered(const Invoice& invoice)
{
    Lines = invoice.Lines;
    // Also right after the registration, when the order was that of a new correction.
    FRange->SetValue(int(TCorrectionOrder::Groups));
    ShowLines();
}
