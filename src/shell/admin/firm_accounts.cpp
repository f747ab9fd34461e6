#include "shell/admin/firm_accounts.h"

#include "core/texts.h"
#include "data/dictionaries/firm_accounts.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"
#include "ui/record_editor.h"

namespace {

constexpr TRights AccountRights{TRight::Manager, TRight::Invoicing};
const TextOptions BankText{.MaxLength = 128};

class TAAccountEdit : public RecordEditor<FirmAccount> {
public:
    static constexpr TRights RequiredRights = AccountRights;

    explicit TAAccountEdit(TId id)
        : RecordEditor("TAAccountEdit", "Edycja konta bankowego ...", {480, 0},
                       GetFirmAccount(id).value_or(FirmAccount{.Id = id, .Code = "Nowe"}),
                       {InsertFirmAccount, UpdateFirmAccount})
    {
        SetHeading(&FirmAccount::Code);
        SetForm(Column{
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
                // A number short of its digits would be printed on invoices as it stands.
                Captioned("&Numer konta", Bind(EAccount, Record.Account)).Valid([this] {
                    return Record.Account.isEmpty() || EAccount->IsComplete();
                })},
            Captioned("&BIC (SWIFT)", Bind(ESwift, Record.Swift)),
            Captioned("&Nazwa banku", Bind(EBankName, Record.Name)),
            Captioned("&Adres banku", Bind(EBankAddress, Record.Address)),
        });
        ECode->SetReadOnly(!IsNew());
    }

private:
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 16});
    MaskEdit* EAccount = new MaskEdit("EAccount", {.Mask = "00 0000 0000 0000 0000 0000 0000;0;_"});
    TextEdit* ESwift = new TextEdit("ESwift", BankText);
    TextEdit* EBankName = new TextEdit("EBankName", BankText);
    TextEdit* EBankAddress = new TextEdit("EBankAddress", BankText);
};

class TAFirmAccounts : public ListWindow<FirmAccount> {
public:
    static constexpr TRights RequiredRights = AccountRights;

    TAFirmAccounts()
        : ListWindow({
              .Name = "TAFirmAccounts",
              .Caption = "Konta firmy ...",
              .MinimumSize = {465, 271},
              .ListCaption = "Lista kont bankowych",
              .Columns =
                  {Col::Text("Symbol", &FirmAccount::Code).Tight(),
                   Col::Text("Konto", [](const FirmAccount& row) { return FormatBankAccount(row.Account); }).Tight(),
                   Col::Text("Swift", &FirmAccount::Swift).Tight(), Col::Text("Nazwa banku", &FirmAccount::Name),
                   Col::Text("Adres banku", &FirmAccount::Address)},
              .List = {.Style = [this](const FirmAccount&) { return CellStyle{.Bold = IsPicker()}; }},
              .MarkedColumns = 0,
              .Load = LoadFirmAccountList,
              // An account asked for that is gone leaves the choice to the user.
              .Actions = {.Edit = ExecuteAccountEdit,
                          .Delete = DeleteFirmAccount,
                          .AddCaption = "Dodaj",
                          .FirstRowTakesOver = false},
          })
    {
        PlaceBefore(EditCommand(), findChild<Command*>("BtnDelete"));
        SetFirstSize({820, 340});
    }
};

} // namespace

void ShowFirmAccounts()
{
    RunModal<TAFirmAccounts>();
}

std::optional<TId> ExecuteAccountPicker(TId current)
{
    const auto account = PickFrom<TAFirmAccounts, FirmAccount>(current, {});
    return account ? std::optional(account->Id) : std::nullopt;
}

std::optional<TId> ExecuteAccountEdit(TId id)
{
    return RunEditor<TAAccountEdit>(id);
}
