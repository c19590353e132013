#include "gui/masterdata/Adresshelfer.h"

#include "app/AnwendungsKontext.h"
#include "db/modDatenFelder.h"
#include "editor/Listenfueller.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Dialoge.h"
#include "masterdata/modStammdaten.h"

namespace {

EmailOeffner& oeffner() {
    static EmailOeffner o;
    return o;
}

} // namespace

void PersonenPickerFuellen(Auswahlliste* anreden, Auswahlliste* laender, Auswahlliste* sprachen) {
    anreden->fuellen(AnredenListe());
    laender->fuellen(LaenderListe().daten);
    if (sprachen)
        sprachen->fuellen(SprachenListe().daten);
}

void PickerBeschriften(Auswahlliste* anreden, Auswahlliste* laender, Auswahlliste* sprachen) {
    const bool de = Kontext().Sprache == QLatin1String("DE");
    anreden->setBeschriftung(de ? QStringLiteral("Anrede:") : QStringLiteral("Salutation:"));
    laender->setBeschriftung(de ? QStringLiteral("Land:") : QStringLiteral("Country:"));
    if (sprachen)
        sprachen->setBeschriftung(de ? QStringLiteral("Sprache:") : QStringLiteral("Language:"));
}

void CodeSetzen(Auswahlliste* liste, const QString& code) {
    liste->setListIndex(-1);
    liste->setText(QString());
    if (!code.isEmpty())
        liste->setCode(code);
}

QString GewaehlterCode(const Auswahlliste* liste) {
    return liste->ListIndex() >= 0 ? liste->Code() : QString();
}

void OrtNachschlagen(const Auswahlliste* laender, const TextFeld* plz, TextFeld* ort) {
    if (plz->text().isEmpty())
        return;
    ort->setText(OrtZurPLZ(GewaehlterCode(laender), plz->text()).toString());
}

void UrlOeffnen(const QUrl& url) {
    if (url.isValid() && !url.isEmpty())
        AdresseOeffnen(url);
}

void WebOeffnen(QWidget* fenster, const QString& text) {
    if (WebBrauchbar(text))
        UrlOeffnen(WebUrl(text));
    else
        MeldungZeigen(fenster, 77, QMessageBox::Information);
}

void EmailFensterSetzen(EmailOeffner o) {
    oeffner() = std::move(o);
}

const EmailOeffner& EmailFenster() {
    return oeffner();
}
