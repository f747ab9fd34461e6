#include "orders/customer/order_editor.h"

#include "core/numbers.h"
#include "data/admin/firm_settings.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "masterdata/dictionaries/currency_list.h"
#include "masterdata/partners/contractor_list.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

namespace {

constexpr int NumberDigits = 6;
constexpr int ContractorChars = 18;
// The customer's symbol of an order that only fills the warehouse, for a retail receiver.
const QString ForStockText = "»» na magazyn";
// An order's receiver only: an offer turns no retail receiver into an order for stock.
const QString RetailReceiverHint =
    "Przy wyborze kontrahenta detalicznego\nzostanie utworzone\nzamówienie wewnętrzne - na magazyn.";

class TAOrderEdit : public RecordEditor<CustomerOrder> {
public:
    static constexpr TRights RequiredRights = OrderEditRights;

    TAOrderEdit(const OrderHeaderShape& shape, const CustomerOrder& order)
        : RecordEditor(shape.Name, shape.Caption, {520, 360}, order, shape.Writes), m_shape(shape)
    {
        ENumber->SetValue(IsNew() ? QString(NumberDigits, '#') : ZeroPadInt(Record.Number, NumberDigits));
        SetHeading(IsNew(), [this] { return ENumber->Value() + '-' + Record.Code; });
        // An order for stock shows its symbol as it was saved, before the form fills it in.
        m_forStock = m_shape.ClosedBox && GetAgentRetail(Record.AgentId);
        ERcvCode->SetCase(m_forStock ? LetterCase::AsTyped : LetterCase::Upper);
        SetForm(Column{
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
                Captioned("&Numer", ENumber), Stretch{}},
            Captioned("&Odbiorca",
                      Row{FormItem(Bind(EReceiver, Record.AgentId)).Width(ContractorChars), FormItem(CReceiver).Grow()})
                .Valid([this] { return Record.AgentId != 0; }),
            Captioned("&Nabywca",
                      Row{FormItem(Bind(EBuyer, Record.PayAgentId)).Width(ContractorChars), FormItem(CBuyer).Grow()})
                .Valid([this] { return Record.PayAgentId != 0; }),
            Row{Captioned("Symbol obcy", Bind(ERcvCode, Record.AgentCode)), Stretch{}},
            Captioned("&Uwagi", Row{FormItem(Bind(EInfo, Record.Info)).Grow(), Remarks()}).Grow(),
            Row{Captioned("&Termin realizacji", Bind(ECloseDate, Record.DoneDate)).Valid([this] {
                    return Record.DoneDate == 0 || Record.DoneDate >= DueDateFloor();
                }),
                Closing(), Stretch{}},
        });
        ECode->SetReadOnly(!IsNew());
        EReceiver->SetReadOnly(!IsNew());
        EBuyer->SetReadOnly(!IsNew());
        FollowClosing();
        EBuyer->OnChange += [this] {
            if (IsNew() && Record.PayAgentId != 0)
                EReceiver->SetValue(Record.PayAgentId);
        };
        EReceiver->OnChange += [this] { FollowReceiver(); };
        AddRule(CReceiver, [this] { CReceiver->SetValue(EReceiver->Item().Long); });
        AddRule(CBuyer, [this] { CBuyer->SetValue(EBuyer->Item().Long); });
    }

protected:
    // A new header made from presets may be saved as it stands, and dropped without a question.
    bool IsProposal() const override { return IsNew(); }

private:
    // A new order may be due on any day; a new offer not before the working date, and a saved header not before the
    // day it was opened.
    TDay DueDateFloor() const
    {
        if (!IsNew())
            return Record.RegDate;
        return m_shape.Footer ? GetSystemDate() : 0;
    }

    FormItem Remarks()
    {
        if (!m_shape.Footer)
            return {};
        return Column{
            FormItem(AddCommand({.Name = "BtnList",
                                 .Caption = "<<",
                                 .Hint = "Wstaw szablon uwag dla ofert",
                                 .Run = [this] { EInfo->SetValue(GetStaticValue(TStaticKey::OfferRemarks)); }}))
                .Width(4),
            Stretch{}};
    }

    FormItem Closing()
    {
        if (m_shape.Footer)
            return AddCommand({.Name = "BtnSignature",
                               .Caption = "Podpis użytkownika",
                               .Hint = "Stopka własna wystawiajacego ofertę",
                               .Run = [this] { m_shape.Footer(); }});
        if (m_shape.ClosedBox) {
            BtnClosed = Bind(new TCheckBox("BtnClosed", "Zam&knięte"), Record.Closed);
            BtnClosed->OnChange += [this] { FollowClosing(); };
            return BtnClosed;
        }
        return {};
    }

    // A retail receiver makes the order one for stock, which has no customer's symbol.
    void FollowReceiver()
    {
        m_forStock = m_shape.ClosedBox && GetAgentRetail(Record.AgentId);
        ERcvCode->SetCase(m_forStock ? LetterCase::AsTyped : LetterCase::Upper);
        if (m_forStock)
            ERcvCode->SetValue(ForStockText);
        else if (ERcvCode->Value().toLower() == ForStockText)
            ERcvCode->SetValue({});
        FollowClosing();
    }

    void FollowClosing()
    {
        ERcvCode->SetReadOnly(Record.Closed || m_forStock);
        EInfo->SetReadOnly(Record.Closed);
        ECloseDate->SetReadOnly(Record.Closed);
    }

    const OrderHeaderShape& m_shape;
    bool m_forStock = false;

    TextEdit* ECode =
        new TextEdit("ECode", {.MaxLength = OrderCodeLength, .Case = LetterCase::Upper, .Chars = OrderCodeLength + 2});
    TextEdit* ENumber = new TextEdit("ENumber", {.Chars = NumberDigits + 2, .ReadOnly = true});
    TAutoAdjust* EReceiver = new TAutoAdjust(
        "EReceiver",
        AgentLookup({.Role = AgentRole::Receiver, .Hint = m_shape.ClosedBox ? RetailReceiverHint : QString()}));
    TAutoAdjust* EBuyer = new TAutoAdjust("EBuyer", AgentLookup({.Role = AgentRole::Receiver}));
    TLabel* CReceiver = new TLabel("CReceiver");
    TLabel* CBuyer = new TLabel("CBuyer");
    TextEdit* ERcvCode = new TextEdit("ERcvCode", {.MaxLength = OrderAgentCodeLength,
                                                   .Case = LetterCase::Upper,
                                                   .Chars = OrderAgentCodeLength + 2,
                                                   .Hint = "Symbol zamówienia u odbiorcy"});
    Memo* EInfo = new Memo("EInfo", {.Lines = 4});
    DateEdit* ECloseDate = new DateEdit("ECloseDate");
    TCheckBox* BtnClosed = nullptr; // of an order only
};

class TASupplierOrderEdit : public RecordEditor<SupplierOrderHeader> {
public:
    static constexpr TRights RequiredRights{}; // the shape's, asked before the dialog is built

    TASupplierOrderEdit(const SupplierHeaderShape& shape, const SupplierOrderHeader& header)
        : RecordEditor(shape.Name, shape.Caption, {480, 340}, header, shape.Writes)
    {
        ENumber->SetValue(IsNew() ? QString(NumberDigits, '#') : ZeroPadInt(Record.Number, NumberDigits));
        SetHeading(IsNew(), [this] { return ENumber->Value() + '-' + Record.Code; });
        const auto datesAgree = [this] {
            return Record.SendDate == 0 || Record.AcceptDate == 0 || Record.AcceptDate >= Record.SendDate;
        };
        SetForm(Column{
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
                Captioned("&Numer", ENumber), Stretch{}},
            Captioned("&Dostawca",
                      Row{FormItem(Bind(ESupplier, Record.AgentId)).Width(ContractorChars), FormItem(CSupplier).Grow()})
                .Valid([this] { return Record.AgentId != 0; }),
            Row{Captioned("&Waluta", Bind(EValut, Record.ValutId)).Width(ContractorChars), Stretch{}},
            Captioned("&Uwagi", Bind(EInfo, Record.Info)).Grow(),
            Row{Captioned("&Wyslano", Bind(ESendDate, Record.SendDate)).Valid(datesAgree),
                Captioned("&Realizacja", Bind(EAcceptDate, Record.AcceptDate)).Valid(datesAgree), Stretch{}},
        });
        ECode->SetReadOnly(!IsNew());
        ESupplier->SetReadOnly(!IsNew() && shape.SupplierFixed);
        ESupplier->OnChange += [this, none = shape.NoValutWithoutSupplierOwn] {
            if (const std::optional<Valut> own = GetAgentValut(Record.AgentId))
                EValut->SetValue(own->Id);
            else if (none)
                EValut->SetValue(0);
        };
        AddRule(CSupplier, [this] { CSupplier->SetValue(ESupplier->Item().Long); });
    }

protected:
    // A new header made from presets may be saved as it stands, and dropped without a question.
    bool IsProposal() const override { return IsNew(); }

private:
    TextEdit* ECode =
        new TextEdit("ECode", {.MaxLength = OrderCodeLength, .Case = LetterCase::Upper, .Chars = OrderCodeLength + 2});
    TextEdit* ENumber = new TextEdit("ENumber", {.Chars = NumberDigits + 2, .ReadOnly = true});
    TAutoAdjust* ESupplier = new TAutoAdjust("ESupplier", AgentLookup({.Role = AgentRole::Supplier}));
    TLabel* CSupplier = new TLabel("CSupplier");
    TAutoAdjust* EValut = new TAutoAdjust("EValut", ValutLookup("Waluta domyślna dla dostawcy"));
    Memo* EInfo = new Memo("EInfo", {.Lines = 4});
    DateEdit* ESendDate = new DateEdit("ESendDate");
    DateEdit* EAcceptDate = new DateEdit("EAcceptDate");
};

const OrderHeaderShape CustomerOrderHeader{.Name = "TAOrderEdit",
                                           .Caption = " Edycja zamówienia ...",
                                           .Writes = {InsertCustomerOrder, UpdateCustomerOrder},
                                           .Read = GetCustomerOrder,
                                           .ClosedBox = true};

} // namespace

std::optional<TId> EditOrderHeader(const OrderHeaderShape& shape, TId id, const CustomerOrder& preset)
{
    // A header deleted meanwhile keeps its id, so that saving it is refused.
    const CustomerOrder header = id > 0 ? shape.Read(id).value_or(CustomerOrder{.Id = id}) : preset;
    return RunEditor<TAOrderEdit>(shape, header);
}

std::optional<TId> EditCustomerOrder(TId id)
{
    return EditOrderHeader(CustomerOrderHeader, id);
}

std::optional<TId> EditOrderWithPresets(const CustomerOrder& preset)
{
    return EditOrderHeader(CustomerOrderHeader, 0, preset);
}

std::optional<TId> EditSupplierHeader(const SupplierHeaderShape& shape, TId id, const SupplierOrderHeader& preset)
{
    if (!TACheckRights::Check(shape.Rights))
        return std::nullopt;
    SupplierOrderHeader header = preset;
    if (id > 0) // one deleted meanwhile keeps its id, so that saving it is refused
        header = shape.Read(id).value_or(SupplierOrderHeader{.Id = id});
    else if (header.ValutId <= 0)
        header.ValutId = GetBaseValutId();
    return RunEditor<TASupplierOrderEdit>(shape, header);
}
