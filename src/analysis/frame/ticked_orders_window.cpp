#include "analysis/frame/ticked_orders_window.h"

#include "ui/controls.h"

#include <QScrollBar>

std::optional<int> SnapPaneToRows(int size, int previous, int rowHeight, int overhead, int rowCount)
{
    if (rowHeight <= 0)
        return {};
    if (size > previous)
        size += rowHeight - 1;
    const int rows = (size - overhead) / rowHeight;
    if (size < overhead || rows < 1 || rows > rowCount)
        return {};
    return rows * rowHeight + overhead;
}

void SnapSplitterToRows(QSplitter* splitter, ListViewBase* list)
{
    // One whole row is the least that the bar may leave, so the list may be made that small.
    list->setMinimumHeight(list->height() - list->viewport()->height() + list->RowHeight());
    auto previous = std::make_shared<int>(splitter->sizes().value(0));
    // The window may have been sized since: a drag starts from where the bar stands when it is taken.
    WatchPresses(splitter->handle(1), [splitter, previous] { *previous = splitter->sizes().value(0); });
    QObject::connect(splitter, &QSplitter::splitterMoved, splitter, [splitter, list, previous] {
        QList<int> sizes = splitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        const int overhead = splitter->widget(0)->height() - list->viewport()->height();
        const std::optional<int> snapped =
            SnapPaneToRows(sizes.value(0), *previous, list->RowHeight(), overhead, list->Count());
        // A refused move puts the bar back.
        sizes[0] = snapped.value_or(*previous);
        sizes[1] = total - sizes[0];
        splitter->setSizes(sizes);
        *previous = sizes[0];
    });
}
