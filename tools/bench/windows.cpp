#include "history.h"
#include "measure.h"

#include "analysis/production/collective_budget.h"
#include "analysis/production/consumption_printouts.h"
#include "analysis/production/manufacturing_cost.h"
#include "analysis/production/order_list.h"
#include "analysis/production/order_list_queries.h"
#include "analysis/production/product_costing_queries.h"
#include "analysis/stock/document_turnover.h"
#include "analysis/stock/journal_printouts.h"
#include "analysis/stock/materials_in_products.h"
#include "analysis/stock/outflows.h"
#include "analysis/stock/stock_alarms.h"
#include "analysis/stock/stock_states.h"
#include "core/dates.h"
#include "core/export_file.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/admin/state.h"
#include "data/costing/algorithms.h"
#include "data/costing/price_recalculation.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/warehouses.h"
#include "data/exports/block_export_data.h"
#include "data/exports/sectioned_export_data.h"
#include "data/finance/account_plan.h"
#include "data/finance/account_schemes.h"
#include "data/orders/order_analysis_message.h"
#include "data/production/cost_settlement_loader.h"
#include "entries/analyses.h"
#include "entries/finance.h"
#include "entries/messages.h"
#include "entries/orders.h"
#include "entries/production.h"
#include "entries/sales.h"
#include "entries/shopfloor.h"
#include "finance/cash/cash_reports_window.h"
#include "finance/ledger/book_entry_editor.h"
#include "finance/ledger/book_event_list.h"
#include "finance/payments/settlement_line.h"
#include "finance/wnt/intrastat_window.h"
#include "finance/wnt/wnt_invoice_window.h"
#include "masterdata/stock/delivery_list.h"
#include "masterdata/stock/item_history.h"
#include "masterdata/stock/item_selector.h"
#include "orders/assortment/assortment_editor.h"
#include "orders/requests/request_lines.h"
#include "production/assignments/operation_assignments.h"
#include "production/cards/structure_window.h"
#include "production/costing/price_recalc_window.h"
#include "shell/all_entries.h"
#include "shell/main_window/menu_table.h"
#include "shopfloor/codes/reason_code_lists.h"
#include "shopfloor/labour/executed_labour_window.h"
#include "shopfloor/labour/planned_labour_window.h"
#include "shopfloor/panel/worker_panel.h"
#include "support/master_data.h"
#include "ui/children.h"
#include "ui/command.h"
#include "ui/edits/bar_code_scanner.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Samples = 21;

JournalFilter YearOfTrade()
{
    return {.StockId = StockOf(TStockType::HAN),
            .From = FirstDayOfYear(GetSystemYear()),
            .To = LastDayOfYear(GetSystemYear())};
}

// Every semi-product and product, one of each.
std::vector<ProductEntry> EveryProduct()
{
    std::vector<ProductEntry> products;
    for (const ItemLabel& item : LoadItemsByMask("", {TIndexKind::SemiProduct, TIndexKind::Product}))
        products.push_back({item, QuantityScale});
    return products;
}

// The orders opened in the last month of the history, in every warehouse.
ConsumptionFilter MonthsConsumption()
{
    const auto last = SelectValue<TDay>("select max(RegDate) from commision");
    ConsumptionFilter filter{.Commisions = LoadCommisionListIds({.From = last - 30, .To = last})};
    for (const LookupItem& stock : LoadStockLookup())
        filter.Stocks.push_back(stock.Id);
    return filter;
}

// The contractor with the most documents of these kinds.
TId MostDocumentsOf(std::pair<TDocType, TDocType> kinds)
{
    return SelectValue("select G.AgentId from documentagent G join document Q on Q.Id=G.DocumentId"
                       " where Q.DocType in (%d,%d) group by G.AgentId order by count(*) desc limit 1",
                       kinds.first, kinds.second);
}

template <class T>
std::vector<T*> ChildrenOfType(const QWidget& window)
{
    std::vector<T*> children;
    for (QObject* object : window.findChildren<QObject*>()) {
        if (auto* child = dynamic_cast<T*>(object))
            children.push_back(child);
    }
    return children;
}

// Does what a user would wait for: the delayed loads and the painting. Gives the length of the longest list.
int FillAndPaint(QWidget& window)
{
    for (TAutoAdjust* edit : ChildrenOfType<TAutoAdjust>(window)) {
        if (edit->objectName() == "EStock" && edit->Value() == 0)
            edit->SelectById(StockOf(TStockType::HAN));
    }
    for (Timer* timer : ChildrenOfType<Timer>(window))
        timer->Flush();
    window.repaint();
    int rows = 0;
    for (const ListViewBase* list : ChildrenOfType<ListViewBase>(window))
        rows = std::max(rows, list->Count());
    return rows;
}

struct Opening {
    double Milliseconds = 0;
    int Rows = 0;
};

// The slowest of the windows measured, by name, so that its figure says which it is.
struct Slowest {
    double Milliseconds = 0;
    QString Name;

    void Record(const QString& name, double milliseconds)
    {
        if (milliseconds > Milliseconds)
            *this = {milliseconds, name};
    }

    void Print(const QString& figure) const
    {
        PrintFigure(figure, Milliseconds, qPrintable(QString("ms (%1)").arg(Name.isEmpty() ? "none" : Name)));
    }
};

// The window is looked at from the event loop, so a modal one is measured like any other.
Opening OpenAndClose(const std::function<void()>& open)
{
    Opening opening;
    QElapsedTimer clock;
    const auto finish = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible()) {
                opening.Rows = FillAndPaint(*window);
                opening.Milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                window->QDialog::done(QDialog::Rejected);
            }
        }
    };
    QTimer whileModal;
    QObject::connect(&whileModal, &QTimer::timeout, finish);
    whileModal.start(0);
    clock.start();
    open();
    QApplication::processEvents();
    CloseSingleWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return opening;
}

// Prints the median of the openings, and gives it.
double MeasureOpening(const QString& name, const std::function<void()>& open)
{
    std::vector<double> samples;
    Opening opening;
    while (std::ssize(samples) < Samples) {
        opening = OpenAndClose(open);
        samples.push_back(opening.Milliseconds);
    }
    PrintFigure(name, Median(samples), qPrintable(QString("ms (%1 rows)").arg(opening.Rows)));
    return Median(samples);
}

// The price recalculation of every product, as another workstation's news opens it: the items read, their cards
// exploded, the formulas evaluated and the list filled. Then the writing of all their prices.
void MeasureRecalculation()
{
    const TDatabaseIdArray algorithms{LoadAlgoritmList().front().Id};
    const QString news = RecalcMessageText({.AlgorithmIds = algorithms, .Mask = {}, .Mode = TReplaceMode::All});
    std::vector<double> samples;
    Opening opening;
    while (std::ssize(samples) < 5) {
        opening = OpenAndClose([&] { ExecuteAlgoritmRecalcFromMessage(news); });
        samples.push_back(opening.Milliseconds);
    }
    PrintFigure("price_recalculation_ms", Median(samples), qPrintable(QString("ms (%1 rows)").arg(opening.Rows)));

    std::vector<TIndexAlgoritmRecord> items = LoadRecalcItems(algorithms);
    for (TIndexAlgoritmRecord& item : items)
        item.Computed = {item.Current[0] + 1, item.Current[1] + 2, item.Current[2] + 3, item.Current[3] + 4};
    QElapsedTimer clock;
    clock.start();
    OrThrow(ReplaceRecalculatedPrices(items, TReplaceMode::All));
    PrintFigure("price_replacement_ms", static_cast<double>(clock.nsecsElapsed()) / 1e6,
                qPrintable(QString("ms (%1 items)").arg(items.size())));
}

Window* FindWindowNamed(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

using NamedItem = std::pair<QString, TMenuItem>;

void CollectItems(const MenuNodes& nodes, const QString& path, std::vector<NamedItem>& items)
{
    for (const MenuNode& node : nodes) {
        const QString name = path + '/' + QString(node.Caption).remove('&').simplified().replace(' ', '_');
        const auto* item = node.Tag ? std::get_if<TMenuItem>(&*node.Tag) : nullptr;
        if (item && MenuOpeners.contains(*item) && std::ranges::count(items, *item, &NamedItem::second) == 0)
            items.emplace_back(name.mid(1), *item);
        CollectItems(node.Items, name, items);
    }
}

// Answers the generator's dialogs as its user would: the choice is accepted with every open production order ticked,
// and the list is given up when the generator closes.
void AnswerGeneratorDialogs()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (widget->objectName() == "TAExOrderMediatorAdd") {
            FillAndPaint(*widget);
            static_cast<QDialog*>(widget)->done(QDialog::Accepted);
        } else if (widget->objectName() == "TMsgDialog") {
            for (QPushButton* button : widget->findChildren<QPushButton*>()) {
                if (button->text() == "Nie")
                    button->click();
            }
        }
    }
}

// "Wypełnij" of the generator: from the opening of the choice until the purchase list that it works out is shown.
// Prints the median and gives it.
double MeasureGeneratorFill(const QString& name)
{
    QTimer whileModal;
    QObject::connect(&whileModal, &QTimer::timeout, AnswerGeneratorDialogs);
    whileModal.start(0);
    std::vector<double> samples;
    int lines = 0;
    while (std::ssize(samples) < Samples) {
        MenuOpeners[TMenuItem::ExOrderMediator]();
        QWidget* generator = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == "TAExOrderMediator")
                generator = widget;
        }
        if (!generator)
            throw Error("the generator did not open");
        QElapsedTimer clock;
        clock.start();
        generator->findChild<Command*>("BtnFill")->Execute();
        lines = FillAndPaint(*generator);
        samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        CloseSingleWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    PrintFigure(name, Median(samples), qPrintable(QString("ms (%1 lines)").arg(lines)));
    return Median(samples);
}

// When the planning line dialog was saved, as the user pressed "Zapisz" on what it proposes.
QElapsedTimer LineSaved;

void AnswerPlanningLineDialog()
{
    Window* dialog = FindWindowNamed("TAIncomePR");
    if (!dialog)
        return;
    auto* save = dialog->findChild<Command*>("BtnOk");
    // A proposal is saved once the planner has typed a figure of his own: a thousandth fewer products.
    for (QuantityEdit* products : ChildrenOfType<QuantityEdit>(*dialog)) {
        if (!save->IsEnabled() && products->objectName() == "EDtOp")
            products->SetValue(products->Value() - 1);
    }
    if (!save->IsEnabled()) {
        LineSaved.invalidate();
        dialog->QDialog::done(QDialog::Rejected);
        return;
    }
    LineSaved.start();
    save->Execute();
}

// A line planned on the planning board, from the saving of its dialog until the loads and sums are shown anew, and
// the line withdrawn again. The dialog's own reading is not the board's, and is left out.
void MeasurePlanningLineEdit(const QString& name)
{
    constexpr int Edits = 5;
    QTimer whileModal;
    QObject::connect(&whileModal, &QTimer::timeout, AnswerPlanningLineDialog);
    whileModal.start(0);
    MenuOpeners[TMenuItem::WorkPlaning]();
    Window* board = FindWindowNamed("TAWorkPlaning");
    if (!board)
        throw Error("the planning board did not open");
    FillAndPaint(*board);
    auto* lines = board->findChild<ListViewBase*>("VList");
    auto* plan = board->findChild<Command*>("BtnAdd");
    auto* withdraw = board->findChild<Command*>("BtnDelete");
    std::vector<double> planned;
    std::vector<double> withdrawn;
    while (std::ssize(planned) < Edits) {
        for (int row = 0; row < lines->Count() && !plan->IsEnabled(); ++row)
            lines->FocusIndex(row);
        if (!plan->IsEnabled())
            throw Error("the planning board has nothing to plan");
        plan->Execute();
        board->repaint();
        if (!LineSaved.isValid() || !withdraw->IsEnabled()) {
            std::printf("%s: the planning line dialog does not save its proposal, so no line is planned\n",
                        qPrintable(name));
            break;
        }
        planned.push_back(static_cast<double>(LineSaved.nsecsElapsed()) / 1e6);
        QElapsedTimer clock;
        clock.start();
        withdraw->Execute();
        board->repaint();
        withdrawn.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    if (!planned.empty()) {
        PrintFigure(name + "/Planuj", Median(planned), qPrintable(QString("ms (%1 rows)").arg(lines->Count())));
        PrintFigure(name + "/Wycofaj", Median(withdrawn), "ms");
    }
    CloseSingleWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The text of a notification of the thousand newest open customer orders, under a blank mask.
QString NewestOrdersMessage()
{
    const auto ids = SelectAll<TId>("select Id from ordercard where Closed=0 order by Id desc limit 1000");
    return OrderAnalysisMessageText({.Mask = "  -  -  -          •  ", .OrderIds = ids});
}

// Opens the analysis from the menu, ticks every order that it lists and loads their lines.
void TickAllOrders(TMenuItem item, const QString& name)
{
    MenuOpeners[item]();
    if (Window* window = FindWindowNamed(name)) {
        window->findChild<ListViewBase*>("VOrder")->TickAll(true);
        window->findChild<Command*>("MnuRefresh")->Execute();
    }
}

// A badge scanned at the shift terminal, from the scan until the worker's intervals and the shown one's rows are on
// the screen, on the day and shift with the most booked work; two workers by turns, so that each scan changes it.
double MeasureShiftTerminalScan(const QString& name)
{
    const auto busiest = SelectOne<TId, int, TDay>(
        "select P.EmployerId,P.Shift,Q.DocDate from operationout P join flow F on F.Id=P.FlowId"
        " join document Q on Q.Id=F.DocumentId where P.EmployerId>0 group by P.EmployerId,P.Shift,Q.DocDate"
        " order by count(*) desc limit 1");
    if (!busiest)
        throw Error("the history books no shift work");
    const auto [worker, shift, day] = *busiest;
    const TId other = SelectValue("select min(Id) from employer where Id<>%d", worker);
    std::vector<double> samples;
    int rows = 0;
    QTimer whileModal;
    QObject::connect(&whileModal, &QTimer::timeout, [&] {
        Window* terminal = FindWindowNamed("TAWorkerTerminal");
        if (!terminal)
            return;
        whileModal.stop();
        const std::vector<TABarCodeScaner*> scanners = ChildrenOfType<TABarCodeScaner>(terminal);
        terminal->findChild<DateEdit*>("EDay")->SetValue(day);
        terminal->findChild<QComboBox*>("EShift")->setCurrentIndex(shift - 1);
        auto* list = terminal->findChild<ListViewBase*>("VList");
        for (int scan = 0; scan < 2 * Samples; ++scan) {
            QElapsedTimer clock;
            clock.start();
            scanners.front()->Dispatch(QString("%1.2").arg(scan % 2 == 0 ? worker : other));
            terminal->findChild<Command*>("BtnPrevious")->Execute();
            terminal->repaint();
            if (scan % 2 == 0) {
                samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
                rows = list->Count();
            }
        }
        terminal->QDialog::done(QDialog::Rejected);
    });
    whileModal.start(0);
    ExecuteWorkerTerminal();
    PrintFigure(name, Median(samples), qPrintable(QString("ms (%1 rows)").arg(rows)));
    return Median(samples);
}

// The transactions of a year of one source, from the choice of the source until they are shown: the cash box and the
// bank account in turn.
double MeasureSourceTransactions(const QString& name)
{
    const TDatabaseIdArray sources = SelectAll<TId>("select Id from paymentcode where Code in ('KASA','BANK')");
    if (sources.size() < 2)
        return 0;
    MenuOpeners[TMenuItem::PaymentDocs]();
    Window* list = FindWindowNamed("TAPaymentDocs");
    if (!list)
        throw Error("the transactions did not open");
    FillAndPaint(*list);
    auto* source = list->findChild<TAutoAdjust*>("ESource");
    std::vector<double> samples;
    int rows = 0;
    while (std::ssize(samples) < Samples) {
        QElapsedTimer clock;
        clock.start();
        source->SelectById(sources[samples.size() % 2]);
        rows = FillAndPaint(*list);
        samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    PrintFigure(name, Median(samples), qPrintable(QString("ms (%1 rows)").arg(rows)));
    CloseSingleWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Median(samples);
}

// The accounting export of the history's busiest month: every sales invoice and warehouse document of it, with a
// scheme for each amount of a domestic sale and for the value of every issue and receipt.
double MeasureBlockExport(const QString& name)
{
    if (!Exists("select Id from accountscheme")) {
        const auto account = [](const QString& code) {
            return OrThrow(InsertAccount({.Kind = int(TAccountKind::Fixed), .Code = code, .Name = code}));
        };
        const TId buyers = account("200"), sales = account("731"), vat = account("221"), cost = account("701");
        const auto scheme = [](TSchemeKind kind, int paramA, TValueKind what, TId debit, TId credit) {
            OrThrow(InsertAccountScheme(
                {.Kind = kind, .Params = {.ParamA = paramA}, .What = what, .Account1Id = debit, .Account2Id = credit}));
        };
        scheme(TSchemeKind::DomesticSale, GrossSchemeParam, TValueKind::Gross, buyers, 0);
        scheme(TSchemeKind::DomesticSale, int(TSchemeCategory::Goods), TValueKind::Net, 0, sales);
        scheme(TSchemeKind::DomesticSale, VatSchemeParam, TValueKind::Vat, 0, vat);
        for (const int category : {int(TSchemeCategory::RawMaterials), int(TSchemeCategory::Goods)}) {
            scheme(TSchemeKind::WZ, category, TValueKind::Value, cost, sales);
            scheme(TSchemeKind::PZ, category, TValueKind::Value, sales, cost);
        }
    }
    // The earliest of equally busy stretches, so that every run exports the same month.
    const TDay month = FirstDayOfMonth(SelectValue("select min(RegDate) from invoice group by RegDate div 31"
                                                   " order by count(*) desc,1 limit 1"));
    const TDay last = LastDayOfMonth(month);
    const auto ids = [&](const char* table) {
        return SelectAll<TId>("select Id from %s where RegDate between %d and %d", Sql::Trusted(table), month, last);
    };
    const BlockExportSelection selection{
        .Documents = ids("document"), .PurchaseInvoices = ids("exinvoice"), .SaleInvoices = ids("invoice")};
    qsizetype bytes = 0;
    std::vector<double> samples;
    while (std::ssize(samples) < 3)
        samples.push_back(Milliseconds([&] { bytes = OrThrow(BuildBlockExport(selection, "Dział", "")).Text.size(); }));
    PrintFigure(name, Median(samples),
                qPrintable(QString("ms (%1 documents, %2 purchase and %3 sales invoices, %4 MB)")
                               .arg(selection.Documents.size())
                               .arg(selection.PurchaseInvoices.size())
                               .arg(selection.SaleInvoices.size())
                               .arg(bytes / 1'000'000)));
    return Median(samples);
}

// "Eksportuj" of the sectioned text export over the month of the middle invoice: the invoices and their lines read,
// the file worked out and written.
double MeasureSectionedExport(const QString& name)
{
    const TDay day = SelectValue("select RegDate from invoice order by Id limit 1 offset %d",
                                 SelectValue("select count(*) div 2 from invoice"));
    const QTemporaryDir folder;
    std::vector<double> samples;
    std::size_t invoices = 0;
    while (std::ssize(samples) < 5) {
        QElapsedTimer clock;
        clock.start();
        const SectionedExport data = LoadSectionedExport(FirstDayOfMonth(day), LastDayOfMonth(day), "Bench");
        OrThrow(WriteFileAtomically(folder.filePath("eksport.epp"), WriteSectionedExport(data)));
        samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        invoices = data.Invoices.size();
    }
    PrintFigure(name, Median(samples), qPrintable(QString("ms (%1 invoices)").arg(invoices)));
    return Median(samples);
}

// A cost settlement of a year, traced back through every batch and production order its lines came from.
double MeasureCostSettlement(const QString& name, const std::function<SettlementResult(TDay from, TDay to)>& settle)
{
    const TDay last = SelectValue("select max(RegDate) from document");
    std::vector<double> samples;
    std::size_t items = 0;
    while (std::ssize(samples) < 3) {
        QElapsedTimer clock;
        clock.start();
        items = settle(last - 364, last).Rows.size();
        samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    PrintFigure(name, Median(samples), qPrintable(QString("ms (%1 items)").arg(items)));
    return Median(samples);
}

// The chains of production, five orders deep: the newest sale of a product that an order made, followed back through
// every level with "Rozwiń" ticked, from the tick until the list is painted; the receipt of the material that began
// the newest chains, followed forward to their sales; and the sale's guide, whose goods come from a PW.
void MeasureProductionChains(const QString& filter, Slowest& slowest)
{
    const QString origin = "Analizy/Identyfikacji_partii/Łańcuch/Pochodzenie_Rozwiń";
    const QString forward = "Analizy/Identyfikacji_partii/Łańcuch/Śledzenie";
    const QString guide = "Dokumenty/Magazyny/Łańcuch/Przewodnik";
    if (!origin.contains(filter) && !forward.contains(filter) && !guide.contains(filter))
        return;
    const TId sale = SelectValue("select max(F.Id) from flow F join document Q on Q.Id=F.DocumentId"
                                 " join detail L on L.Id=F.DetailId join flow S on S.Id=L.FlowId"
                                 " join document QS on QS.Id=S.DocumentId where Q.DocType=%d and QS.DocType=%d",
                                 TDocType::WZ, TDocType::PW);
    const TId receipt = SelectValue(
        "select max(L.FlowId) from flow F join documentcommision C on C.DocumentId=F.DocumentId"
        " join detail L on L.Id=F.DetailId join flow S on S.Id=L.FlowId join document QS on QS.Id=S.DocumentId"
        " where QS.DocType=%d and C.CommisionId in (select M.CommisionId from documentcommision M"
        " join flow P on P.DocumentId=M.DocumentId and P.Kind=0 join flow N on N.DetailId=P.DetailId and N.Kind=1"
        " join commisioncontent T on T.FlowId=N.Id)",
        TDocType::PZ);
    if (sale == 0 || receipt == 0)
        throw Error("the history has no chains of production");
    if (origin.contains(filter)) {
        std::vector<double> samples;
        int rows = 0;
        while (std::ssize(samples) < Samples) {
            QTimer whileModal;
            QObject::connect(&whileModal, &QTimer::timeout, [&] {
                Window* window = FindWindowNamed("TAAnalizeComeFrom");
                if (!window || !window->isVisible())
                    return;
                whileModal.stop();
                QElapsedTimer clock;
                clock.start();
                window->findChild<QCheckBox*>("BtnExpand")->click();
                rows = FillAndPaint(*window);
                samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
                window->QDialog::done(QDialog::Rejected);
            });
            whileModal.start(0);
            const std::size_t before = samples.size();
            ExecuteAnalizeComeFrom({sale});
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (samples.size() == before)
                throw Error("the origin of a line did not open");
        }
        PrintFigure(origin, Median(samples), qPrintable(QString("ms (%1 rows)").arg(rows)));
        slowest.Record(origin, Median(samples));
    }
    if (forward.contains(filter))
        slowest.Record(forward, MeasureOpening(forward, [&] { ExecuteAnalizeContented({receipt}); }));
    if (guide.contains(filter)) {
        const TId document = SelectValue("select DocumentId from flow where Id=%d", sale);
        slowest.Record(guide, MeasureOpening(guide, [&] { PrintDocumentGuide(document); }));
    }
}

} // namespace

void MeasureWindows(const QString& filter)
{
    const QTemporaryDir settings;
    UseSettingsFile(settings.filePath("varnel.ini"));
    BindAllEntries();
    // The computer's clock stands on the history's working day, so that the windows that start from the computer's
    // date open on the history's year whenever the bench runs.
    SetClock(QDateTime(ToDate(GetSystemDate()), QTime(12, 0)));

    std::vector<NamedItem> items;
    CollectItems(MainMenu(), {}, items);
    std::erase_if(items, [&](const auto& item) { return !item.first.contains(filter); });

    Slowest slowest;
    Slowest slowestStocktaking;
    for (const auto& [name, item] : items) {
        const double median = MeasureOpening(name, MenuOpeners[item]);
        const bool isStocktaking = item == TMenuItem::RemanentDesign || item == TMenuItem::RemanentDifferences;
        (isStocktaking ? slowestStocktaking : slowest).Record(name, median);
    }
    // Windows opened from another one, on a record of the history.
    const std::vector<std::pair<QString, std::function<void()>>> opened{
        {"Kartoteki/Zamówienia/Od_odbiorców/Składniki",
         [] { ExecuteOrderContain(SelectValue("select max(OrderId) from orderrequest")); }},
        {"Kartoteki/Zamówienia/Do_dostawców/Składniki",
         [] { ExecuteExOrderContain(SelectValue("select max(OrderId) from exorderrequest")); }},
        {"Kartoteki/Zapytania_ofertowe/Do_dostawców/Składniki",
         [] { ExecuteImOrderContain(SelectValue("select max(OrderId) from imorderrequest")); }},
        {"Kartoteki/Maszyny/Operacje",
         [] {
             ExecuteEngineOperations({TResourceKind::Engine, SelectValue("select min(Id) from engine")});
         }},
        {"Symbole_przerw", [] { PickBreakCode(0); }},
        {"Kartoteki/Zapytania_ofertowe/Od_odbiorców/Składniki",
         [] { ExecuteEmOrderContain(SelectValue("select max(OrderId) from emorderrequest")); }},
        {"Kartoteki/Zamówienia/Do_dostawców/Nagłówek",
         [] { EditExOrder(SelectValue("select max(Id) from exordercard")); }},
        // The supplier of every goods item, and the suppliers of one.
        {"Kontrahent/Ceny_Kody", [] { PickExKwant(FirstContractorId, 0, true); }},
        {"Kontrahent/Ceny_Kody/Edycja", [] { EditExKwant(FirstContractorId, 1); }},
        {"Indeks/Dostawcy", [] { PickIndexSupplier(1, 0); }},
        {"Kartoteki/Zlecenia/Szybka_produkcja",
         [] {
             ExecuteFastCommision(SelectValue("select min(M.Id) from commision M join commcode T on T.Id=M.CommCodeId "
                                              "where M.CloseDate=0 and M.AgentId<=0 and T.CommType in (0,3)"));
         }},
        {"Dokumenty/Faktury_zakupu/Faktura", [] { EditInvoiceEx(SelectValue("select max(Id) from exinvoice")); }},
        {"Dokumenty/Raporty_kasowe/Nowy",
         [] { ExecuteCashBoxReportEdit(SelectValue("select coalesce(min(Id),0) from paymentcode where CashBox=1")); }},
        // The newest payment, which settles 200 purchase invoices, one of its lines, and an invoice's history.
        {"Transakcje_kas_banków/Płatność", [] { EditPayment(SelectValue("select max(Id) from payment")); }},
        {"Transakcje_kas_banków/Płatność/Rozliczenie",
         [] {
             TPaymentList lines = LoadPaymentContent(SelectValue("select max(Id) from payment"));
             ExecutePaymentEdit(lines, 0, {.AgentId = FirstContractorId, .ValutId = GetBaseValutId()});
         }},
        {"Historia_płatności",
         [] {
             ExecutePaymentHistory("F/2", "PLN", {}, TSettledInvoice::Purchase,
                                   SelectValue("select min(InvoiceId) from paymentcontent where Which=1"));
         }},
        {"Dokumenty/Faktury_zakupu/WNT", [] { EditInvoiceUe(SelectValue("select max(Id) from ueinvoice")); }},
        {"Dokumenty/Faktury_zakupu/WNT/Intrastat",
         [] { ExecuteIntrastat(SelectValue("select max(Id) from ueinvoice")); }},
        // The last RPN, and a new correction of it with its lines to withdraw.
        {"Dokumenty/RPN",
         [] {
             EditDocRR(FindStockByType(TStockType::OPR),
                       SelectValue("select max(Id) from document where DocType=%d and Corect=0", TDocType::RPN));
         }},
        {"Dokumenty/RPN/Korekta",
         [] {
             EditDocRRQ(SelectValue("select max(Id) from document where DocType=%d and Corect=0", TDocType::RPN), true);
         }},
        // A new PPN planned from the card of the order with the most operations.
        {"Dokumenty/PPN/Automat",
         [] {
             static const TId order = SelectValue("select CommisionId from commisionrequest where Pmr in (1,2,3) "
                                                  "group by CommisionId order by count(*) desc limit 1");
             EditDocPRForCommision(FindStockByType(TStockType::OPR), order);
         }},
        // The worker panel of the worker with planned operations, as his badge opens it.
        {"Dokumenty/Terminal_-_Operacje_pracownika/Pracownik",
         [] { ExecuteWorkerPanelFor(SelectValue("select min(Id) from employer where Code like 'PRAC%%'")); }},
        // The verification of job cards on the day of the most executed lines.
        {"Dokumenty/Obsługa_kart_pracy_-_zbiorcza/Weryfikacja",
         [] {
             ExecuteOvermanKor(0, SelectValue("select DocDate from document where DocType=%d group by DocDate"
                                              " order by count(*) desc limit 1",
                                              TDocType::RPN));
         }},
        {"Księga_Przychodów_i_Rozchodów/Zapis",
         [] { EditBookEntry(SelectValue("select max(Id) from bookcontent"), TBookEventKind::Revenue, {}); }},
        {"Symbolika_zdarzeń_gospodarczych/Edycja", [] { EditBookEvent(SelectValue("select min(Id) from bookevent")); }},
        // The customer and supplier orders' states with every listed order ticked and its lines loaded.
        {"Analizy/Stanu_zamówień_odbiorców/Wszystkie",
         [] { TickAllOrders(TMenuItem::AnalizeReceivers, "TAAnalizeReceivers"); }},
        {"Analizy/Stanu_zamówień_do_dostawców/Wszystkie",
         [] { TickAllOrders(TMenuItem::AnalizeSuppliers, "TAAnalizeSuppliers"); }},
        // The material shortage of every open order, and the printout of incomplete issues of the fifty items most
        // required, as a message asks for it.
        {"Analizy/Produkcyjne/Braku_materiałów/Wszystkie",
         [] { TickAllOrders(TMenuItem::AnalizeStockMin, "TAAnalizeStockMin"); }},
        {"Analizy/Produkcyjne/Niekompletne_wydania/Powiadomienie",
         [] {
             static const QString items = IdArrayToText(SelectAll<TId>(
                 "select VocabularyId from commisionrequest group by VocabularyId order by count(*) desc limit 50"));
             MessageOpeners[TMessageKind::ProductionOrdersWaiting]("0|0|1|1|" + items);
         }},
        // The state and the feasibility that another workstation sent, of the thousand newest open orders.
        {"Analizy/Stanu_zamówień_odbiorców/Powiadomienie",
         [] { MessageOpeners[TMessageKind::CustomerOrderAnalysis](NewestOrdersMessage()); }},
        {"Analizy/Wykonalności_zamówień_odbiorców/Powiadomienie",
         [] { MessageOpeners[TMessageKind::OrderFeasibility](NewestOrdersMessage()); }},
        // The purchases of one supplier, and of one item bought from every supplier.
        {"Raporty/Historia_zakupów/Dostawca", [] { ExecuteAnalizePrice(FirstContractorId); }},
        // The documents of the supplier and of the customer with the most of them.
        {"Raporty/Dokumenty_kontrahentów/Dostawca",
         [] {
             ExecuteAnalizeAgent(MostDocumentsOf({TDocType::PZ, TDocType::WZZ}), true);
         }},
        {"Analizy/Rozliczeń/Kontrahent",
         [] {
             ExecuteAnalizePayments(
                 SelectValue("select AgentId from invoice group by AgentId order by count(*) desc limit 1"));
         }},
        {"Raporty/Dokumenty_kontrahentów/Odbiorca",
         [] {
             ExecuteAnalizeAgent(MostDocumentsOf({TDocType::WZ, TDocType::PZZ}), false);
         }},
        // The monthly charts of the year, of the item last sold and of the buyer last invoiced.
        {"Analizy/Sprzedaży/Struktura/Wykres",
         [] {
             ExecuteSellIndexView({.ItemId = SelectValue("select VocabularyId from invoicecontent order by Id desc"
                                                         " limit 1"),
                                   .From = FirstDayOfYear(GetSystemYear()),
                                   .Kinds = {TInvoiceType::FV}});
         }},
        {"Analizy/Sprzedaży/Wg_Kontrahentów/Wykres",
         [] {
             ExecuteSellAgentView({.From = FirstDayOfYear(GetSystemYear()),
                                   .BuyerId = SelectValue("select AgentId from invoice where InvoiceType=%d"
                                                          " order by Id desc limit 1",
                                                          TInvoiceType::FV),
                                   .Kinds = {TInvoiceType::FV}});
         }},
        {"Raporty/Historia_zakupów/Indeks",
         [] {
             const TId item = SelectValue("select F.VocabularyId from document Q join flow F on F.DocumentId=Q.Id"
                                          " where Q.DocType=%d limit 1",
                                          TDocType::PZ);
             MenuOpeners[TMenuItem::AnalizePrice]();
             if (Window* history = FindWindowNamed("TAAnalizePrice"))
                 history->findChild<ItemEdit*>("EItem")->SetValue(item);
         }},
        // The stock reports of the trade warehouse, from "Wykonaj" to the first page on the screen.
        {"Raporty/Stany_magazynowe/Wykonaj", [] { PrintStockStates({.StockId = StockOf(TStockType::HAN)}); }},
        {"Raporty/Stany_magazynowe/Wykonaj_na_dzień",
         [] {
             PrintStockStates({.StockId = StockOf(TStockType::HAN), .Date = GetSystemDate() - 100, .ExtraUnits = true});
         }},
        {"Raporty/Stany_magazynowe/Wykonaj_poziom_3",
         [] { PrintStockStatesGrouped({.StockId = StockOf(TStockType::HAN)}, TItemGrouping::Level3); }},
        {"Raporty/Obroty_dokumentów_wg_indeksów/Wykonaj",
         [] {
             PrintDocumentTurnover({.StockId = StockOf(TStockType::HAN),
                                    .From = FirstDayOfMonth(GetSystemDate()),
                                    .To = LastDayOfMonth(GetSystemDate())});
         }},
        {"Raporty/Obroty_dokumentów_wg_indeksów/Wykonaj_za_rok",
         [] {
             PrintDocumentTurnover({.StockId = StockOf(TStockType::HAN),
                                    .From = FirstDayOfYear(GetSystemYear()),
                                    .To = LastDayOfYear(GetSystemYear())});
         }},
        {"Raporty/Rozchody_za_okres/Wykonaj", [] { PrintOutflows(StockOf(TStockType::HAN), 365); }},
        // The order with the most lines issued to it.
        {"Analizy/Produkcyjne/Zlecenie_wydania_a_technologia",
         [] {
             ExecuteCommisionFlow(SelectValue("select CommisionId from commisioncontent group by CommisionId"
                                              " order by count(*) desc limit 1"));
         }},
        {"Analizy/Produkcyjne/Zlecenie_kontrola_wydań",
         [] {
             ExecuteAnalizeCommision(SelectValue("select CommisionId from commisioncontent group by CommisionId"
                                                 " order by count(*) desc limit 1"));
         }},
        // The settlement of what the order with the most issued lines got, and of what it delivered.
        {"Analizy/Rozliczenie_produkcji_-_rzeczywiste/Zlecenie_wydania",
         [] {
             static const TId order = SelectValue("select CommisionId from commisioncontent group by CommisionId"
                                                  " order by count(*) desc limit 1");
             ExecuteAnalizeSplitForCommision(2, order);
         }},
        {"Analizy/Rozliczenie_produkcji_-_rzeczywiste/Zlecenie_przyjęcia",
         [] {
             static const TId order = SelectValue("select CommisionId from commisioncontent group by CommisionId"
                                                  " order by count(*) desc limit 1");
             ExecuteAnalizeSplitForCommision(3, order);
         }},
        // The batch walks from the newest sale of bought goods back, and from the receipt line whose goods went out
        // on the most lines forward; the guide of the document with the most lines. Each is chosen once, outside what
        // is measured.
        {"Analizy/Identyfikacji_partii/Pochodzenie",
         [] {
             static const TId sale = SelectValue("select max(F.Id) from flow F join document Q on Q.Id=F.DocumentId"
                                                 " join detail L on L.Id=F.DetailId join flow S on S.Id=L.FlowId"
                                                 " join document QS on QS.Id=S.DocumentId"
                                                 " where Q.DocType=%d and QS.DocType=%d",
                                                 TDocType::WZ, TDocType::PZ);
             ExecuteAnalizeComeFrom({sale});
         }},
        {"Analizy/Identyfikacji_partii/Śledzenie",
         [] {
             static const TId receipt = SelectValue("select L.FlowId from detail L join flow F on F.DetailId=L.Id"
                                                    " group by L.FlowId order by count(*) desc limit 1");
             ExecuteAnalizeContented({receipt});
         }},
        {"Analizy/Identyfikacji_partii/Indeks",
         [] {
             static const TId item =
                 SelectValue("select F.VocabularyId from flow F join document Q on Q.Id=F.DocumentId"
                             " where Q.DocType=%d group by F.VocabularyId order by count(*) desc"
                             " limit 1",
                             TDocType::PZ);
             MenuOpeners[TMenuItem::AnalizePart]();
             if (Window* search = FindWindowNamed("TAAnalizePart"))
                 search->findChild<ItemEdit*>("EItem")->SetValue(item);
         }},
        {"Dokumenty/Magazyny/Przewodnik",
         [] {
             static const TId document = SelectValue("select DocumentId from flow group by DocumentId"
                                                     " order by count(*) desc limit 1");
             PrintDocumentGuide(document);
         }},
        {"Raporty/Zestawienie_zleceń/Wykonaj",
         [] {
             const TDay today = GetSystemDate();
             PrintCommisionList({.From = FirstDayOfMonth(today), .To = LastDayOfMonth(today)},
                                {.Range = "", .OpenClose = "aktywne oraz zamknięte", .Key = "wszystkie"});
         }},
        // What the orders opened this month consumed, from every warehouse.
        {"Analizy/Zużycie_wg_zleceń/Wg_dokumentów", [] { PrintIntakeByDocuments(MonthsConsumption()); }},
        {"Analizy/Zużycie_wg_zleceń/Zbiorowo", [] { PrintIntakeByOrders(MonthsConsumption()); }},
        {"Raporty/Stany_alarmowe_w_magazynach/Wykonaj",
         [] { PrintStockAlarms({.StockId = StockOf(TStockType::HAN), .Percent = 20}); }},
        // The journals of the trade warehouse over the whole year.
        {"Raporty/Dzienniki/Zestawienie_zbiorcze", [] { PrintDocumentSummary(YearOfTrade()); }},
        {"Raporty/Dzienniki/Zestawienie_dokumentów", [] { PrintDocumentList(YearOfTrade()); }},
        {"Raporty/Dzienniki/Dziennik_odchyleń", [] { PrintDeviationJournal(YearOfTrade()); }},
        {"Raporty/Dzienniki/Dziennik_materialowy_PZ", [] { PrintMaterialJournal(YearOfTrade(), TDocType::PZ, true); }},
        {"Raporty/Dzienniki/Wg_klucza_zlecenia_WZ",
         [] { PrintDocumentsByCommCode(YearOfTrade(), TDocType::WZ, true); }},
        {"Raporty/Dzienniki/Wg_grup_indeksów_WZ",
         [] { PrintDocumentsByItemGroup(YearOfTrade(), TDocType::WZ, true, TItemGrouping::Level3); }},
        {"Analizy/Magazynowe/Materiały_w_wyrobach/Wykonaj",
         [] { PrintMaterialsInProducts({.StockId = StockOf(TStockType::WYG)}); }},
        // Every product of the catalogue, one unit of each, through all the levels of its cards.
        {"Analizy/Kalkulacje/Koszty_wytworzenia_wyrobów/Wykonaj",
         [] { PrintManufacturingCost(EveryProduct(), {.Operations = true, .Expanded = true}, true); }},
        {"Analizy/Kalkulacje/Budżetowanie_zbiorcze/Wykonaj",
         [] { PrintCollectiveBudget(EveryProduct(), {.Operations = true}); }},
        // The windows that open with nothing chosen, on the busiest subject of the history: the receiver invoiced
        // most this year, the item with the most lines and the most open lots in the trade warehouse, and the product
        // whose card has the most lines.
        {"Raporty/Historia_sprzedaży/Odbiorca",
         [] {
             static const TId receiver = SelectValue("select I.PayAgentId from invoice I join invoicecontent F"
                                                     " on F.InvoiceId=I.Id where I.RegDate>=%d group by I.PayAgentId"
                                                     " order by count(*) desc limit 1",
                                                     FirstDayOfYear(GetSystemYear()));
             ExecuteInvoiceHistory(receiver);
         }},
        {"Analizy/Magazynowe/Historia_indeksu/Indeks",
         [] {
             static const TId item =
                 SelectValue("select F.VocabularyId from flow F join document Q on Q.Id=F.DocumentId"
                             " where Q.StockId=%d and Q.RegDate>=%d group by F.VocabularyId"
                             " order by count(*) desc limit 1",
                             StockOf(TStockType::HAN), FirstDayOfYear(GetSystemYear()));
             ExecuteIndexHistory(StockOf(TStockType::HAN), item);
         }},
        {"Analizy/Magazynowe/Stany_indeksów_wg_dostaw/Indeks",
         [] {
             static const TId item =
                 SelectValue("select N.VocabularyId from content N join detail L on L.ContentId=N.Id"
                             " where N.StockId=%d and L.Count>0 group by N.VocabularyId"
                             " order by count(*) desc limit 1",
                             StockOf(TStockType::HAN));
             ExecuteIndexContent(StockOf(TStockType::HAN), item);
         }},
        {"Analizy/Struktura_wyrobu/Wyrób",
         [] {
             static const TId product = SelectValue("select L.VocabularyId from limits L join limitcontent C"
                                                    " on C.LimitId=L.Id where L.Template=0 group by L.VocabularyId"
                                                    " order by count(*) desc limit 1");
             ExecuteLimitTreeShow(product, false);
         }},
        // The batch search on the item received under the most batches.
        {"Analizy/Identyfikacji_partii/Indeks_z_partiami",
         [] {
             static const TId item =
                 SelectValue("select VocabularyId from part group by VocabularyId order by count(*) desc limit 1");
             MenuOpeners[TMenuItem::AnalizePart]();
             if (Window* search = FindWindowNamed("TAAnalizePart"))
                 search->findChild<ItemEdit*>("EItem")->SetValue(item);
         }},
    };
    for (const auto& [name, open] : opened) {
        if (name.contains(filter))
            slowest.Record(name, MeasureOpening(name, open));
    }
    if (const QString name = "Okresowe/Eksporty/Faktury_sprzedaży"; name.contains(filter))
        slowest.Record(name, MeasureSectionedExport(name));
    if (const QString name = "Analizy/Rozliczenie_produkcji_-_rzeczywiste/Rok_sprzedaży"; name.contains(filter))
        slowest.Record(name,
                       MeasureCostSettlement(name, [](TDay from, TDay to) { return LoadSalesSettlement(from, to); }));
    if (const QString name = "Analizy/Rozliczenie_produkcji_-_rzeczywiste/Rok_produkcji"; name.contains(filter))
        slowest.Record(
            name, MeasureCostSettlement(name, [](TDay from, TDay to) { return LoadPeriodOutputSettlement(from, to); }));
    if (const QString name = "Analizy/Rozliczenie_produkcji_-_rzeczywiste/Magazyn_wyrobów"; name.contains(filter))
        slowest.Record(name, MeasureCostSettlement(
                                 name, [](TDay, TDay) { return LoadStockSettlement({StockOf(TStockType::WYG)}); }));
    // A window that another one opens: the sourcing of an order's line, on the line of the item most reserved.
    if (QString("Rezerwacja").contains(filter)) {
        if (const auto line = SelectOne<TId, TId>("select R.OrderId,R.VocabularyId from orderrequest R "
                                                  "order by R.VocabularyId=(select VocabularyId from reservationwait "
                                                  "group by VocabularyId order by count(*) desc limit 1) desc, "
                                                  "R.OrderId desc limit 1")) {
            const auto [orderId, itemId] = *line;
            std::vector<double> samples;
            Opening opening;
            while (std::ssize(samples) < Samples) {
                opening = OpenAndClose([&] { ExecuteReservationWait(itemId, orderId, TReservationMode::OrderNeed); });
                samples.push_back(opening.Milliseconds);
            }
            PrintFigure("Rezerwacja", Median(samples), qPrintable(QString("ms (%1 rows)").arg(opening.Rows)));
            slowest.Record("Rezerwacja", Median(samples));
        }
    }
    MeasureProductionChains(filter, slowest);
    if (QString("Przeliczanie").contains(filter))
        MeasureRecalculation();
    const QString blockExport = "Okresowe/Eksporty/Miesiąc";
    if (blockExport.contains(filter))
        slowest.Record(blockExport, MeasureBlockExport(blockExport));
    const QString terminal = "Terminal_zmianowy/Skan";
    if (terminal.contains(filter))
        slowest.Record(terminal, MeasureShiftTerminalScan(terminal));
    const QString transactions = "Dokumenty/Transakcje_kas_banków/Źródło";
    if (transactions.contains(filter))
        slowest.Record(transactions, MeasureSourceTransactions(transactions));
    const QString planning = "Dokumenty/Planowanie_operacyjne";
    if (planning.contains(filter))
        MeasurePlanningLineEdit(planning);
    // Held to two seconds rather than one.
    const QString fill = "Okresowe/Generator_zamówień_do_dostawców/Wypełnij";
    if (fill.contains(filter))
        PrintFigure("generator_fill_ms", MeasureGeneratorFill(fill), "ms");
    slowest.Print("slowest_window_ms");
    slowestStocktaking.Print("slowest_stocktaking_ms");
    PrintFigure("peak_mb", PeakMegabytes(), "MB");
}
