#include "shell/database/long_operation.h"

#include "core/busy_state.h"
#include "core/definitions/fixed_texts.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/progress.h"
#include "ui/window.h"

void RunLongOperation(const QString& caption, const std::function<void(const SchemaProgress&)>& work)
{
    const BusyState busy(HighPriorityOperationText);
    Window window("TALongOperation", caption);
    auto* bar = new TProgress("Progress");
    window.SetLayout(Column{Row{IconImage(Icon::Database), new TLabel("Text", HighPriorityOperationText)}, bar});
    // The event loop runs here for the last time: the work may hold table locks.
    ShowAndPaint(window);

    work([bar](qint64 done, qint64 total) { bar->SetValue(static_cast<int>(done * bar->MaxValue() / total)); });
}
