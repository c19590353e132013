#pragma once

// The editor on a fresh sample database (sender, customers with contacts, bank account, payment terms;
// or an empty one), settings in a temporary folder, every box and dialog answered by the test.
#include "DbTesthilfe.h"
#include "app/AnwendungsKontext.h"
#include "app/Einstellungen.h"
#include "db/modMeldungen.h"
#include "db/Datenbank.h"
#include "db/ProgrammDatenbank.h"
#include "db/Schema.h"
#include "gui/editor/frmXRechnung.h"
#include "gui/ui/Auswahlliste.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/Listenansicht.h"
#include "gui/ui/TextFeld.h"
#include "invoice/CiiSchreiber.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

class EditorTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_einstellungen.isValid() && m_ordner.isValid() && m_ausgabe.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_einstellungen.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_einstellungen.path());
        AnwendungsKontext& k = Kontext();
        k.startwerteSetzen();
        k.AnwenderName = QStringLiteral("tester");
        k.Sprache = QStringLiteral("DE");
        k.Zahlen = Zahlenformat::deutsch();
        k.WaehrungsFormat = QStringLiteral("#,##0.00 ") + QChar(0x20AC);
        k.SQLConnect = false;
        k.Datenbankverbindung = QStringLiteral("Datenbankverbindung");
        k.DBFile = m_ordner.filePath(QStringLiteral("Daten.sqlite"));
        QString fehler;
        ASSERT_TRUE(erfolgreich(LokaleDatenbankAnlegen(k.DBFile, mitBeispieldaten), &fehler))
            << fehler.toStdString();
        ASSERT_TRUE(erfolgreich(DatenbankOeffnen(), &fehler)) << fehler.toStdString();
        Einstellungen().Schreiben(QStringLiteral("LW"), m_ausgabe.path());
        antworten(QMessageBox::Yes);
        f = std::make_unique<frmXRechnung>();
        f->Aufruf();
        QApplication::processEvents();
    }
    void TearDown() override {
        f.reset();
        DialogAntwortenLoeschen();
        GezeigteBoxen().clear();
        DatenbankSchliessen();
        Kontext().Sprache = QStringLiteral("DE");
    }

    // Every question answered with `antwort`; file dialogs with `datei`.
    void antworten(QMessageBox::StandardButton antwort, const QString& datei = QString()) {
        DialogAntwortenSetzen({[antwort](const BoxAnfrage&) { return antwort; },
                               [datei](const DateiAnfrage&) { return datei; },
                               [](const QUrl&) { return true; }});
    }

    template <typename T = TextFeld> T* feld(const QString& name) const {
        T* w = f->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    TextFeld* feld(const char* array, int i) const {
        return feld(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
    }
    Auswahlliste* liste(const char* array, int i) const {
        return feld<Auswahlliste>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
    }
    Listenansicht* lv(const char* name) const { return feld<Listenansicht>(QLatin1String(name)); }
    void klick(const char* knopf) { feld<QPushButton>(QLatin1String(knopf))->click(); }

    // What a user does: type into the field (replacing its text), press Enter in it.
    static void tippen(TextFeld* t, const QString& text) {
        t->zeile()->selectAll();
        t->zeile()->insert(text);
    }
    static void enter(TextFeld* t) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(t->zeile(), &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(t->zeile(), &los);
    }
    // The user picks row `zeile` of a pick list.
    static void waehlen(Auswahlliste* a, int zeile) {
        a->setListIndex(zeile);
        emit a->gewaehlt(zeile);
    }
    // A position as typed; with a unit code that unit is chosen first.
    void position(const char* artikel, const char* text, const char* menge, const char* preis,
                  const char* satz, bool perEnter = false, const char* einheit = nullptr) {
        if (einheit)
            liste("txtPos", 5)->setCode(QLatin1String(einheit));
        tippen(feld("txtPos", 0), QString::fromUtf8(artikel));
        tippen(feld("txtPos", 1), QString::fromUtf8(text));
        tippen(feld("txtPos", 2), QString::fromUtf8(menge));
        tippen(feld("txtPos", 3), QString::fromUtf8(preis));
        liste("txtPos", 4)->setCode(QString::fromUtf8(satz));
        if (perEnter)
            enter(feld("txtPos", 4));
        else
            klick("btnArtikel");
    }
    // The sample delivery note as the invoice's attachment.
    void lieferscheinAnhaengen() {
        tippen(feld("txtAnlage", 0),
               QStringLiteral(KELNO_SOURCE_DIR "/tests/core/invoice/daten/Lieferschein.pdf"));
        klick("btnAnlage");
    }
    // Texts of the boxes shown so far that carry message `nr`.
    int boxenMit(int nr) const {
        int n = 0;
        for (const BoxAnfrage& b : GezeigteBoxen())
            n += b.text.startsWith(Meldung(nr)) ? 1 : 0;
        return n;
    }
    QVariant wert(const QString& sql, const QVariantList& werte = {}) {
        QSqlQuery q(DB());
        q.prepare(sql);
        for (const auto& w : werte)
            q.addBindValue(w);
        EXPECT_TRUE(q.exec()) << sql.toStdString();
        return q.next() ? q.value(0) : QVariant();
    }

    // A fixture that enters its own master data sets this to false in its constructor.
    bool mitBeispieldaten = true;
    QTemporaryDir m_einstellungen, m_ordner, m_ausgabe;
    std::unique_ptr<frmXRechnung> f;
};
