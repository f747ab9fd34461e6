// The pictures of printouts and of the firm data window. They are drawn, so there is no file to lose.
#pragma once

#include <QImage>

// The program's sign.
QImage LoadFirmMark();

// The sign with the program's name, for the footer of every page.
QImage LoadReportLogo();

// The firm's initials and header name, for the top of invoices and orders; the program's sign while it has no name.
QImage LoadFirmLogo();
