// Texts that many windows and data functions share.
#pragma once

#include <QString>

extern const QString ConfirmText;
extern const QString UnknownErrorText;

// ServerOperationTexts: why a write was refused, mostly because another workstation was quicker.
extern const QString SystemDateChangedText;
extern const QString NoLinesText;
extern const QString StockDeletedText;
extern const QString ReceiverDeletedText;
extern const QString SupplierDeletedText;
extern const QString EmployeeDeletedText;
extern const QString DefectDeletedText;
extern const QString OprRepeatDeletedText;
extern const QString OrderDeletedText;
extern const QString CommisionDeletedText;
extern const QString IndexDeletedText;
extern const QString LocationDeletedText;
extern const QString BatchDeletedText;
extern const QString StockShortageText;
extern const QString IndicationOrderText;
extern const QString IndicationSumExceededText;
extern const QString TotalQuantityExceededText;
extern const QString CommisionChangedText;
extern const QString UnissuedQuantityExceededText;
extern const QString CommisionQuantityExceededText;
extern const QString CommisionQuantityFarExceededText;
extern const QString DisposableValueExceededText;
extern const QString StocktakingInProgressText;

// Shown while the database is created, upgraded, saved, restored or changed by a script.
extern const QString HighPriorityOperationText;
