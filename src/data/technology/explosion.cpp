#include "data/technology/explosion.h"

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
    ExplosionCard::Line Line;
};

std::vector<LoadedLine> SelectCardLines(const Sql& condition)
{
    return SelectAll<LoadedLine>(
        "select L.VocabularyId,L.Count,T.VocabularyId,T.Count,if(T.Pmr=%d,T.Waste,0),ifnull(A.WordType,0) from limits L"
        " join limitcontent T on T.LimitId=L.Id %s where L.Template=0 and T.NoMul=0%s order by L.Id,T.Id",
        TPmr::Material, LeftJoinItem("T.VocabularyId"), condition);
}

void AddLine(ExplosionCards& cards, const LoadedLine& loaded)
{
    ExplosionCard& card = cards[loaded.ProductId];
    card.Count = loaded.CardCount;
    card.Lines.push_back(loaded.Line);
}

} // namespace

ExplosionCards LoadExplosionCards(const TDatabaseIdArray& items)
{
    ExplosionCards cards;
    std::unordered_set<TId> read(items.begin(), items.end());
    for (TDatabaseIdArray level = items; !level.empty();) {
        TDatabaseIdArray next;
        for (const LoadedLine& loaded : SelectCardLines(Sql(" and L.VocabularyId in (%s)", level))) {
            AddLine(cards, loaded);
            if (read.insert(loaded.Line.VocabularyId).second)
                next.push_back(loaded.Line.VocabularyId);
        }
        level = std::move(next);
    }
    return cards;
}

ExplosionCards LoadAllExplosionCards()
{
    ExplosionCards cards;
    for (const LoadedLine& loaded : SelectCardLines(Sql()))
        AddLine(cards, loaded);
    return cards;
}
