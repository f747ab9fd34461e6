#include "masterdata/items/calculators.h"

#include "core/currency.h"
#include "core/numbers.h"
#include "data/dictionaries/currencies.h"
#include "data/items/unit_conversion.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/fonts.h"
#include "ui/open_window.h"

namespace {

constexpr int ValueDigits = 6;
constexpr int UnitCodeWidth = 7;

// A figure typed in one of an item's units, and a line that tells what it comes to.
class Calculator : public Window {
protected:
    Calculator(const QString& name, TId itemId) : Window(name, "Kalkulator ..."), m_units(LoadCountingUnits(itemId))
    {
        QFont font = CInfo->font();
        SetCourierFont(font);
        CInfo->setFont(font);
        if (!m_units.empty())
            EUnit->SetValue(m_units.front().Id);
    }

    void SetForm(const QString& target, const FormItem& fields, Predicate canSave = {})
    {
        SetLayout(Column{Framed("Przelicznik na: " + target, fields).Name("LRecount"),
                         Buttons{Stretch{}, AddAcceptCommand(std::move(canSave), "Zapisz"), AddCancelCommand()}});
        AddRule(CInfo, [this] { CInfo->SetValue(HasUnit() ? Information() : QString()); });
    }

    virtual QString Information() = 0;

    FormItem UnitField()
    {
        return Captioned("&J.m.", EUnit).Valid([this] { return HasUnit(); });
    }

    bool HasUnit() const { return EUnit->Value() > 0; }
    QString BaseUnitCode() const { return m_units.empty() ? QString() : m_units.front().Code; }

    Recount FactorsOf(TId unitId) const
    {
        const auto unit = std::ranges::find(m_units, unitId, &CountingUnit::Id);
        return unit != m_units.end() ? unit->Factors : Recount();
    }

    TLabel* CInfo = new TLabel("CInfo", {}, LabelStyle::Bold);
    TAutoAdjust* EUnit =
        new TAutoAdjust("EUnit", {.Load = [this] { return UnitLookup(); }, .Glyph = Icon::Unit, .Chars = 8});

private:
    LookupList UnitLookup() const
    {
        LookupList lookup;
        for (const CountingUnit& unit : m_units)
            lookup.push_back({unit.Id, unit.Code, unit.Name});
        return SortList(std::move(lookup));
    }

    std::vector<CountingUnit> m_units;
};

class TARecount : public Calculator {
public:
    explicit TARecount(const RecountOptions& options)
        : Calculator("TARecount", options.ItemId), m_options(options),
          ECount(new QuantityEdit("ECount", {.Min = options.Min, .Max = options.Max, .Digits = ValueDigits}))
    {
        ECount->SetClampedValue(options.Value);
        CInfo->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        SetForm(BaseUnitCode(), Row{Captioned("&Ilość", ECount), UnitField(), FormItem(CInfo).MinWidth(22).Grow()},
                [this] { return HasUnit(); });
        EUnit->OnChange += [this] {
            ECount->SetMinValue(FromBaseQuantity(m_options.Min, FactorsOf(EUnit->Value())));
            ECount->SetMaxValue(FromBaseQuantity(m_options.Max, FactorsOf(EUnit->Value())));
        };
        OnFirstShow += [this] { FocusControl(ECount); };
    }

    // A limit that was rounded on its way to the chosen unit may come back beyond itself.
    TQuantity BaseQuantity() const
    {
        const TQuantity quantity = ToBaseQuantity(ECount->Value(), FactorsOf(EUnit->Value()));
        return std::max(m_options.Min, std::min(quantity, m_options.Max));
    }

private:
    QString Information() override
    {
        QStringList lines;
        for (const LookupItem& unit : EUnit->List()) {
            if (unit.Id != EUnit->Value())
                lines << FormatDecimal3(FromBaseQuantity(BaseQuantity(), FactorsOf(unit.Id))) + ' ' +
                             unit.Short.leftJustified(UnitCodeWidth, QChar::Nbsp);
        }
        return lines.join('\n');
    }

    RecountOptions m_options;
    QuantityEdit* ECount;
};

class TAReprice : public Calculator {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsEdit, TRight::Invoicing};

    explicit TAReprice(const RepriceOptions& options)
        : Calculator("TAReprice", options.ItemId), m_rate(options.Rate),
          m_target(GetBaseValutCodeName().value_or(CodeName()).Code),
          EPrice(new PriceEdit("EPrice", {.Min = options.Min, .Max = options.Max, .Digits = ValueDigits}))
    {
        const bool hasItem = options.ItemId > 0;
        QString currency = GetValutCodeName(options.ValutId).value_or(CodeName()).Code;
        if (hasItem) {
            m_target += '/' + BaseUnitCode();
            currency += '/';
        }
        EPrice->SetClampedValue(PriceInCurrency(options.Value, m_rate));
        CInfo->setAlignment(Qt::AlignCenter);
        SetForm(m_target,
                Column{Row{Captioned(hasItem ? "&Cena" : "&Wartość", Row{EPrice, new TLabel("CValut", currency)})
                               .Name("GPrice"),
                           UnitField().Visible([hasItem] { return hasItem; })},
                       CInfo});
        OnFirstShow += [this] { FocusControl(EPrice); };
    }

    TMoney BasePrice() const { return ToBasePrice(EPrice->Value(), FactorsOf(EUnit->Value()), m_rate); }

private:
    QString Information() override { return FormatDecimal4(BasePrice()) + ' ' + m_target; }

    TRate m_rate;
    QString m_target;
    PriceEdit* EPrice;
};

} // namespace

std::optional<TQuantity> ExecuteRecount(const RecountOptions& options)
{
    const auto calculator = RunModal<TARecount>(options);
    return calculator ? std::optional(calculator->BaseQuantity()) : std::nullopt;
}

void ExecuteRecount(TFixedFloatEdit& edit, TId itemId)
{
    if (itemId < 1)
        return;
    if (const auto quantity = ExecuteRecount({itemId, edit.Value(), edit.MinValue(), edit.MaxValue()}))
        edit.SetClampedValue(*quantity);
    edit.FocusAndSelect();
}

std::optional<TMoney> ExecuteReprice(const RepriceOptions& options)
{
    const auto calculator = RunModal<TAReprice>(options);
    return calculator ? std::optional(calculator->BasePrice()) : std::nullopt;
}
