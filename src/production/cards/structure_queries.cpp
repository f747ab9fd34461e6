#include "production/cards/structure_queries.h"

#include "core/sql/one_moment.h"
#include "core/sql/sql.h"

namespace {

using CardsByProduct = std::unordered_map<TId, std::vector<StructureNode>>;

// One query for each level of the structure.
CardsByProduct LoadCardsBelow(TId productId, bool ofTemplates, TIndexKinds kinds)
{
    CardsByProduct cards;
    for (TDatabaseIdArray level{productId}; !level.empty();) {
        const auto rows = SelectAll<TId, qint64, LimitContentRow>(
            "select limits.VocabularyId,limits.Count,%s,U.Time,D.CatNumber,D.PicNumber,C.Name,%s from limits"
            " join limitcontent on LimitId=limits.Id %s where limits.VocabularyId in (%s) and Template=%d and %s"
            " order by A.WordType,Weight,limitcontent.Id",
            ItemLabelColumns(), LimitLineColumns(), JoinItem("limitcontent.VocabularyId"), level, ofTemplates,
            ItemKindCondition(kinds));
        level.clear();
        cards.try_emplace(productId);
        for (const auto& [ownerId, count, line] : rows) {
            cards[ownerId].push_back({line, count});
            if (cards.try_emplace(line.Item.Id).second)
                level.push_back(line.Item.Id);
        }
    }
    return cards;
}

// Only semi-products and products are made by cards. One that already stands above in the path, as a loop of the
// stored cards would make it, is shown but not opened again.
void Unfold(const StructureNode& node, const CardsByProduct& cards, TDatabaseIdArray& above,
            std::vector<StructureNode>& nodes)
{
    const TId itemId = node.Content.Item.Id;
    nodes.push_back(node);
    const bool isMade = node.Level == 0 || node.Content.Item.Kind == TIndexKind::SemiProduct ||
                        node.Content.Item.Kind == TIndexKind::Product;
    if (!isMade || std::ranges::count(above, itemId) > 0)
        return;
    above.push_back(itemId);
    int ordinal = 0;
    for (StructureNode child : cards.at(itemId)) {
        child.Level = node.Level + 1;
        child.Path = node.Path + QString::number(++ordinal) + '.';
        Unfold(child, cards, above, nodes);
    }
    above.pop_back();
}

std::vector<StructureNode> LoadStructureNow(TId productId, bool ofTemplates, TIndexKinds kinds)
{
    const auto header = GetLimitHeader({.VocabularyId = productId, .Template = ofTemplates});
    if (!header)
        return {};
    const auto [catNumber, picNumber] =
        SelectOne<QString, QString>("select CatNumber,PicNumber from vocabulary4 where Id=%d", productId)
            .value_or(std::tuple<QString, QString>());
    const StructureNode root{{.Item = header->Product.Label(),
                              .CatNumber = catNumber,
                              .PicNumber = picNumber,
                              .Line = {.Count = QuantityScale}},
                             header->Card.Count};
    std::vector<StructureNode> nodes;
    TDatabaseIdArray above;
    Unfold(root, LoadCardsBelow(productId, ofTemplates, kinds), above, nodes);
    return nodes;
}

} // namespace

// The card's header and the cards below it of one moment, so that a card rescaled meanwhile shows its count over its
// own lines.
std::vector<StructureNode> LoadProductStructure(TId productId, bool ofTemplates, TIndexKinds kinds)
{
    return ReadAtOneMoment([=] { return LoadStructureNow(productId, ofTemplates, kinds); });
}
