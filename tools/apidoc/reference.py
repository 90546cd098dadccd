"""What the API reference says about each message beyond the vocabulary.

The vocabulary (lib/include/ob/core/vocab/*.def) gives every message and field
its name and value type, and every enumeration its values; apidoc.py reads those
from there. This file adds what only a reader of the handlers knows: which
fields a request reads, what its reply carries, and what each event is for.
apidoc.py refuses a name here that the vocabulary lacks, a message of the
vocabulary that is neither documented nor listed as internal, and a request
handler of the grid that is not documented.

A field name in brackets is optional; "camera selection", "photo selection"
and "node selection" stand for the selection fields described in docs/api.md.
"""

# (group, [(request, fields, reply, what it does)])
REQUESTS = [
    ("Application", [
        ("SetConfig", "ConfigKey, ConfigValue", "plain",
         "Sets a setting of the configuration registry (e.g. `obcamera.num_test_devices`); answered at once. "
         "Only the settings the program reads are taken (`lib/include/ob/core/core_config_keys.inc`); another "
         "name fails with `\"unknown config key: <name>\"`. Needs `\"msg_type\": \"Request\"`."),
        ("Shutdown", "", "plain",
         "Ends the program after this reply, as a close of the window would; requests still queued are dropped. "
         "Needs `\"msg_type\": \"Request\"`."),
        ("SetActiveCamera", "CameraKey", "plain",
         "Makes the camera the one the windowed program's panels show; fails without the window (`--cli`). "
         "Needs `\"msg_type\": \"Request\"`."),
    ]),
    ("Cameras", [
        ("DetectCameras", "", "plain",
         "Looks for newly attached cameras on every computer; each found camera arrives as `CameraUpdated`."),
        ("GetCamera", "camera selection", "CameraInfo: an array of camera records",
         "The full records of the selected cameras; a camera of this computer's carries this computer's `NodeKey` "
         "when grid networking gives it one (see Selections)."),
        ("Connect", "camera selection", "plain", "Opens a session with each selected camera."),
        ("Disconnect", "camera selection", "plain", "Closes each selected camera's session."),
        ("Shoot", "camera selection, [BulbTimer], [PhotoOrigin]", "plain",
         "Takes a photo on each selected camera; answered when every capture is done. The photos follow as "
         "`PhotoUpdated` events, each with the `PhotoOrigin` text given here."),
        ("Autofocus", "camera selection", "plain", "Focuses each selected camera."),
        ("Identify", "camera selection", "plain", "Takes a shot on each selected camera and throws the photo away, to see which camera is which."),
        ("Format", "camera selection", "plain", "Formats the cards of each selected camera: every photo on them is lost."),
        ("ImportPhotos", "camera selection", "plain", "Starts importing the photos already on the selected cameras' cards; they arrive as `PhotoUpdated`."),
        ("CheckClocks", "camera selection", "plain", "Reads each camera's clock; the offset arrives in `CameraDateTimeOffset`."),
        ("SyncClocks", "camera selection, CameraDateTimeOffset", "plain",
         "Sets each camera's clock to this computer's time plus the offset (milliseconds)."),
        ("RenameCamera", "camera selection, CameraName", "plain", "Names one camera (a Single selection)."),
        ("SetCameraGroup", "camera selection, CameraGroup", "plain",
         "Puts the selected cameras into a group. With a Group selection the first `CameraGroup` names "
         "the group and a second one the new name."),
        ("SetCameraOrientation", "camera selection, CameraOrientation", "plain", "Sets how the cameras are mounted."),
        ("SetCameraTriggerIndex", "camera selection, CameraTriggerIndex", "plain",
         "Sets the cameras' place in the order of a timed synchronised release."),
    ]),
    ("Camera settings", [
        ("SetProperty", "camera selection, CameraPropertyType, CameraPropertyValue", "plain",
         "Sets one property to one of the values of its `CameraPropertyRange`."),
        ("IncrementProperty", "camera selection, CameraPropertyType, CameraPropertyStep", "plain",
         "Moves one property the given number of steps through its range."),
        ("SetShutterButton", "camera selection, CameraShutterButton", "plain", "Holds the shutter button half or fully down, or lets it go."),
        ("PowerZoomPosition", "camera selection, CameraPowerZoomPosition", "plain", "Drives a power zoom lens to a position."),
        ("PowerZoomDirection", "camera selection, CameraPowerZoomDirection", "plain", "Starts a power zoom towards tele or wide at one of three speeds."),
        ("PowerZoomStop", "camera selection", "plain",
         "Stops a power zoom; fails for a camera without power zoom."),
    ]),
    ("Live view and video", [
        ("EnableLiveview", "camera selection, Enable", "plain",
         "Turns live view on or off; frames arrive as `LiveviewUpdated` when the option `apiLiveviewConsumer` is on."),
        ("EnableLiveviewZoom", "camera selection, Enable", "plain", "Turns the live view's zoom on or off."),
        ("EnableLiveviewDOF", "camera selection, Enable", "plain", "Turns the depth-of-field preview on or off."),
        ("EnableVideo", "camera selection, Enable", "plain", "Starts or stops recording a movie."),
        ("LiveviewFocus", "camera selection, CameraLiveviewFocusStep", "plain", "Moves the focus one small, medium or large step near or far."),
        ("LiveviewPosition", "camera selection, CameraLiveviewPositionX, CameraLiveviewPositionY", "plain",
         "Moves the autofocus area to a point of the sensor (sensor pixels)."),
        ("LiveviewFPS", "camera selection, [CameraLiveviewFPS], [CameraLiveviewVideoFPS]", "plain",
         "Sets the live-view frame rates (at least one of the two)."),
    ]),
    ("Synchronised release", [
        ("EngageTrigger", "camera selection", "plain",
         "Half-presses the selected cameras for a synchronised release; until it ends, a request that selects "
         "one of them fails naming its latch."),
        ("ReleaseTrigger", "CameraTriggerInterval", "plain",
         "Releases every engaged camera, one after another by trigger index, the interval (0 to 999999 ms) "
         "apart; until its latch goes, a camera stays engaged."),
        ("CancelTrigger", "", "plain",
         "Lets every engaged camera go without a release, those a timed release has not reached yet too."),
        ("EngageLatch", "camera selection, CameraLatchIndex", "plain",
         "Holds the selected cameras on a numbered latch; until it is released or cancelled, a request that "
         "selects one of them fails naming the latch."),
        ("ReleaseLatch", "CameraLatchIndex", "plain", "Releases every camera held on the latch together, "
         "those of a timed release it has not reached yet too."),
        ("CancelLatch", "CameraLatchIndex", "plain", "Lets the latch's cameras go without a release."),
    ]),
    ("Photos", [
        ("Download", "photo selection", "plain",
         "Downloads photos that are still on the camera (one saved already needs nothing). A Multiple or All "
         "selection goes to every computer, and the photos held go on downloading; the reply fails naming the "
         'photos no computer holds (`"not downloaded, no computer holds these photos: <keys>"`: deleted, on a '
         "camera or computer that is gone or that the request could not reach, or an unknown key); All leaves "
         "out the photos deleted on purpose. "
         "Naming a photo deleted from its camera and never saved fails with "
         "`\"the photo is no longer on its camera: <key>\"`."),
        ("Reshoot", "photo selection", "plain",
         "Takes the selected photos again on their cameras: the new shot replaces the photo's file and keeps its "
         "name and numbers. It needs the photo still on its camera's card, the camera not busy on a "
         "download: with storage Card or Both a photo stays on the card, with storage Disk it leaves the card "
         "once saved and can no longer be taken again (the reply fails "
         "`\"the photo is no longer on its camera (saved here, its card copy removed): <key>\"`). A photo deleted "
         "from its card fails `\"the photo is no longer on its camera: <key>\"`, one whose camera is gone "
         "`\"photo not found on a camera here (its camera lost or cleaned): <key>\"`, one whose camera is busy "
         "`\"the photo's camera is busy on a transfer: <key>\"`. With a Multiple or All selection, the photos "
         "whose computer the request could not reach (not Ready, or not taking requests) are not taken again and "
         "the reply fails naming them (`\"not reshot, the computers that hold these photos are not reachable: "
         "<keys>\"`); All leaves out the photos deleted on purpose."),
        ("Delete", "photo selection, [DeleteFiles]", "plain",
         'Deletes photos: a camera here that holds one deletes it from its card (a photo no camera here holds, '
         'such as one saved and taken off its card or known from before a restart, needs none), and its row '
         'here becomes Deleted. With `DeleteFiles` (default true) its file here goes too, only as a regular '
         'file inside a download or fallback folder this computer saved photos into (the current ones or '
         'earlier ones) with links resolved, never a folder or a link. The cards are asked first: a file that '
         'is not that, or cannot be deleted, keeps its row as it was and the reply fails '
         '`"card copy deleted, file kept: <why>: <file>"`. `DeleteFiles` false keeps the files and removes '
         'only the rows; a later `CleanNode` keeps such files too, and a later Delete with `DeleteFiles` '
         'fails `"already deleted, its file kept: <key>"`; a photo deleted earlier with its file fails '
         '`"already deleted, its file removed earlier: <key>"` while another photo\'s file now has its name '
         '(that file stays). A photo a camera here still holds whose file is being '
         'saved is not deleted: its camera is busy, the reply fails naming it and the row stays as it was (ask '
         'again once the photo is saved). Another computer\'s photo is deleted there too: the rows and files '
         'here change only once every computer and camera that holds a selected photo has done its part, and '
         'the other computers (which may hold a copy) are told only then, so a false reply leaves every row '
         'as it was; while that computer cannot be reached (or when it goes away '
         'before it answers) nothing is deleted and the reply fails naming it '
         '(`"photo not deleted: the computer that holds the photo is not reachable: <name> (<address>)"`).'),
        ("Transfer", "photo selection", "plain",
         "Pulls photos of other computers to this one: answered once their transfers are queued (a photo saved "
         "here needs none); each photo arrives as `PhotoUpdated` once saved here, always into a file of its own: "
         "a file of its name already in the download folder (another computer's, when both save into one "
         "folder, or one the user kept) is taken only when this computer's own earlier pull put it there, "
         "else the photo takes a free name beside it. A photo deleted on this "
         'computer is not pulled: a Single or Multiple selection naming one fails `"the photo is deleted here: '
         '<key>"`.'),
        ("RenamePhoto", "photo selection, PhotoComputedName", "plain",
         "Renames one photo (a Single selection): its file on this computer first (inside the folder it is "
         "in), then its row. When the file here cannot take the name (it is not a regular file, lies outside "
         "the download and fallback folders this computer saved photos into, or the move fails) file and row "
         "keep the old name and the request fails "
         "naming why; a photo with no file here (on a camera, on another computer) is renamed in its row. "
         "The file keeps its extension when the new name gives none. Once file and row took the name the "
         "reply is true, also for a photo no camera holds any more (its card copy taken off, its camera gone). "
         "A photo whose file is being saved here is renamed once it is saved: the reply waits for that and says "
         "whether the saved file took the name. Another computer's photo is renamed there first: the reply is "
         "true once that computer has taken the name, and the row here follows; when that computer cannot be "
         "reached (or goes away before it answers) the request fails naming it and nothing changes."),
        ("SetPhotoRating", "photo selection, PhotoRating", "plain",
         "Rates one photo (a Single selection): its file on this computer takes the rating first, through a "
         "temporary file renamed over it, then its row. Only a photo with no file here (on a camera, on another "
         "computer) or a file whose format carries no rating is rated in its row alone. When the file is "
         "missing, a link or a folder, outside the download and fallback folders this computer saved photos "
         "into, or cannot be rewritten (a full disk, a damaged photo), file and row stay as they were and the "
         "reply fails naming why. A rating given while the photo's file is being saved here is kept: the saved "
         "file takes it. Another computer's photo is rated there first: the reply is true once that computer has "
         "taken the rating, and the row here follows; when that computer cannot be reached (or goes away before it "
         "answers) the request fails naming it and nothing changes."),
        ("Backup", "photo selection", "plain",
         "Copies one photo (a Single selection) into the backup folder, also one backed up before (into the "
         "folder as it now is), and replies once the copy is whole on the disk (after the backups queued before "
         "it); a copy that fails, a photo not downloaded, or no valid backup folder fail the reply naming why. "
         "The copy's name is the file's path below its download or fallback folder, session folders and "
         "extension kept (`2026-12-16/QNP_1_1.JPG`). A file that a photo's row names (links resolved) or "
         "another photo's Complete backup there is never replaced: the reply fails naming that photo, "
         "`OverwriteBackup` or not; with `OverwriteBackup` the photo's own earlier backup or a file that is no "
         "photo's backup is replaced, without it the reply fails naming that file. A backup folder that is, or "
         "leads to, a folder this computer saves or saved photos into fails too, and so does a copy whose "
         "photo's file changed while it was copied (its size or hash then differ from the row's). "
         "A photo another computer holds is handed to it, and the reply is that computer's answer (once its copy "
         "ended); while that computer cannot be reached the reply fails naming it, nothing is sent and the "
         "photo's backup status stays as it was."),
        ("CancelBackup", "photo selection", "plain", "Cancels the backups waiting (an All selection)."),
    ]),
    ("Options and numbering", [
        ("SetOptions", "any option fields", "plain",
         'Changes the options named (see the option fields below) and hands them to every camera thread; an '
         'unknown option or a value of the wrong JSON type is refused, and so is a folder that is not absolute '
         '(a `DownloadPath` or `FallbackPath` that is the root or has "." or ".." in it too), a '
         '`BackupPath` that is the `DownloadPath` or the `FallbackPath` as the request leaves them or a folder '
         'this computer saved photos into (links resolved), naming `BackupPath`, and a `DownloadPath` or '
         '`FallbackPath` that is the backup folder, naming that field; a folder that is a file, or lies below '
         'one, is refused too (`"invalid value for DownloadPath: not a folder: /etc/passwd"`, naming the file).'),
        ("SetSequenceNum", "PhotoSequenceNum", "plain", "Sets the sequence number the next photo takes."),
        ("SetBatchNum", "PhotoBatchNum", "plain", "Sets the batch number the next round of photos takes."),
        ("SyncBatchNum", "", "plain", "Sets the batch number to the highest any camera has reached."),
    ]),
    ("Computers of the grid", [
        ("RenameNode", "node selection, NodeName", "plain", "Renames this computer (its name is the option `ApplicationName`). Another computer is named by its own options: a rename of it fails naming it and changes nothing."),
        ("RemoveNode", "node selection", "plain", "Forgets computers that are gone."),
        ("CleanNode", "node selection", "plain",
         "Cleans the selected computers: on this computer's own node the download folder loses the program's "
         "files (the photos of this computer's rows but those deleted with `DeleteFiles` false, the temporary "
         'files it can show are its own, the folders made for them once empty; only regular files whose '
         'folder, links resolved, lies inside the download folder; never another file) and the photo rows here '
         'go. A file that cannot be deleted keeps its row and the reply fails naming it; a download folder '
         'that is not absolute, or is or holds the data folder or the home folder, is refused and the reply '
         'fails naming why. While a camera here is busy (a photo is being taken or saved) nothing is cleaned '
         'and the reply fails `"a photo is being saved here: nothing was cleaned"`; ask again once it is '
         'saved. Another computer selected by name cleans itself, and only the rows here of its photos not '
         'saved here go, once it answered that it was cleaned (its failure fails the reply and leaves them); '
         'while it cannot be reached the reply fails `"nothing was cleaned: the computer is not reachable: '
         '<name> (<address>)"` and nothing is sent or changed. This computer cleaned with others is cleaned '
         'once they have answered that they were: a failure of any leaves it as it was.'),
        ("SetNetworkMode", "node selection, NodeNetworkMode", "plain", "Sets the computers' role in the grid."),
        ("TransferLog", "node selection", "NodeSelection, NodeKey, TransferData: the last 8 MiB of this computer's log",
         "Fetches the log file of each selected computer. The other computers' logs (the last 8 MiB of each) are "
         "saved in the data folder as `<prefix>_log_<address>_<name>.txt`; the reply waits until each has "
         "answered and, when the selection holds this computer, then carries this computer's log (a selection "
         "of other computers only gets the header alone). It fails naming the computers it could not ask (not "
         "connected), a computer whose answer carries no log of its own or whose log could not be saved, or "
         "one that did not answer within `NodeTimeout`."),
        ("NetworkPing", "NetworkTimestamp", "NetworkTimestamp, NodeSyncVersion",
         "Answers at once with the timestamp it was given: a cheap way to see the program is alive."),
        ("Synchronise", "[NodeSyncLocal]", "NodeSyncVersion, NodeInfo, [OptionsInfo], CameraInfo, PhotoInfo",
         "Everything the grid knows at once: its computers, options, cameras (not those that are gone) and photos "
         "(not the deleted ones). Each computer's `NodeInfo` carries its key, endpoint and network mode; only this "
         "computer's own carries the rest of the fields of `NodeUpdated` (the others' names and versions come in "
         "their `NodeUpdated` events). With `NodeSyncLocal` true it is what one computer of the grid asks of another: "
         "`OptionsInfo` only when this computer is a Master (without the folders and `ApplicationName`), "
         "every camera, gone ones too, but full records only of this computer's own (others' with names and "
         "device fields only), and `PhotoInfo` of this computer's photos only."),
    ]),
]

# (event, fields, when it is sent)
EVENTS = [
    ("CameraUpdated", "a camera record (the groups that changed; a change of status also carries the names "
                      "and the device fields)",
     "A camera was found, changed state, settings or counters, or went away; a camera found on any computer of "
     "the grid is announced with its make, model and serial number."),
    ("PhotoUpdated", "a photo record",
     "A photo was taken, downloaded, saved, renamed, rated, backed up or deleted. "
     "`PhotoLocation` \"Local Disk\" means the file is saved (`PhotoFilename`)."),
    ("NodeUpdated", "NodeSelection, NodeKey, NodeEndpoint, [NodeNetworkMode], NodeName, NodeVersion, "
     "NodeIsLiveviewConsumer, [NodeDateTime], [NodeUpTime], [NodePlatform], [NodeDiskSpace], [NodeMemoryUsage]",
     "A computer of the grid joined, changed or left; the bracketed fields come for this computer only."),
    ("OptionsUpdated", "NodeSelection, NodeKey, NodeEndpoint, [NodeNetworkMode], option fields",
     "The options changed (by the operator, a request or a scanned barcode)."),
    ("LiveviewUpdated", "CameraSelection, CameraKey, CameraLiveviewImage",
     "A live-view frame (a JPEG); sent to API clients only with the option `apiLiveviewConsumer` on."),
    ("RelayCustomText", "CustomText", "A text another computer of the grid relayed."),
]

# Messages of the vocabulary that clients neither send nor receive.
INTERNAL = {
    "NetworkDiscovery": "the UDP datagram by which computers find each other",
    "TransferPhoto": "one chunk of a photo pulled between computers",
    "RelinkPhoto": "not answered: the program has no handler for it",
    "PropertyUpdated": "not sent: property changes come inside CameraUpdated",
}

# Camera records (CameraUpdated, GetCamera, Synchronise): the groups of fields.
# Each camera record starts with CameraSelection "Single" and CameraKey.
CAMERA_RECORD = [
    ("always", "CameraSelection, CameraKey, [NodeKey]"),
    ("names", "CameraName, CameraGroup, CameraOrientation, CameraTriggerIndex"),
    ("status", "CameraStatus, PhotoBatchNum, CameraDownloadRate, CameraNumPhotosTaken, CameraNumPhotosFailed, "
               "CameraNumDownloadsComplete, CameraNumDownloadsFailed, CameraPhotosPerCapture"),
    ("device", "CameraSerialNumber, CameraMake, CameraModel"),
    ("power", "CameraPowersource, CameraBatterylevel"),
    ("clock", "CameraDateTimeOffset"),
    ("focus", "CameraNumAutofocus, CameraAutofocusIsSupported, CameraIsFocused"),
    ("live view", "CameraLiveviewIsSupported, CameraLiveviewZoomIsSupported, CameraLiveviewDOFIsSupported, "
                  "CameraLiveviewFocusIsSupported, CameraLiveviewIsEnabled, CameraLiveviewZoomIsEnabled, "
                  "CameraLiveviewDOFIsEnabled, CameraLiveviewNumFrames, CameraLiveviewFPS, CameraLiveviewVideoFPS, "
                  "CameraLiveviewSensorWidth, CameraLiveviewSensorHeight, CameraLiveviewSensorRegionLeft, "
                  "CameraLiveviewSensorRegionBottom, CameraLiveviewSensorRegionRight, CameraLiveviewSensorRegionTop, "
                  "CameraLiveviewAFRegionLeft, CameraLiveviewAFRegionBottom, CameraLiveviewAFRegionRight, "
                  "CameraLiveviewAFRegionTop"),
    ("video", "CameraVideoIsSupported, CameraVideoIsEnabled, CameraVideoElapsedTime"),
    ("bulb", "CameraBulbIsSupported, CameraBulbIsEnabled"),
    ("capture", "CameraCaptureIsSupported"),
    ("mirror lock-up", "CameraMirrorLockupIsSupported, CameraMirrorLockupIsEnabled"),
    ("shutter button", "CameraShutterButtonIsSupported, CameraShutterButton"),
    ("power zoom", "CameraPowerZoomIsSupported, CameraPowerZoomPosition, CameraPowerZoomTarget"),
    ("cards", "CameraNumCards"),
    ("properties", "CameraPropertyInfo: an array of {CameraPropertyType, CameraPropertyValue, "
                   "CameraPropertyIsWriteable, [CameraPropertyRange]}"),
]

# Photo records (PhotoUpdated, Synchronise).
PHOTO_RECORD = [
    ("always", "PhotoSelection, PhotoKey, CameraKey, PhotoLocation, PhotoOriginalName, PhotoOriginalPath, "
               "PhotoComputedName, PhotoDateCaptured, PhotoOrigin, PhotoFormat, PhotoOrientation, PhotoAperture, "
               "PhotoShutterSpeed, PhotoISO, PhotoFocalLength, PhotoWidth, PhotoHeight, PhotoFilesize, PhotoIsImage, "
               "PhotoIsHidden, PhotoSequenceNum, PhotoBatchNum, PhotoSessionNum, PhotoSessionName, PhotoRating, "
               "PhotoStorageID, PhotoPersistentID, [NodeKey]"),
    ("once known", "[PhotoIsScanned], [PhotoName], [PhotoFilename], [PhotoHash], [PhotoBackupStatus]"),
    ("with a barcode", "[PhotoBarcode], [PhotoBarcodeFormat], [PhotoBarcodeLocationLeft], [PhotoBarcodeLocationTop], "
                       "[PhotoBarcodeLocationRight], [PhotoBarcodeLocationBottom]"),
]

# Where each record's fields are written: apidoc.py checks that the lists above
# name exactly the fields these functions write.
RECORD_WRITERS = {
    "CAMERA_RECORD": [("lib/src/grid/grid_camera_record.cpp", "grid_write_camera"),
                      ("lib/src/grid/grid_announce.cpp", "grid_publish_camera_updated")],
    "PHOTO_RECORD": [("lib/src/grid/grid_photo_record.cpp", "grid_write_photo"),
                     ("lib/src/grid/grid_announce.cpp", "grid_publish_photo_updated")],
}

# Fields whose text is one value of an enumeration of the vocabulary.
ENUMERATIONS = {
    "CameraSelection": "CameraSelectionMode",
    "PhotoSelection": "PhotoSelectionMode",
    "NodeSelection": "NodeSelectionMode",
    "CameraStatus": "CameraStatus",
    "CameraPropertyType": "CameraPropertyType",
    "CameraShutterButton": "CameraShutterButtonState",
    "CameraLiveviewFocusStep": "CameraFocusStep",
    "CameraPowerZoomDirection": "CameraPowerZoomDirection",
    "CameraOrientation": "Orientation",
    "PhotoOrientation": "Orientation",
    "CameraPowersource": "CameraPowerSource",
    "PhotoLocation": "PhotoLocation",
    "PhotoFormat": "ImageFormat",
    "PhotoBackupStatus": "BackupStatus",
    "NodeNetworkMode": "GridNetworkMode",
    "DefaultStorage": "CameraStorage",
    "DefaultControlMode": "CameraControlMode",
}

# What a field's value means where its name does not say it all.
NOTES = {
    "BulbTimer": "exposure in milliseconds for a camera in bulb mode; -1 or absent: a normal shot",
    "CameraDateTimeOffset": "milliseconds between the camera's clock and this computer's",
    "CameraTriggerInterval": "milliseconds between two cameras of a timed release",
    "CameraInfo": "in replies: an array of camera records",
    "PhotoInfo": "in replies: an array of photo records",
    "NodeInfo": "in replies: an array of node records: this computer's with the fields of `NodeUpdated`, "
                "the other computers' with `NodeSelection`, `NodeKey`, `NodeEndpoint` and [`NodeNetworkMode`] only",
    "OptionsInfo": "the option fields",
    "CameraPropertyInfo": "an array of property objects",
    "CameraLiveviewImage": "one JPEG frame",
    "NetworkTimestamp": "any number; the reply returns it",
    "NodeSyncLocal": "true: only what one computer of the grid needs of another (see `Synchronise`)",
    "NodeDateTime": "milliseconds since 1970",
    "NodeUpTime": "milliseconds since the program started",
    "PhotoRating": "0 to 5 (more is stored as 5)",
    "CameraKey": "\"make|model|serial number\", e.g. \"Nikon|Z 6 II|3001234\"",
    "PhotoKey": "a UUID the program gives each photo",
    "NodeKey": "the computer's key as its records give it",
    "CameraKeys": "several camera keys (a Multiple selection)",
    "PhotoKeys": "several photo keys (a Multiple selection)",
    "NodeKeys": "several computer keys (a Multiple selection)",
    "CameraGroup": "a group name (a Group selection, or the new group)",
    "TransferData": "the log's bytes",
    "CameraVideoElapsedTime": "milliseconds",
}
