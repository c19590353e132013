/*
 * Checks how RechnungAusJson reads an invoice from JSON text. It either fills a RechnungsEingabe
 * (header fields, positions, attachments, formatted totals, version and electronic addresses) or
 * fails with one message that names the faulty key and value. Most tests start from the sample
 * file in the test-data folder, change a copy of it and parse it through lies, which makes that
 * folder current so relative attachment paths resolve. EAdressenVorbelegen is tested on its own:
 * it fills only blank electronic addresses, the seller's from its contact e-mail and the buyer's
 * from the Leitweg-ID or, failing that, the buyer's e-mail. The last test checks that characters
 * XML cannot hold are stripped from every stored text.
 */
#include "editor/JsonEingabe.h"
#include "editor/Vorbelegung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <QJsonObject>
#include <functional>

#include <gtest/gtest.h>

namespace {

// The expected texts contain umlauts and the euro sign, so literals are decoded as UTF-8 rather
// than Latin-1.
QString U(const char* s) {
    return QString::fromUtf8(s);
}

// A failed open is recorded but does not stop the test; readAll then gives no bytes, and object()
// of the resulting null document is an empty QJsonObject, so the later assertions fail with a
// parse message instead of crashing.
QJsonObject beispiel() {
    QFile f(QStringLiteral(KELNO_TESTDATEN_DIR "/rechnung.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The sample is serialised back to bytes, so every case goes through the same entry point that
// real input uses.
Ergebnis<RechnungsEingabe> lies(const QJsonObject& o) {
    // Attachment paths in the sample are relative to the data folder.
    const QString alt = QDir::currentPath();
    // The working directory is process-wide, so it is switched only around the single parse call
    // and restored right after, whether the parse succeeds or fails.
    QDir::setCurrent(QStringLiteral(KELNO_TESTDATEN_DIR));
    auto e = RechnungAusJson(QJsonDocument(o).toJson());
    QDir::setCurrent(alt);
    return e;
}

// Checks one full successful import of the sample, from plain fields through positions and
// attachments to the formatted totals.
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
    // The eight cells of a position in order: number, article, description, quantity, price, rate,
    // net, gross. Gross 1981,37 is 1,50 × 1234,50 = 1851,75 plus 7 % (129,6225), rounded to cents.
    const RechnungsEingabe::Position zweite = {U("2"),       U("Boeden & Tueren"), U("Verlegung  Eiche "),
                                               U("1,50"),    U("1234,50"),         U("7"),
                                               U("1851,75"), U("1981,37")};
    EXPECT_EQ(e->positionen[1], zweite);
    ASSERT_EQ(e->anlagen.size(), 2);
    // Attachment cells: index 1 is the shown name, index 2 the kind, index 3 the target. For a
    // file the target is made absolute from the current folder; for a URL the name and the target
    // are both the URL.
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
    // Net 190 + 1851,75 = 2041,75. Gross 2041,75 + 36,10 + 129,6225 = 2207,4725; minus the 10,00
    // already paid this gives 2197,4725, shown as 2.197,47 €.
    EXPECT_EQ(e->nettoSumme, U("2.041,75 €"));
    EXPECT_EQ(e->bezahlt, U("10,00"));
    EXPECT_EQ(e->gerundet, U("0"));
    EXPECT_EQ(e->buchungsbetrag, U("2.197,47 €"));
}

// Each case changes a fresh copy of the sample in one way and expects the exact message, so a
// reworded message or a differently chosen field fails here.
TEST(RechnungAusJson, nenntDenFehlerhaftenWert) {
    struct Fall {
        const char* name;
        std::function<void(QJsonObject&)> aendern;
        const char* erwartet;
    };
    // QJsonArray and QJsonObject are value types, so the edited position has to be written back
    // into the array and the array back into the invoice. Without that the change is lost.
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
             // A missing key and an empty string both count as an unset required field; both are
             // collected into one message with their count.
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
        {"Version", [](QJsonObject& o) { o.insert(QStringLiteral("version"), U("3.1")); },
         "version: \"1.2\", \"2.2\" oder \"3.0\" erwartet"},
        {"Lieferdatum", [](QJsonObject& o) { o.insert(QStringLiteral("BT72"), U("2026-12-01")); },
         "BT72 (Lieferdatum): \"2026-12-01\" ist kein Datum (TT.MM.JJJJ)"},
        {"Datum der Vorrechnung", [](QJsonObject& o) { o.insert(QStringLiteral("BT26"), U("32.1.2026")); },
         "BT26 (Datum der vorausgegangenen Rechnung): \"32.1.2026\" ist kein Datum (TT.MM.JJJJ)"},
        {"Adresse als Zahl", [](QJsonObject& o) { o.insert(QStringLiteral("BT49"), 4711); },
         "BT49 (Elektronische Adresse des Käufers): Text erwartet"},
        {"Einheit", [&](QJsonObject& o) { position(o, "BT130", U("Stück")); },
         "Position 1, Einheit (BT-130): \"Stück\" ist kein Einheitencode"},
        {"Anlage fehlt",
         [](QJsonObject& o) {
             o.insert(QStringLiteral("attachments"),
                      QJsonArray{QJsonObject{{QStringLiteral("BT124"), U("gibt-es-nicht.pdf")}}});
         },
         "Anlage 1: die Datei \"gibt-es-nicht.pdf\" kann nicht gelesen werden"},
    };
    // The object is reloaded for every case, so one case's change never leaks into the next.
    for (const auto& f : faelle) {
        QJsonObject o = beispiel();
        f.aendern(o);
        const auto e = lies(o);
        EXPECT_FALSE(e) << f.name;
        EXPECT_EQ(e.text(), U(f.erwartet)) << f.name;
    }
}

// Without "version" an invoice is a 3.0 one; the given versions stay what they say.
TEST(RechnungAusJson, ohneVersionDreiNull) {
    using V = RechnungsEingabe::Version;
    // Undefined stands for "key absent": the loop removes "version" in every case and inserts it
    // again only for the defined values.
    const std::pair<QJsonValue, V> faelle[] = {{QJsonValue(QJsonValue::Undefined), V::V3_0},
                                               {U("3.0"), V::V3_0},
                                               {U("2.2"), V::V2_2},
                                               {U("1.2"), V::V1_2}};
    for (const auto& [version, erwartet] : faelle) {
        QJsonObject o = beispiel();
        o.remove(QStringLiteral("version"));
        if (!version.isUndefined())
            o.insert(QStringLiteral("version"), version);
        const auto e = lies(o);
        ASSERT_TRUE(e) << e.text().toStdString();
        // For the Undefined case toString() gives an empty string, so the failure label is empty
        // there.
        EXPECT_EQ(e->version, erwartet) << version.toString().toStdString();
    }
}

// Fills the optional fields and a per-position unit, then checks they land in their own members
// untouched.
TEST(RechnungAusJson, werteVonDreiNullUndEinheitJePosition) {
    QJsonObject o = beispiel();
    const QList<std::pair<const char*, const char*>> werte = {{"BT34", "0204:991-11111-22"},
                                                              {"BT34-1", "0204"},
                                                              {"BT49", "einkauf@bezirksamt.example"},
                                                              {"BT49-1", "EM"},
                                                              {"BT46", "K-0815"},
                                                              {"BT72", "1.12.2026"},
                                                              {"BT73", "01.11.2026"},
                                                              {"BT74", "30.11.2026"},
                                                              {"BT25", "RE-2026-000"},
                                                              {"BT26", "01.10.2026"}};
    for (const auto& [k, v] : werte)
        o.insert(QLatin1String(k), U(v));
    QJsonArray positionen = o.value(QStringLiteral("positions")).toArray();
    QJsonObject erste = positionen[0].toObject();
    // The blanks around the unit code are trimmed away, so " HUR " is stored as "HUR".
    erste.insert(QStringLiteral("BT130"), U(" HUR "));
    positionen[0] = erste;
    o.insert(QStringLiteral("positions"), positionen);

    const auto e = lies(o);
    ASSERT_TRUE(e) << e.text().toStdString();
    EXPECT_EQ(e->stellerEAdresse, U("0204:991-11111-22"));
    EXPECT_EQ(e->stellerEAdresseSchema, U("0204"));
    EXPECT_EQ(e->kaeuferEAdresse, U("einkauf@bezirksamt.example"));
    EXPECT_EQ(e->kaeuferEAdresseSchema, U("EM"));
    EXPECT_EQ(e->kundennummer, U("K-0815"));
    // The single-digit day "1.12.2026" is accepted and kept as written, not padded to
    // "01.12.2026".
    EXPECT_EQ(e->lieferdatum, U("1.12.2026"));
    EXPECT_EQ(e->leistungVon, U("01.11.2026"));
    EXPECT_EQ(e->leistungBis, U("30.11.2026"));
    EXPECT_EQ(e->vorrechnungNummer, U("RE-2026-000"));
    EXPECT_EQ(e->vorrechnungDatum, U("01.10.2026"));
    EXPECT_EQ(e->positionen[0][RechnungsEingabe::Einheit], U("HUR"));
    // Only the first position got a unit; the second shows that a missing BT130 leaves the cell
    // empty rather than filled with a default code.
    EXPECT_EQ(e->positionen[1][RechnungsEingabe::Einheit], QString()) << "no unit given: empty";

    // Left out, the values are empty and the addresses take their defaults: the seller's e-mail, the
    // buyer's Leitweg-ID.
    const auto ohne = lies(beispiel());
    ASSERT_TRUE(ohne) << ohne.text().toStdString();
    EXPECT_EQ(ohne->kundennummer, QString());
    EXPECT_EQ(ohne->lieferdatum, QString());
    EXPECT_EQ(ohne->vorrechnungDatum, QString());
    // With no electronic addresses given, the seller gets scheme "EM" with the seller's e-mail and
    // the buyer gets scheme "0204" with the Leitweg-ID.
    EXPECT_EQ(ohne->stellerEAdresseSchema, U("EM"));
    EXPECT_EQ(ohne->stellerEAdresse, U("rechnung@muster.de"));
    EXPECT_EQ(ohne->kaeuferEAdresseSchema, U("0204"));
    EXPECT_EQ(ohne->kaeuferEAdresse, U("04011000-12345-03"));
}

// EAdressenVorbelegen fills only blank addresses, leaves set ones alone and treats whitespace-only
// text (address or Leitweg-ID) as blank.
TEST(EAdressenVorbelegen, leereAdressenNehmenEmailOderLeitwegID) {
    using E = RechnungsEingabe;
    struct Fall {
        const char* name;
        // The addresses passed in; stellerNach and kaeuferNach are the expected values after the
        // call.
        EAdresse steller, kaeufer; // given
        const char* leitwegID;
        EAdresse stellerNach, kaeuferNach; // afterwards
    };
    const EAdresse leer;
    const EAdresse stellerMail{U("EM"), U("verkauf@muster.example")};
    const EAdresse kaeuferMail{U("EM"), U("einkauf@amt.example")};
    const Fall faelle[] = {
        {"beide leer, mit Leitweg-ID",
         leer,
         leer,
         "991-01234-56",
         stellerMail,
         {U("0204"), U("991-01234-56")}},
        {"beide leer, ohne Leitweg-ID", leer, leer, "", stellerMail, kaeuferMail},
        {"Leitweg-ID nur aus Leerzeichen", leer, leer, "  ", stellerMail, kaeuferMail},
        {"eigene Adressen bleiben",
         {U("9930"), U("DE123456789")},
         {U("0088"), U("4000001000005")},
         "991-01234-56",
         {U("9930"), U("DE123456789")},
         {U("0088"), U("4000001000005")}},
        {"eine Adresse aus Leerzeichen ist leer", {U("9930"), U("  ")}, leer, "", stellerMail, kaeuferMail},
    };
    for (const Fall& f : faelle) {
        E e;
        // These contact e-mails are the source for the "EM" defaults, so every case sets them the
        // same way.
        e.re[E::StellerKontaktEmail] = stellerMail.adresse;
        e.re[E::EmpfaengerKontaktEmail] = kaeuferMail.adresse;
        e.rechnungsdaten[E::LeitwegID] = U(f.leitwegID);
        e.stellerEAdresseSchema = f.steller.schema;
        e.stellerEAdresse = f.steller.adresse;
        e.kaeuferEAdresseSchema = f.kaeufer.schema;
        e.kaeuferEAdresse = f.kaeufer.adresse;
        EAdressenVorbelegen(e);
        EXPECT_EQ(e.stellerEAdresseSchema, f.stellerNach.schema) << f.name;
        EXPECT_EQ(e.stellerEAdresse, f.stellerNach.adresse) << f.name;
        EXPECT_EQ(e.kaeuferEAdresseSchema, f.kaeuferNach.schema) << f.name;
        EXPECT_EQ(e.kaeuferEAdresse, f.kaeuferNach.adresse) << f.name;
    }
    // The sender passes no Leitweg-ID: its suggestion is always its e-mail.
    EXPECT_EQ(EAdresseVorschlag(U(" a@b.example ")).adresse, U("a@b.example"));
    // With a non-blank Leitweg-ID as the second argument the suggestion switches to scheme "0204".
    EXPECT_EQ(EAdresseVorschlag(U("a@b.example"), U("04011000-1")).schema, U("0204"));
}

TEST(RechnungAusJson, kaputtesJsonNenntDieZeile) {
    const auto e = RechnungAusJson("{\n  \"BT1\": \"x\",\n  oops\n}");
    EXPECT_FALSE(e);
    EXPECT_TRUE(e.text().startsWith(U("kein gültiges JSON"))) << e.text().toStdString();
    EXPECT_TRUE(e.text().endsWith(U("Zeile 3"))) << e.text().toStdString();
    // Valid JSON whose top level is an array, not an object, is still refused.
    EXPECT_FALSE(RechnungAusJson("[1, 2]"));
}

// Unlike electronic addresses, ordinary fields count whitespace-only text as filled and store it
// unchanged.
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

// What the document cannot carry is gone before the invoice is stored: database and XML agree.
TEST(RechnungAusJson, entferntZeichenDieXmlNichtTragenKann) {
    QJsonObject o = beispiel();
    // The length 36 is passed because the literal holds an embedded NUL, which would otherwise end
    // the string. NUL, 0x01 and 0x1f must vanish, while tab and newline stay.
    o[QStringLiteral("BT22")] = QString::fromUtf8("Liefe\0rung\x01 für\x1f Müller\tZeile\nzwei", 36);
    // Vertical tab and the noncharacter U+FFFE are both dropped, which leaves "Muster GmbH".
    o[QStringLiteral("BT27")] = QStringLiteral("Muster\x0b GmbH") + QChar(0xFFFE);
    const auto e = lies(o);
    ASSERT_TRUE(e) << e.text().toStdString();
    // Collects every stored text from both field maps, so the check below does not depend on which
    // map holds a given key.
    QStringList texte;
    for (const QString& t : e->rechnungsdaten)
        texte << t;
    for (const QString& t : e->re)
        texte << t;
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Lieferung für Müller\tZeile\nzwei")))
        << texte.join('|').toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Muster GmbH"))) << texte.join('|').toStdString();
    // Only tab, LF and CR may remain below 0x20.
    for (const QString& t : texte)
        for (const QChar c : t)
            EXPECT_TRUE(c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') << t.toStdString();
}
