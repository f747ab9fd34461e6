#include "finance/wnt/intrastat_window.h"

#include "core/definitions/rights.h"
#include "core/numbers.h"
#include "data/finance/intrastat_codes.h"
#include "finance/wnt/intrastat_codes_window.h"
#include "finance/wnt/intrastat_queries.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/window.h"

namespace {

constexpr TMoney HighestValue = 99'999'999'900;                           // 9 999 999,99
constexpr TQuantity HighestQuantity = HighestIntrastatQuantity / 10 * 10; // two decimals are typed

using FigureEdit = NumberEdit<NumberKind{.Scale = 3, .Decimals = 2, .Digits = 7}>;

ColumnsOf<ListedIntrastat> IntrastatColumns()
{
    using Row = ListedIntrastat;
    const auto code = [](const QString& title, CodeOf Row::*field, const QString& hint) {
        return Col::Code(title, [field](const Row& row) { return (row.*field).Code; }).Hint(hint);
    };
    const auto quantity = [](const QString& title, TQuantity Row::*field, const QString& hint) {
        return Col::Quantity(title, field).Format([](qint64 value) { return FormatFixed(value, 3, 2); }).Hint(hint);
    };
    return {
        code("11", &Row::Shipping, "11. Kod kraju wysylki"),
        code("12", &Row::TCondition, "12. Kod warunków dostawy"),
        code("13", &Row::Transaction, "13. Kod rodzaju transakcji"),
        code("14", &Row::Goods, "14. Kod towaru"),
        code("15", &Row::Transport, "15. Kod rodzaju transportu"),
        code("16", &Row::Origin, "16. Kod kraju pochodzenia"),
        quantity("17", &Row::Weight, "17. Masa netto (kg)"),
        quantity("18", &Row::Count, "18. Ilość w uzupełniającej jednostce miary"),
        Col::Money("19", &Row::Netto).Hint("19. Wartość fakturowa w PLN"),
        Col::Money("20", &Row::Value).Hint("20. Wartość statystyczna w PLN"),
    };
}

class TAIntrastat : public Window {
public:
    static constexpr TRights RequiredRights = TRight::PurchaseInvoices;

    explicit TAIntrastat(TId invoiceId = 0) : Window("TAIntrastat", "Intrastat ...", {630, 350})
    {
        LayOut();
        Connect();
        if (invoiceId > 0)
            EDocument->SetValue(invoiceId);
        else
            Remember(EDocument);
        FollowInvoice();
    }

private:
    TAutoAdjust* CodeEdit(const QString& name, TIntrastatKind kind)
    {
        auto* edit = new TAutoAdjust(name, {.Load = [kind] { return LoadIntrastatCodeLookup(kind); },
                                            .Pick = [kind](TId id) { return PickIntrastatCodeOfKind(id, int(kind)); },
                                            .Chars = 12,
                                            .FixedPitch = true});
        m_codes.push_back(edit);
        return edit;
    }

    void LayOut()
    {
        std::vector<std::pair<QString, TAutoAdjust*>> codes{
            {"11. Kod kraju wysyłki : ", EShipping},         {"12. Kod warunków dostawy : ", ECondition},
            {"13. Kod rodzaju transakcji : ", ETransaction}, {"14. Kod towaru : ", EGoods},
            {"15. Kod rodzaju transportu : ", ETransport},   {"16. Kod kraju pochodzenia : ", EOrigin}};
        std::vector<FormItems> entry;
        for (const auto& [caption, edit] : codes)
            entry.push_back({Captioned(caption, edit).Valid([edit] { return edit->Value() > 0; })});
        entry.push_back({Captioned("17. Masa netto (kg) : ", EWeight), Captioned("Razem", ESumWeight)});
        entry.push_back({Captioned("18. Ilość w uzup. jednostce miary : ", ECount), Captioned("Razem", ESumCount)});
        entry.push_back({Captioned("19. Wartość fakturowa w PLN : ", ENetto).Name("GNetto").Valid([this] {
                             return ENetto->Value() != 0;
                         }),
                         Captioned("Razem", ESumNetto)});
        entry.push_back({Captioned("20. Wartość statystyczna w PLN : ", EValue), Captioned("Razem", ESumValue)});
        auto* add = AddCommand({.Name = "BtnAdd",
                                .Caption = "Dodaj",
                                .Key = Qt::ALT | Qt::Key_Insert,
                                .Icon = Icon::Add,
                                .Enabled = [this] { return IsEntryValid(); },
                                .Run = [this] { Add(); }});
        auto* remove = AddCommand({.Name = "BtnDelete",
                                   .Caption = "Usuń",
                                   .Key = Qt::CTRL | Qt::Key_Delete,
                                   .Icon = Icon::Delete,
                                   .Enabled = [this] { return VList->Focused() != nullptr; },
                                   .Run = [this] { Delete(); }});
        auto* change = AddCommand({.Name = "BtnChange",
                                   .Caption = "Zmień",
                                   .Key = Qt::CTRL | Qt::Key_Insert,
                                   .Icon = Icon::Edit,
                                   .Enabled = [this] { return VList->Focused() != nullptr && IsEntryValid(); },
                                   .Run = [this] { Change(); }});
        auto* refresh = AddCommand(
            {.Name = "MnuRefresh", .Caption = "Odswież", .Key = Qt::Key_F5, .Icon = Icon::Refresh, .Run = [this] {
                 LoadLines();
             }});
        SetPopupMenu(VList, {add, remove, change, nullptr, refresh});
        SetLayout(Column{
            Row{Captioned("Do &Faktury WNT", EDocument).Name("GDocument").Valid([this] {
                    return EDocument->Value() > 0;
                }),
                Captioned("Netto WNT", EFNetto).Name("GFNetto").Warn([this] { return !m_netAgrees; }), Stretch{}},
            Row{Captioned("&Lista", FormItem(VList).MinLines(8)).Grow(), Column{Grid(entry), Stretch{}}}.Grow(),
            Buttons{add, remove, change, Stretch{}},
        });
        SetFirstSize({960, 520});
    }

    void Connect()
    {
        EDocument->OnChange += [this] { FollowInvoice(); };
        OnShownAgain += [this] { LoadLines(); };
        VList->OnFocus += [this] { ShowFocused(); };
        EShipping->OnChange += [this] {
            if (EOrigin->Value() == 0)
                EOrigin->SetValue(EShipping->Value());
        };
    }

    bool IsEntryValid() const
    {
        return EDocument->Value() > 0 && ENetto->Value() != 0 &&
               std::ranges::all_of(m_codes, [](const TAutoAdjust* edit) { return edit->Value() > 0; });
    }

    void FollowInvoice()
    {
        m_invoiceNet = EDocument->Value() > 0 ? GetUeInvoiceTotals(EDocument->Value()).Net : 0;
        EFNetto->SetValue(m_invoiceNet);
        LoadLines();
    }

    void LoadLines()
    {
        const std::optional<TId> focus = VList->Focused() ? std::optional(VList->Focused()->Id) : std::nullopt;
        std::vector<ListedIntrastat> lines =
            EDocument->Value() > 0 ? LoadIntrastatLines(EDocument->Value()) : std::vector<ListedIntrastat>{};
        ListedIntrastat sums;
        for (const ListedIntrastat& line : lines) {
            sums.Weight += line.Weight;
            sums.Count += line.Count;
            sums.Netto += line.Netto;
            sums.Value += line.Value;
        }
        ESumWeight->SetValue(sums.Weight);
        ESumCount->SetValue(sums.Count);
        ESumNetto->SetValue(sums.Netto);
        ESumValue->SetValue(sums.Value);
        m_netAgrees = sums.Netto == m_invoiceNet;
        const bool firstRow = !focus;
        VList->SetRows(std::move(lines), focus);
        if (firstRow && !VList->IsEmpty())
            VList->FocusIndex(0);
        ShowFocused();
    }

    void ShowFocused()
    {
        const ListedIntrastat* line = VList->Focused();
        if (line == nullptr) {
            if (VList->IsEmpty() && EDocument->Value() > 0) {
                if (const TId country = GetUeInvoiceCountry(EDocument->Value()); country > 0)
                    EShipping->SetValue(country);
            }
            return;
        }
        EShipping->SetValue(line->Shipping.Id);
        ECondition->SetValue(line->TCondition.Id);
        ETransaction->SetValue(line->Transaction.Id);
        EGoods->SetValue(line->Goods.Id);
        ETransport->SetValue(line->Transport.Id);
        EOrigin->SetValue(line->Origin.Id);
        EWeight->SetValue(line->Weight);
        ECount->SetValue(line->Count);
        ENetto->SetValue(line->Netto);
        EValue->SetValue(line->Value);
    }

    IntrastatLine Entry() const
    {
        return {.UeinvoiceId = EDocument->Value(),
                .Shipping = EShipping->Value(),
                .TCondition = ECondition->Value(),
                .Transaction = ETransaction->Value(),
                .Goods = EGoods->Value(),
                .Transport = ETransport->Value(),
                .Origin = EOrigin->Value(),
                .Weight = EWeight->Value(),
                .Count = ECount->Value(),
                .Netto = ENetto->Value(),
                .Value = EValue->Value()};
    }

    void Add()
    {
        const Result<TId> added = InsertIntrastatLine(Entry());
        if (!added)
            ShowError(added.error());
        LoadLines();
        if (added)
            VList->FocusId(*added);
        NoticeChanges();
    }

    void Change()
    {
        IntrastatLine line = Entry();
        line.Id = VList->Focused()->Id;
        if (const Result<> changed = UpdateIntrastatLine(line); !changed)
            ShowError(changed.error());
        LoadLines();
        NoticeChanges();
    }

    void Delete()
    {
        if (const Result<> deleted = DeleteIntrastatLine(VList->Focused()->Id); !deleted)
            ShowError(deleted.error());
        LoadLines();
        NoticeChanges();
    }

    TMoney m_invoiceNet = 0;
    bool m_netAgrees = true;
    std::vector<TAutoAdjust*> m_codes;
    TAutoAdjust* EDocument =
        new TAutoAdjust("EDocument", {.Load = LoadUeInvoiceLookup, .Chars = 16, .FixedPitch = true});
    MoneyEdit* EFNetto = new MoneyEdit("EFNetto", {.Signed = true, .Info = true});
    ListView<ListedIntrastat>* VList = Remember(new ListView<ListedIntrastat>("VList", IntrastatColumns()));
    TAutoAdjust* EShipping = CodeEdit("EShipping", TIntrastatKind::ShippingCountry);
    TAutoAdjust* ECondition = CodeEdit("ECondition", TIntrastatKind::DeliveryTerms);
    TAutoAdjust* ETransaction = CodeEdit("ETransaction", TIntrastatKind::Transaction);
    TAutoAdjust* EGoods = CodeEdit("EGoods", TIntrastatKind::Goods);
    TAutoAdjust* ETransport = CodeEdit("ETransport", TIntrastatKind::Transport);
    TAutoAdjust* EOrigin = CodeEdit("EOrigin", TIntrastatKind::OriginCountry);
    FigureEdit* EWeight = new FigureEdit("EWeight", {.Max = HighestQuantity});
    FigureEdit* ECount = new FigureEdit("ECount", {.Max = HighestQuantity});
    MoneyEdit* ENetto = new MoneyEdit("ENetto", {.Max = HighestValue});
    MoneyEdit* EValue = new MoneyEdit("EValue", {.Max = HighestValue});
    FigureEdit* ESumWeight = new FigureEdit("ESumWeight", {.Info = true});
    FigureEdit* ESumCount = new FigureEdit("ESumCount", {.Info = true});
    MoneyEdit* ESumNetto = new MoneyEdit("ESumNetto", {.Signed = true, .Info = true});
    MoneyEdit* ESumValue = new MoneyEdit("ESumValue", {.Signed = true, .Info = true});
};

} // namespace

void ShowIntrastat()
{
    if (auto* window = ShowSingle<TAIntrastat>())
        window->HideOnClose();
}

void ExecuteIntrastat(TId ueInvoiceId)
{
    if (const auto window = BuildWindow<TAIntrastat>(ueInvoiceId))
        window->ShowModal();
}
