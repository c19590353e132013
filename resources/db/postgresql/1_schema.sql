-- Kelno XRechnung, server database (PostgreSQL). Identifiers unquoted: the server folds them to lower
-- case, and the program looks columns up without regard to case.

CREATE TABLE tblSchemaVersion (
    Version integer NOT NULL
);

CREATE TABLE tblNummernkreise (
    Schluessel text NOT NULL PRIMARY KEY,
    Wert integer NOT NULL DEFAULT 0
);

CREATE TABLE tblAnreden (
    AnredeID integer NOT NULL PRIMARY KEY,
    AnredeDE text,
    AnredeGB text
);

CREATE TABLE tblAdressen (
    ID integer NOT NULL PRIMARY KEY,
    ATyp text,
    AnredeID integer,
    Name1 text,
    Namenszusatz text,
    Strasse text,
    LandID text,
    PLZ text,
    Ort text,
    Sprache text,
    Telefon1 text,
    Telefon2 text,
    EMail text,
    Internet text,
    Bemerkungen text,
    UstID text,
    LeitwegID text,
    Logo text,
    Blob bytea,
    Anwender text,
    DatumAnlage timestamp,
    AenderungsAnwender text,
    DatumAenderung timestamp
);
CREATE INDEX ixAdressenATyp ON tblAdressen (ATyp, ID);

CREATE TABLE tblKontakte (
    KontaktID integer NOT NULL PRIMARY KEY,
    ATyp text,
    RefID integer REFERENCES tblAdressen (ID),
    AnredeID integer,
    Name1 text,
    Namenszusatz text,
    Strasse text,
    LandID text,
    PLZ text,
    Ort text,
    Telefon1 text,
    Telefon2 text,
    EMail text,
    Internet text,
    Bemerkungen text,
    Anwender text,
    DatumAnlage timestamp,
    AenderungsAnwender text,
    DatumAenderung timestamp
);
CREATE INDEX ixKontakteInhaber ON tblKontakte (RefID, ATyp);

CREATE TABLE tblBanken (
    BankID integer NOT NULL PRIMARY KEY,
    ATyp text,
    RefID integer REFERENCES tblAdressen (ID),
    IBAN text,
    Bankname text,
    BIC text,
    Kontoinhaber text,
    StandardKontoJN boolean NOT NULL DEFAULT false,
    Anwender text,
    DatumAnlage timestamp,
    AenderungsAnwender text,
    DatumAenderung timestamp
);
CREATE INDEX ixBankenInhaber ON tblBanken (RefID, ATyp);

CREATE TABLE tblZahlungsbedingungen (
    ZahlungsbedingungID integer NOT NULL PRIMARY KEY,
    ATyp text,
    RefID integer REFERENCES tblAdressen (ID),
    ZahlungsbedingungDE text,
    ZahlungsbedingungGB text,
    Anwender text,
    DatumAnlage timestamp,
    AenderungsAnwender text,
    DatumAenderung timestamp
);
CREATE INDEX ixZahlungsbedingungenInhaber ON tblZahlungsbedingungen (RefID, ATyp);

CREATE TABLE tblTextbausteine (
    TextbausteinID integer NOT NULL PRIMARY KEY,
    ATyp text,
    RefID integer REFERENCES tblAdressen (ID),
    TextbausteinDE text,
    TextbausteinGB text,
    Anwender text,
    DatumAnlage timestamp,
    AenderungsAnwender text,
    DatumAenderung timestamp
);
CREATE INDEX ixTextbausteineInhaber ON tblTextbausteine (RefID, ATyp);

-- Rang orders several towns of one postcode: 0 is the main town, the one OrtZurPLZ names.
CREATE TABLE tblPLZ (
    LandID text NOT NULL,
    PLZ text NOT NULL,
    Ort text,
    Rang integer NOT NULL DEFAULT 0
);
CREATE INDEX ixPLZ ON tblPLZ (LandID, PLZ, Rang);

CREATE TABLE tblRechnungKopf (
    RGID integer NOT NULL PRIMARY KEY,
    BT1 text,
    BT2 timestamp,
    BT3 text,
    BT9 timestamp,
    BT10 text,
    BT11 text,
    BT12 text,
    BT13 text,
    BT20 text,
    BT22 text,
    BT27 text,
    BT31 text,
    BT35 text,
    BT37 text,
    BT38 text,
    BT40 text,
    BT41 text,
    BT42 text,
    BT43 text,
    BT44 text,
    BT50 text,
    BT52 text,
    BT53 text,
    BT55 text,
    BT56 text,
    BT57 text,
    BT58 text,
    BT84 text,
    BT85 text,
    BT86 text,
    BT113 double precision DEFAULT 0,
    BT114 double precision DEFAULT 0,
    Betrag7 double precision DEFAULT 0,
    Ust7Betrag double precision DEFAULT 0,
    Betrag19 double precision DEFAULT 0,
    Ust19Betrag double precision DEFAULT 0,
    Gesamt double precision DEFAULT 0,
    Buchungsbetrag double precision DEFAULT 0,
    Anwender text,
    DatumAnlage timestamp
);
CREATE INDEX ixRechnungKopfBT2 ON tblRechnungKopf (BT2);
CREATE INDEX ixRechnungKopfBT1 ON tblRechnungKopf (BT1);

CREATE TABLE tblRechnungPositionen (
    RGID integer NOT NULL REFERENCES tblRechnungKopf (RGID),
    BT1 text,
    Pos integer NOT NULL,
    Artikel text,
    Bezeichnung text,
    Menge double precision,
    Preis double precision,
    UstID smallint,
    Nettopreis double precision,
    Bruttopreis double precision,
    Anwender text,
    DatumAnlage timestamp,
    PRIMARY KEY (RGID, Pos)
);

CREATE TABLE tblDokumente (
    RGID integer NOT NULL REFERENCES tblRechnungKopf (RGID),
    BT1 text,
    Dokument bytea,
    Dateiname text,
    Dateigroesse integer,
    Anwender text,
    DatumAnlage timestamp
);
CREATE INDEX ixDokumenteRGID ON tblDokumente (RGID);

CREATE TABLE tblEmailOption (
    Server text,
    Port text,
    Benutzername text,
    Passwort text,
    AbsenderName text,
    EmailAbsender text,
    Vertraulichkeit smallint DEFAULT 0,
    Prioritaet smallint DEFAULT 3,
    Lesebestaetigung boolean NOT NULL DEFAULT false,
    Authentifizierung boolean NOT NULL DEFAULT false
);

CREATE TABLE tblMeldungen (
    ID integer NOT NULL PRIMARY KEY,
    DE text,
    GB text
);

CREATE TABLE tblLogbuch (
    Computer text,
    Datum timestamp,
    Funktionsname text,
    Beschreibung text,
    FehlerNr integer,
    Description text,
    Anwender text
);

CREATE TABLE tblFormularName (
    Formularname text NOT NULL PRIMARY KEY,
    DE text,
    GB text
);

CREATE TABLE tblLabelUebersetzung (
    FormularName text NOT NULL,
    Feldname text NOT NULL,
    DE text,
    GB text,
    ToolTipTextDE text,
    ToolTipTextGB text,
    ToolTipTitelDE text,
    ToolTipTitelGB text
);
CREATE INDEX ixLabelUebersetzung ON tblLabelUebersetzung (FormularName, Feldname);

CREATE TABLE tblLabelUebersetzungBar (
    FormularName text NOT NULL,
    Feldname text NOT NULL,
    POS integer,
    DE text,
    GB text,
    ToolTipTextDE text,
    ToolTipTextGB text,
    ToolTipTitelDE text,
    ToolTipTitelGB text
);
CREATE INDEX ixLabelUebersetzungBar ON tblLabelUebersetzungBar (FormularName, POS);

CREATE TABLE tblLabelUebersetzungSSTab (
    FormularName text NOT NULL,
    SSTab text NOT NULL,
    TabIndex smallint NOT NULL,
    DE text,
    GB text,
    ToolTipTextDE text,
    ToolTipTextGB text,
    ToolTipTitelDE text,
    ToolTipTitelGB text
);
CREATE INDEX ixLabelUebersetzungSSTab ON tblLabelUebersetzungSSTab (FormularName, SSTab, TabIndex);

CREATE TABLE tblLabelUebersetzungListView (
    FormularName text NOT NULL,
    ListView text NOT NULL,
    Index1 integer NOT NULL,
    DE text,
    GB text,
    Width double precision
);
CREATE INDEX ixLabelUebersetzungListView ON tblLabelUebersetzungListView (FormularName, ListView, Index1);

CREATE TABLE kelno_Berichte (
    ReportName text,
    SectionsName text,
    Control text,
    DE text,
    GB text,
    Title text,
    ReportWidth double precision,
    LeftMargin double precision,
    RightMargin double precision,
    TopMargin double precision,
    BottomMargin double precision,
    Orientation smallint,
    SectionsVisible boolean,
    SectionsKeepTogether boolean,
    SectionsForcePageBreak smallint,
    PosLeft double precision,
    PosTop double precision,
    Width double precision,
    Height double precision,
    Visible boolean,
    CanGrow boolean,
    Font text,
    FontSize double precision,
    Bold boolean,
    Italic boolean,
    Underline smallint,
    ForeColor integer,
    BackColor integer,
    BorderStyle smallint,
    Alignment smallint,
    Shape smallint,
    FunctionType smallint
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

-- The server report's procedure: lines and head of one invoice.
CREATE FUNCTION sp_Rechnung(prmRGID integer) RETURNS SETOF qryrptRechnungKomplett
    AS 'SELECT * FROM qryrptRechnungKomplett WHERE RGID = $1' LANGUAGE sql STABLE;
