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
