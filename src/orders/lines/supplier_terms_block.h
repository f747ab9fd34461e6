// The part of a supplier line's editor that shows and applies the supplier's terms for the item: the purchase unit
// and its conversion, the price, the least order and the package, the declared days of delivery and the supplier's
// own code of the item. The editors of supplier order lines, of the lines of requests for offers and of the order
// generator's lines embed it.
//
// The block makes the controls and the editor places them in its form, through the pieces below, in any order:
//
//     SetForm(Column{
//         Row{Captioned("&Zamówienie", ESource).Grow(), m_terms.BtnKwant},
//         Captioned("&Składnik", EItem),
//         Row{m_terms.QuantityField(), m_terms.RequirementsRow(), Stretch{}},
//         Row{m_terms.PriceField(), m_terms.DaysField(), m_terms.SignField().Grow()},
//     });
//     m_terms.OnChange += [this] { MarkModified(); };
//     EItem->OnChange += [this] { m_terms.ShowTerms(m_supplierId, EItem->Value()); };
//
// A new line calls ShowTerms when the item is chosen; an existing line calls ShowTerms, then ShowLine with what it
// stores. The editor saves UnitId(), LineCount() and Price(). The caption of "&Ilość" is invalid, and so bars saving,
// while the quantity does not meet the terms.
#pragma once

#include "data/orders/supplier_terms.h"
#include "ui/command.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/layout.h"

#include <QPushButton>

// The unit in which the quantity is typed.
enum class TermsCount {
    Line, // the line's (purchase) unit, which is what is ordered; the minimum and package are checked and fitted
    Base, // the item's base unit, a need; what is ordered is converted and raised to the terms
};

struct SupplierTermsOptions {
    TermsCount CountIn = TermsCount::Line;
    // Without terms the price proposed is the item's record price; else none.
    bool RecordPriceWithoutTerms = false;
    // A price above 0 is needed to save while there is a supplier; else a price of 0 is only shown dark red.
    bool PriceRequired = false;
    // A price of 0 is shown dark red only while there is a supplier.
    bool PriceWarnsWithSupplierOnly = false;
    // Counting in the base unit: the least quantity that may be typed, such as what a need asks; else above 0.
    TQuantity LeastCount = 0;
    // Counting in the base unit: what stands before the quantity ordered in the conversion label.
    QString OrderedText = "; Zam: ";
    // What "Ceny / &Kody" and a click on the caption of "Kod dostawcy" do: usually PickExKwant in select mode, then
    // ShowTerms again. Both stay disabled without it, without a supplier and while PickExKwant is unbound.
    std::function<void()> Assortment = {};
};

class SupplierTermsBlock : public QObject {
public:
    // The host is the editor, which owns the block and its commands.
    SupplierTermsBlock(QWidget* host, SupplierTermsOptions options = {});

    // Reads the supplier's terms for the item afresh and proposes their price; the quantity is tested again. An item
    // of 0 empties the block. The requirements are set aside no longer.
    void ShowTerms(TId supplierId, TId itemId);
    // Only the supplier's own code, read again.
    void ShowSign();
    // An existing line, after ShowTerms: its quantity and price as stored, labelled and converted by its own unit.
    void ShowLine(TId unitId, TQuantity count, TMoney price);
    // A quantity in base units, put into the quantity edit in the unit it is typed in.
    void ProposeBaseCount(TQuantity baseCount);
    void SetIgnoresTerms(bool ignore);

    const SupplierTerms& Terms() const { return m_terms; }
    TId UnitId() const { return m_terms.UnitId; }
    // As typed, in the unit that the options name.
    TQuantity Count() const { return ECount->Value(); }
    // What is ordered, in the line's unit.
    TQuantity LineCount() const;
    TQuantity BaseCount() const;
    // Rounded to whole hundredths.
    TMoney Price() const;
    bool IgnoresTerms() const { return BtnCancelKwant->Value(); }
    // Positive, and within the terms unless they are set aside. Cheap enough for a rule.
    bool CountFits() const;
    // Raises the quantity to the minimum and to whole packages, unless the terms are set aside.
    void FitCount();

    FormItem QuantityField(); // "&Ilość" with the conversion label
    FormItem RequirementsRow(); // "Min: …; Pak.: …" (counted in the line's unit only) and the box that sets them aside
    FormItem PriceField();      // "&Cena"
    FormItem DaysField();       // "Dni"
    FormItem SignField();       // "Kod dostawcy"

    // The user's changes of the quantity, the price and the box; not those that showing terms or a line makes.
    Event<> OnChange;

    QuantityEdit* const ECount;
    TLabel* const CUnit;
    QPushButton* const LDiv; // null when counting in the base unit
    TCheckBox* const BtnCancelKwant;
    MoneyEdit* const EPrice;
    TIntegerEdit* const EDays;
    TextEdit* const ESign;
    Command* const BtnKwant;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Recount();
    void ShowRequirements();
    void ShowUnits();
    bool CanOpenAssortment() const;

    SupplierTermsOptions m_options;
    SupplierTerms m_terms;
    bool m_showing = false;
};
