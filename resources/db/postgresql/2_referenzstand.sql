-- Fingerprint of the reference data the database last received, so that a newer program adds its new
-- captions and messages at start without re-reading them every time.
CREATE TABLE tblReferenzStand (
    Pruefsumme VARCHAR(64) NOT NULL
);
