/*
 * Reads the translated captions of a form — labels, bar items, tabs, list headers and the form
 * title — from the translation tables on the shared connection, taking the column named by a
 * two-letter language code, and writes captions and list column widths back. The language code
 * goes into the SQL text as a column name, so every read first checks it with SpracheGueltig and
 * returns an empty result or no value when it fails. Reads go through lesen, which also yields
 * nothing when no database is connected; writes go through inTransaktion, so each save happens as
 * one transaction on the same connection.
 */
#include "db/Uebersetzungen.h"

#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace {

std::optional<QString> textOderNichts(const QVariant& v) {
    // A Null cell gives no value, so a missing translation stays distinct from an empty text.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

bool lesen(QSqlQuery& q, const QString& sql, const QVariantList& werte) {
    if (!Kontext().DBVerbunden)
        return false;
    // Replaces the caller's query with one on the shared connection, so a query built without a
    // database is usable afterwards.
    q = QSqlQuery(DB());
    q.setForwardOnly(true);
    return AbfrageAusfuehren(q, sql, werte).ok();
}

// The language code is a column name, so it is checked before it goes into a statement.
QString spalten(const QString& sprache) {
    // For "DE" this gives "DE, ToolTipTextDE, ToolTipTitelDE".
    return sprache + QStringLiteral(", ToolTipText") + sprache + QStringLiteral(", ToolTipTitel") + sprache;
}

QHash<QString, Beschriftung> nachName(const QString& tabelle, const QString& formular, const QString& sprache,
                                      const QString& ordnung) {
    QHash<QString, Beschriftung> ergebnis;
    // The table and order names are spliced in unchecked and come only from the literals in
    // LabelBeschriftungen and BarBeschriftungen; the language is checked here.
    if (!SpracheGueltig(sprache))
        return ergebnis;
    QSqlQuery q;
    if (!lesen(q,
               QStringLiteral("SELECT Feldname, ") + spalten(sprache) + QStringLiteral(" FROM ") + tabelle +
                   QStringLiteral(" WHERE FormularName = ? ORDER BY ") + ordnung,
               {formular}))
        return ergebnis;
    while (q.next()) {
        const QString name = q.value(0).toString();
        // When a field name occurs more than once, the first row in the given order wins.
        if (!ergebnis.contains(name))
            ergebnis.insert(
                name, {textOderNichts(q.value(1)), textOderNichts(q.value(2)), textOderNichts(q.value(3))});
    }
    return ergebnis;
}

// Runs `schritte` on the shared connection in one write transaction.
Ergebnis<> inTransaktion(const std::function<Ergebnis<>(QSqlQuery&)>& schritte) {
    if (!Kontext().DBVerbunden)
        return Fehlschlag(QStringLiteral("No database connection."));
    QSqlDatabase db = DB();
    QSqlQuery q(db);
    // All steps share the one query `q`, so a step that reads must finish it before reusing it.
    return InTransaktion(db, [&] { return schritte(q); });
}

} // namespace

bool SpracheGueltig(const QString& sprache) {
    // Exactly two capital letters, such as "DE"; "de" or "DEU" are refused.
    static const QRegularExpression muster(QStringLiteral("^[A-Z]{2}$"));
    return muster.match(sprache).hasMatch();
}

QHash<QString, Beschriftung> LabelBeschriftungen(const QString& formular, const QString& sprache) {
    return nachName(QStringLiteral("tblLabelUebersetzung"), formular, sprache, QStringLiteral("Feldname"));
}

QHash<QString, Beschriftung> BarBeschriftungen(const QString& formular, const QString& sprache) {
    return nachName(QStringLiteral("tblLabelUebersetzungBar"), formular, sprache, QStringLiteral("POS"));
}

QList<Beschriftung> TabBeschriftungen(const QString& formular, const QString& tabStreifen,
                                      const QString& sprache) {
    QList<Beschriftung> ergebnis;
    QSqlQuery q;
    if (!SpracheGueltig(sprache) ||
        !lesen(q,
               QStringLiteral("SELECT ") + spalten(sprache) +
                   QStringLiteral(" FROM tblLabelUebersetzungSSTab WHERE FormularName = ? AND SSTab = ? "
                                  "ORDER BY TabIndex"),
               {formular, tabStreifen}))
        return ergebnis;
    while (q.next())
        ergebnis.append({textOderNichts(q.value(0)), textOderNichts(q.value(1)), textOderNichts(q.value(2))});
    return ergebnis;
}

QList<Listenkopf> Listenkoepfe(const QString& formular, const QString& liste, const QString& sprache) {
    QList<Listenkopf> ergebnis;
    QSqlQuery q;
    if (!SpracheGueltig(sprache) ||
        !lesen(q,
               QStringLiteral("SELECT Index1, ") + sprache +
                   QStringLiteral(", Width FROM tblLabelUebersetzungListView WHERE FormularName = ? AND "
                                  "ListView = ? ORDER BY Index1"),
               {formular, liste}))
        return ergebnis;
    while (q.next()) {
        Listenkopf k;
        k.index = q.value(0).toInt();
        k.text = textOderNichts(q.value(1));
        // The width is only set from a non-Null cell, so a header without a stored width leaves
        // the Listenkopf default in place.
        if (!q.value(2).isNull())
            k.breite = q.value(2).toDouble();
        ergebnis.append(k);
    }
    return ergebnis;
}

Ergebnis<> SpaltenbreitenSpeichern(const QString& formular, const QString& liste,
                                   const QList<std::pair<QString, double>>& koepfe) {
    return inTransaktion([&](QSqlQuery& q) {
        Ergebnis<> ok = AbfrageAusfuehren(q,
                                          QStringLiteral("SELECT Index1 FROM tblLabelUebersetzungListView WHERE "
                                                         "FormularName = ? AND ListView = ?"),
                                          {formular, liste});
        QList<int> vorhanden;
        // A failed lookup leaves the list empty and ok false, so the loop below writes nothing and
        // the failure is returned.
        while (ok && q.next())
            vorhanden.append(q.value(0).toInt());
        q.finish();
        for (int i = 0; ok && i < koepfe.size(); ++i) {
            // Indexes are 1-based: the first header is Index1 = 1.
            const int index = i + 1;
            // Widths are stored rounded to whole numbers, 87.6 as 88.
            const double breite = qRound(koepfe[i].second);
            // With no rows yet, every header is inserted with its German caption; otherwise only
            // widths of indexes already stored are updated, so three headers against stored
            // indexes 1 and 2 update 1 and 2 and leave 3 out.
            if (vorhanden.isEmpty())
                ok = AbfrageAusfuehren(
                    q,
                    QStringLiteral("INSERT INTO tblLabelUebersetzungListView (FormularName, "
                                   "ListView, Index1, DE, Width) VALUES (?, ?, ?, ?, ?)"),
                    {formular, liste, index, koepfe[i].first, breite});
            else if (vorhanden.contains(index))
                ok = AbfrageAusfuehren(
                    q,
                    QStringLiteral("UPDATE tblLabelUebersetzungListView SET Width = ? WHERE "
                                   "FormularName = ? AND ListView = ? AND Index1 = ?"),
                    {breite, formular, liste, index});
        }
        return ok;
    });
}

std::optional<QString> FormularTitelLesen(const QString& formular, const QString& sprache) {
    QSqlQuery q;
    if (!SpracheGueltig(sprache) || !lesen(q,
                                           QStringLiteral("SELECT ") + sprache +
                                               QStringLiteral(" FROM tblFormularName WHERE Formularname = ?"),
                                           {formular}))
        return std::nullopt;
    // With a valid language but no row for the form, a fixed placeholder text comes back instead
    // of no value.
    if (!q.next())
        return QStringLiteral("No Entry in Database");
    // Trimmed, so padding stored around the title does not reach the caller.
    return q.value(0).toString().trimmed();
}

Ergebnis<> BeschriftungenSpeichern(const QString& formular, const QList<ErfassteBeschriftung>& felder,
                                   const QList<ErfassterTab>& tabs) {
    return inTransaktion([&](QSqlQuery& q) {
        // Only the German columns are filled; the first failing insert ends the save.
        for (const auto& f : felder)
            if (Ergebnis<> ok = AbfrageAusfuehren(q,
                                                  QStringLiteral("INSERT INTO tblLabelUebersetzung (FormularName, "
                                                                 "Feldname, DE) VALUES (?, ?, ?)"),
                                                  {formular, f.feldname, f.text});
                !ok)
                return ok;
        for (const auto& t : tabs)
            if (Ergebnis<> ok = AbfrageAusfuehren(q,
                                                  QStringLiteral("INSERT INTO tblLabelUebersetzungSSTab (FormularName, "
                                                                 "SSTab, TabIndex, DE, ToolTipTextDE, ToolTipTitelDE) "
                                                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                                                  {formular, t.tabStreifen, t.tabIndex, t.text, t.tipp, t.tippTitel});
                !ok)
                return ok;
        // Reached only when every field and tab row went in.
        return Ergebnis<>();
    });
}
