#include "finance/vat/vat_registers.h"

#include "core/session.h"

#include "finance/vat/vat_register_window.h"
#include "masterdata/dictionaries/sales_symbol_list.h"
#include "sales/invoices/invoice_windows.h"
#include "sales/prepaid/prepaid_windows.h"

#include <utility>

namespace {

enum Box { Domestic, Export, Internal, Receipts, Prepaid };
enum SymbolMode { DictionaryMode, OutsideMode };

constexpr TInvoiceType BoxTypes[] = {TInvoiceType::FV, TInvoiceType::FE, TInvoiceType::FW, TInvoiceType::PA,
                                     TInvoiceType::FZ};

// FV, its corrections, FE, FW and FZ likewise; receipts and any other kind before them all.
int KindOrder(const TRVatRec& row)
{
    static const std::vector<TInvoiceType> order{TInvoiceType::FV, TInvoiceType::FE, TInvoiceType::FW,
                                                 TInvoiceType::FZ};
    const auto found = std::ranges::find(order, row.Type);
    return found == order.end() ? 0 : 1 + 2 * int(found - order.begin()) + (row.IsCorrection ? 1 : 0);
}

VatRegisterShape SalesShape()
{
    return {
        .Name = "TARejestrVAT",
        .Caption = "Rejestr VAT sprzedaży ...",
        .Title = "Rejestr VAT sprzedaży",
        .BoxesCaption = "&Faktury",
        .Boxes = {{"BtnFiltrL", "Krajowe", true, 2, "krajowych"},
                  {"BtnFiltrE", "Eksportowe", false, 1, "eksportowych"},
                  {"BtnFiltrI", "Wewnętrzne", false, 3, "wewnętrznych"},
                  {"BtnFiltrP", "Paragony", false, 4, "paragonów"},
                  {"BtnFiltrZ", "Zaliczkowe", false, 5, "zaliczkowych"}},
        .Preference = {Domestic, Internal, Export, Receipts, Prepaid},
        .ToDateCaption = "&Do Daty",
        .Columns = {Col::Code("Dokument", &TRVatRec::Number).SortBy(KindOrder, &TRVatRec::Number),
                    Col::Code("NIP", &TRVatRec::NIP), Col::Text("Nabywca", &TRVatRec::Name).Style({.FixedPitch = true}),
                    Col::Date("Data wystawienia", &TRVatRec::RegDate).ListFont().ThenBy(KindOrder),
                    Col::Date("Data sprzedaży", &TRVatRec::OtherDate).ListFont(),
                    Col::Text("Stawka", &TRVatRec::VatCode).Tight().SortBy(&TRVatRec::Percent, &TRVatRec::VatCode),
                    Col::Money("Netto", &TRVatRec::Net).ListFont(), Col::Money("VAT", &TRVatRec::Vat).ListFont(),
                    Col::Money("Brutto", &TRVatRec::Gross).ListFont()},
        .Sums = {{"ESumNetto", "Suma netto", &VatRegisterSums::Net},
                 {"ESumVat", "Suma VAT", &VatRegisterSums::Vat},
                 {"ESumBrutto", "Suma brutto", &VatRegisterSums::Gross}},
        .PartnerTitle = "Nazwa i adres kontrahenta",
        .OtherDateTitle = "Data sprz.",
        .VatTitle = "Vat",
        .LastTitle = "Brutto",
        .LastAmount = &TRVatRec::Gross,
        .LastSum = &VatRegisterSums::Gross,
        .WithAddress = true,
    };
}

class TARejestrVAT : public VatRegisterWindow {
public:
    TARejestrVAT() : VatRegisterWindow(SalesShape())
    {
        AddFilters(Captioned("&Symbol", ReloadOn(ECode, 1000)).Width(14));
    }

protected:
    TRVatList LoadRegister() override
    {
        SalesRegisterFilter filter{.From = FromDate(), .To = ToDate(), .Scope = Scope(), .SymbolId = SymbolId()};
        for (int box = Domestic; box <= Prepaid; ++box)
            if (IsTicked(box))
                filter.Types.push_back(BoxTypes[box]);
        return LoadSalesVatRegister(filter);
    }

    bool CanView(const TRVatRec& row) const override
    {
        return row.Type == TInvoiceType::FZ || row.Type == TInvoiceType::FV || row.Type == TInvoiceType::FW ||
               (row.Type == TInvoiceType::FE && !row.IsCorrection);
    }

    void View(const TRVatRec& row) override
    {
        if (row.Type == TInvoiceType::FZ)
            row.IsCorrection ? EditInvoicePrepaidQ(row.Id, false) : EditInvoicePrepaid(row.Id, row.Type);
        else if (row.Type == TInvoiceType::FE)
            EditInvoiceExport(row.Id);
        else
            row.IsCorrection ? EditInvoiceLocalQ(row.Id, false) : EditInvoiceLocal(row.Id, row.Type);
    }

    std::vector<Rpt::Field> PrintedFilters() const override
    {
        static const QString kinds[] = {
            "Dla faktur oraz faktur korygujących: ", "Dla faktur: ", "Dla faktur korygujących: "};
        return {{kinds[int(Scope())], TickedNames()}, {"", SymbolText()}};
    }

private:
    // -1 for any symbol, 0 for the documents outside the dictionary.
    TId SymbolId() const
    {
        if (m_outside)
            return 0;
        return ECode->Value() != 0 ? ECode->Value() : -1;
    }

    QString SymbolText() const
    {
        const TId id = SymbolId();
        if (id < 0)
            return "Wszystkie symbole faktur";
        if (id == 0)
            return "Tylko faktury spoza symboli słownikowych";
        const std::optional<InvoiceCode> symbol = GetInvoiceCode(id);
        const QString name = symbol ? symbol->Name : QString();
        return "Tylko faktury o symbolu słownikowym: " + ECode->Item().Short +
               (name.isEmpty() ? "" : " (" + name + ")");
    }

    std::optional<TId> ChooseSymbol(TId current)
    {
        const bool wasOutside = std::exchange(m_outside, ECode->Button()->Value() == OutsideMode);
        // Read-only outside the dictionary, though its button still switches back.
        ECode->SetTyped(!m_outside);
        ECode->Button()->SetModesOffered(true);
        if (m_outside) {
            ECode->SetValue(0);
            Reload();
            return std::nullopt;
        }
        const std::optional<TId> picked = PickedId(PickInvoiceCode(current));
        // Back in the dictionary without a symbol, the register is no longer limited.
        if (wasOutside && !picked)
            Reload();
        return picked;
    }

    LookupOptions SymbolLookup()
    {
        const auto choose = [this](TId current) { return ChooseSymbol(current); };
        return {.Load = [] { return LoadInvoiceCodeLookup(AdministratorId); },
                .Pick = choose,
                .Modes = {{"&Słownik", "Ze słownika (numeracja rozdzielna)"},
                          {"&Opis", "Spoza słownika (numeracja ciągła)", Icon::Edit}},
                .Chars = 12};
    }

    bool m_outside = false;
    TAutoAdjust* ECode = new TAutoAdjust("ECode", SymbolLookup());
};

} // namespace

void ExecuteRejestrVAT()
{
    RunModal<TARejestrVAT>();
}
