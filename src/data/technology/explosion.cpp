#include "data/technology/explosion.h"

#include "core/sql/id_stretch.h"
#include "core/sql/sql.h"
#include "data/items/item_sql.h"
#include "data/technology/card_lines.h"
#include "data/technology/cards.h"

#include <unordered_set>

Result<ExplosionList> Explosion(ExplosionList entries, const ExplosionCards& cards, const ExplosionOptions& options)
{
    std::unordered_map<TId, size_t> places;
    for (size_t at = 0; at < entries.size(); ++at)
        places.try_emplace(entries[at].VocabularyId, at);
    // Without a loop, every pass but the last opens items one level deeper than the pass before, so there are at most
    // as many of them as there are items in the list.
    for (size_t pass = 1;; ++pass) {
        if (pass > entries.size() + 1)
            return Refuse(LimitLoopText);
        bool opened = false;
        const size_t count = entries.size();
        for (size_t at = 0; at < count; ++at) {
            const auto card = cards.find(entries[at].VocabularyId);
            if (entries[at].Count <= 0 || card == cards.end() || card->second.Lines.empty())
                continue;
            const TQuantity quantity = std::exchange(entries[at].Count, 0);
            for (const ExplosionCard::Line& line : card->second.Lines) {
                const TQuantity norm = line.Count - (options.NetOfWaste ? line.Waste : 0);
                const TQuantity need = ScaleNorm(norm, card->second.Count, quantity);
                if (const auto place = places.find(line.VocabularyId); place != places.end()) {
                    entries[place->second].Count += need;
                } else if (options.Appended.Has(line.Kind)) {
                    places.emplace(line.VocabularyId, entries.size());
                    entries.push_back({line.VocabularyId, need});
                }
            }
            opened = true;
        }
        if (!options.AllLevels || !opened)
            return entries;
    }
}

namespace {

struct LoadedLine {
    TId ProductId = 0;
    qint64 CardCount = 0;
    TId VocabularyId = 0;
    TQuantity Count = 0;
    TQuantity Waste = 0;
};

std::vector<LoadedLine> SelectCardLines(const Sql& condition)
{
    return SelectAllBinary<LoadedLine>(
        "select L.VocabularyId,L.Count,T.VocabularyId,T.Count,if(T.Pmr=%d,T.Waste,0) from limits L"
        " join limitcontent T on T.LimitId=L.Id where L.Template=0 and T.NoMul=0%s order by L.Id,T.Id",
        TPmr::Material, condition);
}

// The cards of the lines, each line with the kind of its item; an item that is gone counts as a raw material. The kinds
// are read apart, once for every item of the lines: joined to each line, the catalogue took as long as the lines.
ExplosionCards CardsOf(const std::vector<LoadedLine>& lines)
{
    const TDatabaseIdArray items = DistinctIds(lines, &LoadedLine::VocabularyId);
    const IdPositions places(items);
    std::vector<TIndexKind> kinds(items.size(), TIndexKind::RawMaterial);
    if (!items.empty()) {
        for (const auto& [id, kind] : SelectAllBinary<TId, TIndexKind>("select D.Id,A.WordType from %s where %s",
                                                                       ItemGroupTables(), AmongIds("D.Id", items))) {
            if (const qsizetype place = places.Of(id); place >= 0)
                kinds[place] = kind;
        }
    }
    ExplosionCards cards;
    for (const LoadedLine& line : lines) {
        ExplosionCard& card = cards[line.ProductId];
        card.Count = line.CardCount;
        card.Lines.push_back({.VocabularyId = line.VocabularyId,
                              .Count = line.Count,
                              .Waste = line.Waste,
                              .Kind = kinds[places.Of(line.VocabularyId)]});
    }
    return cards;
}

} // namespace

ExplosionCards LoadExplosionCards(const TDatabaseIdArray& items)
{
    // Level by level, each level's cards read over the stretch of its items; the cards of items outside the level
    // that the stretch brings are left for their own level. A level asks only for the items that have a card: the
    // components of a level are mostly materials without one, and their stretch took in nearly every card again.
    const TDatabaseIdArray products =
        SelectAllBinary<TId>("select distinct VocabularyId from limits where Template=0 order by VocabularyId");
    const IdPositions withCard(products);
    std::vector<LoadedLine> lines;
    std::unordered_set<TId> read(items.begin(), items.end());
    TDatabaseIdArray level;
    for (const TId item : read) {
        if (withCard.Of(item) >= 0)
            level.push_back(item);
    }
    while (!level.empty()) {
        std::ranges::sort(level);
        const IdPositions asked(level);
        TDatabaseIdArray next;
        for (LoadedLine& line : SelectCardLines(Sql(" and %s", AmongIds("L.VocabularyId", level)))) {
            if (asked.Of(line.ProductId) < 0)
                continue;
            if (read.insert(line.VocabularyId).second && withCard.Of(line.VocabularyId) >= 0)
                next.push_back(line.VocabularyId);
            lines.push_back(line);
        }
        level = std::move(next);
    }
    return CardsOf(lines);
}

ExplosionCards LoadAllExplosionCards()
{
    return CardsOf(SelectCardLines(Sql()));
}
