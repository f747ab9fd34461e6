// The frame of the boards on which a foreman or planner gathers labour lines of open production orders in a work
// centre and registers them as documents, one per run of lines: planning, verification of planned loads and the
// foreman's panel. It holds the filters, the loads of employees and machines, the pending lines, the three sums, the
// dates of the documents and "Generuj"; a board states its rows, its columns, its runs and its registration.
#pragma once

#include "core/result.h"
#include "data/admin/number_series.h"
#include "data/dictionaries/work_load.h"
#include "data/production/labour_arithmetic.h"
#include "data/production/labour_documents.h"
#include "data/production/labour_lines.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/window.h"

#include <functional>
#include <unordered_map>

// The dates and the description that every document of one "Generuj" takes.
struct BoardDocumentDates {
    TDay RegDate = 0;
    TDay DocDate = 0;
    QString Info;
};

using BoardRegister = std::function<Result<TId>(const TPRList& run, const BoardDocumentDates& dates)>;

struct PendingBoardShape {
    QString Name;
    QString Caption;
    QString DateHint;       // "Generuj dokumenty ... z podaną datą", completed with "rejestracji" or "dokumentu"
    QString DocDateCaption; // "Data &Dokumentu" or "Data Dokumentu"
    QString InProgressHint; // of "Czas w toku"
    QString PendingCaption; // of the pending lines' sum
    QString PendingHint;
    QString RestCaption; // of the third sum
    QString RestHint;
    QString GenerateHint;
    StateKey Series; // whose start number "Generuj" makes sure of
    // Registers one run of pending lines; empty while the registration is not at hand, and "Generuj" stays disabled.
    BoardRegister Register;
    // Whether two pending lines, sorted by `RunOrder`, go into one document.
    std::function<bool(const TPRItem&, const TPRItem&)> SameRun;
    std::function<bool(const TPRItem&, const TPRItem&)> RunOrder;
    TDocType NotifiedType = TDocType::PPN;
    bool Notifies = true;
    // The board books the work of one day, "&W dniu", in place of the order and end-date filters: its documents are
    // dated on that day, and no day after today is accepted.
    bool OneDay = false;
    QString InlineCaption = "Czas w toku"; // of the first sum
    QString InfoHint = "Generuj dokumenty  z podanym opisem";
    bool RestBeforePending = false; // the third sum stands before the pending lines' one
    int PendingRowKind = 2;         // the row kind of the pending lines
    // The registration date may not lie before the working date, which another workstation may have moved on since
    // the board took it: the date's button takes it again.
    bool RegDateNotBehind = false;
    QSize MinimumSize{800, 420};
};

using LabourRegister = Result<TId> (*)(const LabourDocument& document);
// The two ways a board cuts its pending lines into documents of the operations' warehouse: one labour document of
// `kind` per production order, or one correction per order and corrected document, whose lines withdraw what they
// carry.
BoardRegister DocumentPerOrder(TDocType kind, LabourRegister registers);
BoardRegister CorrectionPerDocument(TDocType kind, LabourRegister registers);
bool SameOrder(const TPRItem& a, const TPRItem& b);
bool ByOrder(const TPRItem& a, const TPRItem& b);
bool SameOrderAndDocument(const TPRItem& a, const TPRItem& b);
bool ByOrderAndDocument(const TPRItem& a, const TPRItem& b);

// The load of an employee or a machine: what is stored plus what the board's pending lines add (or withdraw).
TSeconds BoardLoad(const TChargeNodeList& loads, TId id);
// The same where the board's lines are withdrawals: what stands once they are withdrawn.
TSeconds StandingLoad(const TChargeNodeList& loads, TId id);
TChargeNodeItem* FindLoad(TChargeNodeList& loads, TId id);

// The list of the loads of employees or machines: code, name, the stored load, the board's own and the two together
// (`sign` -1 where the board's lines are withdrawals). Time columns are empty unless above 0; `rest` is shown only
// beside a stored load where `restNeedsStored`.
struct LoadColumns {
    QString Stored;
    QString Pending;
    QColor PendingColor;
    QString Rest;
    int Sign = 1;
    bool RestNeedsStored = false;
    bool InfoBackground = false;
};
ListView<TChargeNodeItem>* NewLoadList(const LoadColumns& columns);
// Shows the employees' or the machines' loads in the list, titled accordingly.
void ShowLoadList(ListView<TChargeNodeItem>* list, bool employers, const TChargeNodeList& loads);

// The leading columns of a board's lines: the order, named by `order`, its card step and the operation, sorted so
// that each order's steps come in card order.
ColumnsOf<TPRItem> OrderStepColumns(const std::function<QString(const TPRItem&)>& order);
// The columns of booked work after the leading ones: its detail operations, defects, defect code and time.
// `sign` gives withdrawn rows a negative count.
ColumnsOf<TPRItem> ExecutedWorkColumns(const std::function<int(const TPRItem&)>& sign);
// The detail operations still to do of a planned row, and their norm time; `hint` is that of the first.
ColumnsOf<TPRItem> InProgressColumns(const QString& hint, const QString& timeHint);

// The orders that a board's lines name, read once per reload.
class OrderCaptions {
public:
    void Read(std::initializer_list<const TPRList*> lists);
    QString Number(const TPRItem& row) const;
    QString ProductName(const TPRItem& row) const;

private:
    std::unordered_map<TId, PlanningOrder> m_orders;
};

// "TPZ" or "OPZ" for a line that counts once per order, whether its unit is a time or not.
QString TpzText(const TPRItem& row);
// That text as a column, in the fixed-pitch font of the boards' figures and codes.
ColumnOf<TPRItem> TpzColumn(const QString& caption);
// "*": the up-right arrow of `PlanState` 1 (too much, or outside the card), the down-right one of 2 (some left).
ColumnOf<TPRItem> MarkColumn();
// Rows of kind 1, still to plan or assign, bold navy; pending rows of kind 2 bold italic green.
CellStyle PendingRowStyle(const TPRItem& row);
// A row's look in the first `count` columns only, where the resources' codes are to stay plain.
void StyleLeadingColumns(ColumnsOf<TPRItem>& columns, int count, CellStyle (*style)(const TPRItem&));

class PendingLinesBoard : public Window {
public:
    explicit PendingLinesBoard(PendingBoardShape shape);

    // Chooses the order and keeps the filters from changing it.
    void LockToOrder(TId commisionId);
    bool HasOrder(TId commisionId);

protected:
    // The rows to show, built from the filters and the pending lines; sums are set by the board.
    virtual TPRList BuildRows() = 0;
    // Fills the sums after the rows are built.
    virtual void ShowSums(const TPRList& rows) = 0;
    // Called once before the first show with the board's own controls in place; returns the whole form.
    virtual FormItem Form() = 0;

    // Reads the database again: loads, orders and lines. Focuses the pending line `focusPending`, or follows the
    // board's rule for -1. Every change of the pending lines runs it, so that work booked elsewhere shows at once.
    void Reload(int focusPending = -1);
    // Reads at one moment that connections beside may join (core/sql/one_moment.h): it only reads and sets members.
    virtual void ReadDatabase() {}
    virtual int RowToFocus(const TPRList& rows, int focusPending, int focusedBefore) const;

    // The text of "&Gniazdo", whether or not an open order's work centre is called so.
    WorkCentre Centre() const { return ParseWorkCentre(ESlot->text()); }
    TId ChosenOrder() const { return ECommision->Value(); }
    TDay EndDate() const { return EEndDate->Value(); }
    const TPRItem* FocusedRow() const { return VList->Focused(); }
    bool IsReloadPending() const { return m_reload->IsPending(); }
    void AddPendingLoad(const TPRItem& line, int sign);
    // The dialog that completes pending line `index`, `proposed` for one just appended; true when it was saved.
    virtual bool BookPending(int, bool) { return false; }
    // Takes a pending line's own share out of the loads before its dialog opens again.
    virtual void TakeOutLoad(const TPRItem& line) { AddPendingLoad(line, -1); }
    // Appends the line and books it; it stays only when saved.
    void AddPending(TPRItem line, QWidget* focusAfter);
    // The focused pending line booked again, or withdrawn.
    void EditPending();
    void WithdrawPending();
    // On a board of withdrawals: the focused row of `copiedKind` marked for withdrawal (once), or the withdrawal
    // that a row of `withdrawnKind` shows taken back.
    void ToggleWithdrawal(int withdrawnKind, int copiedKind);
    bool RegDateIsValid() const;
    bool DatesAreValid() const;
    void SetSum(TextEdit* edit, TSeconds seconds, bool showZero = false);
    bool CanClose() override;
    void Generate();
    // Asked before the registration is confirmed; a board that needs more than the confirmation says no here.
    virtual bool MayGenerate() { return true; }
    // After a registration, with the numbers of the registered documents.
    virtual void Generated(const QStringList& numbers);
    // Reads the database again after `delayMs`, once the user has stopped changing the filters.
    void FilterChanged(int delayMs);

    PendingBoardShape Shape;
    TPRList Pending;
    TChargeNodeList EmployerLoads;
    TChargeNodeList EngineLoads;

    TAutoAdjust* ESlot;
    DateEdit* EEndDate = new DateEdit("EEndDate");
    TAutoAdjust* ECommision;
    ListView<TPRItem>* VList = nullptr;
    TextEdit* EEndInlineSum = new TextEdit("EEndInlineSum", {.Chars = 10, .AlignRight = true, .Info = true});
    TextEdit* EEndNewestSum = new TextEdit("EEndNewestSum", {.Chars = 10, .AlignRight = true, .Info = true});
    TextEdit* EEndWaitingSum = new TextEdit("EEndWaitingSum", {.Chars = 10, .AlignRight = true, .Info = true});
    DateEdit* ERegDate;
    DateEdit* EDocDate = new DateEdit("EDocDate");
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 255});
    Command* BtnOk;

    // The filters, the dates and the sums as the boards lay them out.
    FormItem FilterRow();
    FormItem DatesRow();
    FormItem SumsRow(const FormItem& before = {});
    void SetLines(ListView<TPRItem>* list);

private:
    // Shows the rows again from what is already read.
    void Rebuild(int focusPending);
    void ChangeWorkingDate();

    Timer* m_reload;
    TDay m_workingDate = 0; // as the last reload read it
    int m_focusAfterReload = -1;
    bool m_loaded = false; // read at least once: a board loaded before it is shown needs no first reload
};
