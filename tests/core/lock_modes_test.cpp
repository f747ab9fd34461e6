#include "support/lock_modes.h"

#include "support/assertions.h"

using testing::ElementsAre;

namespace {

QStringList Described(const std::vector<LockUse>& uses)
{
    QStringList described;
    for (const LockUse& use : uses)
        described << use.Table + ' ' + use.Mode;
    return described;
}

} // namespace

// Lists put together at run time are checked at the end of every test program, against these.
TEST(LockModes, EveryListOfTheSourcesLocksATableInTheSameMode)
{
    const std::vector<LockUse> uses = LockUsesInSources();
    ASSERT_TRUE(std::ranges::any_of(uses, [](const LockUse& use) {
        return use.Table == "documentinvoice" && use.Where.endsWith("invoice_writes.cpp");
    })) << "the lock lists of the sources were not found";
    const QStringList mixed = MixedLockModes(uses);
    EXPECT_TRUE(mixed.isEmpty()) << mixed.join("\n").toStdString();
}

TEST(LockModes, ReadsListsAsTheServerDoes)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"flow F write, unit U read,unit read", {"flow write", "unit read", "unit read"}},
        {"flow as F low_priority write, stock read local", {"flow write", "stock read"}},
        {"%s,limits write,vocabulary%d read,%s write", {"limits write"}},
        {"state write,", {"state write"}},
        {"select Id from flow", {}},
        {"Nie można zapisać", {}},
        {"", {}},
    };
    for (const auto& [list, uses] : cases)
        EXPECT_EQ(Described(LockUsesOf(list, "a.cpp")), uses) << list;

    const QString source = R"(
        // "flow read" in a comment is no list
        LockedWrite("state write, invoice write,"   /* joined */
                    " flow read", work);
        const int count = 9'000; const char quote = '"';
        const Sql locks(R"x(document D write)x");)";
    EXPECT_EQ(Described(LockUsesInSource(source, "a.cpp")),
              (QStringList{"state write", "invoice write", "flow read", "document write"}));
}

TEST(LockModes, TellsWhereATableIsLockedInTwoModes)
{
    const std::vector<LockUse> uses = {
        {"flow", "write", "registration.cpp"},
        {"flow", "read", "invoice_writes.cpp"},
        {"flow", "read", "LockedWrite(\"flow F read\")"},
        {"unit", "read", "registration.cpp"},
        {"unit", "read", "invoice_writes.cpp"},
    };
    EXPECT_THAT(
        MixedLockModes(uses),
        ElementsAre("flow: read in LockedWrite(\"flow F read\"), invoice_writes.cpp; write in registration.cpp"));
}
