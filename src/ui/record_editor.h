// The frame of a dialog that adds or changes one record with an `Id`: it holds the record, knows whether it is new, and
// saves it by inserting or updating.
#pragma once

#include "ui/edit_dialog.h"

#include <functional>

template <class Record>
struct RecordWrites {
    std::function<Result<TId>(const Record&)> Insert;
    std::function<Result<>(const Record&)> Update;
};

template <class T>
class RecordEditor : public EditDialog {
public:
    // `newId` is the id that a record has before it is first saved.
    RecordEditor(const QString& name, const QString& caption, QSize minimumSize, T record, RecordWrites<T> writes,
                 TId newId = 0)
        : EditDialog(name, caption, minimumSize), Record(std::move(record)), Writes(std::move(writes)), m_newId(newId)
    {
    }

    bool IsNew() const { return Record.Id == m_newId; }

    // The heading shows the field and is maroon over a new record.
    void SetHeading(QString T::*field)
    {
        EditDialog::SetHeading(IsNew(), [this, field] { return Record.*field; });
    }
    using EditDialog::SetHeading;

    T Record;
    // A form may replace them, where saving needs more than the record.
    RecordWrites<T> Writes;

protected:
    // Keeps the id of an inserted record; a refusal is shown by the frame, and the dialog stays open.
    Result<> Save() override { return IsNew() ? KeepId(Writes.Insert(Record), Record.Id) : Writes.Update(Record); }

private:
    TId m_newId;
};
