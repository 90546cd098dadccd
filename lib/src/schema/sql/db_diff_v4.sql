-- Schema diff: v3 -> v4
-- Indexes the last component of photos.filename: before a photo's file is
-- deleted, taken by a pull or replaced by a backup, the grid asks which rows
-- name a file of that name, which without it reads the whole table (a Delete
-- of every photo with its files read it once per photo).

CREATE INDEX IF NOT EXISTS idx_photos_file_name
    ON photos(replace(filename, rtrim(filename, replace(filename, '/', '')), ''));
