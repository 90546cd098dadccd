<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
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
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Inclure les réglages suivants</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Remplacer le préréglage existant ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Ajouter un préréglage</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>ARRÊTER la vidéo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Ouverture :</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Vitesse d&apos;obturation :</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO :</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Exposition ± :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Mode de prise de vue :</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Mode de mesure :</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Mode de mise au point :</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Mode d&apos;acquisition :</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balance des blancs :</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Température de couleur :</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Stockage :</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Verrouillage du miroir :</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel shift :</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Mode de contrôle :</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Commandes de l&apos;appareil</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Appareil actif</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Plusieurs</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Limiter au groupe :</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Déclencher</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Alimentation :</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Minuterie pose B :</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Régler le temps de pose en mode B</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Appareil déconnecté&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Vérifiez les câbles USB et l&apos;alimentation des appareils.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;La connexion aux appareils suivants a été perdue.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Ne plus afficher cet avertissement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Vider le dossier de téléchargement&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Cette opération supprime le dossier de téléchargement sur les nœuds sélectionnés.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Attention, cette opération est irréversible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Autoriser le vidage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vider</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Mettre en évidence les avertissements des appareils</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Options de superposition de la visée directe</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Afficher les filtres</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nœud :</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Trier :</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Supprimer des photos&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Attention, cette opération est irréversible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Activer le bouton Supprimer</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Supprimer les fichiers du dossier de téléchargement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Une erreur a provoqué la fermeture de l&apos;application</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Pour obtenir de l&apos;aide sur ce problème, contactez le support : &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>La dernière version est disponible sur : &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Veuillez joindre les informations suivantes :</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Parcourir le journal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Afficher les informations de la photo</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Afficher l&apos;histogramme de la photo</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Afficher les filtres</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Pellicule</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Session :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Afficher les masquées</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lot :</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Trier :</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>Des photos sont ou ont été enregistrées dans ce dossier (%1) : les sauvegardes ne peuvent pas y aller.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Ceci est le dossier de sauvegarde (%1) : les photos ne peuvent pas y être enregistrées.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Formater la carte mémoire&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Cette opération formate les cartes mémoire des appareils sélectionnés.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Attention, cette opération est irréversible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Autoriser le formatage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Choisissez votre langue :</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>Un redémarrage est nécessaire pour appliquer la nouvelle langue.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Visée directe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Activer la visée directe de l&apos;appareil</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Activer le zoom de la visée directe</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Mise au point plus loin (grand pas)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Mise au point plus loin (pas moyen)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Mise au point plus loin (petit pas)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Mise au point plus près (petit pas)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Mise au point plus près (pas moyen)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Mise au point plus près (grand pas)</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Réinitialiser l&apos;espace de travail</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>À propos d&apos;APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Choisir l&apos;ouverture</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Choisir la vitesse d&apos;obturation</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Choisir l&apos;ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Choisir l&apos;exposition</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Choisir la qualité</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Choisir le mode de mesure</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Choisir la balance des blancs</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Exécuter le script</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Charger un script personnalisé ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Parcourir les photos ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Afficher le fichier journal</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Prise multi-appareils</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Enregistrer l&apos;espace de travail ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Supprimer l&apos;espace de travail ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Télécharger le générateur de QR codes</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Ne plus afficher cet avis</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Choisir ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Éditeur externe</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Utiliser un éditeur personnalisé</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Utiliser l&apos;éditeur par défaut</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Comportement de l&apos;application</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Charger automatiquement le script</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Démarrer réduit dans la zone de notification</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Avertir des performances de la lecture automatique des codes-barres</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Règle de nommage</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Nom de fichier de la photo</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Modèle de nom de fichier :</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Ceci détermine le nom de fichier de chaque nouvelle photo téléchargée. Il peut contenir le séparateur de dossiers « / » pour choisir aussi le nom du sous-dossier. Les lettres entre crochets sont remplacées automatiquement selon les règles suivantes. Chaque lettre peut être suivie d&apos;un nombre fixant la largeur minimale, par exemple [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nom de session</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Numéro de session</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Étiquette unique</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Numéro de séquence</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondes</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Numéro de lot</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Type de photo (extension)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Groupe d&apos;appareils</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Nom d&apos;origine de la photo</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Numéro de série de l&apos;appareil</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Pour en savoir plus, consultez le site de documentation :</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>API externe</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Activer l&apos;API externe</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Activer les événements de visée directe</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Point de terminaison de publication des événements :</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Point de terminaison du serveur requête/réponse :</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Validation des noms de fichier</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Activer la validation des noms de fichier</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Expression régulière :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Cette expression régulière sert à valider le nom de fichier final de la photo. Si le nom ne correspond pas, un message d&apos;erreur s&apos;affiche.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M et W choisissent un réglage de l&apos;appareil, T prend une photo, Z une prise multi-appareils, F fait la mise au point automatique et R lance le script. Ces touches ne fonctionnent pas pendant la saisie dans un champ de texte.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Utiliser aussi les anciens raccourcis à une touche</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Rétablir les touches par défaut des raccourcis</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Réinitialiser les raccourcis</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Rétablir les valeurs par défaut des options</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Réinitialiser les options</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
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
        <translation>Photos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Photo sélectionnée</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Parcourir ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Aucune photo sélectionnée</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Afficher ou masquer des colonnes du tableau</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Actualiser les informations du tableau</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Afficher les filtres</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Infos de la photo</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Options des photos</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Émettre un son</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Quitter l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Confirmer les suppressions</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Supprimer les fichiers du disque</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Métadonnées de la photo</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Ajouter des métadonnées aux photos</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Écrire les attributs choisis dans les métadonnées de chaque photo</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Session :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Afficher les masquées</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lot :</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Trier :</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Chargement des photos...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Réinitialiser le numéro de séquence</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Au démarrage de l&apos;application</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Au changement de session</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Réinitialiser le numéro de lot</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Effacer les champs de texte</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Remplir depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nom de session</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Étiquette unique</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Correction des noms de fichier</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Autoriser les espaces dans le nom de fichier</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Options de session</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>Le numéro de lot n&apos;est pas synchronisé</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Numéro de lot :</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Nom de session :</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Effacer le nom de session</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Coller le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Numéro de session :</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Numéro de séquence :</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Étiquette unique :</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Effacer l&apos;étiquette unique</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Code-barres :</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Effacer le code-barres</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Resynchroniser le numéro de lot</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Choisir ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Impossible d’écrire dans le dossier de téléchargement : les photos sont enregistrées dans %1</translation>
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
        <translation>Photo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutée</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masquée</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Débit USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Visée directe</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturateur</translation>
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
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BdB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. couleur</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorisé</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Index de déclenchement</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectés</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Débit d&apos;envoi</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latence</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Espace disque</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Mémoire utilisée</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plateforme</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Temps de fonctionnement</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nom et emplacement</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Numéro de session</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nom de session</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Vitesse d&apos;obturation</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Prise de vue</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Est une image</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Est enregistrée</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Relâché</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>À mi-course</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>À fond</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Appuyer</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Déclenchement synchronisé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Enclencher</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencher</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorisé</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Grand-angle</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Télé</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Commandes de déclenchement</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Délai entre les déclenchements :</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Index :</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Connexion au serveur de mise à jour. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Vous avez la dernière version d&apos;APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>Une nouvelle version d&apos;APPNAME est disponible.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Téléchargement de la nouvelle version. Cela peut prendre quelques minutes.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Mise à jour prête à installer</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>La mise à jour a été téléchargée et vérifiée. APPNAME va se fermer et le programme d&apos;installation va démarrer.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Installer maintenant</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Première ligne.

Deuxième ligne.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Ne plus afficher cet avertissement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Renommer l&apos;appareil</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Nouveau nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Définir le groupe de l&apos;appareil</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Nouveau groupe de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Définir l&apos;index de déclenchement de l&apos;appareil</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Nouvel index de déclenchement de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Renommer le nœud</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Nouveau nom du nœud :</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Ajouter un nœud</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Adresse IP du nœud :</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Renommer la photo</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Nouveau nom de la photo :</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Avertissement de %1</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Cette opération supprime la photo « %1 » et toutes les photos suivantes, et revient à l&apos;état d&apos;avant leur prise.
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>La photo n’a pas pu être renommée. Son fichier et son nom sont inchangés ; le journal en donne la raison.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Vitesse d&apos;obturation</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Exposition +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. couleur</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Mode d&apos;acquisition</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Mode de contrôle</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Verrouillage du miroir</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Impossible d&apos;ajouter le préréglage d&apos;appareil</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Connectez d&apos;abord un appareil afin de récupérer les réglages disponibles.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Le préréglage d&apos;appareil « %1 » n&apos;a pas pu être enregistré ; les préréglages enregistrés auparavant sont inchangés.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Annuler la sauvegarde</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Parcourir ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Aucune photo sauvegardée</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Actualiser les informations du tableau</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Options de sauvegarde</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Activer la sauvegarde automatique</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Écraser les fichiers existants</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Emplacement de sauvegarde</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Choisir ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 photo sauvegardée</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 photos sauvegardées</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Dossier de sauvegarde</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>L&apos;emplacement de sauvegarde est un fichier, pas un dossier :
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Choisir le dossier de sauvegarde des photos</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Aucun dossier de sauvegarde défini : choisissez-en un dans les options de sauvegarde</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>%1 sauvegardées, %2 en attente, %3 en échec</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Dernier échec de sauvegarde : %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Codes-barres</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Code-barres sélectionné</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>Générateur de QR codes</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Aucun code-barres sélectionné</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Afficher les masqués</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Afficher ou masquer des colonnes du tableau</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Actualiser les informations du tableau</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Infos du code-barres</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Options des codes-barres</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Lire automatiquement les codes-barres</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Émettre un son après la lecture</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Restreindre le format de code-barres :</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Limiter à l&apos;appareil :</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Masquer les codes-barres sélectionnés</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Masquer tous les codes-barres</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Réafficher les codes-barres sélectionnés</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Réafficher tous les codes-barres</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Supprimer les codes-barres sélectionnés</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Supprimer tous les codes-barres</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n code-barres, %1 sélectionné(s)</numerusform>
            <numerusform>%n codes-barres, %1 sélectionné(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Impossible de lancer le générateur de QR codes</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>Générateur de QR codes introuvable.
Vérifiez qu&apos;il est bien installé.</translation>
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
        <translation>Photo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Voir la photo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Réafficher</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Parcourir les photos</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Afficher le fichier journal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Appareil sélectionné</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Horloges</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Ajouter un appareil de débogage</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Aucun appareil sélectionné</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Afficher ou masquer des colonnes du tableau</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Actualiser les informations du tableau</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Afficher les filtres</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nœud :</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Options des appareils</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Connecter automatiquement les appareils</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Synchroniser l&apos;heure automatiquement</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Importer automatiquement les photos</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Avertir des réglages d&apos;appareil discordants</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Afficher une fenêtre en cas de déconnexion d&apos;un appareil</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Réglages par défaut des appareils</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Stockage de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Mode de contrôle :</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Mode de mise au point :</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Vérifier les horloges des appareils</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Synchroniser sur l&apos;heure locale</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Formater les appareils sélectionnés</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Formater tous les appareils</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Importer les photos des appareils sélectionnés</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Importer les photos de tous les appareils</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n appareil, %1 sélectionné(s)</numerusform>
            <numerusform>%n appareils, %1 sélectionné(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUS</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Débit USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Visée directe</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturateur</translation>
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
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BdB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. couleur</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorisé</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Index de déclenchement</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Déclencher</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Renommer le nœud</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Définir le groupe</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Définir l&apos;index de déclenchement</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Importer des photos</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Définir l&apos;orientation</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Appliquer le préréglage</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Sélectionner dans les commandes de l&apos;appareil</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Voir la dernière photo</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Confirmez que vous voulez vraiment vider les nœuds sélectionnés.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Afficher les photos</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>TOUS</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentation</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n n’a pas livré la dernière photo</numerusform>
            <numerusform>, %n n’ont pas livré la dernière photo</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>VISÉE DIRECTE</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>VISÉE DIRECTE: REVUE %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>PAS DE PHOTO</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Cette opération supprime TOUTES les photos.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Cette opération supprime 1 photo.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Cette opération supprime %1 photos.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Appliquer la rotation EXIF de la photo</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Appliquer la rotation des métadonnées de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>Erreur de %1</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>Une erreur a provoqué la fermeture de %1</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>Le fichier journal n&apos;existe pas : </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>Le fichier journal dépasse %1 ; en voici les dernières lignes. Le journal complet : %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>Grille</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Disposition :</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Taille des vignettes :</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Afficher les détails de la photo</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Confirmez que vous voulez vraiment formater les cartes mémoire.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Parcourir les photos</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Afficher le fichier journal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>La lecture automatique des codes-barres est activée</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>La lecture automatique des codes-barres allonge le temps d&apos;enregistrement puis d&apos;affichage des photos.

Il est conseillé de désactiver cette fonction si elle n&apos;est pas vraiment nécessaire.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Avertissement de %1</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>L&apos;API externe n&apos;a pas pu être ouverte :
%1

Les clients de l&apos;API ne peuvent pas joindre ce programme tant que l&apos;adresse de l&apos;API n&apos;est pas libre ou modifiée dans les Options.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Le dossier n&apos;a pas pu être ouvert. Les fichiers journaux se trouvent dans :
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Afficher la visée directe de</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Appareil actif</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Faire la mise au point en visée directe avec la molette</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Afficher l&apos;indicateur de visée directe</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Afficher les statistiques de la visée directe</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Appliquer la rotation EXIF de la photo</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Appliquer la rotation des métadonnées de l&apos;appareil</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Image miroir</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Augmenter la luminosité</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Image superposée</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Afficher la superposition</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Choisir l&apos;image superposée</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>ZONE ZOOMÉE</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>CAPTEUR ENTIER</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>ZONE AF</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>MISE AU POINT</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Afficher le fichier journal</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Niveaux de journal</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Historique des lignes :</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Nombre maximal de lignes conservées</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Réduire le grossissement</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Augmenter le grossissement</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Afficher le nom de la photo</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Afficher les infos de la loupe</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>À propos de %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Changer d&apos;espace de travail</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Zone d&apos;ancrage</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Codes-barres</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Commandes de l&apos;appareil</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Commandes du script</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Commandes de déclenchement</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Pellicule</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Loupe %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Visée directe %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Avertissement de %1</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>La photo n&apos;a pas passé la validation du nom de fichier :
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Choisir le dossier des photos simulées</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Enregistrer l&apos;espace de travail</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Nom du nouvel espace de travail :</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Supprimer l&apos;espace de travail</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Espace de travail à supprimer :</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Activer la connexion réseau</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Les autres ordinateurs du réseau pourront, sans authentification, piloter les appareils de cet ordinateur et récupérer ses photos. N&apos;activez cette option que sur un réseau de confiance.

Activer la connexion réseau ?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Ouvrir l&apos;API externe au réseau</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>L&apos;API externe écoutera sur %1, que d&apos;autres ordinateurs peuvent joindre. Elle accepte alors les commandes du réseau sans authentification : toute personne qui joint cet ordinateur peut prendre des photos, en supprimer et modifier les réglages. N&apos;activez cette option que sur un réseau de confiance.

Activer l&apos;API externe à cette adresse ?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Nœud sélectionné</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Ajouter un nœud ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Annuler les transferts</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Aucun nœud sélectionné</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Afficher les absents</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Afficher ou masquer des colonnes du tableau</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Actualiser les informations du tableau</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Nœuds :</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Appareils :</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Bande passante :</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Transferts :</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Nœud local</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Recevoir la visée directe</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Recevoir la visée directe des autres nœuds du réseau</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Activer la priorité réseau</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Traiter les messages réseau en priorité sur les événements de l&apos;interface</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Mode réseau :</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Synchroniser les photos :</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Activer la connexion réseau</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Connecter/déconnecter ce nœud du réseau</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Envoyer des diffusions de découverte</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interface réseau :</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Mode de découverte :</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Groupe multicast :</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Transferts max. :</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Taille de transfert :</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Délai d&apos;attente des nœuds :</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Vider les nœuds sélectionnés</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Vider le nœud local</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Vider les nœuds distants</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Vider tous les nœuds</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 connectés (%2 en attente, %3 sans réponse)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 connectés (%2 disponibles, %3 perdus)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 Mo/s (%2 reçus, %3 envoyés)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 en attente (%2 actifs)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n nœud, %1 sélectionné(s)</numerusform>
            <numerusform>%n nœuds, %1 sélectionné(s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectés</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Débit d&apos;envoi</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latence</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Espace disque</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Mémoire utilisée</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plateforme</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Temps de fonctionnement</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Retirer le nœud</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Transférer le journal</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Définir le mode réseau</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>Options de %1</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Réinitialiser toutes les options</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Toutes les options vont reprendre leur valeur par défaut.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Choisir le dossier d&apos;enregistrement des photos téléchargées</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Choisir l&apos;éditeur externe</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>L&apos;expression régulière est vide</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>L&apos;expression régulière est valide</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>L&apos;expression régulière n&apos;est pas valide</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 est déjà utilisé par %2</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 est l&apos;ancien raccourci de %2. Désactivez les anciens raccourcis pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 ne fonctionne pas pendant la saisie dans un champ de texte, comme le champ du code-barres.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Retiré, car les anciens raccourcis utilisent les mêmes touches : %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Raccourcis rétablis par défaut. Appuyez sur Appliquer ou OK pour les conserver.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Réglage de l&apos;appareil</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Mise au point en visée directe</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Prendre des photos avec plusieurs appareils</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Exécuter le script</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Appuyer sur le déclencheur et le relâcher</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Connecter l&apos;appareil</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Déconnecter l&apos;appareil</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Identifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Détecter les appareils</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Ouverture suivante</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Ouverture précédente</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Vitesse d&apos;obturation suivante</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Vitesse d&apos;obturation précédente</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Augmenter l&apos;ISO</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Diminuer l&apos;ISO</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Augmenter la correction d&apos;exposition</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Diminuer la correction d&apos;exposition</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Qualité photo suivante</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Qualité photo précédente</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Mode de prise de vue suivant</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Mode de prise de vue précédent</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Mode de mesure suivant</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Mode de mesure précédent</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Mode autofocus suivant</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Mode autofocus précédent</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Mode d&apos;acquisition suivant</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Mode d&apos;acquisition précédent</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Balance des blancs suivante</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Balance des blancs précédente</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Augmenter la température de couleur</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Diminuer la température de couleur</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Mode de stockage suivant</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Mode de stockage précédent</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Verrouillage du miroir suivant</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Verrouillage du miroir précédent</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Mode pixel shift suivant</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Mode pixel shift précédent</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Mode de contrôle suivant</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Mode de contrôle précédent</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Mise au point plus près, petit pas</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Mise au point plus près, pas moyen</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Mise au point plus près, grand pas</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Mise au point plus loin, petit pas</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Mise au point plus loin, pas moyen</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Mise au point plus loin, grand pas</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Voir la photo</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Télécharger la photo</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Reprendre la photo sous le même nom</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Masquer la photo</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Réafficher la photo</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Activer le code-barres</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Activer/désactiver le plein écran</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Afficher la fenêtre des options</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Aller au champ du code-barres</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Afficher la fenêtre Aperçu</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Afficher la fenêtre Tableau de bord</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Afficher la fenêtre Pellicule</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Afficher la fenêtre Photos</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Afficher la fenêtre Appareils</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Afficher la fenêtre Codes-barres</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Afficher la fenêtre Sauvegarde</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Afficher la fenêtre Réseau</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Afficher la fenêtre Commandes de l&apos;appareil</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Afficher la fenêtre Commandes du script</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Afficher la fenêtre Commandes de déclenchement</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Afficher la fenêtre Session</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Afficher la fenêtre Préréglages</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Afficher la fenêtre Loupe 1</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Afficher la fenêtre Loupe 2</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Afficher la fenêtre Visée directe 1</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Afficher la fenêtre Visée directe 2</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Afficher la fenêtre Visée directe 3</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Afficher la fenêtre Visée directe 4</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Afficher la fenêtre Journal</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Afficher la superposition de la visée directe</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Augmenter la luminosité</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Durée d&apos;affichage des photos :</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nom de session</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Étiquette unique</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Groupe d&apos;appareils</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Supprimer les photos sélectionnées</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Supprimer toutes les photos</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Masquer les photos sélectionnées</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Masquer toutes les photos</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Réafficher les photos sélectionnées</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Réafficher toutes les photos</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Télécharger les photos sélectionnées</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Télécharger toutes les photos</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Transférer les photos sélectionnées</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Transférer toutes les photos</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n photo, %1 sélectionnée(s)</numerusform>
            <numerusform>%n photos, %1 sélectionnée(s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n étoile</numerusform>
            <numerusform>%n étoiles</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUS</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nom et emplacement</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Numéro de session</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nom de session</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Vitesse d&apos;obturation</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Prise de vue</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutée</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masquée</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>Est une image</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Est enregistrée</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Reprendre sous le même nom</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Recalculer le nom</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Rechercher un code-barres</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Réafficher</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Supprimer et revenir en arrière</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Ouvrir dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Définir la note</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (espace réservé)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Ouverture :</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Vitesse d&apos;obturation :</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO :</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Exposition +/- :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Mode de mesure :</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balance des blancs :</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Température de couleur :</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Mode de mise au point :</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Mode d&apos;acquisition :</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Stockage :</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Mode de contrôle :</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Verrouillage du miroir :</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel shift :</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Réglages de l&apos;appareil</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Supprimer un préréglage d&apos;appareil</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Préréglage d&apos;appareil à supprimer :</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Afficher automatiquement les nouvelles photos</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Choisir la couleur du fond d&apos;affichage</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Choisir la couleur de la grille</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Afficher les informations de la photo</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Afficher les zones d&apos;écrêtage</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Afficher les lignes de grille</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Afficher l&apos;histogramme de la photo</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Options de superposition de la visée directe</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Rechercher un code-barres dans l&apos;image</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>VISÉE DIRECTE</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>VISÉE DIRECTE: REVUE %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LOUPE %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>ZONE AF</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>VISÉE DIRECTE</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>Commandes du script</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Exécution automatique</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Exécuter automatiquement le script actuel à chaque nouvelle photo</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Aucun script chargé</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Ouvrir un script</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Fichiers Python (*.py);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Temps en heures:minutes:secondes</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Choisir le dossier d&apos;enregistrement des photos téléchargées</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Déplacement vers %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>Mise à jour de %1</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Version : v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 est disponible, vous avez la v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Aucune note de version.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Aucune mise à jour n&apos;est sélectionnée pour le téléchargement.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Aucun programme d&apos;installation n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>La mise à jour ne peut pas être lancée d&apos;ici ; installez-la à la main : %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Impossible d&apos;obtenir les informations de mise à jour : %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Impossible de lire les informations de mise à jour : %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Impossible de télécharger la mise à jour : %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>La signature de la mise à jour n&apos;a pas pu être vérifiée : %1</translation>
    </message>
</context>
</TS>
