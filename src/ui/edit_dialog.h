// The frame of a dialog that changes one record: it tracks unsaved changes, offers saving only while every caption is
// valid, and asks before changes are dropped.
#pragma once

#include "core/result.h"
#include "core/types.h"
#include "ui/controls.h"
#include "ui/window.h"

// How a dialog differs from the frame's way.
struct EditDialogShape {
    // Closing without saving asks whether to save unsaved changes; a line dialog whose caller keeps the line as it
    // was on a cancel may drop them without a word.
    bool AsksToSave = true;
};

class EditDialog : public Window {
public:
    EditDialog(const QString& name, const QString& caption, QSize minimumSize = {}, EditDialogShape shape = {});

    // The heading, the fields, and a button row that ends with BtnOk and BtnCancel. A window of another shape calls
    // SetLayout instead.
    void SetForm(const FormItem& fields, const FormItems& otherButtons = {});
    // The heading follows the text, and is maroon over a new record. Without this call there is none.
    void SetHeading(bool isNew, std::function<QString()> text);
    // The same for a heading that turns maroon and back as the condition does.
    void SetHeading(Predicate isNew, std::function<QString()> text);
    // For a heading that shows a code.
    void ShowHeadingInFixedPitch();
    // For a dialog that the user cannot resize: it keeps the size that its form asks for. After SetForm.
    void FixSize();

    // Shows the field in the control, and from then on writes every change back to it and marks the dialog
    // modified. Bind before adding other handlers, and they will find the field up to date.
    template <typename Control, typename Field>
    Control* Bind(Control* control, Field& field)
    {
        const auto show = [control, &field] {
            control->SetValue(static_cast<decltype(control->Value())>(field));
            // A text that the edit turns to upper case, such as an offered symbol, is kept as it is shown.
            if constexpr (requires { control->KeepsUpperCase(); })
                if (control->KeepsUpperCase())
                    field = static_cast<Field>(control->Value());
        };
        show();
        m_showFields.push_back(show);
        control->OnChange += [this, control, &field] {
            if (!m_showingRecord)
                field = static_cast<Field>(control->Value());
        };
        return Watch(control);
    }

    // Marks the dialog modified whenever the control changes after the dialog has appeared.
    template <typename Control>
    Control* Watch(Control* control)
    {
        control->OnChange += [this] { NoteChange(); };
        return control;
    }

    // Shows the bound fields again, after the program has changed the record.
    void ShowRecord();

    bool IsModified() const { return m_modified; }
    void MarkModified();
    void ResetModified();
    // Offers to save unsaved changes; false when the user wants to go on editing, or saving failed.
    bool QuerySaveChanges();

    Command* const BtnOk;
    Command* const BtnCancel;

protected:
    // A refusal is shown as an error and the dialog stays open; Refuse({}) stays without a word.
    virtual Result<> Save() = 0;
    // After a successful Save: closes with OK.
    virtual void AfterSave();
    // Whether the data are complete enough to save: every caption is valid.
    virtual bool CanSave() const;
    // Whether the data may be saved as they stand, though dropping them needs no question.
    virtual bool IsProposal() const { return false; }
    // Asks QuerySaveChanges, unless the shape drops unsaved changes.
    bool CanClose() override;

    // For a Save that inserts: keeps the new id, or passes the refusal on.
    static Result<> KeepId(const Result<TId>& inserted, TId& id);

private:
    void NoteChange();
    void SaveChanges();

    const EditDialogShape m_shape;
    TLabel* m_heading;
    std::vector<std::function<void()>> m_showFields;
    bool m_modified = false;
    bool m_showingRecord = false;
};
