-- Kelno XRechnung, local database (SQLite). Identifiers unquoted: the engine compares them without case.
-- Dates are ISO texts (YYYY-MM-DD[THH:MM:SS]), so a month is a range of texts and the index serves it.

CREATE TABLE tblSchemaVersion (
    Version INTEGER NOT NULL
);

CREATE TABLE tblNummernkreise (
    Schluessel TEXT NOT NULL PRIMARY KEY,
    Wert INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE tblAnreden (
    AnredeID INTEGER NOT NULL PRIMARY KEY,
    AnredeDE TEXT,
    AnredeGB TEXT
);

CREATE TABLE tblAdressen (
    ID INTEGER NOT NULL PRIMARY KEY,
    ATyp TEXT,
    AnredeID INTEGER,
    Name1 TEXT,
    Namenszusatz TEXT,
    Strasse TEXT,
    LandID TEXT,
    PLZ TEXT,
    Ort TEXT,
    Sprache TEXT,
    Telefon1 TEXT,
    Telefon2 TEXT,
    EMail TEXT,
    Internet TEXT,
    Bemerkungen TEXT,
    UstID TEXT,
    LeitwegID TEXT,
    Logo TEXT,
    Blob BLOB,
    Anwender TEXT,
    DatumAnlage TEXT,
    AenderungsAnwender TEXT,
    DatumAenderung TEXT
);
CREATE INDEX ixAdressenATyp ON tblAdressen (ATyp, ID);

CREATE TABLE tblKontakte (
    KontaktID INTEGER NOT NULL PRIMARY KEY,
    ATyp TEXT,
    RefID INTEGER REFERENCES tblAdressen (ID),
    AnredeID INTEGER,
    Name1 TEXT,
    Namenszusatz TEXT,
    Strasse TEXT,
    LandID TEXT,
    PLZ TEXT,
    Ort TEXT,
    Telefon1 TEXT,
    Telefon2 TEXT,
    EMail TEXT,
    Internet TEXT,
    Bemerkungen TEXT,
    Anwender TEXT,
    DatumAnlage TEXT,
    AenderungsAnwender TEXT,
    DatumAenderung TEXT
);
CREATE INDEX ixKontakteInhaber ON tblKontakte (RefID, ATyp);

CREATE TABLE tblBanken (
    BankID INTEGER NOT NULL PRIMARY KEY,
    ATyp TEXT,
    RefID INTEGER REFERENCES tblAdressen (ID),
    IBAN TEXT,
    Bankname TEXT,
    BIC TEXT,
    Kontoinhaber TEXT,
    StandardKontoJN INTEGER NOT NULL DEFAULT 0,
    Anwender TEXT,
    DatumAnlage TEXT,
    AenderungsAnwender TEXT,
    DatumAenderung TEXT
);
CREATE INDEX ixBankenInhaber ON tblBanken (RefID, ATyp);

CREATE TABLE tblZahlungsbedingungen (
    ZahlungsbedingungID INTEGER NOT NULL PRIMARY KEY,
    ATyp TEXT,
    RefID INTEGER REFERENCES tblAdressen (ID),
    ZahlungsbedingungDE TEXT,
    ZahlungsbedingungGB TEXT,
    Anwender TEXT,
    DatumAnlage TEXT,
    AenderungsAnwender TEXT,
    DatumAenderung TEXT
);
CREATE INDEX ixZahlungsbedingungenInhaber ON tblZahlungsbedingungen (RefID, ATyp);

CREATE TABLE tblTextbausteine (
    TextbausteinID INTEGER NOT NULL PRIMARY KEY,
    ATyp TEXT,
    RefID INTEGER REFERENCES tblAdressen (ID),
    TextbausteinDE TEXT,
    TextbausteinGB TEXT,
    Anwender TEXT,
    DatumAnlage TEXT,
    AenderungsAnwender TEXT,
    DatumAenderung TEXT
);
CREATE INDEX ixTextbausteineInhaber ON tblTextbausteine (RefID, ATyp);

-- Rang orders several towns of one postcode: 0 is the main town, the one OrtZurPLZ names.
CREATE TABLE tblPLZ (
    LandID TEXT NOT NULL,
    PLZ TEXT NOT NULL,
    Ort TEXT,
    Rang INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixPLZ ON tblPLZ (LandID, PLZ, Rang);

CREATE TABLE tblRechnungKopf (
    RGID INTEGER NOT NULL PRIMARY KEY,
    BT1 TEXT,
    BT2 TEXT,
    BT3 TEXT,
    BT9 TEXT,
    BT10 TEXT,
    BT11 TEXT,
    BT12 TEXT,
    BT13 TEXT,
    BT20 TEXT,
    BT22 TEXT,
    BT27 TEXT,
    BT31 TEXT,
    BT35 TEXT,
    BT37 TEXT,
    BT38 TEXT,
    BT40 TEXT,
    BT41 TEXT,
    BT42 TEXT,
    BT43 TEXT,
    BT44 TEXT,
    BT50 TEXT,
    BT52 TEXT,
    BT53 TEXT,
    BT55 TEXT,
    BT56 TEXT,
    BT57 TEXT,
    BT58 TEXT,
    BT84 TEXT,
    BT85 TEXT,
    BT86 TEXT,
    BT113 REAL DEFAULT 0,
    BT114 REAL DEFAULT 0,
    Betrag7 REAL DEFAULT 0,
    Ust7Betrag REAL DEFAULT 0,
    Betrag19 REAL DEFAULT 0,
    Ust19Betrag REAL DEFAULT 0,
    Gesamt REAL DEFAULT 0,
    Buchungsbetrag REAL DEFAULT 0,
    Anwender TEXT,
    DatumAnlage TEXT
);
CREATE INDEX ixRechnungKopfBT2 ON tblRechnungKopf (BT2);
CREATE INDEX ixRechnungKopfBT1 ON tblRechnungKopf (BT1);

CREATE TABLE tblRechnungPositionen (
    RGID INTEGER NOT NULL REFERENCES tblRechnungKopf (RGID),
    BT1 TEXT,
    Pos INTEGER NOT NULL,
    Artikel TEXT,
    Bezeichnung TEXT,
    Menge REAL,
    Preis REAL,
    UstID INTEGER,
    Nettopreis REAL,
    Bruttopreis REAL,
    Anwender TEXT,
    DatumAnlage TEXT,
    PRIMARY KEY (RGID, Pos)
);

CREATE TABLE tblDokumente (
    RGID INTEGER NOT NULL REFERENCES tblRechnungKopf (RGID),
    BT1 TEXT,
    Dokument BLOB,
    Dateiname TEXT,
    Dateigroesse INTEGER,
    Anwender TEXT,
    DatumAnlage TEXT
);
CREATE INDEX ixDokumenteRGID ON tblDokumente (RGID);

CREATE TABLE tblEmailOption (
    Server TEXT,
    Port TEXT,
    Benutzername TEXT,
    Passwort TEXT,
    AbsenderName TEXT,
    EmailAbsender TEXT,
    Vertraulichkeit INTEGER DEFAULT 0,
    Prioritaet INTEGER DEFAULT 3,
    Lesebestaetigung INTEGER NOT NULL DEFAULT 0,
    Authentifizierung INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE tblMeldungen (
    ID INTEGER NOT NULL PRIMARY KEY,
    DE TEXT,
    GB TEXT
);

CREATE TABLE tblLogbuch (
    Computer TEXT,
    Datum TEXT,
    Funktionsname TEXT,
    Beschreibung TEXT,
    FehlerNr INTEGER,
    Description TEXT,
    Anwender TEXT
);

CREATE TABLE tblFormularName (
    Formularname TEXT NOT NULL PRIMARY KEY,
    DE TEXT,
    GB TEXT
);

CREATE TABLE tblLabelUebersetzung (
    FormularName TEXT NOT NULL,
    Feldname TEXT NOT NULL,
    DE TEXT,
    GB TEXT,
    ToolTipTextDE TEXT,
    ToolTipTextGB TEXT,
    ToolTipTitelDE TEXT,
    ToolTipTitelGB TEXT
);
CREATE INDEX ixLabelUebersetzung ON tblLabelUebersetzung (FormularName, Feldname);

CREATE TABLE tblLabelUebersetzungBar (
    FormularName TEXT NOT NULL,
    Feldname TEXT NOT NULL,
    POS INTEGER,
    DE TEXT,
    GB TEXT,
    ToolTipTextDE TEXT,
    ToolTipTextGB TEXT,
    ToolTipTitelDE TEXT,
    ToolTipTitelGB TEXT
);
CREATE INDEX ixLabelUebersetzungBar ON tblLabelUebersetzungBar (FormularName, POS);

CREATE TABLE tblLabelUebersetzungSSTab (
    FormularName TEXT NOT NULL,
    SSTab TEXT NOT NULL,
    TabIndex INTEGER NOT NULL,
    DE TEXT,
    GB TEXT,
    ToolTipTextDE TEXT,
    ToolTipTextGB TEXT,
    ToolTipTitelDE TEXT,
    ToolTipTitelGB TEXT
);
CREATE INDEX ixLabelUebersetzungSSTab ON tblLabelUebersetzungSSTab (FormularName, SSTab, TabIndex);

CREATE TABLE tblLabelUebersetzungListView (
    FormularName TEXT NOT NULL,
    ListView TEXT NOT NULL,
    Index1 INTEGER NOT NULL,
    DE TEXT,
    GB TEXT,
    Width REAL
);
CREATE INDEX ixLabelUebersetzungListView ON tblLabelUebersetzungListView (FormularName, ListView, Index1);

CREATE TABLE kelno_Berichte (
    ReportName TEXT,
    SectionsName TEXT,
    Control TEXT,
    DE TEXT,
    GB TEXT,
    Title TEXT,
    ReportWidth REAL,
    LeftMargin REAL,
    RightMargin REAL,
    TopMargin REAL,
    BottomMargin REAL,
    Orientation INTEGER,
    SectionsVisible INTEGER,
    SectionsKeepTogether INTEGER,
    SectionsForcePageBreak INTEGER,
    PosLeft REAL,
    PosTop REAL,
    Width REAL,
    Height REAL,
    Visible INTEGER,
    CanGrow INTEGER,
    Font TEXT,
    FontSize REAL,
    Bold INTEGER,
    Italic INTEGER,
    Underline INTEGER,
    ForeColor INTEGER,
    BackColor INTEGER,
    BorderStyle INTEGER,
    Alignment INTEGER,
    Shape INTEGER,
    FunctionType INTEGER
);
CREATE INDEX ixBerichte ON kelno_Berichte (ReportName, SectionsName);

-- Print report: one row per invoice line; select with WHERE RGID = ?.
CREATE VIEW qryrptRechnung AS
SELECT p.RGID AS RGID, p.Pos AS Pos, p.Artikel AS Artikel, p.Bezeichnung AS Bezeichnung, p.Menge AS Menge,
       p.UstID AS UstID, p.Nettopreis AS Nettopreis, p.Bruttopreis AS Bruttopreis,
       p.Bruttopreis - p.Nettopreis AS UstBetrag,
       k.Buchungsbetrag AS Buchungsbetrag, k.BT113 AS BT113, k.BT114 AS BT114
FROM tblRechnungPositionen p
INNER JOIN tblRechnungKopf k ON k.RGID = p.RGID;

-- Print report head. The invoice keeps the buyer's name, not its number: the salutation is the one of
-- the first customer of that name.
CREATE VIEW qryrptKopfInfo AS
SELECT k.RGID AS RGID, k.BT1 AS BT1, k.BT2 AS BT2, k.BT3 AS BT3, k.BT9 AS BT9, k.BT10 AS BT10,
       k.BT11 AS BT11, k.BT12 AS BT12, k.BT13 AS BT13, k.BT20 AS BT20, k.BT22 AS BT22, k.BT44 AS BT44,
       k.BT50 AS BT50, k.BT52 AS BT52, k.BT53 AS BT53, k.BT56 AS BT56, k.BT57 AS BT57, k.BT58 AS BT58,
       an.AnredeDE AS AnredeDE, an.AnredeGB AS AnredeGB
FROM tblRechnungKopf k
LEFT JOIN tblAdressen ad
       ON ad.ID = (SELECT MIN(x.ID) FROM tblAdressen x WHERE x.ATyp = 'K' AND x.Name1 = k.BT44)
LEFT JOIN tblAnreden an ON an.AnredeID = ad.AnredeID;

-- Lines and head in every row, as the server report reads them.
CREATE VIEW qryrptRechnungKomplett AS
SELECT r.Pos AS Pos, r.Artikel AS Artikel, r.Bezeichnung AS Bezeichnung, r.Menge AS Menge, r.UstID AS UstID,
       r.Nettopreis AS Nettopreis, r.Bruttopreis AS Bruttopreis, r.UstBetrag AS UstBetrag,
       r.Buchungsbetrag AS Buchungsbetrag, r.BT113 AS BT113, r.BT114 AS BT114, h.*
FROM qryrptRechnung r
INNER JOIN qryrptKopfInfo h ON h.RGID = r.RGID;
