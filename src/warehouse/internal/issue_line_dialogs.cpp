#include "warehouse/internal/issue_line_dialogs.h"

#include "core/numbers.h"
#include "data/documents/stock.h"
#include "data/production/order_card.h"
#include "data/production/requirements.h"
#include "entries/production.h"
#include "masterdata/items/calculators.h"
#include "warehouse/frame/line_dialog.h"

namespace {

constexpr int ReplacementSource = 2; // after the two of `ItemSource`

class TAContentRWD : public LineDialog {
public:
    explicit TAContentRWD(const LineRequest& request)
        : LineDialog(request, {.Name = "TAContentRWD",
                               .Item = ItemBlock::Chosen,
                               .ItemCaption = "&Wydawany składnik",
                               .Deposit = true,
                               .Portion = PortionBlock::Any,
                               .PortionCountCaption = "Iość w partii"})
    {
        EItem->OnChange += [this] { ECount->SetValue(0); };
    }
};

class TAContentRW : public LineDialog {
public:
    explicit TAContentRW(const LineRequest& request)
        : LineDialog(request, {.Name = "TAContentRW",
                               .Item = ItemBlock::Chosen,
                               .ItemCaption = "Wydawany &składnik",
                               .ItemSources = {{{"Zamienniki", "Zmień: standardowe zamienniki", Icon::Replace},
                                                [this](TId current) { return PickReplacement(current); }}},
                               .CountCaption = "Wydawana Il&ość",
                               .Deposit = true,
                               .Portion = PortionBlock::Any}),
          m_hasCard(GetCommisionTypeOrDefault(request.Document.CommisionId) == TCommType::Product)
    {
        AddRow(CardPart().Name("PFromCard").Visible([this] { return m_hasCard; }));

        // A line that comes with its quantities keeps them, so the handlers are attached last.
        LoadCardLine(Line.RequestId);
        EScheme->SetValue(Line.RequestId != 0 && Line.VocabularyId == m_card.Item.Id ? FromCard : OtherReplacement);
        ERepCount->SetValue(Line.RequestId != 0 ? Line.ConvertedCount : 0);
        ShowScheme();
        EScheme->OnChange += [this] { FollowScheme(); };
        EItem->OnChange += [this] { ProposeCounts(); };
        ERepCount->OnChange += [this] { FollowCardCount(); };
        OnFirstShow += [this] {
            if (!ShowsItem())
                FocusControl(ERepCount);
        };
    }

private:
    enum Scheme { FromCard, ListedReplacement, OtherReplacement };

    bool IsOnCard() const { return Line.RequestId != 0; }
    bool ShowsItem() const override { return EScheme->Value() != FromCard; }

    // An edit that shows a text of the card line.
    TextEdit* CardText(const QString& name, int chars, std::function<QString()> text,
                       std::function<QString()> hint = {})
    {
        auto* edit = new TextEdit(name, {.Chars = chars, .Info = true});
        m_onCardLine += [=] {
            edit->SetValue(text());
            edit->SetHint(hint ? hint() : QString());
        };
        return edit;
    }

    FormItem CardPart()
    {
        const auto isNewLine = [this] { return Request.Line.VocabularyId == 0; };
        Command* BtnChoise = AddCommand({.Name = "BtnChoise",
                                         .Caption = "Wskaż (KZ)",
                                         .Icon = Icon::Technology,
                                         .Hint = "Wskazanie skladnika poprzez Kartę Zleceniową",
                                         .Enabled = [=] { return isNewLine() && PickCommisionRequest; },
                                         .Run = [this] { PickCardLine(); }});
        Command* BtnClear = AddCommand({.Name = "BtnClear",
                                        .Icon = Icon::Clear,
                                        .Hint = "Wyczyść (aby dodać poza Kartą Zleceniową)",
                                        .Enabled = isNewLine,
                                        .Run = [this] { ChooseCardLine(0); }});
        auto* CSlot = new TLabel("CSlot");
        auto* CRepUnit = new TLabel("CRepUnit");
        SetHint(CSlot, "Gniazdo");
        m_onCardLine += [=, this] {
            CSlot->SetValue(IsOnCard() ? "Gniazdo: " + m_card.WorkCentreName : QString());
            CRepUnit->SetValue(m_card.Item.UnitCode);
            SetHint(CRepUnit, m_card.UnitName);
        };

        const FormItem count =
            Captioned("Z&a Ilość na KZ", ERepCount).Valid([this] { return !IsOnCard() || ERepCount->Value() > 0; });
        auto* GRepCount = static_cast<TGroupCaption*>(count.Widget());
        AddRule(GRepCount, [=, this] { GRepCount->SetCaption(ShowsItem() ? "Z&a Ilość na KZ" : "Wydawana Il&ość"); });

        const auto& card = m_card;
        const Row operation{
            Captioned("Operacja",
                      CardText(
                          "EOperation", 22, [&] { return card.OperationCode; }, [&] { return card.OperationName; })),
            Captioned("Etap", CardText("EStep", 6, [&] { return card.StepText; })),
            Captioned("Wy&daj wg", EScheme),
            Stretch{},
        };
        const Row position{
            Captioned("Pozycja", CardText("EPosition", 6, [&] { return card.PositionText; })),
            Captioned("Składnik",
                      CardText(
                          "ECardIndex", 22, [&] { return card.Item.Code; }, [&] { return card.Item.Name; })),
            count,
            CRepUnit,
            Captioned("Nie pobrano", CardText("ENeed", 11, [&] { return FormatDecimal3(card.Need); })),
            Stretch{},
        };
        return Column{Row{BtnChoise, BtnClear, CSlot, Stretch{}},
                      Column{operation, position}.Visible([this] { return IsOnCard(); })};
    }

    void LoadCardLine(TId requestId)
    {
        const auto card = requestId != 0 ? GetCommisionRequestInfo(requestId) : std::nullopt;
        m_card = card.value_or(CommisionRequestInfo{});
        Line.RequestId = card ? requestId : 0;
        m_onCardLine();
    }

    void ChooseCardLine(TId requestId)
    {
        LoadCardLine(requestId);
        EScheme->SetValue(IsOnCard() ? FromCard : OtherReplacement);
        FollowScheme();
        ApplyRules(this);
        FocusControl(IsOnCard() ? static_cast<QWidget*>(ERepCount) : EItem);
    }

    void PickCardLine()
    {
        const TIndexKinds kinds = DefStockTable[GetStockType(Request.Document.StockId).value()].IndexKinds;
        const auto isOpen = [kinds](const RequestChoice& line) {
            return kinds.Has(line.Kind) && line.Done < line.Count;
        };
        if (const auto picked = PickCommisionRequest(Request.Document.CommisionId, Line.RequestId, isOpen))
            ChooseCardLine(*picked);
    }

    std::optional<TId> PickReplacement(TId current) const
    {
        return PickCommisionReplacement ? PickCommisionReplacement(Line.RequestId, current) : std::nullopt;
    }

    void ShowScheme()
    {
        const bool isListed = EScheme->Value() == ListedReplacement;
        EditButton* search = EItem->Button();
        for (int source = 0; source <= ReplacementSource; ++source)
            search->SetModeEnabled(source, (source == ReplacementSource) == isListed);
        if ((search->Value() == ReplacementSource) != isListed)
            search->SetValue(isListed ? ReplacementSource : 0);
        EItem->SetTyped(!isListed);
        ECount->SetReadOnly(IsOnCard() && (isListed || EItem->Value() == m_card.Item.Id));
    }

    void FollowScheme()
    {
        if (EScheme->Value() == FromCard)
            EItem->SetValue(m_card.Item.Id);
        ProposeCounts();
    }

    // As much of the need as the warehouse can serve with the chosen item.
    void ProposeCounts()
    {
        ShowScheme();
        const TId itemId = EItem->Value();
        const bool converts = EScheme->Value() == ListedReplacement && itemId != m_card.Item.Id;
        m_ratio = converts && itemId != 0 ? GetReplacementRatio(Line.RequestId, itemId) : ReplacementRatio{};
        if (itemId == 0)
            return;
        const TDocument& document = Request.Document;
        const TQuantity available = GetAvailableCount(document.StockId, itemId, {.CommisionId = document.CommisionId});
        const TQuantity servable = m_ratio.ToCardItem(available);
        ERepCount->SetValue(std::max<TQuantity>(std::min(servable, m_card.Need), 0));
        ECount->SetValue(IssuedCount());
    }

    TQuantity IssuedCount() const { return m_ratio.ToReplacement(ERepCount->Value()); }

    void FollowCardCount()
    {
        if (ECount->isReadOnly())
            ECount->SetValue(IssuedCount());
    }

    Result<> Save() override
    {
        const ItemLabel required = m_hasCard ? m_card.Item : EItem->Chosen().Label();
        Line.RequirementItemId = required.Id;
        Line.RequirementCode = required.Code;
        Line.RequirementName = required.Name;
        Line.RequirementUnitCode = required.UnitCode;
        Line.ConvertedCount = m_hasCard ? ERepCount->Value() : Line.Count;
        Line.DisposedCount = m_card.Need;
        return LineDialog::Save();
    }

    const bool m_hasCard;
    CommisionRequestInfo m_card;
    ReplacementRatio m_ratio;
    Event<> m_onCardLine;
    TComboBox* const EScheme = new TComboBox("EScheme", {"Karta Zleceniowa", "Zamiennik - lista", "Zamiennik - inny"});
    QuantityEdit* const ERepCount = new QuantityEdit(
        "ERepCount", {.Button = {[this] { ExecuteRecount(*ERepCount, m_card.Item.Id); }, Icon::Calculator}});
};

} // namespace

std::optional<TFlowItem> ExecuteContentRW(const LineRequest& request)
{
    return RunLineDialog<TAContentRW>(request);
}

std::optional<TFlowItem> ExecuteContentRWD(const LineRequest& request)
{
    return RunLineDialog<TAContentRWD>(request);
}
