// The page of the firm data on which the printout colours are chosen. A choice is stored at once.
#pragma once

class QWidget;

QWidget* NewPrintColoursPage();
