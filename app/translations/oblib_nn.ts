<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versjon:</translation>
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
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Ta med desse innstillingane</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Byta ut den eksisterande førehandsinnstillinga?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Legg til førehandsinnstilling</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>STOPP video</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Blendar:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Lukkartid:</translation>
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
        <translation>Programmodus:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Lysmålingsmodus:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokusmodus:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Opptaksmodus:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Kvitbalanse:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Fargetemperatur:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Lagring:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Spegeloppfelling:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pikselforskyving:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Styringsmodus:</translation>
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
        <translation>Eitt</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Fleire</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Avgrens til gruppe:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kople til</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Kople frå</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Ta bilete</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Straum:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Bulb-tidtakar:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Set eksponeringstida for bulb-opptak</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekund</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Kameraet er kopla frå&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Kontroller USB-kablane og straumen til kameraa.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Sambandet med desse kameraa er mista.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Ikkje vis denne åtvaringa igjen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Tøm nedlastingsmappa&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Nedlastingsmappa på dei valde nodane vert sletta.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Åtvaring: handlinga kan ikkje angrast.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Tillat tømming</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Tøm</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Vis info</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Framhev kameraåtvaringar</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Innstillingar for overlegg i live view</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Vis filter</translation>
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
        <translation>Sorter:</translation>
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
        <translation>&lt;p align=&quot;center&quot;&gt;Slett bilete&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Åtvaring: handlinga kan ikkje angrast.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstetikett</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Slå på sletteknappen</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Slett filer frå nedlastingsmappa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Programmet vart avslutta på grunn av ein feil</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Kontakt brukarstøtta for hjelp med dette problemet: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>Den nyaste versjonen finst på: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Ta med denne informasjonen:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Bla gjennom loggen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Vis biletinformasjon</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Vis histogrammet til biletet</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Vis filter</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmremse</translation>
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
        <translation>Økt:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Vurdering</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Stad</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Vis gøymde</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Omgang:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sorter:</translation>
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
        <translation>Bilete vert eller vart lagra i denne mappa (%1): tryggleikskopiar kan ikkje liggje der.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Dette er mappa for tryggleikskopiar (%1): bilete kan ikkje lagrast i henne.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 er ikkje ei mappe.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Formater minnekort&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Minnekorta i dei valde kameraa vert formaterte.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Åtvaring: handlinga kan ikkje angrast.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Tillat formatering</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Vel det språket du ønskjer:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Det nye språket krev omstart.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Slå på live view i kameraet</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Slå på zoom i live view</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Flytt fokus lenger unna (stort steg)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Flytt fokus lenger unna (middels steg)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Flytt fokus lenger unna (lite steg)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Flytt fokus nærare (lite steg)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Flytt fokus nærare (middels steg)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Flytt fokus nærare (stort steg)</translation>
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
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Tilbakestill arbeidsområde</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>Om APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Vel blendar</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Vel lukkartid</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Vel ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Vel eksponering</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Vel kvalitet</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Vel lysmålingsmodus</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Vel kvitbalanse</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Ta bilete</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Køyr skript</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Sjå etter oppdatering</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Last eige skript ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Bla gjennom bilete ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Avslutt fullskjerm</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Vis loggfila</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Fleirbilete</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentasjon</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Minimer til systemfeltet</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Lagra arbeidsområde ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Slett arbeidsområde ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Last ned QR-kodegeneratoren</translation>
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
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbeidsområde</translation>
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
        <translation>Melding</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Ikkje vis denne meldinga igjen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Minn meg på det seinare</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Les meir</translation>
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
        <translation>Nedlastingsmappe</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Vel ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Ekstern redigerar</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Bruk eigen redigerar</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Bruk standardredigerar</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Åtferda til programmet</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Last skript automatisk</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sjå etter oppdateringar</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Start minimert i systemfeltet</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Åtvar om ytinga ved automatisk skanning av strekkodar</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Namngjeving</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Filnamnet til biletet</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Filnamnuttrykk:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Førehandsvising:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Dette styrer filnamnet til kvart nytt nedlasta bilete. Det kan innehalda mappeskiljeteiknet &apos;/&apos; for òg å styra namnet på undermappa. Bokstavane i hakeparentesar vert bytte ut automatisk etter desse reglane. Kvar bokstav kan følgjast av eit tal som set minste breidd, til dømes [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Øktnamn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Øktnummer</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Unik merkelapp</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Løpenummer</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Strekkode</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekund</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Omgangsnummer</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Biletype (filending)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Kameragruppe</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Kameranamn</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Opphavleg biletnamn</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Serienummeret til kameraet</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Du finn meir informasjon på nettstaden for dokumentasjonen:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>Eksternt API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Slå på eksternt API</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Slå på hendingar frå live view</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Endepunkt for hendingar:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Endepunkt for førespurnad/svar-tenaren:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Kontroll av filnamn</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Slå på kontroll av filnamn</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Regulært uttrykk:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Dette regulære uttrykket kontrollerer det endelege filnamnet til biletet. Om filnamnet ikkje passar, kjem det ei feilmelding.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Snarvegar</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M og W vel ei kamerainnstilling, T tek eit bilete, Z eit fleirbilete, F fokuserer automatisk og R køyrer skriptet. Tastane verkar ikkje medan du skriv i eit tekstfelt.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Bruk òg dei gamle snarvegane med éin tast</translation>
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
        <translation>Set snarvegane tilbake til standardtastane</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Tilbakestill snarvegar</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Set innstillingane tilbake til standardverdiane</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Tilbakestill innstillingar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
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
        <translation>Bilete</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Vald bilete</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Bla gjennom ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gøym</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overfør</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Ingen bilete valde</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonnar</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Vis eller gøym tabellkolonnar</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Oppdater informasjonen i tabellen</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Vis filter</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Biletinfo</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Innstillingar for bilete</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Spel av lyd</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Vekk skjermen frå skjermspararen</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Stadfest slettingar</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Slett filer frå disken</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Metadata for bilete</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Legg metadata til bilete</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Skriv dei valde bileteigenskapane i metadataa til kvart bilete</translation>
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
        <translation>Økt:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Vurdering</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Stad</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Vis gøymde</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Omgang:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sorter:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvendt</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Lastar bilete...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Program (*)</translation>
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
        <translation>Tilbakestill løpenummeret</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Når programmet startar</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Når økta vert bytt</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Tilbakestill omgangsnummeret</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Tøm tekstfelta</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Fyll ut automatisk frå utklippstavla</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Øktnamn</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Unik merkelapp</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Retting av filnamn</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Tillat mellomrom i filnamn</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Innstillingar for økt</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Omgangsnummeret er ikkje synkronisert</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Omgangsnummer:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Øktnamn:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Fjern øktnamn</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Lim inn frå utklippstavla</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Øktnummer:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Løpenummer:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Unik merkelapp:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Fjern unik merkelapp</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Strekkode:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Fjern strekkode</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Økt</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Synkroniser omgangsnummeret på nytt</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Nedlastingsmappe</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Vel ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Det går ikkje å skrive til nedlastingsmappa: bileta blir lagra i %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Opphav</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Bilete</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Lagt til</translation>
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
        <translation>Gøymd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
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
        <translation>Merke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Straum</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-fart</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Omgang</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blendar</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Lukkar</translation>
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
        <translation>KB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Fargetemp.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Spegeloppf.</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pikselforskyving</translation>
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
        <translation>Klokke</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Utløysingsindeks</translation>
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
        <translation>Modus</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkopla</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Bilete</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Sendefart</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreidd</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Forseinking</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Diskplass</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Minnebruk</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Oppetid</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Stad</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Namn og stad</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Øktnummer</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Øktnamn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storleik</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Lukkartid</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennvidd</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Filstorleik</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Teke</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Strekkode</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Tryggleikskopi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Vurdering</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Er bilete</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Er lagra</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Utløysar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Sleppt</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Halvvegs nede</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Heilt nede</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Trykk</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Synkronisert utløysing</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Slepp</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Utløys</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Utløysarstyring</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Forseinking mellom utløysingar:</translation>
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
        <translation>Posisjon:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Ser etter oppdateringar</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Kontaktar oppdateringstenaren. Vent litt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Du er oppdatert</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Du har den nyaste versjonen av APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Oppdatering tilgjengeleg</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>Ein ny versjon av APPNAME er tilgjengeleg.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versjonsmerknader</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Hopp over denne versjonen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Minn meg på det seinare</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer oppdatering</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Lastar ned oppdatering</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Lastar ned den nye versjonen. Det kan ta nokre minutt.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Oppdateringa er klar til installering</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>Oppdateringa er lasta ned og kontrollert. APPNAME avsluttar, og installasjonsprogrammet startar.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Installer no</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Oppdateringa mislukkast</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igjen</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Åtvaring</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Første linje.

Andre linje.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Ikkje vis denne åtvaringa igjen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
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
        <translation>Endra namn på kamera</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Oppgje nytt namn på kameraet:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Set kameragruppe</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Oppgje ny gruppe for kameraet:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Set utløysingsindeks for kamera</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Oppgje ny utløysingsindeks for kameraet:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Endra namn på node</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Oppgje nytt namn på noden:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Legg til node</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Oppgje IP-adressa til noden:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Endra namn på bilete</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Oppgje nytt namn på biletet:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – åtvaring</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Dette slettar biletet &apos;%1&apos; og alle bileta etter, og rullar tilbake til før dei vart tekne.
Vil du verkeleg halda fram?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Biletet kunne ikkje få nytt namn. Fila og namnet er uendra; loggen seier kvifor.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Blendar</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Lukkartid</translation>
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
        <translation>Lysmålingsmodus</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Kvitbalanse</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Fargetemp.</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Opptaksmodus</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Styringsmodus</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Spegeloppfelling</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pikselforskyving</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Klarte ikkje å leggja til førehandsinnstillinga for kamera</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Kople til eit kamera først, slik at dei tilgjengelege kamerainnstillingane kan hentast.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Klarte ikkje å lagra førehandsinnstillinga &apos;%1&apos;; dei førehandsinnstillingane som var lagra før, er uendra.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Ta tryggleikskopi no</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Avbryt tryggleikskopieringa</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Bla gjennom ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Ingen bilete tryggleikskopierte</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Oppdater informasjonen i tabellen</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Innstillingar for tryggleikskopiering</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Slå på automatisk tryggleikskopiering</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Skriv over eksisterande</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Stad for tryggleikskopiar</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Vel ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 bilete tryggleikskopiert</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 bilete tryggleikskopierte</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Mappe for tryggleikskopiar</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>Staden for tryggleikskopiar er ei fil, ikkje ei mappe:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Vel mappa for tryggleikskopiar av bilete</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Ingen mappe for tryggleikskopi er vald: vel ei i innstillingane for tryggleikskopi</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>%1 tryggleikskopierte, %2 ventar, %3 mislukka</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Siste mislukka tryggleikskopiering: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Strekkodar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Vald strekkode</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gøym</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR-kodegenerator</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Ingen strekkodar valde</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Vis gøymde</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonnar</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Vis eller gøym tabellkolonnar</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Oppdater informasjonen i tabellen</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Strekkodeinfo</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Innstillingar for strekkodar</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Skann strekkodar automatisk</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Spel av lyd etter skanning</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Avgrens strekkodeformat:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Avgrens til kamera:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Gøym valde strekkodar</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Gøym alle strekkodar</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Vis valde strekkodar igjen</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Vis alle strekkodar igjen</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Slett valde strekkodar</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Slett alle strekkodar</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n strekkode, %1 valde</numerusform>
            <numerusform>%n strekkodar, %1 valde</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Klarte ikkje å starta QR-kodegeneratoren</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>Fann ikkje QR-kodegeneratoren.
Kontroller at han er installert.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Opphav</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Bilete</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Lagt til</translation>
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
        <translation>Gøymd</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Aktiver</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Vis bilete</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gøym</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Vis igjen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Bla gjennom bilete</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Vis loggfila</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Vald kamera</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Klokker</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Legg til feilsøkingskamera</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Ingen kamera valde</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonnar</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Vis eller gøym tabellkolonnar</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Oppdater informasjonen i tabellen</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Vis filter</translation>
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
        <translation>Innstillingar for kamera</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Kople til kamera automatisk</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Synkroniser tida automatisk</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Importer bilete automatisk</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Åtvar om ulike kamerainnstillingar</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Vis sprettoppvindauge når eit kamera vert kopla frå</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Standardinnstillingar for kamera</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Lagring i kameraet:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Styringsmodus:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokusmodus:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Kontroller klokkene i kameraa</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Synkroniser med lokal tid</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Formater valde kamera</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Formater alle kamera</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Importer bilete frå valde kamera</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Importer bilete frå alle kamera</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n kamera, %1 valde</numerusform>
            <numerusform>%n kamera, %1 valde</numerusform>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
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
        <translation>Merke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Straum</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-fart</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Omgang</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blendar</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Lukkar</translation>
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
        <translation>KB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Fargetemp.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Spegeloppf.</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pikselforskyving</translation>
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
        <translation>Klokke</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Utløysingsindeks</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Åtvaring</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Ta bilete</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kople til</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Kople frå</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifiser</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Endra namn</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Endra namn på node</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Set gruppe</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Set utløysingsindeks</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Importer bilete</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Set retning</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Bruk førehandsinnstilling</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Vel i kamerastyringa</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Vis det nyaste biletet</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Stadfest at du verkeleg vil tømma dei valde nodane.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Grensesnitt</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Vis bilete</translation>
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
        <translation>Straum</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n leverte ikkje det siste biletet</numerusform>
            <numerusform>, %n leverte ikkje det siste biletet</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: GJENNOMSYN %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>INKJE BILETE</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Dette slettar ALLE bilete.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Dette slettar 1 bilete.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Dette slettar %1 bilete.</translation>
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
        <translation>Bruk rotasjon frå EXIF i biletet</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Bruk rotasjon frå metadata i kameraet</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1 – feil</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>%1 vart avslutta på grunn av ein feil</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Loggfila finst ikkje: </translation>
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
        <translation>Loggfila er større enn %1; dei siste linjene følgjer. Heile loggen: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vassrett</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Loddrett</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutenett</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Oppsettsmodus:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Storleik på miniatyrar:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Grensesnitt</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Vis biletdetaljar</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Stadfest at du verkeleg vil formatera minnekorta.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Vis vindauge</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Bla gjennom bilete</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Vis loggfila</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>Automatisk skanning av strekkodar er slått på</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>Automatisk skanning av strekkodar gjer at det tek lengre tid å lagra og så visa bilete.

Det er tilrådd å slå av funksjonen om han ikkje verkeleg trengst.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – åtvaring</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Det eksterne API-et kunne ikkje opnast:
%1

API-klientar kan ikkje nå dette programmet før adressa til API-et er ledig eller endra i Innstillingar.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Mappa kunne ikkje opnast. Loggfilene ligg i:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Vis live view frå</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktivt kamera</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Grensesnitt</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Fokuser live view med musehjulet</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Vis indikator for live view</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Vis statistikk for live view</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Bruk rotasjon frå EXIF i biletet</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Bruk rotasjon frå metadata i kameraet</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spegelvend bilete</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Auk lysstyrken</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Biletoverlegg</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Vis overlegg</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Vel bilete</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Rutenett</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Vis rutenett</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Vel overleggsbilete</translation>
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
        <translation>HEILE SENSOREN</translation>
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
        <translation>Logg</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Vis loggfila</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Loggnivå</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Linjehistorikk:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Det høgste talet på linjer som vert lagra</translation>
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
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Mindre forstørring</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Større forstørring</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Grensesnitt</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Vis biletnamn</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Vis lupeinfo</translation>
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
        <translation>Byt arbeidsområde</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Dokkområde</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Førehandsvising</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Oversikt</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Bilete</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Strekkodar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Tryggleikskopi</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerastyring</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Skriptstyring</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Førehandsinnstillingar</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Økt</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Utløysarstyring</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmremse</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Lupe %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Live view %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – åtvaring</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>Biletet bestod ikkje kontrollen av filnamnet:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Vel mappa med simulerte bilete</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Lagra arbeidsområde</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Oppgje namn på nytt arbeidsområde:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Slett arbeidsområde</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Vel arbeidsområde som skal slettast:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Slå på nettverkssamband</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Andre datamaskiner i nettverket vil kunna styra kameraa til denne maskina og henta bileta hennar utan autentisering. Slå dette på berre i eit nettverk du stolar på.

Slå på nettverkssambandet?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Opna det eksterne API-et for nettverket</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>Det eksterne API-et vil lytta på %1, som andre datamaskiner kan nå. Det tek då imot kommandoar frå nettverket utan autentisering: alle som når denne maskina, kan ta bilete, sletta bilete og endra innstillingar. Slå dette på berre i eit nettverk du stolar på.

Slå på det eksterne API-et der?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Vald node</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Legg til node ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Avbryt overføringar</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Ingen nodar valde</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Vis fråverande</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonnar</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Vis eller gøym tabellkolonnar</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Oppdater informasjonen i tabellen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Slått av</translation>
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
        <translation>Nodar:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Bandbreidd:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Overføringar:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Lokal node</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Ta imot live view</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Ta imot live view frå andre nodar i nettverket</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Slå på nettverksprioritet</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Prioriter nettverksmeldingar framfor hendingar i grensesnittet</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Nettverksmodus:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Synkroniser bilete:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Slå på nettverkssamband</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Kople denne noden til eller frå nettverket</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Send søkjekringkastingar</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekund</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Nettverksgrensesnitt:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Søkjemodus:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Multicast-gruppe:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Maks. overføringar:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Overføringsstorleik:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Tidsavbrot for node:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Tøm valde nodar</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Tøm den lokale noden</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Tøm fjerne nodar</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Tøm alle nodar</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 tilkopla (%2 ventar, %3 svarar ikkje)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 tilkopla (%2 tilgjengelege, %3 mista)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/s (%2 inn, %3 ut)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 ventar (%2 aktive)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n node, %1 valde</numerusform>
            <numerusform>%n nodar, %1 valde</numerusform>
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
        <translation>Namn</translation>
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
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkopla</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Bilete</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Sendefart</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreidd</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Forseinking</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Diskplass</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Minnebruk</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klokke</translation>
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
        <translation>Endra namn</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Kople til på nytt</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Fjern node</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Overfør logg</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Set nettverksmodus</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1 – innstillingar</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Tilbakestill alle innstillingar</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Dette set alle innstillingane tilbake til standardverdiane.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Vel mappa der nedlasta bilete skal lagrast</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Vel den eksterne redigeraren</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>Det regulære uttrykket er tomt</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>Det regulære uttrykket er gyldig</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>Det regulære uttrykket er ugyldig</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 er alt i bruk av %2</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 er den gamle snarvegen for %2. Slå av dei gamle snarvegane for å bruka han.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 verkar ikkje medan du skriv i eit tekstfelt, til dømes strekkodefeltet.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Fjerna, sidan dei gamle snarvegane brukar dei same tastane: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Snarvegane er tilbakestilte til standard. Trykk Bruk eller OK for å halda på dei.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Kamerainnstilling</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Fokus i live view</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Bilete</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Ta bilete</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Ta bilete med fleire kamera</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Køyr skript</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Trykk ned og slepp utløysaren</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Kople til kamera</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Kople frå kamera</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Identifiser kamera</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Finn kamera</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Neste blendarverdi</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Førre blendarverdi</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Neste lukkartid</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Førre lukkartid</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Auk ISO</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Senk ISO</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Auk eksponeringskompensasjonen</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Senk eksponeringskompensasjonen</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Neste biletkvalitet</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Førre biletkvalitet</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Neste programmodus</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Førre programmodus</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Neste lysmålingsmodus</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Førre lysmålingsmodus</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Neste autofokusmodus</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Førre autofokusmodus</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Neste opptaksmodus</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Førre opptaksmodus</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Neste kvitbalanse</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Førre kvitbalanse</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Auk fargetemperaturen</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Senk fargetemperaturen</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Neste lagringsmodus</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Førre lagringsmodus</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Neste spegeloppfelling</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Førre spegeloppfelling</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Neste pikselforskyvingsmodus</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Førre pikselforskyvingsmodus</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Neste styringsmodus</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Førre styringsmodus</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Fokuser nærare, lite steg</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Fokuser nærare, middels steg</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Fokuser nærare, stort steg</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Fokuser lenger unna, lite steg</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Fokuser lenger unna, middels steg</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Fokuser lenger unna, stort steg</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Vis bilete</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Last ned bilete</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Ta biletet på nytt med same namn</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Gøym bilete</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Vis biletet igjen</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Aktiver strekkode</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Slå fullskjerm av/på</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Vis vindauget for innstillingar</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Gå til strekkodefeltet</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Vis vindauget Førehandsvising</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Vis vindauget Oversikt</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Vis vindauget Filmremse</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Vis vindauget Bilete</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Vis vindauget Kamera</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Vis vindauget Strekkodar</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Vis vindauget Tryggleikskopi</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Vis vindauget Nettverk</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Vis vindauget Kamerastyring</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Vis vindauget Skriptstyring</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Vis vindauget Utløysarstyring</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Vis vindauget Økt</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Vis vindauget Førehandsinnstillingar</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Vis vindauget Lupe 1</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Vis vindauget Lupe 2</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Vis vindauget Live view 1</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Vis vindauget Live view 2</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Vis vindauget Live view 3</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Vis vindauget Live view 4</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Vis vindauget Logg</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Vis overlegg i live view</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Gjennomsikt</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Auk lysstyrken</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Visingstid for bilete:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekund</translation>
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
        <translation>Strekkode</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Øktnamn</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Unik merkelapp</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameranamn</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Kameragruppe</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Slett valde bilete</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Slett alle bilete</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Gøym valde bilete</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Gøym alle bilete</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Vis valde bilete igjen</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Vis alle bilete igjen</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Last ned valde bilete</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Last ned alle bilete</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Overfør valde bilete</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Overfør alle bilete</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n bilete, %1 valde</numerusform>
            <numerusform>%n bilete, %1 valde</numerusform>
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
        <translation>Omgang</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Stad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Namn og stad</translation>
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
        <translation>Øktnummer</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Øktnamn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storleik</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blendar</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Lukkartid</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennvidd</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Filstorleik</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Teke</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Lagt til</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Strekkode</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Tryggleikskopi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Vurdering</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Gøymd</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Er bilete</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Er lagra</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overfør</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Ta på nytt med same namn</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Endra namn</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Rekn ut namnet på nytt</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Skann etter strekkode</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gøym</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Vis igjen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Slett og rull tilbake</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Tryggleikskopi</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Opna i redigerar</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Opna mappa</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Set vurdering</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Fjern</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Fjern</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (plasshaldar)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Blendar:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Lukkartid:</translation>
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
        <translation>Lysmålingsmodus:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Kvitbalanse:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Fargetemperatur:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokusmodus:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Opptaksmodus:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Lagring:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Styringsmodus:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Spegeloppfelling:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pikselforskyving:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Førehandsinnstillingar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerainnstillingar</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Slett førehandsinnstilling for kamera</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Vel førehandsinnstilling for kamera som skal slettast:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Grensesnitt</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Vis nye bilete automatisk</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Bakgrunnsfarge:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Rutenett</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farge:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storleik:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Vel farge for bakgrunnen i visinga</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Vel farge for rutenettet</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Vis biletinformasjon</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Vis fargeklipping</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Vis rutenettlinjer</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Vis histogrammet til biletet</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Innstillingar for overlegg i live view</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Skann biletet etter strekkode</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: GJENNOMSYN %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LUPE %1</translation>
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
        <translation>Skriptstyring</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Køyr</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Køyr automatisk</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Køyr det gjeldande skriptet automatisk når eit nytt bilete vert teke</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Ikkje noko skript lasta</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Opna skript</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python-filer (*.py);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Køyrer...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Stoppar...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Tid i time:minutt:sekund</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Vel mappa der nedlasta bilete skal lagrast</translation>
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
        <translation>Flyttar til %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1 – oppdatering</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Versjon: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 er tilgjengeleg, du har v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Ingen versjonsmerknader.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Inga oppdatering er vald for nedlasting.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Ingen installasjonsprogram er lasta ned.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>Oppdateringa kan ikkje startast herifrå; installer ho manuelt: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Klarte ikkje å henta informasjon om oppdateringa: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Klarte ikkje å lesa informasjon om oppdateringa: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Klarte ikkje å lasta ned oppdateringa: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Klarte ikkje å kontrollera signaturen til oppdateringa: %1</translation>
    </message>
</context>
</TS>
