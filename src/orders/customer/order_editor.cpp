#include "orders/customer/order_editor.h"

#include "core/numbers.h"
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

class TAOrderEdit : public RecordEditor<CustomerOrder> {
public:
    static constexpr TRights RequiredRights = OrderEditRights;

    explicit TAOrderEdit(const CustomerOrder& order)
        : RecordEditor("TAOrderEdit", " Edycja zamówienia ...", {520, 360}, order,
                       {InsertCustomerOrder, UpdateCustomerOrder})
    {
        ENumber->SetValue(IsNew() ? QString(NumberDigits, '#') : ZeroPadInt(Record.Number, NumberDigits));
        SetHeading(IsNew(), [this] { return ENumber->Value() + '-' + Record.Code; });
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
            Captioned("&Uwagi", Bind(EInfo, Record.Info)).Grow(),
            Row{Captioned("&Termin realizacji", Bind(ECloseDate, Record.DoneDate)).Valid([this] {
                    return Record.DoneDate == 0 || IsNew() || Record.DoneDate >= Record.RegDate;
                }),
                Bind(BtnClosed, Record.Closed), Stretch{}},
        });
        ECode->SetReadOnly(!IsNew());
        EReceiver->SetReadOnly(!IsNew());
        EBuyer->SetReadOnly(!IsNew());
        m_forStock = GetAgentRetail(Record.AgentId);
        ERcvCode->SetCase(m_forStock ? LetterCase::AsTyped : LetterCase::Upper);
        FollowClosing();
        EBuyer->OnChange += [this] {
            if (IsNew() && Record.PayAgentId != 0)
                EReceiver->SetValue(Record.PayAgentId);
        };
        EReceiver->OnChange += [this] { FollowReceiver(); };
        BtnClosed->OnChange += [this] { FollowClosing(); };
        AddRule(CReceiver, [this] { CReceiver->SetValue(EReceiver->Item().Long); });
        AddRule(CBuyer, [this] { CBuyer->SetValue(EBuyer->Item().Long); });
        // A proposal with its contractors may be saved as it stands.
        if (IsNew() && Record.AgentId != 0 && !Record.Code.isEmpty())
            MarkModified();
    }

private:
    // A retail receiver makes the order one for stock, which has no customer's symbol.
    void FollowReceiver()
    {
        m_forStock = GetAgentRetail(Record.AgentId);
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

    bool m_forStock = false;

    TextEdit* ECode =
        new TextEdit("ECode", {.MaxLength = OrderCodeLength, .Case = LetterCase::Upper, .Chars = OrderCodeLength + 2});
    TextEdit* ENumber = new TextEdit("ENumber", {.Chars = NumberDigits + 2, .ReadOnly = true});
    TAutoAdjust* EReceiver =
        new TAutoAdjust("EReceiver", AgentLookup({.Role = AgentRole::Receiver,
                                                  .Hint = "Przy wyborze kontrahenta detalicznego\nzostanie utworzone\n"
                                                          "zamówienie wewnętrzne - na magazyn."}));
    TAutoAdjust* EBuyer = new TAutoAdjust("EBuyer", AgentLookup({.Role = AgentRole::Receiver}));
    TLabel* CReceiver = new TLabel("CReceiver");
    TLabel* CBuyer = new TLabel("CBuyer");
    TextEdit* ERcvCode = new TextEdit("ERcvCode", {.MaxLength = OrderAgentCodeLength,
                                                   .Case = LetterCase::Upper,
                                                   .Chars = OrderAgentCodeLength + 2,
                                                   .Hint = "Symbol zamówienia u odbiorcy"});
    Memo* EInfo = new Memo("EInfo", {.Lines = 4});
    DateEdit* ECloseDate = new DateEdit("ECloseDate");
    TCheckBox* BtnClosed = new TCheckBox("BtnClosed", "Zam&knięte");
};

} // namespace

std::optional<TId> EditCustomerOrder(TId id)
{
    // An order deleted meanwhile keeps its id, so that saving it is refused.
    const CustomerOrder order = id > 0 ? GetCustomerOrder(id).value_or(CustomerOrder{.Id = id}) : CustomerOrder{};
    return RunEditor<TAOrderEdit>(order);
}
