#pragma once

#include <QString>

// Where the program finds what it ships and where it keeps its data.
//
// An installed program (<prefix>/bin with <prefix>/share/kelno-xrechnung beside it) reads its manuals
// from the share folder and keeps its data in the user's data folder, since the program folder belongs
// to the system. A portable copy or the build folder keeps both beside the program, as long as that
// folder can be written.

// Name of the folder under <prefix>/share and of the user's data folder.
inline constexpr auto kProgrammKennung = "kelno-xrechnung";

// True when the program runs from an installed tree.
bool ProgrammInstalliert();
// The folder with the shipped files (Hilfe/...): <prefix>/share/kelno-xrechnung or the program folder.
QString RessourcenOrdner();
// True when the data lives beside the program (DB/), false when in the user's data folder.
bool DatenBeimProgramm();
// The folder of the local database and the connection file: <program>/DB or the user's data folder.
QString DatenOrdner();
// The editor's output folder until the user chooses one: the TEMP folder beside the program as
// designed, the user's data folder for an installed program.
QString StandardAusgabeordner();

// True when the environment asks for English (LC_ALL, LC_MESSAGES or LANG starting with "en"): the
// texts of --help and --version follow it; German otherwise.
bool UmgebungEnglisch();
