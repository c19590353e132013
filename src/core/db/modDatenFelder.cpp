/*
 * Runs the small queries behind the editor's and master-data windows' pickers, number ranges,
 * sender loading, deletes and record lists, all on the connection DB() returns. The picker
 * functions share pickerFuellen, which turns each result row into one tab-joined string and
 * attaches column titles and widths only when rows were found. NaechsteNummer and
 * DatensatzLoeschen check the open connection themselves and report failures as Ergebnis, while
 * the pickers, OrtZurPLZ and MandantLaden consult Kontext().DBVerbunden and fall back to empty or
 * sample data. Table and column names spliced into statement text pass istBezeichner first; values
 * are bound.
 */
#include "db/modDatenFelder.h"

#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Table and column names come from the windows' constants; anything else is refused, never quoted.
bool istBezeichner(const QString& name) {
    // Static so the pattern is compiled once; it accepts a letter or underscore followed by
    // letters, digits and underscores, so "tblAdressen" passes while "tbl Adressen", "1x" or an
    // empty name fail.
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return muster.match(name).hasMatch();
}

// A cell of a picker row: Null is empty; a tab inside would split the cell, so it becomes a blank.
QString zelle(const QVariant& wert) {
    if (wert.isNull())
        return QString();
    QString t = wert.toString();
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t;
}

// Returns a default PickerDaten, with no rows and no columns, when there is no connection, the
// query fails or it finds nothing. Every column the query returns becomes a cell, so the SELECT
// list must match `spalten` in count and order: KundenListe selects nine columns for nine titles.
PickerDaten pickerFuellen(const QString& sql, const QVariantList& werte, QList<PickerDaten::Spalte> spalten,
                          int anzeigeSpalte, bool auswahl) {
    PickerDaten p;
    if (!Kontext().DBVerbunden)
        return p;
    QSqlQuery q(DB());
    if (!AbfrageLesen(q, sql, werte))
        return p;
    // Read once before the loop, since the column count is the same for every row.
    const int anzahl = q.record().count();
    while (q.next()) {
        QStringList zellen;
        for (int i = 0; i < anzahl; ++i)
            zellen << zelle(q.value(i));
        // Example: a row (7, "Meier", Null) becomes "7\tMeier\t", keeping the empty last cell so
        // the cell positions stay aligned with the column titles.
        p.zeilen << zellen.join(QLatin1Char('\t'));
    }
    // Column titles, display column and selection flag are set only when rows exist, so an empty
    // picker carries none of them.
    if (p.zeilen.isEmpty())
        return p;
    p.spalten = std::move(spalten);
    p.anzeigeSpalte = anzeigeSpalte;
    p.auswahl = auswahl;
    return p;
}

// Any language other than "DE", an empty one included, reads the GB columns.
bool istEnglisch() {
    return Kontext().Sprache != QLatin1String("DE");
}

} // namespace

// Example: with Wert 41 for the key, a look without commit returns 42 and leaves the row at 41;
// with commit the row becomes 42 and 42 is returned, so the look predicts the next drawn number
// only while no other workstation draws.
Ergebnis<qint32> NaechsteNummer(const QString& schluessel, bool commit) {
    QSqlDatabase db = DB();
    if (!db.isOpen())
        return Fehlschlag(QStringLiteral("No database connection."));
    // One lambda so the peek branch and the transaction body report a missing key with the same
    // text.
    const auto keinKreis = [&] {
        return Fehlschlag(QStringLiteral("No number range %1.").arg(schluessel));
    };
    if (!commit) {
        QSqlQuery q(db);
        if (Ergebnis<> ok = AbfrageLesen(q, QStringLiteral("SELECT Wert FROM tblNummernkreise WHERE Schluessel = ?"),
                                         {schluessel});
            !ok)
            return ok.fehler();
        if (!q.next())
            return keinKreis();
        return q.value(0).toInt() + 1;
    }
    // The update locks the range row until the commit: a second workstation waits and then counts on
    // from the committed value.
    qint32 nummer = 0;
    // nummer is set only inside the body and returned only when InTransaktion reports success; on
    // any failure the caller gets the error instead.
    const Ergebnis<> ok = InTransaktion(db, [&]() -> Ergebnis<> {
        // The queries end with this function, before the transaction is committed or rolled back.
        QSqlQuery q(db);
        if (Ergebnis<> erhoeht = AbfrageAusfuehren(
                q, QStringLiteral("UPDATE tblNummernkreise SET Wert = Wert + 1 WHERE Schluessel = ?"),
                {schluessel});
            !erhoeht)
            return erhoeht;
        // No affected row means the key has no range row, reported before anything is read.
        if (q.numRowsAffected() <= 0)
            return keinKreis();
        // Releases the update's statement before a second query runs on the same connection inside
        // the transaction.
        q.finish();
        QSqlQuery w(db);
        if (Ergebnis<> gelesen =
                AbfrageLesen(w, QStringLiteral("SELECT Wert FROM tblNummernkreise WHERE Schluessel = ?"), {schluessel});
            !gelesen)
            return gelesen;
        if (!w.next())
            return keinKreis();
        nummer = w.value(0).toInt();
        return {};
    });
    if (!ok)
        return ok.fehler();
    return nummer;
}

// Several towns may share a postcode; ORDER BY Rang makes the lowest Rang the answer. A failed
// query or a Null Ort gives an empty string, distinct from the null QVariant returned without a
// connection.
QVariant OrtZurPLZ(const QString& land, const QString& plz) {
    if (!Kontext().DBVerbunden)
        return QVariant();
    QSqlQuery q(DB());
    if (!AbfrageLesen(q, QStringLiteral("SELECT Ort FROM tblPLZ WHERE LandID = ? AND PLZ = ? ORDER BY Rang"),
                      {land, plz}))
        return QString();
    if (!q.next() || q.value(0).isNull())
        return QString();
    return q.value(0).toString();
}

clsRechnungsSteller BeispielMandant() {
    clsRechnungsSteller m;
    // ID 1 and type "M" are the key and type MandantLaden reads from tblAdressen.
    m.setID(1);
    m.setATyp(QStringLiteral("M"));
    m.setLand(QStringLiteral("DE"));
    m.setUnternehmen(QStringLiteral("Muster Software GmbH"));
    m.setUmsatzsteuerID(QStringLiteral("DE123456789"));
    m.setStrasse(QStringLiteral("Hauptstraße 1"));
    m.setKontaktEmail(QStringLiteral("rechnung@muster-software.example"));
    m.setKontaktTelefon(QStringLiteral("+49 30 1234567"));
    m.setLeitwegID(QStringLiteral("04011000-12345-67"));
    m.setOrt(QStringLiteral("Berlin"));
    m.setPLZ(QStringLiteral("10115"));
    return m;
}

void MandantLaden() {
    AnwendungsKontext& k = Kontext();
    if (!k.DBVerbunden) {
        k.Mandant = BeispielMandant();
        return;
    }
    QSqlQuery q(DB());
    // A failed query or a missing row returns before Kontext().Mandant is touched, so the previous
    // sender stays in place.
    if (!AbfrageLesen(
            q,
            QStringLiteral(
                "SELECT ID, Name1, ATyp, Strasse, LandID, PLZ, Ort, Telefon1, EMail, UstID, LeitwegID, "
                "Logo, EAdresse, EAdresseSchema FROM tblAdressen WHERE ID = ? AND ATyp = ?"),
            {1, QStringLiteral("M")}) ||
        !q.next())
        return;
    // Reads a column by name and maps Null to an empty string, so every setter below receives
    // text.
    auto text = [&q](const char* spalte) {
        const QVariant v = q.value(QLatin1String(spalte));
        return v.isNull() ? QString() : v.toString();
    };
    clsRechnungsSteller m;
    m.setID(q.value(QStringLiteral("ID")).toInt());
    m.setUnternehmen(text("Name1"));
    m.setUmsatzsteuerID(text("UstID"));
    m.setStrasse(text("Strasse"));
    m.setATyp(text("ATyp"));
    m.setKontaktEmail(text("EMail"));
    m.setLand(text("LandID"));
    m.setKontaktTelefon(text("Telefon1"));
    m.setLeitwegID(text("LeitwegID"));
    m.setOrt(text("Ort"));
    m.setPLZ(text("PLZ"));
    m.setLogo(text("Logo"));
    m.setEAdresse(text("EAdresse"));
    m.setEAdresseSchema(text("EAdresseSchema"));
    // The letterhead is built from the loaded fields, not read from the table: Name1 "A GmbH",
    // Strasse "Weg 2", PLZ "12345" and Ort "Bonn" give "A GmbH * Weg 2 * 12345 Bonn".
    // BeispielMandant sets no letterhead.
    m.setBriefkopf(m.Unternehmen() + QStringLiteral(" * ") + m.Strasse() + QStringLiteral(" * ") + m.PLZ() +
                   QLatin1Char(' ') + m.Ort());
    // The context's sender is replaced in one step, only after all fields are set.
    k.Mandant = m;
}

// The widths are 0 for ID and the three trailing columns, the columns the header calls hidden; the
// ID still travels as each row's first cell.
PickerDaten KundenListe() {
    // Leitweg-ID and electronic address ride along hidden, for the invoice to take over with the buyer.
    return pickerFuellen(QStringLiteral("SELECT ID, Name1, Strasse, PLZ, Ort, LandID, LeitwegID, EAdresse, "
                                        "EAdresseSchema FROM tblAdressen WHERE ATyp = ? ORDER BY ID ASC"),
                         {QStringLiteral("K")},
                         {{QStringLiteral("ID"), 0},
                          {QStringLiteral("Name"), 2000},
                          {QStringLiteral("Strasse"), 2000},
                          {QStringLiteral("PLZ"), 2000},
                          {QStringLiteral("Ort"), 2000},
                          {QStringLiteral("LandID"), 2000},
                          {QStringLiteral("LeitwegID"), 0},
                          {QStringLiteral("EAdresse"), 0},
                          {QStringLiteral("EAdresseSchema"), 0}},
                         2, true);
}

PickerDaten KontaktListe(qint32 inhaber, const QString& typ) {
    return pickerFuellen(
        QStringLiteral("SELECT Name1, EMail, Telefon1 FROM tblKontakte "
                       "WHERE ATyp = ? AND RefID = ? ORDER BY KontaktID"),
        {typ, inhaber},
        {{QStringLiteral("Name"), 2000}, {QStringLiteral("Email"), 2000}, {QStringLiteral("Telefon"), 2000}},
        1, true);
}

PickerDaten BankListe(qint32 inhaber, const QString& typ) {
    // The standard account first, so that it is the one preselected.
    return pickerFuellen(QStringLiteral("SELECT IBAN, Bankname, Kontoinhaber, BIC FROM tblBanken "
                                        "WHERE ATyp = ? AND RefID = ? ORDER BY StandardKontoJN DESC, BankID"),
                         {typ, inhaber},
                         {{QStringLiteral("IBAN"), 2000},
                          {QStringLiteral("Bankname"), 2000},
                          {QStringLiteral("Kontoinhaber"), 2000},
                          {QStringLiteral("BIC"), 300}},
                         1, true);
}

PickerDaten ZahlungsbedingungListe(qint32 inhaber, const QString& typ) {
    // The column name is one of two literals, so splicing it with arg keeps user text out of the
    // statement.
    const QString spalte =
        istEnglisch() ? QStringLiteral("ZahlungsbedingungGB") : QStringLiteral("ZahlungsbedingungDE");
    return pickerFuellen(QStringLiteral("SELECT %1 FROM tblZahlungsbedingungen WHERE ATyp = ? AND RefID = ? "
                                        "ORDER BY ZahlungsbedingungID")
                             .arg(spalte),
                         {typ, inhaber}, {{QStringLiteral("Zahlungsbedingung"), 2000}}, 1, true);
}

PickerDaten AnredenListe() {
    const QString spalte = istEnglisch() ? QStringLiteral("AnredeGB") : QStringLiteral("AnredeDE");
    // The alias Anrede gives the result the same column name in either language.
    return pickerFuellen(
        QStringLiteral("SELECT AnredeID, %1 AS Anrede FROM tblAnreden ORDER BY AnredeID").arg(spalte), {},
        {{QStringLiteral("Typ"), 500}, {QStringLiteral("Bezeichnung"), 3000}}, 2, false);
}

Ergebnis<> DatensatzLoeschen(const QString& tabelle, const QString& schluesselspalte, const QVariant& id) {
    // Both names are spliced into the statement text, so they are checked first; a refused name
    // never reaches the database.
    if (!istBezeichner(tabelle) || !istBezeichner(schluesselspalte))
        return Fehlschlag(QStringLiteral("Invalid table or column name."), kMeldungLoeschFehler);
    QSqlDatabase db = DB();
    if (!db.isOpen())
        return Fehlschlag(QStringLiteral("No database connection."), kMeldungLoeschFehler);
    QSqlQuery q(db);
    if (AbfrageAusfuehren(q, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabelle, schluesselspalte), {id}))
        return {};
    // The engine's error chooses between the two messages; its text becomes the failure text and
    // its number goes into code.
    const QSqlError f = q.lastError();
    Fehler fehler = Fehlschlag(FehlerText(f), IstIntegritaetsFehler(f) ? kMeldungVerwiesen : kMeldungLoeschFehler);
    fehler.code = FehlerNummer(f);
    return fehler;
}

Ergebnis<Datensatzliste> DatensatzlisteLaden(const QString& tabelle, const QString& schluesselspalte,
                                             const QList<QPair<QString, QVariant>>& filter,
                                             const QStringList& suchspalten, const QString& suchtext) {
    Datensatzliste liste;
    QStringList spalten{schluesselspalte};
    QStringList bedingungen;
    QVariantList werte;
    // Every filter and search column is checked before any SQL is built; bedingungen still grows
    // for an invalid name, but the function returns before using it.
    bool gueltig = istBezeichner(tabelle) && istBezeichner(schluesselspalte);
    for (const auto& [spalte, wert] : filter) {
        gueltig = gueltig && istBezeichner(spalte);
        bedingungen << spalte + QStringLiteral(" = ?");
        werte << wert;
    }
    // An empty search text or no search columns turns searching off, and the search columns are
    // then not even selected.
    const bool suchen = !suchtext.isEmpty() && !suchspalten.isEmpty();
    if (suchen)
        for (const QString& s : suchspalten) {
            gueltig = gueltig && istBezeichner(s);
            spalten << s;
        }
    if (!gueltig)
        return Fehlschlag(QStringLiteral("Invalid table or column name."));
    // Example: table tblKontakte, key KontaktID, filter ATyp and RefID, search columns Name1 and
    // EMail with text "mei" give "SELECT KontaktID, Name1, EMail FROM tblKontakte WHERE ATyp = ?
    // AND RefID = ? ORDER BY KontaktID".
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(spalten.join(QStringLiteral(", ")), tabelle);
    if (!bedingungen.isEmpty())
        sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + schluesselspalte;
    QSqlQuery q(DB());
    if (Ergebnis<> gelesen = AbfrageLesen(q, sql, werte); !gelesen)
        return gelesen.fehler();
    while (q.next()) {
        if (suchen) {
            // The search text joins the columns here rather than in SQL: each engine writes string
            // concatenation differently, and Null must count as empty.
            QString suche;
            // Column 0 is the key, so joining starts at 1. With Name1 "Meier" and EMail Null the
            // joined text is "Meier", which contains "mei" without regard to case. With no
            // separator between columns, a match may also span two of them.
            for (int i = 1; i < spalten.size(); ++i)
                suche += q.value(i).isNull() ? QString() : q.value(i).toString();
            if (!suche.contains(suchtext, Qt::CaseInsensitive))
                continue;
        }
        liste.schluessel << q.value(0);
    }
    // aktuell is set to the first key only when there is one; otherwise it keeps the value a
    // default Datensatzliste has.
    if (!liste.schluessel.isEmpty())
        liste.aktuell = 0;
    return liste;
}
