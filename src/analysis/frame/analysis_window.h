// The frame of every analysis: filters above a sortable list, sums below it, and "Pokaż", "Eksportuj" (F8) and
// "Drukuj" (F9). An analysis is a class that names its right and hands the frame an AnalysisShape: its columns, its
// query, its sums and what its buttons do. Its filters are controls of its own, placed with AddFilter, and every change
// of one arms a reload after the filter's delay; until that reload the list's caption is dark red and nothing can be
// printed or exported, unless the analysis arms it with ReloadKeepingCommands. The rights gate is asked before such a
// window is built (ui/open_window.h), so a refused analysis runs no query.
#pragma once

#include "analysis/frame/analysis_filters.h"
#include "core/numbers.h"
#include "data/dictionaries/currencies.h"
#include "ui/colors.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"

// A sum in the footer, worked out from the loaded rows.
template <class Record>
struct AnalysisSum {
    QString Name; // of its edit, as `ESumNetto`
    QString Caption;
    std::function<TMoney(const Record&)> Of;
    int Decimals = 4; // or 2
    // A sum of another kind than money, such as a time, gives its own text.
    std::function<QString(qint64)> Format;
    QString Hint = {};
    // A figure that is no sum of the rows' values, such as a ratio of two sums; it replaces `Of`.
    std::function<QString(const std::vector<Record>&)> Text;
};

template <class Record>
struct AnalysisShape {
    QString Name; // of the window's class
    QString Caption;
    QSize MinimumSize = {508, 300};
    QSize FirstSize = {800, 500};
    QString ListCaption = "&Lista";
    // The colour of the list's caption while the list does not match its filters, where it is not dark red.
    QColor StaleColor = {};
    QString RefreshCaption = "Odswież";
    ColumnsOf<Record> Columns;
    ListOptions<Record> List = {};
    std::function<std::vector<Record>()> Load;
    std::vector<AnalysisSum<Record>> Sums = {};
    // A green note before the sums, saying what they add up.
    QString SumsNote = {};
    // The currency of the sums, shown as `CValut`, where it is not always the base currency (`CUnit`); none leaves
    // the label empty.
    std::function<std::optional<CodeName>()> SumsUnit = {};
    // While it does not hold the sums stand empty; it is asked again when a reload is armed.
    Predicate SumsShown = {};
    // Sums that are no money, such as times and ratios, have no currency beside them.
    bool SumsOfMoney = true;
    // When it gives a text, every sum shows that in place of a figure, as "różne waluty" for mixed currencies.
    std::function<QString()> SumsInstead = {};
    // "Pokaż" on the focused row; gives whether the row's document was saved, which reloads the list.
    std::function<bool(const Record&)> View = {};
    std::function<bool(const Record&)> CanView = {};
    QString ViewName = "BtnView";
    QKeyCombination ViewKey = Qt::Key_Space;
    QString ViewCaption = "Pokaż";
    // The command's caption in the list's menu, where it differs from the button's ("Wykres" stays "Pokaż" there).
    QString ViewMenuCaption = {};
    Icon ViewIcon = Icon::Show;
    QString ViewHint = {};
    // "Eksportuj" under F8; an analysis that offers none leaves it out.
    bool Export = true;
    QString ExportHint = "Kopiuj do schowka";
    // Enter exports too, wherever the focus stands, as the window's default button; the list's Enter then runs no
    // "Pokaż".
    bool EnterExports = false;
    // The text that "Eksportuj" puts on the clipboard, in place of the list's.
    std::function<QString()> ExportText = {};
    // "Drukuj"; the list is loaded, fresh and not empty, unless CanPrint decides, for a printout that reads its own
    // rows and is made even when empty.
    std::function<void()> Print = {};
    Predicate CanPrint = {};
    // Further reloads pending elsewhere in the window, which keep "Eksportuj" and "Drukuj" disabled.
    Predicate Stale = {};
    // While it holds, an empty list is a result too, which may be exported and printed.
    Predicate EmptyCounts = {};
};

template <class Record>
class AnalysisWindow : public ListWindow<Record> {
    using Base = ListWindow<Record>;

    static ListOptions<Record> NoRowOnceGone(ListOptions<Record> list)
    {
        list.FocusPastTheEnd = PastTheEnd::NoRow;
        return list;
    }

public:
    static constexpr int DefaultDelayMs = 1000;

protected:
    explicit AnalysisWindow(AnalysisShape<Record> shape)
        : Base({.Name = shape.Name,
                .Caption = shape.Caption,
                .MinimumSize = shape.MinimumSize,
                .ListCaption = shape.ListCaption,
                .Columns = std::move(shape.Columns),
                .List = NoRowOnceGone(std::move(shape.List)),
                .MarkedColumns = 0,
                .Load = std::move(shape.Load),
                // A reload that no longer finds the focused row, by its id or by its place, leaves none focused; a
                // first load focuses the first.
                .Actions = {.OffersAdd = false,
                            .RefreshCaption = shape.RefreshCaption,
                            .EnterViews = !shape.EnterExports,
                            .FirstRowTakesOver = false,
                            .RemembersFocus = false}}),
          m_sums(std::move(shape.Sums)), m_sumsNote(std::move(shape.SumsNote)), m_sumsUnit(std::move(shape.SumsUnit)),
          m_sumsShown(std::move(shape.SumsShown)), m_sumsInstead(std::move(shape.SumsInstead)),
          m_sumsOfMoney(shape.SumsOfMoney)
    {
        Base::SetFirstSize(shape.FirstSize);
        Base::SetKeyCaptionColor(AnalysisKeyColor);
        Base::VList->ExportEveryColumn();
        Base::WarnWhileStale(shape.StaleColor);
        const auto loadedAndFresh = [this, stale = shape.Stale, emptyCounts = shape.EmptyCounts] {
            return !m_awaitingLoad && !Base::LoadFailed() && !(stale && stale()) &&
                   (!Base::VList->IsEmpty() || (emptyCounts && emptyCounts()));
        };
        Base::OnReloadArmed += [this] { m_awaitingLoad = true; };
        Base::VList->OnLoad += [this] { m_awaitingLoad = false; };
        if (shape.View)
            Base::AddViewButton(
                {.Name = shape.ViewName,
                 .Caption = shape.ViewCaption,
                 .Key = shape.ViewKey,
                 .Icon = shape.ViewIcon,
                 .Hint = shape.ViewHint,
                 .MenuCaption = shape.ViewMenuCaption,
                 .Scope = Base::VList,
                 .Enabled = Base::WithRow([this, can = shape.CanView] { return !can || can(Base::Focused()); }),
                 .Run = [this, view = shape.View] {
                     if (view(Base::Focused()))
                         Base::Reload();
                     Base::VList->setFocus();
                 }});
        Command* exporter = nullptr;
        if (shape.Export)
            exporter = Base::AddButton({.Name = "BtnExport",
                                        .Caption = "Eksportuj",
                                        .Key = Qt::Key_F8,
                                        .Icon = Icon::Export,
                                        .Hint = shape.ExportHint,
                                        .Enabled = loadedAndFresh,
                                        .Run = [this, text = std::move(shape.ExportText)] {
                                            if (text)
                                                ExportToClipboard(text());
                                            else
                                                Base::VList->Export();
                                            Base::VList->setFocus();
                                        }});
        if (exporter != nullptr && shape.EnterExports) {
            Base::AddCommand(
                {.Name = "MnuEnterExport", .Key = Qt::Key_Return, .Run = [exporter] { exporter->Execute(); }});
        }
        if (shape.Print)
            Base::AddButton(
                {.Name = "BtnPrint",
                 .Caption = "Drukuj",
                 .Key = Qt::Key_F9,
                 .Icon = Icon::Print,
                 .Enabled = [this, can = shape.CanPrint ? shape.CanPrint
                                                        : loadedAndFresh] { return Base::DatesAreWhole() && can(); },
                 .Run = std::move(shape.Print)});
        if (!m_sums.empty())
            Base::SetFooter(SumsFooter());
        Base::VList->OnLoad += [this] { ShowSums(); };
        if (m_sumsShown)
            Base::OnReloadArmed += [this] { ShowSums(); };
    }

    // Places a filter above the list; its changes reload after `delayMs`.
    template <class Control>
    Control* AddFilter(const FormItem& item, Control* control, int delayMs = DefaultDelayMs)
    {
        Base::AddHeader(item);
        return Base::ReloadOn(control, delayMs);
    }

    // Arms the reload as a filter does, but "Eksportuj" and "Drukuj" stay as they are until it has run: for a change
    // after which the last result may still be printed.
    void ReloadKeepingCommands(int delayMs)
    {
        const bool awaiting = m_awaitingLoad;
        Base::ReloadLater(delayMs);
        m_awaitingLoad = awaiting;
    }
    // "Eksportuj" and "Drukuj" are disabled until the next load, as after a change of a filter whose reload is armed
    // elsewhere.
    void HoldCommandsUntilLoad() { m_awaitingLoad = true; }

    // The sums of the rows and their currency, as every load shows them.
    void ShowSums()
    {
        const bool shown = !m_sumsShown || m_sumsShown();
        const QString instead = m_sumsInstead ? m_sumsInstead() : QString();
        for (size_t index = 0; index < m_sums.size(); ++index) {
            const AnalysisSum<Record>& sum = m_sums[index];
            TMoney total = 0;
            if (sum.Of)
                for (const Record& row : Base::VList->Rows())
                    total += sum.Of(row);
            const QString text = sum.Text            ? sum.Text(Base::VList->Rows())
                                 : sum.Format        ? sum.Format(total)
                                 : sum.Decimals == 2 ? FormatDecimal2(total)
                                                     : FormatDecimal4(total);
            m_sumEdits[index]->SetValue(!shown ? QString() : !instead.isEmpty() ? instead : text);
        }
        if (m_unit != nullptr) {
            const CodeName unit = m_sumsUnit().value_or(CodeName{});
            m_unit->setText(unit.Code);
            m_unit->setToolTip(unit.Name);
        }
    }

private:
    FormItem SumsFooter()
    {
        FormItems items{Stretch{}};
        if (!m_sumsNote.isEmpty()) {
            auto* note = new QLabel(m_sumsNote);
            note->setObjectName("LNote");
            SetTextColor(note, QColor(0x00, 0x80, 0x00));
            items.push_back(Column{Stretch{}, note});
        }
        for (const AnalysisSum<Record>& sum : m_sums) {
            auto* edit = new TextEdit(sum.Name, {.Chars = 18, .AlignRight = true, .FixedPitch = true, .Info = true});
            m_sumEdits.push_back(edit);
            items.push_back(Captioned(sum.Caption, edit).Hint(sum.Hint));
        }
        if (m_sumsUnit) {
            m_unit = BaseCurrencyLabel();
            m_unit->setObjectName("CValut");
        }
        if (m_sumsOfMoney)
            items.push_back(Column{Stretch{}, m_unit != nullptr ? m_unit : BaseCurrencyLabel()});
        return Row(items);
    }

    std::vector<AnalysisSum<Record>> m_sums;
    QString m_sumsNote;
    std::vector<TextEdit*> m_sumEdits;
    std::function<std::optional<CodeName>()> m_sumsUnit;
    Predicate m_sumsShown;
    std::function<QString()> m_sumsInstead;
    bool m_sumsOfMoney;
    QLabel* m_unit = nullptr;
    // A reload that disables the commands is armed and has not run yet; so is the first.
    bool m_awaitingLoad = true;
};
