#include "data/costing/price_recalculation.h"

#include "core/numbers.h"
#include "core/sql/bulk.h"
#include "core/sql/sql.h"
#include "core/texts.h"
#include "data/items/catalogue.h"
#include "data/items/item_sql.h"
#include "data/items/items.h"

namespace {

constexpr qint64 MarkerDifference = -10'001;
constexpr qint64 EndlessDifference = std::numeric_limits<qint64>::max();

bool Faulty(qint64 computed)
{
    return computed == FormulaNegative || computed == FormulaFailed;
}

bool Writes(TReplaceMode mode, TPriceKind kind)
{
    const int bit = kind == TPriceKind::Registered ? int(TReplaceMode::Registered) : int(TReplaceMode::Trade);
    return (int(mode) & bit) != 0;
}

constexpr std::array<TPriceKind, PriceKinds> AllPrices{TPriceKind::Registered, TPriceKind::Minimum,
                                                       TPriceKind::Wholesale, TPriceKind::Retail};

} // namespace

qint64 EffectivePrice(const TIndexAlgoritmRecord& item, TPriceKind kind)
{
    const auto at = size_t(kind);
    return item.Computed[at] < 0 ? item.Current[at] : item.Computed[at];
}

QString PriceWarnings(const TIndexAlgoritmRecord& item)
{
    if (std::ranges::any_of(item.Computed, Faulty))
        return "Błąd";
    static const QString letters = "EMHD";
    QStringList breaks;
    for (int price = 1; price < PriceKinds; ++price) {
        if (EffectivePrice(item, TPriceKind(price)) < EffectivePrice(item, TPriceKind(price - 1)))
            breaks << QString("C%1>C%2").arg(letters[price - 1]).arg(letters[price]);
    }
    return breaks.join(' ');
}

std::optional<qint64> PriceDifference(qint64 current, qint64 computed)
{
    if (computed < 0)
        return std::nullopt;
    if (current > 0)
        return RoundDiv(Wide(computed - current) * 10'000, current);
    return computed > 0 ? EndlessDifference : 0;
}

QString PriceDifferenceText(qint64 current, qint64 computed)
{
    const auto difference = PriceDifference(current, computed);
    if (!difference)
        return {};
    if (*difference == EndlessDifference)
        return "+oo";
    // Shown with one decimal, as tenths of a percent.
    return FormatDecimal1(RoundDiv(*difference, 10));
}

QString ReplacementWarning(const TIndexAlgoritmList& items, TReplaceMode mode)
{
    bool faulty = false;
    bool undefined = false;
    bool disorder = false;
    for (const TIndexAlgoritmRecord& item : items) {
        if (!item.Shown)
            continue;
        PriceArray prices{};
        for (const TPriceKind kind : AllPrices) {
            const auto at = size_t(kind);
            const bool written = Writes(mode, kind);
            faulty = faulty || (written && Faulty(item.Computed[at]));
            undefined = undefined || (written && item.Computed[at] == FormulaEmpty);
            prices[at] = written ? EffectivePrice(item, kind) : item.Current[at];
        }
        disorder = disorder || prices[1] < prices[0] || prices[2] < prices[1] || prices[3] < prices[2];
    }
    const QString reason = faulty      ? "Co najmniej jeden z algorytmów zawiera niepoprawny wzór."
                           : undefined ? "Co najmniej jeden z algorytmów ma nieokreślony wzór."
                           : disorder
                               ? "Co najmniej dla jednego z indeksów zostanie naruszona zasada zależności cenowych."
                               : QString();
    return reason.isEmpty() ? reason : reason + "\n\nCzy mimo tego chcesz podmienić ceny?";
}

TIndexAlgoritmList LoadRecalcItems(const TDatabaseIdArray& algorithmIds)
{
    TIndexAlgoritmList items;
    for (const auto& [id, algorithmId, code, name, unit, price, minimum, wholesale, retail] :
         SelectAll<TId, TId, QString, QString, QString, TMoney, TMoney, TMoney, TMoney>(
             "select D.Id,D.AlgoritmId,%s,D.Name,U.Code,D.Price,T.LPrice,T.MPrice,T.HPrice from %s "
             "join catalogue T on T.VocabularyId=D.Id where D.AlgoritmId in (%s) order by %s",
             ItemCodeColumn(), ItemTables(), algorithmIds, ItemCodeLevels()))
        items.push_back({.VocabularyId = id,
                         .AlgoritmId = algorithmId,
                         .Code = code,
                         .Name = name,
                         .UnitCode = unit,
                         .Current = {RoundDiv(price, Hundredth), RoundDiv(minimum, Hundredth),
                                     RoundDiv(wholesale, Hundredth), RoundDiv(retail, Hundredth)}});
    return items;
}

Result<> ReplaceRecalculatedPrices(TIndexAlgoritmList& items, TReplaceMode mode)
{
    const auto written = [mode](const TIndexAlgoritmRecord& item, TPriceKind kind) -> std::optional<TMoney> {
        const qint64 computed = item.Computed[size_t(kind)];
        if (!Writes(mode, kind) || computed < 0)
            return std::nullopt;
        return computed * Hundredth;
    };
    // Two statements for any number of items: the record prices, then the trade prices.
    std::map<TId, std::vector<qint64>> registered;
    std::map<TId, std::vector<qint64>> trade;
    for (const TIndexAlgoritmRecord& item : items) {
        if (!item.Shown)
            continue;
        if (const auto price = written(item, TPriceKind::Registered))
            registered[item.VocabularyId] = {*price};
        std::vector<qint64> prices;
        for (const TPriceKind kind : {TPriceKind::Minimum, TPriceKind::Wholesale, TPriceKind::Retail})
            prices.push_back(written(item, kind).value_or(-1));
        if (std::ranges::any_of(prices, [](qint64 price) { return price >= 0; }))
            trade[item.VocabularyId] = prices;
    }
    return LockedWrite("vocabulary4 D write,catalogue write",
                       [&]() -> Result<> {
                           UpdateJoined(Sql("vocabulary4 D"), "D.Id", {"D.Price"}, registered);
                           UpdateJoined(Sql("catalogue"), "catalogue.VocabularyId",
                                        {"catalogue.LPrice", "catalogue.MPrice", "catalogue.HPrice"}, trade);
                           return {};
                       })
        .map([&] {
            for (TIndexAlgoritmRecord& item : items) {
                for (const TPriceKind kind : AllPrices) {
                    if (item.Shown && written(item, kind))
                        item.Current[size_t(kind)] = item.Computed[size_t(kind)];
                }
            }
        });
}

QString RecalcMessageText(const RecalcMessage& message)
{
    return IdArrayToText(message.AlgorithmIds) + '|' + message.Mask + '|' + QString::number(int(message.Mode));
}

std::optional<RecalcMessage> ParseRecalcMessage(const QString& text)
{
    const qsizetype first = text.indexOf('|');
    const qsizetype second = first < 0 ? -1 : text.indexOf('|', first + 1);
    if (second < 0)
        return std::nullopt;
    bool number = false;
    const int mode = text.mid(second + 1).toInt(&number);
    if (!number || mode < 1 || mode > 3)
        return std::nullopt;
    return RecalcMessage{.AlgorithmIds = TextToIdArray(text.left(first)),
                         .Mask = text.mid(first + 1, second - first - 1),
                         .Mode = TReplaceMode(mode)};
}
