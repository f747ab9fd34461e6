// The print preview: every printout is looked at here, and printed or saved as a PDF from here.
#pragma once

#include "report/table.h"
#include "ui/window.h"

#include <memory>

class PageView;
class QPrinter;
class TLabel;
class TProgress;

class TARptView : public Window {
public:
    // The pages are made once the window is up, so that it can show the progress.
    explicit TARptView(std::function<Rpt::Pages(const Rpt::Progress&)> makePages);
    ~TARptView() override;

    const Rpt::Pages& Pages() const { return m_pages; }

private:
    QPushButton* AddTool(CommandInfo info);
    FormItem PrintTools();
    FormItem ZoomTools();
    FormItem PageTools();

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    void ShowProgress(int percent);
    void ShowPage(int number);

    QPrinter& Printer();
    bool SetUpPrinter(const QString& acceptCaption);
    void Print();

    Rpt::Pages m_pages;
    int m_current = 0;
    std::unique_ptr<QPrinter> m_printer;

    PageView* View;
    TLabel* CCurPg;
    TLabel* CMaxPg;
    TProgress* EProgress;
    QPushButton* BtnExport = nullptr;
};
