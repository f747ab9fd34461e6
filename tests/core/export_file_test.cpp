#include "core/dates.h"
#include "core/export_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(ExportFile, EncodesPolishLettersAndMarksWhatTheCodePageLacks)
{
    ExportLines lines;
    lines.Add(u"Łódź ąśźŻż ół €");
    lines.Add(u"ñ 😀 x");
    EXPECT_EQ(lines.Bytes(), QByteArray("\xA3\xF3"
                                        "d\x9F \xB9\x9C\x9F\xAF\xBF \xF3\xB3 \x80\r\n? ? x\r\n"));
}

TEST(ExportFile, WritesNumbersWithAPointFromTheirIntegers)
{
    const struct {
        qint64 Value;
        int Decimals;
        const char* Fixed;
        const char* Trimmed;
    } cases[] = {
        {12345600, 4, "1234.5600", "1234.56"},
        {-100, 4, "-0.0100", "-0.01"},
        {0, 4, "0.0000", "0"},
        {1000000, 6, "1.000000", "1"},
        {4253700, 6, "4.253700", "4.2537"},
        {230, 1, "23.0", "23"},
        {-5, 1, "-0.5", "-0.5"},
        {1000000000000, 4, "100000000.0000", "100000000"},
        {7, 0, "7", "7"},
        {std::numeric_limits<qint64>::min(), 4, "-922337203685477.5808", "-922337203685477.5808"},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(PointFixed(one.Value, one.Decimals), one.Fixed);
        EXPECT_EQ(PointTrimmed(one.Value, one.Decimals), one.Trimmed);
    }
    EXPECT_EQ(CompactDate(ToDay(2025, 3, 1)), "20250301");
    EXPECT_EQ(CompactDate(0), "");
}

TEST(ExportFile, KeepsEachValueOnOneLine)
{
    EXPECT_EQ(OnOneLine(u"a\r\nb\rc\nd\n\re"), "a b c d  e");
    EXPECT_EQ(OnOneLine(u"100% \"x\""), "100% \"x\"");
}

TEST(ExportFile, ReplacesTheFileAtOneStrokeAndRefusesAFolderThatIsNotThere)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("eksport.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("dawny plik, dłuższy niż nowy\r\n");
    old.close();

    ASSERT_TRUE(WriteFileAtomically(path, "[INFO]\r\n\xB3\r\n"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("[INFO]\r\n\xB3\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"eksport.txt"});

    const auto refused = WriteFileAtomically(folder.filePath("brak/eksport.txt"), "x");
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().startsWith("Nie można zapisać pliku")) << refused.error().toStdString();
}

namespace {

// What writing a file at the path is refused with; empty when it is written.
QString RefusalAt(const QString& path)
{
    const Result<> written = WriteFileAtomically(path, "x");
    return written ? QString() : written.error();
}

// What `refusal` gives in a child process after `prepare` has succeeded there; none when it did not. The child
// makes the mounts or gives up the rights that the test needs without changing this process.
std::optional<QString> InChild(const std::function<bool()>& prepare, const std::function<QString()>& refusal)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // A first byte tells whether the child could prepare.
        const QByteArray text = prepare() ? "+" + refusal().toUtf8() : QByteArray();
        [[maybe_unused]] const auto sent = write(pipeEnds[1], text.constData(), text.size());
        _exit(0);
    }
    close(pipeEnds[1]);
    QByteArray text;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    if (!text.startsWith('+'))
        return std::nullopt;
    return QString::fromUtf8(text.mid(1));
}

// The refusal of a file in a folder of a disk mounted read-only, in mounts of a child's own, which only the superuser
// may make.
std::optional<QString> RefusalOnReadOnlyDisk(const QString& folder)
{
    const QByteArray mountPoint = folder.toLocal8Bit();
    return InChild(
        [&] {
            return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", mountPoint.constData(), "tmpfs", MS_RDONLY, nullptr) == 0;
        },
        [&] { return RefusalAt(folder + "/eksport.txt"); });
}

// The refusal of a file in a folder that its user may not write in; the superuser, who writes in any folder, gives
// up its rights in a child first.
std::optional<QString> RefusalInLockedFolder(const QString& folder)
{
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    if (!QFile::setPermissions(QFileInfo(folder).path(), readable | QFile::WriteOwner) ||
        !QFile::setPermissions(folder, readable))
        return {};
    constexpr uid_t Nobody = 65534;
    const std::optional<QString> refusal =
        InChild([] { return geteuid() != 0 || (setgid(Nobody) == 0 && setuid(Nobody) == 0); },
                [&] { return RefusalAt(folder + "/eksport.txt"); });
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return refusal;
}

} // namespace

TEST(ExportFile, TellsInPolishWhyAFileCannotBeWritten)
{
    QTemporaryDir folder;
    const QString base = folder.path();
    QFile file(base + "/plik.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString cannot = "Nie można zapisać pliku „%1”: %2";
    const struct {
        const char* Case;
        QString Path;
        QString Refusal;
    } cases[] = {
        {"a missing folder", base + "/brak/eksport.txt",
         cannot.arg(base + "/brak/eksport.txt", "folder „" + base + "/brak” nie istnieje")},
        {"a missing folder below a missing one", base + "/brak/dalej/eksport.txt",
         cannot.arg(base + "/brak/dalej/eksport.txt", "folder „" + base + "/brak/dalej” nie istnieje")},
        {"a file where a folder should be", base + "/plik.txt/eksport.txt",
         cannot.arg(base + "/plik.txt/eksport.txt", "„" + base + "/plik.txt” jest plikiem, a nie folderem")},
        {"a folder given as the file", base, cannot.arg(base, "„" + base + "” jest folderem, a nie plikiem")},
        {"no name", "", "Nie można zapisać pliku: nie podano nazwy pliku"},
    };
    for (const auto& [what, path, refusal] : cases)
        EXPECT_EQ(RefusalAt(path), refusal) << what;

    // A read-only disk where a disk can be mounted, and a folder without the right to write in any case.
    const QString locked = base + "/zamknięty";
    ASSERT_TRUE(QDir().mkdir(locked));
    if (const std::optional<QString> refused = RefusalOnReadOnlyDisk(locked)) {
        EXPECT_EQ(*refused,
                  cannot.arg(locked + "/eksport.txt", "dysk z folderem „" + locked + "” jest tylko do odczytu"));
    }
    EXPECT_EQ(RefusalInLockedFolder(locked),
              cannot.arg(locked + "/eksport.txt", "brak prawa zapisu w folderze „" + locked + "”"));
    EXPECT_TRUE(RefusalAt(locked + "/eksport.txt").isEmpty()) << "written once the disk takes it";
}
