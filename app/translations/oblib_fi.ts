<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versio:</translation>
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
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Sisällytä seuraavat asetukset</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Korvataanko olemassa oleva esiasetus?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Lisää esiasetus</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>PYSÄYTÄ video</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Aukko:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Suljinaika:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Valotus ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Laatu:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Ohjelmatila:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Mittaustapa:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Tarkennustila:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Kuvaustapa:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Valkotasapaino:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Värilämpötila:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Tallennus:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Peilin nosto:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pikselinsiirto:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Ohjaustila:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kameran ohjaus</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktiivinen kamera</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Yksi</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Useita</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Rajaa ryhmään:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automaattitarkennus</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Kuvaa</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Virta:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Bulb-ajastin:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Aseta bulb-kuvauksen valotusaika</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekuntia</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Kameran yhteys katkesi&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Tarkista USB-kaapelit ja kameroiden virta.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Yhteys seuraaviin kameroihin on katkennut.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Älä näytä tätä varoitusta uudelleen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Tyhjennä latauskansio&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Valittujen solmujen latauskansio poistetaan.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Varoitus: toimintoa ei voi perua.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Salli siivous</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Siivoa</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Näytä tiedot</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Korosta kameroiden varoitukset</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Live view -päällyksen asetukset</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Näytä suodattimet</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ryhmä:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Solmu:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Lajittele:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Käänteinen</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Poista kuvia&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Varoitus: toimintoa ei voi perua.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstiselite</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Ota poistopainike käyttöön</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Poista tiedostot latauskansiosta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Virhe sulki sovelluksen</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Saat apua tähän ongelmaan tuesta: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>Uusin versio on saatavilla osoitteessa: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Liitä mukaan seuraavat tiedot:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Selaa lokia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Näytä kuvan tiedot</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Näytä kuvan histogrammi</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Näytä suodattimet</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmiliuska</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ryhmä:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Istunto:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvio</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Näytä piilotetut</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Erä:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Lajittele:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Käänteinen</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>Tähän kansioon tallennetaan tai on tallennettu kuvia (%1): varmuuskopiot eivät voi mennä sinne.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Tämä on varmuuskopiokansio (%1): kuvia ei voi tallentaa siihen.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ei ole kansio.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Alusta muistikortti&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Valittujen kameroiden muistikortit alustetaan.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Varoitus: toimintoa ei voi perua.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Salli alustus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Alusta</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Valitse haluamasi kieli:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Uusi kieli otetaan käyttöön uudelleenkäynnistyksen jälkeen.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ota käyttöön</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Ota kameran live view käyttöön</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Ota live view -zoomaus käyttöön</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Siirrä tarkennusta kauemmas (iso askel)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Siirrä tarkennusta kauemmas (keskikokoinen askel)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Siirrä tarkennusta kauemmas (pieni askel)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Siirrä tarkennusta lähemmäs (pieni askel)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Siirrä tarkennusta lähemmäs (keskikokoinen askel)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Siirrä tarkennusta lähemmäs (iso askel)</translation>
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
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Palauta työtila</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>Tietoja: APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Valitse aukko</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Valitse suljinaika</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Valitse ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Valitse valotus</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Valitse laatu</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Valitse mittaustapa</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Valitse valkotasapaino</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Ota kuva</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Suorita komentosarja</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automaattitarkennus</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Tarkista päivitys</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Lataa oma komentosarja ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Selaa kuvia ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Poistu koko näytöstä</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Näytä lokitiedosto</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Monikamerakuva</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Ohjeet</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Pienennä ilmaisinalueelle</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Tallenna työtila ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Poista työtila ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Lataa QR-koodigeneraattori</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Komentosarjat</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Työtila</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Älä näytä tätä ilmoitusta uudelleen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Muistuta myöhemmin</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Lisätietoja</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Latauskansio</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Valitse ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Ulkoinen editori</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Käytä omaa editoria</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Käytä oletuseditoria</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Sovelluksen toiminta</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Lataa komentosarja automaattisesti</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Käynnistä pienennettynä ilmaisinalueelle</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Varoita viivakoodien automaattisen luvun hidastavasta vaikutuksesta</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Nimeämissääntö</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Kuvan tiedostonimi</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Tiedostonimen lauseke:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Esikatselu:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Tämä määrää jokaisen uuden ladatun kuvan tiedostonimen. Siinä voi olla kansioerotin &apos;/&apos;, jolloin myös alikansion nimi määräytyy. Hakasulkeissa olevat kirjaimet korvataan automaattisesti seuraavien sääntöjen mukaan. Kirjaimen perään voi lisätä luvun, joka määrää vähimmäisleveyden, esimerkiksi [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Istunnon nimi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Istunnon numero</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Yksilöllinen tunniste</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Järjestysnumero</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Viivakoodi</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekuntia</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Eränumero</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Kuvan tyyppi (tiedostopääte)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Kameraryhmä</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Kameran nimi</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Kuvan alkuperäinen nimi</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Kameran sarjanumero</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Lisätietoja saat ohjesivustolta:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>Ulkoinen API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Ota ulkoinen API käyttöön</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Ota live view -tapahtumat käyttöön</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Tapahtumien julkaisupiste:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Palvelimen pyyntö- ja vastauspiste:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Tarkistus</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Tiedostonimen tarkistus</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Ota tiedostonimien tarkistus käyttöön</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Säännöllinen lauseke:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Tila:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Tällä säännöllisellä lausekkeella tarkistetaan kuvan lopullinen tiedostonimi. Jos nimi ei vastaa lauseketta, näytetään virheilmoitus.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M ja W valitsevat kameran asetuksen, T ottaa kuvan, Z monikamerakuvan, F tarkentaa automaattisesti ja R suorittaa komentosarjan. Näppäimet eivät toimi, kun kirjoitat tekstikenttään.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Käytä myös vanhoja yhden näppäimen pikanäppäimiä</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Näppäin</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Palauta pikanäppäinten oletusnäppäimet</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Palauta pikanäppäimet</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Palauta asetusten oletusarvot</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Palauta asetukset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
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
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Valittu kuva</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Selaa ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Siirrä</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Kuvia ei ole valittu</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sarakkeet</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Näytä tai piilota taulukon sarakkeita</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Päivitä taulukon tiedot</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Näytä suodattimet</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Kuvan tiedot</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Kuva-asetukset</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Toista ääni</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Herätä näytönsäästäjästä</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Vahvista poistot</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Poista tiedostot levyltä</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Kuvan metatiedot</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Lisää kuviin metatietoja</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Kirjoita valitut kuvan ominaisuudet jokaisen kuvan metatietoihin</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ryhmä:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Istunto:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvio</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Näytä piilotetut</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Erä:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Lajittele:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Käänteinen</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Ladataan kuvia...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Ohjelmat (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Nollaa järjestysnumero</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Kun sovellus käynnistyy</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Kun istunto vaihtuu</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Nollaa eränumero</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Tyhjennä tekstikentät</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Täytä leikepöydältä automaattisesti</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Istunnon nimi</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Yksilöllinen tunniste</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Tiedostonimen korjaus</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Salli välilyönnit tiedostonimessä</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Istunnon asetukset</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Eränumero ei ole synkronoitu</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Eränumero:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Istunnon nimi:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Tyhjennä istunnon nimi</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Liitä leikepöydän sisältö</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Istunnon numero:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Järjestysnumero:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Yksilöllinen tunniste:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Tyhjennä yksilöllinen tunniste</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Viivakoodi:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Tyhjennä viivakoodi</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Istunto</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Synkronoi eränumero uudelleen</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Latauskansio</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Valitse ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Latauskansioon ei voi kirjoittaa: kuvat tallennetaan kansioon %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Lisätty</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Muoto</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Piilotettu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Solmu</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sarjanro</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Virta</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-nopeus</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Erä</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aukko</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Suljin</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Val. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Laatu</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Ohjelma</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Mittaus</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>VT</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Värilämpötila</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tarkennus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Kuvaustapa</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Tallennus</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Peili</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pikselinsiirto</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ohjaus</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Moottorizoom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kortit</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Kello</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Laukaisuindeksi</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Suunta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Toimintatila</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kamerat</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Lähetysnopeus</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Kaistanleveys</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Viive</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Levytila</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Muistin käyttö</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Käyntiaika</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nimi ja sijainti</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Istunnon numero</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Istunnon nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Suljinaika</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Polttoväli</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Tiedostokoko</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Otettu</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Viivakoodi</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varmuuskopio</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvio</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>On kuva</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>On tallennettu</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Laukaisin</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vapautettu</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Puoliväliin painettu</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pohjaan painettu</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Paina</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Synkronoitu laukaisu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Lukitse</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Vapauta</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Laukaise</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Lukituksen ohjaus</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Moottorizoom</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Laajakulma</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Laukaisun ohjaus</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Viive laukaisujen välillä:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Indeksi:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Sijainti:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Tarkistetaan päivityksiä</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Otetaan yhteyttä päivityspalvelimeen. Odota...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Ohjelmisto on ajan tasalla</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Sinulla on APPNAME-sovelluksen uusin versio.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>APPNAME-sovelluksesta on saatavilla uusi versio.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Julkaisutiedot</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ohita tämä versio</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Muistuta myöhemmin</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Asenna päivitys</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Ladataan päivitystä</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Uutta versiota ladataan. Tämä voi kestää muutaman minuutin.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Päivitys on valmis asennettavaksi</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>Päivitys on ladattu ja tarkistettu. APPNAME sulkeutuu ja asennusohjelma käynnistyy.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Asenna nyt</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Päivitys epäonnistui</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Ensimmäinen rivi.

Toinen rivi.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Älä näytä tätä varoitusta uudelleen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Tietoja: %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Nimeä kamera uudelleen</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Anna kameran uusi nimi:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Aseta kameran ryhmä</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Anna kameran uusi ryhmä:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Aseta kameran laukaisuindeksi</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Anna kameran uusi laukaisuindeksi:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Nimeä solmu uudelleen</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Anna solmun uusi nimi:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Lisää solmu</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Anna solmun IP-osoite:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Nimeä kuva uudelleen</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Anna kuvan uusi nimi:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – varoitus</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Tämä poistaa kuvan %1 ja kaikki sen jälkeiset kuvat ja palaa tilaan ennen niiden ottamista.
Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Kuvaa ei voitu nimetä uudelleen. Sen tiedosto ja nimi ovat ennallaan; syy on lokissa.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Aukko</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Suljinaika</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Valotus +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Laatu</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Mittaustapa</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Valkotasapaino</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Värilämpötila</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Tarkennustila</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Kuvaustapa</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Tallennus</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Ohjaustila</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Peilin nosto</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pikselinsiirto</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Kameran esiasetusta ei voitu lisätä</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Yhdistä ensin kamera, jotta käytettävissä olevat kameran asetukset voidaan hakea.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Kameran esiasetusta %1 ei voitu tallentaa; aiemmin tallennetut esiasetukset ovat ennallaan.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Varmuuskopioi nyt</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Peruuta varmuuskopiointi</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Selaa ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Kuvia ei ole varmuuskopioitu</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Päivitä taulukon tiedot</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Varmuuskopioinnin asetukset</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Ota automaattinen varmuuskopiointi käyttöön</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Korvaa olemassa olevat</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Varmuuskopioiden sijainti</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Valitse ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 kuva varmuuskopioitu</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>Varmuuskopioituja kuvia: %1</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Varmuuskopiokansio</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>Varmuuskopioiden sijainti on tiedosto, ei kansio:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Valitse kansio kuvien varmuuskopioille</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Varmuuskopiokansiota ei ole asetettu: valitse se varmuuskopioinnin asetuksista</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>Varmuuskopioitu %1, odottaa %2, epäonnistui %3</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Viimeisin varmuuskopioinnin virhe: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Viivakoodit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Valittu viivakoodi</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR-koodigeneraattori</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Viivakoodeja ei ole valittu</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Näytä piilotetut</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sarakkeet</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Näytä tai piilota taulukon sarakkeita</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Päivitä taulukon tiedot</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Viivakoodin tiedot</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Viivakoodiasetukset</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Lue viivakoodit automaattisesti</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Toista ääni luvun jälkeen</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Rajaa viivakoodin muoto:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Rajaa kameraan:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Piilota valitut viivakoodit</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Piilota kaikki viivakoodit</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Palauta valitut viivakoodit näkyviin</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Palauta kaikki viivakoodit näkyviin</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Poista valitut viivakoodit</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Poista kaikki viivakoodit</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n viivakoodi, valittuna %1</numerusform>
            <numerusform>%n viivakoodia, valittuna %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>QR-koodigeneraattoria ei voitu käynnistää</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>QR-koodigeneraattoria ei löytynyt.
Tarkista, että se on asennettu.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Lisätty</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Muoto</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Piilotettu</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Aktivoi</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Näytä kuva</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Palauta näkyviin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Selaa kuvia</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Näytä lokitiedosto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Kamerat</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Valittu kamera</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Alusta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Kellot</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Lisää testikamera</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Kameroita ei ole valittu</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sarakkeet</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Näytä tai piilota taulukon sarakkeita</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Päivitä taulukon tiedot</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Näytä suodattimet</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ryhmä:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Solmu:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Kamera-asetukset</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Yhdistä kamerat automaattisesti</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Synkronoi aika automaattisesti</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Tuo kuvat automaattisesti</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Varoita kameroiden erilaisista asetuksista</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Näytä ponnahdusikkuna, kun kameran yhteys katkeaa</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Kameroiden oletusasetukset</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Kameran tallennus:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Ohjaustila:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Tarkennustila:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Tarkista kameroiden kellot</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Synkronoi paikalliseen aikaan</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Alusta valitut kamerat</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Alusta kaikki kamerat</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Tuo kuvat valituista kameroista</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Tuo kuvat kaikista kameroista</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n kamera, valittuna %1</numerusform>
            <numerusform>%n kameraa, valittuna %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>KAIKKI</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Solmu</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sarjanro</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Virta</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB-nopeus</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Erä</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aukko</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Suljin</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Val. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Laatu</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Ohjelma</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Mittaus</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>VT</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Värilämpötila</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tarkennus</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Kuvaustapa</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Tallennus</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Peili</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pikselinsiirto</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ohjaus</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Moottorizoom</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kortit</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Kello</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Laukaisuindeksi</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Suunta</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sarjanro</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Kuvaa</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Automaattitarkennus</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Tunnista</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Nimeä solmu uudelleen</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Aseta ryhmä</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Aseta laukaisuindeksi</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Tuo kuvat</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Aseta suunta</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Käytä esiasetusta</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Valitse kameran ohjauksessa</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Näytä uusin kuva</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Vahvista, että haluat todella siivota valitut solmut.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Käyttöliittymä</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Näytä kuvat</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>KAIKKI</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Virta</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n ei toimittanut viimeisintä kuvaa</numerusform>
            <numerusform>, %n ei toimittanut viimeisintä kuvaa</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: TARKASTELU %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>EI KUVAA</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Tämä poistaa KAIKKI kuvat.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Tämä poistaa 1 kuvan.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Tämä poistaa %1 kuvaa.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Suunta</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Käytä kuvan EXIF-tietojen kiertoa</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Käytä kameran metatietojen kiertoa</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1 – virhe</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>Virhe sulki sovelluksen %1</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Lokitiedostoa ei ole: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mt</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 tavua</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>Lokitiedosto on suurempi kuin %1; sen viimeiset rivit ovat alla. Koko loki: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Asettelu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vaakasuora</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pystysuora</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Ruudukko</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Asettelutila:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Pienoiskuvien koko:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Käyttöliittymä</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Näytä kuvan yksityiskohdat</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Vahvista, että haluat todella alustaa muistikortit.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Näytä ikkuna</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Selaa kuvia</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Näytä lokitiedosto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>Viivakoodien automaattinen luku on käytössä</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>Viivakoodien automaattinen luku pidentää aikaa, joka kuvien tallentamiseen ja näyttämiseen kuluu.

On suositeltavaa poistaa toiminto käytöstä, ellei sitä todella tarvita.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – varoitus</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Ulkoista API:a ei voitu avata:
%1

API-asiakkaat eivät tavoita tätä ohjelmaa, ennen kuin API:n osoite on vapaa tai se on vaihdettu asetuksista.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Kansiota ei voitu avata. Lokitiedostot ovat kansiossa:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Näytä live view lähteestä</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Aktiivinen kamera</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Käyttöliittymä</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Tarkenna live view hiiren rullalla</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Näytä live view -ilmaisin</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Näytä live view -tilastot</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Suunta</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Käytä kuvan EXIF-tietojen kiertoa</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Käytä kameran metatietojen kiertoa</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Peilikuva</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Kirkkauden korostus</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Kuvan päällys</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Näytä päällys</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Valitse kuva</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Ruudukko</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Näytä ruudukko</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Valitse päällyskuva</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>ZOOMAUSALUE</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>KOKO KENNO</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF-ALUE</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>TARKENNUS</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>Loki</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Näytä lokitiedosto</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Lokitasot</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Rivihistoria:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Tallennettavien rivien enimmäismäärä</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Keskeytä</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>Luuppi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Vähennä suurennusta</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Lisää suurennusta</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Käyttöliittymä</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Näytä kuvan nimi</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Näytä luupin tiedot</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>Tietoja: %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Vaihda työtilaa</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Telakointialue</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Koontinäyttö</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kamerat</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Viivakoodit</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varmuuskopio</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kameran ohjaus</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Komentosarjan ohjaus</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Esiasetukset</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Istunto</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Laukaisun ohjaus</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Filmiliuska</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Loki</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Luuppi %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Live view %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 – varoitus</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>Kuva ei läpäissyt tiedostonimen tarkistusta:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Valitse simuloitujen kuvien kansio</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Tallenna työtila</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Anna uuden työtilan nimi:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Poista työtila</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Valitse poistettava työtila:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Ota verkkoyhteys käyttöön</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Muut verkon tietokoneet voivat tällöin ohjata tämän tietokoneen kameroita ja hakea sen kuvia ilman tunnistautumista. Ota tämä käyttöön vain luotetussa verkossa.

Otetaanko verkkoyhteys käyttöön?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Avaa ulkoinen API verkkoon</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>Ulkoinen API kuuntelee osoitteessa %1, johon muut tietokoneet pääsevät. Se ottaa silloin vastaan komentoja verkosta ilman tunnistautumista: kuka tahansa, joka tavoittaa tämän tietokoneen, voi ottaa kuvia, poistaa kuvia ja muuttaa asetuksia. Ota tämä käyttöön vain luotetussa verkossa.

Otetaanko ulkoinen API siellä käyttöön?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Valittu solmu</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Siivoa</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Lisää solmu ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Peruuta siirrot</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Solmuja ei ole valittu</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Näytä poissaolevat</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sarakkeet</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Näytä tai piilota taulukon sarakkeita</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Päivitä taulukon tiedot</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Pois käytöstä</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Osoite:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Portti:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Solmut:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Kamerat:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Kaistanleveys:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Siirrot:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Paikallinen solmu</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Vastaanota live view</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Vastaanota live view muista verkon solmuista</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Ota verkon etusija käyttöön</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Käsittele verkkoviestit ennen käyttöliittymän tapahtumia</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Verkkotila:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Synkronoi kuvat:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Ota verkkoyhteys käyttöön</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Yhdistä tämä solmu verkkoon tai katkaise yhteys</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Lähetä etsintäviestejä</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mt</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekuntia</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Liitäntä:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Etsintätila:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Monilähetysryhmä:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Siirtoja enintään:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Siirron koko:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Solmun aikakatkaisu:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Siivoa valitut solmut</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Siivoa paikallinen solmu</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Siivoa etäsolmut</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Siivoa kaikki solmut</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 yhdistetty (%2 odottaa, %3 ei vastaa)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 yhdistetty (%2 käytettävissä, %3 kadonnut)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 Mt/s (%2 sisään, %3 ulos)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 odottaa (%2 käynnissä)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n solmu, valittuna %1</numerusform>
            <numerusform>%n solmua, valittuna %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Toimintatila</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kamerat</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Lähetysnopeus</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Kaistanleveys</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Viive</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Levytila</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Muistin käyttö</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Kello</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Käyntiaika</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Yhdistä uudelleen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Siivoa</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Poista solmu</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Siirrä loki</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Aseta verkkotila</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1 – asetukset</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Palauta kaikki asetukset</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Tämä palauttaa kaikkien asetusten oletusarvot.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Valitse kansio ladattujen kuvien tallennukseen</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Valitse ulkoinen editori</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>Säännöllinen lauseke on tyhjä</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>Säännöllinen lauseke on kelvollinen</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>Säännöllinen lauseke on virheellinen</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 on jo toiminnon %2 käytössä</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 on toiminnon %2 vanha pikanäppäin. Poista vanhat pikanäppäimet käytöstä, jos haluat käyttää sitä.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 ei toimi, kun kirjoitat tekstikenttään, esimerkiksi viivakoodikenttään.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Poistettu, koska vanhat pikanäppäimet käyttävät samoja näppäimiä: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Pikanäppäimet palautettiin oletuksiin. Säilytä ne painamalla Käytä tai OK.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Kameran asetus</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Live view -tarkennus</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Sovellus</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Ota kuva</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Automaattitarkennus</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Ota kuvia usealla kameralla</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Suorita komentosarja</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Paina laukaisinta ja vapauta se</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Yhdistä kamera</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Katkaise kameran yhteys</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Tunnista kamera</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Etsi kamerat</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Seuraava aukko</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Edellinen aukko</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Seuraava suljinaika</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Edellinen suljinaika</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Nosta ISO-arvoa</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Laske ISO-arvoa</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Suurenna valotuksen korjausta</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Pienennä valotuksen korjausta</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Seuraava kuvanlaatu</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Edellinen kuvanlaatu</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Seuraava ohjelmatila</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Edellinen ohjelmatila</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Seuraava mittaustapa</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Edellinen mittaustapa</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Seuraava tarkennustila</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Edellinen tarkennustila</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Seuraava kuvaustapa</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Edellinen kuvaustapa</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Seuraava valkotasapaino</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Edellinen valkotasapaino</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Nosta värilämpötilaa</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Laske värilämpötilaa</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Seuraava tallennustila</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Edellinen tallennustila</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Seuraava peilin nosto</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Edellinen peilin nosto</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Seuraava pikselinsiirtotila</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Edellinen pikselinsiirtotila</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Seuraava ohjaustila</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Edellinen ohjaustila</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Tarkenna lähemmäs, pieni askel</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Tarkenna lähemmäs, keskikokoinen askel</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Tarkenna lähemmäs, iso askel</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Tarkenna kauemmas, pieni askel</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Tarkenna kauemmas, keskikokoinen askel</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Tarkenna kauemmas, iso askel</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Näytä kuva</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Lataa kuva</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Ota kuva uudelleen samalla nimellä</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Piilota kuva</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Palauta kuva näkyviin</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Aktivoi viivakoodi</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Koko näyttö päälle/pois</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Näytä asetusikkuna</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Siirry viivakoodikenttään</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Näytä Esikatselu-ikkuna</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Näytä Koontinäyttö-ikkuna</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Näytä Filmiliuska-ikkuna</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Näytä Kuvat-ikkuna</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Näytä Kamerat-ikkuna</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Näytä Viivakoodit-ikkuna</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Näytä Varmuuskopio-ikkuna</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Näytä Verkko-ikkuna</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Näytä Kameran ohjaus -ikkuna</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Näytä Komentosarjan ohjaus -ikkuna</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Näytä Laukaisun ohjaus -ikkuna</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Näytä Istunto-ikkuna</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Näytä Esiasetukset-ikkuna</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Näytä Luuppi 1 -ikkuna</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Näytä Luuppi 2 -ikkuna</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Näytä Live view 1 -ikkuna</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Näytä Live view 2 -ikkuna</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Näytä Live view 3 -ikkuna</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Näytä Live view 4 -ikkuna</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Näytä Loki-ikkuna</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Näytä live view -päällys</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Läpinäkyvyys</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Kirkkauden korostus</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Kuvan katseluaika:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekuntia</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Viivakoodi</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Istunnon nimi</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Yksilöllinen tunniste</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameran nimi</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Kameraryhmä</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Poista valitut kuvat</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Poista kaikki kuvat</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Piilota valitut kuvat</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Piilota kaikki kuvat</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Palauta valitut kuvat näkyviin</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Palauta kaikki kuvat näkyviin</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Lataa valitut kuvat</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Lataa kaikki kuvat</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Siirrä valitut kuvat</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Siirrä kaikki kuvat</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n kuva, valittuna %1</numerusform>
            <numerusform>%n kuvaa, valittuna %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n tähti</numerusform>
            <numerusform>%n tähteä</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Ei tähtiä</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>KAIKKI</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>Erä</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nimi ja sijainti</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Solmu</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Istunnon numero</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Istunnon nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Muoto</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aukko</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Suljinaika</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Polttoväli</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Tiedostokoko</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Otettu</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Lisätty</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Viivakoodi</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varmuuskopio</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvio</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Piilotettu</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>On kuva</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>On tallennettu</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Siirrä</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Ota uudelleen samalla nimellä</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Laske nimi uudelleen</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Etsi viivakoodia</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Palauta näkyviin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Poista ja palauta aiempi tila</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varmuuskopioi</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Avaa editorissa</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Aseta arvio</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (paikkamerkki)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Aukko:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Suljinaika:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Valotus +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Laatu:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Mittaustapa:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Valkotasapaino:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Värilämpötila:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Tarkennustila:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Kuvaustapa:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Tallennus:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Ohjaustila:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Peilin nosto:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pikselinsiirto:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Esiasetukset</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameran asetukset</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Poista kameran esiasetus</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Valitse poistettava kameran esiasetus:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Käyttöliittymä</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Näytä uudet kuvat automaattisesti</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Taustaväri:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Ruudukko</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Väri:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Koko:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Valitse näytön taustaväri</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Valitse ruudukon väri</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Näytä kuvan tiedot</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Näytä leikkautuvat värialueet</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Näytä ruudukon viivat</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Näytä kuvan histogrammi</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Live view -päällyksen asetukset</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Etsi kuvasta viivakoodia</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>LIVE VIEW: TARKASTELU %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LUUPPI %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF-ALUE</translation>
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
        <translation>Komentosarjan ohjaus</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Suorita</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Tila:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Suorita automaattisesti</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Suorita nykyinen komentosarja automaattisesti, kun uusi kuva otetaan</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Komentosarjaa ei ole ladattu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Avaa komentosarja</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python-tiedostot (*.py);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Käynnissä...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Päättynyt</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Pysäytetään...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Ota käyttöön</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Aika muodossa tunnit:minuutit:sekunnit</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Valitse kansio ladattujen kuvien tallennukseen</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Siirrytään kohtaan %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1 – päivitys</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Versio: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 on saatavilla, sinulla on v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Julkaisutietoja ei ole.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Ladattavaa päivitystä ei ole valittu.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Asennusohjelmaa ei ole ladattu.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>Päivitystä ei voi käynnistää täältä; asenna se käsin: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Päivitystietoja ei voitu hakea: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Päivitystietoja ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Päivitystä ei voitu ladata: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Päivityksen allekirjoitusta ei voitu tarkistaa: %1</translation>
    </message>
</context>
</TS>
