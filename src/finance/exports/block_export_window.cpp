#include "finance/exports/block_export_window.h"

#include "core/busy_state.h"
#include "core/code_page.h"
#include "core/dates.h"
#include "core/export_file.h"
#include "data/admin/state.h"
#include "data/exports/block_export_data.h"
#include "finance/exports/block_export_queries.h"
#include "ui/controls.h"
#include "ui/edits/date_edit.h"
#include "ui/edits/text_edit.h"
#include "ui/file_dialog.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/progress.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>

namespace {

constexpr FileKind ExportFile{"txt", "Pliki exportu"};

// The mark of a document that the ledger holds or an export wrote.
QIcon ExportedMark()
{
    QPixmap mark(14, 14);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 2.2));
    painter.drawPolyline(QPolygonF({{2.5, 7.5}, {5.5, 10.5}, {11.5, 3.5}}));
    return QIcon(mark);
}

// Whatever the column sorted by, groups follow their captions, and documents within a group the column's values.
QString GroupCaption(const BlockExportRow& row)
{
    return row.IsDocument() ? QString() : row.Symbol;
}

ColumnsOf<BlockExportRow> ExportColumns()
{
    using Row = BlockExportRow;
    const CellStyle fixedPitch{.FixedPitch = true};
    const auto document = [](const Row& row) { return row.IsDocument(); };
    return {
        Col::Text("Symbol", &Row::Symbol).Style(fixedPitch).Width(26),
        Col::Date("Data Rejestracji", &Row::RegDate)
            .Style(fixedPitch)
            .OnlyIf(document)
            .SortBy(&GroupCaption, [](const Row& row) { return qint64(row.RegDate); }),
        Col::Date("Data Dokumentu", &Row::DocDate)
            .Style(fixedPitch)
            .OnlyIf(document)
            .SortBy(&GroupCaption, [](const Row& row) { return qint64(row.DocDate); }),
        Col::Price("Wartość", &Row::Value)
            .Style(fixedPitch)
            .BlankZero()
            .OnlyIf(document)
            .SortBy(&GroupCaption, &Row::Value),
        Col::Text("Podstawa", &Row::Basis).SortBy(&GroupCaption, &Row::Basis),
        Col::Text("Dotyczy", &Row::Refers).SortBy(&GroupCaption, &Row::Refers),
        Col::Text("Kontrahent", &Row::Contractor).SortBy(&GroupCaption, &Row::Contractor),
    };
}

class TAInvoiceSym : public Window {
public:
    TAInvoiceSym() : Window("TAInvoiceSym", " Export dokumentów do programu Symfonia ...", {700, 250})
    {
        SetFirstSize({1000, 600});
        BProgress->hide();
        const TDay month = FirstDayOfMonth(GetSystemDate());
        EToDate->SetValue(month);
        EFrDate->SetValue(FirstDayOfMonth(month - 1));
        Remember(EFrDate);
        Remember(EToDate);
        SetLayout(Column{
            Row{Captioned("&Od Daty", EFrDate), Captioned("&Do Daty", EToDate), Stretch{},
                Captioned("Rejon", EArea).Width(20), Captioned("Dział", EDepartment).Width(20)},
            Captioned("Lis&ta dokumentów do eksportu", VList).Warn([this] { return m_reload->IsPending(); }).Grow(),
            Buttons{BProgress, Stretch{}, BtnOk},
        });
        EFrDate->OnChange += [this] { ArmReload(2000); };
        EToDate->OnChange += [this] { ArmReload(2000); };
        OnFirstShow += [this] { ArmReload(50); };
    }

private:
    // The list is read again a moment later; until then it cannot be exported.
    void ArmReload(int milliseconds) { m_reload->Start(milliseconds); }

    void Reload()
    {
        const BusyState busy("Odczyt dokumentów ...");
        VList->SetRows(LoadBlockExportTree(EFrDate->Value(), EToDate->Value()));
    }

    BlockExportSelection Ticked() const
    {
        BlockExportSelection selection;
        for (const BlockExportRow& row : VList->TickedRows()) {
            if (!row.IsDocument())
                continue;
            switch (row.Source) {
            case TExportSource::Warehouse:
                selection.Documents.push_back(row.DocumentId);
                break;
            case TExportSource::Sale:
                selection.SaleInvoices.push_back(row.DocumentId);
                break;
            case TExportSource::Purchase:
                selection.PurchaseInvoices.push_back(row.DocumentId);
                break;
            }
        }
        return selection;
    }

    // Whatever comes of it, the list is read again.
    void Export()
    {
        const auto reload = qScopeGuard([this] { ArmReload(50); });
        ExportTicked();
    }

    void ExportTicked()
    {
        Result<BlockExportFile> file;
        {
            const BusyState busy("Eksport dokumentów ...");
            BProgress->SetValue(0);
            BProgress->show();
            const auto hide = qScopeGuard([this] { BProgress->hide(); });
            file = BuildBlockExport(Ticked(), EDepartment->Value(), EArea->Value(), [this](int done, int steps) {
                BProgress->SetMaxValue(steps);
                BProgress->SetValue(done);
            });
        }
        if (!CheckResult(file))
            return;
        const QString fileName = AskFileName(ExportFile, "Wskaż nazwę pliku exportu ...", "export.txt");
        if (fileName.isEmpty())
            return;
        // The file first, whole: the documents are marked only once it is written.
        if (!CheckResult(WriteFileAtomically(fileName, ToCp1250Lossy(file->Text))))
            return;
        if (!CheckResult(MarkBlockExported(file->Collected)))
            return;
        QGuiApplication::clipboard()->setText(fileName);
        ShowInfo("Plik eksportowy został zapisany");
    }

    DateEdit* EFrDate = new DateEdit("EFrDate", {.FixedPitch = true});
    DateEdit* EToDate = new DateEdit("EToDate", {.FixedPitch = true});
    TextEdit* EArea = new TextEdit("EArea", {.Value = "wielkopolskie"});
    TextEdit* EDepartment = new TextEdit("EDepartment", {.Value = "Dział"});
    const QIcon m_mark = ExportedMark();
    ListView<BlockExportRow>* VList = Remember(new ListView<BlockExportRow>(
        "VList", ExportColumns(),
        {.Level = &BlockExportRow::Level,
         .Expanded = true,
         .Style = [this](const BlockExportRow& row) { return CellStyle{.Icon = row.Exported ? m_mark : QIcon()}; },
         .Ticks = TickMode::ThreeState,
         .Ticked = [](const BlockExportRow& row) { return row.IsDocument() && !row.Exported; },
         .SortColumn = Unsorted}));
    TProgress* BProgress = new TProgress("BProgress");
    Timer* m_reload = AddReloadTimer([this] { Reload(); });
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = "Eksportuj",
                                 .Key = Qt::Key_Return,
                                 .Icon = Icon::Export,
                                 .Enabled = [this] { return !m_reload->IsPending(); },
                                 .Run = [this] { Export(); }});
};

} // namespace

void ExecuteInvoiceSym()
{
    RunModal<TAInvoiceSym>();
}
