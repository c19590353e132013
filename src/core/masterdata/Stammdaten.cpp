/*
 * Keeps one master-data table in memory for a window. Oeffnen fixes the table, type and reference,
 * builds a column list with an index from lower-cased name to position, and has NeuLesen load
 * every matching row ordered by key. The readers, Navigieren and Suchen work on the current row
 * m_aktuell, which is -1 when there is none. Speichern inserts or updates through bound SQL and
 * then reads the stored row back into the list; Loeschen deletes the current record and reloads.
 * Oeffnen must run first, because all the SQL is built from its column list.
 */
#include "masterdata/Stammdaten.h"

#include "app/AnwendungsKontext.h"
#include "app/Werthelfer.h"
#include "db/modLogbuch.h"
#include "db/Datenbank.h"
#include "db/Datensatzliste.h"
#include "db/modDatenFelder.h"

#include <QSqlQuery>

namespace {

// The stamp columns are read with every row, so stempel() can show them.
const QStringList& stempelSpalten() {
    static const QStringList s = {QStringLiteral("DatumAnlage"), QStringLiteral("Anwender"),
                                  QStringLiteral("DatumAenderung"), QStringLiteral("AenderungsAnwender")};
    return s;
}

// An empty text that the drivers bind as '' rather than Null.
QString nichtNull(const QString& t) {
    return t.isNull() ? QStringLiteral("") : t;
}

// Example: Zahl turns " 12 " into 12 and "abc" into a typed null int; Bytes turns a null array
// into a typed null; texts are never stored as Null.
QVariant gespeicherterWert(const Stammspalte& s, const QVariant& v) {
    switch (s.regel) {
    case Spaltenregel::WieGetippt:
        return nichtNull(v.toString());
    case Spaltenregel::Getrimmt:
        return nichtNull(FeldText(v.toString()));
    case Spaltenregel::Zahl: {
        bool ok = false;
        const int zahl = v.toString().trimmed().toInt(&ok);
        return ok ? QVariant(zahl) : QVariant(QMetaType::fromType<int>());
    }
    case Spaltenregel::JaNein:
        return v.toBool();
    case Spaltenregel::Bytes: {
        const QByteArray b = v.toByteArray();
        return b.isNull() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(b);
    }
    }
    return v;
}

} // namespace

// Formats a stamp as dd.MM.yyyy HH:mm:ss. A date-time value is formatted directly; text is tried
// as ISO with milliseconds, then plain ISO, then "yyyy-MM-dd HH:mm:ss". Text that none of these
// parse is returned trimmed, and a null value gives an empty string.
QString StempelText(const QVariant& wert) {
    if (wert.isNull() || !wert.isValid())
        return QString();
    QDateTime zeit;
    if (wert.typeId() == QMetaType::QDateTime)
        zeit = wert.toDateTime();
    else {
        const QString t = wert.toString().trimmed();
        zeit = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!zeit.isValid())
            zeit = QDateTime::fromString(t, Qt::ISODate);
        if (!zeit.isValid())
            zeit = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!zeit.isValid())
            return t;
    }
    return zeit.isValid() ? zeit.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString();
}

Ergebnis<> Stammdaten::Oeffnen(const Stammtabelle& tabelle, const QString& typ, qint32 refId) {
    m_tabelle = tabelle;
    m_typ = typ;
    m_refId = refId;
    m_neu = false;
    m_spalten.clear();
    m_index.clear();
    // Names are deduplicated case-insensitively, so a column listed both as a field and as a
    // search column is selected once, and the index points at that single position.
    auto dazu = [this](const QString& s) {
        if (m_index.contains(s.toLower()))
            return;
        m_index.insert(s.toLower(), int(m_spalten.size()));
        m_spalten << s;
    };
    dazu(tabelle.schluessel);
    dazu(QStringLiteral("ATyp"));
    if (tabelle.mitRefID)
        dazu(QStringLiteral("RefID"));
    for (const Stammspalte& s : tabelle.spalten)
        dazu(s.name);
    for (const QString& s : tabelle.suchspalten)
        dazu(s);
    for (const QString& s : stempelSpalten())
        dazu(s);
    Ergebnis<> gelesen = NeuLesen();
    // NeuLesen leaves m_aktuell at -1; the first row becomes current only when rows were read.
    if (!m_zeilen.isEmpty())
        m_aktuell = 0;
    return gelesen;
}

QString Stammdaten::spaltenliste() const {
    return m_spalten.join(QStringLiteral(", "));
}

Ergebnis<> Stammdaten::NeuLesen() {
    m_zeilen.clear();
    m_aktuell = -1;
    // Table and column names are spliced into the SQL text; only ATyp and RefID are bound.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ATyp = ?").arg(spaltenliste(), m_tabelle.tabelle);
    QVariantList werte{m_typ};
    if (m_tabelle.mitRefID) {
        sql += QStringLiteral(" AND RefID = ?");
        werte << m_refId;
    }
    sql += QStringLiteral(" ORDER BY ") + m_tabelle.schluessel;
    QSqlQuery q(DB());
    if (const Ergebnis<> gelesen = AbfrageLesen(q, sql, werte); !gelesen)
        return gelesen;
    while (q.next()) {
        QVariantList zeile;
        zeile.reserve(m_spalten.size());
        for (int i = 0; i < m_spalten.size(); ++i)
            zeile << q.value(i);
        m_zeilen << zeile;
    }
    return {};
}

Ergebnis<QVariantList> Stammdaten::zeileLesen(const QVariant& schluessel) const {
    QSqlQuery q(DB());
    // Selects by key alone, without the ATyp and RefID filters.
    if (const Ergebnis<> gelesen = AbfrageLesen(q,
                                                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                    .arg(spaltenliste(), m_tabelle.tabelle, m_tabelle.schluessel),
                                                {schluessel});
        !gelesen)
        return gelesen.fehler();
    if (!q.next())
        return Fehlschlag(QStringLiteral("The record %1 no longer exists.").arg(schluessel.toString()));
    QVariantList zeile;
    for (int i = 0; i < m_spalten.size(); ++i)
        zeile << q.value(i);
    return zeile;
}

QVariant Stammdaten::wert(const QString& spalte) const {
    if (!hatAktuellen())
        return QVariant();
    const auto it = m_index.constFind(spalte.toLower());
    // An unknown column or no current row gives an invalid QVariant, which text() turns into an
    // empty string.
    return it == m_index.constEnd() ? QVariant() : m_zeilen.at(m_aktuell).at(*it);
}

QString Stammdaten::text(const QString& spalte) const {
    const QVariant v = wert(spalte);
    return v.isNull() ? QString() : FeldText(v.toString());
}

QString Stammdaten::stempel(const QString& spalte) const {
    return StempelText(wert(spalte));
}

Ergebnis<qint32> Stammdaten::neueNummer() const {
    // Without senderNummerEins, the range simply gives the next number.
    if (!m_tabelle.senderNummerEins)
        return NaechsteNummer(m_tabelle.nummernkreis, true);
    QSqlQuery frage(DB());
    if (const Ergebnis<> gelesen = AbfrageLesen(
            frage, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 1").arg(m_tabelle.tabelle, m_tabelle.schluessel));
        !gelesen)
        return gelesen.fehler();
    if (!frage.next())
        return Fehlschlag(FehlerText(frage.lastError()));
    const bool frei = frage.value(0).toInt() == 0;
    // Number 1 is kept for type "M": while no row has key 1, an M record takes 1 directly.
    if (m_typ == QLatin1String("M") && frei) {
        // The range must never hand out 1 afterwards.
        QSqlQuery q(DB());
        if (const Ergebnis<> gesetzt = AbfrageAusfuehren(
                q, QStringLiteral("UPDATE tblNummernkreise SET Wert = 1 WHERE Schluessel = ? AND Wert < 1"),
                {m_tabelle.nummernkreis});
            !gesetzt)
            return gesetzt.fehler();
        return 1;
    }
    const Ergebnis<qint32> nummer = NaechsteNummer(m_tabelle.nummernkreis, true);
    // A non-M record whose draw yields 1 while key 1 is still free takes the following draw
    // instead.
    if (nummer && *nummer == 1 && m_typ != QLatin1String("M") && frei)
        return NaechsteNummer(m_tabelle.nummernkreis, true); // 1 stays the sender's
    return nummer;
}

Fehler Stammdaten::fehlgeschlagen(bool anlage, qint32 nummer, const QString& text) const {
    LogbuchEintragen(m_tabelle.funktion, m_tabelle.beschreibung, nummer, text);
    // Logs the failure and returns it with 4 when adding or 5 when changing, with the record
    // number attached.
    return Fehler{anlage ? 4 : 5, text, nummer};
}

Ergebnis<Gespeichert> Stammdaten::Speichern(const QVariantMap& werte) {
    // A new record is added after a new-record request or when there is no current row; otherwise
    // the current row is changed.
    const bool anlage = m_neu || !hatAktuellen();
    QStringList spalten;
    QVariantList gebunden;
    for (auto it = werte.constBegin(); it != werte.constEnd(); ++it) {
        const Stammspalte* s = m_tabelle.spalte(it.key());
        // Every key must be a defined column; one unknown key fails the whole save before any SQL
        // runs.
        if (!s)
            return fehlgeschlagen(anlage, 0, QStringLiteral("Unknown column %1.").arg(it.key()));
        spalten << s->name;
        gebunden << gespeicherterWert(*s, it.value());
    }
    const QString anwender = nichtNull(Kontext().AnwenderName);
    const QDateTime jetzt = QDateTime::currentDateTime();
    QVariant schluessel;
    QSqlQuery q(DB());
    if (anlage) {
        const Ergebnis<qint32> nummer = neueNummer();
        if (!nummer)
            return fehlgeschlagen(anlage, 0, nummer.text());
        schluessel = *nummer;
        QStringList namen{m_tabelle.schluessel, QStringLiteral("ATyp")};
        QVariantList alle{schluessel, m_typ};
        if (m_tabelle.mitRefID) {
            namen << QStringLiteral("RefID");
            alle << m_refId;
        }
        // The insert order is key, ATyp, optional RefID, the given columns, then creation date and
        // user, with one placeholder per name.
        namen << spalten << QStringLiteral("DatumAnlage") << QStringLiteral("Anwender");
        alle << gebunden << jetzt << anwender;
        const QString platzhalter =
            QStringList(int(namen.size()), QStringLiteral("?")).join(QStringLiteral(", "));
        if (const Ergebnis<> eingefuegt =
                AbfrageAusfuehren(q,
                                  QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(m_tabelle.tabelle, namen.join(QStringLiteral(", ")), platzhalter),
                                  alle);
            !eingefuegt)
            return fehlgeschlagen(anlage, FehlerNummer(q.lastError()), eingefuegt.text());
    } else {
        schluessel = schluesselwert();
        QStringList zuweisungen;
        for (const QString& s : spalten)
            zuweisungen << s + QStringLiteral(" = ?");
        zuweisungen << QStringLiteral("DatumAenderung = ?") << QStringLiteral("AenderungsAnwender = ?");
        // The bound values follow the SET order, with the key last for the WHERE clause.
        gebunden << jetzt << anwender << schluessel;
        if (const Ergebnis<> geaendert = AbfrageAusfuehren(
                q,
                QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                    .arg(m_tabelle.tabelle, zuweisungen.join(QStringLiteral(", ")), m_tabelle.schluessel),
                gebunden);
            !geaendert)
            return fehlgeschlagen(anlage, FehlerNummer(q.lastError()), geaendert.text());
        // Another workstation may have deleted it meanwhile: a change of nothing is no success.
        if (q.numRowsAffected() == 0)
            return fehlgeschlagen(
                anlage, 0, QStringLiteral("The record %1 no longer exists.").arg(schluessel.toString()));
    }
    // Releases the statement's results before the row is read again.
    q.finish();
    // The record as stored (stamps, trimmed values); should reading it fail, the save still stands.
    if (const Ergebnis<QVariantList> zeile = zeileLesen(schluessel)) {
        // A new record is appended at the end and made current; a change replaces the current row.
        if (anlage) {
            m_zeilen << *zeile;
            m_aktuell = anzahl() - 1;
        } else {
            m_zeilen[m_aktuell] = *zeile;
        }
    }
    m_neu = false;
    return Gespeichert{anlage, anlage ? 1 : 2};
}

Ergebnis<Loeschung> Stammdaten::Loeschen() {
    if (!hatAktuellen())
        return Loeschung{};
    const Ergebnis<> l = DatensatzLoeschen(m_tabelle.tabelle, m_tabelle.schluessel, schluesselwert());
    if (l) {
        // The record is gone whether or not the set can be read again; the window then shows it empty.
        static_cast<void>(NeuLesen());
        return Loeschung{true, 3};
    }
    // A failure with message kMeldungVerwiesen passes through without a log entry; other failures
    // are logged, and their details are replaced by what LogbuchEintragen returns.
    if (l.fehler().meldung == kMeldungVerwiesen)
        return l.fehler();
    Fehler f = l.fehler();
    f.details =
        LogbuchEintragen(QStringLiteral("DatensatzLoeschen aus Modul: modDatenFelder"),
                         QStringLiteral("Fehler beim Löschen des Datensatzes"), l.fehler().code, l.text());
    return f;
}

void Stammdaten::Navigieren(int richtung) {
    // Only directions 0 to 3 are valid for the Richtung cast; other values, or an empty set,
    // change nothing.
    if (anzahl() == 0 || richtung < 0 || richtung > 3)
        return;
    m_aktuell = NeuePosition(m_aktuell, anzahl(), static_cast<Richtung>(richtung));
}

Suchergebnis Stammdaten::Suchen(const QString& suchtext) {
    // The search runs from the current row itself to the end without wrapping, so the current row
    // is found again when it matches.
    if (suchtext.isEmpty() || !hatAktuellen())
        return Suchergebnis::NichtGesucht;
    QList<int> positionen;
    for (const QString& s : m_tabelle.suchspalten)
        positionen << m_index.value(s.toLower(), -1);
    for (int i = m_aktuell; i < anzahl(); ++i) {
        QString suche;
        for (int p : positionen)
            if (p >= 0 && !m_zeilen.at(i).at(p).isNull())
                suche += m_zeilen.at(i).at(p).toString();
        // A row matches when the search text occurs, ignoring case, in the joined values of its
        // search columns.
        if (suche.contains(suchtext, Qt::CaseInsensitive)) {
            m_aktuell = i;
            return Suchergebnis::Gefunden;
        }
    }
    return Suchergebnis::NichtGefunden;
}
