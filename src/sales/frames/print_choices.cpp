#include "sales/frames/print_choices.h"

#include <QAction>

namespace {

struct PrintChoice {
    QString Name;
    QString Caption;
    QString Hint;
    int Value = 0;
};

// One of a few choices, kept in the settings; the first one holds until another is made.
struct StoredChoice {
    Settings Section;
    QString Key;
    std::vector<PrintChoice> Choices;

    qint64 Value() const { return Section.Number(Key, Choices.front().Value); }
};

StoredChoice DiscountChoice()
{
    return {Settings("Invoices"),
            "PrintDiscount",
            {{"MnuShowDiscount", "&Pokaż rabat", "Na wydruku ujawnij rabat", true},
             {"MnuHideDiscount", "&Ukryj rabat", "Na wydruku nie pokazuj rabatu", false}}};
}

StoredChoice ExportChoice(const Window& window)
{
    return {window.Stored(),
            "BtnPrint.Tag",
            {{"MnuExport", "&Eksportowa", "Wydrukuj w walucie docelowej", int(TExportPrintout::Export)},
             {"MnuIntraEu", "W&ewnątrzunijna", "Wydrukuj z nagłówkiem wewnątrzunijnym", int(TExportPrintout::IntraEu)},
             {"MnuInternal", "&Wewnętrzna", "Wydrukuj w walucie rozliczeniowej", int(TExportPrintout::Internal)}}};
}

CommandList AddChoices(Window& window, Command* print, const StoredChoice& stored)
{
    CommandList items;
    for (const PrintChoice& choice : stored.Choices) {
        items.push_back(
            window.AddCommand({.Name = choice.Name, .Caption = choice.Caption, .Hint = choice.Hint, .Run = [=] {
                                   stored.Section.Set(stored.Key, choice.Value);
                               }}));
        items.back()->Action()->setCheckable(true);
    }
    AddRule(&window, [=] {
        const qint64 value = stored.Value();
        for (size_t index = 0; index < items.size(); ++index) {
            const PrintChoice& choice = stored.Choices[index];
            items[index]->Action()->setChecked(choice.Value == value);
            if (choice.Value == value)
                print->SetHint(choice.Hint);
        }
    });
    return items;
}

} // namespace

bool PrintsDiscount()
{
    return DiscountChoice().Value() != 0;
}

void OfferDiscountChoice(Window& window, Command* print, Command* duplicate)
{
    CommandList items = AddChoices(window, print, DiscountChoice());
    if (duplicate)
        items.insert(items.end(), {nullptr, duplicate});
    print->SetMenu(items);
}

Command* AddDuplicateSwitch(Window& window)
{
    Command* command = window.AddCommand({.Name = "MnuDuplicate", .Caption = "Duplikat"});
    command->Action()->setCheckable(true);
    return command;
}

bool IsSwitchedOn(Command* command)
{
    return command->Action()->isChecked();
}

TExportPrintout ChosenExportPrintout(const Window& window)
{
    return static_cast<TExportPrintout>(ExportChoice(window).Value());
}

void OfferExportPrintouts(Window& window, Command* print)
{
    print->SetMenu(AddChoices(window, print, ExportChoice(window)));
}
