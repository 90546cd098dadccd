<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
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
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>De volgende instellingen opnemen</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Bestaande voorinstelling vervangen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Voorinstelling toevoegen</translation>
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
        <translation>Diafragma:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Sluitertijd:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Belichting ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Programmamodus:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Meetmethode:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Scherpstelmodus:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Opnamestand:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Witbalans:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Kleurtemperatuur:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Opslag:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Spiegelvergrendeling:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixelshift:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Besturingsmodus:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Camerabediening</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Actieve camera</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Eén</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Meerdere</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Beperken tot groep:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Loskoppelen</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Foto maken</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Voeding:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Bulb-timer:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>De belichtingstijd voor bulb-opnamen instellen</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconden</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Camera losgekoppeld&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Controleer de USB-kabels en de voeding van de camera&apos;s.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;De verbinding met de volgende camera&apos;s is verbroken.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Deze waarschuwing niet meer tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Downloadmap opschonen&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Hiermee wordt de downloadmap op de geselecteerde knooppunten verwijderd.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Let op: dit kan niet ongedaan worden gemaakt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Opschonen toestaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Opschonen</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Info tonen</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Camerawaarschuwingen markeren</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Overlay-opties voor live view</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filters tonen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Knooppunt:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sorteren:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omkeren</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Foto&apos;s verwijderen&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Let op: dit kan niet ongedaan worden gemaakt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Verwijderknop inschakelen</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Bestanden uit de downloadmap verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Door een fout is de toepassing afgesloten</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Neem voor hulp bij dit probleem contact op met support: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>De nieuwste versie is beschikbaar op: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Voeg de volgende informatie toe:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Logboek doorbladeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Foto-informatie tonen</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Histogram van foto tonen</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filters tonen</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmstrip</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sessie:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Verborgen tonen</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Reeks:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sorteren:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omkeren</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>In deze map worden of werden foto&apos;s opgeslagen (%1): back-ups kunnen daar niet heen.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Dit is de back-upmap (%1): foto&apos;s kunnen er niet in worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 is geen map.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Geheugenkaart formatteren&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Hiermee worden de geheugenkaarten in de geselecteerde camera&apos;s geformatteerd.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Let op: dit kan niet ongedaan worden gemaakt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Formatteren toestaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatteren</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Kies uw voorkeurstaal:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Voor de nieuwe taal is een herstart nodig.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Live view van de camera inschakelen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Zoom van live view inschakelen</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Verder scherpstellen (grote stap)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Verder scherpstellen (middelgrote stap)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Verder scherpstellen (kleine stap)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Dichterbij scherpstellen (kleine stap)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Dichterbij scherpstellen (middelgrote stap)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Dichterbij scherpstellen (grote stap)</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Werkruimte herstellen</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>Over APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Diafragma selecteren</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Sluitertijd selecteren</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>ISO selecteren</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Belichting selecteren</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Kwaliteit selecteren</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Meetmethode selecteren</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Witbalans selecteren</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Foto maken</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Script uitvoeren</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Naar updates zoeken</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Eigen script laden ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Foto&apos;s doorbladeren ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Logbestand tonen</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Opname met meerdere camera&apos;s</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Werkruimte opslaan ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Werkruimte verwijderen ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>QR-codegenerator downloaden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Werkruimte</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Deze melding niet meer tonen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Meer informatie</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Downloadmap</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Selecteren ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Externe editor</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Eigen editor gebruiken</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Standaardeditor gebruiken</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Gedrag van de toepassing</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Script automatisch laden</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Naar updates zoeken</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Geminimaliseerd in systeemvak starten</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Waarschuwing over prestaties van automatisch barcodes scannen tonen</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Naamgeving</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Bestandsnaam van foto</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Bestandsnaamexpressie:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Voorbeeld:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Dit bepaalt de bestandsnaam van elke nieuw gedownloade foto. De naam kan het mapscheidingsteken &apos;/&apos; bevatten om ook de naam van de submap te bepalen. De letters tussen vierkante haken worden automatisch vervangen volgens de volgende regels. Na elke letter kan een getal de minimale breedte bepalen, bijvoorbeeld [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessienaam</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sessienummer</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Unieke tag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Volgnummer</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milliseconden</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Reeksnummer</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Fototype (extensie)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Cameragroep</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Cameranaam</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Oorspronkelijke fotonaam</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Serienummer van de camera</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Bezoek voor meer informatie de documentatiewebsite:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>Externe API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Externe API inschakelen</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Live-view-gebeurtenissen inschakelen</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Eindpunt voor publicatie van gebeurtenissen:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Eindpunt voor verzoeken/antwoorden:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Bestandsnaamcontrole</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Bestandsnaamcontrole inschakelen</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Reguliere expressie:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Deze reguliere expressie controleert de uiteindelijke bestandsnaam van de foto. Als de bestandsnaam niet overeenkomt, verschijnt een foutmelding.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M en W kiezen een camera-instelling, T maakt een foto, Z een opname met meerdere camera&apos;s, F stelt automatisch scherp en R voert het script uit. Deze toetsen werken niet terwijl u in een tekstveld typt.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Ook de oude sneltoetsen met één toets gebruiken</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Sneltoetsen terugzetten naar hun standaardtoetsen</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Sneltoetsen herstellen</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Opties terugzetten naar hun standaardwaarden</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Opties herstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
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
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Geselecteerde foto</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Bladeren ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overdragen</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Geen foto&apos;s geselecteerd</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Tabelkolommen tonen of verbergen</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Gegevens in tabel vernieuwen</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filters tonen</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Foto-info</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Foto-opties</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Geluid afspelen</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Schermbeveiliging beëindigen</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Bestanden van schijf verwijderen</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Fotometadata</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Metadata aan foto&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>De gekozen fotokenmerken in de metadata van elke foto schrijven</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sessie:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Verborgen tonen</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Reeks:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sorteren:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omkeren</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Foto&apos;s laden...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Programma&apos;s (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Volgnummer terugzetten</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Bij het starten van de toepassing</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Bij wisseling van sessie</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Reeksnummer terugzetten</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Tekstvelden wissen</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Automatisch invullen vanaf klembord</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessienaam</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Unieke tag</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Bestandsnaamcorrectie</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Spaties in bestandsnaam toestaan</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Sessie-opties</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Reeksnummer is niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Reeksnummer:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Sessienaam:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Sessienaam wissen</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Inhoud van klembord plakken</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Sessienummer:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Volgnummer:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Unieke tag:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Unieke tag wissen</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Barcode wissen</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Reeksnummer opnieuw synchroniseren</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Downloadmap</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Selecteren ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Er kan niet naar de downloadmap worden geschreven: foto&apos;s worden opgeslagen in %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Herkomst</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knooppunt</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merk</translation>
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
        <translation>Voeding</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-snelheid</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Sluiter</translation>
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
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Kleurtemp.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Scherpstelling</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Opnamestand</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixelshift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorzoom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Ontspanindex</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Camera&apos;s</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Zendsnelheid</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreedte</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latentie</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Schijfruimte</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Geheugengebruik</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Bedrijfstijd</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Naam en locatie</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sessienummer</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessienaam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Sluitertijd</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brandpuntsafstand</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Vastgelegd</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Is afbeelding</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Is opgeslagen</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Ontspanknop</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Losgelaten</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Half ingedrukt</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Volledig ingedrukt</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Indrukken</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Gesynchroniseerde ontspanning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Loslaten</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Ontspannen</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Vergrendeling</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorzoom</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Groothoek</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Ontspanbediening</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Vertraging tussen ontspanningen:</translation>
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
        <translation>Positie:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Verbinding maken met de updateserver. Even geduld...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>U bent up-to-date</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>U hebt de nieuwste versie van APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>Er is een nieuwe versie van APPNAME beschikbaar.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Release-opmerkingen</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installeren</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>De nieuwe versie wordt gedownload. Dit kan enkele minuten duren.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Update klaar voor installatie</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>De update is gedownload en gecontroleerd. APPNAME wordt afgesloten en het installatieprogramma start.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Nu installeren</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Update mislukt</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Eerste regel.

Tweede regel.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Deze waarschuwing niet meer tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Camera hernoemen</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Nieuwe naam voor camera opgeven:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Cameragroep instellen</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Nieuwe groep voor camera opgeven:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Ontspanindex van camera instellen</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Nieuwe ontspanindex voor camera opgeven:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Knooppunt hernoemen</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Nieuwe naam voor knooppunt opgeven:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Knooppunt toevoegen</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>IP-adres van knooppunt opgeven:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Foto hernoemen</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Nieuwe naam voor foto opgeven:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1-waarschuwing</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Hiermee worden foto &apos;%1&apos; en alle volgende foto&apos;s verwijderd en wordt teruggegaan naar de toestand van vóór de opname.
Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>De foto kon niet worden hernoemd. Het bestand en de naam zijn ongewijzigd; het logboek vermeldt waarom.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Sluitertijd</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Belichting +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Meetmethode</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Witbalans</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Kleurtemp.</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Scherpstelmodus</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Opnamestand</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Besturingsmodus</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Spiegelvergrendeling</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixelshift</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Kan de cameravoorinstelling niet toevoegen</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Verbind eerst een camera, zodat de beschikbare camera-instellingen opgehaald kunnen worden.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>De cameravoorinstelling &apos;%1&apos; kon niet worden opgeslagen; de eerder opgeslagen voorinstellingen zijn ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Nu back-uppen</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Back-up annuleren</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Bladeren ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Geen foto&apos;s geback-upt</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Gegevens in tabel vernieuwen</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Back-upopties</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Automatische back-up inschakelen</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Bestaande overschrijven</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Back-uplocatie</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Selecteren ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 foto geback-upt</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 foto&apos;s geback-upt</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Back-upmap</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>De back-uplocatie is een bestand, geen map:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Map voor back-ups van foto&apos;s selecteren</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Geen back-upmap ingesteld: kies er een in de back-upopties</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>%1 geback-upt, %2 in afwachting, %3 mislukt</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Laatste mislukte back-up: %1</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Geselecteerde barcode</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR-codegenerator</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Geen barcodes geselecteerd</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Verborgen tonen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Tabelkolommen tonen of verbergen</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Gegevens in tabel vernieuwen</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Barcode-info</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Barcode-opties</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Barcodes automatisch scannen</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Geluid afspelen na scan</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Barcodeformaat beperken:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Beperken tot camera:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Geselecteerde barcodes verbergen</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Alle barcodes verbergen</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Geselecteerde barcodes zichtbaar maken</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Alle barcodes zichtbaar maken</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Geselecteerde barcodes verwijderen</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Alle barcodes verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n barcode, %1 geselecteerd</numerusform>
            <numerusform>%n barcodes, %1 geselecteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Kan de QR-codegenerator niet starten</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>Kan de QR-codegenerator niet vinden.
Controleer of hij is geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Herkomst</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Foto tonen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Zichtbaar maken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Foto&apos;s doorbladeren</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Logbestand tonen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Camera&apos;s</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Geselecteerde camera</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatteren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Klokken</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detecteren</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Debugcamera toevoegen</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Geen camera&apos;s geselecteerd</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Tabelkolommen tonen of verbergen</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Gegevens in tabel vernieuwen</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filters tonen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Knooppunt:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Camera-opties</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Camera&apos;s automatisch verbinden</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Tijd automatisch synchroniseren</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Foto&apos;s automatisch importeren</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Waarschuwing bij afwijkende camera-instellingen tonen</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Pop-upvenster tonen bij losgekoppelde camera</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Standaard camera-instellingen</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Cameraopslag:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Besturingsmodus:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Scherpstelmodus:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Cameraklokken controleren</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Synchroniseren met lokale tijd</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Geselecteerde camera&apos;s formatteren</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Alle camera&apos;s formatteren</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Foto&apos;s van geselecteerde camera&apos;s importeren</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Foto&apos;s van alle camera&apos;s importeren</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n camera, %1 geselecteerd</numerusform>
            <numerusform>%n camera&apos;s, %1 geselecteerd</numerusform>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knooppunt</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merk</translation>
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
        <translation>Voeding</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-snelheid</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Sluiter</translation>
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
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Kleurtemp.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Scherpstelling</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Opnamestand</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixelshift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorzoom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Ontspanindex</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merk</translation>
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
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Foto maken</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Loskoppelen</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificeren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Knooppunt hernoemen</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Groep instellen</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Ontspanindex instellen</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Foto&apos;s importeren</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Oriëntatie instellen</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Voorinstelling toepassen</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Selecteren in Camerabediening</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Nieuwste foto tonen</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Bevestig dat u de geselecteerde knooppunten echt wilt opschonen.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Foto&apos;s tonen</translation>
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
        <translation>Voeding</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n heeft de laatste foto niet geleverd</numerusform>
            <numerusform>, %n hebben de laatste foto niet geleverd</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: CONTROLE %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>GEEN FOTO</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Hiermee worden ALLE foto&apos;s verwijderd.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Hiermee wordt 1 foto verwijderd.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Hiermee worden %1 foto&apos;s verwijderd.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Draaiing uit de EXIF van de foto toepassen</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Draaiing uit de camerametadata toepassen</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1-fout</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>Door een fout is %1 afgesloten</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Logbestand bestaat niet: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>Het logbestand is groter dan %1; de laatste regels volgen. Het hele logboek: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Indelingsmodus:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Miniatuurgrootte:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Fotodetails tonen</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Bevestig dat u de geheugenkaarten echt wilt formatteren.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Venster tonen</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Foto&apos;s doorbladeren</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Logbestand tonen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>Automatisch barcodes scannen staat aan</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>Automatisch barcodes scannen verlengt de tijd om foto&apos;s op te slaan en daarna te tonen.

Het wordt aangeraden deze functie uit te schakelen als ze niet echt nodig is.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1-waarschuwing</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>De externe API kon niet worden geopend:
%1

API-clients kunnen dit programma niet bereiken totdat het adres van de API vrij is of in de Opties is gewijzigd.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>De map kon niet worden geopend. De logbestanden staan in:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Live view tonen van</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Actieve camera</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Live view scherpstellen met het muiswiel</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Live-view-indicator tonen</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Statistieken van live view tonen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Draaiing uit de EXIF van de foto toepassen</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Draaiing uit de camerametadata toepassen</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spiegelbeeld</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Helderheid verhogen</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Beeldoverlay</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Overlay tonen</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Afbeelding selecteren</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Rasteroverlay</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Overlay-afbeelding selecteren</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>ZOOMGEBIED</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>VOLLEDIGE SENSOR</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF-GEBIED</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>SCHERPSTELLEN</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Logbestand tonen</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Logniveaus</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Regelgeschiedenis:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Het maximale aantal regels dat wordt bewaard</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>Loep</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Vergroting verlagen</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Vergroting verhogen</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Fotonaam tonen</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Loepinfo tonen</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>Over %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Van werkruimte wisselen</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Dockgebied</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Camera&apos;s</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Barcodes</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Camerabediening</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Scriptbediening</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Ontspanbediening</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmstrip</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Loep %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Live view %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1-waarschuwing</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>De foto heeft de bestandsnaamcontrole niet doorstaan:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Map voor gesimuleerde foto&apos;s selecteren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Werkruimte opslaan</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Naam voor nieuwe werkruimte opgeven:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Werkruimte verwijderen</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Te verwijderen werkruimte:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Netwerkverbinding inschakelen</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Andere computers in het netwerk kunnen dan zonder authenticatie de camera&apos;s van deze computer bedienen en de foto&apos;s ervan ophalen. Schakel dit alleen in op een vertrouwd netwerk.

Netwerkverbinding inschakelen?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Externe API openstellen voor het netwerk</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>De externe API luistert dan op %1, dat andere computers kunnen bereiken. Hij neemt dan zonder authenticatie opdrachten uit het netwerk aan: iedereen die deze computer bereikt, kan foto&apos;s maken, foto&apos;s verwijderen en instellingen wijzigen. Schakel dit alleen in op een vertrouwd netwerk.

De externe API daar inschakelen?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Geselecteerd knooppunt</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Knooppunt toevoegen ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Overdrachten annuleren</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Geen knooppunten geselecteerd</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Afwezige tonen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Tabelkolommen tonen of verbergen</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Gegevens in tabel vernieuwen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Knooppunten:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Camera&apos;s:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Bandbreedte:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Overdrachten:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Lokaal knooppunt</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Live view ontvangen</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Live view van andere netwerkknooppunten ontvangen</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Netwerkvoorrang inschakelen</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Netwerkberichten voorrang geven boven gebeurtenissen van de interface</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Netwerkmodus:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Foto&apos;s synchroniseren:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Netwerkverbinding inschakelen</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Dit knooppunt met het netwerk verbinden/ervan loskoppelen</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Zoekberichten uitzenden</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconden</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interface:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Zoekmodus:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Multicastgroep:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Max. overdrachten:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Overdrachtsgrootte:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Time-out knooppunt:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Geselecteerde knooppunten opschonen</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Lokaal knooppunt opschonen</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Externe knooppunten opschonen</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Alle knooppunten opschonen</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 verbonden (%2 in afwachting, %3 reageren niet)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 verbonden (%2 beschikbaar, %3 verloren)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/s (%2 in, %3 uit)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 in afwachting (%2 actief)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n knooppunt, %1 geselecteerd</numerusform>
            <numerusform>%n knooppunten, %1 geselecteerd</numerusform>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Camera&apos;s</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Zendsnelheid</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreedte</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latentie</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Schijfruimte</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Geheugengebruik</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Bedrijfstijd</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Knooppunt verwijderen</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Logboek ophalen</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Netwerkmodus instellen</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1-opties</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Alle opties herstellen</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Hiermee worden alle opties teruggezet naar hun standaardwaarden.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Map voor het opslaan van gedownloade foto&apos;s selecteren</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Externe editor selecteren</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>Reguliere expressie is leeg</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>Reguliere expressie is geldig</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>Reguliere expressie is ongeldig</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 wordt al gebruikt door %2</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 is de oude sneltoets voor %2. Schakel de oude sneltoetsen uit om hem te gebruiken.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 werkt niet terwijl u in een tekstveld typt, zoals het barcodeveld.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Verwijderd, omdat de oude sneltoetsen dezelfde toetsen gebruiken: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Sneltoetsen teruggezet naar standaard. Druk op Toepassen of OK om ze te behouden.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Camera-instelling</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Scherpstelling live view</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Foto maken</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Foto&apos;s maken met meerdere camera&apos;s</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Script uitvoeren</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Ontspanknop indrukken en loslaten</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Camera verbinden</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Camera loskoppelen</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Camera identificeren</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Camera&apos;s detecteren</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Volgende diafragmawaarde</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Vorige diafragmawaarde</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Volgende sluitertijd</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Vorige sluitertijd</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>ISO verhogen</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>ISO verlagen</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Belichtingscorrectie verhogen</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Belichtingscorrectie verlagen</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Volgende fotokwaliteit</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Vorige fotokwaliteit</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Volgende programmamodus</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Vorige programmamodus</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Volgende meetmethode</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Vorige meetmethode</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Volgende autofocusmodus</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Vorige autofocusmodus</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Volgende opnamestand</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Vorige opnamestand</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Volgende witbalans</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Vorige witbalans</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Kleurtemperatuur verhogen</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Kleurtemperatuur verlagen</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Volgende opslagmodus</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Vorige opslagmodus</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Volgende spiegelvergrendeling</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Vorige spiegelvergrendeling</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Volgende pixelshift-modus</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Vorige pixelshift-modus</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Volgende besturingsmodus</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Vorige besturingsmodus</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Dichterbij scherpstellen, kleine stap</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Dichterbij scherpstellen, middelgrote stap</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Dichterbij scherpstellen, grote stap</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Verder scherpstellen, kleine stap</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Verder scherpstellen, middelgrote stap</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Verder scherpstellen, grote stap</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Foto tonen</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Foto downloaden</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Foto opnieuw maken met dezelfde naam</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Foto verbergen</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Foto zichtbaar maken</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Barcode activeren</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Volledig scherm aan/uit</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Optievenster tonen</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Naar barcodeveld gaan</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Venster Voorbeeld tonen</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Venster Dashboard tonen</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Venster Filmstrip tonen</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Venster Foto&apos;s tonen</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Venster Camera&apos;s tonen</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Venster Barcodes tonen</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Venster Back-up tonen</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Venster Netwerk tonen</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Venster Camerabediening tonen</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Venster Scriptbediening tonen</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Venster Ontspanbediening tonen</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Venster Sessie tonen</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Venster Voorinstellingen tonen</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Venster Loep 1 tonen</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Venster Loep 2 tonen</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Venster Live view 1 tonen</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Venster Live view 2 tonen</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Venster Live view 3 tonen</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Venster Live view 4 tonen</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Venster Logboek tonen</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Overlay van live view tonen</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparantie</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Helderheid verhogen</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Weergavetijd foto&apos;s:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconden</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessienaam</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Unieke tag</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Cameranaam</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Cameragroep</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Geselecteerde foto&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Alle foto&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Geselecteerde foto&apos;s verbergen</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Alle foto&apos;s verbergen</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Geselecteerde foto&apos;s zichtbaar maken</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Alle foto&apos;s zichtbaar maken</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Geselecteerde foto&apos;s downloaden</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Alle foto&apos;s downloaden</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Geselecteerde foto&apos;s overdragen</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Alle foto&apos;s overdragen</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n foto, %1 geselecteerd</numerusform>
            <numerusform>%n foto&apos;s, %1 geselecteerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n ster</numerusform>
            <numerusform>%n sterren</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Geen</translation>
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
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Naam en locatie</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knooppunt</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sessienummer</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessienaam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Sluitertijd</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brandpuntsafstand</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Vastgelegd</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Is afbeelding</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Is opgeslagen</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overdragen</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Opnieuw maken met dezelfde naam</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Naam opnieuw berekenen</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Scannen op barcode</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Zichtbaar maken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Verwijderen en terugdraaien</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Openen in editor</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Beoordeling instellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (tijdelijke aanduiding)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Diafragma:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Sluitertijd:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Belichting +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Meetmethode:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Witbalans:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Kleurtemperatuur:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Scherpstelmodus:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Opnamestand:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Opslag:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Besturingsmodus:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Spiegelvergrendeling:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixelshift:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Cameravoorinstelling verwijderen</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Te verwijderen cameravoorinstelling:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Nieuwe foto&apos;s automatisch tonen</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Rasteroverlay</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Kies de kleur van de weergaveachtergrond</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Kies de kleur van het raster</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Foto-informatie tonen</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Afgekapte kleuren markeren</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Rasterlijnen tonen</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Histogram van foto tonen</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Overlay-opties voor live view</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Afbeelding scannen op barcode</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: CONTROLE %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LOEP %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF-GEBIED</translation>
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
        <translation>Scriptbediening</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Automatisch uitvoeren</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Het huidige script automatisch uitvoeren bij elke nieuwe foto</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Geen script geladen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Script openen</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python-bestanden (*.py);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Bezig...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Bezig met stoppen...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Tijd in uur:minuut:seconde</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Map voor het opslaan van gedownloade foto&apos;s selecteren</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Beweegt naar %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1-update</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Versie: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 is beschikbaar, u hebt v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Geen release-opmerkingen.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Er is geen update geselecteerd om te downloaden.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Er is geen installatieprogramma gedownload.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>De update kan hier niet worden gestart; installeer hem handmatig: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Kan update-informatie niet ophalen: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Kan update-informatie niet lezen: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Kan update niet downloaden: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Handtekening van de update kon niet worden gecontroleerd: %1</translation>
    </message>
</context>
</TS>
