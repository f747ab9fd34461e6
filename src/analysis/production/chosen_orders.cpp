#include "analysis/production/chosen_orders.h"

#include "analysis/production/order_picker.h"
#include "ui/layout.h"
#include "ui/open_window.h"

#include <unordered_set>

namespace {

ColumnsOf<TCommisionListRow> OrderColumns()
{
    using Row = TCommisionListRow;
    const auto product = [](const Row& row) { return row.Item.Id != 0; };
    return {
        Col::Code("KL.", &Row::KeyCode).ThenBy(&Row::OrderNumber),
        Col::Text("Numer", [](const Row& row) { return QString::number(row.OrderNumber).rightJustified(6, '0'); })
            .Right(),
        Col::Text("Opis", &Row::OrderCode),
        Col::Code("Indeks", [](const Row& row) { return row.Item.Code; }).Pixels(166),
        Col::Quantity("Ilość", &Row::Count).OnlyIf(product),
        Col::Quantity("Wyk.", &Row::Done).OnlyIf(product),
        Col::Date("Data Otw.", &Row::RegDate),
        Col::Date("Termin", [](const Row& row) { return std::max<TDay>(row.EndDate, 0); }),
        Col::Date("Data Zamk.", [](const Row& row) { return std::max<TDay>(row.CloseDate, 0); }),
        Col::Text("Dok", [](const Row& row) { return row.HasDocuments ? QString("*") : QString(); }).Tight(),
        Col::Code("Wykonawca", &Row::AgentCode),
    };
}

} // namespace

ChosenOrders::ChosenOrders(Window& window, const QString& caption)
    : EList(window.Remember(new ListView<TCommisionListRow>("EList", OrderColumns()))),
      BtnAdd(new Command(this, {.Name = "BtnAdd",
                                .Caption = "Dodaj",
                                .Key = Qt::Key_Insert,
                                .Icon = Icon::Add,
                                .Hint = "Deklaracja zleceń do analizy",
                                .Run = [this] { Change(true); }})),
      BtnDelete(new Command(this, {.Name = "BtnDelete",
                                   .Caption = "Usuń",
                                   .Key = Qt::Key_Delete,
                                   .Icon = Icon::Delete,
                                   .Hint = "Usuwanie zleceń z analizy",
                                   .Run = [this] { Change(false); }}))
{
    FillWidget(this, Captioned(caption, EList).Warn([this] { return m_ids.empty(); }).Grow());
    SetPopupMenu(EList, {BtnAdd, BtnDelete});
}

// The orders are taken once their rows are read, so that a failed read leaves the list as it was shown.
void ChosenOrders::SetIds(const TDatabaseIdArray& ids)
{
    std::vector<TCommisionListRow> rows = LoadCommisionListRows(ids);
    m_ids = ids;
    EList->SetRows(std::move(rows));
    OnChange();
}

// Orders already listed are not added again, and orders not listed are not removed; the others keep their order.
void ChosenOrders::Change(bool add)
{
    TDatabaseIdArray picked;
    if (PickCommisionList(add, picked)) {
        TDatabaseIdArray ids = m_ids;
        if (add) {
            std::unordered_set<TId> listed(ids.begin(), ids.end());
            for (const TId id : picked)
                if (listed.insert(id).second)
                    ids.push_back(id);
        } else {
            const std::unordered_set<TId> removed(picked.begin(), picked.end());
            std::erase_if(ids, [&](TId id) { return removed.contains(id); });
        }
        SetIds(ids);
    }
    FocusControl(EList);
}

namespace {

class TACommisionChoise : public Window {
public:
    static constexpr TRights RequiredRights = TRight::ProductionAnalyses;

    explicit TACommisionChoise(const TDatabaseIdArray& ids)
        : Window("TACommisionChoise", " Wybierz liste zleceń ...", {560, 200})
    {
        SetFirstSize({960, 420});
        SetLayout(Column{
            FormItem(VOrders).Grow(),
            Buttons{VOrders->BtnAdd, VOrders->BtnDelete, Stretch{},
                    AddAcceptCommand([this] { return !VOrders->IsEmpty(); })},
        });
        OnFirstShow += [this, ids] {
            VOrders->SetIds(ids);
            FocusControl(VOrders->EList);
        };
    }

    ChosenOrders* const VOrders = new ChosenOrders(*this, "&Zlecenia");
};

} // namespace

bool PickCommisionIdsFor(TDatabaseIdArray& ids, QString& text, QString& hint)
{
    const auto chooser = RunModal<TACommisionChoise>(ids);
    if (!chooser)
        return false;
    QStringList numbers;
    for (const TCommisionListRow& row : chooser->VOrders->ShownRows())
        numbers.push_back(row.Number);
    ids = chooser->VOrders->Ids();
    hint = numbers.join('\n');
    text = numbers.join(", ");
    return true;
}
