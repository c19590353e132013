/*
 * Shares the field table, control-to-column mapping, picker setup and button wiring of the address
 * and contact windows. PersonenFelder supplies the table that PersonenZuordnung turns into
 * mappings. PersonenKnoepfe connects the postcode, e-mail and web fields to OrtNachschlagen, a
 * caller-given action and WebOeffnen.
 */
#include "gui/masterdata/Adresshelfer.h"

#include "app/AnwendungsKontext.h"
#include "db/modDatenFelder.h"
#include "editor/Listenfueller.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/TextFeld.h"
#include "masterdata/Webadressen.h"

const QList<PersonenFeld>& PersonenFelder() {
    // Built once on first call; Name1, Strasse, PLZ, Ort and EMail are required.
    static const QList<PersonenFeld> felder = {
        {1, QStringLiteral("Name1"), QStringLiteral("Name:"), true},
        {2, QStringLiteral("Namenszusatz"), QStringLiteral("Namenszusatz:")},
        {3, QStringLiteral("Strasse"), QStringLiteral("Strasse:"), true},
        {4, QStringLiteral("PLZ"), QStringLiteral("PLZ:"), true},
        {5, QStringLiteral("Ort"), QStringLiteral("Ort:"), true},
        {6, QStringLiteral("Telefon1"), QStringLiteral("Telefon1:")},
        {7, QStringLiteral("Telefon2"), QStringLiteral("Telefon2:")},
        {8, QStringLiteral("EMail"), QStringLiteral("E-Mail:"), true},
        {9, QStringLiteral("Internet"), QStringLiteral("Internet:")}};
    return felder;
}

QList<Personenzuordnung> PersonenZuordnung(const QList<PersonenFeld>& felder,
                                           std::span<TextFeld* const> txtDaten, Auswahlliste* anreden,
                                           Auswahlliste* laender) {
    QList<Personenzuordnung> z;
    for (const PersonenFeld& f : felder) {
        // txtDaten is indexed by nr, so it needs an entry at every nr in felder: at least 10 for
        // PersonenFelder().
        z << Personenzuordnung{txtDaten[f.nr], f.spalte, f.pflicht};
        // Example with PersonenFelder(): Name1, Namenszusatz, Strasse, PLZ, Ort, then AnredeID and
        // LandID, then Telefon1 onward.
        if (f.nr == 5)
            z << Personenzuordnung{anreden, QStringLiteral("AnredeID"), true}
              << Personenzuordnung{laender, QStringLiteral("LandID"), true};
    }
    return z;
}

void PersonenKnoepfe(QWidget* fenster, const Auswahlliste* laender, TextFeld* plz, TextFeld* ort,
                     TextFeld* email, TextFeld* web, const std::function<void()>& emailAktion) {
    // The lambdas capture the pointers by value, and fenster is the connection context, so the
    // connections end when fenster is destroyed.
    QObject::connect(plz, &TextFeld::fokusVerloren, fenster, [=] { OrtNachschlagen(laender, plz, ort); });
    email->setSeitenknopf(true, QStringLiteral("@"));
    email->setEigeneSeitenaktion(true);
    QObject::connect(email, &TextFeld::seitenknopfGeklickt, fenster, emailAktion);
    web->setSeitenknopf(true, QStringLiteral("»"));
    web->setEigeneSeitenaktion(true);
    QObject::connect(web, &TextFeld::seitenknopfGeklickt, fenster, [=] { WebOeffnen(fenster, web->text()); });
}

void KarteFuerAdresse(const TextFeld* strasse, const TextFeld* plz, const TextFeld* ort) {
    UrlOeffnen(KartenUrl(strasse->text(), plz->text(), ort->text()));
}

void PersonenPickerFuellen(Auswahlliste* anreden, Auswahlliste* laender, Auswahlliste* sprachen) {
    anreden->fuellen(AnredenListe());
    laender->fuellen(LaenderListe().daten);
    // The language picker is optional; without it only salutations and countries are filled.
    if (sprachen)
        sprachen->fuellen(SprachenListe().daten);
}

void PickerBeschriften(Auswahlliste* anreden, Auswahlliste* laender, Auswahlliste* sprachen) {
    // Any language other than DE gets English captions.
    const bool de = Kontext().Sprache == QLatin1String("DE");
    anreden->setBeschriftung(de ? QStringLiteral("Anrede:") : QStringLiteral("Salutation:"));
    laender->setBeschriftung(de ? QStringLiteral("Land:") : QStringLiteral("Country:"));
    if (sprachen)
        sprachen->setBeschriftung(de ? QStringLiteral("Sprache:") : QStringLiteral("Language:"));
}

void OrtNachschlagen(const Auswahlliste* laender, const TextFeld* plz, TextFeld* ort) {
    // The country used is the one chosen in laender at the moment the postcode field is left.
    if (plz->text().isEmpty())
        return;
    ort->setText(OrtZurPLZ(laender->Code(), plz->text()).toString());
}

void UrlOeffnen(const QUrl& url) {
    // Invalid or empty URLs are ignored without a message.
    if (url.isValid() && !url.isEmpty())
        AdresseOeffnen(url);
}

void WebOeffnen(QWidget* fenster, const QString& text) {
    if (WebBrauchbar(text))
        UrlOeffnen(WebUrl(text));
    else
        MeldungZeigen(fenster, 77, QMessageBox::Information);
}
