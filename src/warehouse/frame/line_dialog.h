// The one dialog in which a line of a warehouse document is edited. A `LineShape` says which blocks it shows.
#pragma once

#include "masterdata/stock/item_selector.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "warehouse/frame/line_request.h"

enum class ItemBlock {
    Fixed,
    ChosenOnce, // On a new line only, and not on one taken from an order.
    TypedOnce,  // Later it can only be picked.
    Chosen,
};

enum class CountBlock {
    Positive,
    WithinLimit, // Up to the line's `DisposedCount`; down to it when that is negative.
    Counted,     // The same, and 0 is a result too.
};

enum class PriceBlock {
    None,
    Shown,
    Typed, // Unless the item is valued at its record price.
};

enum class PortionBlock {
    None,
    Any,
    OwnDelivery, // Only the portions that came from the line's own receipt.
};

struct LineShape {
    QString Name;
    QString Caption = {}; // By default that of the request's mode.
    QString Heading = {}; // By default the document's symbol and warehouse.
    ItemBlock Item = ItemBlock::Fixed;
    QString ItemCaption = "&Składnik";
    TIndexKinds ItemKinds = DefIndexTable.Codes(); // Of these, the ones that the warehouse may hold.
    std::vector<OtherItemSource> ItemSources = {};
    CountBlock Count = CountBlock::Positive;
    QString CountCaption = "Il&ość";
    bool NameRecounts = false; // A click on the item's name opens the quantity calculator too.
    bool Deposit = false;
    PriceBlock Price = PriceBlock::None;
    QString ZeroPriceCaption = {}; // Shows the box that stands for `ZeroPriceAccepted`.
    std::optional<int> PriceDigits = {};
    bool FixedPriceMayBeZero = false; // A record price needs no accepting.
    PortionBlock Portion = PortionBlock::None;
    QString PortionCountCaption = "Ilość w partii";
    bool Location = false;
    QString LocationCaption = "&Lokalizacja";
    bool Batch = false;
};

class LineDialog : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsEdit};

    LineDialog(const LineRequest& request, LineShape shape);

    // Follows the edits; fields without a block stay as they came.
    TFlowItem Line;

protected:
    // Rows above those of the blocks.
    void AddRow(const FormItem& row);

    virtual FormItem BelowItem() { return {}; }
    virtual FormItem BelowPrice() { return {}; }
    // Those that the batch picker marks as taken; by default the batches of the document's other lines.
    virtual TDatabaseIdArray UsedBatches() const;

    // Whether the item and its quantity are on show.
    virtual bool ShowsItem() const { return true; }
    Result<> Save() override;
    bool CanClose() override { return true; }

    const LineRequest Request;
    const LineShape Shape;
    ItemEdit* const EItem;
    QuantityEdit* const ECount;

private:
    void BuildForm();
    FormItem ItemRow();
    FormItem PriceRow();
    FormItem PortionRow();
    FormItem PlaceRow();
    FormItem LocationField();
    FormItem BatchField();

    void FollowItem();
    void ShowPrice(PriceEdit& price, bool proposed);
    std::optional<TId> PickPortion(TId current) const;
    std::optional<TId> PickBatch(TId current) const;

    FormItems m_rows;
    // The item has been shown for the first time (false) or the user has chosen another (true).
    Event<bool> m_onItem;
};

// Runs the dialog, or one derived from it whose constructor takes the request and `args`.
template <class Dialog = LineDialog, class... Args>
std::optional<TFlowItem> RunLineDialog(const LineRequest& request, Args&&... args)
{
    const auto dialog = RunModal<Dialog>(request, std::forward<Args>(args)...);
    return dialog ? std::optional(dialog->Line) : std::nullopt;
}
