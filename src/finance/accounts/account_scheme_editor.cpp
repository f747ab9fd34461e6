#include "finance/accounts/account_scheme_editor.h"

#include "data/finance/account_plan.h"
#include "data/finance/account_scheme_rules.h"
#include "entries/finance.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

QStringList Names(const auto& table)
{
    return {table.begin(), table.end()};
}

// One side of the scheme: its kind, and the account for a fixed or contractor's one.
struct SideControls {
    TComboBox* Kind;
    TAutoAdjust* Account;
    TId LastAccount = 0;

    SchemeSide Value() const { return {TAnalyticKind(Kind->Value()), HoldsAccount() ? Account->Value() : 0}; }
    bool HoldsAccount() const
    {
        const auto kind = TAnalyticKind(Kind->Value());
        return kind == TAnalyticKind::Fixed || kind == TAnalyticKind::Contractor;
    }
    TAccountKind AccountKind() const
    {
        return TAnalyticKind(Kind->Value()) == TAnalyticKind::Contractor ? TAccountKind::Contractor
                                                                         : TAccountKind::Fixed;
    }
};

class TAAccountSchemeEdit : public EditDialog {
public:
    TAAccountSchemeEdit(AccountScheme scheme, int category)
        : EditDialog("TAAccountSchemeEdit", "Edycja schematu ...", {380, 0}), m_scheme(scheme), m_category(category)
    {
        m_sides[0] = MakeSide(1);
        m_sides[1] = MakeSide(2);
        SetForm(Column{
            CInfo,
            Captioned("&Rodzaj", EWhat).Name("GWhat").Valid([this] { return Validity().What; }),
            BtnSign,
            Captioned("&Wn", Row{FormItem(m_sides[0].Kind).Width(14), m_sides[0].Account})
                .Name("GAccount1")
                .Valid([this] { return Validity().Debit; }),
            Captioned("&Ma", Row{FormItem(m_sides[1].Kind).Width(14), m_sides[1].Account})
                .Name("GAccount2")
                .Valid([this] { return Validity().Credit; }),
        });
        BtnOk->SetCaption("Zapisz");
        EWhat->SetValue(int(m_scheme.What));
        EWhat->setEnabled(IsNew());
        BtnSign->SetValue(m_scheme.Sign);
        ShowSide(0, m_scheme.Account1Id);
        ShowSide(1, m_scheme.Account2Id);
        Watch(EWhat)->OnChange += [this] { m_scheme.What = TValueKind(EWhat->Value()); };
        Watch(BtnSign)->OnChange += [this] { m_scheme.Sign = BtnSign->Value(); };
        AddRule(CInfo, [this] {
            CInfo->SetValue(SchemeInfoText(m_scheme.Kind,
                                           {.ParamA = m_category,
                                            .ParamB = m_scheme.Params.ParamB,
                                            .ParamC = m_scheme.Params.ParamC,
                                            .ParamD = m_scheme.Params.ParamD,
                                            .ParamE = m_scheme.Params.ParamE},
                                           m_scheme.What));
        });
        if (IsNew())
            SetTextColor(CInfo, NewRecordColor);
        FocusControl(IsNew() ? static_cast<QWidget*>(EWhat) : m_sides[0].Kind);
        ResetModified();
    }

    TId SavedId() const { return m_scheme.Id; }

private:
    bool IsNew() const { return m_scheme.Id == 0; }

    SchemeValidity Validity() const
    {
        return ValidateScheme(m_scheme.Kind, SchemeParamA(m_scheme.What, m_category), m_scheme.What, m_sides[0].Value(),
                              m_sides[1].Value());
    }

    SideControls MakeSide(int number)
    {
        auto* kind = new TComboBox(QString("EAccountKind%1").arg(number), Names(AnalyticKindNames));
        const int at = number - 1;
        auto* account =
            new TAutoAdjust(QString("EAccount%1").arg(number),
                            {.Load = [this, at] { return LoadAccountLookup({m_sides[at].AccountKind()}); },
                             .Pick = PickAccount ? std::function<std::optional<TId>(TId)>([this, at](TId id) {
                                 const int wanted = int(m_sides[at].AccountKind());
                                 return PickAccount(id, [wanted](const AccountChoice& choice) {
                                     return choice.IsLeaf && choice.Kind == wanted;
                                 });
                             })
                                                 : nullptr,
                             .FixedPitch = true,
                             .Hint = "Konto"});
        Watch(kind)->OnChange += [this, at] { FollowKind(at); };
        Watch(account)->OnChange += [this, at] {
            if (m_sides[at].HoldsAccount())
                m_sides[at].LastAccount = m_sides[at].Account->Value();
        };
        return {kind, account};
    }

    void ShowSide(int at, TId value)
    {
        const std::optional<Account> account = value > 0 ? GetAccount(value) : std::nullopt;
        const SchemeSide side = SideOf(value, account ? TAccountKind(account->Kind) : TAccountKind::Fixed);
        SideControls& controls = m_sides[at];
        controls.LastAccount = side.AccountId;
        controls.Kind->SetValue(int(side.Kind));
        FollowKind(at);
    }

    // A fixed or contractor's side takes its account back; the others name none.
    void FollowKind(int at)
    {
        SideControls& side = m_sides[at];
        side.Account->ReloadList();
        side.Account->SetTyped(side.HoldsAccount());
        side.Account->setEnabled(side.HoldsAccount());
        if (side.HoldsAccount())
            side.Account->SelectById(side.LastAccount);
        else
            side.Account->SelectById(0);
    }

    Result<> Save() override
    {
        m_scheme.Params.ParamA = SchemeParamA(m_scheme.What, m_category);
        m_scheme.Account1Id = SideValue(m_sides[0].Value());
        m_scheme.Account2Id = SideValue(m_sides[1].Value());
        if (IsNew())
            return KeepId(InsertAccountScheme(m_scheme), m_scheme.Id);
        return UpdateAccountScheme(m_scheme);
    }

    AccountScheme m_scheme;
    int m_category;
    std::array<SideControls, 2> m_sides{};
    TLabel* CInfo = new TLabel("CInfo", {}, LabelStyle::Bold);
    TRadioGroup* EWhat = new TRadioGroup("EWhat", Names(ValueKindNames), Qt::Horizontal);
    TCheckBox* BtnSign = new TCheckBox("BtnSign", "&Znak odwrotny");
};

} // namespace

std::optional<TId> NewAccountScheme(TSchemeKind kind, const SchemeParams& params)
{
    AccountScheme scheme{
        .Kind = kind, .Params = params, .What = AccountSchemeTable[kind].DocType ? TValueKind::Value : TValueKind::Net};
    const auto editor = RunModal<TAAccountSchemeEdit>(scheme, params.ParamA);
    return editor ? std::optional(editor->SavedId()) : std::nullopt;
}

bool EditAccountScheme(TId id)
{
    const std::optional<AccountScheme> scheme = GetAccountScheme(id);
    if (!scheme)
        return false;
    const int category = scheme->Params.ParamA < VatSchemeParam ? scheme->Params.ParamA : 0;
    return RunModal<TAAccountSchemeEdit>(*scheme, category) != nullptr;
}
