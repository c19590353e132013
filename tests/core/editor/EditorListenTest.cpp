// The fixed pick lists, the required-field rule, the attachments list and the models behind the lists.
#include "editor/Anlagen.h"
#include "editor/Listenfueller.h"
#include "editor/Listenmodelle.h"
#include "editor/Pflichtfelder.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

QStringList codes(const FesteListe& l) {
    QStringList c;
    for (const QString& z : l.daten.zeilen)
        c << z.section(QLatin1Char('\t'), 0, 0);
    return c;
}

TEST(Listenfueller, dokumenttypenNachVersionUndSprache) {
    const FesteListe v12 = DokumentTypListe(RechnungsEingabe::Version::V1_2, U("DE"));
    EXPECT_EQ(codes(v12), QStringList({U("326"), U("380"), U("381"), U("384"), U("389")}));
    EXPECT_EQ(v12.vorauswahl, 1);
    EXPECT_EQ(v12.daten.anzeigeSpalte, 2);
    EXPECT_EQ(v12.daten.zeilen.at(1), U("380\tHandelsrechnung"));
    const FesteListe v22 = DokumentTypListe(RechnungsEingabe::Version::V2_2, U("GB"));
    EXPECT_EQ(v22.daten.zeilen.size(), 8);
    EXPECT_EQ(v22.daten.zeilen.at(7), U("877\tFinal construction invoice"));
    // 3.0 knows the construction invoices but no partial invoice; 380 stays the one selected.
    for (const char* sprache : {"DE", "GB"}) {
        const FesteListe v30 = DokumentTypListe(RechnungsEingabe::Version::V3_0, U(sprache));
        EXPECT_EQ(codes(v30),
                  QStringList({U("380"), U("381"), U("384"), U("389"), U("875"), U("876"), U("877")}));
        EXPECT_EQ(codes(v30).at(v30.vorauswahl), U("380")) << sprache;
        EXPECT_EQ(v30.daten.anzeigeSpalte, 2);
    }
    EXPECT_EQ(DokumentTypListe(RechnungsEingabe::Version::V3_0, U("DE")).daten.zeilen.at(4),
              U("875\tAbschlagsrechnung"));
    EXPECT_EQ(DokumentTypListe(RechnungsEingabe::Version::V3_0, U("GB")).daten.zeilen.at(1),
              U("381\tCredit advice"));

    EXPECT_EQ(codes(SteuersatzListe()), QStringList({U("7"), U("19")}));
    EXPECT_EQ(SteuersatzListe().vorauswahl, 1);
    EXPECT_EQ(codes(LaenderListe()), QStringList({U("DE"), U("FR"), U("ES"), U("NL")}));
    EXPECT_EQ(SprachenListe().daten.zeilen.at(SprachenListe().vorauswahl), U("GB\tEnglisch"));
}

// Units and kinds of electronic address: fixed codes, captions in the interface language (German for
// "DE" only), the first row selected.
TEST(Listenfueller, einheitenUndAdressartenInBeidenSprachen) {
    struct Fall {
        FesteListe (*liste)(const QString&);
        QStringList codes;
        const char* deutsch; // row of the selected code
        const char* englisch;
    };
    const Fall faelle[] = {
        {EinheitenListe,
         {U("H87"), U("C62"), U("HUR"), U("DAY"), U("MON"), U("KGM"), U("MTR"), U("LTR"), U("LS"), U("XPP")},
         "H87\tStück",
         "H87\tpiece"},
        {AdressSchemaListe, {U("EM"), U("0204"), U("9930"), U("0088")}, "EM\tE-Mail", "EM\tE-mail"},
    };
    for (const Fall& f : faelle) {
        const FesteListe de = f.liste(U("DE")), gb = f.liste(U("GB")), andere = f.liste(U("FR"));
        EXPECT_EQ(codes(de), f.codes);
        EXPECT_EQ(codes(gb), f.codes);
        EXPECT_EQ(de.daten.zeilen.at(de.vorauswahl), U(f.deutsch));
        EXPECT_EQ(gb.daten.zeilen.at(gb.vorauswahl), U(f.englisch));
        EXPECT_EQ(andere.daten.zeilen, gb.daten.zeilen) << "every other language reads English";
        EXPECT_EQ(de.daten.anzeigeSpalte, 2);
    }
    EXPECT_EQ(EinheitenListe(U("DE")).daten.zeilen.at(8), U("LS\tpauschal"));
    EXPECT_EQ(EinheitenListe(U("GB")).daten.zeilen.at(8), U("LS\tlump sum"));
    EXPECT_EQ(AdressSchemaListe(U("DE")).daten.zeilen.at(2), U("9930\tUSt-IdNr."));
    EXPECT_EQ(AdressSchemaListe(U("GB")).daten.zeilen.at(2), U("9930\tVAT number"));
}

TEST(Pflichtfelder, nurDerLeereTextFehlt) {
    EXPECT_EQ(LeereFelder({U("a"), U(""), U(" "), QString(), U("x")}), (QList<qsizetype>{1, 3}));
    EXPECT_EQ(PflichtfelderMeldungText(3),
              U("Sie haben 3 Feld(er) nicht mit Daten gefüllt.\nBitte tragen Sie dort Wert(e) ein, damit die "
                "Verarbeitung fortgeführt werden kann."));
}

TEST(Anlagen, dateiUndAdresse) {
    struct Fall {
        const char* text;
        bool datei;
        const char* name; // nullptr: refused (message 92)
    };
    const Fall faelle[] = {
        {"C:\\Belege\\Lieferschein.pdf", true, "Lieferschein.pdf"},
        {"/home/anna/Belege/Aufmass.csv", true, "Aufmass.csv"},
        {"Lieferschein.pdf", true, "Lieferschein.pdf"},
        {"https://example.org/a", false, "https://example.org/a"},
        {"http//x", false, "http//x"},
        {"HTTPS://example.org", false, nullptr},
        {"http:example.org", false, nullptr},
        {"www.example.org", false, nullptr},
    };
    for (const Fall& f : faelle) {
        const auto a = AnlageZeile(2, U(f.text), f.datei, U("DE"));
        if (!f.name) {
            EXPECT_FALSE(a) << f.text;
            EXPECT_EQ(a.fehler().meldung, 92) << f.text;
            continue;
        }
        ASSERT_TRUE(a) << f.text;
        EXPECT_EQ((*a)[0], U("3"));
        EXPECT_EQ((*a)[1], U(f.name));
        EXPECT_EQ((*a)[2], U("Datei"));
        EXPECT_EQ((*a)[3], U(f.text));
    }
    EXPECT_EQ((*AnlageZeile(0, U("a.pdf"), true, U("GB")))[2], U("File"));
    // Trimmed first, then cleaned: the blank that replaces ")" stays; "&" is not turned into an entity.
    EXPECT_EQ(AnlageBeschreibung(U(" Angebot (neu) & mehr ")), U("Angebot  neu  & mehr"));
}

TEST(Anlagen, loeschenNummeriertNeu) {
    QList<RechnungsEingabe::Anlage> drei = {{U("1"), U("a")}, {U("2"), U("b")}, {U("3"), U("c")}};
    AnlageEntfernen(drei, 0);
    ASSERT_EQ(drei.size(), 2);
    EXPECT_EQ(drei[0][0], U("1"));
    EXPECT_EQ(drei[1][0], U("2"));
    EXPECT_EQ(drei[1][1], U("c"));
    // A single remaining row keeps its number.
    QList<RechnungsEingabe::Anlage> zwei = {{U("1"), U("a")}, {U("2"), U("b")}};
    AnlageEntfernen(zwei, 0);
    ASSERT_EQ(zwei.size(), 1);
    EXPECT_EQ(zwei[0][0], U("2"));
    AnlageEntfernen(zwei, 5);
    EXPECT_EQ(zwei.size(), 1);
}

TEST(Listenmodelle, positionLoeschenNummeriertNeuUndMeldetJedeAenderung) {
    PositionenModell m;
    QStringList gemeldet;
    QObject::connect(&m, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int von, int bis) {
        gemeldet << QStringLiteral("+%1-%2").arg(von).arg(bis);
    });
    QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int von, int bis) {
        gemeldet << QStringLiteral("-%1-%2").arg(von).arg(bis);
    });
    QObject::connect(&m, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& von, const QModelIndex& bis) {
                         gemeldet << QStringLiteral("=%1-%2").arg(von.row()).arg(bis.row());
                     });
    m.anfuegen({{U("1"), U("A")}, {U("2"), U("B")}, {U("3"), U("C")}});
    m.entfernen(0);
    m.entfernen(7);
    EXPECT_EQ(gemeldet, QStringList({U("+0-2"), U("-0-0"), U("=0-1")}));
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.index(0, 0).data().toString(), U("1"));
    EXPECT_EQ(m.index(1, 1).data().toString(), U("C"));
    EXPECT_EQ(m.zellen().at(1).mid(0, 2), QStringList({U("2"), U("C")}));
}

TEST(Listenmodelle, anlagenWieDieListeSieZeigt) {
    AnlagenModell m;
    m.anfuegen(
        {{U("1"), U("a.pdf"), U("Datei"), U("/a.pdf")}, {U("2"), U("b.pdf"), U("Datei"), U("/b.pdf")}});
    m.beschreibungSetzen(1, U(" Angebot (neu) "));
    EXPECT_EQ(m.zeile(1)[2], U("Angebot  neu "));
    // One row left keeps its number, as the list always did.
    m.entfernen(0);
    ASSERT_EQ(m.anzahl(), 1);
    EXPECT_EQ(m.zeile(0)[0], U("2"));
}

} // namespace
