#include "shopfloor/bindings.h"

#include "entries/menu.h"
#include "entries/production.h"
#include "entries/shopfloor.h"
#include "shopfloor/codes/reason_code_lists.h"
#include "shopfloor/labour/executed_labour_window.h"
#include "shopfloor/labour/planned_labour_window.h"
#include "shopfloor/orders/order_hub.h"
#include "shopfloor/panel/worker_panel.h"
#include "shopfloor/planning/job_cards.h"
#include "shopfloor/planning/load_verification.h"
#include "shopfloor/planning/quality_checking.h"
#include "shopfloor/planning/work_planning.h"
#include "shopfloor/terminals/fast_terminal.h"
#include "shopfloor/terminals/shift_report.h"
#include "shopfloor/terminals/shift_terminal.h"
#include "warehouse/document_kinds.h"

namespace {

bool IsEnabled(const ReasonCode& code)
{
    return code.Enabled;
}

} // namespace

void BindShopfloorEntries()
{
    MenuOpeners[TMenuItem::Defects] = ShowDefects;
    MenuOpeners[TMenuItem::Wastes] = ShowWastes;
    MenuOpeners[TMenuItem::Repeats] = ShowRepeats;
    MenuOpeners[TMenuItem::WorkPlaning] = ShowWorkPlaning;
    ExecuteWorkPlaning = ExecuteWorkPlaningFor;
    MenuOpeners[TMenuItem::WorkPlaningKor] = ShowWorkPlaningKor;
    ExecuteWorkPlaningKor = ExecuteWorkPlaningKorFor;
    MenuOpeners[TMenuItem::OvermanPanel] = ShowOvermanPanel;
    ExecuteOvermanKor = ExecuteOvermanKorFor;
    MenuOpeners[TMenuItem::WorkerPanel] = ExecuteWorkerPanel;
    MenuOpeners[TMenuItem::QualityChecking] = ShowQualityChecking;
    ExecuteWorkerTerminal = ExecuteWorkerTerminalToday;
    MenuOpeners[TMenuItem::WorkerTerminal] = ExecuteWorkerTerminalToday;
    MenuOpeners[TMenuItem::WorkerTerminalReport] = ExecuteWorkerTerminalReport;
    ExecuteFastCommTerminal = ExecuteFastCommTerminalWindow;
    ExecuteCommisionService = ExecuteCommisionServiceFor;
    MenuOpeners[TMenuItem::AutoCommision] = ShowAutoCommision;
    MenuOpeners[TMenuItem::FastCommTerminal] = ExecuteFastCommTerminalWindow;

    PickDefect = [](TId current) { return PickedId(PickFromDefects(current, IsEnabled)); };
    PickWaste = [](TId current) { return PickedId(PickFromWastes(current, IsEnabled)); };

    DocumentKinds[TDocType::PPN].Open = [](const DocumentRequest& request) {
        return EditDocPR(request.StockId, request.Id);
    };
    DocumentKinds[TDocType::PPN].Correct = EditDocPRQ;
    DocumentKinds[TDocType::RPN].Open = [](const DocumentRequest& request) {
        return EditDocRR(request.StockId, request.Id);
    };
    DocumentKinds[TDocType::RPN].Correct = EditDocRRQ;
}
