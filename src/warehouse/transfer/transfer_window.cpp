#include "warehouse/transfer/transfer_window.h"

#include "data/admin/messages.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "ui/standard_commands.h"
#include "ui/stored_choice.h"
#include "warehouse/frame/document_window.h"
#include "warehouse/frame/line_dialog.h"
#include "warehouse/frame/order_field.h"
#include "warehouse/printouts/document_report.h"
#include "warehouse/transfer/deposit_queries.h"
#include "warehouse/transfer/transfer_rules.h"

#include <QScopedValueRollback>

namespace {

using enum TDocType;

enum PrintForm { DefaultForm, DeliveryNoteForm };

constexpr int ArrowSize = 22;

std::optional<TFlowItem> ExecuteOutcome(const LineRequest& request)
{
    const Stock source = GetStock(request.Document.StockId).value_or(Stock{});
    const Stock target = GetStock(request.Document.TargetStockId).value_or(Stock{});
    return RunLineDialog(request, LineShape{.Name = "TAOutcome",
                                            .Caption = "Przesunięcie indeksu ...",
                                            .Heading = DocInfoTable[MMMinus].Symbol + '/' + source.Code + " — " +
                                                       DocInfoTable[MMPlus].Symbol + '/' + target.Code,
                                            .Item = ItemBlock::TypedOnce,
                                            .ItemKinds = DefStockTable[target.StockType].IndexKinds,
                                            .CountCaption = "&Ilość",
                                            .NameRecounts = true,
                                            .Portion = PortionBlock::Any,
                                            .PortionCountCaption = "Dostępna ilość ",
                                            .Location = true,
                                            .LocationCaption = "&Lokalizacja docelowa"});
}

Icon TransferArrow(bool outward)
{
    return outward ? Icon::Right : Icon::Left;
}

// `Record` is the half on show: switching the view swaps its kind and its two warehouses.
class TADocMM : public DocumentWindow {
public:
    TADocMM(const DocumentRequest& request, const DocumentShape& shape) : DocumentWindow(request, shape)
    {
        AddOtherStock();
        AddViewSwitch();
        AddAutomaticFill();
    }

private:
    bool ShowsSource() const { return Record.DocType == MMMinus; }

    LookupOptions TargetLookup() const
    {
        const auto source = GetStockType(Record.StockId);
        return StockLookup(source ? TransferTargetTypes(*source) : TStockTypes());
    }

    void AddOtherStock()
    {
        LookupOptions options = StockLookup();
        options.Load = [this] { return TargetLookup().Load(); };
        options.Pick = [this](TId current) { return TargetLookup().Pick(current); };
        options.Refusal = [this](const QString& typed) { return TargetRefusal(typed); };
        EDistStock = Bind(new TAutoAdjust("EDistStock", options), Record.TargetStockId);
        EDistStock->OnChange += [this] { m_toDeposit = GetStockType(Record.TargetStockId) == TStockType::DEP; };
        LockWhen(EDistStock, [this] { return !IsNew() || !ShowsSource() || !Record.Lines.empty(); });

        const FormItem field = Captioned("Do m&ag.", EDistStock).Valid([this] { return Record.TargetStockId != 0; });
        auto* GDistStock = static_cast<TGroupCaption*>(field.Widget());
        AddRule(GDistStock, [=, this] { GDistStock->SetCaption(ShowsSource() ? "Do m&ag." : "Z m&ag."); });
        // The goods go out to the other warehouse, or come in from it.
        QLabel* DstIcon = IconImage(TransferArrow(true), ArrowSize);
        AddRule(DstIcon, [=, this] { DstIcon->setPixmap(LoadIcon(TransferArrow(ShowsSource())).pixmap(ArrowSize)); });
        AddToHeader(Row{FormItem(DstIcon).Name("DstIcon"), field});
        OnFirstShow += [this] {
            if (IsNew() && Record.StockId != 0)
                FocusControl(EDistStock);
        };
    }

    // A warehouse that exists but may not take what this one gives is named; a code of none is only cleared.
    QString TargetRefusal(const QString& typed) const
    {
        const LookupList stocks = StockLookup().Load();
        const LookupItem* target = FindTyped(stocks, typed);
        if (!target)
            return {};
        const auto source = std::ranges::find(stocks, Record.StockId, &LookupItem::Id);
        const QString from = source == stocks.end() ? QString() : " z magazynu " + source->Short;
        return "Do magazynu " + target->Short + " nie można przesunąć towaru" + from;
    }

    void AddViewSwitch()
    {
        auto* BtnOtherNormal = new TRadioButton("BtnOtherNormal", "Pos&tać MM-", ShowsSource());
        auto* BtnOther = new TRadioButton("BtnOther", "&Postać MM+", !ShowsSource());
        BtnOther->OnChange += [=, this] {
            if (BtnOther->Value() == ShowsSource())
                SwitchView();
        };
        AddRule(BtnOther, [=, this] { (ShowsSource() ? BtnOtherNormal : BtnOther)->SetValue(true); });
        AddToHeader(Column{BtnOtherNormal, BtnOther});
    }

    void AddAutomaticFill()
    {
        auto* ECommision =
            new TAutoAdjust("ECommision", CommisionLookup({.WithAgent = false, .Kinds = TCommType::Product}));
        Command* BtnAuto = AddCommand({.Name = "BtnAuto",
                                       .Caption = "A&utomat",
                                       .Icon = Icon::Generate,
                                       .Enabled = [=] { return ECommision->Value() != 0; },
                                       .Run =
                                           [=, this] {
                                               Record.Lines = LoadDepositLines(ECommision->Value(), Record.StockId);
                                               LinesChanged(0);
                                           }});
        AddToHeader(Row{Captioned("&Zlecenie", ECommision), BtnAuto}.Name("PCommision").Visible([this] {
            return CanAddLines() && m_toDeposit;
        }));
    }

    void SwitchView()
    {
        const bool wasModified = IsModified();
        const TId shownId = Record.StockId;
        const TId otherId = Record.TargetStockId;
        Record.DocType = ShowsSource() ? MMPlus : MMMinus;
        Record.StockId = otherId;
        Record.TargetStockId = shownId;
        const QScopedValueRollback switching(m_switching, true);
        ShowRecord();
        m_toDeposit = GetStockType(Record.TargetStockId) == TStockType::DEP;
        if (!wasModified)
            ResetModified();
    }

    // Another source may have nothing in common with the target.
    void HeaderChanged() override
    {
        if (!m_switching)
            EDistStock->SelectById(EDistStock->Value(), true);
    }

    bool CanChangeLines() const override { return IsNew() && ShowsSource(); }
    bool CanAddLines() const override { return CanChangeLines() && Record.StockId != 0 && Record.TargetStockId != 0; }
    bool CanSave() const override { return ShowsSource() && DocumentWindow::CanSave(); }

    void DescribeLines(std::vector<ShownLine>& rows) const override
    {
        for (ShownLine& row : rows)
            row.Priced = !IsNew();
    }

    void AfterRegistration(const RegisteredDocument& registered) override
    {
        NotifyDocument(MMPlus, registered.PartnerId);
    }

    StoredChoice PrintForms() const
    {
        return {Stored(),
                "BtnPrint.Tag",
                {{"MnuPriceShow", "&Domyślna postać", "Domyślna postać wydruku", DefaultForm},
                 {"MnuPriceHide", "&Postać WZ/PZ", "Wydruk w postaci WZ/PZ", DeliveryNoteForm}}};
    }

    bool PrintsDeliveryNote() const { return PrintForms().Value() == DeliveryNoteForm; }

    void CompleteCommands(Command& print, CommandList& linesMenu) override
    {
        print.SetMenu(AddChoices(*this, &print, PrintForms()));
        AddRule(this, [this, &print] { print.SetCaption(PrintsDeliveryNote() ? "Drukuj wz" : "Drukuj"); });
        linesMenu.push_back(AddCommand(RefreshCommand([this] { ShowLines(); })));
    }

    // A registration prints the default form, whichever one the button is set to.
    void AfterSave() override
    {
        const QScopedValueRollback saving(m_saving, true);
        DocumentWindow::AfterSave();
    }

    void Print() override
    {
        if (PrintsDeliveryNote() && !m_saving)
            PrintTransferAsWZPZ(Record.Id);
        else
            DocumentWindow::Print();
    }

    TAutoAdjust* EDistStock = nullptr;
    bool m_toDeposit = false;
    bool m_switching = false;
    bool m_saving = false;
};

} // namespace

void BindTransfers()
{
    const DocumentShape shape{
        .Name = "TADocMM",
        .Caption = "Dokument MM(+/-) - Przesunięcie pomiędzy magazynami ...",
        .MinimumSize = {640, 296},
        .Add = {ExecuteOutcome, TFlowKind::Issue},
        .Check = StockCheck::ByItem,
        .ShortageHints = false,
        .Register = RegisterMM,
        .Update = [](const DocumentEdit& edit, const TDocument&) { return UpdateTransferHeader(edit); },
    };
    for (const TDocType half : {MMMinus, MMPlus})
        BindDocument<TADocMM>(half, shape);
}
