#include "masterdata/dictionaries/warehouse_editor.h"

#include "core/session.h"
#include "data/dictionaries/warehouses.h"
#include "data/finance/account_plan.h"
#include "entries/finance.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

const QString LastKindKey = "EType";

QStringList StockKindNames()
{
    QStringList names;
    for (const TDefStockInfo& kind : DefStockTable)
        names.push_back(kind.Name);
    return names;
}

LookupOptions WarehouseAccounts()
{
    LookupOptions options{.Load = [] { return LoadAccountLookup(TAccountKind::Warehouse); }, .Glyph = Icon::Ledger};
    if (PickAccount) {
        options.Pick = [](TId current) {
            return PickAccount(current, [](const AccountChoice& account) {
                return account.IsLeaf && TAccountKind(account.Kind) == TAccountKind::Warehouse;
            });
        };
    }
    return options;
}

class TAStockEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = StockEditRights;

    explicit TAStockEdit(TId id)
        : EditDialog("TAStockEdit", "Edycja Magazynu ..."),
          Record(GetStock(id).value_or(Stock{.StockType = TStockType(Stored().Number(LastKindKey))}))
    {
        SetHeading(IsNew(), [this] { return Record.Code; });
        SetForm(Column{
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
                Captioned("&Rodzaj", Bind(EType, Record.StockType)).Grow()},
            Captioned("&Nazwa", Bind(EName, Record.Name)).MinWidth(44),
            Captioned("&Konto księgowania", Bind(EAccount, Record.AccountId)),
        });
        ECode->SetReadOnly(!IsNew());
        EType->OnChange += [this] {
            Stored().Set(LastKindKey, EType->Value());
            if (!Record.Name.isEmpty())
                EName->SetValue(DefStockTable[Record.StockType].Name);
        };
    }

    Stock Record;

private:
    bool IsNew() const { return Record.Id == 0; }

    Result<> Save() override
    {
        return IsNew() ? KeepId(InsertStock(Record, CurrentUserId), Record.Id) : UpdateStock(Record);
    }

    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 4, .Case = LetterCase::Upper, .Chars = 5});
    TComboBox* EType = new TComboBox("EType", StockKindNames());
    TextEdit* EName = new TextEdit("EName", {.MaxLength = 48});
    TAutoAdjust* EAccount = new TAutoAdjust("EAccount", WarehouseAccounts());
};

} // namespace

std::optional<TId> EditStock(TId id)
{
    return RunEditor<TAStockEdit>(id);
}
