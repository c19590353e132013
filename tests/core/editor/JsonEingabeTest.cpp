#include "editor/JsonEingabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <QJsonObject>
#include <functional>

#include <gtest/gtest.h>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

QJsonObject beispiel() {
    QFile f(QStringLiteral(KELNO_TESTDATEN_DIR "/rechnung.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
}

Ergebnis<RechnungsEingabe> lies(const QJsonObject& o) {
    // Attachment paths in the sample are relative to the data folder.
    const QString alt = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(KELNO_TESTDATEN_DIR));
    auto e = RechnungAusJson(QJsonDocument(o).toJson());
    QDir::setCurrent(alt);
    return e;
}

TEST(RechnungAusJson, fuelltFelderPositionenAnlagenUndSummen) {
    const auto e = lies(beispiel());
    ASSERT_TRUE(e) << e.text().toStdString();
    EXPECT_EQ(e->rechnungsdaten[RechnungsEingabe::Rechnungsnummer], U("RE-2026-001"));
    EXPECT_EQ(e->rechnungsdaten[RechnungsEingabe::Betreff], U("ACB"));
    EXPECT_EQ(e->dokumentTypCode, U("380"));
    EXPECT_EQ(e->landCodeSteller, U("DE"));
    EXPECT_EQ(e->landCodeEmpfaenger, U("DE"));
    EXPECT_EQ(e->version, RechnungsEingabe::Version::V2_2);
    ASSERT_EQ(e->positionen.size(), 2);
    const RechnungsEingabe::Position zweite = {U("2"),       U("Boeden & Tueren"), U("Verlegung  Eiche "),
                                               U("1,50"),    U("1234,50"),         U("7"),
                                               U("1851,75"), U("1981,37")};
    EXPECT_EQ(e->positionen[1], zweite);
    ASSERT_EQ(e->anlagen.size(), 2);
    EXPECT_EQ(e->anlagen[0][1], U("Lieferschein.pdf"));
    EXPECT_EQ(e->anlagen[0][2], U("Datei"));
    EXPECT_TRUE(QFileInfo(e->anlagen[0][3]).isAbsolute());
    EXPECT_EQ(e->anlagen[1][1], U("https://www.example.org/aufmass"));
    EXPECT_EQ(e->anlagen[1][3], U("https://www.example.org/aufmass"));
    // 190 at 19 %, 1851,75 at 7 %.
    EXPECT_EQ(e->steuer19, U("36,10 €"));
    EXPECT_EQ(e->betrag19, U("226,10 €"));
    EXPECT_EQ(e->steuer7, U("129,62 €"));
    EXPECT_EQ(e->betrag7, U("1.981,37 €"));
    EXPECT_EQ(e->nettoSumme, U("2.041,75 €"));
    EXPECT_EQ(e->bezahlt, U("10,00"));
    EXPECT_EQ(e->gerundet, U("0"));
    EXPECT_EQ(e->buchungsbetrag, U("2.197,47 €"));
}

TEST(RechnungAusJson, nenntDenFehlerhaftenWert) {
    struct Fall {
        const char* name;
        std::function<void(QJsonObject&)> aendern;
        const char* erwartet;
    };
    auto position = [](QJsonObject& o, const char* k, const QJsonValue& v) {
        QJsonArray a = o.value(QStringLiteral("positions")).toArray();
        QJsonObject p = a[0].toObject();
        p.insert(QLatin1String(k), v);
        a[0] = p;
        o.insert(QStringLiteral("positions"), a);
    };
    const Fall faelle[] = {
        {"leere Pflichtfelder",
         [](QJsonObject& o) {
             o.remove(QStringLiteral("BT10"));
             o.insert(QStringLiteral("BT58"), QString());
         },
         "2 Pflichtfeld(er) ohne Wert: BT10 (Leitweg-ID), BT58 (E-Mail des Käufers)"},
        {"Datum", [](QJsonObject& o) { o.insert(QStringLiteral("BT2"), U("31.02.2026")); },
         "BT2 (Rechnungsdatum): \"31.02.2026\" ist kein Datum (TT.MM.JJJJ)"},
        {"Betrag", [](QJsonObject& o) { o.insert(QStringLiteral("BT113"), U("zehn")); },
         "BT113 (Bereits bezahlt): \"zehn\" ist kein Betrag"},
        {"keine Position", [](QJsonObject& o) { o.insert(QStringLiteral("positions"), QJsonArray()); },
         "positions: die Rechnung hat keine Position"},
        {"Menge", [&](QJsonObject& o) { position(o, "BT129", U("2 Stück")); },
         "Position 1, Menge (BT-129): \"2 Stück\" ist keine Zahl"},
        {"Preis mit Punkt", [&](QJsonObject& o) { position(o, "BT146", U("95.5")); },
         "Position 1, Preis (BT-146): \"95.5\" ist kein Betrag"},
        {"Steuersatz", [&](QJsonObject& o) { position(o, "BT152", U("16")); },
         "Position 1, BT152 (Ust): \"16\" ist kein angebotener Steuersatz (7 oder 19)"},
        {"Artikel fehlt", [&](QJsonObject& o) { position(o, "BT155", U("")); },
         "Position 1: ohne Wert: BT155 (Artikel)"},
        {"unbekannter Schlüssel", [](QJsonObject& o) { o.insert(QStringLiteral("BT01"), U("x")); },
         "unbekannter Schlüssel \"BT01\""},
        {"Zahl statt Text", [](QJsonObject& o) { o.insert(QStringLiteral("BT53"), 10178); },
         "BT53 (PLZ des Käufers): Text erwartet"},
        {"Version", [](QJsonObject& o) { o.insert(QStringLiteral("version"), U("3.0")); },
         "version: \"1.2\" oder \"2.2\" erwartet"},
        {"Anlage fehlt",
         [](QJsonObject& o) {
             o.insert(QStringLiteral("attachments"),
                      QJsonArray{QJsonObject{{QStringLiteral("BT124"), U("gibt-es-nicht.pdf")}}});
         },
         "Anlage 1: die Datei \"gibt-es-nicht.pdf\" kann nicht gelesen werden"},
    };
    for (const auto& f : faelle) {
        QJsonObject o = beispiel();
        f.aendern(o);
        const auto e = lies(o);
        EXPECT_FALSE(e) << f.name;
        EXPECT_EQ(e.text(), U(f.erwartet)) << f.name;
    }
}

TEST(RechnungAusJson, kaputtesJsonNenntDieZeile) {
    const auto e = RechnungAusJson("{\n  \"BT1\": \"x\",\n  oops\n}");
    EXPECT_FALSE(e);
    EXPECT_TRUE(e.text().startsWith(U("kein gültiges JSON"))) << e.text().toStdString();
    EXPECT_TRUE(e.text().endsWith(U("Zeile 3"))) << e.text().toStdString();
    EXPECT_FALSE(RechnungAusJson("[1, 2]"));
}

TEST(RechnungAusJson, blankeFelderSindNichtLeer) {
    // Blanks count as content for the required-field check, as in the editor.
    QJsonObject o = beispiel();
    o.insert(QStringLiteral("BT13"), U("   "));
    o.insert(QStringLiteral("BT56"), U(" "));
    const auto e = lies(o);
    ASSERT_TRUE(e) << e.text().toStdString();
    EXPECT_EQ(e->rechnungsdaten[RechnungsEingabe::Bestellnummer], U("   "));
}

} // namespace
