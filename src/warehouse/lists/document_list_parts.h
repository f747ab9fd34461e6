// What the document list and the group windows share: filters, columns and rights.
#pragma once

#include "data/documents/document_summaries.h"
#include "ui/edits/date_edit.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/list_view.h"
#include "ui/window.h"

inline constexpr TRights DocumentListRights{TRight::DocumentsView, TRight::DocumentsEdit};

// The warehouse, one more look-up and the period, which starts as the working month. An empty one means all.
class DocumentFilterBar : public QWidget {
public:
    DocumentFilterBar(Window& window, TStockTypes stockTypes, const QString& caption, TAutoAdjust* other);

    // Without the look-up of the window's own.
    DocumentSummaryFilter Filter() const;
    // "2026-03-01 - 2026-03-31"; empty when neither end is given.
    QString PeriodText() const;

    // Waits for a pause in typing, since a half-typed filter is an empty one and would load everything.
    Event<> OnChange;

    TAutoAdjust* const EStock;

private:
    DateEdit* const EFrom;
    DateEdit* const ETo;
};

ColumnsOf<DocumentSummary> DocumentColumns();
// That of the date of registration, which sorts by the order of registering.
inline constexpr int DocumentOrderColumn = 1;

// Whether its kind has a window to show it in.
bool CanShowDocument(const DocumentSummary& document);
