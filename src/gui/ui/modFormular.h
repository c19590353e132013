#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

class QApplication;
class QWidget;
class TextFeld;

// How every child window is opened and how its controls look.

// Application-wide look: the style with red check marks, balloon-like tips, the Verdana font (with a
// fallback where it is missing). Called once at start.
void StilEinrichten(QApplication& anwendung);

// Prepares and shows a child window: as a child of the main window's MDI area when there is one (else
// as a window of its own), placed slightly above and left of the centre, styled, translated into the
// interface language and titled from the database. The window's objectName is its designed name
// ("frmXRechnung"); it is marked as a window of its own for the translation.
void FormularStart(QWidget* fenster);
// Applies the style table to all controls of the window.
void SteuerelementeGestalten(QWidget* fenster);
// The window position FormularStart chooses, in pixels, within an area of the given size.
QPoint FormularPosition(const QSize& flaeche, const QSize& fenster);

void FokusEin(TextFeld* feld);
void FokusAus(TextFeld* feld);
void SteuerelementeSperren(bool sperren, const QList<QWidget*>& steuerelemente);

// Is this widget a window of its own for captions and titles (set by FormularStart and the main window)?
void AlsFormularMarkieren(QWidget* fenster);
QWidget* FormularVon(const QWidget* steuerelement);
