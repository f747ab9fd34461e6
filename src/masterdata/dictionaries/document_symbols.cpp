#include "masterdata/dictionaries/document_symbols.h"

#include "ui/lists/list_window.h"

namespace {

struct DocSymbol {
    TId Id = 0; // the kind's code
    QString Symbol;
    QString Name;
};

std::vector<DocSymbol> ListDocSymbols()
{
    std::vector<DocSymbol> rows;
    for (const TDocType type : DocInfoTable.Codes() - TDocType::BZ)
        rows.push_back({TId(type), DocInfoTable[type].Symbol, DocInfoTable[type].Name});
    return rows;
}

class TADocCodes : public ListWindow<DocSymbol> {
public:
    TADocCodes()
        : ListWindow({
              .Name = "TADocCodes",
              .Caption = "Symbole dokumentów ...",
              .MinimumSize = {255, 230},
              .Columns = {Col::Code("Symbol", &DocSymbol::Symbol), Col::Text("Opis", &DocSymbol::Name)},
              .List = {.SortColumn = Unsorted},
              .Load = ListDocSymbols,
              .Actions = {.FirstRowTakesOver = false},
          })
    {
        // No row has this id, so nothing is proposed unless the caller names a kind.
        FirstFocus = TId(CorrectionDocType);
    }
};

} // namespace

std::optional<TDocType> PickDocType(std::optional<TDocType> current)
{
    const auto picked = PickFrom<TADocCodes, DocSymbol>(TId(current.value_or(TDocType::BZ)), {});
    return picked ? std::optional(TDocType(picked->Id)) : std::nullopt;
}

TId DocTypeLookupId(TDocType kind)
{
    return TId(kind) + 1;
}

std::optional<TDocType> DocTypeOfLookup(TId lookupId)
{
    return lookupId != 0 ? std::optional(TDocType(lookupId - 1)) : std::nullopt;
}

LookupOptions DocTypeLookup()
{
    const auto load = [] {
        LookupList kinds;
        for (const TDocType kind : TDocTypes::Range(TDocType::PZ, TDocType::BO))
            kinds.push_back({DocTypeLookupId(kind), DocInfoTable[kind].Symbol, DocInfoTable[kind].Name});
        return SortList(kinds);
    };
    const auto pick = [](TId current) {
        const std::optional<TDocType> kind = PickDocType(DocTypeOfLookup(current));
        return kind ? std::optional(DocTypeLookupId(*kind)) : std::nullopt;
    };
    return {.Load = load, .Pick = pick};
}
