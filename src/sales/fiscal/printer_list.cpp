#include "sales/fiscal/printer_list.h"

#include "core/definitions/names.h"
#include "data/sales/fiscal_printers.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"
#include "ui/record_editor.h"

namespace {

TFisPrnRec PrinterToEdit(TId id, bool copy)
{
    TFisPrnRec printer = GetFisPrn(id).value_or(TFisPrnRec());
    if (copy || printer.Id == 0) {
        printer.Id = 0;
        printer.Code = "Nowa";
    }
    return printer;
}

class TAFisPrnEdit : public RecordEditor<TFisPrnRec> {
public:
    TAFisPrnEdit(TId id, bool copy)
        : RecordEditor("TAFisPrnEdit", "Edycja ustawień drukarki fiskalnej ...", {420, 130}, PrinterToEdit(id, copy),
                       {InsertFisPrn, UpdateFisPrn})
    {
        SetHeading(&TFisPrnRec::Code);
        SetForm(Grid{
            {Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
             Captioned("&Rodzaj", Bind(EKind, Record.Kind))},
            {Captioned("S&terownik", Bind(EDriver, Record.Driver)), Captioned("&Port", Bind(EPort, Record.Port))},
            {Captioned("&Opis", Bind(EInfo, Record.Info)).Span(2)},
        });
        ECode->SetReadOnly(!IsNew());
        EKind->setEnabled(IsNew());
        FocusControl(IsNew() ? static_cast<QWidget*>(ECode) : EDriver);
    }

private:
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 16});
    TComboBox* EKind = new TComboBox("EKind", {FisPrinterMaker});
    TComboBox* EDriver = new TComboBox("EDriver", QStringList(FisPrinterModels.begin(), FisPrinterModels.end()));
    TextEdit* EPort = new TextEdit("EPort", {.MaxLength = 8});
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 96});
};

class TAFisPrns : public ListWindow<TFisPrnRec> {
public:
    static constexpr TRights RequiredRights = TRight::AdministratorOnly;

    TAFisPrns()
        : ListWindow({
              .Name = "TAFisPrns",
              .Caption = "Drukarki fiskalne ...",
              .MinimumSize = {520, 190},
              .Columns = {Col::Code("Symbol", &TFisPrnRec::Code), Col::Text("Opis", &TFisPrnRec::Info),
                          Col::Text("Rodzaj", [](const TFisPrnRec&) { return FisPrinterMaker; }).Tight()},
              .Load = LoadFisPrnList,
              .Actions = {.Edit = [](TId id) { return RunEditor<TAFisPrnEdit>(id, false); },
                          .Delete = DeleteFisPrn,
                          .AddCaption = "Dodaj",
                          .AddHint = "Nowa drukarka"},
          })
    {
        Command* copy = AddButton({.Name = "BtnCopy",
                                   .Caption = "Powiel",
                                   .Key = Qt::CTRL | Qt::Key_Insert,
                                   .Icon = Icon::Duplicate,
                                   .Hint = "Utwórz nową drukarkę kopiując ustawienia",
                                   .Enabled = WithRow(),
                                   .Run = [this] { ShowSaved(RunEditor<TAFisPrnEdit>(VList->FocusedId(), true)); }});
        // Usuń comes last, after the commands that add and change.
        auto* remove = findChild<Command*>("BtnDelete");
        PlaceBefore(copy, remove);
        PlaceBefore(findChild<Command*>("BtnEdit"), remove);
    }
};

} // namespace

void ShowFisPrns()
{
    ShowSingle<TAFisPrns>();
}

std::optional<TId> PickFiscalPrinter(TId current)
{
    return PickedId(PickFrom<TAFisPrns, TFisPrnRec>(current, {}));
}
