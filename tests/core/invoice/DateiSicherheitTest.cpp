// The invoice file at a name an attacker prepared, and a disk that is full.

#include "invoice/Dateiausgabe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte of inhalt was written; a short write counts as a
// failure.
bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

} // namespace

// In each case a symbolic link named RE-1.xml in ordner points into fremd. SaveFile must replace
// the link itself with a regular file that holds the new text, instead of writing through it.
TEST(DateiSicherheit, VerknuepfungAmZielnamenWirdNieVerfolgt) {
    QTemporaryDir ordner, fremd;
    ASSERT_TRUE(ordner.isValid() && fremd.isValid());
    const QString opfer = fremd.filePath(QStringLiteral("opfer.txt"));
    ASSERT_TRUE(DateiSchreiben(opfer, "unberuehrt"));
    struct Fall {
        const char* name;
        QString ziel;
    };
    // The three targets are a file that exists, a name in fremd that does not exist yet (a
    // dangling link) and the folder fremd itself.
    const QList<Fall> faelle = {{"vorhandenes Ziel", opfer},
                                {"haengende Verknuepfung", fremd.filePath(QStringLiteral("neu.txt"))},
                                {"Ordner", fremd.path()}};
    for (const Fall& f : faelle) {
        const QString pfad = ordner.filePath(QStringLiteral("RE-1.xml"));
        // QFile::link fails when the name already exists, and the previous case left a regular
        // file there, so that file is removed first.
        QFile::remove(pfad);
        ASSERT_TRUE(QFile::link(f.ziel, pfad)) << f.name;
        const Ergebnis<> r = SaveFile("<x/>", pfad);
        ASSERT_TRUE(r.ok()) << f.name << ": " << qPrintable(r.text());
        const QFileInfo info(pfad);
        EXPECT_FALSE(info.isSymLink()) << f.name;
        EXPECT_TRUE(info.isFile()) << f.name;
        // SaveFile ends the content with CRLF, so "<x/>" comes back as "<x/>\r\n".
        EXPECT_EQ(Lesen(pfad), QByteArray("<x/>\r\n")) << f.name;
    }
    // After all three cases the target file still holds its old text and fremd holds nothing else,
    // so no case created neu.txt or wrote into the folder.
    EXPECT_EQ(Lesen(opfer), QByteArray("unberuehrt"));
    EXPECT_EQ(QDir(fremd.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("opfer.txt")});
}

// A small file system of its own in a child process (user and mount namespace), so that the disk is
// really full; skipped where the system allows no namespaces.
TEST(DateiSicherheit, VolleFestplatteNenntDenGrund) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QByteArray pfad = QFile::encodeName(ordner.path());
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    // The ids are read before unshare because the maps written below need the ids from outside,
    // and inside the new user namespace they are unmapped until then.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        close(rohr[0]);
        // _exit ends the child without destructors or exit handlers, so the child's copy of ordner
        // does not delete the folder the parent still owns. Exit codes: 3 means skip, 1 means the
        // file was written, 4 means saving failed but left an entry, and 0 is the expected result.
        auto melden = [&](const std::string& s, int code) {
            (void)!write(rohr[1], s.data(), s.size());
            _exit(code);
        };
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            melden("keine Namensraeume", 3);
        auto schreiben = [](const char* datei, const std::string& s) {
            const int fd = open(datei, O_WRONLY);
            if (fd >= 0) {
                (void)!write(fd, s.data(), s.size());
                close(fd);
            }
        };
        // An unprivileged process must deny setgroups before it may write gid_map. Each map makes
        // root inside the namespace equal to the caller's id outside, and that lets the child
        // mount.
        schreiben("/proc/self/setgroups", "deny");
        schreiben("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        schreiben("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        // A 64 KiB tmpfs over the folder cannot hold the 1 MiB of 'x' written below, so the write
        // runs out of space.
        if (mount("tmpfs", pfad.constData(), "tmpfs", 0, "size=64k") != 0)
            melden("kein tmpfs", 3);
        const QString datei = ordner.filePath(QStringLiteral("RE-1.xml"));
        const Ergebnis<> r = SaveFile(QByteArray(1024 * 1024, 'x'), datei);
        // Hidden entries count too, so a leftover temporary file is caught.
        const bool uebrig =
            !QDir(ordner.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        melden(r.text().toStdString(), r.ok() ? 1 : (uebrig ? 4 : 0));
    }
    // The parent closes its own write end so that read returns 0 once the child has exited.
    close(rohr[1]);
    std::string text;
    char puffer[512];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
        text.append(puffer, size_t(n));
    close(rohr[0]);
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    // Only the two setup failures exit with 3, and text carries their reason.
    if (WEXITSTATUS(status) == 3)
        GTEST_SKIP() << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: geschrieben, 4: Datei blieb liegen - " << text;
    // The message must contain the system's text for ENOSPC and not a generic unknown error.
    EXPECT_NE(text.find(std::strerror(ENOSPC)), std::string::npos) << text;
    EXPECT_EQ(text.find("Unknown error"), std::string::npos) << text;
}
