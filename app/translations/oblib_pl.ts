<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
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
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Uwzględnij następujące ustawienia</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Zastąpić istniejące ustawienie wstępne?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Dodaj ustawienie wstępne</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>ZATRZYMAJ wideo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Przysłona:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Czas naświetlania:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Ekspozycja ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Tryb fotografowania:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Tryb pomiaru:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Tryb ostrości:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Tryb wyzwalania:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balans bieli:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Temperatura barwowa:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Nośnik:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Podnoszenie lustra:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Przesunięcie pikseli:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Tryb sterowania:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Sterowanie aparatem</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktywny aparat</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Tylko grupa:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Zasilanie:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Czas ekspozycji B:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Ustaw czas ekspozycji dla trybu B</translation>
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
        <translation>&lt;p align=&quot;center&quot;&gt;Aparat odłączony&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Sprawdź kable USB i zasilanie aparatów.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Utracono połączenie z następującymi aparatami.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Nie pokazuj ponownie tego ostrzeżenia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Czyszczenie folderu pobierania&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Folder pobierania na zaznaczonych węzłach zostanie usunięty.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Uwaga: tej operacji nie można cofnąć.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Zezwól na czyszczenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Wyróżniaj ostrzeżenia aparatów</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Opcje nakładki podglądu na żywo</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Pokaż filtry</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Węzeł:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortuj:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwróć</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Usuwanie zdjęć&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Uwaga: tej operacji nie można cofnąć.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Włącz przycisk usuwania</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Usuń pliki z folderu pobierania</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Błąd spowodował zamknięcie aplikacji</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Aby uzyskać pomoc w tej sprawie, skontaktuj się z pomocą techniczną: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>Najnowsza wersja jest dostępna pod adresem: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Dołącz następujące informacje:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Przeglądaj dziennik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Pokaż informacje o zdjęciu</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Pokaż histogram zdjęcia</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Pokaż filtry</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Pasek zdjęć</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Aparat:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sesja:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Pokazuj ukryte</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Partia:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortuj:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwróć</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>W tym folderze są lub były zapisywane zdjęcia (%1): kopie zapasowe nie mogą tam trafić.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>To jest folder kopii zapasowych (%1): nie można w nim zapisywać zdjęć.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Formatowanie karty pamięci&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Karty pamięci w zaznaczonych aparatach zostaną sformatowane.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Uwaga: tej operacji nie można cofnąć.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Zezwól na formatowanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatuj</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Wybierz preferowany język:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Aby zastosować nowy język, trzeba uruchomić program ponownie.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Włącz podgląd na żywo aparatu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Włącz powiększenie podglądu na żywo</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Przesuń ostrość dalej (duży krok)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Przesuń ostrość dalej (średni krok)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Przesuń ostrość dalej (mały krok)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Przesuń ostrość bliżej (mały krok)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Przesuń ostrość bliżej (średni krok)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Przesuń ostrość bliżej (duży krok)</translation>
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
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Resetuj obszar roboczy</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>O programie APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Wybierz przysłonę</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Wybierz czas naświetlania</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Wybierz ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Wybierz ekspozycję</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Wybierz jakość</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Wybierz tryb pomiaru</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Wybierz balans bieli</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Uruchom skrypt</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Wczytaj własny skrypt ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Przeglądaj zdjęcia ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Zamknij pełny ekran</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Pokaż plik dziennika</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Zdjęcie wieloma aparatami</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Zapisz obszar roboczy ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Usuń obszar roboczy ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Pobierz generator kodów QR</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skrypty</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Obszar roboczy</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Nie pokazuj ponownie tego powiadomienia</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Więcej informacji</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Folder pobierania</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Wybierz ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Zewnętrzny edytor</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Użyj własnego edytora</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Użyj domyślnego edytora</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Zachowanie aplikacji</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Wczytuj skrypt automatycznie</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Uruchamiaj zminimalizowany do zasobnika</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Ostrzegaj o wydajności automatycznego skanowania kodów kreskowych</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Zasady nazewnictwa</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Nazwa pliku zdjęcia</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Wzorzec nazwy pliku:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Podgląd:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Określa nazwę pliku każdego nowo pobranego zdjęcia. Może zawierać separator folderów „/”, aby określić też nazwę podfolderu. Litery w nawiasach kwadratowych są automatycznie zastępowane według poniższych zasad. Po każdej literze może stać liczba określająca minimalną szerokość, np. [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Numer sesji</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Unikalny znacznik</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Numer kolejny</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisekundy</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Numer partii</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Typ zdjęcia (rozszerzenie)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Grupa aparatów</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nazwa aparatu</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Pierwotna nazwa zdjęcia</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Numer seryjny aparatu</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Więcej informacji znajdziesz w dokumentacji online:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>Zewnętrzne API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Włącz zewnętrzne API</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Włącz zdarzenia podglądu na żywo</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Punkt końcowy publikowania zdarzeń:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Punkt końcowy serwera żądań i odpowiedzi:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Sprawdzanie nazw plików</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Włącz sprawdzanie nazw plików</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Wyrażenie regularne:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>To wyrażenie regularne sprawdza ostateczną nazwę pliku zdjęcia. Jeśli nazwa nie pasuje, pojawi się komunikat o błędzie.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M i W wybierają ustawienie aparatu, T robi zdjęcie, Z wykonuje zdjęcie wieloma aparatami, F ustawia ostrość automatycznie, a R uruchamia skrypt. Te klawisze nie działają podczas pisania w polu tekstowym.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Używaj też dawnych skrótów jednoklawiszowych</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Przywróć domyślne klawisze skrótów</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Resetuj skróty</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Przywróć domyślne wartości opcji</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Resetuj opcje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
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
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Zaznaczone zdjęcie</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Przeglądaj ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Nie zaznaczono zdjęć</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Pokaż lub ukryj kolumny tabeli</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Odśwież informacje w tabeli</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Pokaż filtry</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Informacje o zdjęciu</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Opcje zdjęć</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Odtwarzaj dźwięk</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Wyłączaj wygaszacz ekranu</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Potwierdzaj usuwanie</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Usuwaj pliki z dysku</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Metadane zdjęcia</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Dodawaj metadane do zdjęć</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Zapisuj wybrane atrybuty w metadanych każdego zdjęcia</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Aparat:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sesja:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Pokazuj ukryte</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Partia:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sortuj:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Wczytywanie zdjęć...</translation>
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
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Resetuj numer kolejny</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Przy uruchomieniu aplikacji</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Przy zmianie sesji</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Resetuj numer partii</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Wyczyść pola tekstowe</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Wypełniaj ze schowka</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Unikalny znacznik</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Korekta nazw plików</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Zezwalaj na spacje w nazwie pliku</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Opcje sesji</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Numer partii nie jest zsynchronizowany</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Numer partii:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Nazwa sesji:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Wyczyść nazwę sesji</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Wklej zawartość schowka</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Numer sesji:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Numer kolejny:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Unikalny znacznik:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Wyczyść unikalny znacznik</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Kod kreskowy:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Wyczyść kod kreskowy</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Zsynchronizuj numer partii</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Folder pobierania</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Wybierz ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Nie można zapisywać w folderze pobierania: zdjęcia są zapisywane w %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ukryte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Węzeł</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Szybkość USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Partia</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Migawka</translation>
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
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. barw.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Wyzwalanie</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Nośnik</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Lustro</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Przesunięcie pikseli</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom elektryczny</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Indeks wyzwalania</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Aparaty</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączone</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Szybkość wysyłania</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Przepustowość</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Miejsce na dysku</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Użycie pamięci</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Czas pracy</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nazwa i lokalizacja</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Numer sesji</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Czas naświetlania</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Ogniskowa</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Wykonano</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Jest obrazem</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Zapisane</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Spust migawki</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Zwolniony</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Wciśnięty do połowy</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Wciśnięty do końca</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Naciśnij</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Wyzwalanie zsynchronizowane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Zwolnij</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwól</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom elektryczny</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Szeroki kąt</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Sterowanie wyzwalaniem</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Opóźnienie między wyzwoleniami:</translation>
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
        <translation>Położenie:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Łączenie z serwerem aktualizacji. Proszę czekać...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Masz aktualną wersję</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Masz najnowszą wersję APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>Dostępna jest nowa wersja APPNAME.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Informacje o wydaniu</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Pobieranie nowej wersji. Może to potrwać kilka minut.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Aktualizacja gotowa do instalacji</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>Aktualizacja została pobrana i sprawdzona. APPNAME zostanie zamknięty i uruchomi się instalator.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Zainstaluj teraz</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Pierwszy wiersz.

Drugi wiersz.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Nie pokazuj ponownie tego ostrzeżenia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Zmień nazwę aparatu</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Podaj nową nazwę aparatu:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Ustaw grupę aparatu</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Podaj nową grupę aparatu:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Ustaw indeks wyzwalania aparatu</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Podaj nowy indeks wyzwalania aparatu:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Zmień nazwę węzła</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Podaj nową nazwę węzła:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Dodaj węzeł</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Podaj adres IP węzła:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Zmień nazwę zdjęcia</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Podaj nową nazwę zdjęcia:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Ostrzeżenie programu %1</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Zostanie usunięte zdjęcie „%1” i wszystkie następne, a stan wróci do chwili przed ich wykonaniem.
Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Nie można zmienić nazwy zdjęcia. Jego plik i nazwa pozostały bez zmian; przyczyna jest w dzienniku.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Czas naświetlania</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Ekspozycja +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Tryb pomiaru</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balans bieli</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. barw.</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Tryb ostrości</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Tryb wyzwalania</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Nośnik</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Tryb sterowania</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Podnoszenie lustra</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Przesunięcie pikseli</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Nie można dodać ustawienia wstępnego aparatu</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Najpierw podłącz aparat, aby można było odczytać dostępne ustawienia.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Nie można zapisać ustawienia wstępnego aparatu „%1”; wcześniej zapisane ustawienia pozostają bez zmian.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Utwórz kopię teraz</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Anuluj kopię zapasową</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Przeglądaj ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Brak zdjęć z kopią zapasową</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Odśwież informacje w tabeli</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Opcje kopii zapasowej</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Włącz automatyczną kopię zapasową</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Nadpisuj istniejące</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Miejsce kopii zapasowych</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Wybierz ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 zdjęcie ma kopię zapasową</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>Zdjęcia z kopią zapasową: %1</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Folder kopii zapasowych</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>Miejsce kopii zapasowych jest plikiem, a nie folderem:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Wybierz folder na kopie zapasowe zdjęć</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Nie ustawiono folderu kopii zapasowej: wybierz go w opcjach kopii zapasowej</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>Z kopią zapasową: %1, oczekuje: %2, nieudane: %3</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Ostatni błąd kopii zapasowej: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Kody kreskowe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Zaznaczony kod kreskowy</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>Generator kodów QR</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Nie zaznaczono kodów kreskowych</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Pokazuj ukryte</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Pokaż lub ukryj kolumny tabeli</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Odśwież informacje w tabeli</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Informacje o kodzie kreskowym</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Opcje kodów kreskowych</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Skanuj kody kreskowe automatycznie</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Odtwarzaj dźwięk po zeskanowaniu</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Ogranicz format kodu kreskowego:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Tylko aparat:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Ukryj zaznaczone kody kreskowe</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Ukryj wszystkie kody kreskowe</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Odkryj zaznaczone kody kreskowe</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Odkryj wszystkie kody kreskowe</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Usuń zaznaczone kody kreskowe</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Usuń wszystkie kody kreskowe</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n kod kreskowy, zaznaczone %1</numerusform>
            <numerusform>%n kody kreskowe, zaznaczone %1</numerusform>
            <numerusform>%n kodów kreskowych, zaznaczone %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Nie można uruchomić generatora kodów QR</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>Nie znaleziono generatora kodów QR.
Sprawdź, czy jest zainstalowany.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ukryte</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Aktywuj</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Pokaż zdjęcie</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Odkryj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Przeglądaj zdjęcia</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Pokaż plik dziennika</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Aparaty</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Zaznaczony aparat</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Zegary</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Wykryj</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Dodaj aparat testowy</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Nie zaznaczono aparatów</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Pokaż lub ukryj kolumny tabeli</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Odśwież informacje w tabeli</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Pokaż filtry</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Węzeł:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Opcje aparatów</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Łącz aparaty automatycznie</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Synchronizuj czas automatycznie</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Importuj zdjęcia automatycznie</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Ostrzegaj o niezgodnych ustawieniach aparatów</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Pokazuj okno po odłączeniu aparatu</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Domyślne ustawienia aparatów</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Nośnik aparatu:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Tryb sterowania:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Tryb ostrości:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Sprawdź zegary aparatów</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Synchronizuj z czasem lokalnym</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Formatuj zaznaczone aparaty</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Formatuj wszystkie aparaty</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Importuj zdjęcia z zaznaczonych aparatów</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Importuj zdjęcia ze wszystkich aparatów</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n aparat, zaznaczone %1</numerusform>
            <numerusform>%n aparaty, zaznaczone %1</numerusform>
            <numerusform>%n aparatów, zaznaczone %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>WSZYSTKIE</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Węzeł</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Szybkość USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Partia</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Migawka</translation>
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
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. barw.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Wyzwalanie</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Nośnik</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Lustro</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Przesunięcie pikseli</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom elektryczny</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Indeks wyzwalania</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identyfikuj</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Zmień nazwę węzła</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Ustaw grupę</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Ustaw indeks wyzwalania</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Importuj zdjęcia</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Ustaw orientację</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Zastosuj ustawienie wstępne</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Zaznacz w sterowaniu aparatem</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Pokaż najnowsze zdjęcie</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Potwierdź, że naprawdę chcesz wyczyścić zaznaczone węzły.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Pokaż zdjęcia</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>WSZYSTKIE</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Zasilanie</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n nie dostarczyła ostatniego zdjęcia</numerusform>
            <numerusform>, %n nie dostarczyły ostatniego zdjęcia</numerusform>
            <numerusform>, %n nie dostarczyło ostatniego zdjęcia</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>PODGLĄD NA ŻYWO</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>PODGLĄD NA ŻYWO: PRZEGLĄD %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>BRAK ZDJĘCIA</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Zostaną usunięte WSZYSTKIE zdjęcia.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Zostanie usunięte 1 zdjęcie.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Zostaną usunięte zdjęcia: %1.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Stosuj obrót z danych EXIF zdjęcia</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Stosuj obrót z metadanych aparatu</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>Błąd programu %1</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>Błąd spowodował zamknięcie programu %1</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Plik dziennika nie istnieje: </translation>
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
        <translation>Plik dziennika jest większy niż %1; poniżej jego ostatnie wiersze. Cały dziennik: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Tryb układu:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Rozmiar miniatur:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Pokazuj szczegóły zdjęcia</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Potwierdź, że naprawdę chcesz sformatować karty pamięci.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Przeglądaj zdjęcia</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Pokaż plik dziennika</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>Automatyczne skanowanie kodów kreskowych jest włączone</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>Automatyczne skanowanie kodów kreskowych wydłuża czas zapisu, a potem wyświetlenia zdjęć.

Zalecamy wyłączenie tej funkcji, jeśli nie jest naprawdę potrzebna.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Ostrzeżenie programu %1</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Nie można otworzyć zewnętrznego API:
%1

Klienci API nie połączą się z tym programem, dopóki adres API nie będzie wolny lub nie zostanie zmieniony w Opcjach.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Nie można otworzyć folderu. Pliki dziennika znajdują się w:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Pokazuj podgląd na żywo z</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktywny aparat</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Ustawiaj ostrość podglądu na żywo kółkiem myszy</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Pokazuj wskaźnik podglądu na żywo</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Pokazuj statystyki podglądu na żywo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Stosuj obrót z danych EXIF zdjęcia</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Stosuj obrót z metadanych aparatu</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Odbicie lustrzane</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Rozjaśnienie</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Nakładka obrazu</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Pokazuj nakładkę</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Nakładka siatki</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Wybierz obraz nakładki</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>OBSZAR POWIĘKSZENIA</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>CAŁA MATRYCA</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>OBSZAR AF</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>OSTRZENIE</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Pokaż plik dziennika</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Poziomy dziennika</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Historia wierszy:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Największa liczba przechowywanych wierszy</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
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
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Zmniejsz powiększenie</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Zwiększ powiększenie</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Pokazuj nazwę zdjęcia</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Pokazuj informacje lupy</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>O programie %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Przełącz obszar roboczy</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Obszar dokowania</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Aparaty</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Kody kreskowe</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Sterowanie aparatem</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Sterowanie skryptem</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ustawienia wstępne</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Sterowanie wyzwalaniem</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Pasek zdjęć</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Lupa %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Podgląd na żywo %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Ostrzeżenie programu %1</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>Zdjęcie nie przeszło sprawdzania nazwy pliku:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Wybierz folder symulowanych zdjęć</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Zapisz obszar roboczy</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Podaj nazwę nowego obszaru roboczego:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Usuń obszar roboczy</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Wybierz obszar roboczy do usunięcia:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Włącz połączenie sieciowe</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Inne komputery w sieci będą mogły bez uwierzytelniania sterować aparatami tego komputera i pobierać jego zdjęcia. Włączaj to tylko w zaufanej sieci.

Włączyć połączenie sieciowe?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Otwórz zewnętrzne API dla sieci</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>Zewnętrzne API będzie nasłuchiwać na %1, osiągalnym z innych komputerów. Będzie wtedy przyjmować polecenia z sieci bez uwierzytelniania: każdy, kto dotrze do tego komputera, może robić zdjęcia, usuwać je i zmieniać ustawienia. Włączaj to tylko w zaufanej sieci.

Włączyć tam zewnętrzne API?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Zaznaczony węzeł</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Dodaj węzeł ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Anuluj przesyłanie</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Nie zaznaczono węzłów</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Pokazuj nieobecne</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Pokaż lub ukryj kolumny tabeli</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Odśwież informacje w tabeli</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Węzły:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Aparaty:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Przepustowość:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Transfery:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Węzeł lokalny</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Odbieraj podgląd na żywo</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Odbieraj podgląd na żywo z innych węzłów sieci</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Włącz priorytet sieci</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Przetwarzaj komunikaty sieciowe przed zdarzeniami interfejsu</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Tryb sieci:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Synchronizuj zdjęcia:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Włącz połączenie sieciowe</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Połącz węzeł z siecią lub odłącz go</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Wysyłaj rozgłoszenia wykrywania</translation>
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
        <translation>Interfejs:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Tryb wykrywania:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Grupa multicast:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Maks. transferów:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Rozmiar transferu:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Limit czasu węzła:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Wyczyść zaznaczone węzły</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Wyczyść węzeł lokalny</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Wyczyść węzły zdalne</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Wyczyść wszystkie węzły</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>Połączone: %1 (oczekujące %2, bez odpowiedzi %3)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>Połączone: %1 (dostępne %2, utracone %3)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/s (%2 przych., %3 wych.)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>Oczekujące: %1 (aktywne %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n węzeł, zaznaczone %1</numerusform>
            <numerusform>%n węzły, zaznaczone %1</numerusform>
            <numerusform>%n węzłów, zaznaczone %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Aparaty</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączone</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Szybkość wysyłania</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Przepustowość</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Miejsce na dysku</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Użycie pamięci</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Czas pracy</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Usuń węzeł</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Pobierz dziennik</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Ustaw tryb sieci</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>Opcje programu %1</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Resetuj wszystkie opcje</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Wszystkie opcje wrócą do wartości domyślnych.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Wybierz folder na pobrane zdjęcia</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Wybierz zewnętrzny edytor</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>Wyrażenie regularne jest puste</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>Wyrażenie regularne jest prawidłowe</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>Wyrażenie regularne jest nieprawidłowe</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 jest już używany przez %2</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 to dawny skrót dla %2. Aby go użyć, wyłącz dawne skróty.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 nie działa podczas pisania w polu tekstowym, np. w polu kodu kreskowego.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Usunięto, bo dawne skróty używają tych samych klawiszy: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Przywrócono domyślne skróty. Naciśnij Zastosuj lub OK, aby je zachować.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Ustawienie aparatu</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Ostrość podglądu na żywo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Zrób zdjęcia wieloma aparatami</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Uruchom skrypt</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Naciśnij i zwolnij spust migawki</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Połącz aparat</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Rozłącz aparat</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Identyfikuj aparat</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Wykryj aparaty</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Następna wartość przysłony</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Poprzednia wartość przysłony</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Następny czas naświetlania</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Poprzedni czas naświetlania</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Zwiększ ISO</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Zmniejsz ISO</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Zwiększ korekcję ekspozycji</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Zmniejsz korekcję ekspozycji</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Następna jakość zdjęcia</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Poprzednia jakość zdjęcia</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Następny tryb fotografowania</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Poprzedni tryb fotografowania</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Następny tryb pomiaru</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Poprzedni tryb pomiaru</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Następny tryb autofokusa</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Poprzedni tryb autofokusa</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Następny tryb wyzwalania</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Poprzedni tryb wyzwalania</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Następny balans bieli</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Poprzedni balans bieli</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Zwiększ temperaturę barwową</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Zmniejsz temperaturę barwową</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Następny tryb zapisu</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Poprzedni tryb zapisu</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Następne ustawienie podnoszenia lustra</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Poprzednie ustawienie podnoszenia lustra</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Następny tryb przesunięcia pikseli</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Poprzedni tryb przesunięcia pikseli</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Następny tryb sterowania</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Poprzedni tryb sterowania</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Ostrość bliżej, mały krok</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Ostrość bliżej, średni krok</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Ostrość bliżej, duży krok</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Ostrość dalej, mały krok</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Ostrość dalej, średni krok</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Ostrość dalej, duży krok</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Pokaż zdjęcie</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Pobierz zdjęcie</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Powtórz zdjęcie z tą samą nazwą</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Ukryj zdjęcie</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Odkryj zdjęcie</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Aktywuj kod kreskowy</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Przełącz pełny ekran</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Pokaż okno opcji</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Przejdź do pola kodu kreskowego</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Pokaż okno Podgląd</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Pokaż okno Pulpit</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Pokaż okno Pasek zdjęć</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Pokaż okno Zdjęcia</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Pokaż okno Aparaty</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Pokaż okno Kody kreskowe</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Pokaż okno Kopia zapasowa</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Pokaż okno Sieć</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Pokaż okno Sterowanie aparatem</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Pokaż okno Sterowanie skryptem</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Pokaż okno Sterowanie wyzwalaniem</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Pokaż okno Sesja</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Pokaż okno Ustawienia wstępne</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Pokaż okno Lupa 1</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Pokaż okno Lupa 2</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Pokaż okno Podgląd na żywo 1</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Pokaż okno Podgląd na żywo 2</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Pokaż okno Podgląd na żywo 3</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Pokaż okno Podgląd na żywo 4</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Pokaż okno Dziennik</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Pokazuj nakładkę podglądu na żywo</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Rozjaśnienie</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Czas wyświetlania zdjęcia:</translation>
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
        <translation>Brak</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Unikalny znacznik</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nazwa aparatu</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Grupa aparatów</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Usuń zaznaczone zdjęcia</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Usuń wszystkie zdjęcia</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Ukryj zaznaczone zdjęcia</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Ukryj wszystkie zdjęcia</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Odkryj zaznaczone zdjęcia</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Odkryj wszystkie zdjęcia</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Pobierz zaznaczone zdjęcia</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Pobierz wszystkie zdjęcia</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Prześlij zaznaczone zdjęcia</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Prześlij wszystkie zdjęcia</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n zdjęcie, zaznaczone %1</numerusform>
            <numerusform>%n zdjęcia, zaznaczone %1</numerusform>
            <numerusform>%n zdjęć, zaznaczone %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n gwiazdka</numerusform>
            <numerusform>%n gwiazdki</numerusform>
            <numerusform>%n gwiazdek</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>WSZYSTKIE</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>Partia</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nazwa i lokalizacja</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Węzeł</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Numer sesji</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Czas naświetlania</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Ogniskowa</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Wykonano</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ukryte</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Jest obrazem</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Zapisane</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Powtórz z tą samą nazwą</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Oblicz nazwę ponownie</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Szukaj kodu kreskowego</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Odkryj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Usuń i cofnij</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Otwórz w edytorze</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Ustaw ocenę</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (panel zastępczy)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Przysłona:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Czas naświetlania:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Ekspozycja +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Tryb pomiaru:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balans bieli:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Temperatura barwowa:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Tryb ostrości:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Tryb wyzwalania:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Nośnik:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Tryb sterowania:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Podnoszenie lustra:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Przesunięcie pikseli:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ustawienia wstępne</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ustawienia aparatu</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Usuń ustawienie wstępne aparatu</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Wybierz ustawienie wstępne aparatu do usunięcia:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Pokazuj nowe zdjęcia automatycznie</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Nakładka siatki</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Wybierz kolor tła wyświetlania</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Wybierz kolor siatki</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Pokaż informacje o zdjęciu</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Pokaż przycięte kolory</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Pokaż linie siatki</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Pokaż histogram zdjęcia</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Opcje nakładki podglądu na żywo</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Szukaj kodu kreskowego na obrazie</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>PODGLĄD NA ŻYWO</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>PODGLĄD NA ŻYWO: PRZEGLĄD %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LUPA %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>OBSZAR AF</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>PODGLĄD NA ŻYWO</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>Sterowanie skryptem</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Uruchamiaj automatycznie</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Uruchamiaj bieżący skrypt automatycznie po każdym nowym zdjęciu</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Nie wczytano skryptu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Otwórz skrypt</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Pliki Python (*.py);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Działa...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Zatrzymywanie...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Czas w formacie godz:min:sek</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Wybierz folder na pobrane zdjęcia</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Przesuwanie do %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>Aktualizacja programu %1</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Wersja: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>Dostępny jest %1 v%2, masz v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Brak informacji o wydaniu.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Nie wybrano aktualizacji do pobrania.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Nie pobrano instalatora.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>Nie można stąd uruchomić aktualizacji; zainstaluj ją ręcznie: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Nie można uzyskać informacji o aktualizacji: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Nie można odczytać informacji o aktualizacji: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Nie można pobrać aktualizacji: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Nie można sprawdzić podpisu aktualizacji: %1</translation>
    </message>
</context>
</TS>
