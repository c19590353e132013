// Two processes draw from one number range at the same moment: no number twice, none skipped.
#include "DbTesthilfe.h"

#include "db/modDatenFelder.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <set>

namespace {

// Each instance runs the same test against one backend.
class NummernParallelTest : public ::testing::TestWithParam<Backend> {};

TEST_P(NummernParallelTest, ZweiProzesseZiehenZweitausendNummern) {
    if (GetParam() != Backend::SQLite && !PgServer::lesen().vorhanden)
        GTEST_SKIP() << "test PostgreSQL server not running (ctest starts it)";
    // The helpers receive this database's connection settings, so all three processes share one
    // number range.
    TestDatenbank t(GetParam());
    ASSERT_TRUE(t.ok()) << t.fehler().toStdString();
    constexpr int proProzess = 1000;

    QProcess a, b;
    const QStringList argumente = {t.sqlConnect() ? "1" : "0", t.dbFile(), "ADR",
                                   QString::number(proProzess)};
    // Both processes are started before either is awaited, so their draws overlap.
    a.start(QStringLiteral(KELNO_NUMMERN_HELFER), argumente);
    b.start(QStringLiteral(KELNO_NUMMERN_HELFER), argumente);
    ASSERT_TRUE(a.waitForFinished(240000));
    ASSERT_TRUE(b.waitForFinished(240000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    std::multiset<int> alle;
    int vonA = 0;
    for (QProcess* p : {&a, &b})
        for (const QByteArray& zeile : p->readAllStandardOutput().split('\n'))
            if (!zeile.trimmed().isEmpty()) {
                alle.insert(zeile.trimmed().toInt());
                // Counting the lines from a separately shows each process printed exactly its own
                // 1000 numbers.
                vonA += p == &a;
            }
    // 2000 values without a duplicate whose smallest is 1 and largest is 2000 must be every number
    // from 1 to 2000 once.
    ASSERT_EQ(alle.size(), 2u * proProzess);
    EXPECT_EQ(vonA, proProzess);
    EXPECT_EQ(std::set<int>(alle.begin(), alle.end()).size(), alle.size()) << "a number was handed out twice";
    EXPECT_EQ(*alle.begin(), 1);
    EXPECT_EQ(*alle.rbegin(), 2 * proProzess) << "numbers were skipped";
    // After 2000 draws the range stands at 2001 for this process too.
    EXPECT_EQ(NaechsteNummer("ADR", false), 2 * proProzess + 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, NummernParallelTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL, Backend::PostgreSQLOdbc),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
