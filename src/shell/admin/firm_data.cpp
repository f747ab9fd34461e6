#include "shell/admin/firm_data.h"

#include "data/admin/firm_settings.h"
#include "report/logos.h"
#include "shell/admin/firm_accounts.h"
#include "shell/admin/print_colours_page.h"
#include "shell/admin/templates_page.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

#include <QPainter>

namespace {

using enum TStaticKey;

constexpr TSeconds Hour = 3600;

// The firm's logo at the left and the program's sign at the right, as large as the width allows.
class Banner : public QWidget {
public:
    Banner() { setFixedHeight(56); }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QRect room = rect().adjusted(6, 4, -6, -4);
        const QImage mark = m_mark.scaledToHeight(room.height(), Qt::SmoothTransformation);
        const QImage logo =
            m_logo.scaled(room.size() - QSize(2 * mark.width(), 0), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(room.topLeft(), logo);
        painter.drawImage(room.right() - mark.width(), room.top(), mark);
    }

    QImage m_logo = LoadFirmLogo();
    QImage m_mark = LoadFirmMark();
};

class TAFirmData : public Window {
public:
    static constexpr TRights RequiredRights{TRight::Manager};

    explicit TAFirmData(bool atTemplates = false) : Window("TAFirmData", "Dane firmy ...", {465, 271})
    {
        QWidget* templates = NewTemplatesPage();
        SetLayout(Column{
            new Banner,
            Tabs(new TPageControl("EPages"),
                 {
                     {"&Firma", FirmPage()},
                     {"&Sprzedaż", SalesPage()},
                     {"&Oferty", Captioned("S&zablon uwag dla ofert", Text(new Memo("EOrderText"), OfferRemarks))},
                     {"&Ustawienia", OptionsPage()},
                     {"&Wydruki (kolory)", NewPrintColoursPage()},
                     {"&Pliki obce", templates},
                 })
                .Grow(),
            Buttons{BtnAccounts, Stretch{}, AddCancelCommand("Zamknij")},
        });
        SetFirstSize({640, 500});
        if (atTemplates)
            FocusControl(templates);
    }

private:
    FormItem FirmPage()
    {
        return Column{Captioned("Nagłówek", Text(new TextEdit("EName"), HeaderName)),
                      Captioned("&Informacja nagłówkowa", Text(new Memo("EInfo"), HeaderInfo)).Grow()};
    }

    FormItem SalesPage()
    {
        const FormItem description = Captioned("Domyślny &opis na fakturze", Text(EText, InvoiceDescription));
        static_cast<TGroupCaption*>(description.Widget())->Label()->installEventFilter(this);
        return Column{
            Row{Captioned("Nazwa", Text(new TextEdit("ESellerName"), SellerName)),
                Captioned("NI&P", Text(new TextEdit("ENIP", {.MaxLength = 20, .Chars = 18}), TaxNumber))},
            Row{Captioned("&Kod, Miasto", Text(new TextEdit("ECity"), City)),
                Captioned("&Ulica", Text(new TextEdit("EAdres"), Street))},
            Captioned("&Miejsce wystawienia faktury", Text(new TextEdit("EPlace"), InvoicePlace)),
            description.Grow(),
        };
    }

    FormItem OptionsPage()
    {
        return Column{
            Option("BtnRestrictPPW", "Restrykcyjne PP/PW", RestrictiveReceipts),
            Option("BtnAnaliticPPWPrice", "Automatycznie liczone ceny na PP/PW", AutomaticReceiptPrices),
            Framed("Ceny na PP/PW zliczane z:", Row{CostGroup("BtnSU", "Surowce", PriceWithoutMaterials),
                                                    CostGroup("BtnNA", "Narzędzia", PriceWithoutTools),
                                                    CostGroup("BtnUO", "Usługi obce", PriceWithoutServices),
                                                    CostGroup("BtnRR", "Operacje", PriceWithoutOperations), Stretch{}}),
            Framed("Początek zmiany",
                   Row{Captioned("I zmiana", Shift("EShift1", FirstShiftStart, 6 * Hour)),
                       Captioned("II zmiana", Shift("EShift2", SecondShiftStart, 14 * Hour)),
                       Captioned("III zmiana", Shift("EShift3", ThirdShiftStart, 22 * Hour)), Stretch{}}),
            Option("BtnInvoiceIncludeKP", "Dolącz KP do Faktur sprzedaży gotówkowych", CashVoucherForInvoices),
            Option("BtnReceiptIncludeKP", "Dolącz KP do Paragonów gotówkowych", CashVoucherForReceipts),
            Option("BtnInvoiceAttachReceipt", "Automatyczny paragon fiskalny do Faktur dla klientów detalicznych",
                   FiscalReceiptForInvoices),
            Stretch{},
        };
    }

    template <class Edit>
    Edit* Text(Edit* edit, TStaticKey key)
    {
        edit->SetValue(GetStaticValue(key));
        edit->OnChange += [=, this] { m_changes[key] = edit->Value(); };
        return edit;
    }

    TCheckBox* Option(const QString& name, const QString& caption, TStaticKey key, bool inverted = false)
    {
        auto* box = new TCheckBox(name, caption, GetStaticOption(key) != inverted);
        box->OnChange += [=, this] { m_changes[key] = box->Value() != inverted ? "1" : "0"; };
        return box;
    }

    // The key says that the group is left out.
    TCheckBox* CostGroup(const QString& name, const QString& caption, TStaticKey key)
    {
        return Option(name, caption, key, true);
    }

    TimeEdit* Shift(const QString& name, TStaticKey key, TSeconds usualStart)
    {
        const QString stored = GetStaticValue(key);
        if (stored.isEmpty())
            m_changes[key] = QString::number(usualStart);
        auto* edit = new TimeEdit(name, {.Value = stored.isEmpty() ? usualStart : stored.toLongLong()});
        edit->OnChange += [=, this] { m_changes[key] = QString::number(edit->Value()); };
        return edit;
    }

    // A click on the caption of the invoice description turns its word wrap on and off.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched))
            EText->setLineWrapMode(EText->lineWrapMode() == Memo::NoWrap ? Memo::WidgetWidth : Memo::NoWrap);
        return Window::eventFilter(watched, event);
    }

    bool CanClose() override
    {
        if (m_changes.empty())
            return true;
        const Result<> stored = SetStaticValues(m_changes);
        return stored || AskYesNo(stored.error() + "\r\rZamknąć okno bez zapisania zmian ?");
    }

    std::map<TStaticKey, QString> m_changes;
    Memo* EText = new Memo("EText");
    Command* BtnAccounts =
        AddCommand({.Name = "BtnAccounts", .Caption = "&Konta", .Icon = Icon::Bank, .Run = ShowFirmAccounts});
};

} // namespace

void ShowFirmData()
{
    ShowSingle<TAFirmData>();
}

void EditPathTemplates()
{
    RunModal<TAFirmData>(true);
}
