#include "production/batches/batch_editor.h"

#include "core/dates.h"
#include "data/items/batches.h"
#include "masterdata/stock/item_selector.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

namespace {

constexpr int HeadingLength = 32;

QString ComposedSymbol(const Batch& batch)
{
    QStringList pieces{batch.PartName, batch.SerialNumber, FormatDate(batch.UseTerm)};
    pieces.removeAll(QString());
    return pieces.join('/');
}

QString Shortened(const QString& symbol)
{
    return symbol.size() > HeadingLength ? symbol.left(HeadingLength) + " ..." : symbol;
}

class TABasePartEdit : public RecordEditor<Batch> {
public:
    TABasePartEdit(TId id, TId itemId)
        : RecordEditor("TABasePartEdit", "Edycja opisu partii ...", {520, 240},
                       GetPart(id).value_or(Batch{.VocabularyId = itemId, .Code = "Nowy"}), {InsertPart, UpdatePart})
    {
        SetHeading(IsNew(), [this] { return Shortened(Record.Code); });
        SetForm(Column{
            Captioned("Indeks", Row{EItem, FormItem(EItem->NewNameLabel()).Grow()}).Name("GItem"),
            Row{Captioned("Numer &Partii", Bind(EPartName, Record.PartName)),
                Captioned("Numer &Serii", Bind(ESerial, Record.SerialNumber)),
                Captioned("&Data przydatności", Bind(EUseTerm, Record.UseTerm))},
            Captioned("&Kod kreskowy", Bind(EBarcode, Record.Barcode)),
            Captioned("Sy&mbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
        });
        EItem->SetValue(Record.VocabularyId);
        ECode->SetReadOnly(!IsNew());
        ECode->OnTyped += [this] { m_composes = false; };
        for (TPanelEdit* piece : std::initializer_list<TPanelEdit*>{EPartName, ESerial, EUseTerm}) {
            piece->OnChange += [this] {
                if (m_composes)
                    ECode->SetValue(ComposedSymbol(Record));
            };
        }
    }

private:
    bool m_composes = IsNew();

    ItemEdit* EItem = new ItemEdit("EItem", {.CatalogueOnly = true, .ReadOnly = true});
    TextEdit* EPartName = new TextEdit("EPartName", {.MaxLength = 32});
    TextEdit* ESerial = new TextEdit("ESerial", {.MaxLength = 32});
    DateEdit* EUseTerm = new DateEdit("EUseTerm");
    TextEdit* EBarcode = new TextEdit("EBarcode", {.MaxLength = 64});
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 96});
};

} // namespace

std::optional<TId> EditBasePart(TId id, TId itemId)
{
    return RunEditor<TABasePartEdit>(id, itemId);
}
