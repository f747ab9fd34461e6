#include "history.h"
#include "measure.h"

#include "core/definitions/kinds.h"
#include "core/sql/sql.h"
#include "data/production/total_generator.h"
#include "entries/menu.h"
#include "shell/all_entries.h"
#include "ui/command.h"
#include "ui/lists/list_view.h"
#include "ui/settings.h"
#include "ui/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

constexpr int Samples = 5;
constexpr int OpenCustomerOrders = 1'000;
constexpr int OpenCommisions = 2'000;
constexpr int Registered = 500;

// Leaves the first orders of the history open, and puts every item below a minimum of 30 in its warehouse.
void PrepareDemand()
{
    Execute("update ordercard O join (select Id from ordercard where Closed=0 order by Id limit %d,1000000000) L"
            " on L.Id=O.Id set O.Closed=1",
            OpenCustomerOrders);
    Execute("update commision M join (select Id from commision where CloseDate=0 order by Id limit %d,1000000000) L"
            " on L.Id=M.Id set M.CloseDate=M.RegDate",
            OpenCommisions);
    Execute("update edge set MinState=30");
}

// Everything ticked, as a user who serves all at once.
GeneratorNeeds FillEverything(const GeneratorOptions& options)
{
    GeneratorObjects objects = LoadGeneratorObjects(options);
    for (TDestRecord& line : objects.Lines)
        line.Selected = line.Count > 0;
    return OrThrow(ComputeGeneratorNeeds(objects, options, {}));
}

// The generator's window as its user waits for it: opened, every object ticked and the list filled and shown.
void MeasureGeneratorWindow()
{
    const QTemporaryDir settings;
    UseSettingsFile(settings.filePath("varnel.ini"));
    BindAllEntries();
    std::vector<double> samples;
    int objects = 0;
    int lines = 0;
    while (std::ssize(samples) < Samples) {
        QElapsedTimer clock;
        clock.start();
        MenuOpeners[TMenuItem::TotalGenerator]();
        QApplication::processEvents();
        QWidget* generator = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == "TATotalGenerator")
                generator = widget;
        }
        if (!generator)
            throw Error("the generator of orders and reservations did not open");
        auto* list = generator->findChild<ListViewBase*>("VList");
        list->TickAll(true);
        generator->findChild<Command*>("BtnListFill")->Execute();
        generator->repaint();
        samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        objects = list->Count();
        lines = generator->findChild<ListViewBase*>("WList")->Count();
        CloseSingleWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    PrintFigure("generator_window_fill_ms", Median(samples),
                qPrintable(QString("ms (%1 objects' rows, %2 proposal rows)").arg(objects).arg(lines)));
}

} // namespace

void MeasureTotalGenerator()
{
    PrepareDemand();
    const GeneratorOptions options;
    GeneratorNeeds needs;
    std::vector<double> samples;
    for (int sample = 0; sample < Samples; ++sample)
        samples.push_back(Milliseconds([&] { needs = FillEverything(options); }));
    const auto shown =
        std::ranges::count_if(needs.Proposals, [](const TWorkData& line) { return line.Requirement > 0; });
    PrintFigure("generator_proposals_ms", Median(samples),
                qPrintable(QString("ms (%1 open orders, %2 proposals)")
                               .arg(SelectValue("select count(*) from ordercard where Closed=0") +
                                    SelectValue("select count(*) from commision where CloseDate=0"))
                               .arg(shown)));

    MeasureGeneratorWindow();

    // The first proposals, the bought ones from the history's supplier.
    TWorkList chosen;
    for (TWorkData& line : needs.Proposals) {
        if (line.OrderCount <= 0 || std::ssize(chosen) == Registered)
            continue;
        if (line.AgentId == 0)
            line.AgentId = FirstContractorId;
        chosen.push_back(line);
    }
    const TId key = SelectValue("select min(Id) from commcode where CommType=%d", TCommType::Product);
    qint64 reservations = 0;
    const double milliseconds = Milliseconds([&] {
        reservations = OrThrow(RegisterGeneratorProposals(
                                   chosen, {.CommCodeId = key, .CommisionCode = "GEN", .ExOrderCode = "GEN"}))
                           .Reservations;
    });
    PrintFigure("generator_register_500_ms", milliseconds,
                qPrintable(QString("ms (%1 proposals, %2 reservations)").arg(chosen.size()).arg(reservations)));
}
