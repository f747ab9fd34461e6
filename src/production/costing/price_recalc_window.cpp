#include "production/costing/price_recalc_window.h"

#include "core/definitions/costing_constants.h"
#include "core/item_code.h"
#include "core/numbers.h"
#include "data/admin/messages.h"
#include "data/costing/price_recalculation.h"
#include "production/assignments/algorithm_items_window.h"
#include "production/costing/algorithm_list.h"
#include "production/costing/constant_list.h"
#include "ui/containers.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/progress.h"
#include "ui/rules.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>

namespace {

const QStringList PriceNames{"Ewidencyjna", "Minimalna", "Hurtowa", "Detaliczna"};
// The filter's text stands between these in the list's caption.
const QString FilterOpens = QString::fromUtf8("„");
const QString FilterCloses = QString::fromUtf8("”");

const TRecalcConstInfo& PriceInfo(int price)
{
    return RecalcConstTable[TRecalcConst(int(TRecalcConst::RegisteredPrice) + price)];
}

QString PriceText(qint64 price)
{
    return FormatDecimal2(price * Hundredth);
}

QString ComputedText(qint64 computed)
{
    return computed == FormulaEmpty ? QString() : computed < 0 ? QString("Błąd") : PriceText(computed);
}

// A marker sorts below every difference, and a present price that is nothing above.
qint64 DifferenceOrder(qint64 current, qint64 computed)
{
    if (computed >= 0 && current <= 0)
        return std::numeric_limits<qint64>::max();
    return PriceDifference(current, computed).value_or(-10'001);
}

struct ReplaceChoice {
    TReplaceMode Mode;
    const char* Caption;
    const char* Hint;
};

const ReplaceChoice ReplaceChoices[] = {
    {TReplaceMode::All, "Zastosuj do wszystkich cen", "Podmień wszystkie"},
    {TReplaceMode::Registered, "Zastosuj do ceny ewidencyjnej", "Podmień ewidencyjną"},
    {TReplaceMode::Trade, "Zastosuj do cen handlowych", "Podmień handlowe"},
};

class TAAlgoritmRecalc : public Window {
public:
    static constexpr TRights RequiredRights{CostingRights};

    TAAlgoritmRecalc() : Window("TAAlgoritmRecalc", "Przeliczanie cen ...", {540, 280})
    {
        // The bar tells its percentage only while a run lasts.
        PProgress->SetShowText(false);
        CommandList choices;
        for (const ReplaceChoice& choice : ReplaceChoices) {
            Command* entry = AddCommand({.Name = QString("MnuMode%1").arg(int(choice.Mode)),
                                         .Caption = choice.Caption,
                                         .Hint = choice.Hint,
                                         .Run = [this, &choice] { ChooseMode(choice); }});
            entry->Action()->setCheckable(true);
            m_choices.push_back(entry);
            choices.push_back(entry);
        }
        BtnReplace->SetMenu(choices);

        SetLayout(Column{
            Row{Captioned("&Algorytmy", VAlgorithms)
                    .Warn([this] { return VAlgorithms->TickedIds().empty(); })
                    .Hint("Lista algorytmów do użycia w przeliczaniu.\n* zostaną użyte tylko zaznaczone.")
                    .Lines(4),
                Framed("Kalkulowanie", Column{PProgress, Row{BtnShow, BtnStop}}),
                Column{Captioned("&Szablon indeksu", EMask).Hint("Szablon do grupowego zazanczania/odznaczania"),
                       Captioned("&Cena wyświetlana", EPrice).Hint("Pole zsynchronizowane z kolumną listy")}},
            Captioned("&Lista", VList).Hint("Lista przekalkulowanych indeksów").Grow(),
            Buttons{BtnConsts, BtnAlgorithms, BtnAssign, Stretch{}, BtnReplace, AddCancelCommand("Zamknij")},
        });
        Remember(VList);
        SetFirstSize({900, 560});

        m_consts = LoadRecalcConstValues();
        EPrice->SetValue(0);
        LoadAlgorithms();
        ChooseMode(ReplaceChoices[0]);
        VAlgorithms->OnTick += [this](int) { TicksChanged(); };
        VAlgorithms->OnActivate += [this] {
            if (VAlgorithms->HasFocusedRow() && EditAlgoritm(VAlgorithms->FocusedId()))
                LoadAlgorithms();
        };
        EMask->OnChange += [this] { FillList(); };
        EPrice->OnChange += [this] {
            VList->SetColumnTitle(3, PriceNames[EPrice->Value()]);
            FillList();
        };
        VList->viewport()->installEventFilter(&m_rightClick);
        m_rightClick.Run = [this](QPoint at) { ShowFormulas(at); };
    }

    void ApplyMessage(const RecalcMessage& message)
    {
        TDatabaseIdArray ticked;
        for (const Algoritm& algorithm : m_algorithms) {
            if (std::ranges::find(message.AlgorithmIds, algorithm.Id) != message.AlgorithmIds.end())
                ticked.push_back(algorithm.Id);
        }
        VAlgorithms->SetTickedIds(ticked);
        EMask->SetValue(message.Mask);
        m_mode = message.Mode;
        for (const ReplaceChoice& choice : ReplaceChoices) {
            if (choice.Mode == message.Mode)
                BtnReplace->SetCaption(choice.Hint);
        }
        Compute();
    }

protected:
    bool CanClose() override
    {
        m_stop = true;
        m_items.clear();
        VList->SetRows({});
        return true;
    }

private:
    struct RightClick : QObject {
        std::function<void(QPoint)> Run;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::ContextMenu)
                return false;
            Run(static_cast<QContextMenuEvent*>(event)->pos());
            return true;
        }
    };

    const Algoritm* AlgorithmOf(const TIndexAlgoritmRecord& item) const
    {
        const auto found = std::ranges::find(m_algorithms, item.AlgoritmId, &Algoritm::Id);
        return found == m_algorithms.end() ? nullptr : &*found;
    }

    QString AlgorithmCode(const TIndexAlgoritmRecord& item) const
    {
        const Algoritm* algorithm = AlgorithmOf(item);
        return algorithm ? algorithm->Code : QString();
    }

    void LoadAlgorithms()
    {
        const TDatabaseIdArray ticked = VAlgorithms->TickedIds();
        m_algorithms = LoadAlgoritmList();
        VAlgorithms->SetRows(m_algorithms);
        VAlgorithms->SetTickedIds(ticked);
    }

    void TicksChanged()
    {
        m_stop = true;
        m_replaceReady = false;
        m_items.clear();
        VList->SetRows({});
    }

    void ChooseMode(const ReplaceChoice& choice)
    {
        m_mode = choice.Mode;
        for (size_t at = 0; at < m_choices.size(); ++at)
            m_choices[at]->Action()->setChecked(ReplaceChoices[at].Mode == choice.Mode);
        BtnReplace->SetCaption(choice.Hint);
    }

    // Gives way to the user's clicks now and then, so that "Przerwij" and the ticks work while it runs.
    bool Interrupted(QElapsedTimer& sinceEvents)
    {
        if (!sinceEvents.isValid() || sinceEvents.elapsed() >= 50) {
            QApplication::processEvents();
            sinceEvents.start();
        }
        return m_stop;
    }

    void Compute()
    {
        // The row focused before the run is focused again by its position.
        const int focusedBefore = VList->FocusedIndex();
        m_running = true;
        m_stop = false;
        m_replaceReady = false;
        // The run gives way to the user's clicks: "Przerwij" must be enabled by then.
        ApplyRules(this);
        PProgress->SetShowText(true);
        const auto done = qScopeGuard([this] {
            m_running = false;
            PProgress->SetShowText(false);
            PProgress->SetValue(0);
            PProgress->SetMaxValue(100);
        });
        m_consts = LoadRecalcConstValues();
        LoadAlgorithms();
        const TDatabaseIdArray ticked = VAlgorithms->TickedIds();
        m_items.clear();
        VList->SetRows({});
        if (ticked.empty())
            return;
        TIndexAlgoritmList items = LoadRecalcItems(ticked);
        PProgress->SetMaxValue(int(std::min<size_t>(8 * items.size(), INT_MAX)));
        PProgress->SetValue(int(items.size()));
        const bool average = std::ranges::any_of(m_algorithms, [&](const Algoritm& algorithm) {
            return algorithm.Average && std::ranges::find(ticked, algorithm.Id) != ticked.end();
        });
        const CostingGraph graph = LoadCostingGraph(average);
        QElapsedTimer sinceEvents;
        for (TIndexAlgoritmRecord& item : items) {
            if (Interrupted(sinceEvents))
                return;
            const Algoritm* algorithm = AlgorithmOf(item);
            if (!algorithm) {
                item.Computed = {FormulaFailed, FormulaFailed, FormulaFailed, FormulaFailed};
                continue;
            }
            const Result<ComponentSums> sums =
                SumComponentValues(graph, item.VocabularyId, algorithm->Expand, algorithm->Average);
            if (!sums) {
                ShowError(sums.error() + "\n\n" + item.Code);
                return;
            }
            item.Sums = *sums;
            CalculatePrices(item, *algorithm, m_consts);
            PProgress->StepBy(7);
        }
        if (Interrupted(sinceEvents))
            return;
        m_items = std::move(items);
        m_replaceReady = true;
        FillList(focusedBefore);
    }

    void FillList(std::optional<int> focus = {})
    {
        const QString mask = EMask->Value().replace(u'•', ' ');
        for (TIndexAlgoritmRecord& item : m_items)
            item.Shown = MatchCodeMask(mask, item.Code);
        TIndexAlgoritmList shown;
        std::ranges::copy_if(m_items, std::back_inserter(shown), &TIndexAlgoritmRecord::Shown);
        const int focused = focus.value_or(VList->FocusedIndex());
        VList->SetRows(std::move(shown));
        if (!VList->IsEmpty())
            VList->FocusIndex(std::clamp(focused, 0, VList->Count() - 1));
        QString caption = "&Lista";
        if (!EMask->IsBlank()) {
            QString text = EMask->Value();
            caption = "&Lista z filtrem: " + FilterOpens +
                      text.replace(' ', '_').replace('-', QString::fromUtf8("—")).replace("&", "&&") + FilterCloses;
        }
        static_cast<TGroupCaption*>(findChild<QWidget*>("GList"))->SetCaption(caption);
    }

    void Replace()
    {
        if (!Confirm("Operacja dotyczy wszystkich indeksów znajdujących się na liście.\r\n\r\nKontynuować ?"))
            return;
        const QString warning = ReplacementWarning(m_items, m_mode);
        if (!warning.isEmpty() && !Confirm(warning))
            return;
        if (!CheckResult(ReplaceRecalculatedPrices(m_items, m_mode)))
            return;
        NotifyUsers(
            TMessageKind::CostingPricesChanged,
            RecalcMessageText({.AlgorithmIds = VAlgorithms->TickedIds(), .Mask = EMask->Value(), .Mode = m_mode}));
        FillList();
        FocusControl(VList);
    }

    TId ChosenAlgorithm() const
    {
        if (const TIndexAlgoritmRecord* item = VList->Focused())
            return item->AlgoritmId;
        return VAlgorithms->HasFocusedRow() ? VAlgorithms->FocusedId() : 0;
    }

    void ShowFormulas(QPoint at)
    {
        const int row = VList->indexAt(at).isValid() ? VList->FocusedIndex() : NoRow;
        VList->setCurrentIndex(VList->indexAt(at));
        if (row == NoRow && !VList->HasFocusedRow())
            return;
        const TIndexAlgoritmRecord& item = *VList->Focused();
        QStringList lines;
        if (const Algoritm* algorithm = AlgorithmOf(item)) {
            const auto formulas = FormulasOf(*algorithm);
            for (int price = 0; price < PriceKinds; ++price)
                lines << PriceInfo(price).Code + " = " + formulas[size_t(price)];
        }
        for (int sum = 0; sum < 4; ++sum) {
            if (item.Sums[size_t(sum)] >= 0)
                lines << RecalcConstTable[TRecalcConst(sum)].Code + " = " + FormatDecimal2(item.Sums[size_t(sum)]);
        }
        ShowInfo(lines.join('\n'));
    }

    static QString RowHint(const TIndexAlgoritmRecord& item)
    {
        QStringList lines{"Cena (Obecna Cena)"};
        for (int price = 0; price < PriceKinds; ++price) {
            const qint64 computed = item.Computed[size_t(price)];
            const QString shown = computed == FormulaEmpty ? QString("Brak") : ComputedText(computed);
            lines << shown + " (" + PriceText(item.Current[size_t(price)]) + ") - " + PriceInfo(price).Name;
        }
        return lines.join('\n');
    }

    qint64 CurrentShown(const TIndexAlgoritmRecord& item) const { return item.Current[size_t(EPrice->Value())]; }
    qint64 ComputedShown(const TIndexAlgoritmRecord& item) const { return item.Computed[size_t(EPrice->Value())]; }

    ListView<Algoritm>* VAlgorithms =
        new ListView<Algoritm>("VAlgorithms", {Col::Code("Nazwa", &Algoritm::Code).ListFont()},
                               {.Hint = AlgorithmHint, .Ticks = TickMode::Plain, .Header = false});
    TProgress* PProgress = new TProgress("PProgress");
    Command* BtnShow =
        AddCommand({.Name = "BtnShow",
                    .Caption = "Pokaż propozycje",
                    .Icon = Icon::Run,
                    .Hint = "Wypełnij listę i przekalkuluj wstępnie ceny\n(nie powoduje żadnych zmian w bazie)",
                    .Enabled = [this] { return !m_running; },
                    .Run = [this] { Compute(); }});
    Command* BtnStop = AddCommand({.Name = "BtnStop",
                                   .Caption = "Przerwij",
                                   .Icon = Icon::Stop,
                                   .Enabled = [this] { return m_running; },
                                   .Run = [this] { m_stop = true; }});
    IndexMaskEdit* EMask = new IndexMaskEdit("EMask");
    TComboBox* EPrice = new TComboBox("EPrice", PriceNames);
    ListView<TIndexAlgoritmRecord>* VList = new ListView<TIndexAlgoritmRecord>(
        "VList",
        {Col::Code("Indeks", &TIndexAlgoritmRecord::Code), Col::Text("Nazwa", &TIndexAlgoritmRecord::Name),
         Col::Text("J.m.", &TIndexAlgoritmRecord::UnitCode),
         Col::Money("Ewidencyjna", [this](const TIndexAlgoritmRecord& item) { return CurrentShown(item) * Hundredth; })
             .Style({.FixedPitch = true}),
         Col::Text("Kalkulowana",
                   [this](const TIndexAlgoritmRecord& item) { return ComputedText(ComputedShown(item)); })
             .Right()
             .Style({.FixedPitch = true})
             .SortBy([this](const TIndexAlgoritmRecord& item) { return ComputedShown(item); }),
         Col::Text("Różnica (%)",
                   [this](const TIndexAlgoritmRecord& item) {
                       return PriceDifferenceText(CurrentShown(item), ComputedShown(item));
                   })
             .Right()
             .Style({.FixedPitch = true})
             .SortBy([this](const TIndexAlgoritmRecord& item) {
                 return DifferenceOrder(CurrentShown(item), ComputedShown(item));
             }),
         Col::Text("Algorytm", [this](const TIndexAlgoritmRecord& item) { return AlgorithmCode(item); }),
         Col::Text("Ostrzeżenia", PriceWarnings).Style({.Bold = true, .Color = Qt::red})},
        {.Id = &TIndexAlgoritmRecord::VocabularyId, .Hint = RowHint});
    Command* BtnConsts = AddCommand({.Name = "BtnConsts",
                                     .Caption = "Stałe",
                                     .Key = Qt::Key_F6,
                                     .Icon = Icon::Properties,
                                     .Hint = "Obsługa stałych współczynników",
                                     .Run = [] { PickRecalcConst(0, false); }});
    Command* BtnAlgorithms = AddCommand({.Name = "BtnAlgorithms",
                                         .Caption = "Algorytmy",
                                         .Key = Qt::Key_F7,
                                         .Icon = Icon::Edit,
                                         .Hint = "Obsługa algorytmów",
                                         .Run = [this] {
                                             PickAlgoritm(ChosenAlgorithm(), false);
                                             LoadAlgorithms();
                                         }});
    Command* BtnAssign = AddCommand({.Name = "BtnAssign",
                                     .Caption = "Przypisz",
                                     .Key = Qt::Key_F8,
                                     .Icon = Icon::Link,
                                     .Hint = "Przypisywanie indeksów do algorytmu",
                                     .Run = [this] { ExecuteAlgoritmConnection(ChosenAlgorithm()); }});
    Command* BtnReplace = AddCommand({.Name = "BtnReplace",
                                      .Caption = "Podmień wszystkie",
                                      .Key = Qt::Key_F9,
                                      .Icon = Icon::Replace,
                                      .Hint = "Podmiana wybranych cen - na stałe w bazie",
                                      .Enabled = [this] { return m_replaceReady && !m_running; },
                                      .Run = [this] { Replace(); }});

    TAlgoritmList m_algorithms;
    TConstAlgoritmList m_consts;
    TIndexAlgoritmList m_items;
    std::vector<Command*> m_choices;
    TReplaceMode m_mode = TReplaceMode::All;
    RightClick m_rightClick;
    bool m_running = false;
    bool m_stop = false;
    bool m_replaceReady = false;
};

} // namespace

void ShowAlgoritmRecalc()
{
    ShowSingle<TAAlgoritmRecalc>();
}

void ExecuteAlgoritmRecalcFromMessage(const QString& text)
{
    const auto message = ParseRecalcMessage(text);
    if (!message) {
        ShowError("Wiadomość o przeliczeniu cen jest niepełna.");
        return;
    }
    const auto window = BuildWindow<TAAlgoritmRecalc>();
    if (!window)
        return;
    window->ApplyMessage(*message);
    window->ShowModal();
}
