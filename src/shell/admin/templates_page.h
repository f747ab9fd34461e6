// The page of the firm data with this workstation's templates of attached files. A change is stored at once.
#pragma once

class QWidget;

QWidget* NewTemplatesPage();
