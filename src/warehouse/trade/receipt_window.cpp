#include "warehouse/trade/receipt_window.h"

#include "data/dictionaries/contractors.h"
#include "data/documents/supplier_receipt.h"
#include "data/orders/order_lines.h"
#include "data/orders/reservations.h"
#include "entries/analyses.h"
#include "masterdata/dictionaries/currency_list.h"
#include "ui/message_dialog.h"
#include "warehouse/frame/document_window.h"
#include "warehouse/trade/trade_header.h"

namespace {

constexpr int SupplierNumberLength = 32;
constexpr LineEditor ReceiptLines{ExecuteContentPZ, TFlowKind::Receipt};

// Production orders may be waiting for what has come in.
void WatchItems(const TFlowList& lines)
{
    if (!WatchNeedItem)
        return;
    for (const TId itemId : ItemIdsOf(lines))
        WatchNeedItem(itemId);
}

class TADocPK : public DocumentWindow {
public:
    explicit TADocPK(const DocumentRequest& request)
        : DocumentWindow(request, {.Name = "TADocPK",
                                   .Add = ReceiptLines,
                                   .ViewOnly = request.DocType == TDocType::BO,
                                   .Register = RegisterPK})
    {
    }

private:
    void AfterRegistration(const RegisteredDocument&) override { WatchItems(Record.Lines); }
};

DocumentShape SupplierReceiptShape()
{
    return {.Name = "TADocPZ",
            .Header = TradeHeader(TradeSide::Supplier),
            .Add = ReceiptLines,
            .OtherCaption = OrderLinesCaption,
            .ConfirmsSum = true,
            .Update = [](const DocumentEdit& edit, const TDocument& document) {
                return UpdateDocumentExtention(edit, document.Extention);
            }};
}

// Until it is registered, its lines hold the prices as they are typed, in the chosen currency.
class TADocPZ : public DocumentWindow {
public:
    explicit TADocPZ(const DocumentRequest& request) : DocumentWindow(request, SupplierReceiptShape())
    {
        if (!IsNew())
            ShowStoredCurrency();
        const auto numberIsValid = [this] { return !MakesUeInvoice() || !Record.Extention.isEmpty(); };
        AddRow(Row{
            Captioned("Dokument do&stawcy", Bind(EExtention, Record.Extention)).Valid(numberIsValid),
            Captioned("Wal&uta", Watch(EValut)).Valid([this] { return !IsNew() || EValut->Value() != 0; }),
            Captioned("&Kurs", Watch(ERate)).Valid([this] { return ERate->Value() > 0; }),
            FormItem(Watch(BtnUeInvoice)).Visible([this] { return OffersUeInvoice(); }),
            Stretch{},
        });
        LockWhen(EValut, [this] { return !IsNew() || !Record.Lines.empty(); });
        LockWhen(ERate, [this] { return !IsNew() || !IsForeign(); });
        EValut->OnChange += [this] { FollowCurrency(); };
    }

private:
    bool IsForeign() const { return EValut->Value() != 0 && EValut->Value() != m_baseValutId; }
    bool OffersUeInvoice() const { return IsNew() && IsForeign() && m_supplierInUnion; }
    bool MakesUeInvoice() const { return OffersUeInvoice() && BtnUeInvoice->Value(); }

    void ShowStoredCurrency()
    {
        const LookupList currencies = LoadValutLookup();
        const auto stored = std::ranges::find(currencies, Record.Valut, &LookupItem::Short);
        EValut->SetValue(stored == currencies.end() ? m_baseValutId : stored->Id);
        ERate->SetValue(Record.Valut.isEmpty() ? RateScale : Record.Reprice);
    }

    void HeaderChanged() override
    {
        m_supplierInUnion = AgentHasCountry(Record.AgentId);
        m_orderValutId = 0;
        TId valutId = GetAgentValut(Record.AgentId).value_or(Valut{m_baseValutId}).Id;
        if (Record.OrderId != 0) {
            const TId stored = GetExOrderValutId(Record.OrderId);
            valutId = m_orderValutId = stored != 0 ? stored : m_baseValutId;
        }
        EValut->SetValue(valutId);
        ReloadOther();
    }

    void FollowCurrency()
    {
        ERate->SetValue(IsForeign() ? 0 : RateScale);
        ReloadOther();
    }

    TypedCurrency Currency() const override
    {
        if (!IsNew() || !IsForeign())
            return DocumentWindow::Currency();
        return {{EValut->Item().Short, EValut->Item().Long}, ERate->Value()};
    }

    // A record price is proposed through the rate, so the rate comes before the lines.
    bool CanAddLines() const override
    {
        return DocumentWindow::CanAddLines() && EValut->Value() != 0 && ERate->Value() > 0;
    }

    TFlowList LoadOther() override
    {
        TFlowList lines = LoadOpenExOrderLines(Record.OrderId, ItemKindsOfStock(Record.StockId));
        if (EValut->Value() != m_orderValutId) {
            for (TFlowItem& line : lines)
                line.Price = 0;
        }
        return lines;
    }

    Result<RegisteredDocument> Register() override
    {
        return RegisterSupplierReceipt({.Document = Record,
                                        .ValutId = IsForeign() ? EValut->Value() : 0,
                                        .Rate = ERate->Value(),
                                        .UeInvoice = MakesUeInvoice()});
    }

    void AfterRegistration(const RegisteredDocument& registered) override
    {
        if (const QStringList served = LoadConsumerNumbers(registered.Served); !served.isEmpty())
            ShowInfo("Zrealizowano rezerwacje dla:\r" + served.join('\r'));
        WatchItems(Record.Lines);
    }

    TextEdit* EExtention = new TextEdit("EExtention", {.MaxLength = SupplierNumberLength, .Chars = 24});
    TAutoAdjust* EValut = new TAutoAdjust("EValut", ValutLookup());
    RateEdit* ERate = new RateEdit("ERate", {.Value = RateScale});
    TCheckBox* BtnUeInvoice = new TCheckBox("BtnUeInvoice", "&Faktura WNT", true);
    const TId m_baseValutId = GetBaseValutId();
    TId m_orderValutId = 0;
    bool m_supplierInUnion = false;
};

} // namespace

std::optional<TId> EditDocPZ(const DocumentRequest& request)
{
    return RunEditor<TADocPZ>(request);
}

std::optional<TId> EditDocPK(const DocumentRequest& request)
{
    return RunEditor<TADocPK>(request);
}
