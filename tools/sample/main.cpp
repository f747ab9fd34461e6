// Fills an empty database of the local server with the sample firm, and prints the logins of its users and the
// workers' PIN: sample DATABASE
#include "sample_firm.h"

#include "core/sql/sql.h"
#include "data/dictionaries/employees.h"

#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: sample DATABASE\n", stderr);
        return 2;
    }
    try {
        SqlEngine = std::make_unique<TMySqlEngine>();
        OrThrow(SqlEngine->Connect({.Host = "localhost", .User = "root"}));
        SqlEngine->SelectDatabase(argv[1]);
        if (!Exists("select 1 from information_schema.tables where table_schema=database()"))
            CreateSampleFirm();
        std::printf("Log in as %s with the password %s.\n", qUtf8Printable(SampleUser), qUtf8Printable(SamplePassword));
        std::puts("Each role has a user of its own, with the same password:");
        for (const auto& [login, role] : SampleRoleLogins)
            std::printf("  %-8s %s\n", login, role);
        QStringList workers;
        for (const Employer& employer : LoadEmployerList({TEmployerKind::Production}))
            workers << employer.Code.trimmed();
        std::printf("The workers %s give the PIN %s at the shift terminal and the worker panel.\n",
                    qUtf8Printable(workers.join(", ")), SampleWorkerPin);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
