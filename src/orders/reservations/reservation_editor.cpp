#include "orders/reservations/reservation_editor.h"

#include "data/dictionaries/warehouses.h"
#include "data/items/items.h"
#include "masterdata/items/item_editor.h"
#include "orders/reservations/reservation_objects.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"
#include "ui/rights_gate.h"

namespace {

constexpr qint64 MaxReservedCount = 999'999'999;
const QStringList PriorityNames{"Niski", "Średni", "Wysoki"};

// One object of the reservation: its kind, its symbol with the way to its editor, and its description.
struct ObjectRow {
    TLabel* Kind;
    TextEdit* Symbol;
    TLabel* Name;
};

class TAReservationWaitEdit : public RecordEditor<ReservationRow> {
public:
    explicit TAReservationWaitEdit(const ReservationRow& row)
        : RecordEditor("TAReservationWaitEdit", " Edycja oczekującej rezerwacji ...", {480, 0}, row,
                       {InsertReservation, UpdateReservation}),
          m_rights(TACheckRights::GetUserRights()), m_filledPriority(std::clamp(row.Priority, 0, 2))
    {
        BtnOk->SetCaption("Zapisz");
        SetForm(Column{
            Grid{
                {"Indeks", Row{FormItem(EIndex).Width(24), FormItem(CIndexName).Grow(), CUnit}},
                {"Źródło:", Row{CSource.Kind, FormItem(CSource.Symbol).Width(24), FormItem(CSource.Name).Grow()}},
                {"Przeznaczenie:",
                 Row{CConsumer.Kind, FormItem(CConsumer.Symbol).Width(24), FormItem(CConsumer.Name).Grow()}},
            },
            Row{Captioned("&Ilość", Bind(ECount, Record.Count)).Valid([this] { return Record.Count > 0; }), CCountUnit,
                Captioned("&Priorytet", EPriority).Visible([this] { return !FromStock(); }), Stretch{}},
            Captioned("&Uwagi", Bind(EInfo, Record.Info)),
        });
        ShowItem();
        ShowObjects();
        EPriority->SetValue(m_filledPriority);
        Watch(EPriority);
        EPriority->OnChange += [this] { ChangePriority(); };
    }

protected:
    // A new reservation may be saved as proposed, and dropped without a question.
    bool IsProposal() const override { return IsNew(); }

private:
    bool FromStock() const { return SourceKind(Record) == TReservationObject::Stock; }

    Result<> Save() override
    {
        Record.Priority = FromStock() ? StockReservationPriority : EPriority->Value();
        Record.Info = Record.Info.trimmed();
        return RecordEditor::Save();
    }

    void ShowItem()
    {
        const ItemLabel item = GetItem(Record.VocabularyId).value_or(Item{}).Label();
        EIndex->SetValue(item.Code);
        CIndexName->SetValue(item.Name);
        CUnit->SetValue(item.UnitCode);
        CCountUnit->SetValue(item.UnitCode);
    }

    void ShowObjects()
    {
        ShowObject(CSource, SourceKind(Record), SourceId(Record));
        ShowObject(CConsumer, ConsumerKind(Record), ConsumerId(Record));
    }

    static void ShowObject(const ObjectRow& row, TReservationObject kind, TId id)
    {
        const ReservationObjectView view = ViewObject(kind, id);
        row.Kind->SetValue(ObjectKindCaption(kind));
        row.Symbol->SetValue(view.Symbol);
        // Here a warehouse is named without its kind.
        const std::optional<Stock> stock = kind == TReservationObject::Stock ? GetStock(id) : std::nullopt;
        row.Name->SetValue(stock ? stock->Name : view.Name);
    }

    // A change of priority needs its right; somebody else may grant it for as long as the dialog is open.
    void ChangePriority()
    {
        if (m_changingBack || m_rights.Has(TRight::ReservationPriorities))
            return;
        if (TACheckRights::Check({TRight::ReservationPriorities})) {
            m_rights.Add(TRight::ReservationPriorities);
            return;
        }
        m_changingBack = true;
        EPriority->SetValue(m_filledPriority);
        m_changingBack = false;
    }

    ObjectRow MakeObjectRow(const QString& name, std::function<void()> open)
    {
        return {new TLabel("C" + name + "Kind"),
                new TextEdit("E" + name, {.FixedPitch = true, .ReadOnly = true, .Button = {.Click = std::move(open)}}),
                new TLabel("C" + name + "Name")};
    }

    TRights m_rights;
    int m_filledPriority;
    bool m_changingBack = false;

    TextEdit* EIndex =
        new TextEdit("EIndex", {.FixedPitch = true, .ReadOnly = true, .Button = {.Click = [this] {
                                                                          EditIndex({.ItemId = Record.VocabularyId});
                                                                          ShowItem();
                                                                      }}});
    TLabel* CIndexName = new TLabel("CIndexName");
    TLabel* CUnit = new TLabel("CUnit");
    ObjectRow CSource = MakeObjectRow("Source", [this] {
        OpenObject(SourceKind(Record), SourceId(Record), CommisionOpening::WithCard);
        ShowObjects();
    });
    ObjectRow CConsumer = MakeObjectRow("Consumer", [this] {
        OpenObject(ConsumerKind(Record), ConsumerId(Record), CommisionOpening::WithCard);
        ShowObjects();
    });
    QuantityEdit* ECount = new QuantityEdit("ECount", {.Max = MaxReservedCount});
    TLabel* CCountUnit = new TLabel("CCountUnit");
    TComboBox* EPriority = new TComboBox("EPriority", PriorityNames);
    TextEdit* EInfo = new TextEdit("EInfo");
};

bool IsComplete(const ReservationRow& row)
{
    return ConsumerId(row) > 0 && SourceId(row) > 0 && row.VocabularyId > 0;
}

} // namespace

bool NewReservation(TId& id, const ReservationRow& preset)
{
    if (!IsComplete(preset))
        return false;
    ReservationRow row = preset;
    row.Id = 0;
    const std::optional<TId> saved = RunEditor<TAReservationWaitEdit>(row);
    if (saved)
        id = *saved;
    return saved.has_value();
}

bool EditReservation(TId id)
{
    const std::optional<ReservationRow> row = id > 0 ? GetReservation(id) : std::nullopt;
    return row && IsComplete(*row) && RunEditor<TAReservationWaitEdit>(*row).has_value();
}
