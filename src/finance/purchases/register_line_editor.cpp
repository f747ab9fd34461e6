#include "finance/purchases/register_line_editor.h"

#include "core/definitions/rights.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/vat_rates.h"
#include "data/finance/account_plan.h"
#include "data/finance/purchase_line_vat.h"
#include "data/production/production_orders.h"
#include "entries/finance.h"
#include "entries/production.h"
#include "finance/purchases/register_symbols.h"
#include "masterdata/dictionaries/vat_list.h"
#include "ui/colors.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

#include <QScopedValueRollback>

namespace {

using ShareEdit = NumberEdit<NumberKind{.Scale = 2, .Decimals = 2, .Digits = 3}>;

constexpr TMoney HighestNet = 9'999'999'900;          // 999 999,99
constexpr TMoney HighestCorrection = 999'999'999'900; // 99 999 999,99

// The positions of "Rodzaj" and the kinds that they store.
constexpr TPurchaseKind KindAt[] = {TPurchaseKind::RawMaterials, TPurchaseKind::Goods, TPurchaseKind::Cooperation,
                                    TPurchaseKind::FixedAssets, TPurchaseKind::Other};
constexpr int OtherPosition = 4;
constexpr int FixedAssetsPosition = 3;

int PositionOfKind(TPurchaseKind kind)
{
    const int stored = int(kind);
    return stored > 2 ? stored - 1 : stored;
}

class TAInvoiceExEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights{}; // those of the windows that open the invoice

    TAInvoiceExEdit(const InvoiceExSide& line, bool isNew, bool correction)
        : EditDialog("TAInvoiceExEdit", "Składnik faktury zakupowej ...", {620, 0}), Line(line),
          m_correction(correction),
          EVat(new TAutoAdjust("EVat", {.Load = [id = line.VatId] { return LoadVatLookupWith(id); },
                                        .Pick = [](TId id) -> std::optional<TId> {
                                            const auto vat = PickVat(id, [](const Vat& v) { return v.Enabled; });
                                            return vat ? std::optional(vat->Id) : std::nullopt;
                                        },
                                        .Chars = 8}))
    {
        LayOut();
        SetLimits();
        ShowLine(isNew);
        Connect();
        OnFirstShow += [this] { ENetto->FocusAndSelect(); };
    }

    InvoiceExSide Line;

private:
    TPercent Percent() const { return m_percent; }

    void LayOut()
    {
        const Valut base = GetBaseValut().value_or(Valut{});
        CValut->SetValue(base.Code);
        SetHint(CValut, base.Name);
        SetHint(EBookPos, "Numer odpowiedniego pola w\nKsiędze Przychodów i Rozchodów");
        SetForm(Column{
            Row{Captioned("&Netto", Row{ENetto, CValut}).Name("GNetto").Valid([this] { return ENetto->Value() != 0; }),
                Stretch{}, Captioned("&VAT", EVat).Name("GVAT").Valid([this] { return EVat->Value() > 0; }),
                Captioned("VAT n&aliczony", EPayVat).Name("GPayVat").Valid([this] {
                    return IsChargedVatValid(ENetto->Value(), Percent(), EPayVat->Value());
                }),
                Captioned("VAT do &odlicz.", EBackVat).Name("GBackVat").Valid([this] {
                    return IsDeductibleVatValid(EPayVat->Value(), EBackVat->Value());
                }),
                Captioned("&Proc.", EProcent)},
            Row{Captioned("&Rejestr VAT", Row{FormItem(ECode).Width(10), FormItem(LCode).Grow()})
                    .Name("GCode")
                    .Valid([this] { return ECode->Value() > 0; })
                    .Grow(),
                BtnHard, Captioned("Ro&dzaj", EKind), Captioned("Po&le KPiR", EBookPos)},
            Row{Captioned("Konto księ&gowania", EAccount).Grow(), Captioned("&Zlecenie", ECommision).Grow()}
                .Name("LOther")
                .Visible([this] { return EKind->Value() == OtherPosition; }),
            Captioned("&Treść zapisu", EInfo),
        });
        BtnOk->SetCaption("Zapisz");
        AddRule(EPayVat, [this] {
            SetTextColor(EPayVat, EPayVat->Value() != VatOfNet(ENetto->Value(), Percent()) ? ErrorColor : QColor());
        });
    }

    void SetLimits()
    {
        const TMoney highest = m_correction ? HighestCorrection : HighestNet;
        ENetto->SetMaxValue(HighestNet);
        ENetto->SetMinValue(m_correction ? -highest : 0);
        for (MoneyEdit* edit : {EPayVat, EBackVat})
            edit->SetMinValue(m_correction ? -HighestNet : 0);
    }

    void ShowLine(bool isNew)
    {
        ENetto->SetValue(Line.Netto);
        EVat->SetValue(Line.VatId);
        m_percent = Line.VatId ? Line.Percent : 0;
        ECode->SetValue(Line.CodeId);
        EPayVat->SetValue(Line.PayVat);
        EBackVat->SetValue(Line.BackVat);
        EBookPos->SetValue(Line.BookPos);
        EKind->SetValue(PositionOfKind(Line.Kind));
        EInfo->SetValue(Line.Info);
        m_accountId = Line.AccountId;
        m_commisionId = Line.CommisionId;
        BtnHard->SetValue(Line.R);
        FollowKind(false);
        EProcent->SetValue(isNew ? WholeShare : DeductibleShare(Line.PayVat, Line.BackVat));
        ShowCodeInfo();
        ResetModified();
    }

    void Connect()
    {
        Watch(ENetto)->OnChange += [this] { ComputeVat(); };
        Watch(EVat)->OnChange += [this] {
            const auto vat = EVat->Value() > 0 ? GetVat(EVat->Value()) : std::nullopt;
            m_percent = vat ? vat->Percent : 0;
            ComputeVat();
        };
        Watch(EPayVat)->OnChange += [this] {
            if (!m_computing && Percent() > 0)
                SetBackVat();
        };
        Watch(EProcent)->OnChange += [this] {
            if (!m_computing)
                SetBackVat();
        };
        Watch(EBackVat)->OnChange += [this] {
            if (m_computing)
                return;
            const QScopedValueRollback guard(m_computing, true);
            EProcent->SetValue(DeductibleShare(EPayVat->Value(), EBackVat->Value()));
        };
        Watch(ECode)->OnChange += [this] { ShowCodeInfo(); };
        Watch(EKind)->OnChange += [this] { FollowKind(true); };
        Watch(EBookPos);
        Watch(BtnHard);
        Watch(EAccount);
        Watch(ECommision);
        Watch(EInfo);
    }

    void ComputeVat()
    {
        const QScopedValueRollback guard(m_computing, true);
        const TMoney vat = VatOfNet(ENetto->Value(), Percent());
        EPayVat->SetValue(vat);
        EBackVat->SetValue(vat);
        EProcent->SetValue(WholeShare);
    }

    void SetBackVat()
    {
        const QScopedValueRollback guard(m_computing, true);
        EBackVat->SetValue(DeductibleVat(EPayVat->Value(), EProcent->Value()));
    }

    void ShowCodeInfo()
    {
        const auto code = ECode->Value() > 0 ? GetExInvoiceCode(ECode->Value()) : std::nullopt;
        LCode->SetValue(code ? code->Info : QString());
    }

    // Only other purchases name an account and an order; what another kind hides comes back with them.
    void FollowKind(bool byUser)
    {
        const int position = EKind->Value();
        const bool mayBeAsset = position == FixedAssetsPosition || position == OtherPosition;
        BtnHard->setEnabled(mayBeAsset);
        if (!mayBeAsset)
            BtnHard->SetValue(false);
        else if (byUser)
            BtnHard->SetValue(position == FixedAssetsPosition);
        if (position == OtherPosition) {
            EAccount->SetValue(m_accountId);
            ECommision->SetValue(m_commisionId);
            return;
        }
        if (EAccount->Value() > 0)
            m_accountId = EAccount->Value();
        if (ECommision->Value() > 0)
            m_commisionId = ECommision->Value();
        EAccount->SetValue(0);
        ECommision->SetValue(0);
    }

    Result<> Save() override
    {
        Line.Netto = ENetto->Value();
        Line.PayVat = EPayVat->Value();
        Line.BackVat = EBackVat->Value();
        Line.R = BtnHard->Value();
        Line.VatId = EVat->Value();
        Line.Percent = Percent();
        Line.VatCode = EVat->Item().Short;
        Line.CodeId = ECode->Value();
        Line.CodeCode = ECode->Item().Short;
        Line.Kind = KindAt[EKind->Value()];
        Line.AccountId = Line.Kind == TPurchaseKind::Other ? std::max<TId>(EAccount->Value(), 0) : 0;
        Line.CommisionId = Line.Kind == TPurchaseKind::Other ? std::max<TId>(ECommision->Value(), 0) : 0;
        Line.BookPos = EBookPos->Value();
        Line.Info = EInfo->Value();
        return {};
    }

    const bool m_correction;
    TPercent m_percent = 0;
    bool m_computing = false;
    TId m_accountId = 0;
    TId m_commisionId = 0;

    MoneyEdit* ENetto = new MoneyEdit("ENetto", {.Max = HighestNet, .Signed = true, .Digits = 6});
    TLabel* CValut = new TLabel("CValut");
    TAutoAdjust* EVat;
    MoneyEdit* EPayVat = new MoneyEdit("EPayVat", {.Max = HighestNet, .Signed = true, .Digits = 6});
    MoneyEdit* EBackVat = new MoneyEdit("EBackVat", {.Max = HighestNet, .Signed = true, .Digits = 6});
    ShareEdit* EProcent = new ShareEdit("EProcent", {.Value = WholeShare, .Max = WholeShare});
    TAutoAdjust* ECode = new TAutoAdjust("ECode", {.Load = LoadExInvoiceCodeLookup,
                                                   .Pick = [](TId id) -> std::optional<TId> {
                                                       const auto code = PickExInvoiceCode(id);
                                                       return code ? std::optional(code->Id) : std::nullopt;
                                                   },
                                                   .FixedPitch = true});
    TLabel* LCode = new TLabel("LCode");
    TCheckBox* BtnHard = new TCheckBox("BtnHard", "Środki trwałe");
    TComboBox* EKind =
        new TComboBox("EKind", {"Surowce", "Towary", "Usługi - kooperacja", "Środki trwałe", "Pozostałe"});
    TComboBox* EBookPos = new TComboBox("EBookPos", {"10", "11", "13", "15"});
    TAutoAdjust* EAccount =
        new TAutoAdjust("EAccount", {.Load = [] { return LoadAccountLookup({TAccountKind::Purchase}); },
                                     .Pick = PickAccount ? std::function<std::optional<TId>(TId)>([](TId id) {
                                         return PickAccount(id, [](const AccountChoice& choice) {
                                             return choice.Kind == int(TAccountKind::Purchase) && choice.IsLeaf;
                                         });
                                     })
                                                         : nullptr});
    TAutoAdjust* ECommision = new TAutoAdjust(
        "ECommision",
        {.Load = [] { return LoadCommisionLookup({.Closed = true, .Kinds = {TCommType::NonProduction}}); },
         .Pick = PickCommision ? std::function<std::optional<TId>(TId)>([](TId id) {
             return PickCommision(
                 id, [](const CommisionChoice& choice) { return choice.CommType == TCommType::NonProduction; });
         })
                               : nullptr});
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 255, .Hint = "Opis rejestru VAT"});
};

} // namespace

bool ExecuteInvoiceExEdit(TInvoiceExList& lines, int index, TMoney defaultNet, bool correction)
{
    const bool isNew = index < 0 || index >= int(lines.size());
    const InvoiceExSide start = isNew ? InvoiceExSide{.Netto = defaultNet} : lines[index].ToBe;
    const auto editor = RunModal<TAInvoiceExEdit>(start, isNew, correction);
    if (!editor)
        return false;
    if (isNew)
        lines.push_back({.ToBe = editor->Line});
    else
        lines[index].ToBe = editor->Line;
    return true;
}
