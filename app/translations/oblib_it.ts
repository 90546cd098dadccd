<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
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
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Includi le seguenti impostazioni</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Sostituire la preimpostazione esistente?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Aggiungi preimpostazione</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>FERMA video</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Diaframma:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Tempo di scatto:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Esposizione ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Modalità di programma:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Modalità esposimetrica:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Modalità di messa a fuoco:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Modalità di scatto:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Bilanciamento del bianco:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Temperatura colore:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Sollevamento specchio:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel shift:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Modalità di controllo:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controlli fotocamera</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Fotocamera attiva</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singola</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Limita al gruppo:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Scatta</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Alimentazione:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Timer posa B:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Imposta il tempo di esposizione per la posa B</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Fotocamera scollegata&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Controlla i cavi USB e l&apos;alimentazione delle fotocamere.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;La connessione con le seguenti fotocamere è stata persa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Non mostrare più questo avvertimento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Svuota la cartella di download&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Verrà eliminata la cartella di download sui nodi selezionati.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Attenzione: questa operazione è irreversibile.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Consenti lo svuotamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Svuota</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Evidenzia gli avvisi delle fotocamere</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Opzioni sovrapposizione live view</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostra filtri</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nodo:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordina:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverti</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Elimina foto&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Attenzione: questa operazione è irreversibile.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Attiva il pulsante Elimina</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Elimina i file dalla cartella di download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Un errore ha causato la chiusura dell&apos;applicazione</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Per assistenza su questo problema, contatta il supporto: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>L&apos;ultima versione è disponibile su: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Includi le seguenti informazioni:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Sfoglia il registro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Mostra le informazioni della foto</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Mostra l&apos;istogramma della foto</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostra filtri</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Pellicola</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Fotocamera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sessione:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Mostra nascoste</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lotto:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordina:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverti</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>In questa cartella vengono o sono state salvate foto (%1): i backup non possono andare lì.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Questa è la cartella di backup (%1): non vi si possono salvare foto.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Formatta scheda di memoria&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Verranno formattate le schede di memoria delle fotocamere selezionate.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Attenzione: questa operazione è irreversibile.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Consenti la formattazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Scegli la lingua preferita:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Per applicare la nuova lingua è necessario riavviare.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Attiva live view della fotocamera</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Attiva zoom del live view</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Fuoco più lontano (passo grande)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Fuoco più lontano (passo medio)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Fuoco più lontano (passo piccolo)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Fuoco più vicino (passo piccolo)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Fuoco più vicino (passo medio)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Fuoco più vicino (passo grande)</translation>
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
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Ripristina area di lavoro</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>Informazioni su APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Seleziona diaframma</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Seleziona tempo di scatto</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Seleziona ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Seleziona esposizione</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Seleziona qualità</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Seleziona modalità esposimetrica</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Seleziona bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Esegui script</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Cerca aggiornamento</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Carica script personalizzato ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Sfoglia foto ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostra il file di registro</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Scatto multi-fotocamera</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Salva area di lavoro ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Elimina area di lavoro ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Scarica il generatore di codici QR</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Area di lavoro</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Non mostrare più questo avviso</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Ulteriori informazioni</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Cartella di download</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Seleziona ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Editor esterno</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Usa editor personalizzato</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Usa editor predefinito</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Comportamento dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Carica automaticamente lo script</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Avvia ridotto nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Avvisa sulle prestazioni della lettura automatica dei codici a barre</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Regola di denominazione</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Nome file della foto</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Espressione del nome file:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Determina il nome file di ogni nuova foto scaricata. Può contenere il separatore di cartelle «/» per scegliere anche il nome della sottocartella. Le lettere tra parentesi quadre vengono sostituite automaticamente secondo le regole seguenti. Ogni lettera può essere seguita da un numero che imposta la larghezza minima, per esempio [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome sessione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Numero sessione</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Etichetta univoca</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Numero progressivo</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondi</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Numero di lotto</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Tipo di foto (estensione)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Gruppo fotocamere</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nome fotocamera</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Nome originale della foto</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Numero di serie della fotocamera</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Per maggiori informazioni, visita il sito della documentazione:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>API esterna</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Attiva API esterna</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Attiva eventi live view</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Endpoint di pubblicazione eventi:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Endpoint del server richiesta/risposta:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Convalida dei nomi file</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Attiva la convalida dei nomi file</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Espressione regolare:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Questa espressione regolare serve a convalidare il nome file finale della foto. Se il nome non corrisponde, viene mostrato un messaggio di errore.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M e W scelgono un&apos;impostazione della fotocamera, T scatta una foto, Z uno scatto multi-fotocamera, F mette a fuoco automaticamente e R esegue lo script. Questi tasti non funzionano mentre scrivi in un campo di testo.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Usa anche le vecchie scorciatoie a tasto singolo</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Ripristina le scorciatoie ai tasti predefiniti</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Ripristina scorciatoie</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Ripristina le opzioni ai valori predefiniti</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Ripristina opzioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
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
        <translation>Foto</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Foto selezionata</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Sfoglia ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Nessuna foto selezionata</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostra o nascondi colonne della tabella</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Aggiorna le informazioni della tabella</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostra filtri</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Info foto</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Opzioni foto</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Riproduci suono</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Riattiva dallo screensaver</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Conferma le eliminazioni</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Elimina i file dal disco</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Metadati della foto</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Aggiungi metadati alle foto</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Scrivi gli attributi scelti nei metadati di ogni foto</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Fotocamera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sessione:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Mostra nascoste</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lotto:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordina:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Caricamento delle foto...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Programmi (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Azzera il numero progressivo</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>All&apos;avvio dell&apos;applicazione</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Al cambio di sessione</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Azzera il numero di lotto</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Cancella campi di testo</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Compila automaticamente dagli appunti</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome sessione</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Etichetta univoca</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Correzione nomi file</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Consenti spazi nel nome file</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Opzioni sessione</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Il numero di lotto non è sincronizzato</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Numero di lotto:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Nome sessione:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Cancella nome sessione</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Incolla il contenuto degli appunti</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Numero sessione:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Numero progressivo:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Etichetta univoca:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Cancella etichetta univoca</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Codice a barre:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Cancella codice a barre</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Risincronizza il numero di lotto</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Cartella di download</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Seleziona ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Impossibile scrivere nella cartella di download: le foto vengono salvate in %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nodo</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Velocità USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lotto</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Otturatore</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Esp. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. colore</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorizzato</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Indice di scatto</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Fotocamere</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connessi</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Velocità di invio</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Larghezza di banda</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenza</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Spazio su disco</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Memoria usata</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Piattaforma</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nome e posizione</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Numero sessione</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome sessione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Tempo di scatto</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Scattata</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>È immagine</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Salvata</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Pulsante di scatto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Rilasciato</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Premuto a metà</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Premuto a fondo</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Premi</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Scatto sincronizzato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Aggancia</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Rilascia</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Scatta</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Controllo aggancio</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorizzato</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Grandangolo</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Controlli di scatto</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Ritardo tra gli scatti:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Indice:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Connessione al server degli aggiornamenti. Attendere...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Sei aggiornato</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Hai l&apos;ultima versione di APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>È disponibile una nuova versione di APPNAME.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note sulla versione</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Download dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Download della nuova versione in corso. Potrebbe richiedere alcuni minuti.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Aggiornamento pronto per l&apos;installazione</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>L&apos;aggiornamento è stato scaricato e verificato. APPNAME si chiuderà e si avvierà il programma di installazione.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Installa ora</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Prima riga.

Seconda riga.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Non mostrare più questo avvertimento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Rinomina fotocamera</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Nuovo nome della fotocamera:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Imposta gruppo fotocamera</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Nuovo gruppo della fotocamera:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Imposta indice di scatto della fotocamera</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Nuovo indice di scatto della fotocamera:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Rinomina nodo</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Nuovo nome del nodo:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Aggiungi nodo</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Indirizzo IP del nodo:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Rinomina foto</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Nuovo nome della foto:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Avviso di %1</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Verranno eliminate la foto «%1» e tutte le foto successive, tornando a prima che fossero scattate.
Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Impossibile rinominare la foto. Il file e il nome sono invariati; il registro ne indica il motivo.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Tempo di scatto</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Esposizione +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Modalità esposimetrica</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. colore</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Modalità di messa a fuoco</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Modalità di scatto</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Modalità di controllo</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Sollevamento specchio</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Impossibile aggiungere la preimpostazione fotocamera</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Collega prima una fotocamera, così da poter leggere le impostazioni disponibili.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Impossibile salvare la preimpostazione fotocamera «%1»; le preimpostazioni salvate prima restano invariate.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Esegui backup ora</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Annulla backup</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Sfoglia ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Nessuna foto salvata nel backup</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Aggiorna le informazioni della tabella</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Opzioni di backup</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Attiva backup automatico</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Sovrascrivi i file esistenti</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Posizione del backup</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Seleziona ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 foto salvata nel backup</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 foto salvate nel backup</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Cartella di backup</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>La posizione del backup è un file, non una cartella:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Seleziona la cartella per il backup delle foto</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Nessuna cartella di backup impostata: sceglierne una nelle opzioni di backup</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>%1 salvate nel backup, %2 in attesa, %3 non riuscite</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Ultimo errore di backup: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Codici a barre</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Codice a barre selezionato</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>Generatore di codici QR</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Nessun codice a barre selezionato</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Mostra nascosti</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostra o nascondi colonne della tabella</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Aggiorna le informazioni della tabella</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Informazioni sul codice a barre</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Opzioni codici a barre</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Leggi automaticamente i codici a barre</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Riproduci suono dopo la lettura</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Limita il formato del codice a barre:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Limita alla fotocamera:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Nascondi i codici a barre selezionati</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Nascondi tutti i codici a barre</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Mostra di nuovo i codici a barre selezionati</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Mostra di nuovo tutti i codici a barre</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Elimina i codici a barre selezionati</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Elimina tutti i codici a barre</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n codice a barre, selezionati: %1</numerusform>
            <numerusform>%n codici a barre, selezionati: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Impossibile avviare il generatore di codici QR</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>Impossibile trovare il generatore di codici QR.
Verifica che sia installato.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Mostra foto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Mostra di nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Sfoglia foto</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostra il file di registro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Fotocamere</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Fotocamera selezionata</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Orologi</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Rileva</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Aggiungi fotocamera di debug</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Nessuna fotocamera selezionata</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostra o nascondi colonne della tabella</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Aggiorna le informazioni della tabella</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostra filtri</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nodo:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Opzioni fotocamere</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Connetti automaticamente le fotocamere</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Sincronizza automaticamente l&apos;ora</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Importa automaticamente le foto</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Avvisa se le impostazioni delle fotocamere non coincidono</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Mostra una finestra se una fotocamera si scollega</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Impostazioni predefinite delle fotocamere</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Memoria della fotocamera:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Modalità di controllo:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Modalità di messa a fuoco:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Controlla gli orologi delle fotocamere</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Sincronizza con l&apos;ora locale</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Formatta le fotocamere selezionate</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Formatta tutte le fotocamere</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Importa le foto dalle fotocamere selezionate</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Importa le foto da tutte le fotocamere</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n fotocamera, selezionate: %1</numerusform>
            <numerusform>%n fotocamere, selezionate: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTI</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nodo</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Velocità USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lotto</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Otturatore</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Esp. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. colore</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorizzato</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Indice di scatto</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Scatta</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifica</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Rinomina nodo</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Imposta gruppo</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Imposta indice di scatto</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Importa foto</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Imposta orientamento</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Applica preimpostazione</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Seleziona nei Controlli fotocamera</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Mostra l&apos;ultima foto</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Conferma di voler davvero svuotare i nodi selezionati.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Mostra foto</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>TUTTI</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n non ha consegnato l’ultima foto</numerusform>
            <numerusform>, %n non hanno consegnato l’ultima foto</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: REVISIONE %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>NESSUNA FOTO</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Verranno eliminate TUTTE le foto.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Verrà eliminata 1 foto.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Verranno eliminate %1 foto.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Applica la rotazione dall&apos;EXIF della foto</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Applica la rotazione dai metadati della fotocamera</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>Errore di %1</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>Un errore ha causato la chiusura di %1</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Il file di registro non esiste: </translation>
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
        <translation>Il file di registro supera %1; seguono le ultime righe. Il registro completo: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Modalità di disposizione:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Dimensione miniature:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Mostra dettagli foto</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Conferma di voler davvero formattare le schede di memoria.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Sfoglia foto</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostra il file di registro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>La lettura automatica dei codici a barre è attiva</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>La lettura automatica dei codici a barre allunga il tempo necessario per salvare e poi mostrare le foto.

Si consiglia di disattivare questa funzione se non è davvero necessaria.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Avviso di %1</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Impossibile aprire l&apos;API esterna:
%1

I client API non possono raggiungere questo programma finché l&apos;indirizzo dell&apos;API non è libero o non viene cambiato nelle Opzioni.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Impossibile aprire la cartella. I file di registro si trovano in:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Mostra live view da</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Fotocamera attiva</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Metti a fuoco il live view con la rotella del mouse</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Mostra indicatore live view</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Mostra statistiche live view</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Applica la rotazione dall&apos;EXIF della foto</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Applica la rotazione dai metadati della fotocamera</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Immagine speculare</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Aumento luminosità</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Immagine sovrapposta</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Mostra sovrapposizione</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Seleziona immagine sovrapposta</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>AREA INGRANDITA</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>SENSORE INTERO</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AREA AF</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>MESSA A FUOCO</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostra il file di registro</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Livelli di registro</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Cronologia righe:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Numero massimo di righe conservate</translation>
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
        <translation>Lente</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Riduci ingrandimento</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Aumenta ingrandimento</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Mostra il nome della foto</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Mostra info lente</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>Informazioni su %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Cambia area di lavoro</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Area di ancoraggio</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Fotocamere</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Codici a barre</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controlli fotocamera</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Controlli script</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Controlli di scatto</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Pellicola</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Lente %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Live view %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Avviso di %1</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>La foto non ha superato la convalida del nome file:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Seleziona la cartella delle foto simulate</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Salva area di lavoro</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Nome della nuova area di lavoro:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Elimina area di lavoro</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Area di lavoro da eliminare:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Attiva connessione di rete</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Gli altri computer della rete potranno controllare le fotocamere di questo computer e prelevarne le foto senza autenticazione. Attiva questa opzione solo in una rete fidata.

Attivare la connessione di rete?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Apri l&apos;API esterna alla rete</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>L&apos;API esterna resterà in ascolto su %1, raggiungibile da altri computer. Accetterà quindi comandi dalla rete senza autenticazione: chiunque raggiunga questo computer potrà scattare foto, eliminarle e cambiare le impostazioni. Attiva questa opzione solo in una rete fidata.

Attivare lì l&apos;API esterna?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Nodo selezionato</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Aggiungi nodo ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Annulla trasferimenti</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Nessun nodo selezionato</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Mostra assenti</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostra o nascondi colonne della tabella</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Aggiorna le informazioni della tabella</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Nodi:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Fotocamere:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Larghezza di banda:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Trasferimenti:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Nodo locale</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Ricevi live view</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Ricevi il live view dagli altri nodi della rete</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Attiva priorità di rete</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Dai priorità ai messaggi di rete rispetto agli eventi dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Modalità di rete:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Sincronizza foto:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Attiva connessione di rete</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Connetti/disconnetti questo nodo dalla rete</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Invia broadcast di rilevamento</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interfaccia di rete:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Modalità di rilevamento:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Gruppo multicast:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Trasferimenti max:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Dimensione trasferimento:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Timeout del nodo:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Svuota i nodi selezionati</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Svuota il nodo locale</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Svuota i nodi remoti</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Svuota tutti i nodi</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 connessi (%2 in attesa, %3 senza risposta)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 connesse (%2 disponibili, %3 perse)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/s (%2 in entrata, %3 in uscita)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 in attesa (%2 attivi)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n nodo, selezionati: %1</numerusform>
            <numerusform>%n nodi, selezionati: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Fotocamere</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connessi</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Velocità di invio</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Larghezza di banda</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenza</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Spazio su disco</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Memoria usata</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Piattaforma</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Tempo di attività</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Rimuovi nodo</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Trasferisci registro</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Imposta modalità di rete</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>Opzioni di %1</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Ripristina tutte le opzioni</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Tutte le opzioni torneranno ai valori predefiniti.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Seleziona la cartella in cui salvare le foto scaricate</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Seleziona l&apos;editor esterno</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>L&apos;espressione regolare è vuota</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>L&apos;espressione regolare è valida</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>L&apos;espressione regolare non è valida</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 è già usato da %2</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 è la vecchia scorciatoia di %2. Disattiva le vecchie scorciatoie per usarla.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 non funziona mentre scrivi in un campo di testo, come il campo del codice a barre.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Rimossa, perché le vecchie scorciatoie usano gli stessi tasti: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Scorciatoie ripristinate ai valori predefiniti. Premi Applica o OK per mantenerle.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Impostazione della fotocamera</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Messa a fuoco live view</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Scatta con più fotocamere</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Esegui script</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Premi e rilascia il pulsante di scatto</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Connetti fotocamera</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Disconnetti fotocamera</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Identifica fotocamera</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Rileva fotocamere</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Diaframma successivo</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Diaframma precedente</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Tempo di scatto successivo</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Tempo di scatto precedente</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Aumenta ISO</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Riduci ISO</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Aumenta compensazione dell&apos;esposizione</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Riduci compensazione dell&apos;esposizione</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Qualità foto successiva</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Qualità foto precedente</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Modalità di programma successiva</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Modalità di programma precedente</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Modalità esposimetrica successiva</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Modalità esposimetrica precedente</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Modalità autofocus successiva</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Modalità autofocus precedente</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Modalità di scatto successiva</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Modalità di scatto precedente</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Bilanciamento del bianco successivo</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Bilanciamento del bianco precedente</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Aumenta temperatura colore</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Riduci temperatura colore</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Modalità di memorizzazione successiva</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Modalità di memorizzazione precedente</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Sollevamento specchio successivo</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Sollevamento specchio precedente</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Modalità pixel shift successiva</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Modalità pixel shift precedente</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Modalità di controllo successiva</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Modalità di controllo precedente</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Fuoco più vicino, passo piccolo</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Fuoco più vicino, passo medio</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Fuoco più vicino, passo grande</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Fuoco più lontano, passo piccolo</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Fuoco più lontano, passo medio</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Fuoco più lontano, passo grande</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Mostra foto</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Scarica foto</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Scatta di nuovo la foto con lo stesso nome</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Nascondi foto</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Mostra di nuovo la foto</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Attiva codice a barre</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Mostra la finestra delle opzioni</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Vai al campo del codice a barre</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Mostra la finestra Anteprima</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Mostra la finestra Pannello</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Mostra la finestra Pellicola</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Mostra la finestra Foto</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Mostra la finestra Fotocamere</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Mostra la finestra Codici a barre</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Mostra la finestra Backup</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Mostra la finestra Rete</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Mostra la finestra Controlli fotocamera</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Mostra la finestra Controlli script</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Mostra la finestra Controlli di scatto</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Mostra la finestra Sessione</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Mostra la finestra Preimpostazioni</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Mostra la finestra Lente 1</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Mostra la finestra Lente 2</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Mostra la finestra Live view 1</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Mostra la finestra Live view 2</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Mostra la finestra Live view 3</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Mostra la finestra Live view 4</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Mostra la finestra Registro</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Mostra sovrapposizione live view</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Aumento luminosità</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Durata di visualizzazione delle foto:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome sessione</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Etichetta univoca</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nome fotocamera</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Gruppo fotocamere</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Elimina le foto selezionate</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Elimina tutte le foto</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Nascondi le foto selezionate</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Nascondi tutte le foto</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Mostra di nuovo le foto selezionate</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Mostra di nuovo tutte le foto</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Scarica le foto selezionate</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Scarica tutte le foto</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Trasferisci le foto selezionate</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Trasferisci tutte le foto</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n foto, selezionate: %1</numerusform>
            <numerusform>%n foto, selezionate: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n stella</numerusform>
            <numerusform>%n stelle</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTI</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>Lotto</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nome e posizione</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nodo</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Numero sessione</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome sessione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Tempo di scatto</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Scattata</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunta</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosta</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>È immagine</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Salvata</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Scatta di nuovo con lo stesso nome</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Ricalcola il nome</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Cerca codice a barre</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Mostra di nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Elimina e torna indietro</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Esegui backup</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Apri nell&apos;editor</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Imposta valutazione</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (segnaposto)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Diaframma:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Tempo di scatto:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Esposizione +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Modalità esposimetrica:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Bilanciamento del bianco:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Temperatura colore:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Modalità di messa a fuoco:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Modalità di scatto:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Modalità di controllo:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Sollevamento specchio:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel shift:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Elimina preimpostazione fotocamera</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Preimpostazione fotocamera da eliminare:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Mostra automaticamente le nuove foto</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Scegli il colore dello sfondo</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Scegli il colore della griglia</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Mostra le informazioni della foto</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Mostra il clipping dei colori</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Mostra linee della griglia</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Mostra l&apos;istogramma della foto</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Opzioni sovrapposizione live view</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Cerca un codice a barre nell&apos;immagine</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: REVISIONE %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LENTE %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AREA AF</translation>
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
        <translation>Controlli script</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Esecuzione automatica</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Esegui automaticamente lo script corrente a ogni nuova foto</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Nessuno script caricato</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Apri script</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>File Python (*.py);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>In esecuzione...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arresto in corso...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Tempo in ore:minuti:secondi</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Seleziona la cartella in cui salvare le foto scaricate</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Movimento verso %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>Aggiornamento di %1</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Versione: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 è disponibile, hai la v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Nessuna nota sulla versione.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Nessun aggiornamento selezionato per il download.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Nessun programma di installazione scaricato.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>L&apos;aggiornamento non può essere avviato da qui; installalo a mano: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Impossibile ottenere le informazioni sull&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Impossibile leggere le informazioni sull&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Impossibile scaricare l&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Impossibile verificare la firma dell&apos;aggiornamento: %1</translation>
    </message>
</context>
</TS>
