<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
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
        <translation>名前:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>次の設定を含める</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>既存のプリセットを置き換えますか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>プリセットを追加</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>動画を停止</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>絞り:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>シャッタースピード:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>露出補正 ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>画質:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>撮影モード:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>測光モード:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>フォーカスモード:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>ドライブモード:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>ホワイトバランス:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>色温度:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>ミラーアップ:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>ピクセルシフト:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>制御モード:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>カメラ操作</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>アクティブなカメラ</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>単一</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>複数</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>グループに限定:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>電源:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>バルブタイマー:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>バルブ撮影の露光時間を設定</translation>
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
        <translation>&lt;p align=&quot;center&quot;&gt;カメラの接続が切れました&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;USB ケーブルとカメラの電源を確認してください。&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;次のカメラとの接続が切れました。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>今後この警告を表示しない</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;ダウンロードフォルダーの消去&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;選択したノードのダウンロードフォルダーを削除します。&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;注意: この操作は元に戻せません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>消去操作を許可</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>消去</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>情報を表示</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>カメラの警告を強調表示</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>ライブビューのオーバーレイのオプション</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>フィルターを表示</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>ノード:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>並べ替え:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆順</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;写真の削除&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;注意: この操作は元に戻せません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>削除ボタンを有効にする</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>ダウンロードフォルダーからファイルを削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>エラーのためアプリケーションが終了しました</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>この問題のサポートは次の窓口にお問い合わせください: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>最新バージョンはこちらから入手できます: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>次の情報を添えてください:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>ログを参照</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>写真の情報を表示</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>写真のヒストグラムを表示</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>フィルターを表示</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>フィルムストリップ</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>カメラ:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>セッション:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>非表示も表示</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>バッチ:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>並べ替え:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆順</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>このフォルダー（%1）には写真が保存されている、または保存されていました：バックアップ先にはできません。</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>これはバックアップフォルダー（%1）です：写真をここに保存することはできません。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;メモリーカードのフォーマット&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;選択したカメラのメモリーカードをフォーマットします。&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;注意: この操作は元に戻せません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>フォーマット操作を許可</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>使用する言語を選んでください:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>新しい言語を適用するには再起動が必要です。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ライブビュー</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>カメラのライブビューを有効にする</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>ライブビューの拡大を有効にする</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>ピントを遠くへ移動 (大)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>ピントを遠くへ移動 (中)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>ピントを遠くへ移動 (小)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>ピントを近くへ移動 (小)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>ピントを近くへ移動 (中)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>ピントを近くへ移動 (大)</translation>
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
        <translation>オプション</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>ワークスペースをリセット</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>APPNAME について</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>絞りを選択</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>シャッタースピードを選択</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>ISO を選択</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>露出補正を選択</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>画質を選択</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>測光モードを選択</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>ホワイトバランスを選択</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>スクリプトを実行</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>カスタムスクリプトを読み込む ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>写真を参照 ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>ログファイルの場所を開く</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>マルチカメラ撮影</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>システムトレイに最小化</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>ワークスペースを保存 ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>ワークスペースを削除 ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>QR コード生成ツールをダウンロード</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>今後このお知らせを表示しない</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>詳細</translation>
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
        <translation>ダウンロードフォルダー</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>選択 ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>外部エディター</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>指定のエディターを使う</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>標準のエディターを使う</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>アプリケーションの動作</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>スクリプトを自動読み込み</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>システムトレイに最小化して起動</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>バーコード自動読み取りの性能に関する警告を表示</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>命名規則</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>写真のファイル名</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>ファイル名の式:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>プレビュー:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>新しくダウンロードする各写真のファイル名を決めます。ディレクトリ区切りの「/」を含めるとサブフォルダー名も指定できます。角かっこ内の文字は次の規則で自動的に置き換えられます。各文字の後に数字を付けると最小桁数を指定できます (例: [S4])。</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>セッション名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>セッション番号</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>固有タグ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>連番</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>バッチ番号</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>写真の種類 (拡張子)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>カメラグループ</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>カメラ名</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>元の写真名</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>カメラのシリアル番号</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>詳しくはドキュメントのウェブサイトをご覧ください:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>外部 API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>外部 API を有効にする</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>ライブビューのイベントを有効にする</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>イベント配信エンドポイント:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>リクエスト/応答サーバーのエンドポイント:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>ファイル名の検証</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>ファイル名の検証を有効にする</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>正規表現:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>この正規表現で最終的な写真のファイル名を検証します。一致しない場合はエラーのポップアップを表示します。</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A、S、I、E、Q、M、W でカメラ設定を選び、T で撮影、Z でマルチカメラ撮影、F でオートフォーカス、R でスクリプトを実行します。テキスト欄に入力中はこれらのキーは働きません。</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>旧来の単一キーショートカットも使う</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>ショートカットを初期のキーに戻す</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>ショートカットをリセット</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>オプションを初期値に戻す</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>オプションをリセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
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
        <translation>写真</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>選択中の写真</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>参照 ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示にする</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>写真が選択されていません</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>表の列を表示/非表示</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>表の情報を更新</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>フィルターを表示</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>写真の情報</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>写真のオプション</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>音を鳴らす</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>スクリーンセーバーを解除</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>削除の前に確認</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>ディスクからファイルを削除</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>写真のメタデータ</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>写真にメタデータを追加</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>選択した写真の属性を各写真のメタデータに書き込む</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>カメラ:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>セッション:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>非表示も表示</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>バッチ:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>並べ替え:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆順</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>写真を読み込み中...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>プログラム (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>連番をリセット</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>アプリケーションの起動時</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>セッションが変わったとき</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>バッチ番号をリセット</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>テキスト欄をクリア</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>クリップボードから自動入力</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>セッション名</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>固有タグ</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>ファイル名の修正</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>ファイル名に空白を許可</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>セッションのオプション</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>バッチ番号が同期していません</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>バッチ番号:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>セッション名:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>セッション名をクリア</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>クリップボードの内容を貼り付け</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>セッション番号:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>連番:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>固有タグ:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>固有タグをクリア</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>バーコード:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>バーコードをクリア</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>バッチ番号を再同期</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>ダウンロードフォルダー</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>選択 ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>ダウンロードフォルダーに書き込めません。写真は %1 に保存されます</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>取得元</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加日時</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>ノード</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB レート</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>バッチ</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>ライブビュー</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>絞り</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>シャッター</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>露出 +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>撮影モード</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>測光</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>ミラーアップ</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>ピクセルシフト</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>制御</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>電動ズーム</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>トリガー番号</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>送信レート</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>帯域幅</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>ディスク容量</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>メモリー使用量</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>名前と場所</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>セッション番号</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>セッション名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>シャッタースピード</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>保存済み</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>シャッターボタン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>半押し</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全押し</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>押す</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>同期トリガー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>ラッチ操作</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>電動ズーム</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>広角</translation>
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
        <translation>トリガー操作</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>レリーズ間の遅延:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>インデックス:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>アップデートを確認中</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>アップデートサーバーに接続しています。お待ちください...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>APPNAME は最新バージョンです。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>APPNAME の新しいバージョンが利用できます。</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>アップデートをインストール</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>アップデートをダウンロード中</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>新しいバージョンをダウンロードしています。数分かかることがあります。</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>アップデートのインストール準備完了</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>アップデートのダウンロードと検証が完了しました。APPNAME を終了してインストーラーを起動します。</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>今すぐインストール</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>アップデートに失敗しました</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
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
        <translation>1 行目。

2 行目。</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>今後この警告を表示しない</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>カメラ名を変更</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>カメラの新しい名前を入力:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>カメラグループを設定</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>カメラの新しいグループを入力:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>カメラのトリガー番号を設定</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>カメラの新しいトリガー番号を入力:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>ノード名を変更</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>ノードの新しい名前を入力:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>ノードを追加</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>ノードの IP アドレスを入力:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>写真名を変更</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>写真の新しい名前を入力:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 の警告</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>写真「%1」とそれ以降のすべての写真を削除し、撮影前の状態に巻き戻します。
続行してよろしいですか?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>写真の名前を変更できませんでした。ファイルと名前は変更されていません。理由はログを参照してください。</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>絞り</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>シャッタースピード</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>露出補正 +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>測光モード</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>フォーカスモード</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>ドライブモード</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>制御モード</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>ミラーアップ</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>ピクセルシフト</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>カメラのプリセットを追加できません</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>使用できるカメラ設定を取得するため、先にカメラを接続してください。</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>カメラのプリセット「%1」を保存できませんでした。以前に保存したプリセットは変わりません。</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>今すぐバックアップ</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>バックアップを中止</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>参照 ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>バックアップ済みの写真はありません</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>表の情報を更新</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>バックアップのオプション</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>自動バックアップを有効にする</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>既存を上書き</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>バックアップ先</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>選択 ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 枚の写真をバックアップ済み</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 枚の写真をバックアップ済み</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>バックアップフォルダー</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>バックアップ先がフォルダーではなくファイルです:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>写真のバックアップに使うフォルダーを選択</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>バックアップフォルダーが設定されていません：バックアップのオプションで選んでください</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>バックアップ済み %1、待機中 %2、失敗 %3</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>最後のバックアップの失敗：%1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>選択中のバーコード</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示にする</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR コード生成ツール</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>バーコードが選択されていません</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>非表示も表示</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>表の列を表示/非表示</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>表の情報を更新</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>バーコード情報</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>バーコードのオプション</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>バーコードを自動読み取り</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>読み取り後に音を鳴らす</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>バーコード形式を限定:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>カメラに限定:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>選択したバーコードを非表示にする</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>すべてのバーコードを非表示にする</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>選択したバーコードを再表示</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>すべてのバーコードを再表示</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>選択したバーコードを削除</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>すべてのバーコードを削除</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>バーコード %n 件、%1 件選択</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>QR コード生成ツールを起動できませんでした</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>QR コード生成ツールが見つかりません。
インストールされているか確認してください。</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>取得元</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加日時</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>写真を表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示にする</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>再表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>写真を参照</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>ログファイルの場所を開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>選択中のカメラ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取り込み</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>デバッグ用カメラを追加</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>カメラが選択されていません</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>表の列を表示/非表示</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>表の情報を更新</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>フィルターを表示</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>ノード:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>カメラのオプション</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>カメラを自動接続</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>時刻を自動同期</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>写真を自動取り込み</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>カメラ設定の不一致を警告</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>カメラ切断時にポップアップを表示</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>カメラの標準設定</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>カメラの保存先:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>制御モード:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>フォーカスモード:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>カメラの時計を確認</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>ローカル時刻に同期</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>選択したカメラをフォーマット</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>すべてのカメラをフォーマット</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>選択したカメラから写真を取り込む</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>すべてのカメラから写真を取り込む</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>カメラ %n 台、%1 台選択</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>ノード</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB レート</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>バッチ</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>ライブビュー</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>絞り</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>シャッター</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>露出 +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>撮影モード</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>測光</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>ミラーアップ</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>ピクセルシフト</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>制御</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>電動ズーム</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>トリガー番号</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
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
        <translation>撮影</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>ノード名を変更</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>グループを設定</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>トリガー番号を設定</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>写真を取り込む</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>向きを設定</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>プリセットを適用</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>カメラ操作で選択</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>最新の写真を表示</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>選択したノードを本当に消去してよいか確認してください。</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>写真を表示</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>、%n 台が最後の写真を送っていません</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>ライブビュー</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>ライブビュー: 確認 %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>写真なし</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>すべての写真を削除します。</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>1 枚の写真を削除します。</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>%1 枚の写真を削除します。</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>写真の EXIF の回転を適用</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>カメラのメタデータの回転を適用</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1 エラー</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>エラーのため %1 が終了しました</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>ログファイルがありません: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>ログファイルが %1 を超えているため、末尾の行を表示します。ログ全体: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>レイアウトモード:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>サムネイルのサイズ:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>写真の詳細を表示</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>メモリーカードを本当にフォーマットしてよいか確認してください。</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>写真を参照</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>ログファイルの場所を開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>バーコードの自動読み取りがオンです</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>バーコードの自動読み取りを使うと、写真の保存と表示に時間がかかります。

本当に必要な場合を除き、この機能をオフにすることをお勧めします。</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 の警告</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>外部 API を開けませんでした：
%1

API のアドレスが空くか、オプションで変更されるまで、API クライアントはこのプログラムに接続できません。</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>フォルダーを開けませんでした。ログファイルの場所:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>ライブビューの表示元</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>アクティブなカメラ</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>マウスホイールでライブビューのピントを合わせる</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>ライブビューのインジケーターを表示</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>ライブビューの統計を表示</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>写真の EXIF の回転を適用</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>カメラのメタデータの回転を適用</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>明るさを増強</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>画像オーバーレイ</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>オーバーレイを表示</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>オーバーレイ画像を選択</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>拡大領域</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>センサー全体</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AFエリア</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>フォーカス</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>ログファイルの場所を開く</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>ログレベル</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>行の履歴:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>保存する最大行数</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>ルーペ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>倍率を下げる</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>倍率を上げる</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>写真名を表示</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>ルーペの情報を表示</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>%1 について ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>ワークスペースを切り替え</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>ドッキング領域</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>ダッシュボード</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>カメラ操作</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>スクリプト操作</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>トリガー操作</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>フィルムストリップ</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>ルーペ %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>ライブビュー %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 の警告</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>写真がファイル名の検証に合格しませんでした:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>シミュレーション用の写真のフォルダーを選択</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>ワークスペースを保存</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>新しいワークスペースの名前を入力:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>ワークスペースを削除</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>削除するワークスペースを選択:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>ネットワーク接続を有効にする</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>ネットワーク上の他のコンピューターが、認証なしでこのコンピューターのカメラを操作し、写真を取得できるようになります。信頼できるネットワークでのみ有効にしてください。

ネットワーク接続を有効にしますか?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>外部 API をネットワークに公開</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>外部 API は他のコンピューターから接続できる %1 で待ち受けます。ネットワークからのコマンドを認証なしで受け付けるため、このコンピューターに接続できる人は誰でも撮影、写真の削除、設定の変更ができます。信頼できるネットワークでのみ有効にしてください。

このアドレスで外部 API を有効にしますか?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>選択中のノード</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>ノードを追加 ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>転送を中止</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>ノードが選択されていません</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>不在も表示</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>表の列を表示/非表示</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>表の情報を更新</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>ノード:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>カメラ:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>帯域幅:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>転送:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>ローカルノード</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>ライブビューを受信</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>他のネットワークノードからライブビューを受信</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>ネットワークを優先する</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>GUI イベントよりネットワークメッセージの処理を優先</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>ネットワークモード:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>写真の同期:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>ネットワーク接続を有効にする</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>このノードをネットワークに接続/切断</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>検出用ブロードキャストを送信</translation>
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
        <translation>インターフェース:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>検出モード:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>マルチキャストグループ:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>最大転送数:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>転送サイズ:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>ノードのタイムアウト:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>選択したノードを消去</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>ローカルノードを消去</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>リモートノードを消去</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>すべてのノードを消去</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 台接続中 (待機中 %2、応答なし %3)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 台接続中 (利用可能 %2、切断 %3)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/秒 (受信 %2、送信 %3)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>待機中 %1 (実行中 %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>ノード %n 台、%1 台選択</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>送信レート</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>帯域幅</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>ディスク容量</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>メモリー使用量</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>稼働時間</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>ノードを削除</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>ログを転送</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>ネットワークモードを設定</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1 オプション</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>すべてのオプションをリセット</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>すべてのオプションを初期値に戻します。</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>ダウンロードした写真を保存するフォルダーを選択</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>外部エディターを選択</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>正規表現が空です</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>正規表現は正しいです</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>正規表現が正しくありません</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 は既に %2 で使われています</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 は %2 の旧ショートカットです。使うには旧ショートカットをオフにしてください。</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>バーコード欄などのテキスト欄に入力中は %1 は働きません。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>旧ショートカットが同じキーを使うため削除しました: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>ショートカットを初期値に戻しました。保持するには「適用」か「OK」を押してください。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>ライブビューのフォーカス</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>複数のカメラで撮影</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>スクリプトを実行</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>シャッターボタンを押して離す</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>カメラを接続</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>カメラを切断</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>カメラを識別</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>カメラを検出</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>絞りを次の値へ</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>絞りを前の値へ</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>シャッタースピードを次の値へ</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>シャッタースピードを前の値へ</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>ISO を次の値へ</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>ISO を前の値へ</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>露出補正を次の値へ</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>露出補正を前の値へ</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>画質を次へ</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>画質を前へ</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>撮影モードを次へ</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>撮影モードを前へ</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>測光モードを次へ</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>測光モードを前へ</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>AF モードを次へ</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>AF モードを前へ</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>ドライブモードを次へ</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>ドライブモードを前へ</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>ホワイトバランスを次へ</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>ホワイトバランスを前へ</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>色温度を次の値へ</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>色温度を前の値へ</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>保存モードを次へ</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>保存モードを前へ</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>ミラーアップを次へ</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>ミラーアップを前へ</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>ピクセルシフトモードを次へ</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>ピクセルシフトモードを前へ</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>制御モードを次へ</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>制御モードを前へ</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>ピントを近くへ (小)</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>ピントを近くへ (中)</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>ピントを近くへ (大)</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>ピントを遠くへ (小)</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>ピントを遠くへ (中)</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>ピントを遠くへ (大)</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>写真を表示</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>写真をダウンロード</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>同じ名前で写真を撮り直す</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>写真を非表示にする</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>写真を再表示</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>バーコードを有効にする</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>全画面表示を切り替え</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>オプション画面を表示</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>バーコード欄へ移動</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>プレビュー画面を表示</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>ダッシュボード画面を表示</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>フィルムストリップ画面を表示</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>写真画面を表示</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>カメラ画面を表示</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>バーコード画面を表示</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>バックアップ画面を表示</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>ネットワーク画面を表示</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>カメラ操作画面を表示</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>スクリプト操作画面を表示</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>トリガー操作画面を表示</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>セッション画面を表示</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>プリセット画面を表示</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>ルーペ 1 画面を表示</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>ルーペ 2 画面を表示</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>ライブビュー 1 画面を表示</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>ライブビュー 2 画面を表示</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>ライブビュー 3 画面を表示</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>ライブビュー 4 画面を表示</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>ログ画面を表示</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>ライブビューのオーバーレイを表示</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>明るさを増強</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>写真の確認時間:</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>セッション名</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>固有タグ</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>カメラ名</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>カメラグループ</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>選択した写真を削除</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>すべての写真を削除</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>選択した写真を非表示にする</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>すべての写真を非表示にする</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>選択した写真を再表示</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>すべての写真を再表示</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>選択した写真をダウンロード</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>すべての写真をダウンロード</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>選択した写真を転送</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>すべての写真を転送</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>写真 %n 枚、%1 枚選択</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%nつ星</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>バッチ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>名前と場所</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>ノード</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>セッション番号</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>セッション名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>絞り</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>シャッタースピード</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加日時</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>保存済み</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>同じ名前で撮り直す</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示する</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>名前を再計算</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>バーコードを読み取る</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示にする</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>再表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>削除して巻き戻す</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップする</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>エディターで開く</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>評価を設定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (プレースホルダー)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>絞り:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>シャッタースピード:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>露出補正 +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>画質:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>測光モード:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>ホワイトバランス:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>色温度:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>フォーカスモード:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>ドライブモード:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>制御モード:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>ミラーアップ:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>ピクセルシフト:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>カメラのプリセットを削除</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>削除するカメラのプリセットを選択:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>新しい写真を自動表示</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>表示の背景色を選択</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>グリッドの色を選択</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>写真の情報を表示</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>白飛び・黒つぶれを強調表示</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>グリッド線を表示</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>写真のヒストグラムを表示</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>ライブビューのオーバーレイのオプション</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>画像からバーコードを読み取る</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>ライブビュー</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>ライブビュー: 確認 %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>ルーペ %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AFエリア</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>ライブビュー</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>スクリプト操作</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>自動実行</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>新しい写真を撮影するたびに現在のスクリプトを自動実行</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>スクリプトが読み込まれていません</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>スクリプトを開く</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python ファイル (*.py);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>実行中...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止中...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>時刻 (時:分:秒)</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>ダウンロードした写真を保存するフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>%1 へ移動中</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1 アップデート</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>バージョン: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 が利用できます (現在は v%3)。</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>リリースノートはありません。</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>ダウンロードするアップデートが選択されていません。</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>インストーラーはダウンロードされていません。</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>ここからはアップデートを開始できません。手動でインストールしてください: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>アップデート情報を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>アップデート情報を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>アップデートをダウンロードできませんでした: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>アップデートの署名を検証できませんでした: %1</translation>
    </message>
</context>
</TS>
