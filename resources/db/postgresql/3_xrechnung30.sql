-- XRechnung 3.0: electronic addresses of sender and customers, and per invoice its output version,
-- delivery date or period, preceding invoice and the unit of each position. Existing rows keep their
-- values; an invoice stored before has no version (it was written as 1.2 or 2.2).
ALTER TABLE tblAdressen ADD COLUMN EAdresse text;
ALTER TABLE tblAdressen ADD COLUMN EAdresseSchema text;

ALTER TABLE tblRechnungKopf ADD COLUMN Version text;
ALTER TABLE tblRechnungKopf ADD COLUMN BT34 text;
ALTER TABLE tblRechnungKopf ADD COLUMN BT34Schema text;
ALTER TABLE tblRechnungKopf ADD COLUMN BT49 text;
ALTER TABLE tblRechnungKopf ADD COLUMN BT49Schema text;
ALTER TABLE tblRechnungKopf ADD COLUMN BT72 timestamp;
ALTER TABLE tblRechnungKopf ADD COLUMN BT73 timestamp;
ALTER TABLE tblRechnungKopf ADD COLUMN BT74 timestamp;
ALTER TABLE tblRechnungKopf ADD COLUMN BT25 text;
ALTER TABLE tblRechnungKopf ADD COLUMN BT26 timestamp;

ALTER TABLE tblRechnungPositionen ADD COLUMN Einheit text;
