#pragma once

// Shared by the master-data window tests: a fresh SQLite database, answered message boxes and a few
// helpers to type into fields and press tool-bar buttons.
#include "DbTesthilfe.h"

#include "app/AnwendungsKontext.h"
#include "db/Datenbank.h"
#include "db/modMeldungen.h"
#include "gui/masterdata/Stammfenster.h"
#include "gui/ui/Befehlsleiste.h"
#include "gui/ui/Dialoge.h"
#include "gui/ui/TextFeld.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings go to a folder of the test, never to the user's own.
        ASSERT_TRUE(einstellungen.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
        t = std::make_unique<TestDatenbank>(Backend::SQLite);
        ASSERT_TRUE(t->ok()) << t->fehler().toStdString();
        antwort = QMessageBox::Yes;
        DialogAntwortenSetzen({[this](const BoxAnfrage&) { return antwort; },
                               [this](const DateiAnfrage&) { return dateiAntwort; },
                               [](const QUrl&) { return true; }});
        GezeigteBoxen().clear();
        GeoeffneteAdressen().clear();
    }
    void TearDown() override {
        // Pop-ups of the windows are top-level widgets too and go with their window.
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Stammfenster*>(w))
                fenster << w;
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        DialogAntwortenLoeschen();
        t.reset();
        Kontext().Sprache = QStringLiteral("DE");
    }

    // A control of a window by its object name, as the designed control is called ("cmbAnreden",
    // "optDB(1)").
    template <typename T = TextFeld> static T* control(const QWidget* f, const QString& name) {
        T* w = f->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    template <typename T = TextFeld> static T* control(const QWidget* f, const char* name) {
        return control<T>(f, QString::fromLatin1(name));
    }
    // A member of a designed control array: txtDaten(f, 3) is "txtDaten(3)".
    template <typename T = TextFeld> static T* control(const QWidget* f, const char* array, int i) {
        return control<T>(f, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
    }
    static TextFeld* txtDaten(const QWidget* f, int i) { return control(f, "txtDaten", i); }
    static TextFeld* txtSuche(const QWidget* f) { return control(f, "txtSuche", 0); }
    static TextFeld* txtStatus(const QWidget* f, int i) { return control(f, "txtStatus", i); }

    static void tippen(TextFeld* feld, const QString& text) { feld->setText(text); }
    static QAction* befehl(const Stammfenster* f, const char* schluessel) {
        return control<Befehlsleiste>(f, "fnBar")->aktion(QLatin1String(schluessel));
    }
    static void druecken(Stammfenster* f, const char* schluessel) {
        QAction* a = befehl(f, schluessel);
        ASSERT_NE(a, nullptr) << schluessel;
        a->trigger();
    }
    // The text of the last message box, and how many were shown.
    static QString letzteBox() { return GezeigteBoxen().isEmpty() ? QString() : GezeigteBoxen().last().text; }
    static QMessageBox::Icon letztesSymbol() {
        return GezeigteBoxen().isEmpty() ? QMessageBox::NoIcon : GezeigteBoxen().last().symbol;
    }
    QVariant wert(const QString& sql, const QVariantList& werte = {}) const {
        QSqlQuery q(DB());
        if (!AbfrageAusfuehren(q, sql, werte) || !q.next())
            return {};
        return q.value(0);
    }
    int anzahl(const QString& tabelle) const {
        return wert(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle).toInt();
    }

    QTemporaryDir einstellungen;
    std::unique_ptr<TestDatenbank> t;
    QMessageBox::StandardButton antwort = QMessageBox::Yes;
    QString dateiAntwort;
};
