<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Ta med följande inställningar</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Ersätta befintlig förinställning?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Lägg till förinställning</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>STOPPA video</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Bländare:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Slutartid:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Exponering ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Programläge:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Mätmetod:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokusläge:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Matningsläge:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Vitbalans:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Färgtemperatur:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Lagring:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Spegeluppfällning:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixelförskjutning:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Styrläge:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerastyrning</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktiv kamera</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>En</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Begränsa till grupp:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Ta foto</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Ström:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Bulb-timer:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Ange exponeringstiden för bulb-exponering</translation>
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
        <translation>&lt;p align=&quot;center&quot;&gt;Kameran frånkopplad&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Kontrollera USB-kablarna och kamerornas ström.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Anslutningen till följande kameror har förlorats.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Visa inte den här varningen igen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Rensa nedladdningsmappen&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Nedladdningsmappen på de markerade noderna tas bort.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Varning: åtgärden kan inte ångras.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Tillåt rensning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Visa info</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Markera kameravarningar</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Alternativ för överlägg i live view</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Visa filter</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupp:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nod:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortera:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvänd</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Ta bort foton&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Varning: åtgärden kan inte ångras.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textetikett</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Aktivera knappen Ta bort</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Ta bort filer från nedladdningsmappen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Programmet avslutades på grund av ett fel</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Kontakta supporten för hjälp med problemet: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>Den senaste versionen finns på: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Ta med följande information:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Bläddra i loggen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Visa fotoinformation</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Visa fotots histogram</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Visa filter</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmremsa</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupp:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Session:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Visa dolda</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Omgång:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortera:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvänd</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>Foton sparas eller har sparats i den här mappen (%1): säkerhetskopior kan inte hamna där.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Det här är mappen för säkerhetskopior (%1): foton kan inte sparas i den.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 är ingen mapp.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Formatera minneskort&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Minneskorten i de markerade kamerorna formateras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Varning: åtgärden kan inte ångras.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Tillåt formatering</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatera</translation>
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
        <translation>Välj önskat språk:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Det nya språket kräver en omstart.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Starta om</translation>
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
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Aktivera kamerans live view</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Aktivera zoom i live view</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Flytta fokus längre bort (stort steg)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Flytta fokus längre bort (mellansteg)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Flytta fokus längre bort (litet steg)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Flytta fokus närmare (litet steg)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Flytta fokus närmare (mellansteg)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Flytta fokus närmare (stort steg)</translation>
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
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Återställ arbetsyta</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>Om APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Välj bländare</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Välj slutartid</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Välj ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Välj exponering</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Välj kvalitet</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Välj mätmetod</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Välj vitbalans</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Ta foto</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Kör skript</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Sök efter uppdatering</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Läs in eget skript ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Bläddra bland foton ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Avsluta helskärm</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Visa loggfilen</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Multibild</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Minimera till systemfältet</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Spara arbetsyta ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Ta bort arbetsyta ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Ladda ned QR-kodgeneratorn</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbetsyta</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Påminn mig senare</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Läs mer</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Nedladdningsmapp</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Välj ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Extern redigerare</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Använd egen redigerare</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Använd standardredigerare</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Programmets beteende</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Läs in skript automatiskt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Starta minimerad i systemfältet</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Varna om prestandan vid automatisk streckkodsskanning</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Namngivning</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Fotots filnamn</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Filnamnsuttryck:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Förhandsvisning:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Detta styr filnamnet för varje nytt nedladdat foto. Det kan innehålla mappavgränsaren &apos;/&apos; för att även styra undermappens namn. Bokstäverna inom hakparenteser ersätts automatiskt enligt följande regler. Varje bokstav kan följas av ett tal som anger minsta bredd, till exempel [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessionsnamn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sessionsnummer</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Unik tagg</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Löpnummer</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streckkod</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunder</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Omgångsnummer</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Fototyp (filändelse)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Kameragrupp</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Kameranamn</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Ursprungligt fotonamn</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Kamerans serienummer</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Mer information finns på dokumentationens webbplats:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>Externt API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Aktivera externt API</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Aktivera live view-händelser</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Slutpunkt för händelser:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Slutpunkt för förfrågan/svar-server:</translation>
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
        <translation>Aktivera kontroll av filnamn</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Reguljärt uttryck:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Det här reguljära uttrycket kontrollerar fotots slutliga filnamn. Om filnamnet inte matchar visas ett felmeddelande.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M och W väljer en kamerainställning, T tar ett foto, Z en multibild, F autofokuserar och R kör skriptet. Tangenterna fungerar inte medan du skriver i ett textfält.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Använd även de gamla kortkommandona med en tangent</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Återställ kortkommandona till standardtangenterna</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Återställ kortkommandon</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Återställ alternativen till standardvärdena</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Återställ alternativ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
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
        <translation>Foton</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Markerat foto</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Bläddra ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Överför</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Inga foton markerade</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Visa eller dölj tabellkolumner</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Uppdatera informationen i tabellen</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Visa filter</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Fotoinfo</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Fotoalternativ</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Spela upp ljud</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Väck skärmen från skärmsläckaren</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Bekräfta borttagningar</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Ta bort filer från disken</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Fotometadata</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Lägg till metadata i foton</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Skriv de valda fotoegenskaperna i varje fotos metadata</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupp:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Session:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Visa dolda</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Omgång:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortera:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvänd</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Läser in foton...</translation>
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
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Återställ löpnumret</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>När programmet startar</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>När sessionen byts</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Återställ omgångsnumret</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Töm textfält</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Fyll i automatiskt från urklipp</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessionsnamn</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Unik tagg</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Korrigering av filnamn</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Tillåt mellanslag i filnamn</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Sessionsalternativ</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Omgångsnumret är inte synkroniserat</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Omgångsnummer:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Sessionsnamn:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Töm sessionsnamn</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Klistra in från urklipp</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Sessionsnummer:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Löpnummer:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Unik tagg:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Töm unik tagg</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Streckkod:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Töm streckkod</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Synkronisera omgångsnumret igen</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Nedladdningsmapp</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Välj ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Det går inte att skriva till nedladdningsmappen: fotona sparas i %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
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
        <translation>Tillagd</translation>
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
        <translation>Dold</translation>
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
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nod</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Märke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ström</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-hastighet</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Omgång</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Exp. +/-</translation>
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
        <translation>Mätning</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>VB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Färgtemp.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Matning</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Spegeluppf.</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixelförskjutning</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styrning</translation>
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
        <translation>Klocka</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Utlösningsindex</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameror</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Anslutna</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foton</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Sändhastighet</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbredd</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latens</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Diskutrymme</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Minnesanvändning</translation>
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
        <translation>Drifttid</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Namn och plats</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sessionsnummer</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessionsnamn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Slutartid</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brännvidd</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Taget</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streckkod</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopia</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Är bild</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Är sparat</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Avtryckare</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Släppt</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Halvt nedtryckt</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Helt nedtryckt</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Synkroniserad utlösning</translation>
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
        <translation>Släpp</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Utlös</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Låsstyrning</translation>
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
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Utlösarstyrning</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Fördröjning mellan utlösningar:</translation>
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
        <translation>Söker efter uppdateringar</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Kontaktar uppdateringsservern. Vänta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Du är uppdaterad</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Du har den senaste versionen av APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>En ny version av APPNAME finns tillgänglig.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionsanteckningar</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Hoppa över den här versionen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Påminn mig senare</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installera uppdatering</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Laddar ned uppdatering</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Den nya versionen laddas ned. Det kan ta några minuter.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Uppdateringen är klar att installera</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>Uppdateringen har laddats ned och kontrollerats. APPNAME avslutas och installationsprogrammet startar.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Installera nu</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Uppdateringen misslyckades</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Första raden.

Andra raden.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Visa inte den här varningen igen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Byt namn på kamera</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Ange kamerans nya namn:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Ange kameragrupp</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Ange kamerans nya grupp:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Ange kamerans utlösningsindex</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Ange kamerans nya utlösningsindex:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Byt namn på nod</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Ange nodens nya namn:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Lägg till nod</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Ange nodens IP-adress:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Byt namn på foto</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Ange fotots nya namn:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – varning</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Detta tar bort fotot &apos;%1&apos; och alla efterföljande foton och återgår till läget innan de togs.
Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Fotot kunde inte byta namn. Filen och namnet är oförändrade; loggen anger varför.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Slutartid</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Exponering +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Mätmetod</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Vitbalans</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Färgtemp.</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Fokusläge</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Matningsläge</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Styrläge</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Spegeluppfällning</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixelförskjutning</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Det gick inte att lägga till kameraförinställningen</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Anslut först en kamera så att de tillgängliga kamerainställningarna kan hämtas.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Kameraförinställningen &apos;%1&apos; kunde inte sparas; de tidigare sparade förinställningarna är oförändrade.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Säkerhetskopiera nu</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Avbryt säkerhetskopiering</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Bläddra ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Inga foton säkerhetskopierade</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Uppdatera informationen i tabellen</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Alternativ för säkerhetskopiering</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Aktivera automatisk säkerhetskopiering</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Skriv över befintliga</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Plats för säkerhetskopior</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Välj ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 foto säkerhetskopierat</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 foton säkerhetskopierade</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Mapp för säkerhetskopior</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>Platsen för säkerhetskopior är en fil, inte en mapp:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Välj mappen för säkerhetskopior av foton</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Ingen mapp för säkerhetskopior vald: välj en i inställningarna för säkerhetskopiering</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>%1 säkerhetskopierade, %2 väntar, %3 misslyckades</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Senaste misslyckade säkerhetskopiering: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Streckkoder</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Markerad streckkod</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR-kodgenerator</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Inga streckkoder markerade</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Visa dolda</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Visa eller dölj tabellkolumner</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Uppdatera informationen i tabellen</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Streckkodsinfo</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Streckkodsalternativ</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Skanna streckkoder automatiskt</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Spela upp ljud efter skanning</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Begränsa streckkodsformat:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Begränsa till kamera:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Dölj markerade streckkoder</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Dölj alla streckkoder</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Visa markerade streckkoder igen</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Visa alla streckkoder igen</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Ta bort markerade streckkoder</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Ta bort alla streckkoder</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n streckkod, %1 markerade</numerusform>
            <numerusform>%n streckkoder, %1 markerade</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Det gick inte att starta QR-kodgeneratorn</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>QR-kodgeneratorn hittades inte.
Kontrollera att den är installerad.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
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
        <translation>Tillagd</translation>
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
        <translation>Dold</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Visa foto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Visa igen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Bläddra bland foton</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Visa loggfilen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Kameror</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Markerad kamera</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatera</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Klockor</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Lägg till felsökningskamera</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Inga kameror markerade</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Visa eller dölj tabellkolumner</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Uppdatera informationen i tabellen</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Visa filter</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupp:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nod:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Kameraalternativ</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Anslut kameror automatiskt</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Synkronisera tiden automatiskt</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Importera foton automatiskt</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Varna om avvikande kamerainställningar</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Visa popup-fönster när en kamera kopplas från</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Standardinställningar för kameror</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Kamerans lagring:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Styrläge:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokusläge:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Kontrollera kamerornas klockor</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Synkronisera med lokal tid</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Formatera markerade kameror</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Formatera alla kameror</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Importera foton från markerade kameror</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Importera foton från alla kameror</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n kamera, %1 markerade</numerusform>
            <numerusform>%n kameror, %1 markerade</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLA</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nod</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Märke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ström</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-hastighet</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Omgång</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Exp. +/-</translation>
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
        <translation>Mätning</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>VB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Färgtemp.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Matning</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lagring</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Spegeluppf.</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixelförskjutning</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styrning</translation>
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
        <translation>Klocka</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Utlösningsindex</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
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
        <translation>Märke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Ta foto</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifiera</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Byt namn på nod</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Ange grupp</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Ange utlösningsindex</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Importera foton</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Ange orientering</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Använd förinställning</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Markera i kamerastyrningen</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Visa senaste fotot</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Bekräfta att du verkligen vill rensa de markerade noderna.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Gränssnitt</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Visa foton</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>ALLA</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ström</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n levererade inte det senaste fotot</numerusform>
            <numerusform>, %n levererade inte det senaste fotot</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: GRANSKNING %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>INGET FOTO</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Detta tar bort ALLA foton.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Detta tar bort 1 foto.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Detta tar bort %1 foton.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Använd rotation från fotots EXIF</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Använd rotation från kamerans metadata</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1 – fel</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>%1 avslutades på grund av ett fel</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Loggfilen finns inte: </translation>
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
        <translation>Loggfilen är större än %1; de sista raderna följer. Hela loggen: %2</translation>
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
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vågrätt</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodrätt</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Layoutläge:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Miniatyrstorlek:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Gränssnitt</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Visa fotodetaljer</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Bekräfta att du verkligen vill formatera minneskorten.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Visa fönster</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Bläddra bland foton</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Visa loggfilen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>Automatisk streckkodsskanning är aktiverad</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>Automatisk streckkodsskanning förlänger tiden det tar att spara och sedan visa foton.

Vi rekommenderar att funktionen stängs av om den inte verkligen behövs.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – varning</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Det externa API:et kunde inte öppnas:
%1

API-klienter kan inte nå det här programmet förrän API:ets adress är ledig eller ändrad i Inställningar.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Mappen kunde inte öppnas. Loggfilerna finns i:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Visa live view från</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktiv kamera</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Gränssnitt</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Fokusera live view med mushjulet</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Visa live view-indikator</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Visa live view-statistik</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Använd rotation från fotots EXIF</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Använd rotation från kamerans metadata</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spegelvänd bild</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Ljusstyrkeökning</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Bildöverlägg</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Visa överlägg</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Visa rutnät</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Välj överläggsbild</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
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
        <translation>HELA SENSORN</translation>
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
        <translation>Töm</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Visa loggfilen</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Loggnivåer</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Radhistorik:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Det största antalet rader som sparas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>Lupp</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Minska förstoringen</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Öka förstoringen</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Gränssnitt</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Visa fotonamn</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Visa luppinfo</translation>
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
        <translation>Byt arbetsyta</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Dockningsyta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Översikt</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foton</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameror</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Streckkoder</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopia</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerastyrning</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Skriptstyrning</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Utlösarstyrning</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmremsa</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Lupp %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Live view %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – varning</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>Fotot klarade inte kontrollen av filnamnet:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Välj mappen med simulerade foton</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Spara arbetsyta</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Ange namn på ny arbetsyta:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Ta bort arbetsyta</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Välj arbetsyta att ta bort:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Aktivera nätverksanslutning</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Andra datorer i nätverket kommer att kunna styra den här datorns kameror och hämta dess foton utan autentisering. Aktivera detta bara i ett nätverk du litar på.

Aktivera nätverksanslutningen?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Öppna det externa API:t för nätverket</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>Det externa API:t kommer att lyssna på %1, som andra datorer kan nå. Det tar då emot kommandon från nätverket utan autentisering: alla som når den här datorn kan ta foton, ta bort foton och ändra inställningar. Aktivera detta bara i ett nätverk du litar på.

Aktivera det externa API:t där?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Markerad nod</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Lägg till nod ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Avbryt överföringar</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Inga noder markerade</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Visa frånvarande</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Visa eller dölj tabellkolumner</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Uppdatera informationen i tabellen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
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
        <translation>Kameror:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Bandbredd:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Överföringar:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Lokal nod</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Ta emot live view</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Ta emot live view från andra noder i nätverket</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Aktivera nätverksprioritet</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Prioritera nätverksmeddelanden framför händelser i gränssnittet</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Nätverksläge:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Synkronisera foton:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Aktivera nätverksanslutning</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Anslut den här noden till nätverket eller koppla från den</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Skicka sökutsändningar</translation>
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
        <translation>Nätverksgränssnitt:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Sökläge:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Multicastgrupp:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Max. överföringar:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Överföringsstorlek:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Tidsgräns för nod:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Rensa markerade noder</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Rensa lokal nod</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Rensa fjärrnoder</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Rensa alla noder</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 anslutna (%2 väntar, %3 svarar inte)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 anslutna (%2 tillgängliga, %3 förlorade)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/s (%2 in, %3 ut)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 väntar (%2 aktiva)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n nod, %1 markerade</numerusform>
            <numerusform>%n noder, %1 markerade</numerusform>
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
        <translation>Adress</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameror</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Anslutna</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foton</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Sändhastighet</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbredd</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latens</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Diskutrymme</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Minnesanvändning</translation>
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
        <translation>Klocka</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Drifttid</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Anslut igen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Ta bort nod</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Överför logg</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Ange nätverksläge</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1 – alternativ</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Återställ alla alternativ</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Detta återställer alla alternativ till standardvärdena.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Välj mappen där nedladdade foton sparas</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Välj extern redigerare</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>Det reguljära uttrycket är tomt</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>Det reguljära uttrycket är giltigt</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>Det reguljära uttrycket är ogiltigt</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 används redan av %2</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 är det gamla kortkommandot för %2. Stäng av de gamla kortkommandona för att använda det.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 fungerar inte medan du skriver i ett textfält, till exempel streckkodsfältet.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Borttaget, eftersom de gamla kortkommandona använder samma tangenter: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Kortkommandona har återställts till standard. Tryck på Verkställ eller OK för att behålla dem.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Kamerainställning</translation>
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
        <translation>Ta foto</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Ta foton med flera kameror</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Kör skript</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Tryck ned och släpp avtryckaren</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Anslut kamera</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Koppla från kamera</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Identifiera kamera</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Sök efter kameror</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Nästa bländarvärde</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Föregående bländarvärde</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Nästa slutartid</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Föregående slutartid</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Höj ISO</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Sänk ISO</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Höj exponeringskompensationen</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Sänk exponeringskompensationen</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Nästa fotokvalitet</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Föregående fotokvalitet</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Nästa programläge</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Föregående programläge</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Nästa mätmetod</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Föregående mätmetod</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Nästa autofokusläge</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Föregående autofokusläge</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Nästa matningsläge</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Föregående matningsläge</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Nästa vitbalans</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Föregående vitbalans</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Höj färgtemperaturen</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Sänk färgtemperaturen</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Nästa lagringsläge</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Föregående lagringsläge</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Nästa spegeluppfällning</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Föregående spegeluppfällning</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Nästa pixelförskjutningsläge</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Föregående pixelförskjutningsläge</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Nästa styrläge</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Föregående styrläge</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Fokusera närmare, litet steg</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Fokusera närmare, mellansteg</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Fokusera närmare, stort steg</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Fokusera längre bort, litet steg</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Fokusera längre bort, mellansteg</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Fokusera längre bort, stort steg</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Visa foto</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Ladda ned foto</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Ta om fotot med samma namn</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Dölj foto</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Visa foto igen</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Aktivera streckkod</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Växla helskärm</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Visa alternativfönstret</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Gå till streckkodsfältet</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Visa fönstret Förhandsvisning</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Visa fönstret Översikt</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Visa fönstret Filmremsa</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Visa fönstret Foton</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Visa fönstret Kameror</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Visa fönstret Streckkoder</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Visa fönstret Säkerhetskopia</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Visa fönstret Nätverk</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Visa fönstret Kamerastyrning</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Visa fönstret Skriptstyrning</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Visa fönstret Utlösarstyrning</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Visa fönstret Session</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Visa fönstret Förinställningar</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Visa fönstret Lupp 1</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Visa fönstret Lupp 2</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Visa fönstret Live view 1</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Visa fönstret Live view 2</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Visa fönstret Live view 3</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Visa fönstret Live view 4</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Visa fönstret Logg</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Visa överlägg i live view</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Genomskinlighet</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Ljusstyrkeökning</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Visningstid för foton:</translation>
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
        <translation>Streckkod</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessionsnamn</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Unik tagg</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameranamn</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Kameragrupp</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Ta bort markerade foton</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Ta bort alla foton</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Dölj markerade foton</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Dölj alla foton</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Visa markerade foton igen</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Visa alla foton igen</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Ladda ned markerade foton</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Ladda ned alla foton</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Överför markerade foton</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Överför alla foton</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n foto, %1 markerade</numerusform>
            <numerusform>%n foton, %1 markerade</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n stjärna</numerusform>
            <numerusform>%n stjärnor</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLA</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>Omgång</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Namn och plats</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nod</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Sessionsnummer</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Sessionsnamn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Slutartid</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brännvidd</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Taget</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tillagt</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streckkod</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopia</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Dold</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Är bild</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Är sparat</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Överför</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Ta om med samma namn</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Beräkna namnet igen</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Skanna efter streckkod</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Visa igen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Ta bort och återställ</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopia</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Öppna i redigerare</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Öppna mappen</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Ange betyg</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Töm</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Töm</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (platshållare)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Bländare:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Slutartid:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Exponering +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Mätmetod:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Vitbalans:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Färgtemperatur:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Fokusläge:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Matningsläge:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Lagring:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Styrläge:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Spegeluppfällning:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixelförskjutning:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Ta bort kameraförinställning</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Välj kameraförinställning att ta bort:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Gränssnitt</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Visa nya foton automatiskt</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Bakgrundsfärg:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Välj färg för visningens bakgrund</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Välj färg för rutnätet</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Visa fotoinformation</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Visa färgklippning</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Visa rutnätslinjer</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Visa fotots histogram</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Alternativ för överlägg i live view</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Skanna bilden efter streckkod</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: GRANSKNING %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LUPP %1</translation>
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
        <translation>Skriptstyrning</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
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
        <translation>Kör automatiskt</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Kör det aktuella skriptet automatiskt när ett nytt foto tas</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Inget skript inläst</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Öppna skript</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python-filer (*.py);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Körs...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Slutfört</translation>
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
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Tid i timme:minut:sekund</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Välj mappen där nedladdade foton sparas</translation>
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
        <translation>Flyttar till %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1 – uppdatering</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Version: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 finns tillgänglig, du har v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Inga versionsanteckningar.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Ingen uppdatering är vald för nedladdning.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Inget installationsprogram har laddats ned.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>Uppdateringen kan inte startas härifrån; installera den manuellt: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Det gick inte att hämta uppdateringsinformation: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Det gick inte att läsa uppdateringsinformation: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Det gick inte att ladda ned uppdateringen: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Uppdateringens signatur kunde inte kontrolleras: %1</translation>
    </message>
</context>
</TS>
