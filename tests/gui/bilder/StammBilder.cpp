// Pictures of the filled master-data windows for a person to look at.
#include "Bildfixture.h"

#include "gui/masterdata/frmAdressen.h"
#include "gui/masterdata/frmBanken.h"
#include "gui/masterdata/frmKontakte.h"
#include "gui/masterdata/frmTextbausteine.h"
#include "gui/masterdata/frmZahlungsbedingungen.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/modFormular.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QTabWidget>

namespace {

// Adds to the picture fixture one helper that fills the same address block in any Stammfenster.
class BildschirmfotoTest : public BildTest {
protected:
    // Fills txtDaten 1 to 9 in order with name, department, street, postcode, city, two telephone
    // numbers, e-mail and web address, and sets the lists cmbAnreden and cmbLaender by code;
    // fields 10 to 12 are left to the caller.
    static void person(Stammfenster* f, const QString& name) {
        control<Auswahlliste>(f, "cmbAnreden")->setCode(QStringLiteral("3"));
        tippen(txtDaten(f, 1), name);
        tippen(txtDaten(f, 2), QStringLiteral("Abteilung Rechnungswesen"));
        tippen(txtDaten(f, 3), QStringLiteral("Friedrichstraße 123"));
        control<Auswahlliste>(f, "cmbLaender")->setCode(QStringLiteral("DE"));
        tippen(txtDaten(f, 4), QStringLiteral("10117"));
        tippen(txtDaten(f, 5), QStringLiteral("Berlin"));
        tippen(txtDaten(f, 6), QStringLiteral("+49 30 1234567"));
        tippen(txtDaten(f, 7), QStringLiteral("+49 30 1234568"));
        tippen(txtDaten(f, 8), QStringLiteral("rechnung@muster-software.example"));
        tippen(txtDaten(f, 9), QStringLiteral("https://www.muster-software.example"));
    }
};

// The windows are filled and saved one after another; then the address window a is pictured on
// further tabs, with a new "K" record and in English, so the order of the steps decides what each
// picture shows.
TEST_F(BildschirmfotoTest, AlleFensterGefuellt) {
    frmAdressen* a = frmAdressen::Oeffnen(QStringLiteral("M"));
    person(a, QStringLiteral("Muster Software GmbH"));
    control<Auswahlliste>(a, "cmbSprache")->setCode(QStringLiteral("DE"));
    tippen(txtDaten(a, 11), QStringLiteral("04011000-1234512345-06"));
    tippen(txtDaten(a, 12), QStringLiteral("DE123456789"));
    tippen(txtDaten(a, 10), QStringLiteral("Sender of every invoice"));
    druecken(a, "btnSave");
    foto(a, QStringLiteral("frmAdressen_M_1"));

    // Contacts, banks and payment terms are each opened with 1 and "M", the same "M" under which
    // the address was saved above.
    frmKontakte* k = frmKontakte::Oeffnen(1, QStringLiteral("M"));
    person(k, QStringLiteral("Erika Mustermann"));
    tippen(txtDaten(k, 10), QStringLiteral("Ansprechpartnerin für alle Rechnungsfragen"));
    druecken(k, "btnSave");
    foto(k, QStringLiteral("frmKontakte"));

    frmBanken* b = frmBanken::Oeffnen(1, QStringLiteral("M"));
    tippen(txtDaten(b, 0), QStringLiteral("DE02 1001 0010 0006 8201 01"));
    tippen(txtDaten(b, 1), QStringLiteral("Postbank Berlin"));
    tippen(txtDaten(b, 2), QStringLiteral("PBNKDEFF"));
    tippen(txtDaten(b, 3), QStringLiteral("Muster Software GmbH"));
    control<QCheckBox>(b, "chkStandardKontoJN")->setChecked(true);
    druecken(b, "btnSave");
    foto(b, QStringLiteral("frmBanken"));

    frmZahlungsbedingungen* z = frmZahlungsbedingungen::Oeffnen(1, QStringLiteral("M"));
    tippen(txtDaten(z, 0), QStringLiteral("Zahlbar innerhalb von 14 Tagen ohne Abzug"));
    druecken(z, "btnSave");
    druecken(z, "btnSave");
    foto(z, QStringLiteral("frmZahlungsbedingungen"));

    frmTextbausteine* t = frmTextbausteine::AlsAuswahl(true);
    tippen(txtDaten(t, 0),
           QStringLiteral("Leistungszeitraum: 01.01. bis 31.01.\nVielen Dank für Ihren Auftrag."));
    druecken(t, "btnSave");
    foto(t, QStringLiteral("frmTextbausteine"));

    // Tabs 1, 2 and 4 are pictured, and each file name carries the index plus one, so index 4
    // gives frmAdressen_M_5 and index 3 gets no picture.
    control<QTabWidget>(a, "ssTab")->setCurrentIndex(1);
    foto(a, QStringLiteral("frmAdressen_M_2"));
    control<QTabWidget>(a, "ssTab")->setCurrentIndex(2);
    foto(a, QStringLiteral("frmAdressen_M_3"));
    control<QTabWidget>(a, "ssTab")->setCurrentIndex(4);
    foto(a, QStringLiteral("frmAdressen_M_5"));
    // The result of Oeffnen is not kept here or below; the pictures go on being taken of a and k.
    frmAdressen::Oeffnen(QStringLiteral("K"));
    // btnNew starts an empty record before the second address is filled through person and saved.
    druecken(a, "btnNew");
    person(a, QStringLiteral("Stadtverwaltung Musterhausen"));
    tippen(txtDaten(a, 11), QStringLiteral("09162000-00001-12")); // the electronic address follows it
    druecken(a, "btnSave");
    foto(a, QStringLiteral("frmAdressen_K_1"));
    // The language is switched before the three windows are reopened, so each picture after it
    // carries the suffix _GB.
    Kontext().Sprache = QStringLiteral("GB");
    frmAdressen::Oeffnen(QStringLiteral("K"));
    foto(a, QStringLiteral("frmAdressen_K_1_GB"));
    frmAdressen::Oeffnen(QStringLiteral("M"));
    foto(a, QStringLiteral("frmAdressen_M_1_GB"));
    frmKontakte::Oeffnen(1, QStringLiteral("M"));
    foto(k, QStringLiteral("frmKontakte_GB"));
}

} // namespace
