#include "production/bindings.h"

#include "core/numbers.h"
#include "entries/analyses.h"
#include "entries/menu.h"
#include "entries/messages.h"
#include "entries/production.h"
#include "production/assignments/algorithm_items_window.h"
#include "production/assignments/operation_assignments.h"
#include "production/batches/batch_list.h"
#include "production/cards/card_library.h"
#include "production/cards/couplings_window.h"
#include "production/cards/structure_window.h"
#include "production/costing/algorithm_list.h"
#include "production/costing/constant_list.h"
#include "production/costing/price_recalc_window.h"
#include "production/machines/machine_list.h"
#include "production/orders/fast_production_dialog.h"
#include "production/orders/key_list.h"
#include "production/orders/order_card_window.h"
#include "production/orders/order_editor.h"
#include "production/orders/order_list.h"
#include "production/orders/order_printouts.h"
#include "production/orders/order_replacements.h"

void BindProductionEntries()
{
    MenuOpeners[TMenuItem::Limits] = ShowLimits;
    MenuOpeners[TMenuItem::LimitTreeShow] = ShowLimitTree;
    MenuOpeners[TMenuItem::Compaunds] = ShowCompaunds;
    MenuOpeners[TMenuItem::Commisions] = ShowCommisions;
    MenuOpeners[TMenuItem::CommCodes] = ShowCommCodes;
    MenuOpeners[TMenuItem::BasePart] = ShowBaseParts;
    MenuOpeners[TMenuItem::RecalcConsts] = ShowRecalcConsts;
    MenuOpeners[TMenuItem::Algoritms] = ShowAlgoritms;
    MenuOpeners[TMenuItem::AlgoritmRecalc] = ShowAlgoritmRecalc;
    MenuOpeners[TMenuItem::Engines] = ShowEngines;
    MenuOpeners[TMenuItem::AlgoritmConnection] = ShowAlgoritmConnection;

    MessageOpeners[TMessageKind::ProductionOrderStarted] = ExecuteCommisionsFromMessage;
    MessageOpeners[TMessageKind::CostingPricesChanged] = ExecuteAlgoritmRecalcFromMessage;
    MessageOpeners[TMessageKind::ItemsNotIssued] = [](const QString& data) { PrintItemsNotIssued(TextToInt64(data)); };

    PickCommision = PickFromCommisions;
    EditCommision = [](TId id) { return ExecuteCommisionEdit(id).has_value(); };
    PickCommisionRequest = PickFromCommisionCard;
    PickCommisionReplacement = PickFromCommisionReplacements;
    PickBasePart = PickFromBaseParts;
    ExecuteFastCommision = ExecuteFastCommisionDialog;
    PrintCommisionNeed = PrintItemsNotIssued;
    ExecuteEngineConnection = [](TId ownerId, TResourceKind kind) { ExecuteEngineOperations({kind, ownerId}); };
}
