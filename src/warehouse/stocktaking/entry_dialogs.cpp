#include "warehouse/stocktaking/entry_dialogs.h"

#include "core/numbers.h"
#include "data/dictionaries/currencies.h"
#include "data/items/stock_cards.h"
#include "masterdata/stock/item_selector.h"
#include "ui/colors.h"
#include "warehouse/frame/line_dialog.h"

namespace {

constexpr int PriceDigits = 7;

class CountedEntryDialog : public LineDialog {
public:
    static constexpr TRights RequiredRights{TRight::Stocktaking};

    CountedEntryDialog(const LineRequest& request, const LineShape& shape, const RemanentEntry& entry)
        : LineDialog(request, shape), Record(entry)
    {
        Watch(EItem);
        ResetModified();
    }

    RemanentEntry Record;

private:
    // The box only confirms: the stock card is made when the entry is booked.
    FormItem BelowItem() override
    {
        if (Record.DetailId != 0)
            return {};
        auto* BtnCreate = Watch(new TCheckBox("BtnCreate", "Załóż &kartotekę"));
        const auto followItem = [=, this] {
            const bool lacksCard = EItem->Value() != 0 && !EdgeExists({Record.StockId, EItem->Value()});
            BtnCreate->setEnabled(lacksCard);
            BtnCreate->SetValue(lacksCard && Record.Id != 0);
        };
        followItem();
        EItem->OnChange += followItem;
        m_awaitsCard = [BtnCreate] { return BtnCreate->isEnabled() && !BtnCreate->Value(); };
        AddRule(BtnCreate, [=, this] { SetTextColor(BtnCreate, m_awaitsCard() ? ErrorColor : QColor()); });
        return BtnCreate;
    }

    FormItem BelowPrice() override
    {
        auto* CInfo = new TLabel("CInfo", {}, LabelStyle::Notice);
        AddRule(CInfo, [=, this] { CInfo->SetValue(EItem->Value() != 0 ? Computation() : QString()); });
        return CInfo;
    }

    QString Computation() const
    {
        return QString("%1 %2 * %3 %4/%2 = %5 %4")
            .arg(FormatDecimal3(Line.Count), EItem->Chosen().Unit.Code, FormatDecimal4(Line.Price),
                 Request.Currency.Valut.Code, FormatDecimal4(LineValue(Line)));
    }

    TDatabaseIdArray UsedBatches() const override { return LoadRemanentPartIds(Record.StockId, EItem->Value()); }
    bool CanSave() const override { return LineDialog::CanSave() && !m_awaitsCard(); }
    bool CanClose() override { return QuerySaveChanges(); }

    Result<> Save() override
    {
        Record.VocabularyId = Line.VocabularyId;
        Record.Count = Line.Count;
        Record.Price = Line.Price;
        Record.LocalizationId = Line.LocationItemId;
        Record.PartId = Line.PartId;
        return Record.Id != 0 ? UpdateRemanentEntry(Record) : KeepId(InsertRemanentEntry(Record), Record.Id);
    }

    Predicate m_awaitsCard = [] { return false; };
};

std::optional<RemanentEntry> RunEntryDialog(TDocType docType, const RemanentEntry& entry, const TFlowItem& line,
                                            const LineShape& shape)
{
    const TDocument document{.DocType = docType, .StockId = entry.StockId};
    const LineRequest request{.Mode = TFlowKind::Receipt,
                              .Document = document,
                              .Index = entry.Id != 0 ? 0 : NewLine,
                              .Line = line,
                              .Currency = {GetBaseValutCodeName().value_or(CodeName{})}};
    const auto dialog = RunModal<CountedEntryDialog>(request, shape, entry);
    return dialog ? std::optional(dialog->Record) : std::nullopt;
}

// One that has been withdrawn meanwhile starts anew.
RemanentEntry AsStored(RemanentEntry entry)
{
    return GetRemanentEntry(std::exchange(entry.Id, 0)).value_or(entry);
}

} // namespace

std::optional<RemanentEntry> ExecuteRemanentContent(TDocType docType, RemanentEntry entry)
{
    entry = AsStored(entry);
    return RunEntryDialog(docType, entry,
                          {.VocabularyId = entry.VocabularyId,
                           .Count = entry.Count,
                           .Price = entry.Price,
                           .LocationItemId = entry.LocalizationId,
                           .PartId = entry.PartId,
                           .ZeroPriceAccepted = entry.Id != 0},
                          {.Name = "TARemanentContent",
                           .Item = entry.VocabularyId != 0 ? ItemBlock::Fixed : ItemBlock::Chosen,
                           .Price = PriceBlock::Typed,
                           .ZeroPriceCaption = "Akceptuj cenę zerową",
                           .PriceDigits = PriceDigits,
                           .FixedPriceMayBeZero = true,
                           .Location = true,
                           .Batch = true});
}

std::optional<RemanentEntry> ExecuteRemanentContentQ(TDocType docType, RemanentEntry entry)
{
    entry = AsStored(entry);
    const auto portion = GetDetailContent(entry.DetailId);
    if (!portion)
        return {};
    return RunEntryDialog(docType, entry,
                          {.VocabularyId = portion->VocabularyId,
                           .Count = portion->Count + entry.Count,
                           .Price = entry.Id != 0 ? entry.Price : portion->Price,
                           .DisposedCount = portion->Count},
                          {.Name = "TARemanentContentQ", .Count = CountBlock::Counted, .Price = PriceBlock::Shown});
}
