#pragma once

#include "app/Ergebnis.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The captions of the windows in the interface languages, read from the tables by window and control
// name. A Null column is absent (std::nullopt): the control then keeps the text it has.

struct Beschriftung {
    std::optional<QString> text;
    std::optional<QString> tipp;
    std::optional<QString> tippTitel;
};

// Is `sprache` a language code whose columns may be named in a query ("DE", "GB")?
bool SpracheGueltig(const QString& sprache);

// Single controls of a window, by Feldname (first row wins).
QHash<QString, Beschriftung> LabelBeschriftungen(const QString& formular, const QString& sprache);
// Command-bar buttons and menu items of a window, by key.
QHash<QString, Beschriftung> BarBeschriftungen(const QString& formular, const QString& sprache);
// The tabs of one tab strip, in ascending TabIndex.
QList<Beschriftung> TabBeschriftungen(const QString& formular, const QString& tabStreifen,
                                      const QString& sprache);

struct Listenkopf {
    int index = 0; // 1-based
    std::optional<QString> text;
    std::optional<double> breite; // twips
};
// Column headers of one list view, in ascending Index1.
QList<Listenkopf> Listenkoepfe(const QString& formular, const QString& liste, const QString& sprache);
// Stores the widths: rows are created (with the German header texts) when the list has none yet, else
// each column's row gets its width. All in one transaction.
Ergebnis<> SpaltenbreitenSpeichern(const QString& formular, const QString& liste,
                                   const QList<std::pair<QString, double>>& koepfe);

// The window title in `sprache`; std::nullopt without database; "No Entry in Database" without row.
std::optional<QString> FormularTitelLesen(const QString& formular, const QString& sprache);

// Developer operation: adds rows with the current German captions (always adds, as documented).
struct ErfassteBeschriftung {
    QString feldname;
    QString text;
};
struct ErfassterTab {
    QString tabStreifen;
    int tabIndex = 0;
    QString text;
    QString tipp;
    QString tippTitel;
};
Ergebnis<> BeschriftungenSpeichern(const QString& formular, const QList<ErfassteBeschriftung>& felder,
                                   const QList<ErfassterTab>& tabs);
