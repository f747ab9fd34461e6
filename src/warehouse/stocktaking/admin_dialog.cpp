// The dialog that starts and finishes a stocktaking.
#include "core/dates.h"
#include "data/admin/state.h"
#include "data/admin/users.h"
#include "data/stocktaking/stocktaking.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "warehouse/stocktaking/stocktaking_windows.h"

namespace {

class TARemanentAdmin : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::Manager};

    TARemanentAdmin() : EditDialog("TARemanentAdmin", "Zarządzanie inwentaryzacją ...", {380, 0})
    {
        const QString state = IsRunning() ? "Inwentaryzację magazynów zarządzono od " + FormatDate(m_start)
                                          : "Magazyny nie są w stanie inwentaryzacji.\rMożliwy remanent lub przecena.";
        const Row fields{
            Captioned("&Data rozpoczęcia", ERemDate)
                .Valid([this] { return ERemDate->Value() >= m_workingDate; })
                .Visible([this] { return !IsRunning(); }),
            Captioned("&Hasło administratora", EPasswd).Name("GPassword").Visible([this] { return IsRunning(); }),
        };
        BtnOk->SetCaption("Akceptuj");
        SetForm(Column{FormItem(new TLabel("CInfo", state, LabelStyle::Notice)).MinLines(3),
                       Framed(IsRunning() ? "Zakończenie" : "Rozpoczęcie", fields).Name("GClient")});
    }

private:
    bool IsRunning() const { return m_start != 0; }
    bool IsProposal() const override { return true; }

    Result<> Save() override
    {
        if (IsRunning())
            return CheckAdminPassword(EPasswd->Value().trimmed()) ? FinishRemanent() : Refuse("Niepoprawne hasło");
        m_workingDate = GetSystemDate();
        if (ERemDate->Value() < m_workingDate)
            return Refuse("Data systemowa została przestawiona");
        SetRemanentState(ERemDate->Value());
        return {};
    }

    const TDay m_start = GetRemanentState();
    TDay m_workingDate = GetSystemDate();
    DateEdit* ERemDate = new DateEdit("ERemDate", {.Value = m_workingDate});
    TextEdit* EPasswd = new TextEdit("EPasswd", {.MaxLength = 16, .Case = LetterCase::Lower, .Password = true});
};

} // namespace

void ShowRemanentAdmin()
{
    RunModal<TARemanentAdmin>();
}
