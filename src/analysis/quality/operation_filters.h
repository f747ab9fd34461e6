// The filters that the analyses of quality and performance share: the period, the code template of the operation or
// of the production order's product with its Słownik/Magazyn picker, the employee, the machine and "Czas wg
// pracownika". A window places them with its own, and reloads on `OnChange`.
#pragma once

#include "analysis/quality/executed_operation_queries.h"
#include "ui/controls.h"
#include "ui/edits/date_edit.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/edits/lookup_edit.h"
#include "ui/layout.h"

enum class OperationTemplate { OfOperation, OfProduct };

class OperationFilters {
public:
    // Without resources there is no employee and no machine to choose.
    OperationFilters(OperationTemplate of, bool resources, bool fixedPitchDates = false);

    // The dates, the template and the resources, then what the window adds.
    FormItem TopRow(const FormItems& besides = {}) const;
    ExecutedOperationFilter Filter() const;

    Event<> OnChange;

    DateEdit* const EFrDate;
    DateEdit* const EToDate;
    IndexMaskEdit* const EItem;
    TAutoAdjust* const EEmployer; // null without resources
    TAutoAdjust* const EEngine;
    TCheckBox* const BtnNorm;

private:
    void ChooseTemplate();

    OperationTemplate m_of;
};
