#include "orders/assortment/supplier_assortment.h"

#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/items/items.h"
#include "data/items/trade_conditions.h"
#include "orders/assortment/assortment_editor.h"
#include "orders/lines/offered_items.h"
#include "ui/lists/list_window.h"

namespace {

using Terms = ExPriceRow;

constexpr TRights ChoiceRights{TRight::SupplierOrdersEdit, TRight::OrderGeneration};
constexpr QSize MinimumSize{550, 250};
constexpr QSize FirstSize{800, 480};
const CellStyle FixedPitch{.FixedPitch = true};

// The terms as both lists show them, after their leading columns; only the unit and the price in fixed pitch.
ColumnsOf<Terms> TermsColumns(ColumnsOf<Terms> leading, const QString& priceTitle)
{
    leading.insert(
        leading.end(),
        {Col::Code("j.m.", &Terms::UnitCode).Tight(),
         Col::Money(priceTitle, [](const Terms& row) { return row.Conditions.Price; }).Style(FixedPitch),
         Col::Quantity("Min", [](const Terms& row) { return row.Conditions.MinValue; }).ListFont(),
         Col::Quantity("Pak.", [](const Terms& row) { return row.Conditions.DivValue; }).ListFont(),
         Col::Text("Kod u dostawcy", [](const Terms& row) { return row.Conditions.Sign; }),
         Col::Integer("Dni", [](const Terms& row) { return qint64(row.Conditions.DelayDay); }).BlankZero().ListFont()});
    return leading;
}

QString PriceTitle(TId supplierId)
{
    const std::optional<Valut> own = GetAgentValut(supplierId);
    const QString code = own ? own->Code : GetBaseValutCodeName().value_or(CodeName{}).Code;
    return "Cena (" + code + ")";
}

// Either list keeps the entries selected over a reload and until it is opened again.
class TermsList : public ListWindow<Terms> {
protected:
    explicit TermsList(ListSetup<Terms> setup) : ListWindow(std::move(setup))
    {
        SetFirstSize(FirstSize);
        KeepSelection();
    }

    // Editing, deleting and accepting in the assortment are about one entry, and "Edytuj" is not offered for several;
    // a supplier is chosen from any selection by its focused row. For the constructor of the window, whose list is
    // there by the time that the rule is asked.
    template <class Window>
    static Predicate OneSelected(const Window* self)
    {
        return [self] { return self->VList->SelectedIndexes().size() == 1; };
    }
    template <class Window>
    static Predicate AtMostOneSelected(const Window* self)
    {
        return [self] { return self->VList->SelectedIndexes().size() <= 1; };
    }
    template <class Window>
    static Predicate AnySelected(const Window* self)
    {
        return [self] { return !self->VList->SelectedIndexes().empty(); };
    }
};

class TAExKwant : public TermsList {
public:
    static constexpr TRights RequiredRights = AssortmentRights;

    TAExKwant(TId supplierId, const CodeName& supplier, TId firstItemId)
        : TermsList({
              .Name = "TAExKwant",
              .Caption = "Ceny / Kody ...",
              .MinimumSize = MinimumSize,
              .ListCaption = QString(supplier.Code + ": " + supplier.Name).replace('&', "&&"),
              .Columns = TermsColumns({Col::Code("Indeks", [](const Terms& row) { return row.Item.Code; }),
                                       Col::Text("Nazwa", [](const Terms& row) { return row.Item.Name; })},
                                      PriceTitle(supplierId)),
              .List = {.Id = [](const Terms& row) { return row.Conditions.VocabularyId; }, .MultiSelect = true},
              .MarkedColumns = 0,
              .Load = [supplierId] { return LoadAgentExPrices(supplierId); },
              .Actions = {.Edit =
                              [supplierId, items = std::make_shared<OfferedItems>(AssortmentKinds)](TId itemId) {
                                  return EditExKwant(supplierId, itemId, [items] { return items->Items(); });
                              },
                          // Terms are as easily typed again as they are deleted.
                          .Delete =
                              [supplierId](TId itemId) {
                                  return DeleteExPrice({supplierId, itemId});
                              },
                          .DeleteRights = AssortmentRights,
                          .ConfirmsDelete = false,
                          .AddCaption = "Dodaj",
                          .CanEdit = OneSelected(this),
                          .ShowsEdit = AtMostOneSelected(this),
                          .CanDelete = OneSelected(this),
                          .CanAccept = OneSelected(this),
                          .RefreshCaption = "Odswież"},
          })
    {
        if (firstItemId != 0)
            FirstFocus = firstItemId;
    }
};

class TAExKwantChoise : public TermsList {
public:
    static constexpr TRights RequiredRights = ChoiceRights;

    TAExKwantChoise(const Item& item, bool choosing)
        : TermsList({
              .Name = "TAExKwantChoise",
              .Caption = choosing ? "Wybór dostawcy ..." : "Dostawcy ...",
              .MinimumSize = MinimumSize,
              .ListCaption = QString(item.Code + " (" + item.Unit.Code + ")").replace('&', "&&"),
              .Columns = TermsColumns({Col::Code("Dostawca", &Terms::AgentCode), Col::Text("Nazwa", &Terms::AgentName)},
                                      "Cena"),
              .List = {.Id = [](const Terms& row) { return row.Conditions.AgentId; }, .MultiSelect = true},
              .MarkedColumns = 0,
              .Load = [itemId = item.Id] { return LoadIndexSuppliers(itemId); },
              .Actions = {.CanAccept = AnySelected(this), .RefreshCaption = "Odswież"},
          })
    {
        SetListCaptionHint(item.Name);
    }
};

} // namespace

std::optional<TId> PickSupplierAssortment(TId supplierId, TId currentItemId, bool selectMode)
{
    const std::optional<CodeName> supplier = GetAgentCodeName(supplierId);
    if (!supplier)
        return std::nullopt;
    const auto window = BuildWindow<TAExKwant>(supplierId, *supplier, currentItemId);
    if (!window)
        return std::nullopt;
    if (selectMode) {
        const std::optional<Terms> chosen = window->Pick(currentItemId);
        return chosen ? std::optional(chosen->Conditions.VocabularyId) : std::nullopt;
    }
    window->ShowModal();
    return std::nullopt;
}

std::optional<TId> PickItemSupplier(TId itemId, TId currentSupplierId)
{
    const std::optional<Item> item = GetItem(itemId);
    if (!item)
        return std::nullopt;
    const std::optional<Terms> chosen = PickFrom<TAExKwantChoise, Terms>(currentSupplierId, {}, *item, true);
    return chosen ? std::optional(chosen->Conditions.AgentId) : std::nullopt;
}

void ShowItemSuppliers(TId itemId)
{
    const std::optional<Item> item = GetItem(itemId);
    if (!item)
        return;
    if (const auto window = BuildWindow<TAExKwantChoise>(*item, false))
        window->ShowModal();
}
