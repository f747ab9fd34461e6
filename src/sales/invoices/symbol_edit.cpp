#include "sales/invoices/symbol_edit.h"

#include "masterdata/dictionaries/sales_symbol_list.h"
#include "ui/layout.h"

#include <algorithm>

namespace {

enum Mode { DictionaryMode, FreeTextMode };

constexpr int CodeLength = 12;
constexpr QChar FreeTextMark(0xFF);

std::vector<ButtonMode> SymbolModes()
{
    return {{"&Słownik", "Ze słownika (numeracja rozdzielna)"},
            {"&Opis", "Spoza słownika (numeracja ciągła)", Icon::Edit}};
}

} // namespace

SymbolEdit::SymbolEdit(bool allowsFreeText)
    : ECode(new TAutoAdjust("ECode", DictionaryLookup(allowsFreeText))),
      ECodeX(new TextEdit("ECodeX", {.MaxLength = CodeLength}))
{
    setObjectName("CodeEx");
    const auto follow = [this] {
        if (ECodeX->Button()->Value() == DictionaryMode)
            SwitchToDictionary();
    };
    ECodeX->AddButton({.Click = follow, .Modes = SymbolModes()});
    FillWidget(this, Row{ECode, ECodeX});
    setSizePolicy(ECode->sizePolicy());
    ShowMode(false);
    ECode->OnChange += [this] { OnChange(); };
    ECodeX->OnChange += [this] { OnChange(); };
}

void SymbolEdit::ShowStored(TId symbolId, const QString& code)
{
    ShowMode(symbolId == 0);
    if (m_isFree)
        ECodeX->SetValue(code);
    else
        ECode->SetItem({symbolId, code, {}});
    ECode->SetReadOnly(true);
    ECodeX->SetReadOnly(true);
    ECodeX->Button()->setEnabled(false);
}

QString SymbolEdit::Value() const
{
    return m_isFree ? FreeTextMark + Code() : QString::number(SymbolId());
}

void SymbolEdit::SetValue(const QString& stored)
{
    ShowMode(stored.startsWith(FreeTextMark));
    if (m_isFree)
        ECodeX->SetValue(stored.mid(1));
    else
        ECode->SelectById(stored.toLongLong());
}

LookupOptions SymbolEdit::DictionaryLookup(bool allowsFreeText)
{
    LookupOptions options = InvoiceCodeLookup();
    if (!allowsFreeText)
        return options;
    options.Modes = SymbolModes();
    options.Pick = [this, pick = options.Pick](TId current) -> std::optional<TId> {
        if (ECode->Button()->Value() == DictionaryMode)
            return pick(current);
        SwitchToFreeText();
        return std::nullopt;
    };
    return options;
}

void SymbolEdit::ShowMode(bool isFree)
{
    m_isFree = isFree;
    ECode->Button()->SetValue(DictionaryMode);
    ECodeX->Button()->SetValue(FreeTextMode);
    ECode->setVisible(!isFree);
    ECodeX->setVisible(isFree);
    OnChange();
}

void SymbolEdit::SwitchToFreeText()
{
    ECodeX->SetValue(ECode->text().left(CodeLength));
    ShowMode(true);
    // The look-up takes the focus back when its picker returns.
    QMetaObject::invokeMethod(
        this, [this] { ECodeX->FocusAndSelect(); }, Qt::QueuedConnection);
}

void SymbolEdit::SwitchToDictionary()
{
    const LookupList& symbols = ECode->List();
    const auto typed = std::ranges::find_if(symbols, [this](const LookupItem& symbol) {
        return symbol.Short.compare(ECodeX->Value(), Qt::CaseInsensitive) == 0;
    });
    ECode->SelectById(typed == symbols.end() ? 0 : typed->Id);
    ShowMode(false);
    ECode->Button()->click();
}
