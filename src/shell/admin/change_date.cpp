#include "shell/admin/change_date.h"

#include "core/busy_state.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "data/admin/working_date.h"
#include "data/stocktaking/stocktaking.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

TDay ProposedDate(TDay workingDate, TDateChange mode)
{
    switch (mode) {
    case TDateChange::FromDocument:
        break;
    case TDateChange::Date:
        return workingDate + 1;
    case TDateChange::MonthClose:
        return LastDayOfMonth(workingDate) + 1;
    case TDateChange::OpeningBalance:
        return FirstDayOfYear(YearOf(workingDate) + 1);
    case TDateChange::Today:
        return Today();
    }
    return workingDate;
}

class TAChangeDate : public Window {
public:
    explicit TAChangeDate(TDateChange mode) : Window("TAChangeDate", "Zmiana daty systemu ...", {360, 0})
    {
        ERegDate->SetInfoLook();
        ENewDate->SetValue(ProposedDate(ERegDate->Value(), mode));
        SetLayout(Column{
            Grid{{Captioned("Data systemu", ERegDate),
                  Captioned("&Nowa data", ENewDate).Valid([this] { return Delta() > 0; }),
                  Column{Stretch{}, CDelta}.MinWidth(10)},
                 {Column{Stretch{}, "Potwierdzam zmianę daty o:"}.Span(2),
                  Captioned("&Dni", EDay).Valid([this] { return EDay->Value() == Delta(); })}},
            CChange,
            Captioned("&Hasło administratora", EPasswd).Name("GPassword").Visible([this] { return NeedsPassword(); }),
            Stretch{},
            Buttons{Stretch{}, BtnOk, AddCancelCommand()},
        });
        CDelta->installEventFilter(this);
        AddRule(this, [this] { ShowChange(); });
        FocusControl(mode == TDateChange::FromDocument ? static_cast<QWidget*>(ENewDate) : EDay);
    }

private:
    // While the new date is being typed there is no change to speak of.
    DateChange Change() const { return {ERegDate->Value(), ENewDate->Value() ? ENewDate->Value() : ERegDate->Value()}; }
    qint64 Delta() const { return Change().To - Change().From; }
    bool NeedsPassword() const { return m_stocktaking || Change().ChangesMonth(); }

    void ShowChange()
    {
        CDelta->SetValue(QString(Delta() > 0 ? "+%1 dni" : "%1 dni").arg(Delta()));
        const QString stocktaking = m_stocktaking ? "Podczas inwentaryzacji" : "";
        if (Change().ChangesMonth())
            CChange->SetValue(stocktaking + (Change().ChangesYear() ? "\nzmiana roku + BO" : "\nzmiana miesiąca"));
        else
            CChange->SetValue('\n' + stocktaking);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == CDelta && event->type() == QEvent::MouseButtonDblClick)
            EDay->SetClampedValue(Delta());
        return Window::eventFilter(watched, event);
    }

    void Accept()
    {
        DateChange change = Change();
        if (NeedsPassword())
            change.AdminPassword = EPasswd->Value();
        else if (!TACheckRights::Check({TRight::Manager, TRight::DateChange}))
            return;
        const Result<> moved = [&] {
            const BusyState busy("Zmiana daty ...");
            return MoveWorkingDate(change);
        }();
        if (CheckResult(moved))
            return accept();
        m_stocktaking = GetRemanentState() != 0;
        if (NeedsPassword())
            FocusControl(EPasswd);
    }

    bool m_stocktaking = GetRemanentState() != 0;
    DateEdit* ERegDate = new DateEdit("ERegDate", {.Value = GetSystemDate(), .ReadOnly = true});
    DateEdit* ENewDate = new DateEdit("ENewDate");
    TLabel* CDelta = new TLabel("CDelta", {}, LabelStyle::Heading);
    TIntegerEdit* EDay = new TIntegerEdit("EDay", {.Max = 999, .Digits = 4});
    TLabel* CChange = new TLabel("CChange", {}, LabelStyle::Bold);
    TextEdit* EPasswd = new TextEdit("EPasswd", {.MaxLength = 16, .Case = LetterCase::Lower, .Password = true});
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = "Akceptuj",
                                 .Key = Qt::Key_Return,
                                 .Icon = Icon::Accept,
                                 .Enabled = [this] { return AllCaptionsValid(this); },
                                 .Run = [this] { Accept(); }});
};

} // namespace

bool ChangeWorkingDate(TDateChange mode)
{
    return RunModal<TAChangeDate>(mode) != nullptr;
}
