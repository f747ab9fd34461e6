#include "shell/admin/print_colours_page.h"

#include "data/admin/print_colours.h"
#include "data/admin/state.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/message_dialog.h"

#include <QColorDialog>
#include <QPainter>
#include <QScopedValueRollback>

#include <map>

namespace {

const std::map<TColor, QString> ColourNames = {
    {0x000000, "Czarny"},    {0x000080, "Bordowy"},       {0x0000FF, "Czerwony"}, {0x008000, "Zielony"},
    {0x008080, "Oliwkowy"},  {0x00FF00, "Jasno zielony"}, {0x00FFFF, "Żółty"},    {0x800000, "Granatowy"},
    {0x800080, "Purpurowy"}, {0x808000, "Morski"},        {0x808080, "Szary"},    {0xC0C0C0, "Srebrny"},
    {0xFF0000, "Niebieski"}, {0xFF00FF, "Różowy"},        {0xFFFF00, "Seledyn"},  {0xFFFFFF, "Biały"},
};

const std::map<TPrintColor, QString> ClassCaptions = {
    {TPrintColor::Formal, "&1 Dane formalne"},
    {TPrintColor::Payment, "&2 Dane płatnościowe"},
    {TPrintColor::DatesAndPlaces, "&3 Daty i miejsca"},
    {TPrintColor::TableHeader, "&4 Nagłówki tablic"},
    {TPrintColor::Remarks, "&5 Uwagi"},
    {TPrintColor::Additional, "&6 Dane dodatkowe"},
};

QIcon Swatch(TColor colour)
{
    QPixmap swatch(16, 16);
    swatch.fill(Qt::darkGray);
    QPainter(&swatch).fillRect(1, 1, 14, 14, QColor(SwapRedAndBlue(colour)));
    return swatch;
}

class ColourBox : public TComboBox {
public:
    explicit ColourBox(TPrintColor labels) : TComboBox(QString("EColor0%1").arg(int(labels))), m_labels(labels)
    {
        setMaxVisibleItems(int(ColourNames.size()) + 2);
        OnChange += [this] {
            if (m_showing)
                return;
            RunGuarded([this] { StoreChoice(); });
            ShowColour(m_colour);
        };
    }

    void ShowColour(TColor colour)
    {
        const QScopedValueRollback guard(m_showing, true);
        m_colour = colour;
        clear();
        for (const auto& [named, name] : ColourNames)
            addItem(Swatch(named), name, named);
        if (!ColourNames.contains(colour))
            addItem(Swatch(colour), QString("#%1").arg(colour, 6, 16, QChar('0')).toUpper(), colour);
        addItem(" Zdefiniuj inny kolor ...");
        setCurrentIndex(findData(colour));
    }

private:
    void StoreChoice()
    {
        TColor colour = currentData().toUInt();
        if (!currentData().isValid()) {
            const QColor defined = QColorDialog::getColor(SwapRedAndBlue(m_colour), this);
            if (!defined.isValid())
                return;
            colour = SwapRedAndBlue(defined.rgb());
        }
        SetStateValue({StateGroups::PrintColours, int(m_labels)}, colour);
        m_colour = colour;
    }

    TPrintColor m_labels;
    TColor m_colour = 0;
    bool m_showing = false;
};

class PrintColoursPage : public QWidget {
public:
    PrintColoursPage()
    {
        std::vector<FormItems> rows;
        for (const auto& [labels, caption] : ClassCaptions) {
            if (m_boxes.size() % 2 == 0)
                rows.emplace_back();
            rows.back().push_back(Captioned(caption, m_boxes[labels] = new ColourBox(labels)).MinWidth(30));
        }
        FillWidget(this, Column{Grid(rows), Stretch{}});
    }

private:
    void showEvent(QShowEvent*) override
    {
        RunGuarded([this] {
            const TPrintColors colours = LoadPrintColours();
            for (const auto& [labels, box] : m_boxes)
                box->ShowColour(colours[labels]);
        });
    }

    std::map<TPrintColor, ColourBox*> m_boxes;
};

} // namespace

QWidget* NewPrintColoursPage()
{
    return new PrintColoursPage;
}
