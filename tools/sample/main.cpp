// Fills an empty database of the local server with the sample firm, and prints the login: sample DATABASE
#include "sample_firm.h"

#include "core/sql/sql.h"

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
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("Log in as %s with the password %s\n", qUtf8Printable(SampleUser), qUtf8Printable(SamplePassword));
}
