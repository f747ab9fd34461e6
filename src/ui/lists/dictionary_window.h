// A dictionary on the screen, stated as one row: its list, which is also its picker, and its editor. The row lives in
// the dictionary's window file, beside its data half, a Dictionary<T>:
//
//   const DictionaryWindows<Unit> Units{
//       .Data = UnitDictionary,
//       .List = {.Name = "TAUnits", .Caption = "Jednostki miary ...", .Columns = {...}, .Active = &Unit::Enabled},
//       .Editor = {.Name = "TAUnitEdit", .Caption = "Edycja jednostki miary ...", .Rights = UnitEditRights,
//                  .Form = [](DictionaryEditor<Unit>& editor) { ... editor.SetForm(...); }},
//   };
//
//   void ShowUnits() { Units.Show(); }
#pragma once

#include "data/dictionaries/dictionary.h"
#include "ui/lists/list_window.h"
#include "ui/record_editor.h"

// What the windows need of the data: a Dictionary<T> gives it all, a table of another sort names its functions.
template <class T>
struct DictionaryData {
    DictionaryData(const Dictionary<T>& data)
        : Get([&data](TId id) { return data.Get(id); }),
          Load([&data] { return data.List(); }), Writes{[&data](const T& record) { return data.Insert(record); },
                                                        [&data](const T& record) { return data.Update(record); }},
          Delete([&data](TId id) { return data.Delete(id); })
    {
    }
    DictionaryData(std::function<std::optional<T>(TId)> get, std::function<std::vector<T>()> load,
                   RecordWrites<T> writes, std::function<Result<>(TId)> remove)
        : Get(std::move(get)), Load(std::move(load)), Writes(std::move(writes)), Delete(std::move(remove))
    {
    }

    std::function<std::optional<T>(TId)> Get;
    std::function<std::vector<T>()> Load;
    RecordWrites<T> Writes;
    std::function<Result<>(TId)> Delete;
};

template <class T>
class DictionaryEditor;
template <class T, class Row = T>
class DictionaryList;

template <class T>
struct DictionaryEditorSetup {
    QString Name;
    QString Caption;
    QSize MinimumSize = {};
    TRights Rights = {};
    // The record that a new one starts from, when none has the id.
    std::function<T(TId id)> New = [](TId) { return T{}; };
    // The text of the heading; the record's Code unless given.
    std::function<QString(const T&)> Heading = {};
    // States the form and its rules, building the controls, which the form then owns.
    std::function<void(DictionaryEditor<T>&)> Form;
    // Replace those of the data, where saving needs more than the record.
    RecordWrites<T> Writes = {};
    TId NewId = 0;
};

// The list shows rows of its own type where the editor's records are more than the list needs.
template <class T, class Row = T>
struct DictionaryWindows {
    DictionaryData<T> Data;
    // Load, Edit and Delete default to those of the data and the editor.
    ListSetup<Row> List;
    DictionaryEditorSetup<T> Editor;
    // Those that open the list; the picker asks for the same.
    TRights ListRights = {};
    // Refinements of the list, such as details, made in its constructor.
    std::function<void(DictionaryList<T, Row>&)> ExtendList = {};
    // List.Active marks the rows of the list only: the picker shows every row as one that may be picked.
    bool ActiveOutsidePicker = false;
    // The rows that may be edited and deleted, where not all may.
    RowFilter<Row> Changeable = {};

    // Starts on the row `first`, in place of the one remembered.
    void Show(std::optional<TId> first = {}) const
    {
        ShowSingleWindow(List.Name, [this, first] { return Build(first); });
    }

    std::optional<Row> Pick(TId current, RowFilter<Row> filter = {}) const
    {
        const auto window = Build();
        return window ? window->Pick(current, std::move(filter)) : std::nullopt;
    }

    // The id 0 (the editor's NewId) adds a record. Gives the id of the saved record.
    std::optional<TId> Edit(TId id) const
    {
        if (!TACheckRights::Check(Editor.Rights))
            return std::nullopt;
        const auto editor = std::make_unique<DictionaryEditor<T>>(Editor, Data, id);
        return editor->ShowModal() ? std::optional(editor->Record.Id) : std::nullopt;
    }

    // An editor on a copy of the record `id`, which saving adds as a new one. Gives the id of the new record.
    std::optional<TId> Copy(TId id) const
    {
        if (!TACheckRights::Check(Editor.Rights))
            return std::nullopt;
        T copy = Data.Get(id).value_or(Editor.New(Editor.NewId));
        copy.Id = Editor.NewId;
        const auto editor = std::make_unique<DictionaryEditor<T>>(Editor, Data, std::move(copy));
        return editor->ShowModal() ? std::optional(editor->Record.Id) : std::nullopt;
    }

    // The list, not yet shown; null when refused.
    std::unique_ptr<DictionaryList<T, Row>> Build(std::optional<TId> first = {}) const
    {
        if (!TACheckRights::Check(ListRights))
            return nullptr;
        auto list = std::make_unique<DictionaryList<T, Row>>(*this);
        if (first)
            list->FirstFocus = first;
        return list;
    }
};

template <class T>
class DictionaryEditor : public RecordEditor<T> {
public:
    DictionaryEditor(const DictionaryEditorSetup<T>& setup, const DictionaryData<T>& data, TId id)
        : DictionaryEditor(setup, data, data.Get(id).value_or(setup.New(id)))
    {
    }
    DictionaryEditor(const DictionaryEditorSetup<T>& setup, const DictionaryData<T>& data, T record)
        : RecordEditor<T>(setup.Name, setup.Caption, setup.MinimumSize, std::move(record),
                          setup.Writes.Insert ? setup.Writes : data.Writes, setup.NewId)
    {
        if (const auto& heading = setup.Heading)
            EditDialog::SetHeading(this->IsNew(), [this, heading] { return heading(this->Record); });
        else if constexpr (requires { &T::Code; })
            this->SetHeading(&T::Code);
        setup.Form(*this);
    }

    // A part of the form that is not a control, kept as long as the dialog.
    template <class Part>
    Part& Keep(std::shared_ptr<Part> part)
    {
        m_parts.push_back(part);
        return *part;
    }

private:
    std::vector<std::shared_ptr<void>> m_parts;
};

template <class T, class Row>
class DictionaryList : public ListWindow<Row> {
public:
    explicit DictionaryList(const DictionaryWindows<T, Row>& row) : ListWindow<Row>(Setup(row, this))
    {
        if (row.ExtendList)
            row.ExtendList(*this);
    }

    using ListWindow<Row>::AddDetails;
    using ListWindow<Row>::Focused;
    using ListWindowBase::AddButton;
    using ListWindowBase::FirstFocus;
    using ListWindowBase::WithRow;

private:
    static ListSetup<Row> Setup(const DictionaryWindows<T, Row>& row, DictionaryList* self)
    {
        ListSetup<Row> setup = row.List;
        ListActions& actions = setup.Actions;
        if (!actions.Edit)
            actions.Edit = [&row](TId id) { return row.Edit(id); };
        if (!actions.Delete)
            actions.Delete = row.Data.Delete;
        if constexpr (std::is_same_v<T, Row>) {
            if (!setup.Load)
                setup.Load = row.Data.Load;
        }
        if (const RowFilter<Row>& changeable = row.Changeable)
            actions.CanEdit = actions.CanDelete = [self, changeable] { return changeable(self->Focused()); };
        if (row.ActiveOutsidePicker)
            setup.Active = [self, active = setup.Active](const Row& record) {
                return self->IsPicker() || active(record);
            };
        return setup;
    }
};
