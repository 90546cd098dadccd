-- Schema diff: v1 -> v2
-- Adds rating column to photos table for star ratings read from EXIF/XMP.

ALTER TABLE photos ADD COLUMN rating INTEGER NOT NULL DEFAULT 0;
