#include "finance/ledger/book_settings.h"

#include "core/dates.h"
#include "core/definitions/names.h"
#include "data/admin/state.h"
#include "data/finance/book_entries.h"
#include "data/finance/book_events.h"
#include "finance/ledger/book_event_list.h"
#include "ui/colors.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

constexpr TRights LedgerAdminRights{TRight::Manager, TRight::LedgerEdit};
// The administrator's password may be as long as the administration allows.
constexpr int AdminPasswordLength = 32;

QStringList MonthList()
{
    return {MonthNames.begin(), MonthNames.end()};
}

QStringList NumberingList()
{
    return {BookNumberingNames.begin(), BookNumberingNames.end()};
}

class TABookClose : public EditDialog {
public:
    static constexpr TRights RequiredRights = LedgerAdminRights;

    TABookClose() : EditDialog("TABookClose", "Zamykanie miesiąca księgowego ...")
    {
        const BookMonth proposed = ProposedCloseMonth(Today());
        EYear->SetValue(proposed.Year);
        EMonth->SetValue(proposed.Month - 1);
        SetForm(Column{
            CState,
            Row{Captioned("&Rok", Watch(EYear)).Width(6).Valid([this] { return IsValid(); }),
                Captioned("&Miesiąc", Watch(EMonth)).Valid([this] { return IsValid(); }), Stretch{}},
            Captioned("&Hasło administratora", EPasswd),
        });
        BtnOk->SetCaption("Akceptuj");
        ShowState();
        FocusControl(EPasswd);
    }

private:
    BookMonth Chosen() const { return {int(EYear->Value()), EMonth->Value() + 1}; }
    bool IsValid() const { return IsClosableMonth(Chosen(), m_closedDay, m_workingDate); }
    bool IsProposal() const override { return true; }

    void ShowState()
    {
        m_closedDay = GetClosedBookDate();
        m_workingDate = GetSystemDate();
        if (m_closedDay == 0) {
            CState->SetValue("Brak zamkniętych");
            SetTextColor(CState, AlertColor);
            return;
        }
        const BookMonth closed = MonthOfDay(m_closedDay);
        CState->SetValue("Zamknięto do " + MonthNames[closed.Month - 1] + " " + QString::number(closed.Year));
        SetTextColor(CState, {});
    }

    Result<> Save() override
    {
        const Result<> closed = CloseBookMonth(Chosen(), EPasswd->Value());
        if (!closed)
            ShowState();
        return closed;
    }

    TDay m_closedDay = 0;
    TDay m_workingDate = 0;
    TLabel* CState = new TLabel("CState", {}, LabelStyle::Bold);
    TIntegerEdit* EYear = new TIntegerEdit("EYear", {.Min = 0, .Max = 9999});
    TComboBox* EMonth = new TComboBox("EMonth", MonthList());
    TextEdit* EPasswd = new TextEdit(
        "EPasswd", {.MaxLength = AdminPasswordLength, .Case = LetterCase::Lower, .Password = true, .Chars = 20});
};

LookupOptions EventLookup(EnumSet<TBookEventKind> kinds, const QString& hint)
{
    return {.Load = [kinds] { return LoadBookEventLookup(kinds); },
            .Pick = [kinds](TId current) { return PickBookEvent(current, kinds); },
            .Hint = hint};
}

class TABookAdjust : public EditDialog {
public:
    static constexpr TRights RequiredRights = LedgerAdminRights;

    TABookAdjust()
        : EditDialog("TABookAdjust", "Ustawienia Księgi Przychodów i Rozchodów ..."), m_settings(LoadBookSettings())
    {
        SetForm(Column{
            Captioned("&Numeracja", Watch(ENumbering)),
            Row{Captioned("Zdarzenie &sprzedaż", Bind(ESales, m_settings.SalesEventId)).Width(16),
                Column{Stretch{}, CSales}.Grow()},
            Row{Captioned("Zdarzenie &zakup", Bind(EPurchase, m_settings.PurchaseEventId)).Width(16),
                Column{Stretch{}, CPurchase}.Grow()},
        });
        AddRule(CSales, [this] { CSales->SetValue(ESales->Item().Long); });
        AddRule(CPurchase, [this] { CPurchase->SetValue(EPurchase->Item().Long); });
        ENumbering->SetValue(int(m_settings.Numbering));
        ENumbering->OnChange += [this] { m_settings.Numbering = static_cast<TBookNumbering>(ENumbering->Value()); };
        BtnOk->SetCaption("Zapisz");
    }

private:
    Result<> Save() override { return SaveBookSettings(m_settings); }

    BookSettings m_settings;
    TComboBox* ENumbering = new TComboBox("ENumbering", NumberingList());
    TAutoAdjust* ESales =
        new TAutoAdjust("ESales", EventLookup({TBookEventKind::Revenue},
                                              "Domyślne zdarzenie sprzedaży do automatycznej rejestracji dokumentów"));
    TAutoAdjust* EPurchase =
        new TAutoAdjust("EPurchase", EventLookup({TBookEventKind::Purchase, TBookEventKind::Expense},
                                                 "Domyślne zdarzenie zakupów do automatycznej rejestracji dokumentów"));
    TLabel* CSales = new TLabel("CSales");
    TLabel* CPurchase = new TLabel("CPurchase");
};

} // namespace

bool ExecuteBookClose()
{
    return RunModal<TABookClose>() != nullptr;
}

bool EditBookSettings()
{
    return RunModal<TABookAdjust>() != nullptr;
}
