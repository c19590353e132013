#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// A banded report as plain values: sections in a fixed order, each with its controls. All positions
// and sizes are in twips (1/1440 inch), relative to the section's top left corner at the left margin.

enum class ElementArt { Bezeichnung, Textfeld, Funktion, Form, Linie, Bild };
enum class Ausrichtung { Links = 0, Rechts = 1, Mitte = 2 };
// Aggregates of a function control over the detail rows (the numbers are those of the layout table).
enum class Funktionsart {
    Summe = 0,
    Mittelwert = 1,
    Minimum = 2,
    Maximum = 3,
    Zeilen = 4,
    Werte = 5,
    Standardabweichung = 6,
    Standardfehler = 7
};

struct Schrift {
    QString name = QStringLiteral("DejaVu Sans");
    double groesse = 9; // points
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
};

struct Berichtselement {
    QString name;
    ElementArt art = ElementArt::Bezeichnung;
    QString text;   // a label's caption; "%p" and "%P" stand for the page and the page count
    QString feld;   // text boxes and functions: the column of the row set
    QString format; // number pattern for numbers ("#,##0.00 €"); dates are shown as dd.mm.yyyy
    QRectF rahmen;
    Schrift schrift;
    QColor vordergrund = Qt::black;
    std::optional<QColor> hintergrund; // none: transparent
    Ausrichtung ausrichtung = Ausrichtung::Links;
    bool kannWachsen = false; // grows downwards with a text that needs more lines
    bool sichtbar = true;
    bool umrandet = false;
    int formArt = 0; // shapes: 0 rectangle, 1 square, 2 oval, 3 circle, 4/5 rounded
    Funktionsart funktion = Funktionsart::Summe;
    // Set directly after the text of the element before it on the same line, one blank apart (the
    // parts of the page number line), whatever its own left position.
    bool folgt = false;
};

struct Berichtsabschnitt {
    QString name;
    double hoehe = 0;
    bool sichtbar = true;
    bool zusammenhalten = false;
    int seitenumbruch = 0; // 0 none, 1 before, 2 after, 3 before and after

    QList<Berichtselement> elemente;

    Berichtselement* element(const QString& name);
    const Berichtselement* element(const QString& name) const;
};

// The sections in their fixed order; a layout always has all five (possibly empty and invisible).
namespace Abschnitt {
inline const QString Berichtskopf = QStringLiteral("Berichtskopf");
inline const QString Seitenkopf = QStringLiteral("Seitenkopf");
inline const QString Detail = QStringLiteral("Bereich1");
inline const QString Seitenfuss = QStringLiteral("Seitenfuss");
inline const QString Berichtsfuss = QStringLiteral("Berichtsfuss");
} // namespace Abschnitt

struct Berichtslayout {
    QString name;
    QString titel;
    double breite = 0;   // width of the printed area
    int ausrichtung = 1; // 0 default, 1 portrait, 2 landscape
    QMarginsF raender;   // page margins
    QList<Berichtsabschnitt> abschnitte;

    Berichtsabschnitt* abschnitt(const QString& name);
    const Berichtsabschnitt* abschnitt(const QString& name) const;
};

// The names of the invoice report for the local database and for a server.
QString RechnungsberichtName(bool server);

// The designed invoice report (German captions): report header with heading, logo, sender line, the
// address field and the date; page header with invoice number, Leitweg-ID, references, the page line and
// the column captions; one block per position; the buyer's contact in the page footer; the totals, the
// payment terms, the due date and the remark in the report footer.
Berichtslayout RechnungsLayout(const QString& berichtName);

// One row of the layout table: column name (lower case) → value. Null columns are left out.
struct LayoutZeile {
    QString control;
    QHash<QString, QVariant> werte;
};

// Applies the rows of one section to the layout, for interface language `sprache` (the caption column).
// Controls whose names end in "Text" are filled at run time and skipped. Only the first control of a
// run that finds a row sets the report's width, orientation, margins and title (`berichtGesetzt`
// records that). A missing, Null or unusable value leaves that property as designed.
void LayoutZeilenAnwenden(Berichtslayout& layout, const QString& abschnitt, const QList<LayoutZeile>& zeilen,
                          const QString& sprache, bool& berichtGesetzt);

// For any interface language but German: reads the rows of the report from kelno_Berichte, section by
// section, and applies them. A missing table, a failed query or a report without rows changes nothing;
// the caller sees no failure.
void BerichtLayoutLaden(Berichtslayout& layout, const QString& sprache, QSqlDatabase db);
