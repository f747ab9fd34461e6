// The window of a labour document: the order and what is still to book above, the document's lines below, and the
// road of "Rejestruj". A kind states how it differs as a `LabourShape`; its window derives to add its own panes.
#pragma once

#include "data/dictionaries/work_load.h"
#include "data/documents/document_header.h"
#include "data/production/labour_documents.h"
#include "data/production/order_symbols.h"
#include "ui/command.h"
#include "ui/edit_dialog.h"
#include "ui/lists/list_view.h"

#include <optional>

class TAutoAdjust;
class Command;

// The lines that a document takes its own from, above its line list, showing what is open of each; those taken
// already have their code bold. Planned lines show what stands of them instead, and the hint tells how many products
// the open quantity stands for.
ListView<TPRItem>* LabourSourceList(std::function<bool(const TPRItem&)> taken, bool plannedLines = false);
// "&Wstaw": the focused source line into a new document.
CommandInfo LabourDropCommand(Predicate isNew, const ListView<TPRItem>* source, std::function<void()> take);

// How a line was planned: by the card or outside it, its norm time, mode, products and resources.
QString LabourLineHint(const TPRItem& line);

// The loads that registered documents hold of employees or machines, with those of the window's own lines added.
class LoadBook {
public:
    void Reload(TChargeNodeList nodes);
    void Add(TId id, TSeconds seconds);
    TSeconds Of(TId id) const;

private:
    TChargeNodeList m_nodes;
};

struct LabourShape {
    bool Correction = false; // Its lines withdraw lines of the corrected document; none is typed in.
    QString Name;
    QString Caption;
    QSize MinimumSize;
    TDocType DocType = TDocType::PPN;
    int LatestDays = 7; // The document date may lie so many days past today.
    // The orders offered, and those that the chooser accepts.
    TCommTypes OrderKinds = AllCommTypes;
    TCommTypes PickedKinds = AllCommTypes;
    bool OpenOrClosedOrders = false; // The order's menu switches a new document to the closed orders and back.
    bool AddsLines = true;           // Lines outside the source list may be added.
    bool UnlinksEmployee = false;    // Saving a registered document's date and description drops its employee.
    std::function<TPRList(TId documentId)> LoadLines;
    std::function<Result<TId>(const LabourDocument&)> Register;
};

// A line as the list shows it.
struct LabourRow {
    TPRItem Line;
    int Position = 0;
    TMoney Value = 0;
    bool LacksEngine = false; // A machine is needed and none is chosen.
    bool LacksPrice = false;  // The price is not above 0, and 0 is not accepted.
    bool Valid = true;        // The line may be registered as it stands.
    QString Hint;
};

class LabourDocumentWindow : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsView, TRight::DocumentsEdit};

    // A new correction is asked for by the document that it corrects.
    LabourDocumentWindow(TId stockId, TId documentId, LabourShape shape, TId correctedId = 0);

    DocumentHeader Record;
    TPRList Lines;

protected:
    bool IsNew() const { return Record.Id == 0; }
    TId CommisionId() const { return Record.CommisionId; }

    // For the constructor, above the line list.
    void AddToOrderRow(const FormItem& item) { m_orderRow.push_back(item); }
    void SetSourcePane(const FormItem& pane) { m_sourcePane = pane; }

    // The order has changed on a new document; the lines are already empty.
    virtual void OrderChanged() {}
    // "Dodaj" and "Edytuj": the line dialog; `index` -1 appends.
    virtual bool ChangeLine(int index) = 0;
    virtual bool CanAddLines() const { return IsNew() && CommisionId() != 0 && !m_shape.Correction; }
    // Marks, validity and hints, before the lines are shown.
    virtual void DescribeLines(std::vector<LabourRow>&) {}
    // A registered document whose date may not change.
    virtual bool DocDateFixed() const { return false; }
    // Where the work begins as the window opens: a new document chooses its order, a registered one shows its lines.
    virtual QWidget* OpeningFocus() const;

    // After any change of `Lines`.
    void LinesChanged(std::optional<int> focus = {});
    void ShowLines(std::optional<int> focus = {});
    // A source line taken over: line `index` edited again, or, at -1, `fresh` appended and edited, and dropped again
    // when the dialog is cancelled.
    void TakeOver(int index, const TPRItem& fresh);
    ListView<LabourRow>* const VList;
    TAutoAdjust* const ECommision;

private:
    FormItem OwnerField();
    void BuildForm();
    void ChangeWorkingDate();
    void AddLines();
    void DeleteLine();
    void Print();

    Result<> Save() override;
    void AfterSave() override;

    const LabourShape m_shape;
    FormItems m_orderRow;
    std::optional<FormItem> m_sourcePane;
    TMoney m_sum = 0;
    bool m_justRegistered = false;
};

// A correction: takes back the lines of the corrected document that are still open, each whole.
class LabourCorrectionWindow : public LabourDocumentWindow {
public:
    // `openLines` gives those of the corrected document.
    LabourCorrectionWindow(TId id, TId correctedId, LabourShape shape,
                           const std::function<TPRList(TId documentId)>& openLines);

protected:
    bool ChangeLine(int) override { return false; }
    void DescribeLines(std::vector<LabourRow>& rows) override;
    // A new correction begins with the lines that it may take over, so that "Wstaw" takes the first at once.
    QWidget* OpeningFocus() const override;

private:
    int LineOf(TId id) const;
    void TakeLine();

    ListView<TPRItem>* VOther;
    Command* BtnDrop;
};
