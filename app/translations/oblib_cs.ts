<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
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
        <translation>Název:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Zahrnout následující nastavení</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Nahradit existující předvolbu?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Přidat předvolbu</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>ZASTAVIT video</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Clona:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Čas závěrky:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Expozice ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Programový režim:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Režim měření:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Režim ostření:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Režim snímání:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Vyvážení bílé:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Teplota barev:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Úložiště:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Zdvih zrcadla:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Posun pixelů:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Režim ovládání:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Ovládání fotoaparátu</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktivní fotoaparát</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Omezit na skupinu:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automatické ostření</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Vyfotit</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Napájení:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Časovač expozice B:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Nastavit dobu expozice pro režim B</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> s</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Fotoaparát odpojen&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Zkontrolujte kabely USB a napájení fotoaparátů.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Spojení s následujícími fotoaparáty bylo ztraceno.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Toto varování již nezobrazovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Vyčištění složky stažených souborů&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Smaže se složka stažených souborů na vybraných uzlech.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Pozor, tuto operaci nelze vrátit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Povolit čištění</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vyčistit</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Zobrazit informace</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Zvýraznit varování fotoaparátů</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Možnosti překrytí živého náhledu</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Zobrazit filtry</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Uzel:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Řadit:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Obrátit</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Smazání fotografií&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Pozor, tuto operaci nelze vrátit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Zapnout tlačítko Smazat</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Smazat soubory ze složky stažených souborů</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Chyba způsobila ukončení aplikace</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Pomoc s tímto problémem získáte u podpory: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>Nejnovější verze je k dispozici na: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Přiložte následující informace:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Procházet protokol</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Zobrazit informace o fotografii</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Zobrazit histogram fotografie</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Zobrazit filtry</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmový pás</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Fotoaparát:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Relace:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Zobrazit skryté</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Dávka:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Řadit:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Obrátit</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>Do této složky se ukládají nebo ukládaly fotografie (%1): zálohy do ní nelze ukládat.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Toto je složka záloh (%1): fotografie do ní nelze ukládat.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 není složka.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Formátování paměťové karty&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Naformátují se paměťové karty ve vybraných fotoaparátech.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Pozor, tuto operaci nelze vrátit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Povolit formátování</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátovat</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Vyberte preferovaný jazyk:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Pro použití nového jazyka je nutný restart.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Živý náhled</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Zapnout živý náhled fotoaparátu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Zapnout zvětšení živého náhledu</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Posunout ostření dál (velký krok)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Posunout ostření dál (střední krok)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Posunout ostření dál (malý krok)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Posunout ostření blíž (malý krok)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Posunout ostření blíž (střední krok)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Posunout ostření blíž (velký krok)</translation>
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
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Obnovit pracovní plochu</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>O aplikaci APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Vybrat clonu</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Vybrat čas závěrky</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Vybrat ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Vybrat expozici</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Vybrat kvalitu</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Vybrat režim měření</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Vybrat vyvážení bílé</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Vyfotit</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Spustit skript</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automatické ostření</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Zkontrolovat aktualizaci</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Načíst vlastní skript ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Procházet fotografie ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončit režim celé obrazovky</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Zobrazit soubor protokolu</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Snímek více fotoaparáty</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentace</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Uložit pracovní plochu ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Smazat pracovní plochu ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Stáhnout generátor QR kódů</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripty</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Pracovní plocha</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Toto oznámení již nezobrazovat</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Připomenout později</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Další informace</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Složka stažených souborů</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Vybrat ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Externí editor</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Použít vlastní editor</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Použít výchozí editor</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Chování aplikace</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Automaticky načíst skript</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Kontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Spouštět minimalizované v oznamovací oblasti</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Varovat před zpomalením kvůli automatickému čtení čárových kódů</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Pravidlo názvů</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Název souboru fotografie</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Výraz názvu souboru:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Náhled:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Určuje název souboru každé nově stažené fotografie. Může obsahovat oddělovač složek „/“ a určit tak i název podsložky. Písmena v hranatých závorkách se automaticky nahrazují podle následujících pravidel. Za každým písmenem může následovat číslo udávající minimální šířku, například [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Název relace</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Číslo relace</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Jedinečný štítek</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Pořadové číslo</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisekundy</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Číslo dávky</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Typ fotografie (přípona)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Skupina fotoaparátů</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Název fotoaparátu</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Původní název fotografie</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Sériové číslo fotoaparátu</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Další informace najdete na webu dokumentace:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>Externí API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Zapnout externí API</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Zapnout události živého náhledu</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Koncový bod pro publikování událostí:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Koncový bod serveru pro požadavky a odpovědi:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Kontrola názvů souborů</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Zapnout kontrolu názvů souborů</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Regulární výraz:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Tento regulární výraz kontroluje konečný název souboru fotografie. Pokud název nevyhovuje, zobrazí se chybové hlášení.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M a W vybírají nastavení fotoaparátu, T pořídí fotografii, Z pořídí snímek více fotoaparáty, F automaticky zaostří a R spustí skript. Tyto klávesy nefungují při psaní do textového pole.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Používat i starší jednoklávesové zkratky</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Obnovit výchozí klávesy zkratek</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Obnovit zkratky</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Obnovit výchozí hodnoty možností</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Obnovit možnosti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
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
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Vybraná fotografie</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Procházet ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Přenést</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Nejsou vybrány žádné fotografie</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Zobrazit nebo skrýt sloupce tabulky</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Obnovit informace v tabulce</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Zobrazit filtry</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Informace o fotografii</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Možnosti fotografií</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Přehrát zvuk</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Probouzet ze spořiče obrazovky</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Potvrzovat mazání</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Mazat soubory z disku</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Metadata fotografie</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Přidávat metadata do fotografií</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Zapisovat vybrané vlastnosti do metadat každé fotografie</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Fotoaparát:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Relace:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Zobrazit skryté</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Dávka:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Řadit:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Obrátit</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Načítání fotografií...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Programy (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Vynulovat pořadové číslo</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Při spuštění aplikace</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Při změně relace</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Vynulovat číslo dávky</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Vymazat textová pole</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Vyplnit ze schránky</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Název relace</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Jedinečný štítek</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Oprava názvů souborů</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Povolit mezery v názvu souboru</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Možnosti relace</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Číslo dávky není synchronizováno</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Číslo dávky:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Název relace:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Vymazat název relace</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Vložit obsah schránky</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Číslo relace:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Pořadové číslo:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Jedinečný štítek:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Vymazat jedinečný štítek</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Čárový kód:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Vymazat čárový kód</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Znovu synchronizovat číslo dávky</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Složka stažených souborů</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Vybrat ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Do složky pro stahování nelze zapisovat: fotografie se ukládají do %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Původ</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotoaparát</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Skryté</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Uzel</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sériové č.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Rychlost USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Dávka</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Živý náhled</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Závěrka</translation>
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
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>VB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Teplota barev</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostření</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Snímání</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Úložiště</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Zrcadlo</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Posun pixelů</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorový zoom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Index spouštění</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientace</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Fotoaparáty</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Rychlost odesílání</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Šířka pásma</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latence</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Místo na disku</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Využití paměti</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Doba běhu</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Název a umístění</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Číslo relace</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Název relace</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Čas závěrky</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Ohnisková vzdálenost</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Velikost souboru</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Pořízeno</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Je obrázek</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Je uloženo</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Spoušť</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uvolněno</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Namáčknutí</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Domáčknutí</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Stisknout</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Synchronizované spouštění</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Zajistit</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Uvolnit</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spustit spoušť</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Ovládání zajištění</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorový zoom</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Široký úhel</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Ovládání spouštění</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Prodleva mezi spouštěními:</translation>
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
        <translation>Poloha:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Kontrola aktualizací</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Připojování k serveru aktualizací. Čekejte prosím...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Máte aktuální verzi</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Máte nejnovější verzi aplikace APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>K dispozici je aktualizace</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>Je k dispozici nová verze aplikace APPNAME.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Poznámky k verzi</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Připomenout později</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Nainstalovat aktualizaci</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Stahování aktualizace</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Stahuje se nová verze. Může to trvat několik minut.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Aktualizace připravena k instalaci</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>Aktualizace byla stažena a ověřena. APPNAME se ukončí a spustí se instalační program.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Nainstalovat nyní</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aktualizace selhala</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Zkusit znovu</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>První řádek.

Druhý řádek.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Toto varování již nezobrazovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Přejmenovat fotoaparát</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Zadejte nový název fotoaparátu:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Nastavit skupinu fotoaparátu</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Zadejte novou skupinu fotoaparátu:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Nastavit index spouštění fotoaparátu</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Zadejte nový index spouštění fotoaparátu:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Přejmenovat uzel</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Zadejte nový název uzlu:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Přidat uzel</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Zadejte IP adresu uzlu:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Přejmenovat fotografii</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Zadejte nový název fotografie:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Varování aplikace %1</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Smaže se fotografie „%1“ a všechny následující a stav se vrátí do doby před jejich pořízením.
Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Fotografii se nepodařilo přejmenovat. Její soubor ani název se nezměnily; důvod je uveden v protokolu.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Čas závěrky</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Expozice +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Režim měření</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Vyvážení bílé</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Teplota barev</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Režim ostření</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Režim snímání</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Úložiště</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Režim ovládání</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Zdvih zrcadla</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Posun pixelů</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Předvolbu fotoaparátu nelze přidat</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Nejprve připojte fotoaparát, aby bylo možné načíst dostupná nastavení.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Předvolbu fotoaparátu „%1“ nelze uložit; dříve uložené předvolby zůstávají beze změny.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Zálohovat nyní</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Zrušit zálohování</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Procházet ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Žádné zálohované fotografie</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Obnovit informace v tabulce</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Možnosti zálohování</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Zapnout automatické zálohování</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Přepsat existující</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Umístění záloh</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Vybrat ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>Zálohována 1 fotografie</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>Zálohovaných fotografií: %1</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Složka záloh</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>Umístění záloh je soubor, nikoli složka:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Vyberte složku pro zálohy fotografií</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Není nastavena složka zálohy: zvolte ji v možnostech zálohy</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>Zálohováno: %1, čeká: %2, selhalo: %3</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Poslední selhání zálohy: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Čárové kódy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Vybraný čárový kód</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>Generátor QR kódů</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Nejsou vybrány žádné čárové kódy</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Zobrazit skryté</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Zobrazit nebo skrýt sloupce tabulky</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Obnovit informace v tabulce</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Informace o čárovém kódu</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Možnosti čárových kódů</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Automaticky číst čárové kódy</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Přehrát zvuk po přečtení</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Omezit formát čárového kódu:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Omezit na fotoaparát:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Skrýt vybrané čárové kódy</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Skrýt všechny čárové kódy</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Zrušit skrytí vybraných čárových kódů</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Zrušit skrytí všech čárových kódů</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Smazat vybrané čárové kódy</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Smazat všechny čárové kódy</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n čárový kód, vybráno %1</numerusform>
            <numerusform>%n čárové kódy, vybráno %1</numerusform>
            <numerusform>%n čárových kódů, vybráno %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Generátor QR kódů nelze spustit</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>Generátor QR kódů nebyl nalezen.
Zkontrolujte, zda je nainstalován.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Původ</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotoaparát</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Skryté</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Aktivovat</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Zobrazit fotografii</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Zrušit skrytí</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Procházet fotografie</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Zobrazit soubor protokolu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Fotoaparáty</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Vybraný fotoaparát</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátovat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Vyhledat</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Přidat ladicí fotoaparát</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Nejsou vybrány žádné fotoaparáty</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Zobrazit nebo skrýt sloupce tabulky</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Obnovit informace v tabulce</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Zobrazit filtry</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Uzel:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Možnosti fotoaparátů</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Automaticky připojovat fotoaparáty</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Automaticky synchronizovat čas</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Automaticky importovat fotografie</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Varovat při rozdílném nastavení fotoaparátů</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Zobrazit okno při odpojení fotoaparátu</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Výchozí nastavení fotoaparátů</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Úložiště fotoaparátu:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Režim ovládání:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Režim ostření:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Zkontrolovat hodiny fotoaparátů</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Synchronizovat s místním časem</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Formátovat vybrané fotoaparáty</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Formátovat všechny fotoaparáty</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Importovat fotografie z vybraných fotoaparátů</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Importovat fotografie ze všech fotoaparátů</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n fotoaparát, vybráno %1</numerusform>
            <numerusform>%n fotoaparáty, vybráno %1</numerusform>
            <numerusform>%n fotoaparátů, vybráno %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>VŠE</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Uzel</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sériové č.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Rychlost USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Dávka</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Živý náhled</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Závěrka</translation>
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
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>VB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Teplota barev</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostření</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Snímání</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Úložiště</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Zrcadlo</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Posun pixelů</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorový zoom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Index spouštění</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientace</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sériové č.</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Vyfotit</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automatické ostření</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifikovat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Přejmenovat uzel</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Nastavit skupinu</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Nastavit index spouštění</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Importovat fotografie</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Nastavit orientaci</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Použít předvolbu</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Vybrat v ovládání fotoaparátu</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Zobrazit nejnovější fotografii</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Potvrďte, že opravdu chcete vyčistit vybrané uzly.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Zobrazit fotografie</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>VŠE</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Napájení</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n nedodala poslední fotografii</numerusform>
            <numerusform>, %n nedodaly poslední fotografii</numerusform>
            <numerusform>, %n nedodalo poslední fotografii</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>ŽIVÝ NÁHLED</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>ŽIVÝ NÁHLED: KONTROLA %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>BEZ FOTOGRAFIE</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Smažou se VŠECHNY fotografie.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Smaže se 1 fotografie.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Smaže se fotografií: %1.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Orientace</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Použít otočení z EXIF fotografie</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Použít otočení z metadat fotoaparátu</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>Chyba aplikace %1</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>Chyba způsobila ukončení aplikace %1</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Soubor protokolu neexistuje: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>Soubor protokolu je větší než %1; následují jeho poslední řádky. Celý protokol: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Rozvržení</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vodorovně</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Svisle</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Režim rozvržení:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Velikost miniatur:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Zobrazit podrobnosti fotografie</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Potvrďte, že opravdu chcete naformátovat paměťové karty.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Zobrazit okno</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Procházet fotografie</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Zobrazit soubor protokolu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>Automatické čtení čárových kódů je zapnuto</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>Automatické čtení čárových kódů prodlužuje dobu uložení a zobrazení fotografií.

Doporučujeme tuto funkci vypnout, pokud ji opravdu nepotřebujete.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Varování aplikace %1</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Externí API nelze otevřít:
%1

Klienti API se k tomuto programu nepřipojí, dokud adresa API nebude volná nebo nebude změněna v Možnostech.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Složku nelze otevřít. Soubory protokolu jsou v:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Zobrazit živý náhled z</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktivní fotoaparát</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Ostřit živý náhled kolečkem myši</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Zobrazit indikátor živého náhledu</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Zobrazit statistiku živého náhledu</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientace</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Použít otočení z EXIF fotografie</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Použít otočení z metadat fotoaparátu</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Zrcadlový obraz</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Zvýšení jasu</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Překryvný obrázek</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Zobrazit překrytí</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Zobrazit mřížku</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Vybrat překryvný obrázek</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>ZVĚTŠENÁ OBLAST</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>CELÝ SNÍMAČ</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>OBLAST AF</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>OSTŘENÍ</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Zobrazit soubor protokolu</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Úrovně protokolu</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Historie řádků:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Největší počet uchovávaných řádků</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Snížit zvětšení</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Zvýšit zvětšení</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Zobrazit název fotografie</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Zobrazit informace lupy</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>O aplikaci %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Přepnout pracovní plochu</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Oblast ukotvení</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Fotoaparáty</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Čárové kódy</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Ovládání fotoaparátu</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Ovládání skriptu</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Ovládání spouštění</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmový pás</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Lupa %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Živý náhled %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Varování aplikace %1</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>Fotografie neprošla kontrolou názvu souboru:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Vyberte složku simulovaných fotografií</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Uložit pracovní plochu</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Zadejte název nové pracovní plochy:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Smazat pracovní plochu</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Vyberte pracovní plochu ke smazání:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Zapnout síťové připojení</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Ostatní počítače v síti budou moci bez ověření ovládat fotoaparáty tohoto počítače a stahovat jeho fotografie. Zapínejte to pouze v důvěryhodné síti.

Zapnout síťové připojení?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Otevřít externí API do sítě</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>Externí API bude naslouchat na %1, kam se dostanou i jiné počítače. Bude pak přijímat příkazy ze sítě bez ověření: kdokoli, kdo se k tomuto počítači dostane, může fotografovat, mazat fotografie a měnit nastavení. Zapínejte to pouze v důvěryhodné síti.

Zapnout tam externí API?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Vybraný uzel</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vyčistit</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Přidat uzel ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Zrušit přenosy</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Nejsou vybrány žádné uzly</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Zobrazit nepřítomné</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Zobrazit nebo skrýt sloupce tabulky</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Obnovit informace v tabulce</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Uzly:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Fotoaparáty:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Šířka pásma:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Přenosy:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Místní uzel</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Přijímat živý náhled</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Přijímat živý náhled z ostatních uzlů sítě</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Zapnout prioritu sítě</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Zpracovávat síťové zprávy přednostně před událostmi rozhraní</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Režim sítě:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Synchronizovat fotografie:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Zapnout síťové připojení</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Připojit tento uzel k síti nebo jej odpojit</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Odesílat vyhledávací zprávy</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Rozhraní:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Režim vyhledávání:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Skupina multicastu:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Max. přenosů:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Velikost přenosu:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Časový limit uzlu:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Vyčistit vybrané uzly</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Vyčistit místní uzel</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Vyčistit vzdálené uzly</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Vyčistit všechny uzly</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>Připojeno: %1 (čekající %2, neodpovídající %3)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>Připojeno: %1 (dostupné %2, ztracené %3)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/s (%2 příchozí, %3 odchozí)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>Čekající: %1 (aktivní %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n uzel, vybráno %1</numerusform>
            <numerusform>%n uzly, vybráno %1</numerusform>
            <numerusform>%n uzlů, vybráno %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Fotoaparáty</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Rychlost odesílání</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Šířka pásma</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latence</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Místo na disku</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Využití paměti</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Doba běhu</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Znovu připojit</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vyčistit</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Odebrat uzel</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Přenést protokol</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Nastavit režim sítě</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>Možnosti aplikace %1</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Obnovit všechny možnosti</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Všechny možnosti se vrátí na výchozí hodnoty.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Vyberte složku pro ukládání stažených fotografií</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Vyberte externí editor</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>Regulární výraz je prázdný</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>Regulární výraz je platný</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>Regulární výraz je neplatný</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>Zkratku %1 už používá akce %2</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 je starší zkratka pro %2. Chcete-li ji použít, vypněte starší zkratky.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 nefunguje při psaní do textového pole, například do pole čárového kódu.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Odebráno, protože starší zkratky používají stejné klávesy: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Zkratky obnoveny na výchozí. Stiskněte Použít nebo OK, chcete-li je zachovat.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotoaparát</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Nastavení fotoaparátu</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Ostření živého náhledu</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Vyfotit</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Automatické ostření</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Fotografovat více fotoaparáty</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Spustit skript</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Stisknout a uvolnit spoušť</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Připojit fotoaparát</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Odpojit fotoaparát</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Identifikovat fotoaparát</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Vyhledat fotoaparáty</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Další hodnota clony</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Předchozí hodnota clony</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Další čas závěrky</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Předchozí čas závěrky</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Zvýšit ISO</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Snížit ISO</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Zvýšit korekci expozice</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Snížit korekci expozice</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Další kvalita fotografie</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Předchozí kvalita fotografie</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Další programový režim</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Předchozí programový režim</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Další režim měření</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Předchozí režim měření</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Další režim automatického ostření</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Předchozí režim automatického ostření</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Další režim snímání</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Předchozí režim snímání</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Další vyvážení bílé</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Předchozí vyvážení bílé</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Zvýšit teplotu barev</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Snížit teplotu barev</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Další režim ukládání</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Předchozí režim ukládání</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Další nastavení zdvihu zrcadla</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Předchozí nastavení zdvihu zrcadla</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Další režim posunu pixelů</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Předchozí režim posunu pixelů</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Další režim ovládání</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Předchozí režim ovládání</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Ostřit blíž, malý krok</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Ostřit blíž, střední krok</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Ostřit blíž, velký krok</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Ostřit dál, malý krok</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Ostřit dál, střední krok</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Ostřit dál, velký krok</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Zobrazit fotografii</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Stáhnout fotografii</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Znovu pořídit fotografii se stejným názvem</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Skrýt fotografii</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Zrušit skrytí fotografie</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Aktivovat čárový kód</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Přepnout celou obrazovku</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Zobrazit okno možností</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Přejít na pole čárového kódu</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Zobrazit okno Náhled</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Zobrazit okno Přehled</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Zobrazit okno Filmový pás</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Zobrazit okno Fotografie</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Zobrazit okno Fotoaparáty</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Zobrazit okno Čárové kódy</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Zobrazit okno Záloha</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Zobrazit okno Síť</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Zobrazit okno Ovládání fotoaparátu</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Zobrazit okno Ovládání skriptu</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Zobrazit okno Ovládání spouštění</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Zobrazit okno Relace</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Zobrazit okno Předvolby</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Zobrazit okno Lupa 1</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Zobrazit okno Lupa 2</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Zobrazit okno Živý náhled 1</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Zobrazit okno Živý náhled 2</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Zobrazit okno Živý náhled 3</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Zobrazit okno Živý náhled 4</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Zobrazit okno Protokol</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Zobrazit překrytí živého náhledu</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Zvýšení jasu</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Doba prohlížení fotografie:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> s</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Název relace</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Jedinečný štítek</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Název fotoaparátu</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Skupina fotoaparátů</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Smazat vybrané fotografie</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Smazat všechny fotografie</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Skrýt vybrané fotografie</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Skrýt všechny fotografie</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Zrušit skrytí vybraných fotografií</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Zrušit skrytí všech fotografií</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Stáhnout vybrané fotografie</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Stáhnout všechny fotografie</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Přenést vybrané fotografie</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Přenést všechny fotografie</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n fotografie, vybráno %1</numerusform>
            <numerusform>%n fotografie, vybráno %1</numerusform>
            <numerusform>%n fotografií, vybráno %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n hvězdička</numerusform>
            <numerusform>%n hvězdičky</numerusform>
            <numerusform>%n hvězdiček</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Bez hodnocení</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>VŠE</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>Dávka</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Název a umístění</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotoaparát</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Uzel</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Číslo relace</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Název relace</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Čas závěrky</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Ohnisková vzdálenost</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Velikost souboru</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Pořízeno</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Skryté</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Je obrázek</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Je uloženo</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Přenést</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Znovu pořídit se stejným názvem</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Přepočítat název</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Hledat čárový kód</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Zrušit skrytí</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Smazat a vrátit předchozí stav</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Otevřít v editoru</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Nastavit hodnocení</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (zástupný text)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Clona:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Čas závěrky:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Expozice +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Režim měření:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Vyvážení bílé:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Teplota barev:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Režim ostření:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Režim snímání:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Úložiště:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Režim ovládání:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Zdvih zrcadla:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Posun pixelů:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Nastavení fotoaparátu</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Smazat předvolbu fotoaparátu</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Vyberte předvolbu fotoaparátu ke smazání:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Automaticky zobrazovat nové fotografie</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Barva pozadí:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Barva:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Vyberte barvu pozadí zobrazení</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Vyberte barvu mřížky</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Zobrazit informace o fotografii</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Zvýraznit ořezané barvy</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Zobrazit čáry mřížky</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Zobrazit histogram fotografie</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Možnosti překrytí živého náhledu</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Hledat čárový kód v obrázku</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>ŽIVÝ NÁHLED</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>ŽIVÝ NÁHLED: KONTROLA %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LUPA %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>OBLAST AF</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>ŽIVÝ NÁHLED</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>Ovládání skriptu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Automaticky spustit aktuální skript po pořízení nové fotografie</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Není načten žádný skript</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Otevřít skript</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Soubory Python (*.py);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Probíhá...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Zastavování...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Čas ve formátu hodiny:minuty:sekundy</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Vyberte složku pro ukládání stažených fotografií</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Přesun na pozici %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>Aktualizace aplikace %1</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Verze: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>K dispozici je %1 v%2, máte v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Poznámky k verzi nejsou k dispozici.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Ke stažení není vybrána žádná aktualizace.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Nebyl stažen žádný instalační program.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>Aktualizaci nelze spustit odsud; nainstalujte ji ručně: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Informace o aktualizaci nelze získat: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Informace o aktualizaci nelze přečíst: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Aktualizaci nelze stáhnout: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Podpis aktualizace nelze ověřit: %1</translation>
    </message>
</context>
</TS>
