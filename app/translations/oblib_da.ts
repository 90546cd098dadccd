<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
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
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Medtag følgende indstillinger</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Erstat eksisterende forudindstilling?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Tilføj forudindstilling</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>STOP video</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Blænde:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Lukkertid:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Eksponering ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Programtilstand:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Lysmålingstilstand:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokustilstand:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Optagetilstand:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Hvidbalance:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Farvetemperatur:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Lager:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Spejlopklapning:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel shift:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Styringstilstand:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerastyring</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktivt kamera</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkelt</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Begræns til gruppe:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Tag foto</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Strøm:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Bulb-timer:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Angiv eksponeringstiden for bulb-optagelse</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekunder</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Kamera afbrudt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Kontrollér USB-kabler og kameraernes strøm.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Forbindelsen til følgende kameraer er mistet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Vis ikke denne advarsel igen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Ryd downloadmappe&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Downloadmappen på de valgte noder bliver slettet.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Advarsel: handlingen kan ikke fortrydes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Tillad oprydning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Ryd op</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Vis info</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Fremhæv kameraadvarsler</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Indstillinger for overlejring i live view</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Vis filtre</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Node:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortér:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvendt</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Slet fotos&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Advarsel: handlingen kan ikke fortrydes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstetiket</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Slå sletteknappen til</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Slet filer fra downloadmappen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Programmet blev lukket på grund af en fejl</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Kontakt support for hjælp med dette problem: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>Den nyeste version findes på: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Medtag følgende oplysninger:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Gennemse log</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Vis fotooplysninger</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Vis fotoets histogram</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Vis filtre</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmstrimmel</translation>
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
        <translation>Session:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bedømmelse</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Vis skjulte</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Parti:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortér:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvendt</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>Fotos gemmes eller blev gemt i denne mappe (%1): sikkerhedskopier kan ikke lægges her.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Dette er mappen til sikkerhedskopier (%1): fotos kan ikke gemmes i den.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 er ikke en mappe.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Formatér hukommelseskort&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Hukommelseskortene i de valgte kameraer bliver formateret.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Advarsel: handlingen kan ikke fortrydes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Tillad formatering</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatér</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Vælg dit foretrukne sprog:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Det nye sprog kræver en genstart.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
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
        <translation>Live view</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Slå til</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Slå kameraets live view til</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Slå zoom i live view til</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Flyt fokus længere væk (stort trin)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Flyt fokus længere væk (mellemstort trin)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Flyt fokus længere væk (lille trin)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Flyt fokus nærmere (lille trin)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Flyt fokus nærmere (mellemstort trin)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Flyt fokus nærmere (stort trin)</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Nulstil arbejdsområde</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>Om APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Vælg blænde</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Vælg lukkertid</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Vælg ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Vælg eksponering</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Vælg kvalitet</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Vælg lysmålingstilstand</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Vælg hvidbalance</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Tag foto</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Kør script</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Søg efter opdatering</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Indlæs eget script ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Gennemse fotos ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Afslut fuld skærm</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Find logfil</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Multibillede</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Minimér til systembakken</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Gem arbejdsområde ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Slet arbejdsområde ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Download QR-kodegenerator</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbejdsområde</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Vis ikke denne meddelelse igen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Påmind mig senere</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Få mere at vide</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Downloadmappe</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Vælg ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Ekstern editor</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Brug egen editor</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Brug standardeditor</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Programmets opførsel</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Indlæs script automatisk</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Start minimeret i systembakken</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Advar om ydelsen ved automatisk scanning af stregkoder</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Navngivning</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Fotoets filnavn</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Filnavneudtryk:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Eksempel:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Dette styrer filnavnet for hvert nyt downloadet foto. Det kan indeholde mappeskilletegnet &apos;/&apos; for også at styre undermappens navn. Bogstaverne i kantede parenteser erstattes automatisk efter følgende regler. Hvert bogstav kan efterfølges af et tal, der angiver minimumsbredden, fx [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessionsnavn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sessionsnummer</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Unikt mærke</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Løbenummer</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Stregkode</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunder</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Partinummer</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Fototype (filtype)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Kameragruppe</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Kameranavn</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Oprindeligt fotonavn</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Kameraets serienummer</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Du kan finde flere oplysninger på dokumentationens websted:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>Ekstern API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Slå ekstern API til</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Slå live view-hændelser til</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Slutpunkt for hændelser:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Slutpunkt for forespørgsel/svar-server:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Kontrol af filnavne</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Slå kontrol af filnavne til</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Regulært udtryk:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Dette regulære udtryk kontrollerer fotoets endelige filnavn. Passer filnavnet ikke, vises en fejlmeddelelse.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Genveje</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M og W vælger en kameraindstilling, T tager et foto, Z et multibillede, F fokuserer automatisk og R kører scriptet. Tasterne virker ikke, mens du skriver i et tekstfelt.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Brug også de gamle genveje med én tast</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tast</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Nulstil genvejene til standardtasterne</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Nulstil genveje</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Nulstil indstillingerne til standardværdierne</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Nulstil indstillinger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Valgt foto</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Gennemse ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overfør</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Ingen fotos valgt</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Vis eller skjul tabelkolonner</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Opdatér oplysningerne i tabellen</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Vis filtre</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Fotoinfo</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Fotoindstillinger</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Afspil lyd</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Væk skærmen fra pauseskærmen</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Bekræft sletninger</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Slet filer fra disken</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Fotometadata</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Føj metadata til fotos</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Skriv de valgte fotoegenskaber i hvert fotos metadata</translation>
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
        <translation>Session:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bedømmelse</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Vis skjulte</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Parti:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortér:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvendt</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Indlæser fotos...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Programmer (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Nulstil løbenummer</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Når programmet starter</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Når sessionen skifter</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Nulstil partinummer</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Ryd tekstfelter</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Udfyld automatisk fra udklipsholder</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessionsnavn</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Unikt mærke</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Rettelse af filnavne</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Tillad mellemrum i filnavn</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Sessionsindstillinger</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Partinummeret er ikke synkroniseret</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Partinummer:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Sessionsnavn:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Ryd sessionsnavn</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Indsæt fra udklipsholderen</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Sessionsnummer:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Løbenummer:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Unikt mærke:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Ryd unikt mærke</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Stregkode:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Ryd stregkode</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Synkronisér partinummer igen</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Downloadmappe</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Vælg ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Der kan ikke skrives til downloadmappen: fotos gemmes i %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Oprindelse</translation>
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
        <translation>Tilføjet</translation>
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
        <translation>Skjult</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Mærke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Strøm</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-hastighed</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blænde</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Lukker</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Eksp. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Lysmåling</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>HB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Farvetemp.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Spejlopkl.</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorzoom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Ur</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Udløserindeks</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameraer</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Sendehastighed</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Båndbredde</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latens</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Diskplads</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Hukommelsesforbrug</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Oppetid</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Navn og placering</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sessionsnummer</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessionsnavn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Lukkertid</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brændvidde</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Optaget</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Stregkode</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bedømmelse</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Er billede</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Er gemt</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Udløser</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Sluppet</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Halvt nedtrykt</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Helt nedtrykt</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Tryk</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Synkroniseret udløsning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Slip</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Udløs</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Låsestyring</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorzoom</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Vidvinkel</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Udløserstyring</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Forsinkelse mellem udløsninger:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Indeks:</translation>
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
        <translation>Søger efter opdateringer</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Kontakter opdateringsserveren. Vent venligst...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Du er opdateret</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Du har den nyeste version af APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>Der er en ny version af APPNAME.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Udgivelsesnoter</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Spring denne version over</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Påmind mig senere</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installér opdatering</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Downloader opdatering</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Downloader den nye version. Det kan tage nogle minutter.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Opdateringen er klar til installation</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>Opdateringen er downloadet og kontrolleret. APPNAME lukker, og installationsprogrammet starter.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Installér nu</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Opdateringen mislykkedes</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igen</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Første linje.

Anden linje.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Vis ikke denne advarsel igen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Omdøb kamera</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Angiv kameraets nye navn:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Angiv kameragruppe</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Angiv kameraets nye gruppe:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Angiv kameraets udløserindeks</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Angiv kameraets nye udløserindeks:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Omdøb node</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Angiv nodens nye navn:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Tilføj node</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Angiv nodens IP-adresse:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Omdøb foto</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Angiv fotoets nye navn:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1-advarsel</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Dette sletter fotoet &apos;%1&apos; og alle efterfølgende fotos og ruller tilbage til før de blev taget.
Vil du virkelig fortsætte?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Fotoet kunne ikke omdøbes. Dets fil og navn er uændrede; loggen fortæller hvorfor.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Blænde</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Lukkertid</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Eksponering +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Lysmålingstilstand</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Hvidbalance</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Farvetemp.</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Fokustilstand</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Optagetilstand</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Styringstilstand</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Spejlopklapning</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Kunne ikke tilføje kameraforudindstillingen</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Forbind først et kamera, så de tilgængelige kameraindstillinger kan hentes.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Kameraforudindstillingen &apos;%1&apos; kunne ikke gemmes; de tidligere gemte forudindstillinger er uændrede.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Sikkerhedskopiér nu</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Annullér sikkerhedskopiering</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Gennemse ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Ingen fotos sikkerhedskopieret</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Opdatér oplysningerne i tabellen</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Indstillinger for sikkerhedskopi</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Slå automatisk sikkerhedskopi til</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Overskriv eksisterende</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Placering af sikkerhedskopier</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Vælg ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 foto sikkerhedskopieret</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 fotos sikkerhedskopieret</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Mappe til sikkerhedskopier</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>Placeringen af sikkerhedskopier er en fil, ikke en mappe:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Vælg mappen til sikkerhedskopi af fotos</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Ingen mappe til sikkerhedskopi angivet: vælg en i indstillingerne for sikkerhedskopi</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>%1 sikkerhedskopieret, %2 venter, %3 mislykkedes</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Seneste mislykkede sikkerhedskopiering: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Stregkoder</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Valgt stregkode</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR-kodegenerator</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Ingen stregkoder valgt</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Vis skjulte</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Vis eller skjul tabelkolonner</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Opdatér oplysningerne i tabellen</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Stregkodeinfo</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Stregkodeindstillinger</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Scan stregkoder automatisk</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Afspil lyd efter scanning</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Begræns stregkodeformat:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Begræns til kamera:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Skjul valgte stregkoder</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Skjul alle stregkoder</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Vis valgte stregkoder igen</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Vis alle stregkoder igen</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Slet valgte stregkoder</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Slet alle stregkoder</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n stregkode, %1 valgt</numerusform>
            <numerusform>%n stregkoder, %1 valgt</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Kunne ikke starte QR-kodegeneratoren</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>QR-kodegeneratoren blev ikke fundet.
Kontrollér, at den er installeret.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Oprindelse</translation>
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
        <translation>Tilføjet</translation>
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
        <translation>Skjult</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Vis foto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Vis igen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Gennemse fotos</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Find logfil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Kameraer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Valgt kamera</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatér</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Ure</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Tilføj fejlsøgningskamera</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Ingen kameraer valgt</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Vis eller skjul tabelkolonner</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Opdatér oplysningerne i tabellen</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Vis filtre</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Node:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Forbind kameraer automatisk</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Synkronisér tid automatisk</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Importér fotos automatisk</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Advar om forskellige kameraindstillinger</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Vis pop op-vindue, når et kamera afbrydes</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Standardindstillinger for kameraer</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Kameralager:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Styringstilstand:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokustilstand:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Kontrollér kameraernes ure</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Synkronisér med lokal tid</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Formatér valgte kameraer</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Formatér alle kameraer</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Importér fotos fra valgte kameraer</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Importér fotos fra alle kameraer</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n kamera, %1 valgt</numerusform>
            <numerusform>%n kameraer, %1 valgt</numerusform>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Mærke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Strøm</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-hastighed</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blænde</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Lukker</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Eksp. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Lysmåling</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>HB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Farvetemp.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Spejlopkl.</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorzoom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Ur</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Udløserindeks</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Retning</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Mærke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Tag foto</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificér</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Omdøb node</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Angiv gruppe</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Angiv udløserindeks</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Importér fotos</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Angiv retning</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Anvend forudindstilling</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Vælg i kamerastyring</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Vis nyeste foto</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Bekræft, at du virkelig vil rydde op på de valgte noder.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Brugerflade</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Vis fotos</translation>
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
        <translation>Strøm</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n leverede ikke det seneste foto</numerusform>
            <numerusform>, %n leverede ikke det seneste foto</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: GENNEMSYN %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>INTET FOTO</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Dette sletter ALLE fotos.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Dette sletter 1 foto.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Dette sletter %1 fotos.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Anvend rotation fra fotoets EXIF</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Anvend rotation fra kameraets metadata</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1-fejl</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>%1 blev lukket på grund af en fejl</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Logfilen findes ikke: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>Logfilen er større end %1; de sidste linjer følger. Hele loggen: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vandret</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodret</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Layouttilstand:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Miniaturestørrelse:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Brugerflade</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Vis fotodetaljer</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Bekræft, at du virkelig vil formatere hukommelseskortene.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Vis vindue</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Gennemse fotos</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Find logfil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>Automatisk scanning af stregkoder er slået til</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>Automatisk scanning af stregkoder forlænger tiden, det tager at gemme og derefter vise fotos.

Det anbefales at slå funktionen fra, medmindre den virkelig er nødvendig.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1-advarsel</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Den eksterne API kunne ikke åbnes:
%1

API-klienter kan ikke nå dette program, før API&apos;ens adresse er ledig eller ændret i Indstillinger.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Mappen kunne ikke åbnes. Logfilerne ligger i:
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
        <translation>Vis live view fra</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktivt kamera</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Brugerflade</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Fokusér live view med musehjulet</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Vis live view-indikator</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Vis live view-statistik</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Anvend rotation fra fotoets EXIF</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Anvend rotation fra kameraets metadata</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spejlvendt billede</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Lysstyrkeforøgelse</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Billedoverlejring</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Vis overlejring</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Vis gitter</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Vælg overlejringsbillede</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>ZOOMOMRÅDE</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>HELE SENSOREN</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF-OMRÅDE</translation>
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
        <translation>Log</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Find logfil</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Logniveauer</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Linjehistorik:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Det største antal linjer, der gemmes</translation>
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
        <translation>Lup</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Mindre forstørrelse</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Større forstørrelse</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Brugerflade</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Vis fotonavn</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Vis lupinfo</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>Om %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Skift arbejdsområde</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Dokområde</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameraer</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Stregkoder</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopi</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerastyring</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Scriptstyring</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Forudindstillinger</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Udløserstyring</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmstrimmel</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Lup %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Live view %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1-advarsel</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>Fotoet bestod ikke kontrollen af filnavnet:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Vælg mappen med simulerede fotos</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Gem arbejdsområde</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Angiv navn på nyt arbejdsområde:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Slet arbejdsområde</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Vælg arbejdsområde, der skal slettes:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Slå netværksforbindelse til</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Andre computere på netværket vil kunne styre denne computers kameraer og hente dens fotos uden godkendelse. Slå det kun til på et netværk, du har tillid til.

Slå netværksforbindelsen til?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Åbn den eksterne API for netværket</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>Den eksterne API vil lytte på %1, som andre computere kan nå. Den tager derefter imod kommandoer fra netværket uden godkendelse: alle, der kan nå denne computer, kan tage fotos, slette fotos og ændre indstillinger. Slå det kun til på et netværk, du har tillid til.

Slå den eksterne API til der?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Valgt node</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Ryd op</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Tilføj node ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Annullér overførsler</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Ingen noder valgt</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Vis fraværende</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Vis eller skjul tabelkolonner</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Opdatér oplysningerne i tabellen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Slået fra</translation>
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
        <translation>Noder:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Kameraer:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Båndbredde:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Overførsler:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Lokal node</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Modtag live view</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Modtag live view fra andre netværksnoder</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Slå netværksprioritet til</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Prioritér netværksmeddelelser frem for hændelser i brugerfladen</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Netværkstilstand:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Synkronisér fotos:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Slå netværksforbindelse til</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Forbind/afbryd denne node fra netværket</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Send søgeudsendelser</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekunder</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Grænseflade:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Søgetilstand:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Multicastgruppe:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Maks. overførsler:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Overførselsstørrelse:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Timeout for node:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Ryd op på valgte noder</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Ryd op på lokal node</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Ryd op på fjerne noder</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Ryd op på alle noder</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 forbundet (%2 venter, %3 svarer ikke)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 forbundet (%2 tilgængelige, %3 mistet)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/s (%2 ind, %3 ud)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 venter (%2 aktive)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n node, %1 valgt</numerusform>
            <numerusform>%n noder, %1 valgt</numerusform>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameraer</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Sendehastighed</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Båndbredde</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latens</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Diskplads</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Hukommelsesforbrug</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Ur</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Oppetid</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Forbind igen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Ryd op</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Fjern node</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Overfør log</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Angiv netværkstilstand</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1-indstillinger</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Nulstil alle indstillinger</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Dette nulstiller alle indstillinger til standardværdierne.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Vælg mappen, hvor downloadede fotos skal gemmes</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Vælg den eksterne editor</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>Det regulære udtryk er tomt</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>Det regulære udtryk er gyldigt</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>Det regulære udtryk er ugyldigt</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 bruges allerede af %2</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 er den gamle genvej til %2. Slå de gamle genveje fra for at bruge den.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 virker ikke, mens du skriver i et tekstfelt, fx stregkodefeltet.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Fjernet, da de gamle genveje bruger de samme taster: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Genvejene er nulstillet til standard. Tryk på Anvend eller OK for at beholde dem.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Kameraindstilling</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Live view-fokus</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Tag foto</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Tag fotos med flere kameraer</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Kør script</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Tryk på udløseren og slip</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Forbind kamera</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Afbryd kamera</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Identificér kamera</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Find kameraer</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Næste blændeværdi</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Forrige blændeværdi</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Næste lukkertid</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Forrige lukkertid</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Hæv ISO</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Sænk ISO</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Hæv eksponeringskorrektion</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Sænk eksponeringskorrektion</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Næste fotokvalitet</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Forrige fotokvalitet</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Næste programtilstand</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Forrige programtilstand</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Næste lysmålingstilstand</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Forrige lysmålingstilstand</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Næste autofokustilstand</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Forrige autofokustilstand</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Næste optagetilstand</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Forrige optagetilstand</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Næste hvidbalance</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Forrige hvidbalance</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Hæv farvetemperatur</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Sænk farvetemperatur</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Næste lagringstilstand</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Forrige lagringstilstand</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Næste spejlopklapning</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Forrige spejlopklapning</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Næste pixel shift-tilstand</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Forrige pixel shift-tilstand</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Næste styringstilstand</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Forrige styringstilstand</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Fokusér nærmere, lille trin</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Fokusér nærmere, mellemstort trin</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Fokusér nærmere, stort trin</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Fokusér længere væk, lille trin</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Fokusér længere væk, mellemstort trin</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Fokusér længere væk, stort trin</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Vis foto</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Download foto</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Tag fotoet om med samme navn</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Skjul foto</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Vis foto igen</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Aktivér stregkode</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Slå fuld skærm til/fra</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Vis indstillingsvinduet</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Gå til stregkodefeltet</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Vis vinduet Eksempel</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Vis vinduet Oversigt</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Vis vinduet Filmstrimmel</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Vis vinduet Fotos</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Vis vinduet Kameraer</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Vis vinduet Stregkoder</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Vis vinduet Sikkerhedskopi</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Vis vinduet Netværk</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Vis vinduet Kamerastyring</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Vis vinduet Scriptstyring</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Vis vinduet Udløserstyring</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Vis vinduet Session</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Vis vinduet Forudindstillinger</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Vis vinduet Lup 1</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Vis vinduet Lup 2</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Vis vinduet Live view 1</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Vis vinduet Live view 2</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Vis vinduet Live view 3</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Vis vinduet Live view 4</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Vis vinduet Log</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Vis overlejring i live view</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Gennemsigtighed</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Lysstyrkeforøgelse</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Visningstid for fotos:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekunder</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Stregkode</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessionsnavn</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Unikt mærke</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameranavn</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Kameragruppe</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Slet valgte fotos</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Slet alle fotos</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Skjul valgte fotos</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Skjul alle fotos</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Vis valgte fotos igen</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Vis alle fotos igen</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Download valgte fotos</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Download alle fotos</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Overfør valgte fotos</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Overfør alle fotos</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n foto, %1 valgt</numerusform>
            <numerusform>%n fotos, %1 valgt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n stjerne</numerusform>
            <numerusform>%n stjerner</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Ingen</translation>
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
        <translation>Parti</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Navn og placering</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sessionsnummer</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessionsnavn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blænde</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Lukkertid</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brændvidde</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Optaget</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tilføjet</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Stregkode</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bedømmelse</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Skjult</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Er billede</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Er gemt</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overfør</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Tag om med samme navn</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Beregn navn igen</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Scan efter stregkode</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Vis igen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Slet og rul tilbage</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopi</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Åbn i editor</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Åbn mappen</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Angiv bedømmelse</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (pladsholder)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Blænde:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Lukkertid:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Eksponering +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Lysmålingstilstand:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Hvidbalance:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Farvetemperatur:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokustilstand:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Optagetilstand:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Lager:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Styringstilstand:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Spejlopklapning:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel shift:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Forudindstillinger</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Slet kameraforudindstilling</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Vælg kameraforudindstilling, der skal slettes:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Brugerflade</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Vis nye fotos automatisk</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Baggrundsfarve:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farve:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Vælg farve til visningens baggrund</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Vælg farve til gitteret</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Vis fotooplysninger</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Vis farveklipning</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Vis gitterlinjer</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Vis fotoets histogram</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Indstillinger for overlejring i live view</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Scan billedet efter stregkode</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: GENNEMSYN %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LUP %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF-OMRÅDE</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>Scriptstyring</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Indlæs</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kør</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Kør automatisk</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Kør automatisk det aktuelle script, når der tages et nyt foto</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Intet script indlæst</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Åbn script</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python-filer (*.py);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Kører...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Stopper...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Slå til</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Tid i time:minut:sekund</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Vælg mappen, hvor downloadede fotos skal gemmes</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Flytter til %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1-opdatering</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Version: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 er tilgængelig, du har v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Ingen udgivelsesnoter.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Der er ikke valgt nogen opdatering til download.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Der er ikke downloadet noget installationsprogram.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>Opdateringen kan ikke startes herfra; installér den manuelt: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Kunne ikke hente opdateringsoplysninger: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Kunne ikke læse opdateringsoplysninger: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Kunne ikke downloade opdateringen: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Opdateringens signatur kunne ikke kontrolleres: %1</translation>
    </message>
</context>
</TS>
