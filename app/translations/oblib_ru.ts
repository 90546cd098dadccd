<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>AddPresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Включить следующие параметры</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Заменить существующую предустановку?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Добавить предустановку</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>ОСТАНОВИТЬ видео</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Диафрагма:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Выдержка:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Экспокоррекция ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Режим экспозиции:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Режим замера:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Режим фокусировки:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Режим съёмки:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Баланс белого:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Цветовая температура:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Носитель:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Подъём зеркала:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Сдвиг пикселей:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Режим управления:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Активная камера</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одна</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Несколько</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Только группа:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Питание:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Таймер выдержки B:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Задать время экспозиции для выдержки B</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> с</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Камера отключена&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Проверьте USB-кабели и питание камер.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Потеряно соединение со следующими камерами.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Больше не показывать это предупреждение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Очистка папки загрузок&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Будет удалена папка загрузок на выбранных узлах.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Внимание: это действие необратимо.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Разрешить очистку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Выделять предупреждения камер</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Параметры наложения живого просмотра</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Показать фильтры</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Узел:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Сортировка:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратный порядок</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Удаление фото&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Внимание: это действие необратимо.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Текстовая метка</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Включить кнопку удаления</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Удалить файлы из папки загрузок</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Приложение закрылось из-за ошибки</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>За помощью по этой проблеме обращайтесь в поддержку: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>Последняя версия доступна по адресу: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Приложите следующие сведения:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Просмотр журнала</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Показать сведения о фото</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Показать гистограмму фото</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Показать фильтры</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Сеанс:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Показывать скрытые</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Серия:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Сортировка:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратный порядок</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>В эту папку сохраняются или сохранялись фотографии (%1): резервные копии туда помещать нельзя.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Это папка резервных копий (%1): сохранять в неё фотографии нельзя.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 не является папкой.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Форматирование карты памяти&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Будут отформатированы карты памяти выбранных камер.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Внимание: это действие необратимо.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Разрешить форматирование</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматировать</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Выберите язык:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Чтобы применить новый язык, нужен перезапуск.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>LiveviewWidget</name>
    <message>
        <source>Live View</source>
        <translation>Живой просмотр</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Включить живой просмотр камеры</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Включить увеличение живого просмотра</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Фокус дальше (большой шаг)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Фокус дальше (средний шаг)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Фокус дальше (малый шаг)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Фокус ближе (малый шаг)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Фокус ближе (средний шаг)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Фокус ближе (большой шаг)</translation>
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
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Сбросить рабочую область</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>О программе APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Выбрать диафрагму</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Выбрать выдержку</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Выбрать ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Выбрать экспокоррекцию</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Выбрать качество</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Выбрать режим замера</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Выбрать баланс белого</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Запустить сценарий</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Загрузить свой сценарий ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Просмотр фото ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Показать файл журнала</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Мультиснимок</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Свернуть в область уведомлений</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Сохранить рабочую область ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Удалить рабочую область ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Скачать генератор QR-кодов</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Сценарии</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Рабочая область</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Больше не показывать это уведомление</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Папка загрузок</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Выбрать ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Внешний редактор</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Свой редактор</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Редактор по умолчанию</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Поведение приложения</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Автоматически загружать сценарий</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверять обновления</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Запускать свёрнутым в область уведомлений</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Предупреждать о замедлении из-за автораспознавания штрихкодов</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Правила именования</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Имя файла фото</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Шаблон имени файла:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Предпросмотр:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Задаёт имя файла для каждого нового загруженного фото. Можно использовать разделитель папок «/», чтобы задать и имя подпапки. Буквы в квадратных скобках автоматически заменяются по следующим правилам. После каждой буквы можно указать число — минимальную ширину, например [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Имя сеанса</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Номер сеанса</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Уникальная метка</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Порядковый номер</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Миллисекунды</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Номер серии</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Тип фото (расширение)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Группа камер</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Имя камеры</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Исходное имя фото</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Серийный номер камеры</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Подробности — на сайте документации:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>Внешний API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Включить внешний API</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Включить события живого просмотра</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Конечная точка публикации событий:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Конечная точка сервера запросов и ответов:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Проверка имён файлов</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Включить проверку имён файлов</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Регулярное выражение:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Это регулярное выражение проверяет итоговое имя файла фото. Если имя не подходит, появится сообщение об ошибке.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M и W выбирают параметр камеры, T делает снимок, Z — мультиснимок, F — автофокус, R запускает сценарий. Эти клавиши не работают, пока вы вводите текст в поле.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Использовать также старые односимвольные сочетания</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Сбросить сочетания клавиш к значениям по умолчанию</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Сбросить сочетания клавиш</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Сбросить параметры к значениям по умолчанию</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Сбросить параметры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>PhotoDBWidget</name>
    <message>
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Выбранное фото</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Обзор ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Передать</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Фото не выбраны</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Показать или скрыть столбцы таблицы</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Обновить сведения в таблице</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Показать фильтры</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Сведения о фото</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Параметры фото</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Воспроизводить звук</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Отключать заставку экрана</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Подтверждать удаление</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Удалять файлы с диска</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Метаданные фото</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Добавлять метаданные в фото</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Записывать выбранные свойства в метаданные каждого фото</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Сеанс:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Показывать скрытые</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Серия:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Сортировка:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратный порядок</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Загрузка фотографий...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Программы (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Сбросить порядковый номер</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>При запуске приложения</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>При смене сеанса</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Сбросить номер серии</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Стереть текстовые поля</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Заполнять из буфера обмена</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Имя сеанса</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Уникальная метка</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Исправление имён файлов</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Разрешить пробелы в имени файла</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Параметры сеанса</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Номер серии не синхронизирован</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Номер серии:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Имя сеанса:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Стереть имя сеанса</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Номер сеанса:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Порядковый номер:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Уникальная метка:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Стереть уникальную метку</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Штрихкод:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Стереть штрихкод</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Синхронизировать номер серии</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Папка загрузок</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Выбрать ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Запись в папку загрузки невозможна: фотографии сохраняются в %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыто</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Узел</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Скорость USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Живой просмотр</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Эксп. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Замер</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>ББ</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Цв. темп.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Носитель</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Зеркало</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Сдвиг пикселей</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Моторизованный зум</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Индекс спуска</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Пропускная способность</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Место на диске</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Использование памяти</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Платформа</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Имя и расположение</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Номер сеанса</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Имя сеанса</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Снято</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Сохранено</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Кнопка спуска</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Отпущена</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Нажата наполовину</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Нажата полностью</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Нажать</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Синхронный спуск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Зафиксировать</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Отпустить</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Спуск</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Фиксация</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Моторизованный зум</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Широкий угол</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Теле</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Управление спуском</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Задержка между спусками:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Индекс:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Положение:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Соединение с сервером обновлений. Подождите...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Обновлений нет</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>У вас последняя версия APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>Доступна новая версия APPNAME.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Загрузка обновления</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Загружается новая версия. Это может занять несколько минут.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Обновление готово к установке</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>Обновление загружено и проверено. APPNAME закроется, и запустится установщик.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Установить сейчас</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Первая строка.

Вторая строка.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Больше не показывать это предупреждение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Переименовать камеру</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Укажите новое имя камеры:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Задать группу камеры</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Укажите новую группу камеры:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Задать индекс спуска камеры</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Укажите новый индекс спуска камеры:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Переименовать узел</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Укажите новое имя узла:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Добавить узел</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Укажите IP-адрес узла:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Переименовать фото</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Укажите новое имя фото:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Предупреждение %1</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Будут удалены фото «%1» и все последующие, а состояние откатится к моменту до их съёмки.
Продолжить?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Не удалось переименовать фотографию. Её файл и имя не изменились; причина указана в журнале.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Экспокоррекция +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Режим замера</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Цв. темп.</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Режим фокусировки</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Режим съёмки</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Носитель</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Режим управления</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Подъём зеркала</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Сдвиг пикселей</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Не удалось добавить предустановку камеры</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Сначала подключите камеру, чтобы получить доступные настройки.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Не удалось сохранить предустановку камеры «%1»; ранее сохранённые предустановки не изменены.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Создать копию сейчас</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Отменить резервное копирование</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Обзор ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Нет резервных копий фото</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Обновить сведения в таблице</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Параметры резервного копирования</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Включить автоматическое резервное копирование</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Перезаписывать существующие</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Место резервных копий</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Выбрать ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>Резервная копия: 1 фото</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>Резервных копий фото: %1</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Папка резервных копий</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>Место резервных копий — это файл, а не папка:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Выбрать папку для резервных копий фото</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Папка резервных копий не задана: выберите её в параметрах резервного копирования</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>Скопировано: %1, ожидает: %2, с ошибкой: %3</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Последняя ошибка резервного копирования: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Штрихкоды</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Выбранный штрихкод</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>Генератор QR-кодов</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Штрихкоды не выбраны</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Показывать скрытые</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Показать или скрыть столбцы таблицы</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Обновить сведения в таблице</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Сведения о штрихкоде</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Параметры штрихкодов</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Автоматически распознавать штрихкоды</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Воспроизводить звук после распознавания</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Ограничить формат штрихкода:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Только камера:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Скрыть выбранные штрихкоды</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Скрыть все штрихкоды</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Отменить скрытие выбранных штрихкодов</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Отменить скрытие всех штрихкодов</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Удалить выбранные штрихкоды</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Удалить все штрихкоды</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n штрихкод, выбрано %1</numerusform>
            <numerusform>%n штрихкода, выбрано %1</numerusform>
            <numerusform>%n штрихкодов, выбрано %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Не удалось запустить генератор QR-кодов</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>Генератор QR-кодов не найден.
Проверьте, установлен ли он.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыто</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Показать фото</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Отменить скрытие</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Просмотр фото</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Показать файл журнала</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Выбранная камера</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматировать</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Добавить отладочную камеру</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Камеры не выбраны</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Показать или скрыть столбцы таблицы</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Обновить сведения в таблице</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Показать фильтры</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Узел:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Параметры камер</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Автоматически подключать камеры</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Автоматически синхронизировать время</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Автоматически импортировать фото</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Предупреждать о различиях настроек камер</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Показывать окно при отключении камеры</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Настройки камер по умолчанию</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Носитель камеры:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Режим управления:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Режим фокусировки:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Проверить часы камер</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Синхронизировать с местным временем</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Форматировать выбранные камеры</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Форматировать все камеры</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Импортировать фото с выбранных камер</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Импортировать фото со всех камер</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n камера, выбрано %1</numerusform>
            <numerusform>%n камеры, выбрано %1</numerusform>
            <numerusform>%n камер, выбрано %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ВСЕ</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Узел</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Скорость USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Живой просмотр</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Эксп. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Замер</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>ББ</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Цв. темп.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Носитель</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Зеркало</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Сдвиг пикселей</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Моторизованный зум</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Индекс спуска</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный №</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Идентифицировать</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Переименовать узел</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Задать группу</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Задать индекс спуска</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Импорт фото</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Задать ориентацию</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Применить предустановку</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Выбрать в управлении камерой</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Показать последнее фото</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Подтвердите, что действительно хотите очистить выбранные узлы.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Показать фото</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>ВСЕ</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n не передала последний снимок</numerusform>
            <numerusform>, %n не передали последний снимок</numerusform>
            <numerusform>, %n не передали последний снимок</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>ЖИВОЙ ПРОСМОТР</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>ЖИВОЙ ПРОСМОТР: ПОКАЗ СНИМКА %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>НЕТ СНИМКА</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Будут удалены ВСЕ фото.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Будет удалено 1 фото.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Будет удалено фото: %1.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Применять поворот из EXIF фото</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Применять поворот из метаданных камеры</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>Ошибка %1</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>Программа %1 закрылась из-за ошибки</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Файл журнала не существует: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>Файл журнала больше %1; ниже его последние строки. Полный журнал: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Компоновка</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Режим компоновки:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Размер миниатюр:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Показывать подробности фото</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Подтвердите, что действительно хотите отформатировать карты памяти.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Просмотр фото</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Показать файл журнала</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>Автоматическое распознавание штрихкодов включено</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>Автоматическое распознавание штрихкодов увеличивает время сохранения и показа фото.

Если эта функция не особенно нужна, рекомендуется её отключить.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Предупреждение %1</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Не удалось открыть внешний API:
%1

Клиенты API не смогут подключиться к этой программе, пока адрес API не освободится или не будет изменён в параметрах.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Не удалось открыть папку. Файлы журнала находятся в:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Показывать живой просмотр с</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Активная камера</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Фокусировать живой просмотр колесом мыши</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Показывать индикатор живого просмотра</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Показывать статистику живого просмотра</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Применять поворот из EXIF фото</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Применять поворот из метаданных камеры</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Зеркальное отражение</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Повышение яркости</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Наложение изображения</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Показывать наложение</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Наложение сетки</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Выбрать изображение наложения</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>ОБЛАСТЬ УВЕЛИЧЕНИЯ</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>ВСЯ МАТРИЦА</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>ЗОНА АФ</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>ФОКУСИРОВКА</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Показать файл журнала</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Уровни журнала</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>История строк:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Максимальное число хранимых строк</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Уменьшить масштаб</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Увеличить масштаб</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Показывать имя фото</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Показывать сведения лупы</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>О программе %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Сменить рабочую область</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Область закрепления</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Штрихкоды</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Управление сценарием</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Управление спуском</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Лупа %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Живой просмотр %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Предупреждение %1</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>Фото не прошло проверку имени файла:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Выбрать папку с имитируемыми фото</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Сохранить рабочую область</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Укажите имя новой рабочей области:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Удалить рабочую область</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Выберите рабочую область для удаления:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Включить сетевое подключение</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Другие компьютеры в сети смогут без проверки подлинности управлять камерами этого компьютера и получать его фото. Включайте это только в доверенной сети.

Включить сетевое подключение?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Открыть внешний API для сети</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>Внешний API будет принимать подключения на %1, доступном с других компьютеров. Он будет выполнять команды из сети без проверки подлинности: любой, кто может связаться с этим компьютером, сможет снимать, удалять фото и менять настройки. Включайте это только в доверенной сети.

Включить внешний API по этому адресу?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Выбранный узел</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Добавить узел ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Отменить передачи</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Узлы не выбраны</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Показывать отсутствующие</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Показать или скрыть столбцы таблицы</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Обновить сведения в таблице</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Узлы:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Камеры:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Пропускная способность:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Передачи:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Локальный узел</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Принимать живой просмотр</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Принимать живой просмотр с других узлов сети</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Включить приоритет сети</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Обрабатывать сетевые сообщения раньше событий интерфейса</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Сетевой режим:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Синхронизация фото:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Включить сетевое подключение</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Подключить узел к сети или отключить от неё</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Рассылать широковещательные запросы обнаружения</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> МБ</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Интерфейс:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Режим обнаружения:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Группа многоадресной рассылки:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Макс. передач:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Размер передачи:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Тайм-аут узла:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Очистить выбранные узлы</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Очистить локальный узел</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Очистить удалённые узлы</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Очистить все узлы</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>Подключено: %1 (ожидают %2, не отвечают %3)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>Подключено: %1 (доступно %2, потеряно %3)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 МБ/с (вход %2, выход %3)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>Ожидают: %1 (выполняются %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n узел, выбрано %1</numerusform>
            <numerusform>%n узла, выбрано %1</numerusform>
            <numerusform>%n узлов, выбрано %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Пропускная способность</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Место на диске</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Использование памяти</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Платформа</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Время работы</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Переподключить</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Убрать узел</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Получить журнал</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Задать сетевой режим</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>Параметры %1</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Сбросить все параметры</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Все параметры будут сброшены к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Выбрать папку для сохранения загруженных фото</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Выбрать внешний редактор</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>Регулярное выражение пусто</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>Регулярное выражение верно</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>Регулярное выражение неверно</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 уже используется для «%2»</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 — старое сочетание клавиш для «%2». Чтобы использовать его, отключите старые сочетания.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 не работает, пока вы вводите текст в поле, например в поле штрихкода.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Убрано, так как старые сочетания используют те же клавиши: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Сочетания сброшены к значениям по умолчанию. Нажмите «Применить» или «ОК», чтобы сохранить их.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Параметр камеры</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Фокус живого просмотра</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Снять несколькими камерами</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Запустить сценарий</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Нажать и отпустить кнопку спуска</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Подключить камеру</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Отключить камеру</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Идентифицировать камеру</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Найти камеры</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Следующее значение диафрагмы</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Предыдущее значение диафрагмы</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Следующее значение выдержки</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Предыдущее значение выдержки</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Увеличить ISO</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Уменьшить ISO</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Увеличить экспокоррекцию</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Уменьшить экспокоррекцию</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Следующее качество</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Предыдущее качество</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Следующий режим экспозиции</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Предыдущий режим экспозиции</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Следующий режим замера</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Предыдущий режим замера</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Следующий режим автофокуса</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Предыдущий режим автофокуса</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Следующий режим съёмки</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Предыдущий режим съёмки</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Следующий баланс белого</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Предыдущий баланс белого</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Увеличить цветовую температуру</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Уменьшить цветовую температуру</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Следующий режим хранения</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Предыдущий режим хранения</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Следующий режим подъёма зеркала</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Предыдущий режим подъёма зеркала</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Следующий режим сдвига пикселей</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Предыдущий режим сдвига пикселей</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Следующий режим управления</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Предыдущий режим управления</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Фокус ближе, малый шаг</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Фокус ближе, средний шаг</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Фокус ближе, большой шаг</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Фокус дальше, малый шаг</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Фокус дальше, средний шаг</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Фокус дальше, большой шаг</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Показать фото</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Скачать фото</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Переснять фото с тем же именем</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Скрыть фото</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Отменить скрытие фото</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Активировать штрихкод</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Показать окно параметров</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Перейти к полю штрихкода</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Показать окно «Предпросмотр»</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Показать окно «Панель»</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Показать окно «Лента»</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Показать окно «Фото»</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Показать окно «Камеры»</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Показать окно «Штрихкоды»</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Показать окно «Резервное копирование»</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Показать окно «Сеть»</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Показать окно «Управление камерой»</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Показать окно «Управление сценарием»</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Показать окно «Управление спуском»</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Показать окно «Сеанс»</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Показать окно «Предустановки»</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Показать окно «Лупа 1»</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Показать окно «Лупа 2»</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Показать окно «Живой просмотр 1»</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Показать окно «Живой просмотр 2»</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Показать окно «Живой просмотр 3»</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Показать окно «Живой просмотр 4»</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Показать окно «Журнал»</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Показывать наложение живого просмотра</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Повышение яркости</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Время показа фото:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> с</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Имя сеанса</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Уникальная метка</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Имя камеры</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Группа камер</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Удалить выбранные фото</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Удалить все фото</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Скрыть выбранные фото</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Скрыть все фото</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Отменить скрытие выбранных фото</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Отменить скрытие всех фото</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Скачать выбранные фото</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Скачать все фото</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Передать выбранные фото</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Передать все фото</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n фото, выбрано %1</numerusform>
            <numerusform>%n фото, выбрано %1</numerusform>
            <numerusform>%n фото, выбрано %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n звезда</numerusform>
            <numerusform>%n звезды</numerusform>
            <numerusform>%n звёзд</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ВСЕ</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Имя и расположение</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Узел</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Номер сеанса</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Имя сеанса</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Снято</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыто</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Сохранено</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Передать</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Переснять с тем же именем</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Пересчитать имя</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Искать штрихкод</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Отменить скрытие</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Удалить и откатить</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Открыть в редакторе</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Задать оценку</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Стереть</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Стереть</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (заглушка)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Диафрагма:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Выдержка:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Экспокоррекция +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Режим замера:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Баланс белого:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Цветовая температура:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Режим фокусировки:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Режим съёмки:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Носитель:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Режим управления:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Подъём зеркала:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Сдвиг пикселей:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Удалить предустановку камеры</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Выберите предустановку камеры для удаления:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Автоматически показывать новые фото</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Наложение сетки</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Выбрать цвет фона</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Выбрать цвет сетки</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Показать сведения о фото</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Подсвечивать клиппинг цветов</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Показать линии сетки</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Показать гистограмму фото</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Параметры наложения живого просмотра</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Искать штрихкод на изображении</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>ЖИВОЙ ПРОСМОТР</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>ЖИВОЙ ПРОСМОТР: ПОКАЗ СНИМКА %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>ЛУПА %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>ЗОНА АФ</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>ЖИВОЙ ПРОСМОТР</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>Управление сценарием</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Автоматически запускать текущий сценарий при каждом новом снимке</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Сценарий не загружен</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Открыть сценарий</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Файлы Python (*.py);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Выполняется...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Остановка...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Время в формате часы:минуты:секунды</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Выбрать папку для сохранения загруженных фото</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Перемещение к %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>Обновление %1</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Версия: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>Доступна версия %1 v%2, у вас v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Примечаний к выпуску нет.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Обновление для загрузки не выбрано.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Установщик не загружен.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>Обновление нельзя запустить отсюда; установите его вручную: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Не удалось получить сведения об обновлении: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Не удалось прочитать сведения об обновлении: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Не удалось загрузить обновление: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Не удалось проверить подпись обновления: %1</translation>
    </message>
</context>
</TS>
