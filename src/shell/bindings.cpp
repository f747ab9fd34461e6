#include "shell/bindings.h"

#include "entries/shell.h"
#include "shell/admin/change_date.h"
#include "shell/admin/firm_accounts.h"
#include "shell/admin/firm_data.h"
#include "ui/attached_files/attached_files.h"

void BindShellEntries()
{
    ExecuteChangeDate = ChangeWorkingDate;
    ExecuteFirmData = EditPathTemplates;
    PickFirmAccount = ExecuteAccountPicker;
    EditFirmAccount = ExecuteAccountEdit;
}
