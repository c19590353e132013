#pragma once

// A fresh local database for one benchmark, opened as the program's connection and closed again.
#include "app/AnwendungsKontext.h"
#include "db/ProgrammDatenbank.h"
#include "db/Schema.h"

#include <QTemporaryDir>

#include <cstdio>

struct BenchDatenbank {
    QTemporaryDir ordner;
    bool ok = false;

    BenchDatenbank() {
        AnwendungsKontext& k = Kontext();
        k.AnwenderName = QStringLiteral("bench");
        k.SQLConnect = false;
        k.Datenbankverbindung = QStringLiteral("Datenbankverbindung");
        k.DBFile = ordner.filePath(QStringLiteral("Daten.sqlite"));
        Ergebnis<> r = LokaleDatenbankAnlegen(k.DBFile, false);
        if (r)
            r = DatenbankOeffnen();
        ok = r.ok();
        if (!ok)
            std::fprintf(stderr, "%s\n", qPrintable(r.text()));
    }
    ~BenchDatenbank() { DatenbankSchliessen(); }
};
