#include "report/preview_window.h"

#include "core/file_write.h"
#include "report/output.h"
#include "report/page_view.h"
#include "ui/controls.h"
#include "ui/message_dialog.h"
#include "ui/progress.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

const QString CopiesKey = "Copy";
constexpr int LayoutDelayMs = 30;
constexpr QSize ToolSize(28, 28);

} // namespace

TARptView::TARptView(std::function<Rpt::Pages(const Rpt::Progress&)> makePages)
    : Window("TARptView", " Podgląd wydruku ...", {350, 450}), View(new PageView("View")), CCurPg(new TLabel("CCurPg")),
      CMaxPg(new TLabel("CMaxPg")), EProgress(new TProgress("EProgress"))
{
    SetLayout(Column{
        Row{PrintTools(), ZoomTools(), PageTools(), FormItem(EProgress).Grow()}.Name("LButtons"),
        FormItem(View).Grow(),
    });
    SetFirstSize({920, 700});
    View->setFocus();

    Timer* layOut = AddTimer([this, makePages] {
        m_pages = makePages([this](int percent) { ShowProgress(percent); });
        ShowPage(1);
        View->FitWidth();
    });
    OnFirstShow += [layOut] { layOut->Start(LayoutDelayMs); };
}

TARptView::~TARptView() = default;

QPushButton* TARptView::AddTool(CommandInfo info)
{
    if (!info.Enabled)
        info.Enabled = [this] { return !m_pages.empty(); };
    // A tool shows no key above it, so its hint tells the key.
    if (info.Key != QKeyCombination{})
        info.Hint += " <" + KeyName(info.Key) + ">";
    QPushButton* button = AddCommand(std::move(info))->Button();
    button->setFixedSize(ToolSize);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

FormItem TARptView::PrintTools()
{
    QPushButton* setup = AddTool({.Name = "BtnSetup",
                                  .Key = Qt::CTRL | Qt::Key_P,
                                  .Icon = Icon::Settings,
                                  .Hint = "Ustawienia wydruku",
                                  .Run = [this] { SetUpPrinter("Ok"); }});
    QPushButton* print = AddTool(
        {.Name = "BtnPrint", .Key = Qt::Key_F9, .Icon = Icon::Print, .Hint = "Drukuj", .Run = [this] { Print(); }});
    const QKeyCombination spoolKey = Qt::CTRL | Qt::Key_B;
    BtnExport = AddTool(
        {.Name = "BtnExport", .Icon = Icon::Export, .Hint = "Buforuj <" + KeyName(spoolKey) + ">", .Run = [] {}});
    BtnExport->setCheckable(true);
    AddCommand({.Name = "MnuExport", .Key = spoolKey, .Run = [this] { BtnExport->toggle(); }});
    return Row{setup, print, BtnExport};
}

FormItem TARptView::ZoomTools()
{
    const auto tool = [this](const char* name, QKeyCombination key, Icon icon, const char* hint,
                             std::function<void()> run) {
        return AddTool({.Name = name, .Key = key, .Icon = icon, .Hint = hint, .Run = std::move(run)});
    };
    // The keys of the usual document viewers.
    return Row{
        tool("BtnFitPage", Qt::CTRL | Qt::Key_0, Icon::ZoomPage, "Dopasuj do strony", [this] { View->FitPage(); }),
        tool("BtnFitWidth", Qt::CTRL | Qt::Key_2, Icon::ZoomWidth, "Dopasuj do szerokości",
             [this] { View->FitWidth(); }),
        tool("BtnZoomNormal", Qt::CTRL | Qt::Key_1, Icon::ZoomActual, "100%", [this] { View->SetZoom(100); }),
        tool("BtnZoomIn", Qt::Key_Plus, Icon::ZoomIn, "Zoom +", [this] { View->SetZoom(ZoomedIn(View->Zoom())); }),
        tool("BtnZoomOut", Qt::Key_Minus, Icon::ZoomOut, "Zoom -", [this] { View->SetZoom(ZoomedOut(View->Zoom())); }),
    };
}

FormItem TARptView::PageTools()
{
    const auto tool = [this](const char* name, Qt::Key key, Icon icon, const char* hint, std::function<int()> target) {
        return AddTool(
            {.Name = name,
             .Key = key,
             .Icon = icon,
             .Hint = hint,
             .Enabled = [=, this] { return target() != m_current && target() >= 1 && target() <= PageCount(); },
             .Run = [=, this] { ShowPage(target()); }});
    };
    return Row{
        tool("BtnFirst", Qt::Key_Home, Icon::First, "Pierwsza strona", [] { return 1; }),
        tool("BtnPrev", Qt::Key_PageUp, Icon::Left, "Poprzednia strona", [this] { return m_current - 1; }),
        FormItem(CCurPg).Hint("Numer strony"),
        "/",
        FormItem(CMaxPg).Hint("Ilość stron"),
        tool("BtnNext", Qt::Key_PageDown, Icon::Right, "Następna strona", [this] { return m_current + 1; }),
        tool("BtnLast", Qt::Key_End, Icon::Last, "Ostatnia strona", [this] { return PageCount(); }),
    };
}

void TARptView::ShowProgress(int percent)
{
    EProgress->SetShowText(percent < 100);
    EProgress->SetValue(percent < 100 ? percent : 0);
}

void TARptView::ShowPage(int number)
{
    m_current = number;
    View->SetPage(&m_pages.at(number - 1));
    CCurPg->SetValue(QString::number(number));
    CMaxPg->SetValue(QString::number(PageCount()));

    // The buttons stay under the pointer while the number grows.
    CCurPg->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CCurPg->setMinimumWidth(CMaxPg->sizeHint().width());
}

// Made on first use, since asking the system for its printers can take seconds.
QPrinter& TARptView::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setDocName("Wydruk");
        m_printer->setPageSize(QPageSize::A4);
        m_printer->setFullPage(true);
        m_printer->setCopyCount(static_cast<int>(Stored().Number(CopiesKey, 1)));
    }
    return *m_printer;
}

bool TARptView::SetUpPrinter(const QString& acceptCaption)
{
    QPrintDialog dialog(&Printer(), this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>(); buttons && buttons->button(QDialogButtonBox::Ok))
        buttons->button(QDialogButtonBox::Ok)->setText(acceptCaption);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Stored().Set(CopiesKey, Printer().copyCount());
    return true;
}

void TARptView::Print()
{
    QPrinter& printer = Printer();
    const bool isSetUp = printer.outputFormat() == QPrinter::NativeFormat || !printer.outputFileName().isEmpty();
    if (!isSetUp && !SetUpPrinter("Drukuj"))
        return;

    // Printed to a file, the reason why it cannot be written is told before the pages are laid out.
    if (printer.outputFormat() == QPrinter::PdfFormat && !FileTargetProblem(printer.outputFileName()).isEmpty()) {
        ShowError(FileWriteRefusal(printer.outputFileName()));
        m_printer.reset();
        return;
    }
    const auto print = [&](const Rpt::Pages& pages) {
        return Rpt::PrintPages(pages, printer, printer.supportsMultipleCopies() ? 1 : printer.copyCount());
    };
    CheckResult(BtnExport->isChecked() ? Rpt::Spooled(m_pages).and_then(print) : print(m_pages));

    // A file is named anew each time, so that none is overwritten unasked.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        m_printer.reset();
}
