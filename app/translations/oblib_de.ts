<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AddPresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Folgende Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Vorhandene Voreinstellung ersetzen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Voreinstellung hinzufügen</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>Video STOPPEN</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Blende:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Verschlusszeit:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Belichtung ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Programmmodus:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Messmethode:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokusmodus:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Aufnahmebetriebsart:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Weißabgleich:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Farbtemperatur:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Speicher:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Spiegelvorauslösung:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel-Shift:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Steuermodus:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktive Kamera</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Auf Gruppe beschränken:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Stromversorgung:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Bulb-Zeit:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Belichtungszeit für Bulb-Aufnahmen festlegen</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Kamera getrennt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Bitte prüfen Sie die USB-Kabel und die Stromversorgung der Kameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Die Verbindung zu folgenden Kameras wurde unterbrochen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Diese Warnung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Download-Ordner leeren&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Dies löscht den Download-Ordner auf den ausgewählten Knoten.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Achtung, dieser Vorgang kann nicht rückgängig gemacht werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Leeren erlauben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Kamerawarnungen hervorheben</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Optionen der Live-Ansicht-Überlagerung</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filter anzeigen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Knoten:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortieren:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Fotos löschen&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Achtung, dieser Vorgang kann nicht rückgängig gemacht werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Löschen-Schaltfläche freigeben</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Dateien aus dem Download-Ordner löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Die Anwendung wurde wegen eines Fehlers beendet</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Hilfe zu diesem Problem erhalten Sie beim Support: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>Die neueste Version finden Sie unter: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Bitte geben Sie folgende Informationen an:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Protokoll durchsuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Fotoinformationen anzeigen</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Histogramm des Fotos anzeigen</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filter anzeigen</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmstreifen</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sitzung:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Ausgeblendete anzeigen</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Durchgang:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortieren:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>In diesem Ordner werden oder wurden Fotos gespeichert (%1): Sicherungen können nicht dorthin.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Dies ist der Sicherungsordner (%1): Fotos können nicht darin gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Speicherkarte formatieren&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Dies formatiert die Speicherkarten der ausgewählten Kameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Achtung, dieser Vorgang kann nicht rückgängig gemacht werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Formatieren erlauben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Wählen Sie Ihre bevorzugte Sprache:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Für die neue Sprache ist ein Neustart nötig.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LiveviewWidget</name>
    <message>
        <source>Live View</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Live-Ansicht der Kamera einschalten</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Zoom der Live-Ansicht einschalten</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Fokus weiter weg (großer Schritt)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Fokus weiter weg (mittlerer Schritt)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Fokus weiter weg (kleiner Schritt)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Fokus näher (kleiner Schritt)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Fokus näher (mittlerer Schritt)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Fokus näher (großer Schritt)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>APPNAME</source>
        <translation>APPNAME</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Arbeitsbereich zurücksetzen</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>Über APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Blende wählen</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Verschlusszeit wählen</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>ISO wählen</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Belichtung wählen</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Qualität wählen</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Messmethode wählen</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Weißabgleich wählen</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Aktualisierung suchen</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Eigenes Skript laden ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Fotos durchsuchen ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Mehrkamera-Aufnahme</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Arbeitsbereich speichern ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Arbeitsbereich löschen ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>QR-Code-Generator herunterladen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Diesen Hinweis nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Auswählen ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Externer Editor</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Eigenen Editor verwenden</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Standard-Editor verwenden</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Verhalten der Anwendung</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Skript automatisch laden</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Im Infobereich minimiert starten</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Warnung zur Leistung der automatischen Barcode-Erkennung anzeigen</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Benennung</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Dateiname des Fotos</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Dateinamenmuster:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Dies bestimmt den Dateinamen jedes neu heruntergeladenen Fotos. Er kann den Verzeichnistrenner „/“ enthalten, um auch den Namen des Unterordners festzulegen. Die Buchstaben in eckigen Klammern werden nach folgenden Regeln automatisch ersetzt. Auf jeden Buchstaben kann eine Zahl für die Mindestbreite folgen, zum Beispiel [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sitzungsname</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sitzungsnummer</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Eindeutige Kennung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Laufende Nummer</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Durchgangsnummer</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Fototyp (Endung)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Kameragruppe</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Ursprünglicher Fotoname</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Kamera-Seriennummer</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Weitere Informationen finden Sie in der Online-Dokumentation:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>Externe API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Externe API einschalten</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Live-Ansicht-Ereignisse einschalten</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Endpunkt des Ereignis-Publishers:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Endpunkt des Anfrage/Antwort-Servers:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Dateinamenprüfung</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Dateinamenprüfung einschalten</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Regulärer Ausdruck:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Mit diesem regulären Ausdruck wird der endgültige Dateiname des Fotos geprüft. Passt der Dateiname nicht, erscheint eine Fehlermeldung.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M und W wählen eine Kameraeinstellung, T nimmt ein Foto auf, Z eine Mehrkamera-Aufnahme, F stellt automatisch scharf und R führt das Skript aus. Diese Tasten wirken nicht, während Sie in ein Textfeld tippen.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Auch die alten Einzeltasten-Kürzel verwenden</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Tastenkürzel auf ihre Standardtasten zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Tastenkürzel zurücksetzen</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Optionen auf ihre Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Optionen zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PhotoDBWidget</name>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Ausgewähltes Foto</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Keine Fotos ausgewählt</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Einzelne Tabellenspalten ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Angaben in der Tabelle aktualisieren</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filter anzeigen</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Fotoinfo</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Fotooptionen</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Bildschirmschoner beenden</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Löschvorgänge bestätigen</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Dateien von der Festplatte löschen</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Foto-Metadaten</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Metadaten in Fotos schreiben</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Die gewählten Fotoeigenschaften in die Metadaten jedes Fotos schreiben</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sitzung:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Ausgeblendete anzeigen</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Durchgang:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortieren:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Fotos werden geladen...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Laufende Nummer zurücksetzen</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Beim Start der Anwendung</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Bei Sitzungswechsel</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Durchgangsnummer zurücksetzen</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Textfelder leeren</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Automatisch aus der Zwischenablage füllen</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sitzungsname</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Eindeutige Kennung</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Dateinamenkorrektur</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Leerzeichen im Dateinamen erlauben</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Sitzungsoptionen</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Durchgangsnummer ist nicht synchron</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Durchgangsnummer:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Sitzungsname:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Sitzungsnamen löschen</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Sitzungsnummer:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Laufende Nummer:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Eindeutige Kennung:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Eindeutige Kennung löschen</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Barcode löschen</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Durchgangsnummer abgleichen</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Auswählen ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Der Download-Ordner ist nicht beschreibbar: Fotos werden in %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-Rate</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Verschluss</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Bel. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WA</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>SVA</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel-Shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorzoom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Auslöseindex</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Senderate</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Speicherbedarf</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Name und Ort</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sitzungsnummer</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sitzungsname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Ist Bild</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Ist gespeichert</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Halb gedrückt</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Durchgedrückt</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Synchronisierte Auslösung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslösen</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Verriegelung</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorzoom</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Weitwinkel</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Auslösersteuerung</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Verzögerung zwischen den Auslösungen:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Suche nach Aktualisierungen</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Verbindung zum Aktualisierungsserver wird hergestellt. Bitte warten...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Sie sind auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Sie haben die neueste Version von APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>Eine neue Version von APPNAME ist verfügbar.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Aktualisierung installieren</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Aktualisierung wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Die neue Version wird heruntergeladen. Dies kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Aktualisierung bereit zur Installation</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>Die Aktualisierung wurde heruntergeladen und geprüft. APPNAME wird beendet und das Installationsprogramm startet.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Erste Zeile.

Zweite Zeile.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Diese Warnung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Kamera umbenennen</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Neuen Namen für die Kamera angeben:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Kameragruppe festlegen</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Neue Gruppe für die Kamera angeben:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Auslöseindex der Kamera festlegen</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Neuen Auslöseindex für die Kamera angeben:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Knoten umbenennen</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Neuen Namen für den Knoten angeben:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Knoten hinzufügen</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>IP-Adresse des Knotens angeben:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Foto umbenennen</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Neuen Namen für das Foto angeben:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – Warnung</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Dies löscht das Foto „%1“ und alle folgenden Fotos und setzt auf den Stand vor ihrer Aufnahme zurück.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Das Foto konnte nicht umbenannt werden. Datei und Name sind unverändert; der Grund steht im Protokoll.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Belichtung +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Messmethode</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Aufnahmebetriebsart</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Steuermodus</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Spiegelvorauslösung</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel-Shift</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Kamera-Voreinstellung konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Bitte schließen Sie zuerst eine Kamera an, damit die verfügbaren Kameraeinstellungen abgefragt werden können.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Die Kamera-Voreinstellung „%1“ konnte nicht gespeichert werden; die bisher gespeicherten Voreinstellungen bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Sicherung abbrechen</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Keine Fotos gesichert</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Angaben in der Tabelle aktualisieren</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Sicherungsoptionen</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Automatische Sicherung einschalten</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Vorhandene Dateien überschreiben</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Sicherungsort</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Auswählen ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 Foto gesichert</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 Fotos gesichert</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>Der Sicherungsort ist eine Datei, kein Ordner:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Ordner für die Sicherung der Fotos wählen</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Kein Sicherungsordner festgelegt: Wählen Sie einen in den Sicherungsoptionen</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>%1 gesichert, %2 ausstehend, %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Letzter Sicherungsfehler: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Barcodes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Ausgewählter Barcode</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR-Code-Generator</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Keine Barcodes ausgewählt</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Ausgeblendete anzeigen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Einzelne Tabellenspalten ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Angaben in der Tabelle aktualisieren</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Barcode-Info</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Barcode-Optionen</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Barcodes automatisch erkennen</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Ton nach dem Erkennen abspielen</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Barcode-Format beschränken:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Auf Kamera beschränken:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Ausgewählte Barcodes ausblenden</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Alle Barcodes ausblenden</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Ausgewählte Barcodes einblenden</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Alle Barcodes einblenden</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Ausgewählte Barcodes löschen</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Alle Barcodes löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n Barcode, %1 ausgewählt</numerusform>
            <numerusform>%n Barcodes, %1 ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Der QR-Code-Generator konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>Der QR-Code-Generator wurde nicht gefunden.
Bitte prüfen Sie, ob er installiert ist.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Foto anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Fotos durchsuchen</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Ausgewählte Kamera</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Uhren</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Debug-Kamera hinzufügen</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Keine Kameras ausgewählt</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Einzelne Tabellenspalten ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Angaben in der Tabelle aktualisieren</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filter anzeigen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Knoten:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Kameraoptionen</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Kameras automatisch verbinden</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Uhrzeit automatisch abgleichen</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Fotos automatisch importieren</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Warnung bei abweichenden Kameraeinstellungen anzeigen</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Hinweisfenster bei getrennter Kamera anzeigen</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Standard-Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Kameraspeicher:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Steuermodus:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokusmodus:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Kamerauhren prüfen</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Mit der lokalen Uhrzeit abgleichen</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Ausgewählte Kameras formatieren</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Alle Kameras formatieren</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Fotos von den ausgewählten Kameras importieren</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Fotos von allen Kameras importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n Kamera, %1 ausgewählt</numerusform>
            <numerusform>%n Kameras, %1 ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-Rate</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Verschluss</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Bel. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WA</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>SVA</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel-Shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorzoom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Auslöseindex</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifizieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Knoten umbenennen</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Gruppe festlegen</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Auslöseindex festlegen</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Fotos importieren</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Ausrichtung festlegen</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Voreinstellung anwenden</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>In der Kamerasteuerung auswählen</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Neuestes Foto anzeigen</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Bitte bestätigen Sie, dass Sie die ausgewählten Knoten wirklich leeren wollen.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Fotos anzeigen</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Strom</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n hat das letzte Foto nicht geliefert</numerusform>
            <numerusform>, %n haben das letzte Foto nicht geliefert</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE-ANSICHT</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE-ANSICHT: RÜCKSCHAU %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>KEIN FOTO</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Dies löscht ALLE Fotos.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Dies löscht 1 Foto.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Dies löscht %1 Fotos.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Drehung aus den EXIF-Daten des Fotos anwenden</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Drehung aus den Kamera-Metadaten anwenden</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1 – Fehler</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>%1 wurde wegen eines Fehlers beendet</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Protokolldatei existiert nicht: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>Die Protokolldatei ist größer als %1; es folgen ihre letzten Zeilen. Das ganze Protokoll: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Größe der Miniaturen:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Fotodetails anzeigen</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Bitte bestätigen Sie, dass Sie die Speicherkarten wirklich formatieren wollen.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Fotos durchsuchen</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>Automatische Barcode-Erkennung ist eingeschaltet</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>Die automatische Barcode-Erkennung verlängert die Zeit, bis Fotos gespeichert und angezeigt werden.

Es wird empfohlen, diese Funktion auszuschalten, wenn sie nicht wirklich gebraucht wird.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – Warnung</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Die externe API konnte nicht geöffnet werden:
%1

API-Clients erreichen dieses Programm erst, wenn die Adresse der API frei ist oder in den Optionen geändert wurde.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Der Ordner konnte nicht geöffnet werden. Die Protokolldateien liegen in:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Live-Ansicht anzeigen von</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktive Kamera</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Live-Ansicht mit dem Mausrad fokussieren</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Indikator für Live-Ansicht anzeigen</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Statistik der Live-Ansicht anzeigen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Drehung aus den EXIF-Daten des Fotos anwenden</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Drehung aus den Kamera-Metadaten anwenden</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spiegelbild</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Helligkeit anheben</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Bildüberlagerung</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Überlagerung anzeigen</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Gitter anzeigen</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Überlagerungsbild wählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>ZOOMBEREICH</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>GANZER SENSOR</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF-BEREICH</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>FOKUS</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Protokollstufen</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Zeilenverlauf:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Die Höchstzahl gespeicherter Zeilen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Vergrößerung verringern</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Vergrößerung erhöhen</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Fotoname anzeigen</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Lupeninfo anzeigen</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>Über %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Arbeitsbereich wechseln</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Andockbereich</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Barcodes</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Skriptsteuerung</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Auslösersteuerung</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmstreifen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Lupe %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Live-Ansicht %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – Warnung</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>Das Foto hat die Dateinamenprüfung nicht bestanden:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Ordner für simulierte Fotos wählen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Arbeitsbereich speichern</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Namen für den neuen Arbeitsbereich angeben:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Arbeitsbereich löschen</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Zu löschenden Arbeitsbereich wählen:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Netzwerkverbindung einschalten</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Andere Computer im Netzwerk können dann ohne Anmeldung die Kameras dieses Computers steuern und seine Fotos abrufen. Schalten Sie dies nur in einem vertrauenswürdigen Netzwerk ein.

Netzwerkverbindung einschalten?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Externe API für das Netzwerk öffnen</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>Die externe API wird auf %1 lauschen, das andere Computer erreichen können. Sie nimmt dann ohne Anmeldung Befehle aus dem Netzwerk an: Jeder, der diesen Computer erreicht, kann Fotos aufnehmen, Fotos löschen und Einstellungen ändern. Schalten Sie dies nur in einem vertrauenswürdigen Netzwerk ein.

Externe API dort einschalten?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Ausgewählter Knoten</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Knoten hinzufügen ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Übertragungen abbrechen</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Keine Knoten ausgewählt</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Abwesende anzeigen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Einzelne Tabellenspalten ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Angaben in der Tabelle aktualisieren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Knoten:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Kameras:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Bandbreite:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Übertragungen:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Lokaler Knoten</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Live-Ansicht empfangen</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Live-Ansicht von anderen Netzwerkknoten empfangen</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Netzwerkvorrang einschalten</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Netzwerknachrichten vor Ereignissen der Oberfläche verarbeiten</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Netzwerkmodus:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Fotos abgleichen:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Netzwerkverbindung einschalten</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Diesen Knoten mit dem Netzwerk verbinden/trennen</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Erkennungs-Broadcasts senden</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Schnittstelle:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Suchmodus:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Multicast-Gruppe:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Max. Übertragungen:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Übertragungsgröße:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Zeitlimit für Knoten:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Ausgewählte Knoten leeren</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Lokalen Knoten leeren</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Entfernte Knoten leeren</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Alle Knoten leeren</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 verbunden (%2 ausstehend, %3 reagieren nicht)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 verbunden (%2 verfügbar, %3 verloren)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/s (%2 empfangen, %3 gesendet)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 ausstehend (%2 aktiv)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n Knoten, %1 ausgewählt</numerusform>
            <numerusform>%n Knoten, %1 ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Senderate</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Speicherbedarf</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Laufzeit</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Knoten entfernen</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Protokoll übertragen</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Netzwerkmodus festlegen</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1 – Optionen</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Alle Optionen zurücksetzen</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Dies setzt alle Optionen auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Ordner zum Speichern heruntergeladener Fotos wählen</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Externen Editor wählen</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>Regulärer Ausdruck ist leer</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>Regulärer Ausdruck ist gültig</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>Regulärer Ausdruck ist ungültig</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 wird bereits von %2 verwendet</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 ist das alte Tastenkürzel für %2. Schalten Sie die alten Tastenkürzel aus, um es zu verwenden.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 funktioniert nicht, während Sie in ein Textfeld tippen, etwa in das Barcode-Feld.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Entfernt, da die alten Tastenkürzel dieselben Tasten belegen: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Tastenkürzel auf Standardwerte zurückgesetzt. Drücken Sie Übernehmen oder OK, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Kameraeinstellung</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Fokus der Live-Ansicht</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Mit mehreren Kameras aufnehmen</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Auslöser drücken und loslassen</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Kamera verbinden</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Kamera trennen</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Kamera identifizieren</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Kameras erkennen</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Blende weiterschalten</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Blende zurückschalten</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Verschlusszeit weiterschalten</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Verschlusszeit zurückschalten</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>ISO erhöhen</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>ISO verringern</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Belichtungskorrektur erhöhen</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Belichtungskorrektur verringern</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Bildqualität weiterschalten</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Bildqualität zurückschalten</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Programmmodus weiterschalten</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Programmmodus zurückschalten</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Messmethode weiterschalten</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Messmethode zurückschalten</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Autofokusmodus weiterschalten</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Autofokusmodus zurückschalten</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Aufnahmebetriebsart weiterschalten</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Aufnahmebetriebsart zurückschalten</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Weißabgleich weiterschalten</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Weißabgleich zurückschalten</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Farbtemperatur erhöhen</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Farbtemperatur verringern</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Speichermodus weiterschalten</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Speichermodus zurückschalten</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Spiegelvorauslösung weiterschalten</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Spiegelvorauslösung zurückschalten</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Pixel-Shift-Modus weiterschalten</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Pixel-Shift-Modus zurückschalten</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Steuermodus weiterschalten</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Steuermodus zurückschalten</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Näher fokussieren, kleiner Schritt</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Näher fokussieren, mittlerer Schritt</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Näher fokussieren, großer Schritt</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Weiter weg fokussieren, kleiner Schritt</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Weiter weg fokussieren, mittlerer Schritt</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Weiter weg fokussieren, großer Schritt</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Foto anzeigen</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Foto herunterladen</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Foto mit gleichem Namen neu aufnehmen</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Foto ausblenden</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Foto einblenden</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Barcode aktivieren</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Vollbild ein/aus</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Optionsfenster anzeigen</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Zum Barcode-Feld wechseln</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Fenster Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Fenster Übersicht anzeigen</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Fenster Filmstreifen anzeigen</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Fenster Fotos anzeigen</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Fenster Kameras anzeigen</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Fenster Barcodes anzeigen</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Fenster Sicherung anzeigen</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Fenster Netzwerk anzeigen</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Fenster Kamerasteuerung anzeigen</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Fenster Skriptsteuerung anzeigen</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Fenster Auslösersteuerung anzeigen</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Fenster Sitzung anzeigen</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Fenster Voreinstellungen anzeigen</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Fenster Lupe 1 anzeigen</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Fenster Lupe 2 anzeigen</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Fenster Live-Ansicht 1 anzeigen</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Fenster Live-Ansicht 2 anzeigen</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Fenster Live-Ansicht 3 anzeigen</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Fenster Live-Ansicht 4 anzeigen</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Fenster Protokoll anzeigen</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Überlagerung der Live-Ansicht anzeigen</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Helligkeit anheben</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Anzeigedauer der Fotos:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sitzungsname</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Eindeutige Kennung</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Kameragruppe</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Ausgewählte Fotos löschen</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Alle Fotos löschen</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Ausgewählte Fotos ausblenden</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Alle Fotos ausblenden</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Ausgewählte Fotos einblenden</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Alle Fotos einblenden</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Ausgewählte Fotos herunterladen</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Alle Fotos herunterladen</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Ausgewählte Fotos übertragen</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Alle Fotos übertragen</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n Foto, %1 ausgewählt</numerusform>
            <numerusform>%n Fotos, %1 ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n Stern</numerusform>
            <numerusform>%n Sterne</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Name und Ort</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sitzungsnummer</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sitzungsname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Ist Bild</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Ist gespeichert</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Mit gleichem Namen neu aufnehmen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Namen neu berechnen</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Nach Barcode suchen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Löschen und zurücksetzen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Bewertung festlegen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (Platzhalter)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Blende:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Verschlusszeit:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Belichtung +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Messmethode:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Weißabgleich:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Farbtemperatur:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokusmodus:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Aufnahmebetriebsart:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Speicher:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Steuermodus:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Spiegelvorauslösung:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel-Shift:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Kamera-Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Zu löschende Kamera-Voreinstellung wählen:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Neue Fotos automatisch anzeigen</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Farbe für den Anzeigehintergrund wählen</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Farbe für das Gitter wählen</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Fotoinformationen anzeigen</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Farbbeschneidung hervorheben</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Gitterlinien anzeigen</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Histogramm des Fotos anzeigen</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Optionen der Live-Ansicht-Überlagerung</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Bild nach Barcode durchsuchen</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE-ANSICHT</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE-ANSICHT: RÜCKSCHAU %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LUPE %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF-BEREICH</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>LIVE-ANSICHT</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>Skriptsteuerung</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Automatisch ausführen</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Das aktuelle Skript bei jedem neuen Foto automatisch ausführen</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Kein Skript geladen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Skript öffnen</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python-Dateien (*.py);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Läuft...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird gestoppt...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Zeit in Stunden:Minuten:Sekunden</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Ordner zum Speichern heruntergeladener Fotos wählen</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Fährt auf %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1 – Aktualisierung</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Version: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 ist verfügbar, Sie haben v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Keine Versionshinweise vorhanden.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Derzeit ist keine Aktualisierung zum Herunterladen ausgewählt.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Es wurde kein Installationsprogramm heruntergeladen.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>Die Aktualisierung kann nicht von hier gestartet werden; installieren Sie sie von Hand: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Informationen zur Aktualisierung konnten nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Informationen zur Aktualisierung konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Aktualisierung konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Die Signatur der Aktualisierung konnte nicht geprüft werden: %1</translation>
    </message>
</context>
</TS>
