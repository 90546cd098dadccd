<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Sürüm:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>AddPresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Aşağıdaki ayarları dahil et</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Var olan ön ayar değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Ön ayar ekle</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>Videoyu DURDUR</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Diyafram:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Enstantane hızı:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Pozlama ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Program kipi:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Ölçüm kipi:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Odak kipi:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Çekim kipi:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Beyaz dengesi:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Renk sıcaklığı:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Depolama:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Ayna kilidi:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Piksel kaydırma:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Denetim kipi:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamera denetimleri</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Etkin kamera</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tek</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Birden çok</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Grupla sınırla:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Otomatik odak</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Çek</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Güç:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Bulb zamanlayıcı:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Bulb çekimi için pozlama süresini ayarla</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> saniye</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Kamera bağlantısı kesildi&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Lütfen USB kablolarını ve kameraların gücünü denetleyin.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Aşağıdaki kameralarla bağlantı kesildi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Bu uyarıyı bir daha gösterme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;İndirme klasörünü temizle&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Seçili düğümlerdeki indirme klasörü silinecek.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Uyarı: bu işlem geri alınamaz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Temizleme işlemine izin ver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Bilgiyi göster</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Kamera uyarılarını vurgula</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Canlı görüntü kaplama seçenekleri</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filtreleri göster</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grup:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Düğüm:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sırala:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ters</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Fotoğrafları sil&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Uyarı: bu işlem geri alınamaz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Metin etiketi</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Silme düğmesini etkinleştir</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Dosyaları indirme klasöründen sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Bir hata nedeniyle uygulama kapandı</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Bu sorunla ilgili destek için şu adrese yazın: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>En son sürüm şu adreste: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Lütfen aşağıdaki bilgileri ekleyin:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Günlüğe göz at</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Fotoğraf bilgilerini göster</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Fotoğraf histogramını göster</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filtreleri göster</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Film şeridi</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grup:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Oturum:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Gizlileri göster</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Parti:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sırala:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ters</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>Bu klasöre fotoğraflar kaydediliyor veya kaydedildi (%1): yedekler oraya konamaz.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Bu, yedek klasörü (%1): fotoğraflar buraya kaydedilemez.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 bir klasör değil.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Bellek kartını biçimlendir&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Seçili kameralardaki bellek kartları biçimlendirilecek.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Uyarı: bu işlem geri alınamaz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Biçimlendirme işlemine izin ver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçimlendir</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Tercih ettiğiniz dili seçin:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Yeni dilin uygulanması için yeniden başlatma gerekir.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>LiveviewWidget</name>
    <message>
        <source>Live View</source>
        <translation>Canlı görüntü</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Kameranın canlı görüntüsünü etkinleştir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Canlı görüntü yakınlaştırmasını etkinleştir</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Odağı uzaklaştır (büyük adım)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Odağı uzaklaştır (orta adım)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Odağı uzaklaştır (küçük adım)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Odağı yakınlaştır (küçük adım)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Odağı yakınlaştır (orta adım)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Odağı yakınlaştır (büyük adım)</translation>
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
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Çalışma alanını sıfırla</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>APPNAME Hakkında</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Diyafram seç</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Enstantane hızı seç</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>ISO seç</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Pozlama seç</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Kalite seç</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Ölçüm kipi seç</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Beyaz dengesi seç</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Fotoğraf çek</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Betiği çalıştır</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Otomatik odak</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Güncellemeyi denetle</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Bildirim</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Özel betik yükle ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Fotoğraflara göz at ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Tam ekrandan çık</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Günlük dosyasını göster</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Çoklu kamera çekimi</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Çalışma alanını kaydet ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Çalışma alanını sil ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>QR kod oluşturucuyu indir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Betikler</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Çalışma alanı</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Bildirim</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>İleti</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Bu bildirimi bir daha gösterme</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Daha sonra hatırlat</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Daha fazla bilgi</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>İndirme klasörü</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Seç ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Harici düzenleyici</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Özel düzenleyici kullan</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Varsayılan düzenleyiciyi kullan</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Uygulama davranışı</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Betiği otomatik yükle</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Sistem tepsisinde küçültülmüş başlat</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Otomatik barkod taramanın başarımı hakkında uyar</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Adlandırma kuralı</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Fotoğraf dosya adı</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Dosya adı ifadesi:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Önizleme:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Bu, indirilen her yeni fotoğrafın dosya adını belirler. Alt klasör adını da belirlemek için dizin ayırıcı &apos;/&apos; içerebilir. Köşeli parantez içindeki harfler aşağıdaki kurallara göre otomatik olarak değiştirilir. Her harften sonra en küçük genişliği belirten bir sayı gelebilir, örneğin [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Oturum adı</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Oturum numarası</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Benzersiz etiket</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Sıra numarası</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barkod</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisaniye</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Parti numarası</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Fotoğraf türü (uzantı)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Kamera grubu</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Kamera adı</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Özgün fotoğraf adı</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Kamera seri numarası</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Daha fazla bilgi için belge sitesini ziyaret edin:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>Harici API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Harici API&apos;yi etkinleştir</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Canlı görüntü olaylarını etkinleştir</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Olay yayın uç noktası:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>İstek/yanıt sunucu uç noktası:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Doğrulama</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Dosya adı doğrulama</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Dosya adı doğrulamasını etkinleştir</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Düzenli ifade:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Bu düzenli ifade, fotoğrafın son dosya adını doğrulamak için kullanılır. Dosya adı uymazsa bir hata penceresi gösterilir.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M ve W bir kamera ayarı seçer, T fotoğraf çeker, Z çoklu kamera çekimi yapar, F otomatik odaklar ve R betiği çalıştırır. Bu tuşlar bir metin alanına yazarken çalışmaz.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Eski tek tuşlu kısayolları da kullan</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Kısayolları varsayılan tuşlarına sıfırla</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Kısayolları sıfırla</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Seçenekleri varsayılan değerlerine sıfırla</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Seçenekleri sıfırla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>PhotoDBWidget</name>
    <message>
        <source>Photos</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Seçili fotoğraf</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Göz at ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Seçili fotoğraf yok</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Tablo sütunlarını göster veya gizle</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Tablodaki bilgileri yenile</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filtreleri göster</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Fotoğraf bilgisi</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Fotoğraf seçenekleri</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ses çal</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Ekran koruyucudan uyandır</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Silme işlemlerini onayla</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Dosyaları diskten sil</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Fotoğraf üst verisi</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Fotoğraflara üst veri ekle</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Seçili fotoğraf özniteliklerini her fotoğrafın üst verisine yaz</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grup:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Oturum:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Gizlileri göster</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Parti:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Sırala:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ters</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Fotoğraflar yükleniyor...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Programlar (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Sıra numarasını sıfırla</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Uygulama başladığında</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Oturum değiştiğinde</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Parti numarasını sıfırla</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Metin alanlarını temizle</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Panodan otomatik doldur</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Oturum adı</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Benzersiz etiket</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Dosya adı düzeltme</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Dosya adında boşluğa izin ver</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Oturum seçenekleri</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Parti numarası eşitlenmemiş</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Parti numarası:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Oturum adı:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Oturum adını temizle</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Pano içeriğini yapıştır</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Oturum numarası:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Sıra numarası:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Benzersiz etiket:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Benzersiz etiketi temizle</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Barkod:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Barkodu temizle</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Parti numarasını yeniden eşitle</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>İndirme klasörü</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Seç ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>İndirme klasörüne yazılamıyor: fotoğraflar %1 konumuna kaydediliyor</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklenme</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Gizli</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Düğüm</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seri no</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB hızı</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Canlı görüntü</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diyafram</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Enstantane</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Poz +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Renk sıcaklığı</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Çekim</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Ayna</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Piksel kaydırma</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Denetim</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorlu yakınlaştırma</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kartlar</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Tetik dizini</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Kip</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameralar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Gönderme hızı</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bant genişliği</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Gecikme</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Disk alanı</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Bellek kullanımı</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Ad ve konum</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Oturum numarası</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Oturum adı</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Enstantane hızı</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Odak uzaklığı</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Çekim zamanı</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barkod</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedek</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Görüntü mü</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Kaydedildi mi</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Deklanşör</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Bırakıldı</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Yarıya basılı</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Tam basılı</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Eşzamanlı tetik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Bırak</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetikle</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Kilit denetimi</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorlu yakınlaştırma</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Geniş açı</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Tetik denetimleri</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Tetiklemeler arası gecikme:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Dizin:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Konum:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Güncellemeler denetleniyor</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Güncelleme sunucusuna bağlanılıyor. Lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Güncelsiniz</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>APPNAME uygulamasının en son sürümüne sahipsiniz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleme var</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>APPNAME için yeni bir sürüm var.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Sürüm notları</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Daha sonra hatırlat</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Güncellemeyi kur</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Güncelleme indiriliyor</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Yeni sürüm indiriliyor. Bu birkaç dakika sürebilir.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Güncelleme kurulmaya hazır</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>Güncelleme indirildi ve doğrulandı. APPNAME kapanacak ve kurulum programı başlayacak.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Şimdi kur</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden dene</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Birinci satır.

İkinci satır.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Bu uyarıyı bir daha gösterme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Kamerayı yeniden adlandır</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Kameranın yeni adını girin:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Kamera grubunu ayarla</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Kameranın yeni grubunu girin:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Kamera tetik dizinini ayarla</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Kameranın yeni tetik dizinini girin:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Düğümü yeniden adlandır</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Düğümün yeni adını girin:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Düğüm ekle</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Düğümün IP adresini girin:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Fotoğrafı yeniden adlandır</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Fotoğrafın yeni adını girin:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 Uyarısı</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Bu işlem &apos;%1&apos; fotoğrafını ve sonraki tüm fotoğrafları silecek ve çekilmeden önceki duruma geri dönecek.
Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Fotoğrafın adı değiştirilemedi. Dosyası ve adı değişmedi; nedeni günlükte yazıyor.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Diyafram</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Enstantane hızı</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Pozlama +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Ölçüm kipi</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Beyaz dengesi</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Renk sıcaklığı</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Odak kipi</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Çekim kipi</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Denetim kipi</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Ayna kilidi</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Piksel kaydırma</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Kamera ön ayarı eklenemedi</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Kullanılabilir kamera ayarlarının alınabilmesi için lütfen önce bir kamera bağlayın.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>&apos;%1&apos; kamera ön ayarı kaydedilemedi; daha önce kaydedilen ön ayarlar değişmedi.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Şimdi yedekle</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Yedeklemeyi iptal et</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Göz at ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Yedeklenen fotoğraf yok</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Tablodaki bilgileri yenile</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Yedekleme seçenekleri</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Otomatik yedeklemeyi etkinleştir</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Var olanın üzerine yaz</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Yedek konumu</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Seç ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 fotoğraf yedeklendi</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 fotoğraf yedeklendi</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Yedek klasörü</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>Yedek konumu bir klasör değil, dosya:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Fotoğrafların yedekleneceği klasörü seç</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Yedekleme klasörü ayarlanmadı: yedekleme seçeneklerinden bir klasör seçin</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>%1 yedeklendi, %2 bekliyor, %3 başarısız</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Son yedekleme hatası: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Barkodlar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Seçili barkod</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR kod oluşturucu</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Seçili barkod yok</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Gizlileri göster</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Tablo sütunlarını göster veya gizle</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Tablodaki bilgileri yenile</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Barkod bilgisi</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Barkod seçenekleri</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Barkodları otomatik tara</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Taramadan sonra ses çal</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Barkod biçimini sınırla:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Kamerayla sınırla:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Seçili barkodları gizle</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Tüm barkodları gizle</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Seçili barkodların gizlemesini kaldır</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Tüm barkodların gizlemesini kaldır</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Seçili barkodları sil</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Tüm barkodları sil</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n barkod, %1 seçili</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>QR kod oluşturucu başlatılamadı</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>QR kod oluşturucu bulunamadı.
Lütfen kurulu olduğunu denetleyin.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklenme</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Gizli</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Fotoğrafı göster</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Gizlemeyi kaldır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Fotoğraflara göz at</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Günlük dosyasını göster</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Kameralar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Seçili kamera</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçimlendir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Saatler</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Algıla</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Hata ayıklama kamerası ekle</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Seçili kamera yok</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Tablo sütunlarını göster veya gizle</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Tablodaki bilgileri yenile</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Filtreleri göster</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grup:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Düğüm:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Kamera seçenekleri</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Kameraları otomatik bağla</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Saati otomatik eşitle</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Fotoğrafları otomatik içe aktar</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Kamera ayarları uyuşmadığında uyar</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Kamera bağlantısı kesilince açılır pencere göster</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Varsayılan kamera ayarları</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Kamera depolaması:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Denetim kipi:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Odak kipi:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Kamera saatlerini denetle</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Yerel saate eşitle</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Seçili kameraları biçimlendir</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Tüm kameraları biçimlendir</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Seçili kameralardan fotoğrafları içe aktar</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Tüm kameralardan fotoğrafları içe aktar</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n kamera, %1 seçili</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TÜMÜ</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Düğüm</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seri no</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB hızı</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Canlı görüntü</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diyafram</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Enstantane</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Poz +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Renk sıcaklığı</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Çekim</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Ayna</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Piksel kaydırma</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Denetim</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Motorlu yakınlaştırma</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kartlar</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Tetik dizini</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yön</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seri no</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Çek</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Otomatik odak</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Tanımla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Düğümü yeniden adlandır</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Grubu ayarla</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Tetik dizinini ayarla</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Fotoğrafları içe aktar</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Yönü ayarla</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Ön ayarı uygula</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Kamera denetimlerinde seç</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>En son fotoğrafı göster</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Seçili düğümleri gerçekten temizlemek istediğinizi onaylayın.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Fotoğrafları göster</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>TÜMÜ</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n son fotoğrafı teslim etmedi</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>CANLI GÖRÜNTÜ</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>CANLI GÖRÜNTÜ: İNCELEME %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>FOTOĞRAF YOK</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Bu işlem TÜM fotoğrafları silecek.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Bu işlem 1 fotoğrafı silecek.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Bu işlem %1 fotoğrafı silecek.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Fotoğraf EXIF&apos;indeki döndürmeyi uygula</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Kamera üst verisindeki döndürmeyi uygula</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1 Hatası</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>Bir hata nedeniyle %1 kapandı</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Günlük dosyası yok: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>Günlük dosyası %1 boyutundan büyük; son satırları aşağıda. Günlüğün tamamı: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Düzen kipi:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Küçük resim boyutu:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Fotoğraf ayrıntılarını göster</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Bellek kartlarını gerçekten biçimlendirmek istediğinizi onaylayın.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Pencereyi göster</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Fotoğraflara göz at</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Günlük dosyasını göster</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>Otomatik barkod tarama açık</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>Otomatik barkod tarama, fotoğrafların kaydedilip gösterilme süresini uzatır.

Gerçekten gerekmedikçe bu özelliği kapatmanız önerilir.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 Uyarısı</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Harici API açılamadı:
%1

API&apos;nin adresi boşalana veya Seçenekler&apos;de değiştirilene kadar API istemcileri bu programa ulaşamaz.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Klasör açılamadı. Günlük dosyaları şurada:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Canlı görüntü kaynağı</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Etkin kamera</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Canlı görüntüyü fare tekerleğiyle odakla</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Canlı görüntü göstergesini göster</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Canlı görüntü istatistiklerini göster</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Fotoğraf EXIF&apos;indeki döndürmeyi uygula</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Kamera üst verisindeki döndürmeyi uygula</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Ayna görüntüsü</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Parlaklığı artır</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Görüntü kaplaması</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Kaplamayı göster</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Görüntü seç</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Izgarayı göster</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Kaplama görüntüsü seç</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>YAKINLAŞTIRMA ALANI</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>TÜM SENSÖR</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF ALANI</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>ODAKLAMA</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Günlük dosyasını göster</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Günlük düzeyleri</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Satır geçmişi:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Saklanacak en fazla satır sayısı</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>Büyüteç</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Büyütmeyi azalt</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Büyütmeyi artır</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Fotoğraf adını göster</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Büyüteç bilgisini göster</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>%1 Hakkında ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Çalışma alanını değiştir</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Yerleştirme alanı</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Gösterge paneli</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameralar</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Barkodlar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedek</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamera denetimleri</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Betik denetimleri</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ön ayarlar</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Tetik denetimleri</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Film şeridi</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Büyüteç %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Canlı görüntü %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 Uyarısı</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>Fotoğraf, dosya adı doğrulamasından geçemedi:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Benzetim fotoğraflarının klasörünü seç</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Çalışma alanını kaydet</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Yeni çalışma alanının adını girin:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Çalışma alanını sil</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Silinecek çalışma alanını seçin:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Ağ bağlantısını etkinleştir</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Ağdaki diğer bilgisayarlar kimlik doğrulaması olmadan bu bilgisayarın kameralarını denetleyip fotoğraflarını alabilecek. Bunu yalnızca güvendiğiniz bir ağda etkinleştirin.

Ağ bağlantısı etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Harici API&apos;yi ağa aç</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>Harici API, diğer bilgisayarların erişebildiği %1 üzerinde dinleyecek. Ağdan gelen komutları kimlik doğrulaması olmadan kabul eder: bu bilgisayara erişebilen herkes fotoğraf çekebilir, fotoğraf silebilir ve ayarları değiştirebilir. Bunu yalnızca güvendiğiniz bir ağda etkinleştirin.

Harici API orada etkinleştirilsin mi?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Seçili düğüm</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Düğüm ekle ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Aktarımları iptal et</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Seçili düğüm yok</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Bulunmayanları göster</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Tablo sütunlarını göster veya gizle</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Tablodaki bilgileri yenile</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Düğümler:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Kameralar:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Bant genişliği:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Aktarımlar:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Yerel düğüm</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Canlı görüntüyü al</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Diğer ağ düğümlerinden canlı görüntü al</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Ağ önceliğini etkinleştir</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Ağ iletilerini arayüz olaylarından önce işle</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Ağ kipi:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Fotoğrafları eşitle:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Ağ bağlantısını etkinleştir</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Bu düğümü ağa bağla/ağdan ayır</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Keşif yayınları gönder</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> saniye</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Arabirim:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Keşif kipi:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Çok noktaya yayın grubu:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>En çok aktarım:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Aktarım boyutu:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Düğüm zaman aşımı:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Seçili düğümleri temizle</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Yerel düğümü temizle</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Uzak düğümleri temizle</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Tüm düğümleri temizle</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 bağlı (%2 bekliyor, %3 yanıt vermiyor)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 bağlı (%2 kullanılabilir, %3 kayıp)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/sn (%2 giriş, %3 çıkış)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 bekliyor (%2 etkin)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n düğüm, %1 seçili</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Kip</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameralar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Gönderme hızı</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bant genişliği</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Gecikme</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Disk alanı</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Bellek kullanımı</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Çalışma süresi</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Yeniden bağlan</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Düğümü kaldır</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Günlüğü aktar</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Ağ kipini ayarla</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1 Seçenekleri</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Tüm seçenekleri sıfırla</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Bu işlem tüm seçenekleri varsayılan değerlerine sıfırlayacak.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>İndirilen fotoğrafların kaydedileceği klasörü seç</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Harici düzenleyiciyi seç</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>Düzenli ifade boş</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>Düzenli ifade geçerli</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>Düzenli ifade geçersiz</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 zaten %2 tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1, %2 için eski kısayoldur. Kullanmak için eski kısayolları kapatın.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>Barkod alanı gibi bir metin alanına yazarken %1 çalışmaz.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Eski kısayollar aynı tuşları kullandığı için kaldırıldı: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Kısayollar varsayılana sıfırlandı. Korumak için Uygula&apos;ya veya Tamam&apos;a basın.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Kamera ayarı</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Canlı görüntü odağı</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Fotoğraf çek</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Otomatik odak</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Birden çok kamerayla fotoğraf çek</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Betiği çalıştır</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Deklanşöre bas ve bırak</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Kamerayı bağla</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Kamera bağlantısını kes</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Kamerayı tanımla</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Kameraları algıla</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Sonraki diyafram değeri</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Önceki diyafram değeri</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Sonraki enstantane hızı</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Önceki enstantane hızı</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>ISO&apos;yu yükselt</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>ISO&apos;yu düşür</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Pozlama telafisini yükselt</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Pozlama telafisini düşür</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Sonraki fotoğraf kalitesi</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Önceki fotoğraf kalitesi</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Sonraki program kipi</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Önceki program kipi</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Sonraki ölçüm kipi</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Önceki ölçüm kipi</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Sonraki otomatik odak kipi</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Önceki otomatik odak kipi</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Sonraki çekim kipi</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Önceki çekim kipi</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Sonraki beyaz dengesi</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Önceki beyaz dengesi</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Renk sıcaklığını yükselt</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Renk sıcaklığını düşür</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Sonraki depolama kipi</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Önceki depolama kipi</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Sonraki ayna kilidi ayarı</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Önceki ayna kilidi ayarı</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Sonraki piksel kaydırma kipi</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Önceki piksel kaydırma kipi</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Sonraki denetim kipi</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Önceki denetim kipi</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Daha yakına odakla, küçük adım</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Daha yakına odakla, orta adım</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Daha yakına odakla, büyük adım</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Daha uzağa odakla, küçük adım</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Daha uzağa odakla, orta adım</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Daha uzağa odakla, büyük adım</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Fotoğrafı göster</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Fotoğrafı indir</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Fotoğrafı aynı adla yeniden çek</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Fotoğrafı gizle</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Fotoğrafın gizlemesini kaldır</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Barkodu etkinleştir</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Tam ekranı aç/kapat</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Seçenekler penceresini göster</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Barkod alanına git</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Önizleme penceresini göster</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Gösterge paneli penceresini göster</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Film şeridi penceresini göster</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Fotoğraflar penceresini göster</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Kameralar penceresini göster</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Barkodlar penceresini göster</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Yedek penceresini göster</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Ağ penceresini göster</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Kamera denetimleri penceresini göster</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Betik denetimleri penceresini göster</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Tetik denetimleri penceresini göster</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Oturum penceresini göster</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Ön ayarlar penceresini göster</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Büyüteç 1 penceresini göster</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Büyüteç 2 penceresini göster</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Canlı görüntü 1 penceresini göster</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Canlı görüntü 2 penceresini göster</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Canlı görüntü 3 penceresini göster</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Canlı görüntü 4 penceresini göster</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Günlük penceresini göster</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Canlı görüntü kaplamasını göster</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Parlaklığı artır</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Fotoğraf inceleme süresi:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> saniye</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barkod</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Oturum adı</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Benzersiz etiket</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kamera adı</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Kamera grubu</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Seçili fotoğrafları sil</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Tüm fotoğrafları sil</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Seçili fotoğrafları gizle</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Tüm fotoğrafları gizle</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Seçili fotoğrafların gizlemesini kaldır</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Tüm fotoğrafların gizlemesini kaldır</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Seçili fotoğrafları indir</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Tüm fotoğrafları indir</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Seçili fotoğrafları aktar</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Tüm fotoğrafları aktar</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n fotoğraf, %1 seçili</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n yıldız</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Yok</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TÜMÜ</translation>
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
        <translation>Konum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Ad ve konum</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Düğüm</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Oturum numarası</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Oturum adı</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diyafram</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Enstantane hızı</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Odak uzaklığı</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Çekim zamanı</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklenme</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barkod</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedek</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Gizli</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Görüntü mü</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Kaydedildi mi</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Aynı adla yeniden çek</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Adı yeniden hesapla</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Barkod tara</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Gizlemeyi kaldır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Sil ve önceki duruma dön</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Düzenleyicide aç</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Puanı ayarla</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (yer tutucu)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Diyafram:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Enstantane hızı:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Pozlama +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Ölçüm kipi:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Beyaz dengesi:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Renk sıcaklığı:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Odak kipi:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Çekim kipi:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Depolama:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Denetim kipi:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Ayna kilidi:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Piksel kaydırma:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ön ayarlar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamera ayarları</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Kamera ön ayarını sil</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Silinecek kamera ön ayarını seçin:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Yeni fotoğrafları otomatik göster</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Arka plan rengi:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Görüntü arka planının rengini seç</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Izgara rengini seç</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Fotoğraf bilgilerini göster</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Renk kırpılmalarını göster</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Izgara çizgilerini göster</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Fotoğraf histogramını göster</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Canlı görüntü kaplama seçenekleri</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Görüntüde barkod tara</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>CANLI GÖRÜNTÜ</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>CANLI GÖRÜNTÜ: İNCELEME %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>BÜYÜTEÇ %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF ALANI</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>CANLI GÖRÜNTÜ</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>Betik denetimleri</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Otomatik çalıştır</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Yeni fotoğraf çekildiğinde geçerli betiği otomatik çalıştır</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Betik yüklenmedi</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Betik aç</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python dosyaları (*.py);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Çalışıyor...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Durduruluyor...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Saat:dakika:saniye biçiminde zaman</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>İndirilen fotoğrafların kaydedileceği klasörü seç</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>%1 konumuna taşınıyor</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1 Güncellemesi</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Sürüm: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 kullanılabilir, sizdeki sürüm v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Sürüm notu yok.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>İndirilecek güncelleme seçilmedi.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Kurulum programı indirilmedi.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>Güncelleme buradan başlatılamıyor; elle kurun: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Güncelleme bilgisi alınamadı: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Güncelleme bilgisi okunamadı: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Güncelleme indirilemedi: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Güncelleme imzası doğrulanamadı: %1</translation>
    </message>
</context>
</TS>
