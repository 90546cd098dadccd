-- The screenshot run's test data: a studio of twelve cameras on three
-- computers, thirty photos of session "student L26", barcodes and presets.
-- ${BUILDROOT} is the data folder (the run writes the photos there).
-- Cameras "screenshot-cam-NNN" have the row id 99 + NNN: the live-view
-- captures address rows 104 and 106.
INSERT OR IGNORE INTO camera_models(make, model, sensor_width, sensor_height) VALUES
  ('Nikon', 'Z 8', 8256, 5504), ('Canon', 'EOS R5', 8192, 5464);

INSERT INTO nodes(id, address, endpoint, name, status, network_mode, is_network, transfer_rate, ping,
                  disk_space, mem_usage, version, platform) VALUES
  (201, '10.0.0.21', 'tcp://10.0.0.21:5860', 'studio-left', 'Ready', 'Slave', 1, 12.5, 3, 512000000000, 734003200, 'v6.8', 'linux-x64'),
  (202, '10.0.0.22', 'tcp://10.0.0.22:5860', 'studio-right', 'Ready', 'Slave', 1, 9.75, 4, 498000000000, 690000000, 'v6.8', 'linux-x64'),
  (203, '10.0.0.23', 'tcp://10.0.0.23:5860', 'studio-top', 'Busy', 'Slave', 1, 3.25, 7, 211000000000, 655000000, 'v6.8', 'linux-x64');

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
INSERT INTO cameras(id, camera_model_id, uuid, serial_number, status, batch_num, node_id, powersource,
                    battery_level, num_cards, num_photos_taken, num_downloads_complete, photos_per_capture,
                    capture_is_supported, capture_is_enabled, autofocus_is_supported, liveview_is_supported,
                    liveview_is_zoom_supported, download_rate)
SELECT 99 + i,
       (SELECT id FROM camera_models WHERE make = CASE WHEN i % 3 = 0 THEN 'Canon' ELSE 'Nikon' END
                                       AND model = CASE WHEN i % 3 = 0 THEN 'EOS R5' ELSE 'Z 8' END),
       printf('screenshot-cam-%03d', i), printf('30%05d', 1200 + i * 37),
       CASE WHEN i = 11 THEN 'Busy' WHEN i = 12 THEN 'Disconnected' ELSE 'Ready' END,
       42, 201 + (i - 1) / 4, CASE WHEN i % 4 = 0 THEN 'AC' ELSE 'Battery' END,
       100 - i * 6, 2, 30 + i, 30 + i, 1, 1, 1, 1, 1, 1, CASE WHEN i % 5 = 0 THEN 1.5 ELSE 0 END
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
INSERT INTO camera_metadata(camera_id, name, group_name, orientation, trigger_index)
SELECT 99 + i, printf('%s %02d', CASE (i - 1) / 4 WHEN 0 THEN 'Left' WHEN 1 THEN 'Right' ELSE 'Top' END, i),
       CASE (i - 1) / 4 WHEN 0 THEN 'Left' WHEN 1 THEN 'Right' ELSE 'Top' END,
       CASE WHEN i IN (9, 10) THEN 'Rotate90' ELSE 'None' END, i
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12),
p(type, value, range) AS (VALUES
  ('Aperture', 'f/8', '["f/4","f/5.6","f/8","f/11","f/16"]'),
  ('ShutterSpeed', '1/125', '["1/60","1/125","1/250","1/500"]'),
  ('ISO', '100', '["64","100","200","400","800"]'),
  ('Exposure', '0.0', '["-1.0","-0.7","-0.3","0.0","+0.3","+0.7","+1.0"]'),
  ('Quality', 'JPEG Fine', '["RAW","RAW + JPEG Fine","JPEG Fine","JPEG Normal"]'),
  ('ProgramMode', 'M', '["P","S","A","M"]'),
  ('MeteringMode', 'Matrix', '["Matrix","Centre-weighted","Spot"]'),
  ('FocusMode', 'AF-S', '["AF-S","AF-C","MF"]'),
  ('DriveMode', 'Single', '["Single","Continuous L","Continuous H"]'),
  ('WhiteBalance', 'Flash', '["Auto","Daylight","Cloudy","Flash","Kelvin"]'),
  ('ColourTemperature', '5500', '["3200","4300","5500","6500"]'),
  ('Storage', 'Card 1', '["Card 1","Card 2","Card 1 + Card 2","Computer"]'))
INSERT INTO camera_properties(camera_id, property_type, is_writeable, value, range_json)
SELECT 99 + i, type, 1, value, range FROM n, p;

WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 29)
INSERT INTO photos(id, uuid, camera_id, node_id, location, name, original_name, filename, computed_name,
                   session_name, session_num, batch_num, sequence_num, date_captured, date_added, format,
                   extension, width, height, num_bytes, aperture, shutter_speed, iso, focal_length,
                   is_image, is_saved, rating, backup_status, barcode_info, barcode_format)
SELECT i + 1, printf('screenshot-photo-%03d', i), 100 + i % 12, 201 + (i % 12) / 4, 'Local Disk',
       printf('L26_%04d_%s.JPG', 400 + i / 12, CASE (i % 12) / 4 WHEN 0 THEN 'Left' WHEN 1 THEN 'Right' ELSE 'Top' END),
       printf('DSC_%04d.JPG', 2100 + i),
       '${BUILDROOT}/photos/' || printf('screenshot-photo-%03d', i) || '.jpg',
       printf('L26_%04d_%02d.JPG', 400 + i / 12, 1 + i % 12),
       'student L26', 8, 42, 400 + i / 12,
       printf('2026-12-14 10:%02d:%02d', 15 + i / 12, (i * 7) % 60), printf('2026-12-14 10:%02d:%02d', 15 + i / 12, (i * 7 + 2) % 60),
       'JPEG', 'JPG', 1200, 800, 384000 + i * 1117, 'f/8', '1/125', '100', '50', 1, 1,
       CASE WHEN i % 7 = 0 THEN 5 WHEN i % 5 = 0 THEN 3 ELSE 0 END,
       CASE WHEN i < 12 THEN 'Complete' WHEN i < 18 THEN 'In Progress' ELSE 'Pending' END,
       CASE WHEN i >= 24 THEN 'Amelia Hartley' ELSE '' END, CASE WHEN i >= 24 THEN 'QR Code' ELSE '' END
FROM n;

INSERT INTO barcodes(uuid, info, format, display_text, date_added, origin, photo_id, camera_id) VALUES
  ('screenshot-barcode-1', 'Amelia Hartley', 'QR Code', 'Amelia Hartley', '2026-12-14 10:17:02', 'PHOTO', 26, 101),
  ('screenshot-barcode-2', 'Jonah Okafor', 'QR Code', 'Jonah Okafor', '2026-12-14 10:09:40', 'APP', NULL, NULL),
  ('screenshot-barcode-3', 'Priya Venkatesan', 'Code 128', 'Priya Venkatesan', '2026-12-14 10:02:11', 'LIVEVIEW', NULL, 106);

-- Setting names as the presets store them (not the camera properties'
-- names), values from the cameras' ranges.
INSERT INTO camera_presets(name) VALUES ('Portrait f/8'), ('Product ISO 64');
WITH s(preset, name, value) AS (VALUES
  ('Portrait f/8', 'aperture', 'f/8'), ('Portrait f/8', 'shutter_speed', '1/125'),
  ('Portrait f/8', 'iso', '100'), ('Portrait f/8', 'quality', 'JPEG Fine'),
  ('Portrait f/8', 'white_balance', 'Flash'), ('Portrait f/8', 'focus_mode', 'AF-S'),
  ('Product ISO 64', 'aperture', 'f/11'), ('Product ISO 64', 'shutter_speed', '1/60'),
  ('Product ISO 64', 'iso', '64'), ('Product ISO 64', 'quality', 'RAW + JPEG Fine'),
  ('Product ISO 64', 'white_balance', 'Flash'), ('Product ISO 64', 'focus_mode', 'MF'))
INSERT INTO camera_preset_settings(preset_id, setting_name, setting_value)
SELECT p.id, s.name, s.value FROM s JOIN camera_presets p ON p.name = s.preset;
