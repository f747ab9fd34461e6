#include "support/ui/documents.h"

#include "data/admin/number_series.h"

void ExpectLine(const QString& dialog, const Typing& typing, const QString& shot)
{
    ExpectDialog(dialog, [=](QWidget& line) {
        for (const auto& [edit, text] : typing)
            Type(line, edit, text);
        if (!shot.isEmpty())
            Shot(line, shot);
        Click(line, "BtnOk");
    });
}

void AddLine(QWidget& window, const QString& dialog, const Typing& typing, const QString& shot)
{
    ExpectLine(dialog, typing, shot);
    ExpectDialog(dialog, [](QWidget& line) { Click(line, "BtnCancel"); });
    Click(window, "BtnAdd");
}

void TakeLine(QWidget& window, const QString& row, const QString& dialog, const Typing& typing, const QString& shot)
{
    FocusRow(window, row, "VOther");
    ExpectLine(dialog, typing, shot);
    Click(window, "BtnDrop");
}

void ExpectRegistration(TDocType series)
{
    ExpectMessage("Zarejestrować ?", MsgButton::Yes);
    if (CanSetStartingNumber(DocumentSeries(series)))
        ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
}
