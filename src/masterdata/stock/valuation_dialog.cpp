#include "masterdata/stock/valuation_dialog.h"

#include "data/admin/valuation.h"
#include "ui/controls.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

#include <QButtonGroup>

namespace {

using enum TValuation;

struct KindRow {
    TIndexKind Kind;
    const char* Caption;
    EnumSet<TValuation> Methods;
};

constexpr KindRow KindRows[] = {
    {TIndexKind::RawMaterial, "Surowce:  ", {WeightedAverage, Fifo, Lifo}},
    {TIndexKind::SemiProduct, "Półwyroby:  ", {WeightedAverage, Fifo, Lifo, RegisteredPrice}},
    {TIndexKind::Product, "Wyroby Gotowe:  ", {WeightedAverage, Fifo, Lifo, RegisteredPrice}},
    {TIndexKind::Goods, "Towary:  ", {WeightedAverage, Fifo, Lifo}},
    {TIndexKind::Tool, "Narzedzia:  ", {WeightedAverage, Fifo, Lifo}},
    {TIndexKind::ExternalService, "Uslugi obce:  ", Fifo},
    {TIndexKind::Operation, "Robocizna:  ", Fifo},
    {TIndexKind::OwnService, "Uslugi własne:  ", RegisteredPrice},
};

constexpr std::pair<TValuation, const char*> MethodColumns[] = {
    {WeightedAverage, "Śr.W."}, {Fifo, "FIFO"}, {Lifo, "LIFO"}, {RegisteredPrice, "Ewid."}};

class TASetIndexFlow : public Window {
public:
    static constexpr TRights RequiredRights = TRight::Manager;

    TASetIndexFlow() : Window("TASetIndexFlow", "Metody wycen ...")
    {
        std::vector<FormItems> grid{{new TLabel("CHeader", "Typ\\wycena", LabelStyle::Bold)}};
        for (const auto& [method, title] : MethodColumns)
            grid.front().push_back(FormItem(new TLabel({}, title, LabelStyle::Bold)).Width(5));
        for (const KindRow& row : KindRows)
            grid.push_back(AddRow(row));
        SetLayout(Column{Grid(grid), Stretch{},
                         Buttons{Stretch{}, AddCommand({.Name = "BtnOk",
                                                        .Caption = "Zapisz",
                                                        .Key = Qt::Key_Return,
                                                        .Icon = Icon::Accept,
                                                        .Run = [this] { Save(); }})}});
        Load();
    }

private:
    struct Choice {
        TIndexKind Kind;
        TLabel* Caption;
        QButtonGroup* Methods;
    };

    FormItems AddRow(const KindRow& row)
    {
        const Choice& choice =
            m_choices.emplace_back(Choice{row.Kind, new TLabel({}, row.Caption), new QButtonGroup(this)});
        QLabel* image = IconImage(IndexKindIcon(row.Kind), 16);
        image->setObjectName(QString("CKind%1").arg(int(row.Kind)));
        FormItems cells{Row{image, choice.Caption}};
        for (const auto& [method, title] : MethodColumns) {
            if (!row.Methods.Has(method)) {
                cells.push_back(FormItem(" X").Hint("Metoda jest niedostępna\rdla tego typu indeksu"));
                continue;
            }
            auto* button = new TRadioButton(QString("BtnKind%1Method%2").arg(int(row.Kind)).arg(int(method)), {});
            choice.Methods->addButton(button, int(method));
            cells.push_back(button);
        }
        return cells;
    }

    void Load()
    {
        const TValuationMethods methods = LoadValuationMethods();
        for (const Choice& choice : m_choices) {
            const bool isFree = IndexKindHasNoStock(choice.Kind);
            const QString hint = isFree ? ""
                                        : "Zmiana metody wyceny nie jest możliwa,\rponieważ zarejestrowano dokumenty "
                                          "dla tego typu indeksu.";
            SetHint(choice.Caption, hint);
            for (QAbstractButton* button : choice.Methods->buttons()) {
                button->setChecked(choice.Methods->id(button) == int(methods[choice.Kind]));
                button->setEnabled(isFree);
                SetHint(button, hint);
            }
        }
    }

    void Save()
    {
        std::map<TIndexKind, TValuation> chosen;
        for (const Choice& choice : m_choices) {
            if (choice.Methods->checkedButton())
                chosen[choice.Kind] = TValuation(choice.Methods->checkedId());
        }
        if (CheckResult(SaveValuationMethods(chosen)))
            accept();
        else
            Load();
    }

    std::vector<Choice> m_choices;
};

} // namespace

void ExecuteSetIndexFlow()
{
    RunModal<TASetIndexFlow>();
}
