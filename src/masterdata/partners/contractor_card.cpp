#include "masterdata/partners/contractor_card.h"

#include "core/sql/one_moment.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/persons.h"
#include "data/finance/intrastat_codes.h"
#include "entries/finance.h"
#include "entries/orders.h"
#include "masterdata/dictionaries/currency_list.h"
#include "masterdata/dictionaries/price_list_list.h"
#include "masterdata/dictionaries/vat_list.h"
#include "masterdata/partners/address.h"
#include "masterdata/partners/discount_list.h"
#include "masterdata/partners/mail_edit.h"
#include "masterdata/partners/person_editor.h"
#include "masterdata/partners/property_panes.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

constexpr int DomesticNipLength = 13;
constexpr int NipLength = 20;
constexpr int UsualPaymentDays = 14;
constexpr int LongestPaymentDays = 180;

Agent AgentToEdit(TId id, const AgentPreset& preset)
{
    Agent agent = LoadAgent(id).value_or(Agent{.Supplier = preset.Supplier,
                                               .Receiver = preset.Receiver || !preset.Supplier,
                                               .Domestic = preset.Domestic,
                                               .Retail = preset.Retail,
                                               .Code = preset.Retail ? "" : "NOWY",
                                               .Status = RetailPriceList,
                                               .Days = UsualPaymentDays});
    if (agent.ValutId == 0)
        agent.ValutId = GetBaseValutId();
    return agent;
}

// The card and its properties, which one write saves together, as they were at one moment.
struct AgentRead {
    Agent Record;
    TDatabaseIdArray Tags;
};

AgentRead ReadAgentToEdit(TId id, const AgentPreset& preset)
{
    return ReadAtOneMoment([&] { return AgentRead{AgentToEdit(id, preset), LoadObjectTags(id, TTagKind::Agent)}; });
}

LookupOptions CountryLookup()
{
    LookupOptions options{.Load = [] { return LoadIntrastatCodeLookup(TIntrastatKind::Country); },
                          .Chars = 4,
                          .Hint = "Kod kraju UE. Gdy jest wypełniony, dokument PZ\n"
                                  "proponuje fakturę wewnątrzwspólnotowego nabycia towarów (WNT)"};
    if (PickIntrastatCode)
        options.Pick = [](TId id) { return PickIntrastatCode(id, int(TIntrastatKind::ShippingCountry)); };
    return options;
}

class TAAgentEdit : public RecordEditor<Agent> {
public:
    static constexpr TRights RequiredRights = AgentEditRights;

    TAAgentEdit(TId id, const AgentPreset& preset) : TAAgentEdit(ReadAgentToEdit(id, preset)) {}

private:
    explicit TAAgentEdit(AgentRead read)
        : RecordEditor("TAAgentEdit", "Edycja danych kontrahenta ...", {}, std::move(read.Record),
                       {[this](const Agent& agent) { return InsertAgent(ToStore(agent), EProperty->Value()); },
                        [this](const Agent& agent) { return UpdateAgent(ToStore(agent), EProperty->Value()); }})
    {
        SetHeading(IsNew(), [this] { return Record.Code.isEmpty() && IsNew() ? "Nowy" : Record.Code; });
        SetForm(Tabs(PageControl, {{"Ogólne", GeneralPage()},
                                   {"Adres", AddressPage()},
                                   {"Bankowe", BankPage()},
                                   {"Handlowe", TradePage()},
                                   {"Właściwości", Watch(EProperty)},
                                   {"Kontakt", ContactPage()},
                                   {"Osoby", PersonsPage(), [this] { return !IsNew(); }}}),
                {BtnCopy, BtnSupplierPrices, BtnDiscounts});
        SetFirstSize({640, 360});
        ShowUnboundFields(read.Tags);
        Connect();
        Remember(PageControl);
        if (IsNew())
            FocusControl(Record.Retail ? ENIP : ECode);
    }

    Predicate FilledUnlessRetail(const QString& field) const
    {
        return [this, &field] { return Record.Retail || !field.isEmpty(); };
    }

    FormItem GeneralPage()
    {
        return Column{
            Row{Column{Bind(BtnR, Record.Receiver), Bind(BtnS, Record.Supplier)}, Stretch{},
                Column{Bind(BtnL, Record.Domestic), BtnO}, Stretch{},
                Column{Bind(BtnE, Record.Enabled), FormItem(Bind(EConnected, Record.Conn))
                                                       .Hint("Jednostka powiązana - używane w schematach księgowań")},
                Stretch{}, Column{Bind(EHiden, Record.Retail), Stretch{}}},
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid(FilledUnlessRetail(Record.Code)),
                Captioned("NI&P", Bind(ENIP, Record.NIP)).Valid(FilledUnlessRetail(Record.NIP)),
                Captioned("&Regon", Bind(ERegon, Record.Regon)).Visible(m_isDomestic),
                Captioned("&UE", Bind(EShipping, Record.CountryId)).Visible(m_isForeign)},
            Row{Captioned("&Nazwa", Bind(EName, Record.Name)).Valid(FilledUnlessRetail(Record.Name)),
                Captioned("N&umer", EAgentId)},
            Stretch{}.Grow(100),
        };
    }

    FormItem AddressPage()
    {
        return Column{
            Column{Row{Captioned("&Kod", Watch(EPostal)), Captioned("&Miasto", Watch(ECity))},
                   Captioned("&Ulica", Watch(EStreet)), Stretch{}}
                .Visible(m_isDomestic),
            Captioned("&Nagłówek adresowy do faktury", Watch(EAdress))
                .Valid([this] { return Record.Domestic || FitsInvoiceHeader(EAdress->Value().split('\r')); })
                .Visible(m_isForeign),
        };
    }

    FormItem BankPage()
    {
        return Column{Captioned("&Bank", Bind(EBank, Record.Bank)), Captioned("&Konto", Bind(EAccount, Record.Account)),
                      Stretch{}};
    }

    FormItem TradePage()
    {
        return Column{
            Row{Captioned("&Waluta", Bind(EValut, Record.ValutId)).Valid([this] { return Record.ValutId > 0; }),
                Captioned("Cennik &odbiorcy", Watch(EKind))
                    .Width(44)
                    .Valid([this] { return !Record.Receiver || EKind->Value() > 0; })
                    .Visible(m_isReceiver),
                Stretch{}},
            Row{Captioned("Dni &Zapłaty", Bind(EPayDays, Record.Days)),
                Captioned("&VAT", Bind(EVat, Record.VatId)).Warn([this] { return EVat->IdValue() < 0; }),
                Captioned("%&Rabatu", Bind(EDiscount, Record.Discount)), Stretch{}}
                .Visible(m_isReceiver),
            Stretch{},
        };
    }

    FormItem ContactPage()
    {
        return Column{
            Captioned("Informacje &kontaktaktowe ", Bind(EContact, Record.Contact)),
            Captioned("&Uwagi", Bind(EInfo, Record.Info)),
            Row{Captioned("Główny adres poczty &elektronicznej ", Bind(EMail, Record.Email)),
                Captioned("Główna &osoba do kontaktu ", Bind(EPersonName, Record.PersonName))},
        };
    }

    FormItem PersonsPage()
    {
        return Column{FormItem(EPersonList).Hint("Podwójny klik na osobie - edycja"), Row{BtnAddPerson, Stretch{}}};
    }

    void ShowUnboundFields(const TDatabaseIdArray& tags)
    {
        BtnO->setChecked(!Record.Domestic);
        EHiden->setEnabled(IsNew());
        EAgentId->SetValue(IsNew() ? "#" : QString::number(Record.Id));
        ECode->SetReadOnly(!IsNew() || Record.Retail);
        SelectPriceList();
        EProperty->SetValue(tags);
        if (IsNew())
            return;
        Record.Domestic ? ShowDomesticAddress(Record.Adress) : EAdress->SetValue(Record.Adress);
        EPersonList->SetRows(LoadAgentPersons(Record.Id));
    }

    void Connect()
    {
        KeepOneChecked(BtnR, BtnS);
        BtnL->OnChange += [this] { SwitchOrigin(); };
        EHiden->OnChange += [this] {
            ECode->SetReadOnly(Record.Retail);
            if (Record.Retail)
                ECode->SetValue({});
        };
        EValut->OnChange += [this] { SelectPriceList(); };
        EKind->OnChange += [this] {
            if (EKind->Value() > 0)
                Record.Status = PriceListFromLookupId(EKind->Value());
        };
        EPersonList->OnActivate += [this] { EditPerson(EPersonList->FocusedId()); };
    }

    // The record keeps the last valid choice, so it comes back when its currency does.
    void SelectPriceList() { EKind->SelectById(PriceListToLookupId(Record.Status), true); }

    std::optional<TId> PickCustomerPriceList(TId lookupId) const
    {
        const auto list = PickPriceList(PriceListFromLookupId(lookupId),
                                        [this](const PriceList& row) { return row.ValutId == Record.ValutId; });
        return list ? std::optional(PriceListToLookupId(list->Id)) : std::nullopt;
    }

    QString DomesticAddressText() const { return JoinAddress({EPostal->Value(), ECity->Value(), EStreet->Value()}); }

    void ShowDomesticAddress(const QString& stored)
    {
        const DomesticAddress address = SplitAddress(stored);
        EPostal->SetValue(address.Postal);
        ECity->SetValue(address.City);
        EStreet->SetValue(address.Street);
    }

    void SwitchOrigin()
    {
        ENIP->SetMaxLength(Record.Domestic ? DomesticNipLength : NipLength);
        if (Record.Domestic)
            ShowDomesticAddress(EAdress->Lines().join('\r'));
        else
            EAdress->SetValue(DomesticAddressText());
    }

    void EditPerson(TId id)
    {
        if (const std::optional<TId> saved = ExecutePersonEdit(id, Record.Id))
            EPersonList->SetRows(LoadAgentPersons(Record.Id), saved);
    }

    void CopyAddress()
    {
        const QString address =
            Record.Domestic ? EStreet->Value() + '\r' + EPostal->Value() + ' ' + ECity->Value() : EAdress->Value();
        QGuiApplication::clipboard()->setText(QString(Record.Name + '\r' + address).replace('\r', "\r\n"));
        PageControl->setFocus();
    }

    // The address is stored as one text, and a domestic contractor has no country.
    Agent ToStore(Agent agent) const
    {
        agent.Adress = agent.Domestic ? DomesticAddressText() : EAdress->Value();
        if (agent.Domestic)
            agent.CountryId = 0;
        return agent;
    }

    Predicate m_isDomestic = [this] { return Record.Domestic; };
    Predicate m_isForeign = [this] { return !Record.Domestic; };
    Predicate m_isReceiver = [this] { return Record.Receiver; };

    TPageControl* PageControl = new TPageControl("PageControl");
    TCheckBox* BtnR = new TCheckBox("BtnR", "&Odbiorca");
    TCheckBox* BtnS = new TCheckBox("BtnS", "&Dostawca");
    TCheckBox* BtnE = new TCheckBox("BtnE", "Aktywny");
    TCheckBox* EHiden = new TCheckBox("EHiden", "Kontrahent d&etaliczny");
    TCheckBox* EConnected = new TCheckBox("EConnected", "Powiązany");
    TRadioButton* BtnL = new TRadioButton("BtnL", "&Krajowy");
    TRadioButton* BtnO = new TRadioButton("BtnO", "&Zagraniczny");
    TAutoAdjust* EShipping = new TAutoAdjust("EShipping", CountryLookup());
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 20, .Case = LetterCase::Upper});
    TextEdit* ENIP = new TextEdit("ENIP", {.MaxLength = NipLength});
    TextEdit* ERegon = new TextEdit("ERegon", {.MaxLength = 9, .Chars = 9});
    TextEdit* EName = new TextEdit("EName", {.MaxLength = 96});
    TextEdit* EAgentId = new TextEdit("EAgentId", {.Chars = 9, .AlignRight = true, .ReadOnly = true});

    MaskEdit* EPostal = new MaskEdit("EPostal", {.Mask = "99\\-999;1; ", .Value = "00-000"});
    TextEdit* ECity = new TextEdit("ECity", {.MaxLength = 32});
    TextEdit* EStreet = new TextEdit("EStreet", {.MaxLength = 48, .Hint = "W polu należy dopisać również ul."});
    Memo* EAdress =
        new Memo("EAdress", {.MaxLength = TinyTextLength, .Lines = 6, .Hint = "Treść nagłówka do faktury eksportowej"});

    TextEdit* EBank = new TextEdit("EBank", {.MaxLength = 48});
    TextEdit* EAccount = new TextEdit("EAccount", {.MaxLength = 32});

    TAutoAdjust* EValut = new TAutoAdjust("EValut", ValutLookup("Waluta domyślna dla kontrahenta"));
    TAutoAdjust* EKind =
        new TAutoAdjust("EKind", {.Load = [this] { return LoadPriceListLookupForValut(Record.ValutId, false); },
                                  .Pick = [this](TId id) { return PickCustomerPriceList(id); }});
    TIntegerEdit* EPayDays = new TIntegerEdit("EPayDays", {.Max = LongestPaymentDays});
    TAutoAdjust* EVat = new TAutoAdjust("EVat", VatLookup("Stawka VAT domyślna dla odbiorcy"));
    PercentEdit* EDiscount =
        new PercentEdit("EDiscount", {.Max = HundredPercent, .Decimals = 2, .Hint = "Rabat domyślny odbiorcy"});

    TATagConnected* EProperty = new TATagConnected("EProperty", TTagKind::Agent);

    Memo* EContact = new Memo("EContact", {.MaxLength = TinyTextLength, .Lines = 3});
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = LongTextLength});
    TextEdit* EMail = NewMailEdit("EMail");
    TextEdit* EPersonName = new TextEdit("EPersonName", {.Hint = "Drukowane na zamówieniu do dostawcy"});

    ListView<Person>* EPersonList = new ListView<Person>("EPersonList", {Col::Text("Osoba", &Person::SurnameFirst)},
                                                         {.SortColumn = Unsorted, .Header = false});
    Command* BtnAddPerson =
        AddCommand({.Name = "BtnAddPerson", .Caption = "Dodaj osobę do kontaktu", .Icon = Icon::Person, .Run = [this] {
                        EditPerson(0);
                    }});

    Command* BtnCopy = AddCommand({.Name = "BtnCopy",
                                   .Caption = "Kopiuj",
                                   .Key = Qt::Key_F8,
                                   .Icon = Icon::Copy,
                                   .Hint = "Kopiuj nazwe i adres firmy do schowka",
                                   .Run = [this] { CopyAddress(); }});
    Command* BtnSupplierPrices =
        AddCommand({.Name = "BtnSupplierPrices",
                    .Caption = "&Ceny / Kody",
                    .Icon = Icon::Purchase,
                    .Hint = "Asortyment dostawcy:\n- cena\n- minimum i wielokrotność zamówienia\n"
                            "- czas dostawy\n- kod u dostawcy",
                    .Enabled = [this] { return !IsNew() && PickExKwant; },
                    .Visible = [this] { return Record.Supplier; },
                    .Run = [this] { PickExKwant(Record.Id, 0, false); }});
    Command* BtnDiscounts = AddCommand({.Name = "BtnDiscounts",
                                        .Caption = "Rabaty / &Kody",
                                        .Icon = Icon::Percent,
                                        .Hint = "Dla każdego indeksu:\n- rabat\n- cena\n- kod u odbiorcy\n- VAT",
                                        .Enabled = [this] { return !IsNew(); },
                                        .Visible = m_isReceiver,
                                        .Run = [this] { PickAgentDiscount(Record.Id); }});
};

} // namespace

std::optional<TId> EditAgent(TId id, const AgentPreset& preset)
{
    return RunEditor<TAAgentEdit>(id, preset);
}
