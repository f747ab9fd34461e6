#include "production/costing/algorithm_editor.h"

#include "core/definitions/costing_constants.h"
#include "core/numbers.h"
#include "data/costing/price_formulas.h"
#include "production/costing/constant_list.h"
#include "ui/containers.h"
#include "ui/edits/edits.h"
#include "ui/edits/memo.h"
#include "ui/lists/dictionary_window.h"

#include <QEvent>

namespace {

constexpr std::array<QString Algoritm::*, PriceKinds> FormulaFields{&Algoritm::FormulaE, &Algoritm::FormulaM,
                                                                    &Algoritm::FormulaH, &Algoritm::FormulaD};

const TRecalcConstInfo& PriceInfo(int price)
{
    return RecalcConstTable[TRecalcConst(int(TRecalcConst::RegisteredPrice) + price)];
}

struct FormulaRow {
    int Price = 0;
    QString Type;
    QString Text;
    TFormulaState State = TFormulaState::Unchecked;
};

// A name that a formula may use. A computed price is usable only in the formulas after its own.
struct NameRow {
    QString Code;
    QString Name;
    qint64 Value = 0;
    bool Fixed = false;
    int Price = PriceKinds; // of a computed price
};

QString OnOneLine(const QString& formula)
{
    return QString(formula).replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
}

// The check of the four formulas and the panes that show it. It lives as long as the dialog.
class FormulaPanes {
public:
    explicit FormulaPanes(DictionaryEditor<Algoritm>& editor) : m_editor(editor), m_record(editor.Record)
    {
        for (int price = 0; price < PriceKinds; ++price)
            m_timers[size_t(price)] = editor.AddTimer([this, price] { Check(price); });
        EMessage->installEventFilter(&m_caretJump);
        m_caretJump.Run = [this] { MoveCaretToFault(); };
    }

    FormItem Form()
    {
        // Keys only: Ctrl+Space in the formula goes to the names, Space on a name puts it into the formula.
        new Command(&m_editor,
                    {.Name = "BtnToNames", .Key = Qt::CTRL | Qt::Key_Space, .Scope = EFormula, .Run = [this] {
                         FocusControl(VNames);
                     }});
        new Command(&m_editor, {.Name = "BtnInsertName",
                                .Key = Qt::Key_Space,
                                .Scope = VNames,
                                .Enabled = [this] { return VNames->HasFocusedRow(); },
                                .Run = [this] { InsertName(); }});
        return Split(Qt::Horizontal, {Column{Captioned("Równania", VFormulas).MinLines(5),
                                             Captioned(FormulaCaption(0), EFormula).Grow(), EMessage}
                                          .Grow(3),
                                      Captioned("&Zmienne / Stałe", VNames).Grow(2)});
    }

    void Start()
    {
        LoadNames();
        ShowFormulas();
        for (int price = 0; price < PriceKinds; ++price)
            m_timers[size_t(price)]->Start(100 * (price + 1));
        VFormulas->OnFocus += [this] { SelectFormula(); };
        EFormula->OnChange += [this] { FormulaTyped(); };
        VNames->OnActivate += [this] { InsertName(); };
        VNames->DragAsText([this] { return VNames->HasFocusedRow() ? VNames->Focused()->Code : QString(); });
        VFormulas->FocusIndex(0);
        SelectFormula();
        if (!VNames->IsEmpty())
            VNames->FocusIndex(0);
        m_editor.ResetModified();
    }

    void PickConstants()
    {
        PickRecalcConst(0);
        LoadNames();
        m_timers[size_t(m_current)]->Start(500);
        FocusControl(VNames);
    }

private:
    struct CaretJump : QObject {
        std::function<void()> Run;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::MouseButtonDblClick)
                return false;
            Run();
            return true;
        }
    };

    QString& Formula(int price) { return m_record.*FormulaFields[size_t(price)]; }

    static QString FormulaCaption(int price)
    {
        return "&Równanie dla " + PriceInfo(price).Code + " - " + PriceInfo(price).Name;
    }

    void LoadNames()
    {
        m_consts = LoadRecalcConstValues();
        std::vector<NameRow> rows;
        for (const RecalcConst& constant : LoadRecalcConstList())
            rows.push_back({constant.Code.trimmed(), constant.Name, constant.Value});
        for (const TRecalcConst row : RecalcConstTable.Codes()) {
            if (row == TRecalcConst::RetailPrice)
                continue;
            const TRecalcConstInfo& info = RecalcConstTable[row];
            const int price = int(row) - int(TRecalcConst::RegisteredPrice);
            rows.push_back({info.Code, info.Name, info.Value, true, info.Target ? price : PriceKinds});
        }
        VNames->SetRows(std::move(rows));
    }

    void ShowFormulas()
    {
        std::vector<FormulaRow> rows;
        for (int price = 0; price < PriceKinds; ++price)
            rows.push_back({price, PriceInfo(price).Code + " =", OnOneLine(Formula(price)), m_states[size_t(price)]});
        VFormulas->SetRows(std::move(rows));
    }

    void SelectFormula()
    {
        if (!VFormulas->HasFocusedRow() || VFormulas->FocusedIndex() == m_shown)
            return;
        m_current = m_shown = VFormulas->FocusedIndex();
        static_cast<TGroupCaption*>(m_editor.findChild<QWidget*>("GFormula"))->SetCaption(FormulaCaption(m_current));
        m_loading = true;
        EFormula->SetValue(Formula(m_current));
        m_loading = false;
        EMessage->SetValue({});
        FormulaTyped();
        VNames->viewport()->update();
    }

    void FormulaTyped()
    {
        if (m_loading)
            return;
        m_timers[size_t(m_current)]->Start(500);
        Formula(m_current) = EFormula->Value();
        m_states[size_t(m_current)] = TFormulaState::Unchecked;
        m_editor.MarkModified();
        ShowState(m_current);
    }

    void Check(int price)
    {
        m_timers[size_t(price)]->Stop();
        const QString& formula = Formula(price);
        if (formula.isEmpty()) {
            m_states[size_t(price)] = TFormulaState::Missing;
        } else {
            const FormulaOutcome outcome = EvaluateFormula(formula, EditorFormulaNames(m_consts));
            const bool ok = outcome.Fault == FormulaFault::None;
            m_states[size_t(price)] = ok ? TFormulaState::Ok : TFormulaState::BadFormula;
            if (ok)
                EMessage->SetValue({});
            else if (price == m_current) {
                EMessage->SetValue(FormulaOutcomeText(outcome));
                m_fault = outcome;
            }
        }
        ShowState(price);
    }

    void ShowState(int price)
    {
        VFormulas->SetRow(price,
                          {price, PriceInfo(price).Code + " =", OnOneLine(Formula(price)), m_states[size_t(price)]});
    }

    void InsertName()
    {
        if (!VNames->HasFocusedRow())
            return;
        EFormula->insertPlainText(VNames->Focused()->Code);
        FocusControl(EFormula);
    }

    // The caret passes the fault's line feeds and the other characters before it, from the start of the text.
    void MoveCaretToFault()
    {
        if (m_fault.Fault != FormulaFault::Syntax)
            return;
        const QString text = EFormula->toPlainText();
        qsizetype at = 0;
        while (at < text.size() && text[at].isSpace())
            ++at;
        int lineFeeds = m_fault.Line;
        int others = m_fault.Position;
        for (; at < text.size() && (lineFeeds > 0 || others > 0); ++at) {
            if (text[at] == '\n')
                --lineFeeds;
            else
                --others;
        }
        QTextCursor cursor = EFormula->textCursor();
        cursor.setPosition(int(at));
        EFormula->setTextCursor(cursor);
        FocusControl(EFormula);
    }

    bool Usable(const NameRow& row) const { return row.Price >= PriceKinds || row.Price < m_current; }

    DictionaryEditor<Algoritm>& m_editor;
    Algoritm& m_record;
    std::array<Timer*, PriceKinds> m_timers{};
    std::array<TFormulaState, PriceKinds> m_states{};
    TConstAlgoritmList m_consts;
    FormulaOutcome m_fault;
    CaretJump m_caretJump;
    int m_current = 0;
    int m_shown = -1;
    bool m_loading = false;

public:
    ListView<FormulaRow>* const VFormulas = new ListView<FormulaRow>(
        "VFormulas",
        {Col::Text("Typ", &FormulaRow::Type), Col::Text("Równanie", &FormulaRow::Text),
         Col::Text("Poprawność", [](const FormulaRow& row) { return FormulaStateNames[row.State]; })
             .StyleBy([](const FormulaRow& row) {
                 return CellStyle{.Bold = true,
                                  .Color = row.State == TFormulaState::Ok ? QColor(Qt::darkGreen) : QColor(Qt::red)};
             })},
        {.ByIndex = true,
         .Hint = [](const FormulaRow& row) { return FormulaCaption(row.Price).remove('&'); },
         .SortColumn = Unsorted,
         .Sortable = false});
    Memo* const EFormula =
        new Memo("EFormula", {.MaxLength = TinyTextLength, .Lines = 2, .LineBreak = "\r\n", .FixedPitch = true});
    TextEdit* const EMessage = new TextEdit("EMessage", {.Info = true, .Hint = "Dwuklik: do miejsca błędu"});
    ListView<NameRow>* const VNames = new ListView<NameRow>(
        "VNames", {Col::Code("Nazwa", &NameRow::Code).ListFont(), Col::Text("Opis", &NameRow::Name)},
        {.ByIndex = true,
         .Style =
             [this](const NameRow& row) {
                 return Usable(row) ? CellStyle{} : CellStyle{.Italic = true, .Color = Qt::gray};
             },
         .Hint =
             [](const NameRow& row) {
                 const QString value =
                     row.Fixed ? " = wg danych z bazy" : " = " + FormatDecimal2(row.Value * Hundredth);
                 return row.Code + value + "\n(" + row.Name + ')';
             },
         .SortColumn = Unsorted});
};

} // namespace

void AlgorithmForm(DictionaryEditor<Algoritm>& editor)
{
    Algoritm& record = editor.Record;
    auto* ECode = new TextEdit("ECode", {.MaxLength = 8, .Chars = 10});
    auto* EInfo = new TextEdit("EInfo", {.MaxLength = 32});
    auto* EExpand = new TCheckBox("EExpand", "(poł) &Wyroby rozwiń");
    auto* EAverage = new TCheckBox("EAverage", "&Ceny średnioważone");
    FormulaPanes& panes = editor.Keep(std::make_shared<FormulaPanes>(editor));
    auto* BtnConsts = new Command(&editor, {.Name = "BtnConsts",
                                            .Caption = "Stałe",
                                            .Key = Qt::Key_F4,
                                            .Icon = Icon::Properties,
                                            .Hint = "Lista stałych współczynników",
                                            .Run = [&panes] { panes.PickConstants(); }});

    editor.SetForm(Column{Row{Captioned("&Nazwa", editor.Bind(ECode, record.Code)).Valid([&record] {
                                  return !record.Code.trimmed().isEmpty();
                              }),
                              Captioned("&Opis", editor.Bind(EInfo, record.Info)).Grow(),
                              Column{FormItem(editor.Bind(EExpand, record.Expand))
                                         .Hint("Wyroby/półwyroby (dla określenia ceny sumowane wartóści składników)\n"
                                               "rozwijane do surowców wg. kart technologicznych\n"
                                               "(alternatywa: ceny własne)"),
                                     FormItem(editor.Bind(EAverage, record.Average))
                                         .Hint("Składowe liczone wg cen średnioważonych \n"
                                               "(alternatywa: ceny ostatniego przychodu)")}},
                          panes.Form().Grow()},
                   {BtnConsts});
    ECode->SetReadOnly(!editor.IsNew());
    editor.SetFirstSize({640, 460});
    panes.Start();
    FocusControl(editor.IsNew() ? ECode : EInfo);
}
