// The program's texts: why the update runner did not install a data package
// (the Downloads folder, the package and its place in the signed update list,
// the archive it unpacks, the crane data folder it replaces).
#include "text/program_text_rows.h"

namespace veltrano::program_text_rows {

namespace {

// Holds the sentences the update runner shows when it refuses, stops or fails to finish installing
// a data package, each in English, French, German, Spanish, Italian and Portuguese. A row ties one
// ProgramTextId to its six texts, and the place of a text in the inner braces alone says which
// language it is. The table is a compile-time constant, its length is checked against
// kInstallRowCount during the build, and InstallRows hands it out as a read-only view. Nothing
// here picks a language or fills in the %1, %2 and %3 markers; that is left to the code that takes
// the rows.
constexpr Row kRows[] = {
    {ProgramTextId::UnpackQuotedName, {"\"%1\"", "« %1 »", "„%1“", "«%1»", "«%1»", "“%1”"}},
    {ProgramTextId::UnpackDiskFull,
     {"The disk is full while writing %1; nothing was installed and the crane data folder is as "
      "it was.",
      "Impossible d'écrire %1 : le disque est plein ; rien n'a été installé et le dossier des "
      "données de grues est tel qu'il était.",
      "Schreiben fehlgeschlagen (%1): Der Datenträger ist voll; es wurde nichts installiert, "
      "und der Krandatenordner ist unverändert.",
      "No se puede escribir %1: el disco está lleno; no se instaló nada y la carpeta de datos "
      "de grúas sigue como estaba.",
      "Impossibile scrivere %1: il disco è pieno; non è stato installato nulla e la cartella dei "
      "dati delle gru è com'era.",
      "Não é possível gravar %1: o disco está cheio; nada foi instalado e a pasta de dados de "
      "guindastes está como estava."}},
    {ProgramTextId::UnpackWriteFailed,
     {"Writing %1 failed: %2.", "Impossible d'écrire %1 : %2.",
      "Schreiben fehlgeschlagen (%1): %2.", "No se puede escribir %1: %2.",
      "Impossibile scrivere %1: %2.", "Não é possível gravar %1: %2."}},
    {ProgramTextId::UnpackFolderOf,
     {"the folder of \"%1\"", "le dossier de « %1 »", "Ordner von „%1“", "la carpeta de «%1»",
      "la cartella di «%1»", "a pasta de “%1”"}},
    {ProgramTextId::UnpackedPackage,
     {"the unpacked package", "le paquet décompressé", "entpacktes Paket",
      "el paquete desempaquetado", "il pacchetto estratto", "o pacote desempacotado"}},
    {ProgramTextId::UnpackDataFolder,
     {"the crane data folder", "le dossier des données de grues", "Krandatenordner",
      "la carpeta de datos de grúas", "la cartella dei dati delle gru",
      "a pasta de dados de guindastes"}},
    {ProgramTextId::UnpackDataFolderCopy,
     {"a copy of the crane data folder", "une copie du dossier des données de grues",
      "Kopie des Krandatenordners", "una copia de la carpeta de datos de grúas",
      "una copia della cartella dei dati delle gru", "uma cópia da pasta de dados de guindastes"}},
    {ProgramTextId::ArchiveEntryWithoutName,
     {"The archive holds an entry without a name.", "L'archive contient une entrée sans nom.",
      "Das Archiv enthält einen Eintrag ohne Namen.",
      "El archivo comprimido contiene una entrada sin nombre.",
      "L'archivio contiene una voce senza nome.",
      "O arquivo compactado contém uma entrada sem nome."}},
    {ProgramTextId::ArchiveAbsoluteName,
     {"The archive holds the absolute name \"%1\"; nothing was installed.",
      "L'archive contient le nom absolu « %1 » ; rien n'a été installé.",
      "Das Archiv enthält den absoluten Namen „%1“; es wurde nichts installiert.",
      "El archivo comprimido contiene el nombre absoluto «%1»; no se instaló nada.",
      "L'archivio contiene il nome assoluto «%1»; non è stato installato nulla.",
      "O arquivo compactado contém o nome absoluto “%1”; nada foi instalado."}},
    {ProgramTextId::ArchiveNameLeavesFolder,
     {"The archive holds the name \"%1\", which leads out of the data folder; nothing was "
      "installed.",
      "L'archive contient le nom « %1 », qui sort du dossier des données ; rien n'a été "
      "installé.",
      "Das Archiv enthält den Namen „%1“, der aus dem Datenordner hinausführt; es wurde nichts "
      "installiert.",
      "El archivo comprimido contiene el nombre «%1», que sale de la carpeta de datos; no se "
      "instaló nada.",
      "L'archivio contiene il nome «%1», che esce dalla cartella dei dati; non è stato "
      "installato nulla.",
      "O arquivo compactado contém o nome “%1”, que sai da pasta de dados; nada foi "
      "instalado."}},
    {ProgramTextId::ArchiveNameThroughLink,
     {"The archive name \"%1\" passes through a link or a file; nothing was installed.",
      "Le nom « %1 » de l'archive passe par un lien ou un fichier ; rien n'a été installé.",
      "Der Archivname „%1“ führt über eine Verknüpfung oder eine Datei; es wurde nichts "
      "installiert.",
      "El nombre «%1» del archivo comprimido pasa por un enlace o un archivo; no se instaló "
      "nada.",
      "Il nome «%1» dell'archivio passa per un collegamento o un file; non è stato installato "
      "nulla.",
      "O nome “%1” do arquivo compactado passa por um link ou um arquivo; nada foi "
      "instalado."}},
    {ProgramTextId::DataFolderCopyNotOpened,
     {"The copy of the crane data folder cannot be opened.",
      "La copie du dossier des données de grues ne peut pas être ouverte.",
      "Die Kopie des Krandatenordners kann nicht geöffnet werden.",
      "No se puede abrir la copia de la carpeta de datos de grúas.",
      "Non è possibile aprire la copia della cartella dei dati delle gru.",
      "Não é possível abrir a cópia da pasta de dados de guindastes."}},
    {ProgramTextId::PackageOutOfMemory,
     {"Out of memory while opening the package.", "Mémoire insuffisante à l'ouverture du paquet.",
      "Nicht genug Speicher beim Öffnen des Pakets.", "Memoria insuficiente al abrir el paquete.",
      "Memoria insufficiente durante l'apertura del pacchetto.",
      "Memória insuficiente ao abrir o pacote."}},
    {ProgramTextId::PackageNotTarXz,
     {"The package is damaged, cut short or not a .tar.xz archive",
      "Le paquet est endommagé, tronqué ou n'est pas une archive .tar.xz",
      "Das Paket ist beschädigt, unvollständig oder kein .tar.xz-Archiv",
      "El paquete está dañado, cortado o no es un archivo .tar.xz",
      "Il pacchetto è danneggiato, troncato o non è un archivio .tar.xz",
      "O pacote está danificado, truncado ou não é um arquivo .tar.xz"}},
    {ProgramTextId::PackageArchiveDamaged,
     {"The package archive is damaged or cut short",
      "L'archive du paquet est endommagée ou tronquée",
      "Das Archiv des Pakets ist beschädigt oder unvollständig",
      "El archivo comprimido del paquete está dañado o cortado",
      "L'archivio del pacchetto è danneggiato o troncato",
      "O arquivo compactado do pacote está danificado ou truncado"}},
    {ProgramTextId::PackageTooManyEntries,
     {"The package holds more entries than a data package may.",
      "Le paquet contient plus d'entrées qu'un paquet de données ne peut en contenir.",
      "Das Paket enthält mehr Einträge, als ein Datenpaket haben darf.",
      "El paquete contiene más entradas de las que puede tener un paquete de datos.",
      "Il pacchetto contiene più voci di quante ne possa avere un pacchetto di dati.",
      "O pacote contém mais entradas do que um pacote de dados pode ter."}},
    {ProgramTextId::InstallationStopped,
     {"The installation was stopped; the crane data folder is as it was.",
      "L'installation a été arrêtée ; le dossier des données de grues est tel qu'il était.",
      "Die Installation wurde abgebrochen; der Krandatenordner ist unverändert.",
      "La instalación se detuvo; la carpeta de datos de grúas sigue como estaba.",
      "L'installazione è stata interrotta; la cartella dei dati delle gru è com'era.",
      "A instalação foi interrompida; a pasta de dados de guindastes está como estava."}},
    {ProgramTextId::NothingInstalledBecause,
     {"%1: %2; nothing was installed.", "%1 : %2 ; rien n'a été installé.",
      "%1: %2; es wurde nichts installiert.", "%1: %2; no se instaló nada.",
      "%1: %2; non è stato installato nulla.", "%1: %2; nada foi instalado."}},
    {ProgramTextId::NothingInstalled,
     {"%1; nothing was installed.", "%1 ; rien n'a été installé.",
      "%1; es wurde nichts installiert.", "%1; no se instaló nada.",
      "%1; non è stato installato nulla.", "%1; nada foi instalado."}},
    {ProgramTextId::ArchiveHoldsLink,
     {"The archive holds the link \"%1\"; a data package holds only files and folders.",
      "L'archive contient le lien « %1 » ; un paquet de données ne contient que des fichiers et "
      "des dossiers.",
      "Das Archiv enthält die Verknüpfung „%1“; ein Datenpaket enthält nur Dateien und Ordner.",
      "El archivo comprimido contiene el enlace «%1»; un paquete de datos solo contiene "
      "archivos y carpetas.",
      "L'archivio contiene il collegamento «%1»; un pacchetto di dati contiene solo file e "
      "cartelle.",
      "O arquivo compactado contém o link “%1”; um pacote de dados contém só arquivos e "
      "pastas."}},
    {ProgramTextId::ArchiveHoldsSpecial,
     {"The archive holds \"%1\", a device or special file; a data package holds only files and "
      "folders.",
      "L'archive contient « %1 », un périphérique ou un fichier spécial ; un paquet de données "
      "ne contient que des fichiers et des dossiers.",
      "Das Archiv enthält „%1“, ein Gerät oder eine Spezialdatei; ein Datenpaket enthält nur "
      "Dateien und Ordner.",
      "El archivo comprimido contiene «%1», un dispositivo o archivo especial; un paquete de "
      "datos solo contiene archivos y carpetas.",
      "L'archivio contiene «%1», un dispositivo o un file speciale; un pacchetto di dati "
      "contiene solo file e cartelle.",
      "O arquivo compactado contém “%1”, um dispositivo ou arquivo especial; um pacote de dados "
      "contém só arquivos e pastas."}},
    {ProgramTextId::ArchiveFileWithoutName,
     {"The archive holds a file without a name.", "L'archive contient un fichier sans nom.",
      "Das Archiv enthält eine Datei ohne Namen.",
      "El archivo comprimido contiene un archivo sin nombre.",
      "L'archivio contiene un file senza nome.",
      "O arquivo compactado contém um arquivo sem nome."}},
    {ProgramTextId::ArchiveHoldsTwice,
     {"The archive holds \"%1\" twice; nothing was installed.",
      "L'archive contient « %1 » deux fois ; rien n'a été installé.",
      "Das Archiv enthält „%1“ zweimal; es wurde nichts installiert.",
      "El archivo comprimido contiene «%1» dos veces; no se instaló nada.",
      "L'archivio contiene «%1» due volte; non è stato installato nulla.",
      "O arquivo compactado contém “%1” duas vezes; nada foi instalado."}},
    {ProgramTextId::ArchiveFolderNotMade,
     {"The folder \"%1\" of the archive cannot be made over what is there.",
      "Le dossier « %1 » de l'archive ne peut pas être créé à la place de ce qui s'y trouve.",
      "Der Ordner „%1“ des Archivs kann nicht über dem Vorhandenen angelegt werden.",
      "La carpeta «%1» del archivo comprimido no se puede crear sobre lo que ya hay.",
      "La cartella «%1» dell'archivio non può essere creata sopra ciò che c'è.",
      "A pasta “%1” do arquivo compactado não pode ser criada sobre o que já existe."}},
    {ProgramTextId::ArchiveFileTooLarge,
     {"The file \"%1\" of the archive is larger than a data file may be.",
      "Le fichier « %1 » de l'archive est plus grand qu'un fichier de données ne peut l'être.",
      "Die Datei „%1“ des Archivs ist größer, als eine Datendatei sein darf.",
      "El archivo «%1» del archivo comprimido es mayor de lo que puede ser un archivo de datos.",
      "Il file «%1» dell'archivio è più grande di quanto possa essere un file di dati.",
      "O arquivo “%1” do arquivo compactado é maior do que um arquivo de dados pode ser."}},
    {ProgramTextId::ArchiveFileOverFolder,
     {"The file \"%1\" of the archive would replace a folder.",
      "Le fichier « %1 » de l'archive remplacerait un dossier.",
      "Die Datei „%1“ des Archivs würde einen Ordner ersetzen.",
      "El archivo «%1» del archivo comprimido reemplazaría una carpeta.",
      "Il file «%1» dell'archivio sostituirebbe una cartella.",
      "O arquivo “%1” do arquivo compactado substituiria uma pasta."}},
    {ProgramTextId::DataFileNotReplaced,
     {"\"%1\" cannot be replaced in the crane data folder: %2 (is the data folder read-only?).",
      "« %1 » ne peut pas être remplacé dans le dossier des données de grues : %2 (le dossier "
      "des données est-il en lecture seule ?).",
      "„%1“ kann im Krandatenordner nicht ersetzt werden: %2 (ist der Datenordner "
      "schreibgeschützt?).",
      "«%1» no se puede reemplazar en la carpeta de datos de grúas: %2 (¿la carpeta de datos es "
      "de solo lectura?).",
      "«%1» non può essere sostituito nella cartella dei dati delle gru: %2 (la cartella dei "
      "dati è di sola lettura?).",
      "“%1” não pode ser substituído na pasta de dados de guindastes: %2 (a pasta de dados é "
      "somente leitura?)."}},
    {ProgramTextId::PackageFileDamaged,
     {"The file \"%1\" in the package is damaged or cut short",
      "Le fichier « %1 » du paquet est endommagé ou tronqué",
      "Die Datei „%1“ im Paket ist beschädigt oder unvollständig",
      "El archivo «%1» del paquete está dañado o cortado",
      "Il file «%1» nel pacchetto è danneggiato o troncato",
      "O arquivo “%1” do pacote está danificado ou truncado"}},
    {ProgramTextId::ArchiveFileRunsPast,
     {"The file \"%1\" of the archive runs past its size.",
      "Le fichier « %1 » de l'archive dépasse sa taille.",
      "Die Datei „%1“ des Archivs ist länger als ihre Größe.",
      "El archivo «%1» del archivo comprimido supera su tamaño.",
      "Il file «%1» dell'archivio supera la sua dimensione.",
      "O arquivo “%1” do arquivo compactado ultrapassa seu tamanho."}},
    {ProgramTextId::PackageUnpacksTooMuch,
     {"The package unpacks to more than a data package may hold.",
      "Le paquet se décompresse en plus qu'un paquet de données ne peut contenir.",
      "Das Paket entpackt mehr, als ein Datenpaket enthalten darf.",
      "El paquete se desempaqueta en más de lo que puede contener un paquete de datos.",
      "Il pacchetto si estrae in più di quanto possa contenere un pacchetto di dati.",
      "O pacote se desempacota em mais do que um pacote de dados pode conter."}},
    {ProgramTextId::PackageFileCutShort,
     {"The file \"%1\" in the package is cut short.", "Le fichier « %1 » du paquet est tronqué.",
      "Die Datei „%1“ im Paket ist unvollständig.", "El archivo «%1» del paquete está cortado.",
      "Il file «%1» nel pacchetto è troncato.", "O arquivo “%1” do pacote está truncado."}},
    {ProgramTextId::NewDataNotInPlace,
     {"The new crane data could not be put in place, and the old data waits in \"%1\"; the next "
      "run of the updater puts it back.",
      "Les nouvelles données de grues n'ont pas pu être mises en place et les anciennes données "
      "attendent dans « %1 » ; la prochaine exécution du programme de mise à jour les remet en "
      "place.",
      "Die neuen Krandaten konnten nicht an ihren Platz gebracht werden, und die alten Daten "
      "warten in „%1“; der nächste Lauf des Aktualisierungsprogramms stellt sie wieder her.",
      "Los nuevos datos de grúas no se pudieron poner en su sitio y los datos antiguos esperan "
      "en «%1»; la próxima ejecución del actualizador los restituye.",
      "Non è stato possibile mettere al loro posto i nuovi dati delle gru e i vecchi dati "
      "attendono in «%1»; la prossima esecuzione del programma di aggiornamento li rimette a "
      "posto.",
      "Não foi possível colocar os novos dados de guindastes no lugar, e os dados antigos "
      "aguardam em “%1”; a próxima execução do atualizador os restaura."}},
    {ProgramTextId::DataFolderNotThere,
     {"The crane data folder \"%1\" is not there.",
      "Le dossier des données de grues « %1 » est introuvable.",
      "Der Krandatenordner „%1“ ist nicht vorhanden.", "La carpeta de datos de grúas «%1» no está.",
      "La cartella dei dati delle gru «%1» non c'è.",
      "A pasta de dados de guindastes “%1” não está lá."}},
    {ProgramTextId::DataFolderReadOnly,
     {"The crane data folder \"%1\" is read-only (or its parent folder is); nothing was "
      "installed.",
      "Le dossier des données de grues « %1 » est en lecture seule (ou son dossier parent "
      "l'est) ; rien n'a été installé.",
      "Der Krandatenordner „%1“ ist schreibgeschützt (oder sein übergeordneter Ordner); es "
      "wurde nichts installiert.",
      "La carpeta de datos de grúas «%1» es de solo lectura (o lo es su carpeta superior); no "
      "se instaló nada.",
      "La cartella dei dati delle gru «%1» è di sola lettura (o lo è la cartella superiore); "
      "non è stato installato nulla.",
      "A pasta de dados de guindastes “%1” é somente leitura (ou a pasta acima dela é); nada "
      "foi instalado."}},
    {ProgramTextId::DataFolderNotCopied,
     {"The crane data folder cannot be copied to \"%1\": %2.",
      "Le dossier des données de grues ne peut pas être copié vers « %1 » : %2.",
      "Der Krandatenordner kann nicht nach „%1“ kopiert werden: %2.",
      "La carpeta de datos de grúas no se puede copiar a «%1»: %2.",
      "La cartella dei dati delle gru non può essere copiata in «%1»: %2.",
      "A pasta de dados de guindastes não pode ser copiada para “%1”: %2."}},
    {ProgramTextId::RunnerWithoutDataFolder,
     {"No crane data folder is set (%1); start the lift planner once and choose it.",
      "Aucun dossier des données de grues n'est défini (%1) ; démarrez une fois le programme de "
      "planification de levage et choisissez-le.",
      "Es ist kein Krandatenordner eingestellt (%1); starten Sie einmal die Hubplanung und "
      "wählen Sie ihn.",
      "No hay ninguna carpeta de datos de grúas definida (%1); inicie una vez el planificador "
      "de izado y elíjala.",
      "Non è impostata alcuna cartella dei dati delle gru (%1); avviare una volta il programma "
      "di pianificazione del sollevamento e sceglierla.",
      "Nenhuma pasta de dados de guindastes está definida (%1); inicie uma vez o planejador de "
      "içamento e escolha-a."}},
    {ProgramTextId::UpdateListComma,
     {"Line %1 of the update list holds a comma: \"%2\".",
      "La ligne %1 de la liste des mises à jour contient une virgule : « %2 ».",
      "Zeile %1 der Aktualisierungsliste enthält ein Komma: „%2“.",
      "La línea %1 de la lista de actualizaciones contiene una coma: «%2».",
      "La riga %1 dell'elenco degli aggiornamenti contiene una virgola: «%2».",
      "A linha %1 da lista de atualizações contém uma vírgula: “%2”."}},
    {ProgramTextId::SignedListBesideDownloads,
     {"The signed update list beside the downloads: %1",
      "La liste signée des mises à jour à côté des téléchargements : %1",
      "Die signierte Aktualisierungsliste neben den Downloads: %1",
      "La lista firmada de actualizaciones junto a las descargas: %1",
      "L'elenco firmato degli aggiornamenti accanto ai download: %1",
      "A lista assinada de atualizações ao lado dos downloads: %1"}},
    {ProgramTextId::PackageNotNewer,
     {"\"%1\" is version %2, not above the installed data version %3.",
      "« %1 » est la version %2, qui n'est pas au-dessus de la version des données installée "
      "%3.",
      "„%1“ ist Version %2, nicht höher als die installierte Datenversion %3.",
      "«%1» es la versión %2, que no es superior a la versión de datos instalada %3.",
      "«%1» è la versione %2, non superiore alla versione dei dati installata %3.",
      "“%1” é a versão %2, que não é superior à versão de dados instalada %3."}},
    {ProgramTextId::VersionNotRecorded,
     {"\"%1\" was installed, but its version could not be recorded: %2",
      "« %1 » a été installé, mais sa version n'a pas pu être enregistrée : %2",
      "„%1“ wurde installiert, aber seine Version konnte nicht vermerkt werden: %2",
      "«%1» se instaló, pero no se pudo registrar su versión: %2",
      "«%1» è stato installato, ma non è stato possibile registrarne la versione: %2",
      "“%1” foi instalado, mas não foi possível registrar sua versão: %2"}},
    {ProgramTextId::PackageFileUnreadable,
     {"\"%1\" cannot be read: %2.", "« %1 » ne peut pas être lu : %2.",
      "„%1“ kann nicht gelesen werden: %2.", "No se puede leer «%1»: %2.",
      "Non è possibile leggere «%1»: %2.", "Não é possível ler “%1”: %2."}},
    {ProgramTextId::PackageFileTooLarge,
     {"\"%1\" is larger than it may be.", "« %1 » est plus grand qu'il ne peut l'être.",
      "„%1“ ist größer, als es sein darf.", "«%1» es mayor de lo que puede ser.",
      "«%1» è più grande di quanto possa essere.", "“%1” é maior do que pode ser."}},
    {ProgramTextId::ListEntryIsPath,
     {"The list entry \"%1\" is a path; only the name of a file in the Downloads folder is "
      "taken.",
      "L'entrée de liste « %1 » est un chemin ; seul le nom d'un fichier du dossier Downloads "
      "est accepté.",
      "Der Listeneintrag „%1“ ist ein Pfad; nur der Name einer Datei im Ordner Downloads wird "
      "angenommen.",
      "La entrada de la lista «%1» es una ruta; solo se acepta el nombre de un archivo de la "
      "carpeta Downloads.",
      "La voce dell'elenco «%1» è un percorso; si accetta solo il nome di un file della "
      "cartella Downloads.",
      "A entrada da lista “%1” é um caminho; só é aceito o nome de um arquivo da pasta "
      "Downloads."}},
    {ProgramTextId::ListEntryIsProgram,
     {"The list entry \"%1\" is a program package; program updates come through the system's "
      "package manager and are never run from here.",
      "L'entrée de liste « %1 » est un paquet de programme ; les mises à jour du programme "
      "passent par le gestionnaire de paquets du système et ne sont jamais lancées d'ici.",
      "Der Listeneintrag „%1“ ist ein Programmpaket; Programmaktualisierungen kommen über die "
      "Paketverwaltung des Systems und werden nie von hier ausgeführt.",
      "La entrada de la lista «%1» es un paquete de programa; las actualizaciones del programa "
      "llegan por el gestor de paquetes del sistema y nunca se ejecutan desde aquí.",
      "La voce dell'elenco «%1» è un pacchetto di programma; gli aggiornamenti del programma "
      "arrivano dal gestore di pacchetti del sistema e non vengono mai eseguiti da qui.",
      "A entrada da lista “%1” é um pacote de programa; as atualizações do programa vêm pelo "
      "gerenciador de pacotes do sistema e nunca são executadas daqui."}},
    {ProgramTextId::ListEntryNotDataPackage,
     {"The list entry \"%1\" is not a data package (DATA_<version>_<hundredths>.tar.xz).",
      "L'entrée de liste « %1 » n'est pas un paquet de données "
      "(DATA_<version>_<centièmes>.tar.xz).",
      "Der Listeneintrag „%1“ ist kein Datenpaket (DATA_<Version>_<Hundertstel>.tar.xz).",
      "La entrada de la lista «%1» no es un paquete de datos (DATA_<versión>_<centésimas>.tar.xz).",
      "La voce dell'elenco «%1» non è un pacchetto di dati (DATA_<versione>_<centesimi>.tar.xz).",
      "A entrada da lista “%1” não é um pacote de dados (DATA_<versão>_<centésimos>.tar.xz)."}},
    {ProgramTextId::ListEntryWithoutVersion,
     {"The list entry \"%1\" gives no version like DATA_4_45.tar.xz in its name.",
      "L'entrée de liste « %1 » ne donne pas de version comme DATA_4_45.tar.xz dans son nom.",
      "Der Listeneintrag „%1“ nennt in seinem Namen keine Version wie DATA_4_45.tar.xz.",
      "La entrada de la lista «%1» no da ninguna versión como DATA_4_45.tar.xz en su nombre.",
      "La voce dell'elenco «%1» non indica una versione come DATA_4_45.tar.xz nel suo nome.",
      "A entrada da lista “%1” não dá uma versão como DATA_4_45.tar.xz em seu nome."}},
    {ProgramTextId::DownloadsFolderNotOpened,
     {"The Downloads folder \"%1\" cannot be opened: %2.",
      "Le dossier Downloads « %1 » ne peut pas être ouvert : %2.",
      "Der Ordner Downloads „%1“ kann nicht geöffnet werden: %2.",
      "No se puede abrir la carpeta Downloads «%1»: %2.",
      "Non è possibile aprire la cartella Downloads «%1»: %2.",
      "Não é possível abrir a pasta Downloads “%1”: %2."}},
    {ProgramTextId::DownloadsNotAFolder,
     {"\"%1\" is not a folder.", "« %1 » n'est pas un dossier.", "„%1“ ist kein Ordner.",
      "«%1» no es una carpeta.", "«%1» non è una cartella.", "“%1” não é uma pasta."}},
    {ProgramTextId::DownloadsFolderNotPrivateToUser,
     {"The Downloads folder \"%1\" is not private to this user; nothing in it is installed.",
      "Le dossier Downloads « %1 » n'est pas privé pour cet utilisateur ; rien de ce qu'il "
      "contient n'est installé.",
      "Der Ordner Downloads „%1“ ist nicht privat für diesen Benutzer; nichts darin wird "
      "installiert.",
      "La carpeta Downloads «%1» no es privada de este usuario; no se instala nada de lo que "
      "contiene.",
      "La cartella Downloads «%1» non è privata per questo utente; non viene installato nulla "
      "di ciò che contiene.",
      "A pasta Downloads “%1” não é privada deste usuário; nada nela é instalado."}},
    {ProgramTextId::PackageIsLink,
     {"\"%1\" is a link; it is not followed.", "« %1 » est un lien ; il n'est pas suivi.",
      "„%1“ ist eine Verknüpfung; ihr wird nicht gefolgt.", "«%1» es un enlace; no se sigue.",
      "«%1» è un collegamento; non viene seguito.", "“%1” é um link; ele não é seguido."}},
    {ProgramTextId::PackageNotOpened,
     {"\"%1\" cannot be opened in the Downloads folder: %2.",
      "« %1 » ne peut pas être ouvert dans le dossier Downloads : %2.",
      "„%1“ kann im Ordner Downloads nicht geöffnet werden: %2.",
      "No se puede abrir «%1» en la carpeta Downloads: %2.",
      "Non è possibile aprire «%1» nella cartella Downloads: %2.",
      "Não é possível abrir “%1” na pasta Downloads: %2."}},
    {ProgramTextId::PackageNotRegularFile,
     {"\"%1\" is not a regular file.", "« %1 » n'est pas un fichier ordinaire.",
      "„%1“ ist keine gewöhnliche Datei.", "«%1» no es un archivo normal.",
      "«%1» non è un file normale.", "“%1” não é um arquivo comum."}},
    {ProgramTextId::PackageNotOwnFile,
     {"\"%1\" is not this user's own file, or others may change it.",
      "« %1 » n'appartient pas à cet utilisateur, ou d'autres peuvent le modifier.",
      "„%1“ gehört nicht diesem Benutzer, oder andere dürfen die Datei ändern.",
      "«%1» no es un archivo propio de este usuario, u otros pueden cambiarlo.",
      "«%1» non è un file di questo utente, oppure altri possono modificarlo.",
      "“%1” não é um arquivo deste usuário, ou outros podem alterá-lo."}},
    {ProgramTextId::NotInSignedList,
     {"\"%1\" is not in the signed update list.",
      "« %1 » n'est pas dans la liste signée des mises à jour.",
      "„%1“ steht nicht in der signierten Aktualisierungsliste.",
      "«%1» no está en la lista firmada de actualizaciones.",
      "«%1» non è nell'elenco firmato degli aggiornamenti.",
      "“%1” não está na lista assinada de atualizações."}},
    {ProgramTextId::SignedListOtherPackage,
     {"The signed update list does not give \"%1\" as the data package of version %2.",
      "La liste signée des mises à jour ne donne pas « %1 » comme paquet de données de la "
      "version %2.",
      "Die signierte Aktualisierungsliste nennt „%1“ nicht als Datenpaket der Version %2.",
      "La lista firmada de actualizaciones no da «%1» como el paquete de datos de la versión "
      "%2.",
      "L'elenco firmato degli aggiornamenti non indica «%1» come pacchetto di dati della "
      "versione %2.",
      "A lista assinada de atualizações não dá “%1” como o pacote de dados da versão %2."}},
    {ProgramTextId::PackageSizeNotListed,
     {"\"%1\" does not have the size the signed update list gives.",
      "« %1 » n'a pas la taille que donne la liste signée des mises à jour.",
      "„%1“ hat nicht die Größe, die die signierte Aktualisierungsliste angibt.",
      "«%1» no tiene el tamaño que da la lista firmada de actualizaciones.",
      "«%1» non ha la dimensione indicata dall'elenco firmato degli aggiornamenti.",
      "“%1” não tem o tamanho que a lista assinada de atualizações dá."}},
    {ProgramTextId::PackageDigestNotListed,
     {"\"%1\" does not match the SHA-256 of the signed update list.",
      "« %1 » ne correspond pas au SHA-256 de la liste signée des mises à jour.",
      "„%1“ passt nicht zum SHA-256 der signierten Aktualisierungsliste.",
      "«%1» no coincide con el SHA-256 de la lista firmada de actualizaciones.",
      "«%1» non corrisponde allo SHA-256 dell'elenco firmato degli aggiornamenti.",
      "“%1” não confere com o SHA-256 da lista assinada de atualizações."}},
    {ProgramTextId::PackageNotReadAgain,
     {"\"%1\" cannot be read again.", "« %1 » ne peut pas être relu.",
      "„%1“ kann nicht erneut gelesen werden.", "No se puede volver a leer «%1».",
      "Non è possibile rileggere «%1».", "Não é possível ler “%1” novamente."}},
};

} // namespace

// Stops the build when a row is added or removed here without the same change to kInstallRowCount,
// so code that relies on the constant cannot disagree with the table's real length. Adding one row
// means raising the constant by one in the same change. The comparison costs nothing at run time,
// because both sides are constant expressions.
static_assert(std::size(kRows) == kInstallRowCount);

// Gives code outside this source file its way to the rows, since kRows sits in an unnamed
// namespace and cannot be named elsewhere. The element type is const, so a caller can read the
// rows but not change them through the view. The rows come in the order written above, which is
// grouped by subject and not shown to be sorted by id, so a search should compare the ids and not
// assume that a position equals an id.
std::span<const Row> InstallRows() {
    // The array converts to a span made of its address and length, so no row or text is copied and
    // a call costs next to nothing. The view stays valid for the whole run because kRows has
    // static storage; were the table moved into the function as an ordinary local, the returned
    // span would point at memory that is gone. As kRows is constexpr, it is ready before any
    // dynamic initialisation, so the function may be called from a static initialiser, and from
    // several threads at once without a lock.
    return kRows;
}

} // namespace veltrano::program_text_rows
