-- Schema diff: v2 -> v3
-- Indexes photos.backup_status: the grid looks for the next photo to back up
-- on every tick, which without it reads the whole table.

CREATE INDEX IF NOT EXISTS idx_photos_backup_status ON photos(backup_status);
