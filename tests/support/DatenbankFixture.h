/*
 * Parameterised fixtures give each test a TestDatenbank for the backend they are instantiated
 * with, built in SetUp and destroyed in TearDown, with server backends skipped when no test server
 * is recorded; einWert and ausfuehren run a statement with positional bound values and report SQL
 * errors as non-fatal test failures.
 */
#pragma once

// Shared by the database tests: a fresh database per test, on each backend, and two small query helpers.
#include "DbTesthilfe.h"

#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

// Returns column 0 of the first row, or a null QVariant both when there is no row and when the
// statement fails; only the failure also fails the test.
inline QVariant einWert(QSqlDatabase db, const QString& sql, const QVariantList& werte = {}) {
    QSqlQuery q(db);
    q.prepare(sql);
    for (const auto& w : werte)
        q.addBindValue(w);
    if (!q.exec()) {
        ADD_FAILURE() << sql.toStdString() << ": " << FehlerText(q.lastError()).toStdString();
        return {};
    }
    return q.next() ? q.value(0) : QVariant();
}

inline bool ausfuehren(QSqlDatabase db, const QString& sql, const QVariantList& werte = {}) {
    QSqlQuery q(db);
    q.prepare(sql);
    for (const auto& w : werte)
        q.addBindValue(w);
    const bool ok = q.exec();
    // EXPECT rather than ASSERT, so the test goes on; the returned flag lets the caller stop its
    // own steps.
    EXPECT_TRUE(ok) << sql.toStdString() << ": " << FehlerText(q.lastError()).toStdString();
    return ok;
}

// Texts that break statements built by concatenation, or lose characters on the way.
inline const QStringList& boeseTexte() {
    static const QStringList t = {
        QStringLiteral("O'Brien & Söhne"),
        QStringLiteral("'; DROP TABLE tblAdressen; --"),
        QStringLiteral("100 % \"Rabatt\" _ mit \\ Backslash \\n und \\\\server\\pfad"),
        QStringLiteral("ÄÖÜäöüß € – „Zitat“ ''"),
    };
    return t;
}

class DatenbankTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() != Backend::SQLite && !PgServer::lesen().vorhanden)
            GTEST_SKIP() << "test PostgreSQL server not running (ctest starts it)";
        t = std::make_unique<TestDatenbank>(GetParam(), demo());
        ASSERT_TRUE(t->ok()) << t->fehler().toStdString();
    }
    void TearDown() override {
        // The database goes first, then the language is reset, because the context is shared by
        // every test and a test may change Sprache.
        t.reset();
        Kontext().Sprache = QStringLiteral("DE");
    }
    // Read in SetUp and handed to TestDatenbank; DemoDatenbankTest returns true so the demo data
    // is loaded as well.
    virtual bool demo() const { return false; }

    std::unique_ptr<TestDatenbank> t;
};

class DemoDatenbankTest : public DatenbankTest {
protected:
    bool demo() const override { return true; }
};
