// The filters that analyses share: the period, a look-up locked by the caller, the texts that printouts give for them
// and the currency label of the sums. The item mask with its Słownik/Magazyn picker is `IndexMaskEdit` with
// `ItemSourceModes()` (masterdata/stock/item_selector.h), and a group of which at least one box stays ticked is
// `KeepOneChecked` (ui/controls.h).
#pragma once

#include "core/types.h"
#include "masterdata/partners/contractor_list.h"
#include "ui/edits/date_edit.h"
#include "ui/edits/lookup_edit.h"
#include "ui/event.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

// "od 2026-01-01 do 2026-03-31", "od 2026-01-01 ", "do 2026-03-31", or "cały" when neither end is given.
QString PeriodText(TDay from, TDay to);
// When the end is dark red: as a rule while it is not later than the start, though equal dates still mean that one
// day; in some windows only while it is earlier, and in a few never.
enum class PeriodWarning { NotLater, Earlier, Never };
bool IsPeriodWarned(TDay from, TDay to, PeriodWarning warning = PeriodWarning::NotLater);
// "ALFA (Alfa S.A.)", or "wszyscy" for no one.
QString PartyText(const QString& code, const QString& name);

struct PeriodCaptions {
    QString From = "&Od Daty";
    QString To = "&Do Daty";
    PeriodWarning Warning = PeriodWarning::NotLater;
};

// "&Od Daty" and "&Do Daty"; an empty date is no bound.
class PeriodFilter : public QWidget {
public:
    explicit PeriodFilter(TDay from = 0, TDay to = 0, const PeriodCaptions& captions = {});

    TDay From() const { return EFrDate->Value(); }
    TDay To() const { return EToDate->Value(); }
    QString Text() const { return PeriodText(From(), To()); }

    Event<> OnChange;

    DateEdit* const EFrDate;
    DateEdit* const EToDate;
};

// Fixes a filter to the value that the caller gives: read-only, and passed over by Tab.
void LockFilter(TAutoAdjust* edit, TId id);

// The contractors that a mode asks for, the suppliers while `suppliers` holds and else the receivers, as it stands
// when the list is read; a contractor of the other kind is not accepted from the picker, which starts on that kind
// unless `pickerStartsOn` says otherwise. Read-only, it opens the card.
LookupOptions ModeAgentLookup(std::function<bool()> suppliers, std::optional<AgentRole> pickerStartsOn = {});

// `CUnit`: the code of the base currency in navy bold, its name as the hint.
QLabel* BaseCurrencyLabel();

// The analyses show the keys above their buttons in green.
inline constexpr QColor AnalysisKeyColor{0x00, 0x80, 0x00};
// A few analyses mark a stale list's caption bright red, in place of dark red.
inline constexpr QColor StaleListRed{0xFF, 0x00, 0x00};
