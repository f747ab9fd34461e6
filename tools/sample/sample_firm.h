// A small furniture workshop with three months of work behind it, written through the data layer.
#pragma once

#include <QString>

inline const QString SampleUser = "Administrator";
inline const QString SamplePassword = "warsztat";

// Replaces whatever the database holds. The working date ends at today.
void CreateSampleFirm();
