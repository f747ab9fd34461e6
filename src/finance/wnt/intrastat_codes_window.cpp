#include "finance/wnt/intrastat_codes_window.h"

#include "core/definitions/rights.h"
#include "data/finance/intrastat_codes.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/edits/mask_edit.h"
#include "ui/lists/list_window.h"
#include "ui/message_dialog.h"

namespace {

constexpr int ListedKinds = 5; // the countries' two views are not listed

QStringList KindNames()
{
    QStringList names;
    for (int kind = 0; kind < ListedKinds; ++kind)
        names << IntrastatCodeKinds[TIntrastatKind(kind)].Caption;
    return names;
}

class TAIntrastatCode : public ListWindow<IntrastatCode> {
public:
    static constexpr TRights RequiredRights = TRight::PurchaseInvoices;

    explicit TAIntrastatCode(TIntrastatKind kind)
        : ListWindow({
              .Name = "TAIntrastatCode",
              .Caption = "Kody intrastatu ...",
              .MinimumSize = {360, 190},
              .Columns = {Col::Code("Kod", &IntrastatCode::Code), Col::Text("Opis", &IntrastatCode::Info)},
              .Load = [this] { return LoadIntrastatCodes(Kind()); },
              .Actions = {.OffersAdd = false},
          })
    {
        const TIntrastatKind stored = StoredIntrastatKind(kind);
        EKind->SetValue(int(stored));
        if (kind != TIntrastatKind::Country)
            EKind->setEnabled(false);
        AddHeader(Captioned("&Rodzaj kodów", ReloadOn(EKind)));
        SetFooter(Row{Captioned("&Kod", ECode).Name("GCode").Valid([this] { return IsCodeValid(); }),
                      Captioned("&Opis", FormItem(EInfo).Hint("Dowolny opis tekstowy")).Grow()});
        AddButton({.Name = "BtnAdd",
                   .Caption = "Dodaj",
                   .Key = Qt::ALT | Qt::Key_Insert,
                   .Icon = Icon::Add,
                   .Hint = "Dopisz do listy",
                   .Enabled = [this] { return m_edited && IsCodeValid() && !IsFocusedCode(); },
                   .Run = [this] { Add(); }});
        AddButton({.Name = "BtnChange",
                   .Caption = "Zmień",
                   .Key = Qt::CTRL | Qt::Key_Insert,
                   .Icon = Icon::Edit,
                   .Hint = "Zmień zaznaczoną pozycję",
                   .Enabled = WithRow([this] { return m_edited && IsCodeValid() && IsFocusedCode(); }),
                   .Run = [this] { Change(); }});
        AddButton({.Name = "BtnDelete",
                   .Caption = "Usuń",
                   .Key = Qt::CTRL | Qt::Key_Delete,
                   .Icon = Icon::Delete,
                   .Hint = "Skasuj zaznaczoną pozycje",
                   .KeyCaption = "<Ctr+Del>",
                   .Enabled = WithRow(),
                   .Run = [this] { Delete(); }});
        EKind->OnChange += [this] { ShowMask(); };
        ECode->OnChange += [this] { m_edited = true; };
        EInfo->OnChange += [this] { m_edited = true; };
        VList->OnFocus += [this] { ShowFocused(); };
        ShowMask();
    }

    // The codes of every kind kept, with none to choose: no "Akceptuj", and Enter picks nothing.
    void Keep(TId current)
    {
        if (current != 0)
            FirstFocus = current;
        ShowModal();
    }

private:
    TIntrastatKind Kind() const { return TIntrastatKind(EKind->Value()); }

    void ShowMask()
    {
        const IntrastatCodeInfo& info = IntrastatCodeKinds[Kind()];
        ECode->SetMask(info.EditMask);
        ECode->setMinimumWidth(std::max(33, info.Length * 7 + 10));
    }

    bool IsCodeValid() const { return !ECode->Value().isEmpty() && ECode->IsComplete(); }
    bool IsFocusedCode() const { return VList->Focused() && ECode->Value() == VList->Focused()->Code; }

    void ShowFocused()
    {
        const IntrastatCode* code = VList->Focused();
        ECode->SetValue(code ? code->Code : QString());
        EInfo->SetValue(code ? code->Info : QString());
        m_edited = false;
    }

    IntrastatCode Entry() const { return {.Kind = Kind(), .Code = ECode->Value(), .Info = EInfo->Value().trimmed()}; }

    void Add()
    {
        const Result<TId> added = InsertIntrastatCode(Entry());
        if (!added)
            return ShowError(added.error());
        Reload(*added);
    }

    void Change()
    {
        IntrastatCode code = Entry();
        code.Id = Focused().Id;
        if (const Result<> changed = UpdateIntrastatCode(code); !changed)
            ShowError(changed.error());
        Reload(code.Id);
    }

    void Delete()
    {
        if (!Confirm())
            return;
        if (const Result<> deleted = DeleteIntrastatCode(Focused().Id); !deleted)
            ShowError(deleted.error());
        Reload();
    }

    bool m_edited = false;
    TComboBox* EKind = new TComboBox("EKind", KindNames());
    MaskEdit* ECode = new MaskEdit("ECode", {.Mask = IntrastatCodeKinds[TIntrastatKind::Country].EditMask});
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 255});
};

} // namespace

std::optional<TId> PickIntrastatCodeOfKind(TId current, int kind)
{
    const auto window = BuildWindow<TAIntrastatCode>(TIntrastatKind(kind));
    if (!window)
        return std::nullopt;
    if (TIntrastatKind(kind) == TIntrastatKind::Country) {
        window->Keep(current);
        return std::nullopt;
    }
    const std::optional<IntrastatCode> code = window->Pick(current);
    return code ? std::optional(code->Id) : std::nullopt;
}
