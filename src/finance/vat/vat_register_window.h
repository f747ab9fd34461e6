// The frame of the sales and purchase VAT registers: the kinds of lines as check boxes of which one stays ticked,
// the period, invoices or corrections, the list of invoices by rate with its sums, and the printout. A register
// states its boxes, columns, symbol field, query and title lines.
#pragma once

#include "finance/vat/vat_register_queries.h"
#include "report/document_blocks.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"

struct RegisterBox {
    QString Name;
    QString Caption;
    bool Ticked = true;
    int Stamp = 0;       // the stamp that it starts with: see BoxToTick
    QString PrintedName; // in the printout's line of kinds
};

struct RegisterSum {
    QString Name;
    QString Caption;
    TMoney VatRegisterSums::*Field;
};

struct VatRegisterShape {
    QString Name;
    QString Caption;
    QString Title;
    QString BoxesCaption;
    std::vector<RegisterBox> Boxes;
    std::vector<int> Preference; // between equal stamps
    QString ToDateCaption;
    ColumnsOf<TRVatRec> Columns;
    std::vector<RegisterSum> Sums;
    // The printout.
    QString PartnerTitle;
    QString OtherDateTitle;
    QString VatTitle;
    QString LastTitle;
    TMoney TRVatRec::*LastAmount;
    TMoney VatRegisterSums::*LastSum;
    bool WithAddress = false;
    bool ZeroRateShowsNetOnly = false;
};

class VatRegisterWindow : public ListWindow<TRVatRec> {
public:
    static constexpr TRights RequiredRights = TRight::VatRegister;

protected:
    explicit VatRegisterWindow(VatRegisterShape shape);
    // The register's own filters, from its constructor.
    void AddFilters(const FormItem& symbolField, const FormItem& extraChoice = {});

    virtual TRVatList LoadRegister() = 0;
    virtual void View(const TRVatRec& row) = 0;
    virtual bool CanView(const TRVatRec& row) const = 0;
    // The printout's lines under the period, after the kind of invoices.
    virtual std::vector<Rpt::Field> PrintedFilters() const = 0;

    TDay FromDate() const { return EFrDate->Value(); }
    TDay ToDate() const { return EToDate->Value(); }
    TRegisterScope Scope() const { return TRegisterScope(EKind->Value()); }
    bool IsTicked(int box) const { return m_boxes[box]->Value(); }
    bool AllTicked() const;
    // "krajowych, eksportowych" of the ticked boxes, or "wszystkich".
    QString TickedNames() const;

private:
    void BoxClicked(int box);
    void Print();
    TRVatList Load();

    VatRegisterShape m_shape;
    std::vector<TCheckBox*> m_boxes;
    std::vector<int> m_stamps;
    int m_lastStamp = 4;
    std::vector<TextEdit*> m_sums;
    VatRegisterSums m_totals;
    TComboBox* EKind = new TComboBox("EKind", {"Faktury oraz Korekty", "tylko Faktury", "tylko Korekty"});
    DateEdit* EFrDate;
    DateEdit* EToDate = new DateEdit("EToDate");
    TextEdit* CUnit = new TextEdit("CUnit", {.Chars = 5, .Info = true});
};
