#pragma once

#include <QString>

class QWidget;
class Listenansicht;

// Translation of the windows by control names and the caption tables of the database. Without database,
// or without a row, a control keeps the text it has.

// Captions, tips, command-bar entries, tabs and list headers of one window in language `sprache`.
// Labels and text fields are looked up only as control-array members ("lblDaten(3)"); buttons, check
// boxes, frames and option buttons ("opt…") under their plain name.
void FormularUebersetzen(QWidget* fenster, const QString& sprache);
// The window title in the interface language; "No Entry in Database" when the table has no row; the
// window's current title when there is no database.
QString FormularTitel(QWidget* fenster);
// Header texts (interface language) and widths of one list view.
void ListenkoepfeSetzen(QWidget* fenster, Listenansicht* liste);
// Stores the current widths of one list view for the next run.
void SpaltenbreitenSichern(QWidget* fenster, Listenansicht* liste);
// Developer operation: records the window's current German captions into the tables (always adds rows).
// Returns the number of rows added, −1 on a database error.
int BeschriftungenErfassen(QWidget* fenster);
