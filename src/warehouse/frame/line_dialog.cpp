#include "warehouse/frame/line_dialog.h"

#include "core/currency.h"
#include "core/numbers.h"
#include "data/documents/ledger/valuation_rules.h"
#include "data/documents/portions.h"
#include "data/documents/stock.h"
#include "data/items/batches.h"
#include "entries/production.h"
#include "masterdata/items/calculators.h"
#include "masterdata/stock/delivery_list.h"

namespace {

constexpr int DialogWidth = 560;
constexpr int CountDigits = 9;
constexpr int FigureWidth = 13;
constexpr int UnitWidth = 4;

QString DefaultHeading(const LineRequest& request)
{
    const bool isCorrection = request.Mode >= TFlowKind::ReceiptCorrection;
    const QString stockCode = GetStock(request.Document.StockId).value_or(Stock{}).Code;
    return CorrectionPrefixes[isCorrection] + DocInfoTable[request.Document.DocType].Symbol + '/' + stockCode;
}

bool IsItemFixed(const LineRequest& request, ItemBlock block)
{
    return block == ItemBlock::Fixed ||
           (block == ItemBlock::ChosenOnce && (request.Index != NewLine || request.Line.FromOrder));
}

NumberOptions CountOptions(CountBlock block, TQuantity limit, std::function<void()> recount)
{
    NumberOptions options{.Button = {std::move(recount), Icon::Calculator}};
    if (block != CountBlock::Positive) {
        options.Min = std::min<TQuantity>(limit, 0);
        options.Max = std::max<TQuantity>(limit, 0);
        options.Digits = CountDigits;
    }
    return options;
}

} // namespace

LineDialog::LineDialog(const LineRequest& request, LineShape shape)
    : EditDialog(shape.Name, shape.Caption.isEmpty() ? FlowKindNames[request.Mode] + " ..." : shape.Caption,
                 {DialogWidth, 0}),
      Line(request.Line), Request(request), Shape(std::move(shape)),
      EItem(new ItemEdit(
          "EItem",
          {.Kinds = Shape.ItemKinds, .OtherSources = Shape.ItemSources, .ReadOnly = IsItemFixed(request, Shape.Item)})),
      ECount(new QuantityEdit(
          "ECount", CountOptions(Shape.Count, Line.DisposedCount, [this] { ExecuteRecount(*ECount, EItem->Value()); })))
{
    const QString heading = Shape.Heading.isEmpty() ? DefaultHeading(request) : Shape.Heading;
    SetHeading(request.Index == NewLine, [heading] { return heading; });
    EItem->SetStock(request.Document.StockId);
    EItem->RememberSource(*this);
    if (Shape.Item == ItemBlock::TypedOnce)
        EItem->SetTyped(request.Index == NewLine);
    EItem->SetValue(Line.VocabularyId);
    EItem->OnChange += [this] { FollowItem(); };
    Bind(ECount, Line.Count);
    MarkModified();
    // The form waits until a derived dialog has given its rows.
    OnFirstShow += [this] { BuildForm(); };
}

void LineDialog::AddRow(const FormItem& row)
{
    m_rows.push_back(row);
}

Result<> LineDialog::Save()
{
    const Item& item = EItem->Chosen();
    Line.Code = item.Code;
    Line.Name = item.Name;
    Line.UnitId = item.Unit.Id;
    Line.UnitCode = item.Unit.Code;
    // The card's share of a return or a reduction keeps its proportion.
    if (Line.Id != 0)
        Line.ConvertedCount = MulDiv(Request.Line.ConvertedCount, Line.Count, Request.Line.Count);
    return {};
}

void LineDialog::BuildForm()
{
    m_rows.insert(m_rows.end(),
                  {ItemRow(), BelowItem(), PriceRow(), BelowPrice(), PortionRow(), PlaceRow(), Stretch{}});
    SetForm(Column(m_rows));
    m_onItem(false);
    if (EItem->Value() != 0 && ShowsItem())
        FocusControl(ECount);
}

FormItem LineDialog::ItemRow()
{
    auto* CUnit = new TLabel("CUnit");
    auto* EDep = Shape.Deposit ? new TextEdit("EDep", {.Chars = 10, .AlignRight = true, .Info = true}) : nullptr;
    m_onItem += [=, this] {
        const Item& item = EItem->Chosen();
        CUnit->SetValue(item.Unit.Code);
        SetHint(CUnit, item.Unit.Name);
        if (EDep)
            EDep->SetValue(item.Id ? FormatDecimal3(GetDepositStockCount(item.Id)) : QString());
    };
    const auto showsItem = [this] { return ShowsItem(); };
    const auto countIsValid = [this] {
        return ECount->TextMatchesValue() &&
               (Line.Count > 0 || ECount->MinValue() < 0 || Shape.Count == CountBlock::Counted);
    };
    TLabel* CVocName = EItem->NewNameLabel();
    if (Shape.NameRecounts)
        WatchClicks(CVocName, [this] {
            if (EItem->Value() != 0 && !ECount->isReadOnly())
                ExecuteRecount(*ECount, EItem->Value());
        });
    return Column{
        Row{
            Captioned(Shape.ItemCaption, EItem).Valid([this] { return EItem->Value() != 0; }).Visible(showsItem),
            Captioned(Shape.CountCaption, ECount).Valid(countIsValid).Visible(showsItem),
            FormItem(CUnit).Width(UnitWidth).Visible(showsItem),
            EDep ? Captioned("W depozycie", EDep) : FormItem(),
        },
        CVocName,
    };
}

FormItem LineDialog::PriceRow()
{
    if (Shape.Price == PriceBlock::None)
        return {};
    auto* EPrice = new PriceEdit("EPrice", {.Digits = Shape.PriceDigits, .ReadOnly = Shape.Price == PriceBlock::Shown});
    auto* CValut = new TLabel("CValut");
    TCheckBox* BtnAcceptZero = nullptr;
    if (!Shape.ZeroPriceCaption.isEmpty())
        BtnAcceptZero = Bind(new TCheckBox("BtnAcceptZero", Shape.ZeroPriceCaption), Line.ZeroPriceAccepted);

    // A price is per unit of an item: without one there is nothing to name.
    m_onItem += [=, this] {
        const bool hasItem = EItem->Value() != 0;
        CValut->SetValue(hasItem ? Request.Currency.Valut.Code + '/' + EItem->Chosen().Unit.Code : QString());
        SetHint(CValut, hasItem ? Request.Currency.Valut.Name + '/' + EItem->Chosen().Unit.Name : QString());
    };
    if (Shape.Price == PriceBlock::Shown) {
        AddRule(EPrice, [=, this] {
            if (const TMoney shown = Line.ZeroPriceAccepted ? 0 : Line.Price; shown != EPrice->Value())
                EPrice->SetValue(shown);
        });
    } else {
        Bind(EPrice, Line.Price);
        m_onItem +=
            [=, this](bool changed) { ShowPrice(*EPrice, changed || (Line.Price == 0 && !Line.ZeroPriceAccepted)); };
        // The item's card may have been opened, and its record price changed there.
        EItem->Button()->OnClick += [=, this] { ShowPrice(*EPrice, false); };
    }
    const auto isExempt = [=, this] { return Shape.FixedPriceMayBeZero && EPrice->isReadOnly(); };
    if (BtnAcceptZero)
        EnableWhen(BtnAcceptZero, std::not_fn(isExempt));
    const auto isValid = [=, this] {
        return Shape.Price == PriceBlock::Shown || Line.Price > 0 || Line.ZeroPriceAccepted || isExempt();
    };
    return Row{Captioned("&Cena", EPrice).Valid(isValid), CValut, BtnAcceptZero, Stretch{}};
}

void LineDialog::ShowPrice(PriceEdit& price, bool proposed)
{
    const TId itemId = EItem->Value();
    const bool isFixed = itemId != 0 && ValuationRuleOf(GetIndexValuationMethod(itemId)).FixedPrice;
    price.SetReadOnly(isFixed);
    if (isFixed || proposed)
        price.SetValue(itemId ? PriceInCurrency(GetIndexPrice(itemId), Request.Currency.Rate) : 0);
}

FormItem LineDialog::PortionRow()
{
    if (Shape.Portion == PortionBlock::None)
        return {};
    auto* EPortion = new TAutoAdjust("EPortion", {
                                                     .Load = [this] { return LoadDetailLookup(Line.DetailId); },
                                                     .Pick =
                                                         [this](TId current) {
                                                             const auto picked = PickPortion(current);
                                                             Line.DetailId = picked.value_or(Line.DetailId);
                                                             return picked;
                                                         },
                                                     .Glyph = Icon::Batch,
                                                     .Hint = "Wydanie ze wskazanej dostawy/partii",
                                                 });
    EPortion->AddButton({[EPortion] { EPortion->SetValue(0); }, Icon::Clear, "Usuń wskazanie"}, "EPortionClear");
    auto* EMaxCount = new TextEdit("EMaxCount", {.Chars = FigureWidth,
                                                 .AlignRight = true,
                                                 .Info = true,
                                                 .Hint = "Ilość na stanie magazynu ze wskazanej dostawy/partii"});
    auto* CPortion = new TLabel("CPortion", {}, LabelStyle::Wrapped);
    const auto describe = [=] {
        EMaxCount->SetValue(EPortion->Value() ? FormatDecimal3(GetDetailCount(EPortion->Value())) : QString());
        CPortion->SetValue(QString(EPortion->Item().Long).replace('\t', ", "));
    };
    Bind(EPortion, Line.DetailId)->OnChange += describe;
    m_onItem += [=](bool changed) { changed ? EPortion->SetValue(0) : describe(); };
    return Column{Row{Captioned("&Wskazanie partii", EPortion), Captioned(Shape.PortionCountCaption, EMaxCount)},
                  CPortion};
}

FormItem LineDialog::PlaceRow()
{
    if (!Shape.Location && !Shape.Batch)
        return {};
    return Row{Shape.Location ? LocationField().Grow() : FormItem(), Shape.Batch ? BatchField().Grow() : FormItem()};
}

FormItem LineDialog::LocationField()
{
    auto* ELocalization =
        new ItemEdit("ELocalization", {.Kinds = TIndexKind::Location, .WithUnitOnly = false, .CatalogueOnly = true});
    const FormItem name = FormItem(ELocalization->NewNameLabel()).Name("CLocInfo");
    Bind(ELocalization, Line.LocationItemId);
    const auto isValid = [ELocalization] { return ELocalization->IdValue() >= 0; };
    return Column{Captioned(Shape.LocationCaption, ELocalization).Valid(isValid), name};
}

FormItem LineDialog::BatchField()
{
    LookupOptions options{.Load = [this] { return LoadPartLookup(EItem->Value()); }, .Glyph = Icon::Batch};
    if (PickBasePart)
        options.Pick = [this](TId current) { return PickBatch(current); };
    auto* EBasePart = Bind(new TAutoAdjust("EBasePart", options), Line.PartId);
    m_onItem += [=, this](bool changed) {
        EBasePart->SetReadOnly(EItem->Value() == 0);
        if (changed)
            EBasePart->SelectById(0, true);
    };
    return Column{Captioned("&Partia", EBasePart).Valid([=] { return EBasePart->IdValue() >= 0; }), Stretch{}};
}

void LineDialog::FollowItem()
{
    if (std::exchange(Line.VocabularyId, EItem->Value()) != EItem->Value())
        m_onItem(true);
}

std::optional<TId> LineDialog::PickPortion(TId current) const
{
    if (EItem->Value() == 0)
        return {};
    const auto accepts = [this](const TDetailContentItem& portion) {
        return Shape.Portion == PortionBlock::Any || portion.FlowId == Line.DetailFlowId;
    };
    const auto picked = PickIndexContent(
        {.StockId = Request.Document.StockId, .ItemId = EItem->Value(), .Current = current, .Accept = accepts});
    return picked ? std::optional(picked->DetailId) : std::nullopt;
}

std::optional<TId> LineDialog::PickBatch(TId current) const
{
    if (EItem->Value() == 0)
        return {};
    return PickBasePart({.ItemId = EItem->Value(), .Current = current, .UsedOnDocument = UsedBatches()});
}

TDatabaseIdArray LineDialog::UsedBatches() const
{
    TDatabaseIdArray used;
    const TFlowList& lines = Request.Document.Lines;
    for (int index = 0; index < std::ssize(lines); ++index) {
        if (index != Request.Index && lines[index].PartId != 0)
            used.push_back(lines[index].PartId);
    }
    return used;
}
