// How a dictionary record is named on the screen and on paper.
#pragma once

#include <QString>

struct CodeName {
    QString Code;
    QString Name;
};
