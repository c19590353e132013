#pragma once

// Stored invoices for the overview and the printed invoice: built as the editor builds them (positions
// through its add-position step, totals through its sums) and stored through the invoice store.
#include "CiiTesthilfe.h"
#include "db/RechnungsArchiv.h"
#include "editor/Positionen.h"
#include "invoice/Dateiausgabe.h"

#include <gtest/gtest.h>

#include <QFile>

namespace bestand {

struct Posten {
    const char* menge;
    const char* preis;
    const char* satz;
    QString bezeichnung = QStringLiteral("Beratung");
};

inline RechnungsEingabe Rechnung(const QString& nummer, const QString& datum, const QList<Posten>& posten,
                                 const QString& bezahlt = QStringLiteral("0")) {
    RechnungsEingabe e = testhilfe::Vollstaendig();
    using E = RechnungsEingabe;
    e.rechnungsdaten[E::Rechnungsnummer] = nummer;
    e.rechnungsdaten[E::Rechnungsdatum] = datum;
    e.bezahlt = bezahlt;
    e.positionen.clear();
    const Zahlenformat de = Zahlenformat::deutsch();
    for (const Posten& p : posten) {
        PositionsEingabe eingabe;
        eingabe.artikel = QStringLiteral("A-%1").arg(e.positionen.size() + 1);
        eingabe.bezeichnung = p.bezeichnung;
        eingabe.menge = QLatin1String(p.menge);
        eingabe.preis = QLatin1String(p.preis);
        eingabe.ust = QLatin1String(p.satz);
        const auto zeile = ArtikelHinzu(e.positionen.size(), eingabe, de);
        EXPECT_TRUE(zeile) << zeile.text().toStdString();
        if (zeile)
            e.positionen << *zeile;
    }
    SummenBerechnen(e.positionen, e.bezahlt, e.gerundet, de).eintragen(e, QStringLiteral("#,##0.00 €"), de);
    return e;
}

// Stores the invoice and, when given, a document with exactly these bytes; its internal number.
inline qint32 Speichern(const RechnungsEingabe& e, const QByteArray& dokument = {},
                        const QString& ordner = {}) {
    const Ergebnis<qint32> rgid = RechnungSpeichern(e);
    EXPECT_TRUE(rgid) << rgid.text().toStdString();
    if (!rgid)
        return 0;
    if (!dokument.isNull()) {
        const QString pfad = XmlDateiPfad(ordner, e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer]);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dokument);
        f.close();
        const Ergebnis<> abgelegt =
            DokumentAblage(*rgid, e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer], pfad);
        EXPECT_TRUE(abgelegt) << abgelegt.text().toStdString();
    }
    return *rgid;
}

// Bytes an export must carry over unchanged: a byte-order mark, CR LF, a NUL, bytes that are no UTF-8.
inline QByteArray Dokumentbytes(const QString& nummer) {
    return QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<rsm:CrossIndustryInvoice>") + nummer.toUtf8() +
           QByteArray("\x00\xFF\xFE", 3) + QByteArray("</rsm:CrossIndustryInvoice>\r\n");
}

} // namespace bestand
