#include "orders/lines/supplier_terms_block.h"

#include "core/numbers.h"
#include "entries/orders.h"
#include "masterdata/items/calculators.h"

#include <QEvent>

namespace {

constexpr TQuantity HighestCount = 999'999'999; // 999 999,999
constexpr TMoney HighestPrice = 99'999'999'900; // 9 999 999,99
constexpr QChar Blank = u' ';

} // namespace

SupplierTermsBlock::SupplierTermsBlock(QWidget* host, SupplierTermsOptions options)
    : QObject(host),
      ECount(new QuantityEdit(
          "ECount",
          {.Max = HighestCount,
           .Button = {.Click = [this] { Recount(); }, .Glyph = Icon::Calculator, .Hint = "Przelicz jednostki"}})),
      CUnit(new TLabel("CUnit")), LDiv(options.CountIn == TermsCount::Line ? new QPushButton : nullptr),
      BtnCancelKwant(new TCheckBox("BtnCancelKwant", options.CountIn == TermsCount::Line
                                                         ? "&Nie uwzgledniaj wymagań dostawcy"
                                                         : "&Nie uwzględniaj wymagań dostawcy")),
      EPrice(new MoneyEdit("EPrice", {.Max = HighestPrice})),
      EDays(new TIntegerEdit("EDays",
                             {.Max = 99, .ReadOnly = true, .Hint = "Deklarowane dni dostawy.\n0 - brak deklaracji"})),
      ESign(new TextEdit("ESign", {.ReadOnly = true})),
      BtnKwant(new Command(host, {.Name = "BtnKwant",
                                  .Caption = "Ceny / &Kody",
                                  .Icon = Icon::Tag,
                                  .Hint = "Przypisanie (indywidualnie dla dostawcy)",
                                  .Enabled = [this] { return CanOpenAssortment(); },
                                  .Run = [this] { m_options.Assortment(); }})),
      m_options(std::move(options))
{
    CUnit->setStyleSheet("color: green");
    if (LDiv) {
        LDiv->setObjectName("LDiv");
        LDiv->setFlat(true);
        LDiv->setCursor(Qt::PointingHandCursor);
        LDiv->setFocusPolicy(Qt::NoFocus);
        SetHint(LDiv, "Klikinj aby dopasować ilość do wymagań dostawcy,\njeżeli nie zaznaczone \"Nie uwzgledniaj "
                      "wymagań dostawcy\"");
        connect(LDiv, &QPushButton::clicked, this, [this] { FitCount(); });
    }
    ECount->OnChange += [this] {
        ShowUnits();
        if (!m_showing)
            OnChange();
    };
    EPrice->OnChange += [this] {
        if (!m_showing)
            OnChange();
    };
    BtnCancelKwant->OnChange += [this] {
        ShowUnits();
        if (!m_showing)
            OnChange();
    };
    BtnCancelKwant->setEnabled(false);
    AddRule(BtnCancelKwant, [this] { BtnCancelKwant->setEnabled(m_terms.Binding); });
}

bool SupplierTermsBlock::CanOpenAssortment() const
{
    return m_options.Assortment && bool(PickExKwant) && m_terms.SupplierId > 0;
}

void SupplierTermsBlock::ShowTerms(TId supplierId, TId itemId)
{
    m_showing = true;
    m_terms = LoadSupplierTerms({supplierId, itemId});
    BtnCancelKwant->SetValue(false);
    EDays->SetValue(m_terms.DelayDay);
    ESign->SetValue(m_terms.Sign);
    if (itemId == 0) {
        ECount->SetValue(0);
        EPrice->SetValue(0);
    } else {
        EPrice->SetClampedValue(m_terms.Found                       ? m_terms.Price
                                : m_options.RecordPriceWithoutTerms ? m_terms.RecordPrice
                                                                    : 0);
    }
    ShowRequirements();
    ShowUnits();
    m_showing = false;
}

void SupplierTermsBlock::ShowSign()
{
    m_terms.Sign =
        m_terms.ItemId != 0 && m_terms.SupplierId > 0 ? GetIndexSign({m_terms.SupplierId, m_terms.ItemId}) : QString();
    ESign->SetValue(m_terms.Sign);
}

void SupplierTermsBlock::ShowLine(TId unitId, TQuantity count, TMoney price)
{
    m_showing = true;
    m_terms = InLineUnit(m_terms, unitId);
    ECount->SetValue(count);
    EPrice->SetValue(price);
    ShowRequirements();
    ShowUnits();
    m_showing = false;
}

void SupplierTermsBlock::ProposeBaseCount(TQuantity baseCount)
{
    ECount->SetClampedValue(m_options.CountIn == TermsCount::Base ? baseCount : BaseToLine(baseCount, m_terms.Factors));
}

void SupplierTermsBlock::SetIgnoresTerms(bool ignore)
{
    BtnCancelKwant->SetValue(ignore && m_terms.Binding);
}

TQuantity SupplierTermsBlock::LineCount() const
{
    if (m_options.CountIn == TermsCount::Line)
        return ECount->Value();
    return OrderedQuantity(ECount->Value(), m_terms.Factors, m_terms.Quantity, !m_terms.Binding || IgnoresTerms());
}

TQuantity SupplierTermsBlock::BaseCount() const
{
    return m_options.CountIn == TermsCount::Base ? ECount->Value() : LineToBase(ECount->Value(), m_terms.Factors);
}

TMoney SupplierTermsBlock::Price() const
{
    return RoundToHundredths(EPrice->Value());
}

bool SupplierTermsBlock::CountFits() const
{
    if (m_options.CountIn == TermsCount::Base)
        return ECount->Value() > 0 && ECount->Value() >= m_options.LeastCount;
    return QuantityMeetsTerms(ECount->Value(), m_terms.Quantity, !m_terms.Binding || IgnoresTerms());
}

void SupplierTermsBlock::FitCount()
{
    if (m_options.CountIn != TermsCount::Line || !m_terms.Binding || IgnoresTerms())
        return;
    ECount->SetClampedValue(FitQuantityToTerms(ECount->Value(), m_terms.Quantity));
    ECount->setFocus();
}

void SupplierTermsBlock::Recount()
{
    if (m_terms.ItemId == 0)
        return;
    const std::optional<TQuantity> base = ExecuteRecount({.ItemId = m_terms.ItemId,
                                                          .Value = BaseCount(),
                                                          .Min = 0,
                                                          .Max = LineToBase(ECount->MaxValue(), m_terms.Factors)});
    if (base)
        ProposeBaseCount(*base);
}

void SupplierTermsBlock::ShowRequirements()
{
    if (!LDiv)
        return;
    LDiv->setText(m_terms.Binding
                      ? QString("Min: %1; Pak.: %2")
                            .arg(FormatDecimal3(m_terms.Quantity.MinValue), FormatDecimal3(m_terms.Quantity.DivValue))
                      : QString());
}

void SupplierTermsBlock::ShowUnits()
{
    if (m_terms.ItemId == 0) {
        CUnit->setText({});
        return;
    }
    if (m_options.CountIn == TermsCount::Line) {
        CUnit->setText(m_terms.UnitCode + " = " + FormatDecimal3(BaseCount()) + Blank + m_terms.BaseUnit.Code);
        return;
    }
    CUnit->setText(m_terms.BaseUnit.Code + " = " + FormatDecimal3(BaseToLine(ECount->Value(), m_terms.Factors)) +
                   Blank + m_terms.UnitCode + m_options.OrderedText + FormatDecimal3(LineCount()) + Blank +
                   m_terms.UnitCode);
}

FormItem SupplierTermsBlock::QuantityField()
{
    return Captioned("&Ilość", Row{ECount, CUnit}).Valid([this] { return CountFits(); });
}

FormItem SupplierTermsBlock::RequirementsRow()
{
    return Row{LDiv, BtnCancelKwant};
}

FormItem SupplierTermsBlock::PriceField()
{
    const FormItem field = Captioned("&Cena", EPrice);
    if (m_options.PriceRequired)
        return field.Valid([this] { return EPrice->Value() > 0 || m_terms.SupplierId <= 0; });
    return field.Warn(
        [this] { return EPrice->Value() <= 0 && (!m_options.PriceWarnsWithSupplierOnly || m_terms.SupplierId > 0); });
}

FormItem SupplierTermsBlock::DaysField()
{
    return Captioned("Dni", EDays).Width(4);
}

FormItem SupplierTermsBlock::SignField()
{
    const FormItem field = Captioned("Kod dostawcy", ESign);
    if (auto* caption = dynamic_cast<TGroupCaption*>(field.Widget())) {
        caption->Label()->setCursor(Qt::PointingHandCursor);
        caption->Label()->installEventFilter(this);
    }
    return field;
}

bool SupplierTermsBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    if (CanOpenAssortment())
        BtnKwant->Execute();
    return true;
}
