/*
 * Gives each window test a new local database file in a temporary folder, opened as the program's
 * connection through the shared application context. SetUp resets the context, creates the file,
 * then opens it. TearDown closes the connection and marks the context disconnected.
 */
#pragma once

#include "DbTesthilfe.h"
#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/Schema.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A fresh local database opened as the program's connection, for window tests.
class MitDatenbank : public testing::Test {
protected:
    void SetUp() override {
        Kontext().startwerteSetzen();
        Kontext().Sprache = QStringLiteral("DE");
        const QString datei = m_ordner.filePath(QStringLiteral("Daten.sqlite"));
        QString fehler;
        ASSERT_TRUE(erfolgreich(LokaleDatenbankAnlegen(datei, false), &fehler)) << fehler.toStdString();
        // DatenbankOeffnen takes no arguments, so the context must name the local file before it
        // is called.
        Kontext().SQLConnect = false;
        Kontext().DBFile = datei;
        ASSERT_TRUE(erfolgreich(DatenbankOeffnen(), &fehler)) << fehler.toStdString();
    }
    void TearDown() override {
        DatenbankSchliessen();
        Kontext().DBVerbunden = false;
        Kontext().Sprache = QStringLiteral("DE");
    }
    static void sql(const QString& anweisung, const QVariantList& werte = {}) {
        QSqlQuery q(DB());
        QString fehler;
        ASSERT_TRUE(erfolgreich(AbfrageAusfuehren(q, anweisung, werte), &fehler)) << fehler.toStdString();
    }

    // The folder and the database file inside it are removed when the fixture is destroyed, after
    // TearDown has closed the connection.
    QTemporaryDir m_ordner;
};
