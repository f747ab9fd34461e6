#include "production/machines/machine_list.h"

#include "core/dates.h"
#include "production/assignments/operation_assignments.h"
#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

constexpr int CodeLength = 16;
constexpr int TextLength = 255;
constexpr TMoney HighestPrice = 9'999'999'99 * Hundredth;
constexpr TMoney HighestRate = 999'999'99 * Hundredth;

// A purchase before the year of production; a year of 0 is none given.
bool BoughtBeforeMade(const Machine& machine)
{
    return machine.Year >= 1900 && machine.BuyDate != 0 && machine.BuyDate < FirstDayOfYear(machine.Year);
}

bool InspectedBeforeBought(const Machine& machine)
{
    return machine.BuyDate != 0 && machine.UDTDate != 0 && machine.UDTDate < machine.BuyDate;
}

void MachineForm(DictionaryEditor<Machine>& editor)
{
    Machine& record = editor.Record;
    const auto text = [](const QString& name) { return new TextEdit(name, {.MaxLength = TextLength}); };
    auto* ECode =
        new TextEdit("ECode", {.MaxLength = CodeLength, .Case = LetterCase::Upper, .Chars = 18, .FixedPitch = true});
    auto* EName = text("EName");
    auto* EManufacturer = text("EManufacturer");
    auto* ESerialNumber = text("ESerialNumber");
    auto* EInventoryNumber = text("EInventoryNumber");
    auto* EYear = new TIntegerEdit("EYear", {.Max = 9999, .Hint = "Rok produkcji"});
    auto* EBuyDate = new DateEdit("EBuyDate");
    auto* EPrice = new MoneyEdit("EPrice", {.Max = HighestPrice});
    auto* EUDTNumber = new TextEdit("EUDTNumber", {.MaxLength = CodeLength});
    auto* EUDTDate = new DateEdit("EUDTDate");
    auto* EInfo = text("EInfo");
    auto* EStakeL = new PriceEdit("EStakeL", {.Max = HighestRate});
    auto* EEnabled = new TCheckBox("EEnabled", "&Aktywna");
    Command* operations = editor.AddCommand({
        .Name = "BtnOperations",
        .Caption = "Op&eracje",
        .Icon = Icon::Operation,
        .Hint = "Iindywidualnie przypisanie listy wykonywanych operacji.",
        .Visible = [&editor] { return !editor.IsNew(); },
        .Run =
            [&record] {
                ExecuteEngineOperations({TResourceKind::Engine, record.Id});
            },
    });

    editor.SetForm(
        Column{
            Row{Captioned("&Symbol", editor.Bind(ECode, record.Code)).Valid([&record] {
                    return !record.Code.isEmpty();
                }),
                Captioned("&Nazwa", editor.Bind(EName, record.Name))
                    .Valid([&record] { return !record.Name.isEmpty(); })
                    .MinWidth(30)
                    .Grow()},
            Row{Captioned("&Producent", editor.Bind(EManufacturer, record.Manufacturer)).Grow(),
                Captioned("Numer &fabryczny", editor.Bind(ESerialNumber, record.SerialNumber)),
                Captioned("Numer &inwentarzowy", editor.Bind(EInventoryNumber, record.InventoryNumber))},
            Row{Captioned("&Rok", editor.Bind(EYear, record.Year)).Width(6),
                Captioned("Data &zakupu", editor.Bind(EBuyDate, record.BuyDate)).Valid([&record] {
                    return !BoughtBeforeMade(record);
                }),
                Captioned("&Wartość", editor.Bind(EPrice, record.Price)),
                Captioned("Numer &UDT", editor.Bind(EUDTNumber, record.UDTNumber)),
                Captioned("&Data UDT", editor.Bind(EUDTDate, record.UDTDate)).Valid([&record] {
                    return !InspectedBeforeBought(record);
                }),
                Stretch{}},
            Row{Captioned("&Opis", editor.Bind(EInfo, record.Info)).Grow(),
                Captioned("S&tawka godz.", editor.Bind(EStakeL, record.StakeL))},
            editor.Bind(EEnabled, record.Enabled),
        },
        {operations});
    editor.ShowHeadingInFixedPitch();
    ECode->SetReadOnly(!editor.IsNew());
    FocusControl(editor.IsNew() ? ECode : EInfo);
}

const DictionaryWindows<Machine> Machines{
    .Data = {GetEngine, LoadEngineList, {InsertEngine, UpdateEngine}, DeleteEngine},
    .List = {.Name = "TAEngines",
             .Caption = "Maszyny ...",
             .Columns = {Col::Code("Symbol", &Machine::Code), Col::Text("Nazwa", &Machine::Name),
                         Col::YesNo("Aktywna", &Machine::Enabled)},
             .Active = &Machine::Enabled,
             .Actions = {.AddCaption = "Nowa",
                         .AddHint = "Nowa maszyna\nDodawanie nowej maszyny",
                         .RefreshCaption = "Odswież"}},
    .Editor = {.Name = "TAEngineEdit",
               .Caption = "Edycja maszyny ...",
               .Rights = MachineRights,
               .New = [](TId) { return Machine{.Code = "Nowa"}; },
               .Form = MachineForm},
    .ListRights = MachineRights,
    .ExtendList =
        [](DictionaryList<Machine>& list) {
            list.SetFirstSize({520, 460});
        },
};

} // namespace

void ShowEngines()
{
    Machines.Show();
}

std::optional<Machine> PickEngine(TId current, RowFilter<Machine> filter)
{
    return Machines.Pick(current, std::move(filter));
}

bool ActiveMachine(const Machine& machine)
{
    return machine.Enabled;
}

bool AnyMachine(const Machine&)
{
    return true;
}

std::optional<TId> EditEngine(TId id)
{
    return Machines.Edit(id);
}
