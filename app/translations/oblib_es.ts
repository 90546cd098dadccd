<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AddPresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Incluir los siguientes ajustes</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>¿Reemplazar el preajuste existente?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Añadir preajuste</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>DETENER vídeo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Velocidad de obturación:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Exposición ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Modo de programa:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Modo de medición:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Modo de enfoque:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Modo de disparo:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balance de blancos:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Temperatura de color:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Almacenamiento:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Bloqueo de espejo:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel shift:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Modo de control:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controles de cámara</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Cámara activa</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Una</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Varias</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Limitar al grupo:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Alimentación:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Temporizador bulb:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Ajustar el tiempo de exposición para la toma bulb</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Cámara desconectada&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Compruebe los cables USB y la alimentación de las cámaras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Se perdió la conexión con las siguientes cámaras.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>No volver a mostrar esta advertencia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Vaciar la carpeta de descargas&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Esto eliminará la carpeta de descargas de los nodos seleccionados.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Atención: esta operación no se puede deshacer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Permitir vaciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vaciar</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Resaltar las advertencias de las cámaras</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Opciones de superposición de la visión en directo</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostrar filtros</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nodo:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Eliminar fotos&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Atención: esta operación no se puede deshacer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Activar el botón Eliminar</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Eliminar archivos de la carpeta de descargas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Un error ha cerrado la aplicación</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Para obtener ayuda con este problema, contacte con soporte: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>La última versión está disponible en: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Incluya la siguiente información:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Examinar el registro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Mostrar la información de la foto</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Mostrar el histograma de la foto</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostrar filtros</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Tira de imágenes</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sesión:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Mostrar ocultas</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>En esta carpeta se guardan o se guardaron fotos (%1): las copias de seguridad no pueden ir allí.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Esta es la carpeta de copia de seguridad (%1): no se pueden guardar fotos en ella.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Formatear la tarjeta de memoria&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Esto formateará las tarjetas de memoria de las cámaras seleccionadas.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Atención: esta operación no se puede deshacer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Permitir formatear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Elija su idioma preferido:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Es necesario reiniciar para aplicar el nuevo idioma.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LiveviewWidget</name>
    <message>
        <source>Live View</source>
        <translation>Visión en directo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Activar la visión en directo de la cámara</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Activar el zoom de la visión en directo</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Enfocar más lejos (paso grande)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Enfocar más lejos (paso medio)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Enfocar más lejos (paso pequeño)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Enfocar más cerca (paso pequeño)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Enfocar más cerca (paso medio)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Enfocar más cerca (paso grande)</translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Restablecer espacio de trabajo</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>Acerca de APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Seleccionar apertura</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Seleccionar velocidad de obturación</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Seleccionar ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Seleccionar exposición</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Seleccionar calidad</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Seleccionar modo de medición</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Seleccionar balance de blancos</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Ejecutar script</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Cargar script personalizado ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Examinar fotos ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostrar el archivo de registro</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Toma con varias cámaras</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Minimizar en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Guardar espacio de trabajo ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Eliminar espacio de trabajo ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Descargar el generador de códigos QR</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>No volver a mostrar este aviso</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Seleccionar ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Editor externo</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Usar editor personalizado</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Usar editor predeterminado</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Comportamiento de la aplicación</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Cargar script automáticamente</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Iniciar minimizado en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Advertir del rendimiento de la lectura automática de códigos de barras</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Regla de nombres</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Nombre de archivo de la foto</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Expresión del nombre de archivo:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Esto determina el nombre de archivo de cada foto descargada. Puede incluir el separador de carpetas «/» para elegir también el nombre de la subcarpeta. Las letras entre corchetes se sustituyen automáticamente según las reglas siguientes. Cada letra puede ir seguida de un número que fija el ancho mínimo, por ejemplo [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nombre de sesión</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Número de sesión</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Etiqueta única</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Número de secuencia</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisegundos</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Tipo de foto (extensión)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Grupo de cámaras</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nombre de la cámara</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Nombre original de la foto</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Número de serie de la cámara</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Para más información, visite el sitio de documentación:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>API externa</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Activar la API externa</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Activar eventos de visión en directo</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Punto de publicación de eventos:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Punto de petición/respuesta del servidor:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validación</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Validación de nombres de archivo</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Activar la validación de nombres de archivo</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Expresión regular:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Esta expresión regular se usa para validar el nombre de archivo final de la foto. Si el nombre no coincide, se muestra un mensaje de error.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M y W eligen un ajuste de la cámara, T toma una foto, Z hace una toma con varias cámaras, F enfoca automáticamente y R ejecuta el script. Estas teclas no funcionan mientras escribe en un campo de texto.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Usar también los atajos antiguos de una tecla</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Restablecer los atajos a sus teclas predeterminadas</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Restablecer atajos</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Restablecer las opciones a sus valores predeterminados</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Restablecer opciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PhotoDBWidget</name>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Foto seleccionada</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Examinar ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>No hay fotos seleccionadas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostrar u ocultar columnas de la tabla</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Actualizar la información de la tabla</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostrar filtros</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Información de la foto</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Opciones de fotos</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Reproducir sonido</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Salir del salvapantallas</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Confirmar las eliminaciones</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Eliminar archivos del disco</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Metadatos de la foto</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Añadir metadatos a las fotos</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Escribir los atributos elegidos en los metadatos de cada foto</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sesión:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Mostrar ocultas</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Cargando fotos...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Restablecer el número de secuencia</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Al iniciar la aplicación</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Al cambiar de sesión</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Restablecer el número de lote</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Borrar campos de texto</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Rellenar desde el portapapeles</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nombre de sesión</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Etiqueta única</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Corrección de nombres de archivo</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Permitir espacios en el nombre de archivo</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Opciones de sesión</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>El número de lote no está sincronizado</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Número de lote:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Nombre de sesión:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Borrar nombre de sesión</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Pegar el contenido del portapapeles</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Número de sesión:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Número de secuencia:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Etiqueta única:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Borrar etiqueta única</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Código de barras:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Borrar código de barras</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Resincronizar el número de lote</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Seleccionar ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>No se puede escribir en la carpeta de descarga: las fotos se guardan en %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadida</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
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
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Velocidad USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Visión en directo</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. color</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Bloq. espejo</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorizado</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Índice de disparo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectadas</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Velocidad de envío</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Espacio en disco</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Uso de memoria</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Tiempo activo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nombre y ubicación</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Número de sesión</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nombre de sesión</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Velocidad de obturación</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturada</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Es imagen</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Guardada</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Suelto</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Pulsado a medias</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pulsado a fondo</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Disparo sincronizado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Enclavar</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Control de enclavamiento</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorizado</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Gran angular</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Controles de disparo</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Retardo entre disparos:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Índice:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Contactando con el servidor de actualizaciones. Espere...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Está al día</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Tiene la última versión de APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>Hay una nueva versión de APPNAME disponible.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Descargando la nueva versión. Puede tardar unos minutos.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Actualización lista para instalar</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>La actualización se ha descargado y verificado. APPNAME se cerrará y se iniciará el instalador.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Instalar ahora</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Primera línea.

Segunda línea.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>No volver a mostrar esta advertencia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Renombrar cámara</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Indique el nuevo nombre de la cámara:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Asignar grupo de cámara</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Indique el nuevo grupo de la cámara:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Asignar índice de disparo de cámara</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Indique el nuevo índice de disparo de la cámara:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Renombrar nodo</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Indique el nuevo nombre del nodo:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Añadir nodo</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Indique la dirección IP del nodo:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Renombrar foto</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Indique el nuevo nombre de la foto:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Advertencia de %1</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Esto eliminará la foto «%1» y todas las siguientes, y volverá al estado anterior a su toma.
¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>No se pudo cambiar el nombre de la foto. Su archivo y su nombre no han cambiado; el registro indica el motivo.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Velocidad de obturación</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Exposición +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. color</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Modo de disparo</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Modo de control</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Bloqueo de espejo</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>No se pudo añadir el preajuste de cámara</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Conecte primero una cámara para poder obtener los ajustes disponibles.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>No se pudo guardar el preajuste de cámara «%1»; los preajustes guardados antes no cambian.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Hacer copia de seguridad ahora</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Cancelar la copia de seguridad</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Examinar ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>No hay fotos con copia de seguridad</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Actualizar la información de la tabla</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Opciones de copia de seguridad</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Activar copia de seguridad automática</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Sobrescribir existentes</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Ubicación de la copia de seguridad</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Seleccionar ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 foto con copia de seguridad</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 fotos con copia de seguridad</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Carpeta de copia de seguridad</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>La ubicación de la copia de seguridad es un archivo, no una carpeta:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Seleccionar la carpeta para las copias de seguridad de fotos</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>No hay carpeta de copia de seguridad: elija una en las opciones de copia de seguridad</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>%1 con copia de seguridad, %2 pendientes, %3 con error</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Último fallo de copia de seguridad: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Códigos de barras</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Código de barras seleccionado</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>Generador de códigos QR</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>No hay códigos de barras seleccionados</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Mostrar ocultos</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostrar u ocultar columnas de la tabla</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Actualizar la información de la tabla</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Información del código de barras</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Opciones de códigos de barras</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Leer códigos de barras automáticamente</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Reproducir sonido tras la lectura</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Restringir el formato de código de barras:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Limitar a la cámara:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Ocultar los códigos de barras seleccionados</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Ocultar todos los códigos de barras</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Mostrar los códigos de barras seleccionados</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Mostrar todos los códigos de barras</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Eliminar los códigos de barras seleccionados</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Eliminar todos los códigos de barras</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n código de barras, %1 seleccionados</numerusform>
            <numerusform>%n códigos de barras, %1 seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>No se pudo iniciar el generador de códigos QR</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>No se encuentra el generador de códigos QR.
Compruebe que esté instalado.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Ver foto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Examinar fotos</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostrar el archivo de registro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Cámara seleccionada</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Relojes</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Añadir cámara de depuración</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>No hay cámaras seleccionadas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostrar u ocultar columnas de la tabla</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Actualizar la información de la tabla</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostrar filtros</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nodo:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Opciones de cámara</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Conectar cámaras automáticamente</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Sincronizar la hora automáticamente</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Importar fotos automáticamente</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Advertir de ajustes de cámara distintos</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Mostrar una ventana emergente al desconectarse una cámara</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Ajustes predeterminados de cámara</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Almacenamiento de la cámara:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Modo de control:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Modo de enfoque:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Comprobar los relojes de las cámaras</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Sincronizar con la hora local</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Formatear las cámaras seleccionadas</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Formatear todas las cámaras</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Importar fotos de las cámaras seleccionadas</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Importar fotos de todas las cámaras</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n cámara, %1 seleccionadas</numerusform>
            <numerusform>%n cámaras, %1 seleccionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODOS</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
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
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Velocidad USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Visión en directo</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. color</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Bloq. espejo</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorizado</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Índice de disparo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Renombrar nodo</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Asignar grupo</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Asignar índice de disparo</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Importar fotos</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Asignar orientación</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Aplicar preajuste</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Seleccionar en Controles de cámara</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Ver la última foto</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Confirme que realmente quiere vaciar los nodos seleccionados.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Mostrar fotos</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>TODOS</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentación</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n no entregó la última foto</numerusform>
            <numerusform>, %n no entregaron la última foto</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>VISIÓN EN DIRECTO</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>VISIÓN EN DIRECTO: REVISIÓN %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>SIN FOTO</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Esto eliminará TODAS las fotos.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Esto eliminará 1 foto.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Esto eliminará %1 fotos.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Aplicar la rotación EXIF de la foto</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Aplicar la rotación de los metadatos de la cámara</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>Error de %1</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>Un error ha cerrado %1</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>El archivo de registro no existe: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>El archivo de registro supera %1; siguen sus últimas líneas. El registro completo: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Modo de disposición:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Tamaño de miniaturas:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Mostrar detalles de la foto</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Confirme que realmente quiere formatear las tarjetas de memoria.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Examinar fotos</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostrar el archivo de registro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>La lectura automática de códigos de barras está activada</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>La lectura automática de códigos de barras alarga el tiempo que tardan las fotos en guardarse y mostrarse.

Se recomienda desactivar esta función si no es realmente necesaria.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Advertencia de %1</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>No se pudo abrir la API externa:
%1

Los clientes de la API no podrán conectar con este programa hasta que la dirección de la API esté libre o se cambie en las Opciones.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>No se pudo abrir la carpeta. Los archivos de registro están en:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Mostrar visión en directo de</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Cámara activa</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Enfocar la visión en directo con la rueda del ratón</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Mostrar el indicador de visión en directo</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Mostrar estadísticas de la visión en directo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Aplicar la rotación EXIF de la foto</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Aplicar la rotación de los metadatos de la cámara</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Imagen reflejada</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Aumentar el brillo</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Imagen superpuesta</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Mostrar superposición</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Seleccionar imagen superpuesta</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>ZONA AMPLIADA</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>SENSOR COMPLETO</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>ZONA AF</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>ENFOQUE</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostrar el archivo de registro</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Niveles de registro</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Historial de líneas:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Número máximo de líneas que se guardan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Reducir la ampliación</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Aumentar la ampliación</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Mostrar el nombre de la foto</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Mostrar información de la lupa</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>Acerca de %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Cambiar de espacio de trabajo</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Zona de acoplamiento</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Códigos de barras</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controles de cámara</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Controles de script</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Controles de disparo</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Tira de imágenes</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Lupa %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Visión en directo %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Advertencia de %1</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>La foto no superó la validación del nombre de archivo:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Seleccionar la carpeta de fotos simuladas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Guardar espacio de trabajo</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Indique el nombre del nuevo espacio de trabajo:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Eliminar espacio de trabajo</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Seleccione el espacio de trabajo que desea eliminar:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Activar la conexión de red</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Otros ordenadores de la red podrán controlar las cámaras de este ordenador y obtener sus fotos sin autenticación. Active esto solo en una red de confianza.

¿Activar la conexión de red?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Abrir la API externa a la red</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>La API externa escuchará en %1, accesible desde otros ordenadores. Aceptará entonces órdenes de la red sin autenticación: cualquiera que llegue a este ordenador podrá tomar fotos, eliminarlas y cambiar los ajustes. Active esto solo en una red de confianza.

¿Activar allí la API externa?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Nodo seleccionado</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Añadir nodo ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Cancelar transferencias</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>No hay nodos seleccionados</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Mostrar ausentes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostrar u ocultar columnas de la tabla</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Actualizar la información de la tabla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Nodos:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Cámaras:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Ancho de banda:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Transferencias:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Nodo local</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Recibir visión en directo</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Recibir la visión en directo de otros nodos de la red</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Activar la prioridad de red</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Dar prioridad a los mensajes de red frente a los eventos de la interfaz</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Modo de red:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Sincronizar fotos:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Activar la conexión de red</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Conectar/desconectar este nodo de la red</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Enviar difusiones de descubrimiento</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interfaz de red:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Modo de descubrimiento:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Grupo multicast:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Máx. transferencias:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Tamaño de transferencia:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Tiempo de espera del nodo:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Vaciar los nodos seleccionados</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Vaciar el nodo local</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Vaciar los nodos remotos</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Vaciar todos los nodos</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 conectados (%2 pendientes, %3 sin respuesta)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 conectadas (%2 disponibles, %3 perdidas)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/s (%2 de entrada, %3 de salida)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 pendientes (%2 activas)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n nodo, %1 seleccionados</numerusform>
            <numerusform>%n nodos, %1 seleccionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectadas</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Velocidad de envío</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Espacio en disco</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Uso de memoria</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Tiempo activo</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Quitar nodo</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Transferir registro</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Asignar modo de red</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>Opciones de %1</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Restablecer todas las opciones</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Esto restablecerá todas las opciones a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Seleccionar la carpeta donde guardar las fotos descargadas</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Seleccionar el editor externo</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>La expresión regular está vacía</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>La expresión regular es válida</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>La expresión regular no es válida</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 ya lo usa %2</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 es el atajo antiguo de %2. Desactive los atajos antiguos para usarlo.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 no funciona mientras escribe en un campo de texto, como el del código de barras.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Quitado, porque los atajos antiguos usan las mismas teclas: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Atajos restablecidos a sus valores predeterminados. Pulse Aplicar o Aceptar para conservarlos.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Ajuste de la cámara</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Enfoque de la visión en directo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Tomar fotos con varias cámaras</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Ejecutar script</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Pulsar y soltar el disparador</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Conectar cámara</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Desconectar cámara</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Identificar cámara</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Detectar cámaras</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Valor de apertura siguiente</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Valor de apertura anterior</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Velocidad de obturación siguiente</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Velocidad de obturación anterior</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Valor ISO siguiente</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Valor ISO anterior</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Compensación de exposición siguiente</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Compensación de exposición anterior</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Calidad de foto siguiente</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Calidad de foto anterior</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Modo de programa siguiente</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Modo de programa anterior</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Modo de medición siguiente</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Modo de medición anterior</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Modo de autoenfoque siguiente</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Modo de autoenfoque anterior</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Modo de disparo siguiente</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Modo de disparo anterior</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Balance de blancos siguiente</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Balance de blancos anterior</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Temperatura de color siguiente</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Temperatura de color anterior</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Modo de almacenamiento siguiente</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Modo de almacenamiento anterior</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Bloqueo de espejo siguiente</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Bloqueo de espejo anterior</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Modo pixel shift siguiente</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Modo pixel shift anterior</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Modo de control siguiente</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Modo de control anterior</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Enfocar más cerca, paso pequeño</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Enfocar más cerca, paso medio</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Enfocar más cerca, paso grande</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Enfocar más lejos, paso pequeño</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Enfocar más lejos, paso medio</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Enfocar más lejos, paso grande</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Ver foto</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Descargar foto</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Repetir la foto con el mismo nombre</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Ocultar foto</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Mostrar foto</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Activar código de barras</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Alternar pantalla completa</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Mostrar la ventana de opciones</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Ir al campo del código de barras</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Mostrar la ventana Vista previa</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Mostrar la ventana Panel</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Mostrar la ventana Tira de imágenes</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Mostrar la ventana Fotos</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Mostrar la ventana Cámaras</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Mostrar la ventana Códigos de barras</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Mostrar la ventana Copia de seguridad</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Mostrar la ventana Red</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Mostrar la ventana Controles de cámara</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Mostrar la ventana Controles de script</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Mostrar la ventana Controles de disparo</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Mostrar la ventana Sesión</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Mostrar la ventana Preajustes</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Mostrar la ventana Lupa 1</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Mostrar la ventana Lupa 2</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Mostrar la ventana Visión en directo 1</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Mostrar la ventana Visión en directo 2</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Mostrar la ventana Visión en directo 3</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Mostrar la ventana Visión en directo 4</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Mostrar la ventana Registro</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Mostrar la superposición de la visión en directo</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Aumentar el brillo</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Tiempo de revisión de fotos:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nombre de sesión</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Etiqueta única</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nombre de la cámara</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Grupo de cámaras</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Eliminar las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Eliminar todas las fotos</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Ocultar las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Ocultar todas las fotos</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Mostrar las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Mostrar todas las fotos</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Descargar las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Descargar todas las fotos</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Transferir las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Transferir todas las fotos</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n foto, %1 seleccionadas</numerusform>
            <numerusform>%n fotos, %1 seleccionadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n estrella</numerusform>
            <numerusform>%n estrellas</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODOS</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nombre y ubicación</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nodo</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Número de sesión</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nombre de sesión</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Velocidad de obturación</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturada</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadida</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Es imagen</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Guardada</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Repetir con el mismo nombre</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Recalcular el nombre</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Leer código de barras</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Eliminar y revertir</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Hacer copia de seguridad</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Asignar valoración</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (marcador de posición)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Apertura:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Velocidad de obturación:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Exposición +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Modo de medición:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balance de blancos:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Temperatura de color:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Modo de enfoque:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Modo de disparo:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Almacenamiento:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Modo de control:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Bloqueo de espejo:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel shift:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de cámara</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Eliminar preajuste de cámara</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Seleccione el preajuste de cámara que desea eliminar:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Ver automáticamente las fotos nuevas</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Elegir el color de fondo de la pantalla</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Elegir el color de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Mostrar la información de la foto</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Mostrar zonas recortadas de color</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Mostrar líneas de cuadrícula</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Mostrar el histograma de la foto</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Opciones de superposición de la visión en directo</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Leer el código de barras de la imagen</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>VISIÓN EN DIRECTO</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>VISIÓN EN DIRECTO: REVISIÓN %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LUPA %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>ZONA AF</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>VISIÓN EN DIRECTO</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>Controles de script</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Ejecución automática</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Ejecutar automáticamente el script actual al tomar una foto nueva</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>No hay ningún script cargado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Abrir script</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Archivos Python (*.py);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Ejecutando...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Hora en horas:minutos:segundos</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Seleccionar la carpeta donde guardar las fotos descargadas</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Moviendo a %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>Actualización de %1</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Versión: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 está disponible; usted tiene la v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>No hay notas de la versión.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>No hay ninguna actualización seleccionada para descargar.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>No se ha descargado ningún instalador.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>La actualización no se puede iniciar desde aquí; instálela a mano: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>No se pudo obtener la información de actualización: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>No se pudo leer la información de actualización: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>No se pudo descargar la actualización: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>No se pudo verificar la firma de la actualización: %1</translation>
    </message>
</context>
</TS>
