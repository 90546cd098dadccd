<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>AddPresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>包含以下设置</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>要替换现有预设吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>添加预设</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>光圈：</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>快门速度：</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO：</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>曝光补偿 ±：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>画质：</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>拍摄模式：</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>测光模式：</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>对焦模式：</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>驱动模式：</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>白平衡：</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>色温：</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>存储：</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>反光镜预升：</translation>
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
        <translation>相机控制</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>当前相机</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单台</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多台</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>限定组：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>电源：</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>B 门定时：</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>设置 B 门拍摄的曝光时间</translation>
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
        <translation>&lt;p align=&quot;center&quot;&gt;相机已断开&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;请检查 USB 线缆和相机电源。&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;与以下相机的连接已丢失。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>不再显示此警告</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;清理下载文件夹&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;这将删除所选节点上的下载文件夹。&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;警告：此操作无法撤销。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>允许清理操作</translation>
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
        <translation>表单</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>突出显示相机警告</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>实时取景叠加选项</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>显示筛选器</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组：</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>节点：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>排序：</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>倒序</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;删除照片&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;警告：此操作无法撤销。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>启用删除按钮</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>从下载文件夹删除文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>应用程序因错误而关闭</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>如需此问题的支持，请联系：&lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>最新版本可从此处获取：&lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>请附上以下信息：</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>浏览日志</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>显示照片信息</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>显示照片直方图</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>显示筛选器</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>胶片条</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>相机：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组：</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>会话：</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>显示隐藏项</translation>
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
        <translation>倒序</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>照片正在或曾经保存到此文件夹（%1）：备份不能放在这里。</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>这是备份文件夹（%1）：照片不能保存到其中。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是文件夹。</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;格式化存储卡&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;这将格式化所选相机中的存储卡。&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;警告：此操作无法撤销。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>允许格式化操作</translation>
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
        <translation>语言</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>请选择您的首选语言：</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>需要重新启动才能应用新语言。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LiveviewWidget</name>
    <message>
        <source>Live View</source>
        <translation>实时取景</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>启用相机实时取景</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>启用实时取景放大</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>向远移动焦点 (大幅)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>向远移动焦点 (中幅)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>向远移动焦点 (小幅)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>向近移动焦点 (小幅)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>向近移动焦点 (中幅)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>向近移动焦点 (大幅)</translation>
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
        <translation>选项</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>重置工作区</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>关于 APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>选择光圈</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>选择快门速度</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>选择 ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>选择曝光补偿</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>选择画质</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>选择测光模式</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>选择白平衡</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>加载自定义脚本 ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>浏览照片 ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>打开日志文件位置</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>多机拍摄</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>保存工作区 ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>删除工作区 ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>下载二维码生成器</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>工作区</translation>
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
        <translation>消息</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>不再显示此通知</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>选择 ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>外部编辑器</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>使用自定义编辑器</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>使用默认编辑器</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>应用程序行为</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>自动加载脚本</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>启动时最小化到系统托盘</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>显示自动扫描条码性能警告</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>命名规则</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>照片文件名</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>文件名表达式：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>此处控制每张新下载照片的文件名。可以包含目录分隔符“/”以控制子文件夹名称。方括号中的字母会按以下规则自动替换。每个字母后还可以跟一个数字来设置最小宽度，例如 [S4]。</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>会话名称</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>会话编号</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>唯一标签</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>批次号</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>照片类型 (扩展名)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>相机组</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>相机名称</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>原始照片名称</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>相机序列号</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>更多信息请访问文档网站：</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>外部 API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>启用外部 API</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>启用实时取景事件</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>事件发布端点：</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>请求/应答服务器端点：</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>文件名校验</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>启用文件名校验</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>正则表达式：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>此正则表达式用于校验最终的照片文件名。如果文件名不匹配，将弹出错误提示。</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A、S、I、E、Q、M 和 W 选择相机设置，T 拍照，Z 多机拍摄，F 自动对焦，R 运行脚本。在文本框中输入时这些键不起作用。</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>同时使用旧的单键快捷键</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>将快捷键重置为默认按键</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>重置快捷键</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>将选项重置为默认值</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>重置选项</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>选项</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>所选照片</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>浏览 ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>未选择照片</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>显示或隐藏表格列</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>刷新表格中的信息</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>显示筛选器</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>照片信息</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>照片选项</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>唤醒屏幕保护</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>删除前确认</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>从磁盘删除文件</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>照片元数据</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>向照片添加元数据</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>将所选照片属性写入每张照片的元数据</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>相机：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组：</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>会话：</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>显示隐藏项</translation>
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
        <translation>倒序</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>正在加载照片...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>程序 (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>重置序号</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>应用程序启动时</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>会话更改时</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>重置批次号</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>清除文本框</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>从剪贴板自动填写</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>会话名称</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>唯一标签</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>文件名修正</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>允许文件名中有空格</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>会话选项</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>批次号不同步</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>批次号：</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>会话名称：</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>清除会话名称</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>粘贴剪贴板内容</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>会话编号：</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>序号：</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>唯一标签：</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>清除唯一标签</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>条码：</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>清除条码</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>重新同步批次号</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>选择 ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>无法写入下载文件夹：照片将保存在 %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>添加时间</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隐藏</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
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
        <translation>实时取景</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快门</translation>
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
        <translation>画质</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>拍摄模式</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>测光</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>反光镜预升</translation>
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
        <translation>电动变焦</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>存储卡</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>触发编号</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>发送速率</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>磁盘空间</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>内存占用</translation>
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
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>名称和位置</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>会话编号</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>会话名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>快门速度</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>是否为图像</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>是否已保存</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>快门按钮</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>松开</translation>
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
        <translation>同步触发</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>释放</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>锁定控制</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>电动变焦</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>广角</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>长焦</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>触发控制</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>触发间隔延迟：</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>编号：</translation>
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
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>正在连接更新服务器，请稍候...</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>APPNAME 有新版本可用。</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>正在下载新版本，可能需要几分钟。</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>更新已准备好安装</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>更新已下载并验证。APPNAME 将退出并启动安装程序。</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>立即安装</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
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
        <translation>不再显示此警告</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>重命名相机</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>请输入相机的新名称：</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>设置相机组</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>请输入相机的新组：</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>设置相机触发编号</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>请输入相机的新触发编号：</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>重命名节点</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>请输入节点的新名称：</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>添加节点</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>请输入节点的 IP 地址：</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>重命名照片</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>请输入照片的新名称：</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 警告</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>这将删除照片“%1”及其后的所有照片，并回退到拍摄它们之前的状态。
确定要继续吗？</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>无法重命名照片。其文件和名称均未更改；原因见日志。</translation>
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
        <translation>快门速度</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>曝光补偿 +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>测光模式</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>对焦模式</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>驱动模式</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>控制模式</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>反光镜预升</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>像素偏移</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>无法添加相机预设</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>请先连接相机，以便读取可用的相机设置。</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>无法保存相机预设“%1”；之前保存的预设保持不变。</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>立即备份</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>取消备份</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>浏览 ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>没有已备份的照片</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>刷新表格中的信息</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>备份选项</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>启用自动备份</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>覆盖现有文件</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>备份位置</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>选择 ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>已备份 1 张照片</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>已备份 %1 张照片</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>备份文件夹</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>备份位置是文件而不是文件夹：
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>选择用于备份照片的文件夹</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>未设置备份文件夹：请在备份选项中选择一个</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>已备份 %1，等待中 %2，失败 %3</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>上次备份失败：%1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>所选条码</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>二维码生成器</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>未选择条码</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>显示隐藏项</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>显示或隐藏表格列</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>刷新表格中的信息</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>条码信息</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>条码选项</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>自动扫描条码</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>扫描后播放声音</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>限定条码格式：</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>限定相机：</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>隐藏所选条码</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>隐藏所有条码</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>取消隐藏所选条码</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>取消隐藏所有条码</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>删除所选条码</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>删除所有条码</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n 个条码，已选 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>无法启动二维码生成器</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>找不到二维码生成器。
请检查是否已安装。</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>添加时间</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隐藏</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>查看照片</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>取消隐藏</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>浏览照片</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>打开日志文件位置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>所选相机</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>添加调试相机</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>未选择相机</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>显示或隐藏表格列</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>刷新表格中的信息</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>显示筛选器</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组：</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>节点：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>相机选项</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>自动连接相机</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>自动同步时间</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>自动导入照片</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>相机设置不一致时显示警告</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>相机断开时显示弹出窗口</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>默认相机设置</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>相机存储：</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>控制模式：</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>对焦模式：</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>检查相机时钟</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>同步到本地时间</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>格式化所选相机</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>格式化所有相机</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>从所选相机导入照片</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>从所有相机导入照片</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n 台相机，已选 %1 台</numerusform>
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
        <translation>状态</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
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
        <translation>实时取景</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快门</translation>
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
        <translation>画质</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>拍摄模式</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>测光</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>反光镜预升</translation>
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
        <translation>电动变焦</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>存储卡</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>触发编号</translation>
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
        <translation>状态</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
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
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>重命名节点</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>设置组</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>设置触发编号</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>导入照片</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>设置方向</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>应用预设</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>在相机控制中选择</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>查看最新照片</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>请确认您确实要清理所选节点。</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>显示照片</translation>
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
        <translation>电源</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>，%n 台未传回最后一张照片</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>实时取景</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>实时取景：回看 %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>无照片</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>这将删除所有照片。</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>这将删除 1 张照片。</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>这将删除 %1 张照片。</translation>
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
        <translation>应用照片 EXIF 中的旋转</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>应用相机元数据中的旋转</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1 错误</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>%1 因错误而关闭</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>日志文件不存在： </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>日志文件大于 %1，以下是最后几行。完整日志：%2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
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
        <translation>网格</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>布局模式：</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>缩略图大小：</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>显示照片详情</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>请确认您确实要格式化存储卡。</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>浏览照片</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>打开日志文件位置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>已开启自动扫描条码</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>自动扫描条码会延长照片保存和显示所需的时间。

除非确实需要，建议关闭此功能。</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 警告</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>无法打开外部 API：
%1

在 API 地址空闲或在选项中更改之前，API 客户端无法连接到本程序。</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>无法打开该文件夹。日志文件位于：
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>实时取景来源</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>当前相机</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>用鼠标滚轮对实时取景对焦</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>显示实时取景指示器</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>显示实时取景统计</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>应用照片 EXIF 中的旋转</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>应用相机元数据中的旋转</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>提高亮度</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>图像叠加</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>显示叠加</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>网格叠加</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>选择叠加图像</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>放大区域</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>全传感器</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF 区域</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>对焦</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>打开日志文件位置</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>日志级别</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>历史行数：</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>保存的最大行数</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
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
        <translation>界面</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>显示照片名称</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>显示放大镜信息</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>关于 %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>切换工作区</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>停靠区域</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>仪表板</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>相机控制</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>脚本控制</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>触发控制</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>胶片条</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>放大镜 %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>实时取景 %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 警告</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>照片未通过文件名校验：
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>选择模拟照片所在的文件夹</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>保存工作区</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>请输入新工作区的名称：</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>删除工作区</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>选择要删除的工作区：</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>启用网络连接</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>网络上的其他计算机将能够无需认证地控制本机的相机并获取其照片。请仅在可信的网络中启用。

要启用网络连接吗？</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>向网络开放外部 API</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>外部 API 将在 %1 上监听，其他计算机可以访问该地址。它会无需认证地接受网络命令：任何能访问本机的人都可以拍照、删除照片和更改设置。请仅在可信的网络中启用。

要在该地址启用外部 API 吗？</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>所选节点</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>添加节点 ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>取消传输</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>未选择节点</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>显示未连接的节点</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>显示或隐藏表格列</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>刷新表格中的信息</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>节点：</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>相机：</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>带宽：</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>传输：</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>本地节点</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>接收实时取景</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>接收其他网络节点的实时取景</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>启用网络优先处理</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>优先处理网络消息而不是界面事件</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>网络模式：</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>同步照片：</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>启用网络连接</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>将此节点连接到网络/从网络断开</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>发送发现广播</translation>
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
        <translation>网络接口：</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>发现模式：</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>组播组：</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>最大传输数：</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>传输大小：</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>节点超时：</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>清理所选节点</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>清理本地节点</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>清理远程节点</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>清理所有节点</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>已连接 %1 个 (等待中 %2，无响应 %3)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>已连接 %1 台 (可用 %2，丢失 %3)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/秒 (接收 %2，发送 %3)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>等待中 %1 个 (进行中 %2 个)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n 个节点，已选 %1 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>发送速率</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>磁盘空间</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>内存占用</translation>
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
        <translation>时钟</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>运行时间</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>移除节点</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>传输日志</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>设置网络模式</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1 选项</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>重置所有选项</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>这将把所有选项重置为默认值。</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>选择保存下载照片的文件夹</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>选择外部编辑器</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>正则表达式为空</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>正则表达式有效</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>正则表达式无效</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 已被 %2 使用</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 是 %2 的旧快捷键。要使用它，请关闭旧快捷键。</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>在文本框 (例如条码框) 中输入时，%1 不起作用。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>已移除，因为旧快捷键使用了相同的键：%1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>快捷键已重置为默认值。按“应用”或“确定”以保留。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>实时取景对焦</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>多台相机拍照</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>按下并松开快门按钮</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>连接相机</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>断开相机</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>识别相机</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>检测相机</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>下一个光圈值</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>上一个光圈值</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>下一个快门速度</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>上一个快门速度</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>下一个 ISO 值</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>上一个 ISO 值</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>下一个曝光补偿值</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>上一个曝光补偿值</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>下一个照片画质</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>上一个照片画质</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>下一个拍摄模式</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>上一个拍摄模式</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>下一个测光模式</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>上一个测光模式</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>下一个自动对焦模式</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>上一个自动对焦模式</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>下一个驱动模式</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>上一个驱动模式</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>下一个白平衡</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>上一个白平衡</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>下一个色温值</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>上一个色温值</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>下一个存储模式</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>上一个存储模式</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>下一个反光镜预升设置</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>上一个反光镜预升设置</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>下一个像素偏移模式</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>上一个像素偏移模式</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>下一个控制模式</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>上一个控制模式</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>向近对焦，小步</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>向近对焦，中步</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>向近对焦，大步</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>向远对焦，小步</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>向远对焦，中步</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>向远对焦，大步</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>查看照片</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>下载照片</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>以相同名称重拍照片</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>隐藏照片</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>取消隐藏照片</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>激活条码</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>显示选项窗口</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>转到条码框</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>显示预览窗口</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>显示仪表板窗口</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>显示胶片条窗口</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>显示照片窗口</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>显示相机窗口</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>显示条码窗口</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>显示备份窗口</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>显示网络窗口</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>显示相机控制窗口</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>显示脚本控制窗口</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>显示触发控制窗口</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>显示会话窗口</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>显示预设窗口</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>显示放大镜 1 窗口</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>显示放大镜 2 窗口</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>显示实时取景 1 窗口</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>显示实时取景 2 窗口</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>显示实时取景 3 窗口</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>显示实时取景 4 窗口</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>显示日志窗口</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>显示实时取景叠加</translation>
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
        <translation>照片查看时间：</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>会话名称</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>唯一标签</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>相机名称</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>相机组</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>删除所选照片</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>删除所有照片</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>隐藏所选照片</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>隐藏所有照片</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>取消隐藏所选照片</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>取消隐藏所有照片</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>下载所选照片</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>下载所有照片</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>传输所选照片</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>传输所有照片</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n 张照片，已选 %1 张</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n 颗星</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>无</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>名称和位置</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>会话编号</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>会话名称</translation>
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
        <translation>快门速度</translation>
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
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>添加时间</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隐藏</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>是否为图像</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>是否已保存</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>以相同名称重拍</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>重新计算名称</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>扫描条码</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>取消隐藏</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>删除并回退</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>在编辑器中打开</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>设置评分</translation>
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
        <translation>%1 (占位符)</translation>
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
        <translation>快门速度：</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO：</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>曝光补偿 +/-：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>画质：</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>测光模式：</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>白平衡：</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>色温：</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>对焦模式：</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>驱动模式：</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>存储：</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>控制模式：</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>反光镜预升：</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>像素偏移：</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>删除相机预设</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>选择要删除的相机预设：</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>自动查看新照片</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>网格叠加</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>颜色：</translation>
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
        <translation>选择显示背景颜色</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>选择网格颜色</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>显示照片信息</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>显示色彩溢出标示</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>显示网格线</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>显示照片直方图</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>实时取景叠加选项</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>扫描图像中的条码</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>实时取景</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>实时取景：回看 %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>放大镜 %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF 区域</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>实时取景</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>脚本控制</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>自动运行</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>拍摄新照片时自动运行当前脚本</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>未加载脚本</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>打开脚本</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python 文件 (*.py);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>正在运行...</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>时间 (时:分:秒)</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>选择保存下载照片的文件夹</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>正在移动到 %1</translation>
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
        <translation>%1 v%2 已发布，您当前是 v%3。</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>没有发行说明。</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>当前没有选择要下载的更新。</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>尚未下载安装程序。</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>无法从此处启动更新，请手动安装：%1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>无法获取更新信息：%1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>无法读取更新信息：%1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>无法下载更新：%1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>无法验证更新签名：%1</translation>
    </message>
</context>
</TS>
