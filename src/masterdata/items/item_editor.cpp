#include "masterdata/items/item_editor.h"

#include "core/item_code.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/admin/valuation.h"
#include "data/dictionaries/units.h"
#include "data/dictionaries/vat_rates.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/ledger/valuation_rules.h"
#include "data/items/item_card.h"
#include "data/items/items.h"
#include "masterdata/dictionaries/unit_list.h"
#include "masterdata/dictionaries/vat_list.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "masterdata/items/catalogue_window.h"
#include "masterdata/items/symbol_fields.h"
#include "ui/colors.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

#include <QScopedValueRollback>

namespace {

constexpr TIndexKinds SoldKinds{TIndexKind::RawMaterial, TIndexKind::SemiProduct, TIndexKind::Product,
                                TIndexKind::Goods, TIndexKind::OwnService};
constexpr TIndexKinds DrawnKinds{TIndexKind::SemiProduct, TIndexKind::Product};
constexpr TIndexKinds DepositKinds{TIndexKind::RawMaterial, TIndexKind::SemiProduct};
constexpr TStockTypes StocksWithLimits{TStockType::SUR, TStockType::PWY, TStockType::WYG,
                                       TStockType::HAN, TStockType::NAR, TStockType::SOC};

constexpr TMoney MaxRecordPrice = 99'999'999'999;
constexpr TMoney MaxSalesPrice = 99'999'999'900;
constexpr TQuantity MaxDeposit = 99'999'999;
constexpr qint64 MaxUnitFactor = 99'999'999;
constexpr int PriceListsInRow = 3;
constexpr QColor GoodColor{0x00, 0x80, 0x00};

// "01-02-03-ABC", with the extension at the very end of the code text.
QString HeadingOf(const ItemCard& card)
{
    const QString code = card.Prefix + card.Code;
    if (card.Extension.isEmpty())
        return code;
    return code.leftJustified(IndexCodeLength - card.Extension.size()) + card.Extension;
}

QString ConversionComment(const QString& baseCode, const QString& code, const FurtherUnit& unit)
{
    const auto ratio = [](qint64 a, qint64 b) { return FormatFixed(MulDiv(a, UnitFactorScale, b), 4, 3); };
    return QString("1 %1 = %3 %2\r1 %2 = %4 %1")
        .arg(baseCode, code, ratio(unit.Denominator, unit.Nominator), ratio(unit.Nominator, unit.Denominator));
}

QString PriceEditName(TId list)
{
    if (list >= FirstUserPriceList)
        return "EPrice" + ZeroPadInt(list - FirstUserPriceList + 1, 2);
    return list == RetailPriceList ? "EHPrice" : "EMPrice";
}

QString RecordPriceHint(TValuation method)
{
    return QString("Cena %1\rużywana:\r - w kalkulacjach (\"ostatnia\")\r - jako propozycja przychodu")
        .arg(ValuationRuleOf(method).FixedPrice ? "ewidencyjna" : "ostatniego przychodu");
}

// A card and its stock card in the card's warehouse, which one write saves, as they were read.
struct CardInWarehouse {
    ItemCard Card;
    TId FixedStockId = 0; // the warehouse asked for, which the card may have dropped
    std::optional<TStockType> StockType;
    bool HasStockCard = false;
};

// A warehouse that may not hold the item is dropped from the card.
CardInWarehouse WithStockCard(ItemCard card)
{
    const TId asked = card.StockId;
    std::optional<TStockType> type = GetStockType(card.StockId);
    if (card.Id > 0 && type && !DefStockTable[*type].IndexKinds.Has(card.Kind)) {
        card.StockId = 0;
        type.reset();
    }
    const std::optional<Edge> edge = GetEdge({card.StockId, card.Id});
    card.StockCard = edge.value_or(Edge());
    return {std::move(card), asked, type, edge.has_value()};
}

// The item's card with its stock card in the warehouse, of one moment.
CardInWarehouse ReadCard(TId itemId, TId stockId)
{
    return ReadAtOneMoment([&] {
        ItemCard card = GetItemCard(itemId).value_or(ItemCard{.Id = std::max<TId>(itemId, 0)});
        card.StockId = std::max<TId>(stockId, 0);
        return WithStockCard(std::move(card));
    });
}

class TAIndexEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = IndexEditRights;

    // A card with a warehouse opens as that warehouse's stock card: on its item, or else on one to be chosen.
    explicit TAIndexEdit(CardInWarehouse read, bool showPrices = false)
        : EditDialog("TAIndexEdit", IndexEditCaption, {600, 0}), m_card(read.Card), m_fixedStockId(read.FixedStockId),
          m_isNew(m_card.Id == 0)
    {
        TakeStockCard(std::move(read));
        SetCodeHeading(*this, m_isNew, [this] { return ExCode ? ExCode->Item().Short : HeadingOf(m_card); });
        const Predicate hasUnit = [this] { return m_card.UnitId > 0; };
        SetForm(Tabs(EPages, {{"Ogólne", GeneralPage()},
                              {"Magazynowe", StockPage(), hasUnit},
                              {"Ceny", PricePage(), hasUnit},
                              {"Jednostki", Column{FurtherUnitRow(0), FurtherUnitRow(1)}, hasUnit},
                              {"Cechy", FeaturePage()},
                              {"Opis", Captioned("&Dodatkowe informacje o indeksie", Field(EVocInfo, m_card.Info))},
                              {"Opcjonalne", OptionalPage()}}));
        EUnit->OnChange += [this] { CheckUnit(); };
        EStock->OnChange += [this] { ChangeStock(); };
        EStock->SetReadOnly(m_fixedStockId > 0);
        ShowItemState();
        OnFirstShow += [this, showPrices] { Start(showPrices); };
    }

    TId SavedId() const { return m_card.Id; }

private:
    // Bind for what the user types, as against the warehouse that is only looked at.
    template <class Control, class Value>
    Control* Field(Control* control, Value& value)
    {
        Bind(control, value)->OnChange += [this] { m_asksOnClose = true; };
        return control;
    }

    TextEdit* TextField(const QString& name, QString& value, int maxLength = IndexNameLength)
    {
        return Field(new TextEdit(name, {.MaxLength = maxLength}), value);
    }

    Predicate KindIn(TIndexKinds kinds) const
    {
        return [this, kinds] { return kinds.Has(m_card.Kind); };
    }

    FormItem GeneralPage()
    {
        const Predicate isCounted = [this] { return m_card.Kind != TIndexKind::Location; };
        QFont font = BtnBadUnit->font();
        font.setBold(true);
        BtnBadUnit->setFont(font);
        SetTextColor(BtnBadUnit, Qt::red);
        return Column{
            m_fixedStockId > 0 ? ItemChooser() : CodeFields(),
            Captioned("&Nazwa", TextField("EName", m_card.Name)).Valid([this] { return !m_card.Name.isEmpty(); }),
            Row{Captioned("Numer &katalogowy", TextField("ECatNumber", m_card.CatNumber, 32)),
                Captioned("&J.Miary", Field(EUnit, m_card.UnitId)).Valid([this] { return IsUnitAcceptable(); }),
                Captioned("Czas", ETime).Visible([this] { return m_unitTime > 0; })}
                .Visible(isCounted),
            FormItem(Watch(BtnBadUnit)).Visible([this] { return IsUnitUnwise(); }),
        };
    }

    FormItem CodeFields()
    {
        const auto edit = [this](const QString& name, int length) {
            return new TextEdit(name, {.MaxLength = length,
                                       .Case = LetterCase::Upper,
                                       .Chars = length + 1,
                                       .FixedPitch = true,
                                       .ReadOnly = !m_isNew});
        };
        TextEdit* code = Field(edit("ECode4", ItemCodeLength), m_card.Code);
        m_firstField = code;
        return SymbolFields(m_card.Prefix, {code, Field(edit("ECodeExt", ItemExtensionLength), m_card.Extension)})
            .Valid([this] { return !m_card.Code.isEmpty(); });
    }

    FormItem ItemChooser()
    {
        const TIndexKinds kinds = m_stockType ? DefStockTable[*m_stockType].IndexKinds : DefIndexTable.Codes();
        ExCode = new TAutoAdjust("ExCode", {
                                               .Load = [kinds] { return LoadIndexLookup(kinds, false); },
                                               .Pick =
                                                   [kinds](TId id) {
                                                       return PickedId(PickIndex({id, kinds}));
                                                   },
                                               .Glyph = Icon::Catalogue,
                                               .Chars = IndexCodeLength + 1,
                                               .FixedPitch = true,
                                               .ReadOnly = !m_isNew,
                                           });
        if (!m_isNew)
            ExCode->SetItem({m_card.Id, HeadingOf(m_card), m_card.Name});
        Watch(ExCode)->OnChange += [this] { ChangeItem(); };
        m_firstField = ExCode;
        return Captioned("&Symbol", Row{ExCode, Stretch{}}).Name("GXCode").Valid([this] {
            return ExCode->Value() > 0;
        });
    }

    FormItem StockPage()
    {
        const Predicate hasStock = [this] { return m_card.StockId > 0; };
        const Predicate hasLimits = [this] { return m_stockType && StocksWithLimits.Has(*m_stockType); };
        const Predicate hasQuantum = [this] { return m_stockType == TStockType::DEP && DepositKinds.Has(m_card.Kind); };
        auto* deposit = new QuantityEdit("EDeposit", {.Value = 1, .Min = 1, .Max = MaxDeposit});
        return Column{
            Captioned("&Magazyn", Row{Bind(EStock, m_card.StockId), CStockInfo, Stretch{}}).Name("GStock"),
            Row{Captioned("Stan Mi&n", Field(EMin, m_card.StockCard.MinState)),
                Captioned("Stan Ma&x", Field(EMax, m_card.StockCard.MaxState)), Stretch{}}
                .Visible(hasLimits),
            Captioned("Ilość", Row{"Kwant:", Field(deposit, m_card.Deposit), Stretch{}}).Visible(hasQuantum),
            Captioned("&Opis karty magazynowej", Field(EInfo, m_card.StockCard.Info)).Visible(hasStock),
        };
    }

    FormItem PricePage()
    {
        auto* minimum = new MoneyEdit("ELPrice", {.Max = MaxSalesPrice,
                                                  .Hint = "Minimalna cena sprzedaży.\r"
                                                          "Jej przekroczenie jest kontrolowane przy fakturowaniu."});
        return Column{
            Row{Captioned("&Bieżąca magazynowa", Field(EPrice, m_card.Price)),
                Captioned("&Minimalna sprzedaży", Field(minimum, m_card.MinimumPrice)).Visible(KindIn(SoldKinds)),
                Captioned("&Vat", Field(EVat, m_card.VatId))
                    .Warn([this] { return EVat->IdValue() < 0; })
                    .Visible(KindIn(SoldKinds)),
                Captioned("PK&WiU", TextField("EPkwiu", m_card.Pkwiu, 14)).Width(16).Visible(KindIn(SoldKinds)),
                Stretch{}},
            PriceListFields(),
        };
    }

    // The price of a list that does not exist has no field, and is saved as it was read.
    FormItem PriceListFields()
    {
        const std::vector<PriceList> lists = LoadPriceListList();
        std::vector<FormItems> rows;
        for (const PriceList& list : lists) {
            auto* edit = new MoneyEdit(PriceEditName(list.Id), {.Max = MaxSalesPrice});
            edit->SetInsideText(list.ValutCode);
            FormItem field = Captioned(QString(list.Name).replace('&', "&&"),
                                       Row{Field(edit, m_card.ListPrices.at(list.Id)), Stretch{}});
            if (rows.empty() || rows.back().size() == PriceListsInRow)
                rows.emplace_back();
            rows.back().push_back(list.Id < FirstUserPriceList ? field.Visible(KindIn(SoldKinds)) : field);
        }
        const bool hasUserLists = std::ssize(lists) > FirstUserPriceList;
        return Framed("Cenniki handlowe", Grid(rows)).Visible([=, this] {
            return hasUserLists || SoldKinds.Has(m_card.Kind);
        });
    }

    FormItem FurtherUnitRow(int position)
    {
        FurtherUnit& unit = m_card.FurtherUnits.at(position);
        const FurtherUnit& other = m_card.FurtherUnits.at(1 - position);
        const QString number = QString::number(position + 2);
        TAutoAdjust* edit = m_furtherUnits[position] =
            NewUnitEdit("EUnit" + number,
                        {
                            .Load = [this, &other] { return LoadUnitLookup(true, m_card.UnitId, other.UnitId); },
                        },
                        m_card.UnitId, other.UnitId);
        const FormItem chooser = Captioned("J.m. (&" + number + ')', Field(edit, unit.UnitId));
        edit->OnChange += [this] { ReloadFurtherUnits(); };

        const FormItem denominator = FactorField("EDUnit" + number, unit.Denominator, edit);
        const FormItem nominator = FactorField("ENUnit" + number, unit.Nominator, EUnit);
        auto* comment = new TLabel("InfoRecountComment" + number, {}, LabelStyle::Bold);
        SetTextColor(comment, GoodColor);
        AddRule(comment, [=, this, &unit] {
            const bool complete = m_card.UnitId > 0 && unit.UnitId > 0;
            comment->SetValue(complete ? ConversionComment(EUnit->Item().Short, edit->Item().Short, unit) : QString());
        });
        return Row{chooser, denominator, Captioned(" ", "="), nominator, FormItem(comment).Grow()};
    }

    // Captioned with the code of the unit that it counts.
    FormItem FactorField(const QString& name, qint64& factor, const TAutoAdjust* unit)
    {
        auto* edit = new PriceEdit(name, {.Value = UnitFactorScale, .Min = 1, .Max = MaxUnitFactor});
        const FormItem field = Captioned("?", Field(edit, factor));
        AddRule(edit, [unit, caption = static_cast<TGroupCaption*>(field.Widget())] {
            caption->SetCaption(unit->Value() > 0 ? unit->Item().Short : "?");
        });
        return field;
    }

    // Its picker refuses the two units that the card has in other fields.
    static TAutoAdjust* NewUnitEdit(const QString& name, LookupOptions options, const TId& taken1, const TId& taken2)
    {
        options.Pick = [&taken1, &taken2](TId id) {
            return PickedId(
                PickUnit(id, [&](const Unit& unit) { return unit.Enabled && unit.Id != taken1 && unit.Id != taken2; }));
        };
        options.LoadAll = [] { return LoadUnitLookup(false); };
        options.Glyph = Icon::Unit;
        options.Chars = 8;
        return new TAutoAdjust(name, std::move(options));
    }

    FormItem FeaturePage()
    {
        FormItems fields{
            Captioned("Nr &rysunku", TextField("EPicNumber", m_card.PicNumber)).Visible(KindIn(DrawnKinds))};
        for (int index = 0; index < std::ssize(m_card.Chars); ++index) {
            const QString number = QString::number(index + 1);
            fields.push_back(Captioned("Cecha &" + number, TextField("EChar" + number, m_card.Chars[index])));
        }
        return Column(fields);
    }

    FormItem OptionalPage()
    {
        return Column{
            Captioned("&Kod Kreskowy", TextField("EBarcode", m_card.BarCode, 48)),
            Captioned("&Nazwa Międzynarodowa", TextField("EAltName", m_card.AlterName)).Visible(KindIn(SoldKinds)),
        };
    }

    void Start(bool showPrices)
    {
        // A missing stock card may be created as it stands.
        m_asksOnClose = m_fixedStockId > 0 && !m_isNew && m_card.StockId > 0 && !m_hasStockCard;
        if (m_asksOnClose)
            MarkModified();
        if (showPrices && m_card.UnitId > 0)
            TurnToPageOf(EPrice);
        if (m_isNew)
            FocusControl(m_firstField);
        else
            EPages->setFocus();
    }

    void TakeStockCard(CardInWarehouse read)
    {
        m_card = std::move(read.Card);
        m_stockType = read.StockType;
        m_hasStockCard = read.HasStockCard;
        CStockInfo->SetValue(m_card.StockId == 0 ? "" : m_hasStockCard ? "Jest kartoteka" : "Brak kartoteki");
        SetTextColor(CStockInfo, m_hasStockCard ? GoodColor : NewRecordColor);
    }

    void ChangeStock()
    {
        const QScopedValueRollback onlyLooking(m_asksOnClose);
        TakeStockCard(WithStockCard(m_card));
        const Edge edge = m_card.StockCard;
        EMin->SetValue(edge.MinState);
        EMax->SetValue(edge.MaxState);
        EInfo->SetValue(edge.Info);
    }

    void ChangeItem()
    {
        const TId id = ExCode->Value();
        if (id == 0 || id == m_card.Id)
            return;
        TakeStockCard(ReadCard(id, m_fixedStockId));
        m_asksOnClose = true;
        ShowRecord();
        ShowItemState();
    }

    void ShowItemState()
    {
        // Stock and documents count in the base unit, so a saved one is never replaced.
        EUnit->SetReadOnly(m_card.Id > 0 && m_card.UnitId > 0);
        EPrice->SetHint(RecordPriceHint(LoadValuationMethods()[m_card.Kind]));
        SetHint(BtnBadUnit, m_card.Kind == TIndexKind::Operation
                                ? "Dla operacji zalecane jest użycie jednostki czasowej."
                                : "Dla tego typu indeksu nie zalecane jest użycie jednostki czasowej.");
        CheckUnit();
    }

    void CheckUnit()
    {
        m_unitTime = GetUnitTime(m_card.UnitId);
        ETime->SetValue(m_unitTime > 0 ? SecondsToTimeText(m_unitTime) : QString());
        if (m_card.UnitId == 0)
            BtnBadUnit->SetValue(false);
        ReloadFurtherUnits();
    }

    void OpenUnit(TId id)
    {
        EditUnit(id);
        CheckUnit();
    }

    void ReloadFurtherUnits()
    {
        for (TAutoAdjust* edit : m_furtherUnits)
            edit->ReloadList();
    }

    // Operations are counted in time, and nothing else is.
    bool IsUnitUnwise() const
    {
        return m_card.UnitId > 0 && (m_card.Kind == TIndexKind::Operation) != (m_unitTime > 0);
    }

    bool IsUnitAcceptable() const
    {
        if (m_card.UnitId == 0)
            return m_card.StockId == 0 && EUnit->IdValue() != TAutoAdjust::NoMatch;
        return !IsUnitUnwise() || BtnBadUnit->Value();
    }

    Result<> Save() override { return KeepId(SaveItemCard(m_card), m_card.Id); }
    bool CanClose() override { return !m_asksOnClose || EditDialog::CanClose(); }

    ItemCard m_card;
    const TId m_fixedStockId;
    const bool m_isNew;
    std::optional<TStockType> m_stockType;
    bool m_hasStockCard = false;
    bool m_asksOnClose = false;
    TSeconds m_unitTime = 0;
    QWidget* m_firstField = nullptr;
    std::array<TAutoAdjust*, 2> m_furtherUnits{};

    TPageControl* EPages = new TPageControl("EPages");
    TAutoAdjust* ExCode = nullptr; // only on a stock card
    TAutoAdjust* EUnit =
        NewUnitEdit("EUnit", {.Load = [] { return LoadUnitLookup(true); }, .Open = [this](TId id) { OpenUnit(id); }},
                    m_card.FurtherUnits[0].UnitId, m_card.FurtherUnits[1].UnitId);
    TextEdit* ETime = new TextEdit("ETime", {.Chars = 9, .AlignRight = true, .ReadOnly = true});
    TCheckBox* BtnBadUnit = new TCheckBox("BtnBadUnit", "Akceptuj użycie niezalecanej jednostki");
    TAutoAdjust* EStock = new TAutoAdjust("EStock", StockLookup(GetStockTypesForKind(m_card.Kind)));
    TLabel* CStockInfo = new TLabel("CStockInfo", {}, LabelStyle::Bold);
    TFixedIntegerEdit* EMin = new TFixedIntegerEdit("EMin");
    TFixedIntegerEdit* EMax = new TFixedIntegerEdit("EMax");
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = IndexNameLength});
    PriceEdit* EPrice = new PriceEdit("EPrice", {.Max = MaxRecordPrice});
    TAutoAdjust* EVat = new TAutoAdjust("EVat", VatLookup());
    Memo* EVocInfo = new Memo("EVocInfo", {.MaxLength = TinyTextLength});
};

std::optional<TId> RunCard(CardInWarehouse read, bool showPrices = false)
{
    const auto editor = RunModal<TAIndexEdit>(std::move(read), showPrices);
    return editor ? std::optional(editor->SavedId()) : std::nullopt;
}

} // namespace

std::optional<TId> EditIndex(const EditIndexOptions& options)
{
    return RunCard(ReadCard(options.ItemId, options.StockId), options.ShowPrices);
}

std::optional<TId> AddIndex(TId groupId)
{
    const CatalogueGroup group = GetCatalogueGroup({ItemLevel - 1, groupId}).value_or(CatalogueGroup());
    return RunCard(
        WithStockCard({.GroupId = groupId, .Kind = group.Kind, .Prefix = group.BranchCode(), .Name = group.Name}));
}

std::optional<TId> CopyIndex(TId itemId)
{
    const ItemCard source = GetItemCard(itemId).value_or(ItemCard());
    return RunCard(WithStockCard({.GroupId = source.GroupId,
                                  .Kind = source.Kind,
                                  .Prefix = source.Prefix,
                                  .Code = source.Code,
                                  .Extension = source.Extension,
                                  .Name = source.Name,
                                  .UnitId = source.UnitId}));
}
