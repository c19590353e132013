-- XRechnung 3.0: electronic addresses of sender and customers, and per invoice its output version,
-- delivery date or period, preceding invoice and the unit of each position. Existing rows keep their
-- values; an invoice stored before has no version (it was written as 1.2 or 2.2). Dates are ISO texts
-- like the other dates of this database.
ALTER TABLE tblAdressen ADD COLUMN EAdresse TEXT;
ALTER TABLE tblAdressen ADD COLUMN EAdresseSchema TEXT;

ALTER TABLE tblRechnungKopf ADD COLUMN Version TEXT;
ALTER TABLE tblRechnungKopf ADD COLUMN BT34 TEXT;
ALTER TABLE tblRechnungKopf ADD COLUMN BT34Schema TEXT;
ALTER TABLE tblRechnungKopf ADD COLUMN BT49 TEXT;
ALTER TABLE tblRechnungKopf ADD COLUMN BT49Schema TEXT;
ALTER TABLE tblRechnungKopf ADD COLUMN BT72 TEXT;
ALTER TABLE tblRechnungKopf ADD COLUMN BT73 TEXT;
ALTER TABLE tblRechnungKopf ADD COLUMN BT74 TEXT;
ALTER TABLE tblRechnungKopf ADD COLUMN BT25 TEXT;
ALTER TABLE tblRechnungKopf ADD COLUMN BT26 TEXT;

ALTER TABLE tblRechnungPositionen ADD COLUMN Einheit TEXT;
