// The frame of every warehouse document window. With a shape alone it is the window of a typed issue or receipt; other
// windows derive from it and override its hooks. See docs/document-windows.md.
#pragma once

#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"
#include "warehouse/document_kinds.h"
#include "warehouse/frame/document_shape.h"

// A line as the list shows it.
struct ShownLine {
    TFlowItem Line;
    bool Priced = false;   // A new issue has no price yet.
    TQuantity Missing = 0; // Above 0 marks the quantity.
    Icon Mark = Icon::None;
    QString Hint = {};
};

class DocumentWindow : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsView, TRight::DocumentsEdit};

    DocumentWindow(const DocumentRequest& request, DocumentShape shape);

    // The document with its lines. It follows the header's edits; `Id` is 0 until it is registered.
    DocumentHeader Record;

protected:
    DocumentWindow(DocumentHeader document, DocumentShape shape);

    bool IsNew() const { return Record.Id == 0; }

    // For the constructor; the form is built when the window first shows.
    TAutoAdjust* AddField(const HeaderField& field);
    void AddToHeader(const FormItem& item);
    // Below the header's own row.
    void AddRow(const FormItem& row);
    Command* AddButton(CommandInfo info);
    // Available lines of another type. The window then overrides `ReloadOther` and `TakeOther`.
    void SetOtherList(ListViewBase* list);
    // Keeps the edit read-only while the condition holds.
    static void LockWhen(TPanelEdit* edit, Predicate condition);

    // The edit of a header field.
    TAutoAdjust* EditOf(TId TDocument::*link) const;
    void ShowLines(std::optional<int> focus = {});
    // After any change of `Record.Lines`.
    void LinesChanged(std::optional<int> focus = {});
    // Opens the line dialog on a line, or on the proposal for `NewLine`, and keeps what it saves.
    bool ChangeLine(int index, const TFlowItem& proposal = {});

    // The warehouse or a field that is tied to the lines has changed on a new document; also at its start.
    virtual void HeaderChanged() { ReloadOther(); }
    virtual void ReloadOther();
    virtual TFlowList LoadOther() { return {}; }
    // "Wstaw": edits the line that was taken from the focused available one, or else a new one.
    virtual void TakeOther();
    virtual TFlowItem LineFrom(const TFlowItem& other) const { return other; }

    // "Dodaj": adds lines until the dialog is cancelled.
    virtual void AddLines();
    virtual bool CanAddLines() const;
    virtual bool CanChangeLines() const { return IsNew(); }
    virtual std::optional<TFlowItem> EditLine(int index, const TFlowItem& line);
    virtual TypedCurrency Currency() const { return {m_baseValut}; }
    // The last word on prices, marks and hints before the lines are shown.
    virtual void DescribeLines(std::vector<ShownLine>&) const {}

    virtual Result<RegisteredDocument> Register() { return Shape.Register(Record); }
    // The window shows the document that it has just registered, and has printed it.
    virtual void AfterRegistration(const RegisteredDocument&) {}
    void AfterSave() override;
    virtual void Print();
    // May give "Drukuj" a menu, and add to the menu of the lines.
    virtual void CompleteCommands(Command& /*print*/, CommandList& /*linesMenu*/) {}

    const DocumentShape Shape;
    ListView<ShownLine>* const VList;

private:
    void BuildForm();
    FormItem TitleRow();
    FormItem ListsPane();
    FormItem FooterRow();
    FormItem ButtonRow();
    ListView<TFlowItem>* MakeOtherList();

    void FollowHeader(const TAutoAdjust* changed, LineTie tie);
    std::vector<TQuantity> LoadMissingCounts() const;
    int LineTakenFrom(const TFlowItem& other) const;
    bool HasFocusedNewLine() const { return CanChangeLines() && VList->HasFocusedRow(); }
    void DeleteLine();
    void ChangeWorkingDate();
    void Export();

    Result<> Save() override;

    struct Field {
        HeaderField Info;
        TAutoAdjust* Edit;
    };

    const CodeName m_baseValut;
    std::vector<Field> m_fields;
    FormItems m_header;
    FormItems m_rows;
    FormItems m_buttons;
    ListViewBase* m_otherList = nullptr;
    ListView<TFlowItem>* m_otherLines = nullptr; // The same list, when it is the frame's own.
    std::optional<RegisteredDocument> m_justRegistered;
    TMoney m_sum = 0;
};

// The header and lines of a registered document. Raises when there is none.
DocumentHeader LoadDocument(TId id, LineLoader loadLines);

// Makes a window of this class and shape the one that opens the kind.
template <class W = DocumentWindow, class WindowShape>
void BindDocument(TDocType docType, const WindowShape& shape)
{
    DocumentKinds[docType].Open = [shape](const DocumentRequest& request) { return RunEditor<W>(request, shape); };
}
