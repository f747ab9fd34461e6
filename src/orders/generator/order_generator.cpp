#include "orders/generator/order_generator.h"

#include "core/busy_state.h"
#include "core/numbers.h"
#include "data/orders/order_generator.h"
#include "orders/generator/generator_dialogs.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/layout.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/window.h"

namespace {

constexpr QColor DuplicateColor{0xFF, 0x00, 0x00};
constexpr int CodeLength = 12;

// A line of the list, which keeps its place in the purchase list as its index.
struct GeneratorRow {
    PurchaseLine Line;
    bool Duplicate = false;
    bool ManySuppliers = false;
};

QString LineHint(const GeneratorRow& row)
{
    const PurchaseLine& line = row.Line;
    if (line.AgentId <= 0)
        return line.Code + "\n\n<Nie określono dostawcy>";
    return line.Code + "\n\nIlość: " + FormatDecimal3(ComputeOrderQuantity(line)) + ' ' + line.UnitCode +
           "\nWartość: " + FormatDecimal4(OrderedValue(line)) + ' ' + line.ValutCode;
}

class TAExOrderMediator : public Window {
public:
    static constexpr TRights RequiredRights{TRight::SupplierOrdersEdit, TRight::OrderGeneration};

    TAExOrderMediator() : Window("TAExOrderMediator", "Generator zamówień ...", {431, 193})
    {
        SetFirstSize({820, 480});
        Remember(ECode);
        SetLayout(Column{
            Captioned("&Lista zakupów", VList)
                .Valid([this] { return m_valid; })
                .Hint("Kolumna * - do indeksu przypisano welu dostawców")
                .Grow(),
            Row{Captioned("&Symbol", ECode).Valid([this] { return !ECode->Value().isEmpty(); }), Stretch{}},
            Buttons{BtnFill, BtnAdd, BtnEdit, BtnDelete, Stretch{}, BtnGenerate},
        });
        SetPopupMenu(VList, {BtnFill, BtnAdd, BtnEdit, BtnDelete, nullptr, BtnGenerate});
        // "Generuj" is the window's default button: Enter runs it too, after its question.
        AddCommand({.Name = "MnuEnter", .Key = Qt::Key_Return, .Run = [this] { BtnGenerate->Execute(); }});
        VList->OnActivate += [this] { BtnEdit->Execute(); };
        ShowLines(0);
    }

protected:
    bool CanClose() override
    {
        if (m_lines.empty())
            return true;
        return ShowMsgDialog("Dane nie zostały użyte.\nCzy chcesz kontynować generowanie zamówień?",
                             MsgKind::Confirmation, {MsgButton::No, MsgButton::Cancel}) == MsgButton::No;
    }

private:
    // Rebuilds the rows, one for each line, and focuses the line `focus`.
    void ShowLines(int focus)
    {
        TDatabaseIdArray unknown;
        for (const PurchaseLine& line : m_lines) {
            if (line.VocabularyId > 0 && !m_suppliers.contains(line.VocabularyId))
                unknown.push_back(line.VocabularyId);
        }
        if (!unknown.empty()) {
            const QHash<TId, qint64> counts = CountSuppliersOfItems(unknown);
            for (const TId itemId : unknown)
                m_suppliers.insert(itemId, counts.value(itemId));
        }
        const std::vector<bool> duplicates = DuplicateLines(m_lines);
        m_valid = CanGenerate(m_lines);
        std::vector<GeneratorRow> rows;
        rows.reserve(m_lines.size());
        for (size_t i = 0; i < m_lines.size(); ++i)
            rows.push_back({m_lines[i], duplicates[i], m_suppliers.value(m_lines[i].VocabularyId) > 1});
        VList->SetRows(std::move(rows), focus);
    }

    std::vector<int> SelectedLines() const { return VList->SelectedIndexes(); }

    void Fill()
    {
        if (ExecuteExOrderMediatorAdd(m_lines))
            ShowLines(0);
    }

    void Add()
    {
        PurchaseLine line{};
        if (!ExecuteExOrderMediatorEdit(line))
            return;
        m_lines.push_back(line);
        ShowLines(int(m_lines.size()) - 1);
    }

    void Edit()
    {
        const std::vector<int> selected = SelectedLines();
        if (selected.size() != 1)
            return;
        const int index = selected.front();
        if (ExecuteExOrderMediatorEdit(m_lines[size_t(index)]))
            ShowLines(index);
    }

    void Delete()
    {
        std::vector<int> selected = SelectedLines();
        std::ranges::sort(selected, std::greater{});
        for (const int index : selected)
            m_lines.erase(m_lines.begin() + index);
        ShowLines(0);
    }

    void Generate()
    {
        if (!m_valid || ECode->Value().isEmpty() || !Confirm("Zarejestrować zamówienia?"))
            return;
        const std::vector<ProposedOrder> orders = ProposeOrders(m_lines);
        std::vector<GeneratedOrder> written;
        if (!orders.empty()) {
            const BusyState busy("Rejestracja zamówień ...");
            const auto result = InsertGeneratedOrders(orders, ECode->Value());
            if (!CheckResult(result))
                return;
            written = *result;
        }
        m_lines = LinesLeftAfterOrders(m_lines);
        ShowLines(0);
        if (written.empty()) {
            ShowMsgDialog("Żadne zamówienie nie zostało zarejestrowane", MsgKind::Information, {MsgButton::Ok}, 5000);
            return;
        }
        QStringList numbers;
        for (const GeneratedOrder& order : written)
            numbers << ZeroPadInt(order.Number, 6);
        ShowInfo("Zarejestrowano zamówienia o numerach \n" + numbers.join(", "));
    }

    PurchaseList m_lines;
    bool m_valid = false;           // not empty and without duplicates, as of the last showing
    QHash<TId, qint64> m_suppliers; // of each item seen, how many have terms for it

    ListView<GeneratorRow>* VList = Remember(new ListView<GeneratorRow>(
        "EList",
        {
            Col::Code("Indeks", [](const GeneratorRow& row) { return row.Line.Code; }),
            Col::Text("Nazwa", [](const GeneratorRow& row) { return row.Line.Name; }),
            Col::Text("J.m.", [](const GeneratorRow& row) { return row.Line.BaseUnitCode; }).Tight(),
            Col::Quantity("Ilość", [](const GeneratorRow& row) { return row.Line.Count; }),
            Col::Code("Dostwca", [](const GeneratorRow& row) { return row.Line.AgentCode; })
                .StyleBy([](const GeneratorRow& row) {
                    return row.Duplicate ? CellStyle{.Bold = true, .Color = DuplicateColor} : CellStyle{};
                }),
            Col::Text("*", [](const GeneratorRow& row) { return QString(row.ManySuppliers ? "*" : ""); })
                .Width(2)
                .Centered(),
        },
        {.ByIndex = true,
         .Style = [](const GeneratorRow&) { return CellStyle{.FixedPitch = true}; },
         .Hint = LineHint,
         .MultiSelect = true}));
    TextEdit* ECode = new TextEdit("ECode", {.Value = "AUTOMATYCZNE",
                                             .MaxLength = CodeLength,
                                             .Case = LetterCase::Upper,
                                             .Chars = CodeLength + 2,
                                             .FixedPitch = true,
                                             .Hint = "Symbol dla zamówień"});
    Command* BtnFill = AddCommand(
        {.Name = "BtnFill",
         .Caption = "Wypełnij",
         .Key = QKeyCombination(Qt::ControlModifier, Qt::Key_Insert),
         .Icon = Icon::Generate,
         .Hint = "Wypełnij listę z analizy:\nzapotrzebowań na wybrane zlecenia,\nzamówień do dostawców,\nstanów "
                 "magazynowych,\noraz ewentualnie stanów alarmowych",
         .Run = [this] { Fill(); }});
    Command* BtnAdd = AddCommand(
        {.Name = "BtnAdd", .Caption = "Dodaj", .Key = Qt::Key_Insert, .Icon = Icon::Add, .Run = [this] { Add(); }});
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Edit,
                                   .Scope = VList,
                                   .Enabled = [this] { return SelectedLines().size() == 1; },
                                   .Run = [this] { Edit(); }});
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Usuń",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Hint = "Usuń zaznaczone indeksy z listy wyrobów do analizy",
                                     .Scope = VList,
                                     .Enabled = [this] { return !SelectedLines().empty(); },
                                     .Run = [this] { Delete(); }});
    Command* BtnGenerate = AddCommand({.Name = "BtnGenerate",
                                       .Caption = "Generuj",
                                       .Key = Qt::Key_F9,
                                       .Icon = Icon::Run,
                                       .Hint = "Generuj zamówienia",
                                       .Enabled = [this] { return m_valid && !ECode->Value().isEmpty(); },
                                       .Run = [this] { Generate(); }});
};

} // namespace

void ShowExOrderMediator()
{
    ShowSingle<TAExOrderMediator>();
}
