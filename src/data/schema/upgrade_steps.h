// The steps that bring an older database to the program's structure.
#pragma once

#include <QtGlobal>

#include <span>

// One SQL statement, or one procedure for a conversion that a statement cannot express.
struct UpgradeStep {
    qint64 Version; // the newest version that lacks the change
    const char* Statement;
    void (*Proc)() = nullptr;
};

// In the order of execution, which is also by version.
std::span<const UpgradeStep> UpgradeSteps();
