<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>AddPresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>包含下列設定</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>要取代現有的預設組嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>新增預設組</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>光圈：</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>快門速度：</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO：</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>曝光補償 ±：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>畫質：</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>拍攝模式：</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>測光模式：</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>對焦模式：</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>驅動模式：</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>白平衡：</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>色溫：</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>儲存：</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>反光鏡預升：</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>像素偏移：</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>控制模式：</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>相機控制</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>目前相機</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單台</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多台</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>限定群組：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>拍攝</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>電源：</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>B 快門計時：</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>設定 B 快門拍攝的曝光時間</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;相機已中斷連線&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;請檢查 USB 線材與相機電源。&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;與下列相機的連線已中斷。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>不再顯示此警告</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;清理下載資料夾&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;這會刪除所選節點上的下載資料夾。&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;警告：此操作無法復原。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>允許清理操作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>顯示資訊</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>醒目顯示相機警告</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>即時預覽疊加選項</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>顯示篩選條件</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>節點：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>排序：</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;刪除照片&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;警告：此操作無法復原。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>啟用刪除按鈕</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>從下載資料夾刪除檔案</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>應用程式因錯誤而關閉</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>如需此問題的支援，請聯絡：&lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>最新版本可從此處取得：&lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>請附上下列資訊：</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>瀏覽記錄檔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>顯示照片資訊</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>顯示照片色階分布圖</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>顯示篩選條件</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>底片列</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>相機：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>工作階段：</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評等</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>顯示隱藏項目</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>批次：</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>排序：</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>照片正在或曾經儲存到此資料夾（%1）：備份不能放在這裡。</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>這是備份資料夾（%1）：照片不能儲存到其中。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是資料夾。</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;格式化記憶卡&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;這會格式化所選相機中的記憶卡。&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;警告：此操作無法復原。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>允許格式化操作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>請選擇您偏好的語言：</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>需要重新啟動才能套用新語言。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>LiveviewWidget</name>
    <message>
        <source>Live View</source>
        <translation>即時預覽</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>啟用相機即時預覽</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>啟用即時預覽放大</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>焦點往遠移動 (大幅)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>焦點往遠移動 (中幅)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>焦點往遠移動 (小幅)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>焦點往近移動 (小幅)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>焦點往近移動 (中幅)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>焦點往近移動 (大幅)</translation>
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
        <translation>選項</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>重設工作區</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>關於 APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>選擇光圈</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>選擇快門速度</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>選擇 ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>選擇曝光補償</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>選擇畫質</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>選擇測光模式</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>選擇白平衡</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>執行指令碼</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>載入自訂指令碼 ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>瀏覽照片 ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>開啟記錄檔位置</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>多機拍攝</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>最小化至系統匣</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>儲存工作區 ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>刪除工作區 ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>下載 QR 碼產生器</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>指令碼</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>工作區</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>不再顯示此通知</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍後提醒</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>深入瞭解</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>下載資料夾</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>選擇 ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>外部編輯器</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>使用自訂編輯器</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>使用預設編輯器</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>應用程式行為</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>自動載入指令碼</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>啟動時最小化至系統匣</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>顯示自動掃描條碼效能警告</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>命名規則</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>照片檔名</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>檔名運算式：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>預覽：</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>此處控制每張新下載照片的檔名。可以包含目錄分隔符號「/」以控制子資料夾名稱。方括號中的字母會依下列規則自動取代。每個字母後還可以接一個數字來設定最小寬度，例如 [S4]。</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>工作階段名稱</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>工作階段編號</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>唯一標籤</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>流水號</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>批次編號</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>照片類型 (副檔名)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>相機群組</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>相機名稱</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>原始照片名稱</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>相機序號</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>更多資訊請造訪說明文件網站：</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>外部 API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>啟用外部 API</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>啟用即時預覽事件</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>事件發佈端點：</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>請求/回應伺服器端點：</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>檔名驗證</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>啟用檔名驗證</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>規則運算式：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>此規則運算式用來驗證最終的照片檔名。若檔名不符，將顯示錯誤快顯視窗。</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A、S、I、E、Q、M 和 W 選擇相機設定，T 拍照，Z 多機拍攝，F 自動對焦，R 執行指令碼。在文字欄位中輸入時這些按鍵無法使用。</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>同時使用舊的單鍵快速鍵</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>將快速鍵重設為預設按鍵</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>重設快速鍵</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>將選項重設為預設值</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>重設選項</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>PhotoDBWidget</name>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>所選照片</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>瀏覽 ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>傳輸</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>未選取照片</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>顯示或隱藏表格欄位</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>重新整理表格中的資訊</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>顯示篩選條件</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>照片資訊</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>照片選項</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>播放音效</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>喚醒螢幕保護程式</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>刪除前確認</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>從磁碟刪除檔案</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>照片中繼資料</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>在照片中加入中繼資料</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>將所選照片屬性寫入每張照片的中繼資料</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>相機：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>工作階段：</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評等</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>顯示隱藏項目</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>批次：</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>排序：</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>正在載入相片...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>程式 (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>重設流水號</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>應用程式啟動時</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>工作階段變更時</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>重設批次編號</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>清除文字欄位</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>從剪貼簿自動填入</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>工作階段名稱</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>唯一標籤</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>檔名修正</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>允許檔名中有空格</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>工作階段選項</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>批次編號不同步</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>批次編號：</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>工作階段名稱：</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>清除工作階段名稱</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>貼上剪貼簿內容</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>工作階段編號：</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>流水號：</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>唯一標籤：</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>清除唯一標籤</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>條碼：</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>清除條碼</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>重新同步批次編號</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>下載資料夾</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>選擇 ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>無法寫入下載資料夾：相片將儲存在 %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>加入時間</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隱藏</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>節點</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB 速率</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>即時預覽</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快門</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>曝光 +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>拍攝模式</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>測光</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>對焦</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驅動</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>反光鏡預升</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>像素偏移</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>電動變焦</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>記憶卡</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>觸發編號</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>傳送速率</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>頻寬</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>磁碟空間</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>記憶體用量</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>運作時間</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>名稱與位置</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>工作階段編號</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>工作階段名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>快門速度</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>拍攝時間</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評等</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>是否為影像</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>是否已儲存</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>快門按鈕</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>半按</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全按</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>同步觸發</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>放開</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>鎖定控制</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>電動變焦</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>廣角</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>望遠</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>觸發控制</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>觸發間隔延遲：</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>編號：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>正在檢查更新</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>正在連線至更新伺服器，請稍候...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>您使用的是最新版本的 APPNAME。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>APPNAME 有新版本可用。</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>略過此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍後提醒</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安裝更新</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>正在下載新版本，可能需要幾分鐘。</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>更新已準備好安裝</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>更新已下載並驗證。APPNAME 將結束並啟動安裝程式。</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>立即安裝</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>第一行。

第二行。</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>不再顯示此警告</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>重新命名相機</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>請輸入相機的新名稱：</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>設定相機群組</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>請輸入相機的新群組：</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>設定相機觸發編號</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>請輸入相機的新觸發編號：</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>重新命名節點</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>請輸入節點的新名稱：</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>新增節點</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>請輸入節點的 IP 位址：</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>重新命名照片</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>請輸入照片的新名稱：</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 警告</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>這會刪除照片「%1」及其後的所有照片，並回復到拍攝它們之前的狀態。
確定要繼續嗎？</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>無法重新命名相片。其檔案與名稱均未變更；原因請見記錄。</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>快門速度</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>曝光補償 +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>測光模式</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>對焦模式</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>驅動模式</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>控制模式</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>反光鏡預升</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>像素偏移</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>無法新增相機預設組</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>請先連接相機，以便讀取可用的相機設定。</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>無法儲存相機預設組「%1」；先前儲存的預設組保持不變。</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>立即備份</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>取消備份</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>瀏覽 ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>沒有已備份的照片</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>重新整理表格中的資訊</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>備份選項</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>啟用自動備份</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>覆寫現有檔案</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>備份位置</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>選擇 ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>已備份 1 張照片</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>已備份 %1 張照片</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>備份資料夾</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>備份位置是檔案而不是資料夾：
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>選擇用來備份照片的資料夾</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>未設定備份資料夾：請在備份選項中選擇一個</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>已備份 %1，等待中 %2，失敗 %3</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>上次備份失敗：%1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>所選條碼</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR 碼產生器</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>未選取條碼</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>顯示隱藏項目</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>顯示或隱藏表格欄位</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>重新整理表格中的資訊</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>條碼資訊</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>條碼選項</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>自動掃描條碼</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>掃描後播放音效</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>限定條碼格式：</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>限定相機：</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>隱藏所選條碼</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>隱藏所有條碼</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>取消隱藏所選條碼</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>取消隱藏所有條碼</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>刪除所選條碼</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>刪除所有條碼</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n 個條碼，已選 %1 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>無法啟動 QR 碼產生器</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>找不到 QR 碼產生器。
請檢查是否已安裝。</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>加入時間</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隱藏</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>設為作用中</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>檢視照片</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>取消隱藏</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>瀏覽照片</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>開啟記錄檔位置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>所選相機</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>新增除錯相機</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>未選取相機</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>顯示或隱藏表格欄位</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>重新整理表格中的資訊</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>顯示篩選條件</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>節點：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>相機選項</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>自動連線相機</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>自動同步時間</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>自動匯入照片</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>相機設定不一致時顯示警告</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>相機中斷連線時顯示快顯視窗</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>預設相機設定</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>相機儲存：</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>控制模式：</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>對焦模式：</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>檢查相機時鐘</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>同步至本機時間</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>格式化所選相機</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>格式化所有相機</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>從所選相機匯入照片</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>從所有相機匯入照片</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n 台相機，已選 %1 台</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>節點</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB 速率</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>即時預覽</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快門</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>曝光 +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>拍攝模式</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>測光</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>對焦</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驅動</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>反光鏡預升</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>像素偏移</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>電動變焦</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>記憶卡</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>觸發編號</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序號</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>拍攝</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>重新命名節點</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>設定群組</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>設定觸發編號</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>匯入照片</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>設定方向</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>套用預設組</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>在相機控制中選取</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>檢視最新照片</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>請確認您真的要清理所選節點。</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>顯示照片</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>，%n 台未傳回最後一張相片</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>即時預覽</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>即時預覽：檢視 %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>無相片</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>這會刪除所有照片。</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>這會刪除 1 張照片。</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>這會刪除 %1 張照片。</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>套用照片 EXIF 中的旋轉</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>套用相機中繼資料中的旋轉</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1 錯誤</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>%1 因錯誤而關閉</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>記錄檔不存在： </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>記錄檔大於 %1，以下是最後幾行。完整記錄：%2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>版面模式：</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>縮圖大小：</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>顯示照片詳細資料</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>請確認您真的要格式化記憶卡。</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>顯示視窗</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>瀏覽照片</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>開啟記錄檔位置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>已開啟自動掃描條碼</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>自動掃描條碼會延長照片儲存與顯示所需的時間。

除非確實需要，建議關閉此功能。</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 警告</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>無法開啟外部 API：
%1

在 API 位址空出或在選項中變更之前，API 用戶端無法連線到本程式。</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>無法開啟該資料夾。記錄檔位於：
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>即時預覽來源</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>目前相機</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>以滑鼠滾輪對即時預覽對焦</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>顯示即時預覽指示器</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>顯示即時預覽統計</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>套用照片 EXIF 中的旋轉</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>套用相機中繼資料中的旋轉</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>提高亮度</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>影像疊加</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>顯示疊加</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>選擇影像</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>格線疊加</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>顯示格線</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>選擇疊加影像</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>放大區域</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>全感光元件</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF 區域</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>對焦</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>開啟記錄檔位置</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>記錄層級</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>歷史行數：</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>儲存的最大行數</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>放大鏡</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>降低放大倍率</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>提高放大倍率</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>顯示照片名稱</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>顯示放大鏡資訊</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>關於 %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>切換工作區</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>停駐區域</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>儀表板</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>相機控制</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>指令碼控制</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設組</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>觸發控制</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>底片列</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>放大鏡 %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>即時預覽 %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 警告</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>照片未通過檔名驗證：
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>選擇模擬照片所在的資料夾</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>儲存工作區</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>請輸入新工作區的名稱：</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>刪除工作區</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>選擇要刪除的工作區：</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>啟用網路連線</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>網路上的其他電腦將能在不需驗證的情況下控制本機的相機並取得其照片。請僅在信任的網路中啟用。

要啟用網路連線嗎？</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>對網路開放外部 API</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>外部 API 將在 %1 上接聽，其他電腦可以連到該位址。它會在不需驗證的情況下接受網路命令：任何能連到本機的人都可以拍照、刪除照片與變更設定。請僅在信任的網路中啟用。

要在該位址啟用外部 API 嗎？</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>所選節點</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>新增節點 ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>取消傳輸</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>未選取節點</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>顯示未連線的節點</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>顯示或隱藏表格欄位</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>重新整理表格中的資訊</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>節點：</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>相機：</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>頻寬：</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>傳輸：</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>本機節點</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>接收即時預覽</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>接收其他網路節點的即時預覽</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>啟用網路優先處理</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>優先處理網路訊息而非介面事件</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>網路模式：</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>同步照片：</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>啟用網路連線</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>將此節點連線至網路/從網路中斷</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>傳送探索廣播</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>網路介面：</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>探索模式：</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>多點傳送群組：</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>最大傳輸數：</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>傳輸大小：</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>節點逾時：</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>清理所選節點</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>清理本機節點</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>清理遠端節點</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>清理所有節點</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>已連線 %1 個 (等待中 %2，無回應 %3)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>已連線 %1 台 (可用 %2，遺失 %3)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/秒 (接收 %2，傳送 %3)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>等待中 %1 個 (進行中 %2 個)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n 個節點，已選 %1 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>傳送速率</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>頻寬</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>磁碟空間</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>記憶體用量</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>運作時間</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新連線</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>移除節點</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>傳輸記錄</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>設定網路模式</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1 選項</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>重設所有選項</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>這會將所有選項重設為預設值。</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>選擇儲存下載照片的資料夾</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>選擇外部編輯器</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>規則運算式為空白</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>規則運算式有效</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>規則運算式無效</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 已被 %2 使用</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 是 %2 的舊快速鍵。若要使用它，請關閉舊快速鍵。</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>在文字欄位 (例如條碼欄位) 中輸入時，%1 無法使用。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>已移除，因為舊快速鍵使用相同的按鍵：%1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>快速鍵已重設為預設值。按「套用」或「確定」以保留。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>相機設定</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>即時預覽對焦</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>多台相機拍照</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>執行指令碼</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>按下並放開快門按鈕</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>連線相機</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>中斷相機連線</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>識別相機</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>偵測相機</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>下一個光圈值</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>上一個光圈值</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>下一個快門速度</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>上一個快門速度</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>下一個 ISO 值</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>上一個 ISO 值</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>下一個曝光補償值</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>上一個曝光補償值</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>下一個照片畫質</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>上一個照片畫質</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>下一個拍攝模式</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>上一個拍攝模式</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>下一個測光模式</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>上一個測光模式</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>下一個自動對焦模式</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>上一個自動對焦模式</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>下一個驅動模式</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>上一個驅動模式</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>下一個白平衡</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>上一個白平衡</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>下一個色溫值</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>上一個色溫值</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>下一個儲存模式</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>上一個儲存模式</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>下一個反光鏡預升設定</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>上一個反光鏡預升設定</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>下一個像素偏移模式</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>上一個像素偏移模式</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>下一個控制模式</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>上一個控制模式</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>往近對焦，小步</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>往近對焦，中步</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>往近對焦，大步</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>往遠對焦，小步</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>往遠對焦，中步</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>往遠對焦，大步</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>檢視照片</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>下載照片</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>以相同名稱重拍照片</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>隱藏照片</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>取消隱藏照片</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>將條碼設為作用中</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>切換全螢幕</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>顯示選項視窗</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>移至條碼欄位</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>顯示預覽視窗</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>顯示儀表板視窗</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>顯示底片列視窗</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>顯示照片視窗</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>顯示相機視窗</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>顯示條碼視窗</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>顯示備份視窗</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>顯示網路視窗</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>顯示相機控制視窗</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>顯示指令碼控制視窗</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>顯示觸發控制視窗</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>顯示工作階段視窗</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>顯示預設組視窗</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>顯示放大鏡 1 視窗</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>顯示放大鏡 2 視窗</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>顯示即時預覽 1 視窗</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>顯示即時預覽 2 視窗</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>顯示即時預覽 3 視窗</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>顯示即時預覽 4 視窗</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>顯示記錄視窗</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>顯示即時預覽疊加</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>提高亮度</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>照片檢視時間：</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>工作階段名稱</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>唯一標籤</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>相機名稱</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>相機群組</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>刪除所選照片</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>刪除所有照片</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>隱藏所選照片</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>隱藏所有照片</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>取消隱藏所選照片</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>取消隱藏所有照片</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>下載所選照片</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>下載所有照片</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>傳輸所選照片</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>傳輸所有照片</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n 張照片，已選 %1 張</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n 顆星</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>名稱與位置</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>節點</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>工作階段編號</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>工作階段名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>快門速度</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>拍攝時間</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>加入時間</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評等</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隱藏</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>是否為影像</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>是否已儲存</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>傳輸</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>以相同名稱重拍</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>重新計算名稱</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>掃描條碼</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>取消隱藏</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>刪除並回復</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>在編輯器中開啟</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>設定評等</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (預留位置)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>光圈：</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>快門速度：</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO：</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>曝光補償 +/-：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>畫質：</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>測光模式：</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>白平衡：</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>色溫：</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>對焦模式：</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>驅動模式：</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>儲存：</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>控制模式：</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>反光鏡預升：</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>像素偏移：</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設組</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>相機設定</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>刪除相機預設組</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>選擇要刪除的相機預設組：</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>自動檢視新照片</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>背景顏色：</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>格線疊加</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>選擇顯示背景顏色</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>選擇格線顏色</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>顯示照片資訊</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>顯示色彩溢出標示</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>顯示格線</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>顯示照片色階分布圖</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>即時預覽疊加選項</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>掃描影像中的條碼</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>即時預覽</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>即時預覽：檢視 %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>放大鏡 %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF 區域</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>即時預覽</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>指令碼控制</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>自動執行</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>拍攝新照片時自動執行目前的指令碼</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>未載入指令碼</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>開啟指令碼</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python 檔案 (*.py);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>執行中...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>時間 (時:分:秒)</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>選擇儲存下載照片的資料夾</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>正在移至 %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1 更新</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>版本：v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 已推出，您目前是 v%3。</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>沒有版本資訊。</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>目前沒有選取要下載的更新。</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>尚未下載安裝程式。</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>無法從這裡啟動更新，請手動安裝：%1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>無法取得更新資訊：%1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>無法讀取更新資訊：%1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>無法下載更新：%1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>無法驗證更新簽章：%1</translation>
    </message>
</context>
</TS>
