#include "finance/accounts/account_editor.h"

#include "data/finance/account_plan.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

namespace {

constexpr int NoMask = -1;
const QString ContractorsCode = "K";

Account NewAccount(TId parentId)
{
    return {
        .Parent = parentId, .Kind = parentId == 0 ? int(TAccountKind::Group) : int(TAccountKind::Fixed), .Code = "000"};
}

// Only the name of an account changes once it exists: its code, mask and option place it in the posting schemes.
class TAAccountPlanEdit : public RecordEditor<Account> {
public:
    TAAccountPlanEdit(TId id, TId parentId)
        : RecordEditor("TAAccountPlanEdit", "Edycja konta ...", {}, GetAccount(id).value_or(NewAccount(parentId)),
                       {InsertAccount, UpdateAccount})
    {
        SetHeading(&Account::Code);
        SetForm(Column{
            Row{Captioned("&Maska w schemacie", EKind).Width(16),
                Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return CodeIsValid(); }), Stretch{}},
            BtnGroup,
            Captioned("&Opis", Bind(EName, Record.Name)).MinWidth(40),
            Row{Captioned("&Rodzaj", EOptions).Width(16), Stretch{}},
        });
        EKind->SetValue(Record.Kind - 1);
        BtnGroup->SetValue(Record.Kind == int(TAccountKind::Group));
        EOptions->SetValue(int(Record.NodeOption));
        m_putAside = BtnGroup->Value() ? int(TAccountKind::Fixed) - 1 : EKind->Value();
        Watch(EKind)->OnChange += [this] { ApplyMask(); };
        Watch(BtnGroup)->OnChange += [this] { GroupClicked(); };
        Watch(EOptions)->OnChange += [this] { Record.NodeOption = TAccountOption(EOptions->Value()); };
        AddRule(EKind, [this] { EKind->setEnabled(IsNew() && !BtnGroup->Value()); });
        if (IsNew()) {
            FocusControl(ECode);
        } else {
            BtnGroup->setEnabled(false);
            EOptions->setEnabled(false);
            ECode->SetReadOnly(true);
            FocusControl(EName);
        }
        ApplyMask();
        ResetModified();
    }

private:
    bool IsContractors() const { return TAccountKind(Record.Kind) == TAccountKind::Contractor; }

    bool CodeIsValid() const { return !Record.Code.isEmpty() && (Record.Code == ContractorsCode) == IsContractors(); }

    void GroupClicked()
    {
        if (BtnGroup->Value()) {
            m_putAside = EKind->Value();
            EKind->SetValue(NoMask);
        } else {
            EKind->SetValue(m_putAside != NoMask ? m_putAside : int(TAccountKind::Fixed) - 1);
        }
    }

    // The contractors' level is always "K", "Kontrahenci".
    void ApplyMask()
    {
        if (!IsNew())
            return;
        Record.Kind = EKind->Value() == NoMask ? int(TAccountKind::Group) : EKind->Value() + 1;
        if (IsContractors()) {
            ECode->SetValue(ContractorsCode);
            EName->SetValue("Kontrahenci");
        }
        ECode->SetReadOnly(IsContractors());
    }

    int m_putAside = NoMask;
    TComboBox* EKind = new TComboBox("EKind", AccountKindNames);
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 4, .Chars = 6});
    TCheckBox* BtnGroup = new TCheckBox("BtnGroup", "&Bez księgowań");
    TextEdit* EName = new TextEdit("EName", {.MaxLength = 255});
    TComboBox* EOptions = new TComboBox("EOptions", AccountOptionNames);
};

} // namespace

std::optional<TId> EditAccount(TId id, TId parentId)
{
    return RunEditor<TAAccountPlanEdit>(id, parentId);
}
