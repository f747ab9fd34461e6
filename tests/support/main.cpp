// The entry point of the tests that need no widgets.
#include "support/lock_modes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    CheckLockModesAtTheEnd();
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
