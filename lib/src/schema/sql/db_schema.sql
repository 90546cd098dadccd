-- Quillon6 Database Schema
-- The application-wide schema: every table and index of the database file.
-- Every statement creates its object only when none of that name exists, so the
-- script can run over an existing file at each start without changing it.

-- schema_version: one row per schema version applied to this file; the current
-- version is the highest. Version numbers are written by the application after
-- each schema operation succeeds, never by the SQL files, so a diff that fails
-- leaves the version where it was and is tried again at the next start.
CREATE TABLE IF NOT EXISTS schema_version (
    version INTEGER PRIMARY KEY,
    applied_at DATETIME DEFAULT CURRENT_TIMESTAMP
);

-- camera_models: makes and models known to the application.
CREATE TABLE IF NOT EXISTS camera_models (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    make TEXT NOT NULL,
    model TEXT NOT NULL,
    sensor_width INTEGER,
    sensor_height INTEGER,
    release_year INTEGER,
    supported TEXT DEFAULT 'UNKNOWN' CHECK (supported IN ('YES', 'NO', 'UNKNOWN')),
    UNIQUE(make, model)
);

CREATE INDEX IF NOT EXISTS idx_camera_models_make_model ON camera_models(make, model);
CREATE INDEX IF NOT EXISTS idx_camera_models_make ON camera_models(make);

-- cameras: one row per camera ever seen, keyed by its camera key (uuid).
CREATE TABLE IF NOT EXISTS cameras (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    camera_model_id INTEGER NOT NULL,
    uuid TEXT NOT NULL,
    serial_number TEXT NOT NULL,
    status TEXT DEFAULT 'Absent' CHECK (status IN ('Absent', 'Lost', 'Disconnected', 'Ready', 'Busy', 'Error')),
    batch_num INTEGER DEFAULT 0,
    offset_from_localtime_ms INTEGER DEFAULT 0,
    download_rate REAL DEFAULT 0.0,
    num_photos_taken INTEGER DEFAULT 0,
    num_photos_failed INTEGER DEFAULT 0,
    num_downloads_complete INTEGER DEFAULT 0,
    num_downloads_failed INTEGER DEFAULT 0,
    num_autofocus INTEGER DEFAULT 0,
    photos_per_capture INTEGER DEFAULT 1,
    num_cards INTEGER DEFAULT 0,
    capture_is_supported INTEGER DEFAULT 0 CHECK (capture_is_supported IN (0, 1)),
    capture_is_enabled INTEGER DEFAULT 0 CHECK (capture_is_enabled IN (0, 1)),
    capture_is_pending INTEGER DEFAULT 0 CHECK (capture_is_pending IN (0, 1)),
    autofocus_is_supported INTEGER DEFAULT 0 CHECK (autofocus_is_supported IN (0, 1)),
    autofocus_is_pending INTEGER DEFAULT 0 CHECK (autofocus_is_pending IN (0, 1)),
    autofocus_is_focused INTEGER DEFAULT 0 CHECK (autofocus_is_focused IN (0, 1)),
    powersource TEXT DEFAULT 'AC' CHECK (powersource IN ('AC', 'Battery', 'Unknown')),
    battery_level INTEGER DEFAULT 0,
    video_is_supported INTEGER DEFAULT 0 CHECK (video_is_supported IN (0, 1)),
    video_is_enabled INTEGER DEFAULT 0 CHECK (video_is_enabled IN (0, 1)),
    video_is_pending INTEGER DEFAULT 0 CHECK (video_is_pending IN (0, 1)),
    video_elapsed_ms INTEGER DEFAULT 0,
    bulb_is_supported INTEGER DEFAULT 0 CHECK (bulb_is_supported IN (0, 1)),
    bulb_is_enabled INTEGER DEFAULT 0 CHECK (bulb_is_enabled IN (0, 1)),
    bulb_is_pending INTEGER DEFAULT 0 CHECK (bulb_is_pending IN (0, 1)),
    mirrorlockup_is_supported INTEGER DEFAULT 0 CHECK (mirrorlockup_is_supported IN (0, 1)),
    mirrorlockup_is_enabled INTEGER DEFAULT 0 CHECK (mirrorlockup_is_enabled IN (0, 1)),
    mirrorlockup_is_up INTEGER DEFAULT 0 CHECK (mirrorlockup_is_up IN (0, 1)),
    shutterbutton_is_supported INTEGER DEFAULT 0 CHECK (shutterbutton_is_supported IN (0, 1)),
    shutterbutton_state TEXT DEFAULT 'Off' CHECK (shutterbutton_state IN ('Off', 'Half', 'Full')),
    powerzoom_is_supported INTEGER DEFAULT 0 CHECK (powerzoom_is_supported IN (0, 1)),
    powerzoom_is_pending INTEGER DEFAULT 0 CHECK (powerzoom_is_pending IN (0, 1)),
    powerzoom_position INTEGER DEFAULT 0,
    powerzoom_target INTEGER DEFAULT -1,
    liveview_is_supported INTEGER DEFAULT 0 CHECK (liveview_is_supported IN (0, 1)),
    liveview_is_zoom_supported INTEGER DEFAULT 0 CHECK (liveview_is_zoom_supported IN (0, 1)),
    liveview_is_dof_supported INTEGER DEFAULT 0 CHECK (liveview_is_dof_supported IN (0, 1)),
    liveview_is_focus_supported INTEGER DEFAULT 0 CHECK (liveview_is_focus_supported IN (0, 1)),
    liveview_is_enabled INTEGER DEFAULT 0 CHECK (liveview_is_enabled IN (0, 1)),
    liveview_is_zoom_enabled INTEGER DEFAULT 0 CHECK (liveview_is_zoom_enabled IN (0, 1)),
    liveview_is_dof_enabled INTEGER DEFAULT 0 CHECK (liveview_is_dof_enabled IN (0, 1)),
    liveview_num_frames INTEGER DEFAULT 0,
    liveview_fps INTEGER DEFAULT 0,
    liveview_videofps INTEGER DEFAULT 0,
    liveview_sensor_width INTEGER DEFAULT 0,
    liveview_sensor_height INTEGER DEFAULT 0,
    liveview_sensor_region_left REAL DEFAULT 0.0,
    liveview_sensor_region_top REAL DEFAULT 0.0,
    liveview_sensor_region_right REAL DEFAULT 0.0,
    liveview_sensor_region_bottom REAL DEFAULT 0.0,
    liveview_af_region_left REAL DEFAULT 0.0,
    liveview_af_region_top REAL DEFAULT 0.0,
    liveview_af_region_right REAL DEFAULT 0.0,
    liveview_af_region_bottom REAL DEFAULT 0.0,
    node_id INTEGER,
    date_added DATETIME DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (camera_model_id) REFERENCES camera_models(id) ON DELETE CASCADE,
    FOREIGN KEY (node_id) REFERENCES nodes(id) ON DELETE SET NULL,
    UNIQUE(uuid)
);

CREATE INDEX IF NOT EXISTS idx_cameras_uuid ON cameras(uuid);
CREATE INDEX IF NOT EXISTS idx_cameras_serial ON cameras(serial_number);
CREATE INDEX IF NOT EXISTS idx_cameras_model_id ON cameras(camera_model_id);
CREATE INDEX IF NOT EXISTS idx_cameras_node_id ON cameras(node_id);
CREATE INDEX IF NOT EXISTS idx_cameras_status ON cameras(status);

-- camera_metadata: what the user says about a camera (one row per camera).
CREATE TABLE IF NOT EXISTS camera_metadata (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    camera_id INTEGER NOT NULL,
    name TEXT,
    group_name TEXT,
    orientation TEXT DEFAULT 'None' CHECK (orientation IN ('None', 'Rotate270', 'Rotate180', 'Rotate90', 'FlipY', 'InverseTranspose', 'FlipX', 'Transpose')),
    trigger_index INTEGER,
    notes TEXT,
    last_modified DATETIME DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (camera_id) REFERENCES cameras(id) ON DELETE CASCADE,
    UNIQUE(camera_id)
);

-- camera_properties: the last known value and range of each camera property.
CREATE TABLE IF NOT EXISTS camera_properties (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    camera_id INTEGER NOT NULL,
    property_type TEXT NOT NULL CHECK (property_type IN ('Aperture', 'ShutterSpeed', 'ISO', 'Exposure', 'Quality', 'ProgramMode', 'MeteringMode', 'FocusMode', 'DriveMode', 'WhiteBalance', 'ColourTemperature', 'Storage', 'MirrorLockup', 'PixelShiftMode', 'ControlMode')),
    is_writeable INTEGER DEFAULT 0 CHECK (is_writeable IN (0, 1)),
    value TEXT,
    range_json TEXT,
    last_modified DATETIME DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (camera_id) REFERENCES cameras(id) ON DELETE CASCADE,
    UNIQUE(camera_id, property_type)
);

CREATE INDEX IF NOT EXISTS idx_camera_properties_camera_id ON camera_properties(camera_id);
CREATE INDEX IF NOT EXISTS idx_camera_properties_type ON camera_properties(property_type);
CREATE INDEX IF NOT EXISTS idx_camera_properties_camera_type ON camera_properties(camera_id, property_type);

-- camera_groups and camera_group_memberships: named groups of cameras.
CREATE TABLE IF NOT EXISTS camera_groups (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT UNIQUE NOT NULL,
    description TEXT,
    created_at DATETIME DEFAULT CURRENT_TIMESTAMP
);

CREATE TABLE IF NOT EXISTS camera_group_memberships (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    camera_id INTEGER NOT NULL,
    group_id INTEGER NOT NULL,
    added_at DATETIME DEFAULT CURRENT_TIMESTAMP,
    FOREIGN KEY (camera_id) REFERENCES cameras(id) ON DELETE CASCADE,
    FOREIGN KEY (group_id) REFERENCES camera_groups(id) ON DELETE CASCADE,
    UNIQUE(camera_id, group_id)
);

CREATE INDEX IF NOT EXISTS idx_camera_metadata_camera_id ON camera_metadata(camera_id);
CREATE INDEX IF NOT EXISTS idx_camera_groups_name ON camera_groups(name);
CREATE INDEX IF NOT EXISTS idx_camera_memberships_camera_id ON camera_group_memberships(camera_id);
CREATE INDEX IF NOT EXISTS idx_camera_memberships_group_id ON camera_group_memberships(group_id);

-- nodes: the computers of the grid, keyed by network address.
CREATE TABLE IF NOT EXISTS nodes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    address TEXT NOT NULL,
    endpoint TEXT,
    name TEXT,
    status TEXT DEFAULT 'Disconnected' CHECK (status IN ('Disconnected', 'Pending', 'Ready', 'Busy', 'Error')),
    network_mode TEXT DEFAULT 'P2P' CHECK (network_mode IN ('P2P', 'Master', 'Slave')),
    is_manual INTEGER NOT NULL DEFAULT 0 CHECK (is_manual IN (0, 1)),
    is_network INTEGER NOT NULL DEFAULT 0 CHECK (is_network IN (0, 1)),
    is_liveview_consumer INTEGER NOT NULL DEFAULT 0 CHECK (is_liveview_consumer IN (0, 1)),
    transfer_rate REAL DEFAULT 0.0,
    mps_in REAL DEFAULT 0.0,
    mps_out REAL DEFAULT 0.0,
    ping INTEGER DEFAULT 0,
    disk_space INTEGER DEFAULT 0,
    mem_usage INTEGER DEFAULT 0,
    version TEXT,
    platform TEXT,
    offset_from_localtime_ms INTEGER DEFAULT 0,
    init_ms INTEGER DEFAULT 0,
    created_at DATETIME DEFAULT CURRENT_TIMESTAMP,
    UNIQUE(address)
);

CREATE INDEX IF NOT EXISTS idx_nodes_address ON nodes(address);

-- camera_presets and camera_preset_settings: named sets of property values.
CREATE TABLE IF NOT EXISTS camera_presets (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT UNIQUE NOT NULL,
    last_modified DATETIME DEFAULT CURRENT_TIMESTAMP
);

CREATE TABLE IF NOT EXISTS camera_preset_settings (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    preset_id INTEGER NOT NULL,
    setting_name TEXT NOT NULL,
    setting_value TEXT,
    FOREIGN KEY (preset_id) REFERENCES camera_presets(id) ON DELETE CASCADE,
    UNIQUE(preset_id, setting_name)
);

CREATE INDEX IF NOT EXISTS idx_camera_presets_name ON camera_presets(name);
CREATE INDEX IF NOT EXISTS idx_camera_preset_settings_preset_id ON camera_preset_settings(preset_id);
CREATE INDEX IF NOT EXISTS idx_camera_preset_settings_name ON camera_preset_settings(setting_name);
CREATE INDEX IF NOT EXISTS idx_camera_preset_settings_preset_setting ON camera_preset_settings(preset_id, setting_name);

-- barcodes: every barcode read from a photo, the application or live view.
CREATE TABLE IF NOT EXISTS barcodes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uuid TEXT UNIQUE NOT NULL,
    is_hidden INTEGER NOT NULL DEFAULT 0 CHECK (is_hidden IN (0, 1)),
    info TEXT,
    format TEXT,
    display_text TEXT,
    date_added DATETIME DEFAULT CURRENT_TIMESTAMP,
    origin TEXT CHECK (origin IN ('PHOTO', 'APP', 'LIVEVIEW')),
    location_left REAL,
    location_top REAL,
    location_right REAL,
    location_bottom REAL,
    photo_id INTEGER,
    camera_id INTEGER,
    FOREIGN KEY (photo_id) REFERENCES photos(id) ON DELETE SET NULL,
    FOREIGN KEY (camera_id) REFERENCES cameras(id) ON DELETE SET NULL
);

CREATE INDEX IF NOT EXISTS idx_barcodes_uuid ON barcodes(uuid);
CREATE INDEX IF NOT EXISTS idx_barcodes_photo_id ON barcodes(photo_id);
CREATE INDEX IF NOT EXISTS idx_barcodes_camera_id ON barcodes(camera_id);
CREATE INDEX IF NOT EXISTS idx_barcodes_date_added ON barcodes(date_added);

-- photos: every photo a camera reported, wherever its file is now.
CREATE TABLE IF NOT EXISTS photos (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uuid TEXT UNIQUE NOT NULL,
    owner TEXT,
    camera_id INTEGER,
    node_id INTEGER,
    location TEXT DEFAULT 'Camera' CHECK (location IN ('Orphaned', 'Deleted', 'Camera', 'Local Disk')),
    name TEXT,
    original_name TEXT,
    original_path TEXT,
    computed_name TEXT,
    session_name TEXT,
    date_captured DATETIME,
    date_added DATETIME DEFAULT CURRENT_TIMESTAMP,
    origin TEXT,
    hash TEXT,
    barcode_info TEXT,
    barcode_format TEXT,
    extension TEXT,
    aperture TEXT,
    shutter_speed TEXT,
    iso TEXT,
    focal_length TEXT,
    persistent_id TEXT,
    filename TEXT,
    barcode_location_left REAL,
    barcode_location_top REAL,
    barcode_location_right REAL,
    barcode_location_bottom REAL,
    format TEXT DEFAULT 'Unknown' CHECK (format IN ('JPEG', 'PNG', 'Raw', 'TGA', 'TIFF', 'Unknown')),
    orientation TEXT DEFAULT 'None' CHECK (orientation IN ('None', 'Rotate270', 'Rotate180', 'Rotate90', 'FlipY', 'InverseTranspose', 'FlipX', 'Transpose')),
    backup_status TEXT DEFAULT 'None' CHECK (backup_status IN ('None', 'Pending', 'In Progress', 'Complete', 'Failed')),
    storage_id INTEGER,
    width INTEGER,
    height INTEGER,
    num_bytes INTEGER,
    is_image INTEGER NOT NULL DEFAULT 1 CHECK (is_image IN (0, 1)),
    is_hidden INTEGER NOT NULL DEFAULT 0 CHECK (is_hidden IN (0, 1)),
    is_scanned INTEGER NOT NULL DEFAULT 0 CHECK (is_scanned IN (0, 1)),
    is_saved INTEGER NOT NULL DEFAULT 0 CHECK (is_saved IN (0, 1)),
    batch_num INTEGER,
    sequence_num INTEGER,
    session_num INTEGER,
    rating INTEGER NOT NULL DEFAULT 0,
    FOREIGN KEY (camera_id) REFERENCES cameras(id) ON DELETE SET NULL,
    FOREIGN KEY (node_id) REFERENCES nodes(id) ON DELETE SET NULL
);

CREATE INDEX IF NOT EXISTS idx_photos_uuid ON photos(uuid);
CREATE INDEX IF NOT EXISTS idx_photos_camera_id ON photos(camera_id);
CREATE INDEX IF NOT EXISTS idx_photos_node_id ON photos(node_id);
CREATE INDEX IF NOT EXISTS idx_photos_hash ON photos(hash);
CREATE INDEX IF NOT EXISTS idx_photos_date_captured ON photos(date_captured);
CREATE INDEX IF NOT EXISTS idx_photos_date_added ON photos(date_added);
CREATE INDEX IF NOT EXISTS idx_photos_session_name ON photos(session_name);
CREATE INDEX IF NOT EXISTS idx_photos_barcode_info ON photos(barcode_info);
CREATE INDEX IF NOT EXISTS idx_photos_location ON photos(location);
CREATE INDEX IF NOT EXISTS idx_photos_backup_status ON photos(backup_status);
-- The last component of the file's path (its name in its folder).
CREATE INDEX IF NOT EXISTS idx_photos_file_name
    ON photos(replace(filename, rtrim(filename, replace(filename, '/', '')), ''));

-- app_state: what the application has done to this file once and for all, one
-- row per fact (for example that the older installations were imported). Like
-- every table here it is created in files of earlier versions at their next
-- start, without a version of its own.
CREATE TABLE IF NOT EXISTS app_state (
    name TEXT PRIMARY KEY,
    value TEXT,
    updated_at DATETIME DEFAULT CURRENT_TIMESTAMP
);
