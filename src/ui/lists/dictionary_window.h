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
template <class T>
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

template <class T>
struct DictionaryWindows {
    DictionaryData<T> Data;
    // Load, Edit and Delete default to those of the data and the editor.
    ListSetup<T> List;
    DictionaryEditorSetup<T> Editor;
    // Those that open the list; the picker asks for the same.
    TRights ListRights = {};
    // Refinements of the list, such as details, made in its constructor.
    std::function<void(DictionaryList<T>&)> ExtendList = {};
    // List.Active marks the rows of the list only: the picker shows every row as one that may be picked.
    bool ActiveOutsidePicker = false;

    void Show() const
    {
        ShowSingleWindow(List.Name, [this] { return Build(); });
    }

    std::optional<T> Pick(TId current, RowFilter<T> filter = {}) const
    {
        const auto window = Build();
        return window ? window->Pick(current, std::move(filter)) : std::nullopt;
    }

    // The id 0 (the editor's NewId) adds a record. Gives the id of the saved record.
    std::optional<TId> Edit(TId id) const
    {
        if (!TACheckRights::Check(Editor.Rights))
            return std::nullopt;
        const auto editor = std::make_unique<DictionaryEditor<T>>(*this, id);
        return editor->ShowModal() ? std::optional(editor->Record.Id) : std::nullopt;
    }

private:
    std::unique_ptr<DictionaryList<T>> Build() const
    {
        return TACheckRights::Check(ListRights) ? std::make_unique<DictionaryList<T>>(*this) : nullptr;
    }
};

template <class T>
class DictionaryEditor : public RecordEditor<T> {
public:
    DictionaryEditor(const DictionaryWindows<T>& row, TId id)
        : RecordEditor<T>(row.Editor.Name, row.Editor.Caption, row.Editor.MinimumSize,
                          row.Data.Get(id).value_or(row.Editor.New(id)),
                          row.Editor.Writes.Insert ? row.Editor.Writes : row.Data.Writes, row.Editor.NewId)
    {
        if (const auto& heading = row.Editor.Heading)
            EditDialog::SetHeading(this->IsNew(), [this, heading] { return heading(this->Record); });
        else if constexpr (requires { &T::Code; })
            this->SetHeading(&T::Code);
        row.Editor.Form(*this);
    }
};

template <class T>
class DictionaryList : public ListWindow<T> {
public:
    explicit DictionaryList(const DictionaryWindows<T>& row) : ListWindow<T>(Setup(row, this))
    {
        if (row.ExtendList)
            row.ExtendList(*this);
    }

    using ListWindow<T>::AddDetails;
    using ListWindow<T>::VList;
    using ListWindowBase::FirstFocus;

private:
    static ListSetup<T> Setup(const DictionaryWindows<T>& row, DictionaryList* self)
    {
        ListSetup<T> setup = row.List;
        ListActions& actions = setup.Actions;
        if (!actions.Edit)
            actions.Edit = [&row](TId id) { return row.Edit(id); };
        if (!actions.Delete)
            actions.Delete = row.Data.Delete;
        if (!setup.Load)
            setup.Load = row.Data.Load;
        if (row.ActiveOutsidePicker)
            setup.Active = [self, active = setup.Active](const T& record) {
                return self->IsPicker() || active(record);
            };
        return setup;
    }
};
