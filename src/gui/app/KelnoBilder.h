#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, drawn in code so that they scale: the product logo, the window icon and
// the small flags of the states in the portal menu.
QPixmap KelnoLogo(const QSize& groesse);
QIcon KelnoSymbol();
// Stripes of the state's flag for a portal key ("btnBayern"); a null icon for other keys.
QIcon LandesFlagge(const QString& schluessel);
