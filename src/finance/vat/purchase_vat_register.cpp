#include "finance/vat/vat_registers.h"

#include "data/finance/purchase_invoices.h"
#include "entries/finance.h"
#include "finance/purchases/register_symbols.h"
#include "finance/vat/vat_register_window.h"

namespace {

enum Box { Full, None, Partial, ZeroRated };

VatRegisterShape PurchaseShape()
{
    return {
        .Name = "TARejestrExVAT",
        .Caption = "Rejestr VAT zakupu ...",
        .Title = "Rejestr VAT zakupu",
        .BoxesCaption = "&Zakupy",
        .Boxes = {{"BtnFiltrL", "z VAT &do odliczenia", true, 0, "do odliczenia"},
                  {"BtnFiltrE", "z VAT &nie do odliczenia", true, 1, "nie do odliczenia"},
                  {"BtnFiltrI", "z VAT &częściowo odliczanym", true, 2, "częściowo odliczanym"},
                  {"BtnFiltrP", "z &zerowym naliczeniem", true, 3, "z zerowym naliczeniem"}},
        .Preference = {Full, Partial, None, ZeroRated},
        .ToDateCaption = "Do D&aty",
        .Columns = {Col::Code("Dokument", &TRVatRec::Number), Col::Code("NIP", &TRVatRec::NIP),
                    Col::Text("Sprzedawca", &TRVatRec::Name).Style({.FixedPitch = true}),
                    Col::Date("Data wyst.", &TRVatRec::RegDate).ListFont().ThenBy(&TRVatRec::Number),
                    Col::Date("Data obow. pod.", &TRVatRec::OtherDate).ListFont(),
                    Col::Text("Stawka", &TRVatRec::VatCode).Tight().SortBy(&TRVatRec::Percent, &TRVatRec::VatCode),
                    Col::Money("Netto", &TRVatRec::Net).ListFont(),
                    Col::Money("VAT nalicz.", &TRVatRec::Vat).ListFont(),
                    Col::Money("Vat do odlicz.", &TRVatRec::Deductible).ListFont(),
                    Col::Money("Brutto", &TRVatRec::Gross).ListFont()},
        .Sums = {{"ESumNetto", "Suma netto", &VatRegisterSums::Net},
                 {"ESumPayVat", "Suma VAT naliczony", &VatRegisterSums::Vat},
                 {"ESumBackVat", "Suma Vat do odlicz.", &VatRegisterSums::Deductible}},
        .PartnerTitle = "Nazwa kontrahenta",
        .OtherDateTitle = "Data obow.",
        .VatTitle = "Vat nalicz.",
        .LastTitle = "Vat odlicz.",
        .LastAmount = &TRVatRec::Deductible,
        .LastSum = &VatRegisterSums::Deductible,
        .ZeroRateShowsNetOnly = true,
    };
}

class TARejestrExVAT : public VatRegisterWindow {
public:
    TARejestrExVAT() : VatRegisterWindow(PurchaseShape())
    {
        AddFilters(Captioned("&Symbol rejestru", ReloadOn(ECode, 1000)).Width(14),
                   Captioned("Środki &trwałe", ReloadOn(EHard, 1000)));
    }

protected:
    TRVatList LoadRegister() override
    {
        return LoadPurchaseVatRegister({.From = FromDate(),
                                        .To = ToDate(),
                                        .Scope = Scope(),
                                        .FixedAssets = EHard->Value() == 1,
                                        .SymbolId = SymbolId(),
                                        .Boxes = {.Full = IsTicked(Full),
                                                  .None = IsTicked(None),
                                                  .Partial = IsTicked(Partial),
                                                  .ZeroRated = IsTicked(ZeroRated)}});
    }

    bool CanView(const TRVatRec&) const override { return bool(EditInvoiceEx); }

    void View(const TRVatRec& row) override { EditInvoiceEx(row.Id); }

    std::vector<Rpt::Field> PrintedFilters() const override
    {
        static const QString kinds[] = {"Dla faktur oraz faktur korygujących", "Dla faktur", "Dla faktur korygujących"};
        const TId symbol = SymbolId();
        return {
            {"", kinds[int(Scope())]},
            {"", symbol < 0 ? "Wszystkie symbole rejestrów VAT" : "Tylko symbol rejestrów VAT: " + SymbolText(symbol)},
            {"Dla stawek VAT: ", TickedNames()}};
    }

private:
    static QString SymbolText(TId id)
    {
        const ExInvoiceCode symbol = GetExInvoiceCode(id).value_or(ExInvoiceCode{});
        return symbol.Info.isEmpty() ? symbol.Code : symbol.Code + " (" + symbol.Info + ")";
    }

    TId SymbolId() const { return ECode->Value() != 0 ? ECode->Value() : -1; }

    TAutoAdjust* ECode = new TAutoAdjust(
        "ECode",
        {.Load = LoadExInvoiceCodeLookup, .Pick = [](TId id) { return PickedId(PickExInvoiceCode(id)); }, .Chars = 12});
    TComboBox* EHard = new TComboBox("EHard", {"Nie", "Tak"});
};

} // namespace

void ExecuteRejestrExVAT()
{
    RunModal<TARejestrExVAT>();
}
