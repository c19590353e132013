#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <span>

class Auswahlliste;
class QWidget;
class TextFeld;

// What the address and contact windows share: their pickers, the postcode lookup, the map and web
// buttons, and the hook through which the e-mail window is opened once there is one.

// A text field of the address and contact windows: its number in their txtDaten arrays, the column it
// shows, its caption and whether a save needs it filled.
struct PersonenFeld {
    int nr;
    QString spalte;
    QString beschriftung;
    bool pflicht = false;
};
// Fields 1 to 9, the same in both windows; each adds its remarks (10) and its own fields.
const QList<PersonenFeld>& PersonenFelder();

// A control of a person window and the column it is mapped onto.
struct Personenzuordnung {
    QWidget* control;
    QString spalte;
    bool pflicht;
};
// The mapping of a person window's fields `felder` (txtDaten by number) and its salutation and country
// pickers, in the order the required-field check goes through them: the pickers after the city.
QList<Personenzuordnung> PersonenZuordnung(const QList<PersonenFeld>& felder,
                                           std::span<TextFeld* const> txtDaten, Auswahlliste* anreden,
                                           Auswahlliste* laender);
// The buttons of the person fields: leaving a non-empty postcode looks up the city, the web field's
// button opens its address, and the e-mail field gets an "@" button that runs `emailAktion`.
void PersonenKnoepfe(QWidget* fenster, const Auswahlliste* laender, TextFeld* plz, TextFeld* ort,
                     TextFeld* email, TextFeld* web, const std::function<void()>& emailAktion);
// The map button: the route page for the street, postcode and city typed.
void KarteFuerAdresse(const TextFeld* strasse, const TextFeld* plz, const TextFeld* ort);

// Salutations from the database, countries and (when given) languages from the fixed lists.
void PersonenPickerFuellen(Auswahlliste* anreden, Auswahlliste* laender, Auswahlliste* sprachen = nullptr);
// Captions of the pickers in the interface language (their names are no array members, so the caption
// tables do not reach them).
void PickerBeschriften(Auswahlliste* anreden, Auswahlliste* laender, Auswahlliste* sprachen = nullptr);
// Leaving a non-empty postcode field: the city becomes the town of the postcode in the chosen country,
// or empty when none is known.
void OrtNachschlagen(const Auswahlliste* laender, const TextFeld* plz, TextFeld* ort);
// Opens a web, map or mailto address with the system's default handler.
void UrlOeffnen(const QUrl& url);
// The web field's button: opens the address, or message 77.
void WebOeffnen(QWidget* fenster, const QString& text);

