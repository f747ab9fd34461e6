#include "ui/lists/detail_set.h"

#include "ui/lists/two_list_mover.h"
#include "ui/window.h"

bool DetailSet::Shows(int detail) const
{
    return std::ranges::find(Shown, detail) != Shown.end();
}

QString DetailsToLetters(const DetailSet& details)
{
    QString letters;
    for (const int detail : details.Shown)
        letters += QChar('A' + detail);
    return letters;
}

void LettersToDetails(DetailSet& details, const QString& letters)
{
    if (letters.isEmpty())
        return;
    details.Shown.clear();
    for (const QChar letter : letters) {
        const int detail = letter.unicode() - 'A';
        if (detail >= 0 && detail < details.Names.size() && !details.Shows(detail))
            details.Shown.push_back(detail);
    }
}

bool ExecuteDetailSet(DetailSet& details)
{
    Window dialog("TADetailSet", "Ustawienie szczegółów ...", {320, 220});
    auto* mover = new TwoListMover("EDetails", {"&Wyświetlane szczegóły", "&Dostępne szczegóły", details.Names, true});
    mover->SetValue(details.Shown);
    dialog.SetFirstSize({480, 340});
    dialog.SetLayout(Column{
        FormItem(mover).Grow(),
        Buttons{Stretch{}, dialog.AddAcceptCommand([mover] { return !mover->Value().empty(); }),
                dialog.AddCancelCommand()},
    });
    if (!dialog.ShowModal())
        return false;
    details.Shown = mover->Value();
    return true;
}
