// The frame of the reports that are asked for in a small dialog instead of a list: a warehouse, the report's own
// options, and "Wykonaj" (F9), which is enabled once a warehouse is chosen, no caption is invalid (a date half typed
// makes its own so) and the report's own condition holds. The dialog stays open after printing, so that several
// printouts can be made with changed options. The rights gate is asked before it is built (ui/open_window.h).
//
//     class TAAnalizeStock : public ParameterDialog {
//     public:
//         static constexpr TRights RequiredRights = TRight::WarehouseReports;
//         TAAnalizeStock() : ParameterDialog({.Name = "TAAnalizeStock", .Caption = "Stany magazynowe ...",
//                                             .Run = [this] { Print(); }})
//         {
//             SetForm(Column{Row{StockItem(), Captioned("Na &dzień", EDate)}, ...});
//         }
//     };
#pragma once

#include "core/types.h"
#include "data/dictionaries/warehouses.h"
#include "ui/edits/lookup_edit.h"
#include "ui/window.h"

// "HAN (Magazyn handlowy)", as the printouts name their warehouse; empty for none.
QString StockText(TId stockId);

struct ParameterDialogShape {
    QString Name; // of the window's class
    QString Caption;
    QSize MinimumSize = {};
    // A fixed dialog keeps the size of its parameters as shown, growing and shrinking with them; the user moves it
    // but does not size it.
    bool Fixed = false;
    TStockTypes StockTypes = StockKeepingTypes;
    // A report of no warehouse places no "&Magazyn" and may run without one.
    bool NeedsStock = true;
    // Selected at start; otherwise the one chosen when the dialog last closed, if StoresStock.
    TId StockId = 0;
    bool StoresStock = false;
    // Enter runs it too, wherever the focus is.
    bool RunOnEnter = false;
    // What else must hold before it may run.
    Predicate CanRun = {};
    QString RunHint = "Generuj wydruk na podstawie podanych parametrów";
    std::function<void()> Run;
};

class ParameterDialog : public Window {
protected:
    explicit ParameterDialog(ParameterDialogShape shape);

    // The warehouse's look-up under "&Magazyn", dark red while none is chosen.
    FormItem StockItem();
    // The options above the button row that ends with "Wykonaj".
    void SetForm(const FormItem& parameters, const FormItems& otherButtons = {});

    TId StockId() const { return EStock->Value(); }

    TAutoAdjust* const EStock;
    Command* const BtnPrint;

private:
    const bool m_fixed;
};
