// The dialog that warns before a database is created and asks for its administrator.
#pragma once

#include "ui/edits/text_edit.h"
#include "ui/window.h"

class TADatabaseCreator : public Window {
public:
    TADatabaseCreator();

    QString AdminName() const { return EAdmin->Value(); }
    QString Password() const { return EPasswd->Value(); }

private:
    bool IsPasswordValid() const;

    TextEdit* EAdmin;
    TextEdit* EPasswd;
    TextEdit* EPasswdRep;
};
