// The window of a labour document: the order and what is still to book above, the document's lines below, and the
// road of "Rejestruj". A kind states how it differs as a `LabourShape`; its window derives to add its own panes.
#pragma once

#include "data/documents/document_header.h"
#include "data/production/labour_documents.h"
#include "ui/edit_dialog.h"
#include "ui/lists/list_view.h"

#include <optional>

class TAutoAdjust;

struct LabourShape {
    bool Correction = false; // Its lines withdraw lines of the corrected document; none is typed in.
    QString Name;
    QString Caption;
    TDocType DocType = TDocType::PPN;
    int LatestDays = 7; // The document date may lie so many days past today.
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

    // After any change of `Lines`.
    void LinesChanged(std::optional<int> focus = {});
    void ShowLines(std::optional<int> focus = {});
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
