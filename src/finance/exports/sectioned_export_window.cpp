#include "finance/exports/sectioned_export_window.h"

#include "core/busy_state.h"
#include "core/dates.h"
#include "core/export_file.h"
#include "data/admin/state.h"
#include "data/exports/sectioned_export_data.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/file_dialog.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/window.h"

#include <QApplication>
#include <QClipboard>

namespace {

const FileKind ExportFile{.Suffix = "epp", .Name = "Pliki exportu", .AskBeforeReplacing = false};

ColumnsOf<SectionedTotals> ExportedColumns()
{
    using Row = SectionedTotals;
    return {
        Col::Position<Row>(),
        Col::Code("Numer", &Row::NumberText),
        Col::Code("Kontrahent", &Row::ContractorCode),
        Col::Text("Rodzaj", &Row::KindText),
        Col::Integer("Stawek", [](const Row& row) { return qint64(row.Records); }).Hint("Liczba pozycji VAT w pliku"),
        Col::Money("Netto", &Row::Net),
        Col::Money("VAT", &Row::Vat),
        Col::Money("Brutto", &Row::Gross),
        Col::Code("Waluta", &Row::Currency),
    };
}

class TAInvoiceEDI : public Window {
public:
    TAInvoiceEDI() : Window("TAInvoiceEDI", " Export faktur do programu Rewizor ...", {520, 360})
    {
        // By default the month before the working date's, up to the first day of the working month.
        const TDay firstOfMonth = FirstDayOfMonth(GetSystemDate());
        EToDate->SetValue(firstOfMonth);
        EFrDate->SetValue(FirstDayOfMonth(firstOfMonth - 1));
        Remember(EFrDate);
        Remember(EToDate);
        Remember(EExtUser);
        SetLayout(Column{
            Row{Captioned("&Od Daty", EFrDate).Valid([this] { return EFrDate->Value() > 0; }),
                Captioned("&Do Daty", EToDate).Valid([this] { return IsPeriod(); }), Stretch{}},
            Captioned("&Użytkownik (i-18)", EExtUser),
            Captioned("Wyeksportowane faktury", FormItem(VList).MinLines(8)).Name("GList").Grow(),
            Buttons{CInfo, Stretch{}, BtnOk},
        });
        SetFirstSize({800, 440});
        FocusControl(EFrDate);
    }

private:
    bool IsPeriod() const { return EToDate->Value() > 0 && EToDate->Value() >= EFrDate->Value(); }

    void Export()
    {
        SectionedExport data;
        {
            const BusyState busy("Odczyt faktur ...");
            data = LoadSectionedExport(EFrDate->Value(), EToDate->Value(), EExtUser->Value());
        }
        if (data.Invoices.empty()) {
            ShowInfo("Brak faktur w podanym okresie");
            return;
        }
        const QByteArray bytes = WriteSectionedExport(data);
        const QString fileName = AskFileName(ExportFile, "Wskaż nazwę pliku exportu ...", ProposedName());
        if (fileName.isEmpty())
            return;
        if (!CheckResult(WriteFileAtomically(fileName, bytes)))
            return;
        std::vector<SectionedTotals> totals = SectionedTotalsOf(data);
        CInfo->SetValue(QString("Faktur: %1, plik: %2").arg(QString::number(totals.size()), fileName));
        VList->SetRows(std::move(totals));
        QApplication::clipboard()->setText(fileName);
        ShowInfo("Plik eksportowy został zapisany");
    }

    QString ProposedName() const
    {
        return "faktury_" + CompactDate(EFrDate->Value()) + '_' + CompactDate(EToDate->Value()) + '.' +
               ExportFile.Suffix;
    }

    DateEdit* EFrDate = new DateEdit("EFrDate", {.FixedPitch = true});
    DateEdit* EToDate = new DateEdit("EToDate", {.FixedPitch = true});
    TextEdit* EExtUser = new TextEdit("EExtUser", {.Value = "Użytkownik"});
    ListView<SectionedTotals>* VList = new ListView<SectionedTotals>("VList", ExportedColumns(), {.ByIndex = true});
    TLabel* CInfo = new TLabel("CInfo");
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = "Eksportuj",
                                 .Key = Qt::Key_Return,
                                 .Icon = Icon::Export,
                                 .Enabled = [this] { return EFrDate->Value() > 0 && IsPeriod(); },
                                 .Run = [this] { Export(); }});
};

} // namespace

void ExecuteInvoiceEDI()
{
    RunModal<TAInvoiceEDI>();
}
