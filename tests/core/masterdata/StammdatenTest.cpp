// The shared record pattern of the master-data windows against each database backend.
#include "DatenbankFixture.h"

#include "db/modDatenFelder.h"
#include "masterdata/Stammdaten.h"

#include <QDateTime>

namespace {

class StammdatenTest : public DatenbankTest {
protected:
    // The sender (address 1, type "M") that bank accounts, terms and text blocks belong to.
    qint32 senderAnlegen() {
        // Saves without calling Neu. On an empty address table this creates the first record, and
        // the key it got is returned.
        Stammdaten a;
        EXPECT_TRUE(a.Oeffnen(AdressenTabelle(), QStringLiteral("M")));
        const Ergebnis<Gespeichert> e = a.Speichern(adresse(QStringLiteral("Muster GmbH")));
        EXPECT_TRUE(e) << e.text().toStdString();
        return a.schluesselwert().toInt();
    }
    // AnredeID is given as number 3, which the logo test later reads back as the text "3".
    static QVariantMap adresse(const QString& name) {
        return {{QStringLiteral("Name1"), name},
                {QStringLiteral("Strasse"), QStringLiteral("Weg 1")},
                {QStringLiteral("PLZ"), QStringLiteral("10115")},
                {QStringLiteral("Ort"), QStringLiteral("Berlin")},
                {QStringLiteral("AnredeID"), 3},
                {QStringLiteral("LandID"), QStringLiteral("DE")},
                {QStringLiteral("EMail"), QStringLiteral("a@b.de")}};
    }
    // The holder defaults to an empty QString, which the first-record test expects to be stored as
    // empty text rather than Null.
    static QVariantMap bank(const QString& iban, const QString& name, const QString& inhaber = QString()) {
        return {{QStringLiteral("IBAN"), iban},
                {QStringLiteral("Bankname"), name},
                {QStringLiteral("BIC"), QStringLiteral("BELADEBEXXX")},
                {QStringLiteral("Kontoinhaber"), inhaber},
                {QStringLiteral("StandardKontoJN"), false}};
    }
    // Bank accounts of the sender with the given names, window positioned on the first.
    void banken(Stammdaten& b, qint32 sender, const QStringList& namen) {
        // Each name gets its own Neu, so every save creates a record instead of changing the last
        // one. The IBAN comes from the name's length, e.g. "A" gives "DE01". Navigieren(0) then
        // moves to the first record.
        ASSERT_TRUE(b.Oeffnen(BankenTabelle(), QStringLiteral("M"), sender));
        for (const QString& n : namen) {
            b.Neu();
            ASSERT_TRUE(b.Speichern(bank(QStringLiteral("DE0%1").arg(n.size()), n)));
        }
        b.Navigieren(0);
    }
};

TEST_P(StammdatenTest, ErsterSatzBekommtNummerInhaberUndAnlagestempel) {
    const qint32 sender = senderAnlegen();
    EXPECT_EQ(sender, 1) << "the first address of an empty database is the sender the invoices read";
    // The BAK range is set to 41, and the first bank then gets BankID 42, one above the range's
    // value.
    ausfuehren(t->db(), QStringLiteral("UPDATE tblNummernkreise SET Wert = 41 WHERE Schluessel = 'BAK'"));

    Stammdaten b;
    ASSERT_TRUE(b.Oeffnen(BankenTabelle(), QStringLiteral("M"), sender));
    EXPECT_EQ(b.anzahl(), 0);
    EXPECT_FALSE(b.hatAktuellen());
    // Taken one second early because the stamp is read back as dd.MM.yyyy HH:mm:ss. Without
    // milliseconds, a stamp from this same second could otherwise compare as earlier.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    // Save without New on an empty owner creates the first record.
    const Ergebnis<Gespeichert> e =
        b.Speichern(bank(QStringLiteral("DE02 1001 "), QStringLiteral("  Bank A  ")));
    ASSERT_TRUE(e) << e.text().toStdString();
    EXPECT_TRUE(e->anlage);
    EXPECT_EQ(e->meldung, 1);

    QSqlQuery q(t->db());
    // Exactly one row is stored. The IBAN keeps its blanks, the bank name is trimmed, the empty
    // holder is stored as text, Anwender is set, and DatumAenderung stays Null on creation.
    ASSERT_TRUE(AbfrageAusfuehren(q,
                                  QStringLiteral("SELECT BankID, ATyp, RefID, IBAN, Bankname, Kontoinhaber, "
                                                 "Anwender, DatumAenderung FROM tblBanken"),
                                  {}));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 42);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("M"));
    EXPECT_EQ(q.value(2).toInt(), sender);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("DE02 1001 ")) << "IBAN is stored as typed";
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("Bank A")) << "bank name is trimmed";
    EXPECT_FALSE(q.value(5).isNull()) << "an empty holder is empty text, not Null";
    EXPECT_EQ(q.value(5).toString(), QString());
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("tester"));
    EXPECT_TRUE(q.value(7).isNull());
    EXPECT_FALSE(q.next());
    // What the window shows after the save: the record with its creation stamp.
    EXPECT_EQ(b.schluesselwert().toInt(), 42);
    const QDateTime angelegt = QDateTime::fromString(b.stempel(QStringLiteral("DatumAnlage")),
                                                     QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    ASSERT_TRUE(angelegt.isValid()) << b.stempel(QStringLiteral("DatumAnlage")).toStdString();
    EXPECT_GE(angelegt, vorher);
    EXPECT_EQ(b.text(QStringLiteral("Anwender")), QStringLiteral("tester"));
    EXPECT_EQ(b.stempel(QStringLiteral("DatumAenderung")), QString());
}

TEST_P(StammdatenTest, NeuSpeichernSpeichernLegtAnUndAendertDann) {
    const qint32 sender = senderAnlegen();
    Stammdaten b;
    ASSERT_TRUE(b.Oeffnen(BankenTabelle(), QStringLiteral("M"), sender));
    b.Neu();
    EXPECT_TRUE(b.neuModus());
    // The first save in creation mode reports 1 and ends neuModus, so the second save changes the
    // same row and reports 2. The row count stays 1, and the change user and change stamp get
    // filled.
    const Ergebnis<Gespeichert> eins = b.Speichern(bank(QStringLiteral("DE01"), QStringLiteral("Erste")));
    ASSERT_TRUE(eins);
    EXPECT_EQ(eins->meldung, 1);
    EXPECT_FALSE(b.neuModus());
    const Ergebnis<Gespeichert> zwei = b.Speichern(bank(QStringLiteral("DE01"), QStringLiteral("Geändert")));
    ASSERT_TRUE(zwei);
    EXPECT_EQ(zwei->meldung, 2);
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT COUNT(*) FROM tblBanken")).toInt(), 1);
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT Bankname FROM tblBanken")).toString(),
              QStringLiteral("Geändert"));
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT AenderungsAnwender FROM tblBanken")).toString(),
              QStringLiteral("tester"));
    EXPECT_FALSE(b.stempel(QStringLiteral("DatumAenderung")).isEmpty());
    EXPECT_EQ(b.text(QStringLiteral("Bankname")), QStringLiteral("Geändert"));
}

TEST_P(StammdatenTest, NeuDannWeiterDannSpeichernLegtEinenNeuenSatzAn) {
    const qint32 sender = senderAnlegen();
    Stammdaten b;
    banken(b, sender, {QStringLiteral("A"), QStringLiteral("B")});
    // Navigieren(2) after Neu moves but keeps creation mode. The save therefore adds a third
    // record, B under key 2 stays untouched, and the window shows C.
    b.Neu();
    b.Navigieren(2); // moving does not leave creation mode
    EXPECT_TRUE(b.neuModus());
    const Ergebnis<Gespeichert> e = b.Speichern(bank(QStringLiteral("DE09"), QStringLiteral("C")));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->anlage);
    EXPECT_EQ(b.anzahl(), 3);
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT Bankname FROM tblBanken WHERE BankID = 2")).toString(),
              QStringLiteral("B"));
    EXPECT_EQ(b.text(QStringLiteral("Bankname")), QStringLiteral("C"));
}

TEST_P(StammdatenTest, NavigationBleibtAnDenRaendern) {
    const qint32 sender = senderAnlegen();
    Stammdaten b;
    banken(b, sender, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    struct Fall {
        QList<int> schritte;
        QString erwartet;
    };
    // As the cases show, 0 goes to the first record, 1 to the previous, 2 to the next and 3 to the
    // last. Moves stop at either edge, and 7 leaves the position alone. Each case starts again
    // from the first record.
    const QList<Fall> faelle = {{{1}, QStringLiteral("A")},    {{2, 2, 2, 2}, QStringLiteral("C")},
                                {{3, 2}, QStringLiteral("C")}, {{3, 1, 1, 1}, QStringLiteral("A")},
                                {{3, 0}, QStringLiteral("A")}, {{0, 2, 1}, QStringLiteral("A")},
                                {{7}, QStringLiteral("A")}};
    for (const Fall& f : faelle) {
        b.Navigieren(0);
        for (int s : f.schritte)
            b.Navigieren(s);
        EXPECT_EQ(b.text(QStringLiteral("Bankname")), f.erwartet) << "steps " << f.schritte.size();
    }
    Stammdaten leer;
    // Owner "K" 99 has no banks, so every move code leaves nothing current.
    ASSERT_TRUE(leer.Oeffnen(BankenTabelle(), QStringLiteral("K"), 99));
    for (int r = 0; r < 4; ++r)
        leer.Navigieren(r);
    EXPECT_FALSE(leer.hatAktuellen());
}

TEST_P(StammdatenTest, LoeschenEntferntUndLaesstNichtsAktuell) {
    const qint32 sender = senderAnlegen();
    Stammdaten b;
    banken(b, sender, {QStringLiteral("A"), QStringLiteral("B")});
    // Deleting the first record, A, reports 3 and leaves one record with nothing current.
    const Ergebnis<Loeschung> e = b.Loeschen();
    ASSERT_TRUE(e) << e.text().toStdString();
    EXPECT_TRUE(e->geloescht);
    EXPECT_EQ(e->meldung, 3);
    EXPECT_EQ(b.anzahl(), 1);
    EXPECT_FALSE(b.hatAktuellen());
    // The emptied window saves a new record instead of overwriting the remaining one.
    const Ergebnis<Gespeichert> s = b.Speichern(bank(QStringLiteral("DE7"), QStringLiteral("Neu")));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->anlage);
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT Bankname FROM tblBanken WHERE BankID = 2")).toString(),
              QStringLiteral("B"));
    b.Navigieren(0);
    EXPECT_EQ(b.text(QStringLiteral("Bankname")), QStringLiteral("B"));
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT COUNT(*) FROM tblBanken")).toInt(), 2);
}

TEST_P(StammdatenTest, KundeMitKontaktenWirdNichtGeloescht) {
    senderAnlegen();
    Stammdaten kunden;
    ASSERT_TRUE(kunden.Oeffnen(AdressenTabelle(), QStringLiteral("K")));
    ASSERT_TRUE(kunden.Speichern(adresse(QStringLiteral("Kunde AG"))));
    const qint32 kunde = kunden.schluesselwert().toInt();
    Stammdaten kontakte;
    ASSERT_TRUE(kontakte.Oeffnen(KontakteTabelle(), QStringLiteral("K"), kunde));
    ASSERT_TRUE(kontakte.Speichern(adresse(QStringLiteral("Frau Meier"))));
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT RefID FROM tblKontakte WHERE ATyp = 'K'")).toInt(),
              kunde);

    // The contact that references the customer blocks the delete with message 28. The customer
    // stays current and its row stays stored.
    const Ergebnis<Loeschung> e = kunden.Loeschen();
    EXPECT_FALSE(e);
    EXPECT_EQ(e.fehler().meldung, 28);
    EXPECT_TRUE(kunden.hatAktuellen()) << "a refused delete keeps the record shown";
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT COUNT(*) FROM tblAdressen WHERE ATyp = 'K'")).toInt(),
              1);
    // Without its contact the customer goes.
    EXPECT_TRUE(kontakte.Loeschen().wertOder({}).geloescht);
    EXPECT_TRUE(kunden.Loeschen().wertOder({}).geloescht);
}

TEST_P(StammdatenTest, SucheWoertlichOhneGrossKleinUndAbDemAktuellen) {
    const qint32 sender = senderAnlegen();
    Stammdaten b;
    ASSERT_TRUE(b.Oeffnen(BankenTabelle(), QStringLiteral("M"), sender));
    for (const QString& n : {QStringLiteral("Sparkasse Oberhavel"), QStringLiteral("O'Reilly Bank"),
                             QStringLiteral("100% Bank"), QStringLiteral("Volksbank Mitte")}) {
        b.Neu();
        ASSERT_TRUE(b.Speichern(bank(QStringLiteral("DE00"), n, QStringLiteral("Inhaber"))));
    }
    struct Fall {
        QString suche;
        Suchergebnis ergebnis;
        QString bank; // shown afterwards
    };
    // The search is literal and ignores case. '%' and '_' are not wildcards, so "S_arkasse" is not
    // found, and the quote in "o'reilly" does no harm. "MITTEInhaber" matching shows that name and
    // holder are searched joined with no separator. "DE00" shows that the IBAN is searched too.
    // Empty text is not searched at all and keeps the current record.
    const QList<Fall> faelle = {
        {QStringLiteral("kasse oberh"), Suchergebnis::Gefunden, QStringLiteral("Sparkasse Oberhavel")},
        {QStringLiteral("o'reilly"), Suchergebnis::Gefunden, QStringLiteral("O'Reilly Bank")},
        {QStringLiteral("0% b"), Suchergebnis::Gefunden, QStringLiteral("100% Bank")},
        {QStringLiteral("%"), Suchergebnis::Gefunden, QStringLiteral("100% Bank")},
        {QStringLiteral("S_arkasse"), Suchergebnis::NichtGefunden, QStringLiteral("Sparkasse Oberhavel")},
        {QStringLiteral("MITTEInhaber"), Suchergebnis::Gefunden, QStringLiteral("Volksbank Mitte")},
        {QStringLiteral("DE00"), Suchergebnis::Gefunden, QStringLiteral("Sparkasse Oberhavel")},
        {QString(), Suchergebnis::NichtGesucht, QStringLiteral("Sparkasse Oberhavel")},
    };
    for (const Fall& f : faelle) {
        b.Navigieren(0);
        EXPECT_EQ(b.Suchen(f.suche), f.ergebnis) << f.suche.toStdString();
        EXPECT_EQ(b.text(QStringLiteral("Bankname")), f.bank) << f.suche.toStdString();
    }
    // From the current record on, including it; nothing found keeps the current record.
    b.Navigieren(3);
    EXPECT_EQ(b.Suchen(QStringLiteral("Mitte")), Suchergebnis::Gefunden);
    EXPECT_EQ(b.Suchen(QStringLiteral("Mitte")), Suchergebnis::Gefunden);
    EXPECT_EQ(b.Suchen(QStringLiteral("Sparkasse")), Suchergebnis::NichtGefunden);
    EXPECT_EQ(b.text(QStringLiteral("Bankname")), QStringLiteral("Volksbank Mitte"));
}

TEST_P(StammdatenTest, SprachspalteDeutschDannEnglischImSelbenSatz) {
    const qint32 sender = senderAnlegen();
    Stammdaten de;
    ASSERT_TRUE(de.Oeffnen(ZahlungsbedingungenTabelle(QStringLiteral("DE")), QStringLiteral("M"), sender));
    ASSERT_TRUE(de.Speichern({{QStringLiteral("ZahlungsbedingungDE"), QStringLiteral("14 Tage netto ")}}));

    Stammdaten gb;
    // The GB window opens the same record the DE window created, with the English column still
    // empty. Searching "tage" matches through the German text even though the English column is
    // Null.
    ASSERT_TRUE(gb.Oeffnen(ZahlungsbedingungenTabelle(QStringLiteral("GB")), QStringLiteral("M"), sender));
    ASSERT_TRUE(gb.hatAktuellen());
    EXPECT_EQ(gb.text(gb.tabelle().spalten.at(0).name), QString()) << "the English column is still empty";
    // Null in the other language counts as empty text in the search.
    EXPECT_EQ(gb.Suchen(QStringLiteral("tage")), Suchergebnis::Gefunden);
    // Saving the English text changes the existing row and reports 2. The German text keeps its
    // trailing blank because terms are stored as typed, unlike bank names.
    const Ergebnis<Gespeichert> e =
        gb.Speichern({{QStringLiteral("ZahlungsbedingungGB"), QStringLiteral("14 days net")}});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->meldung, 2);
    QSqlQuery q(t->db());
    ASSERT_TRUE(AbfrageAusfuehren(
        q, QStringLiteral("SELECT ZahlungsbedingungDE, ZahlungsbedingungGB FROM tblZahlungsbedingungen"),
        {}));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("14 Tage netto ")) << "stored as typed";
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("14 days net"));
    EXPECT_FALSE(q.next());
}

TEST_P(StammdatenTest, FehlgeschlagenesSpeichernProtokolliertUndBleibtImModus) {
    const qint32 sender = senderAnlegen();
    Stammdaten b;
    ASSERT_TRUE(b.Oeffnen(BankenTabelle(), QStringLiteral("M"), sender));
    // With the BAK range gone the save fails with message 4, writes one logbook entry and stores
    // no row. The window stays in creation mode.
    ausfuehren(t->db(), QStringLiteral("DELETE FROM tblNummernkreise WHERE Schluessel = 'BAK'"));
    const Ergebnis<Gespeichert> e = b.Speichern(bank(QStringLiteral("DE1"), QStringLiteral("X")));
    EXPECT_FALSE(e);
    EXPECT_EQ(e.fehler().meldung, 4);
    EXPECT_EQ(einWert(t->db(),
                      QStringLiteral("SELECT COUNT(*) FROM tblLogbuch WHERE Funktionsname = ? "
                                     "AND Beschreibung = ?"),
                      {QStringLiteral("DatenBearbeiten aus: frmBanken"),
                       QStringLiteral("Fehler beim Speichern der Banken")})
                  .toInt(),
              1);
    EXPECT_EQ(einWert(t->db(), QStringLiteral("SELECT COUNT(*) FROM tblBanken")).toInt(), 0);
    // Creation is tried again once the range is back.
    ausfuehren(t->db(), QStringLiteral("INSERT INTO tblNummernkreise (Schluessel, Wert) VALUES ('BAK', 0)"));
    // Once the range is back, the same window creates the record and reports 1.
    const Ergebnis<Gespeichert> nochmal = b.Speichern(bank(QStringLiteral("DE1"), QStringLiteral("X")));
    ASSERT_TRUE(nochmal);
    EXPECT_EQ(nochmal->meldung, 1);

    // A change of a record another workstation deleted is reported, not taken for a success.
    ausfuehren(t->db(), QStringLiteral("DELETE FROM tblBanken"));
    // After another connection deletes all banks, the window is changing a record that no longer
    // exists, and this is reported as message 5.
    const Ergebnis<Gespeichert> weg = b.Speichern(bank(QStringLiteral("DE1"), QStringLiteral("Y")));
    EXPECT_FALSE(weg);
    EXPECT_EQ(weg.fehler().meldung, 5);
}

TEST_P(StammdatenTest, AdresseMitLogoBytesUndZahlSpalte) {
    Stammdaten a;
    ASSERT_TRUE(a.Oeffnen(AdressenTabelle(), QStringLiteral("M")));
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
    QVariantMap w = adresse(QStringLiteral("Logo GmbH"));
    w.insert(QStringLiteral("Blob"), bytes);
    // An empty string for AnredeID is stored as Null. The logo bytes include zero and high bytes,
    // so both must come back unchanged.
    w.insert(QStringLiteral("AnredeID"), QString()); // nothing chosen: Null, not 0
    ASSERT_TRUE(a.Speichern(w));
    Stammdaten wieder;
    ASSERT_TRUE(wieder.Oeffnen(AdressenTabelle(), QStringLiteral("M")));
    EXPECT_EQ(wieder.wert(QStringLiteral("Blob")).toByteArray(), bytes);
    EXPECT_TRUE(wieder.wert(QStringLiteral("AnredeID")).isNull());
    // A save without the logo column leaves the stored picture alone.
    ASSERT_TRUE(wieder.Speichern(adresse(QStringLiteral("Logo GmbH & Co."))));
    EXPECT_EQ(wieder.wert(QStringLiteral("Blob")).toByteArray(), bytes);
    EXPECT_EQ(wieder.text(QStringLiteral("AnredeID")), QStringLiteral("3"));
}

TEST_P(StammdatenTest, SenderBekommtDieEinsAuchNachDemErstenKunden) {
    Stammdaten kunden;
    ASSERT_TRUE(kunden.Oeffnen(AdressenTabelle(), QStringLiteral("K")));
    // The first customer gets key 2 because 1 is held for the sender. The sender saved afterwards
    // still gets 1, and the next customer gets 3.
    ASSERT_TRUE(kunden.Speichern(adresse(QStringLiteral("Kunde A"))));
    EXPECT_EQ(kunden.schluesselwert().toInt(), 2) << "1 is kept for the sender";
    EXPECT_EQ(senderAnlegen(), 1);
    kunden.Neu();
    ASSERT_TRUE(kunden.Speichern(adresse(QStringLiteral("Kunde B"))));
    EXPECT_EQ(kunden.schluesselwert().toInt(), 3);
    // MandantLaden reads the sender's name into Kontext().Mandant.
    MandantLaden();
    EXPECT_EQ(Kontext().Mandant.Unternehmen(), QStringLiteral("Muster GmbH"));
}

// Unlike the list suite, this fixture also runs against PostgreSQL over ODBC.
INSTANTIATE_TEST_SUITE_P(Backends, StammdatenTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL, Backend::PostgreSQLOdbc),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
