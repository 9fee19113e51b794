// The program's texts: the first start without a crane data folder, the About
// box's version and the clearance check's account of what it could not measure.
#include "text/program_text_rows.h"

namespace veltrano::program_text_rows {

namespace {

// Supplies the wordings for choosing a crane data folder, for clearance results and for refused
// radius ranges, as one constant table behind a single accessor. Each row lists English, French,
// German, Spanish, Italian and Portuguese in that order, and only the position tells them apart. A
// placeholder may occur twice: the text on a file that was not saved names folder %2 in two
// places, so both need filling. The range "1 to 178" is written out in the text on luffing jibs,
// so changing it means editing six wordings. The file name user.inf stays the same in each
// language.
constexpr Row kRows[] = {
    {ProgramTextId::CraneDataFolderNeeded,
     {"Kestrand Veltrano needs a crane data folder: the folder of the crane data files, which "
      "holds the information file user.inf.",
      "Kestrand Veltrano a besoin d'un dossier des données de grues : le dossier des fichiers de "
      "données de grues, qui contient le fichier d'informations user.inf.",
      "Kestrand Veltrano braucht einen Krandatenordner: den Ordner der Krandatendateien, der die "
      "Informationsdatei user.inf enthält.",
      "Kestrand Veltrano necesita una carpeta de datos de grúas: la carpeta de los archivos de "
      "datos de grúas, que contiene el archivo de información user.inf.",
      "Kestrand Veltrano ha bisogno di una cartella dei dati delle gru: la cartella dei file di "
      "dati delle gru, che contiene il file di informazioni user.inf.",
      "O Kestrand Veltrano precisa de uma pasta de dados de guindastes: a pasta dos arquivos de "
      "dados de guindastes, que contém o arquivo de informações user.inf."}},
    {ProgramTextId::NoCraneDataFolderChosen,
     {"No crane data folder has been chosen yet.",
      "Aucun dossier des données de grues n'a encore été choisi.",
      "Es wurde noch kein Krandatenordner gewählt.",
      "Todavía no se ha elegido ninguna carpeta de datos de grúas.",
      "Non è ancora stata scelta una cartella dei dati delle gru.",
      "Nenhuma pasta de dados de guindastes foi escolhida ainda."}},
    {ProgramTextId::CraneDataFolderWithoutUserInf,
     {"The folder %1 holds no user.inf.", "Le dossier %1 ne contient pas de fichier user.inf.",
      "Der Ordner %1 enthält keine Datei user.inf.",
      "La carpeta %1 no contiene ningún archivo user.inf.",
      "La cartella %1 non contiene alcun file user.inf.",
      "A pasta %1 não contém o arquivo user.inf."}},
    {ProgramTextId::ChooseCraneDataFolderNext,
     {"Choose the crane data folder in the next window; Cancel ends the program.",
      "Choisissez le dossier des données de grues dans la fenêtre suivante ; Annuler ferme le "
      "programme.",
      "Wählen Sie im nächsten Fenster den Krandatenordner; Abbrechen beendet das Programm.",
      "Elija la carpeta de datos de grúas en la ventana siguiente; Cancelar cierra el programa.",
      "Scegliere la cartella dei dati delle gru nella finestra successiva; Annulla chiude il "
      "programma.",
      "Escolha a pasta de dados de guindastes na próxima janela; Cancelar encerra o programa."}},
    {ProgramTextId::UseSampleCraneData,
     {"Use the sample crane data installed with the program (%1)? Its cranes are invented: they "
      "show how the program works and must never be used to plan a real lift.\r\n\r\nChoose No "
      "to pick a crane data folder of your own.",
      "Utiliser les données de grues d'exemple installées avec le programme (%1) ? Leurs grues "
      "sont inventées : elles montrent le fonctionnement du programme et ne doivent jamais servir "
      "à planifier un vrai levage.\r\n\r\nChoisissez Non pour choisir votre propre dossier des "
      "données de grues.",
      "Die mit dem Programm installierten Beispiel-Krandaten verwenden (%1)? Ihre Krane sind "
      "erfunden: Sie zeigen, wie das Programm arbeitet, und dürfen nie zur Planung eines echten "
      "Hubs verwendet werden.\r\n\r\nWählen Sie Nein, um einen eigenen Krandatenordner zu "
      "wählen.",
      "¿Usar los datos de grúas de ejemplo instalados con el programa (%1)? Sus grúas son "
      "inventadas: muestran cómo funciona el programa y nunca deben usarse para planificar un "
      "izado real.\r\n\r\nElija No para seleccionar una carpeta de datos de grúas propia.",
      "Usare i dati delle gru di esempio installati con il programma (%1)? Le loro gru sono "
      "inventate: mostrano come funziona il programma e non devono mai essere usate per "
      "pianificare un sollevamento reale.\r\n\r\nScegliere No per selezionare una propria "
      "cartella dei dati delle gru.",
      "Usar os dados de guindastes de exemplo instalados com o programa (%1)? Seus guindastes são "
      "inventados: mostram como o programa funciona e nunca devem ser usados para planejar um "
      "içamento real.\r\n\r\nEscolha Não para selecionar uma pasta de dados de guindastes "
      "própria."}},
    {ProgramTextId::AboutVersion,
     {"Version %1", "Version %1", "Version %1", "Versión %1", "Versione %1", "Versão %1"}},
    {ProgramTextId::ClearanceCheckStopped,
     {"The check stopped: %1", "La vérification s'est arrêtée : %1",
      "Die Prüfung wurde abgebrochen: %1", "La comprobación se detuvo: %1",
      "La verifica si è interrotta: %1", "A verificação foi interrompida: %1"}},
    {ProgramTextId::ClearanceCheckStoppedPlain,
     {"The check stopped.", "La vérification s'est arrêtée.", "Die Prüfung wurde abgebrochen.",
      "La comprobación se detuvo.", "La verifica si è interrotta.",
      "A verificação foi interrompida."}},
    {ProgramTextId::ClearanceCraneName,
     {"Crane %1: ", "Grue %1 : ", "Kran %1: ", "Grúa %1: ", "Gru %1: ", "Guindaste %1: "}},
    {ProgramTextId::ClearancePartsNotChecked,
     {"Crane parts not checked: %1", "Pièces de la grue non vérifiées : %1",
      "Kranteile nicht geprüft: %1", "Piezas de la grúa sin comprobar: %1",
      "Parti della gru non verificate: %1", "Peças do guindaste não verificadas: %1"}},
    {ProgramTextId::ClearancePartsFailed,
     {"Crane parts failed: %1", "Échec de la vérification des pièces de la grue : %1",
      "Prüfung der Kranteile fehlgeschlagen: %1",
      "Falló la comprobación de las piezas de la grúa: %1",
      "Verifica delle parti della gru non riuscita: %1",
      "Falha na verificação das peças do guindaste: %1"}},
    {ProgramTextId::ClearanceLoadNotChecked,
     {"Load not checked: %1", "Charge non vérifiée : %1", "Last nicht geprüft: %1",
      "Carga sin comprobar: %1", "Carico non verificato: %1", "Carga não verificada: %1"}},
    {ProgramTextId::ClearanceLoadFailed,
     {"Load failed: %1", "Échec de la vérification de la charge : %1",
      "Prüfung der Last fehlgeschlagen: %1", "Falló la comprobación de la carga: %1",
      "Verifica del carico non riuscita: %1", "Falha na verificação da carga: %1"}},
    {ProgramTextId::ClearanceHoistLinesNotChecked,
     {"Hoist lines not checked: %1", "Câbles de levage non vérifiés : %1",
      "Hubseile nicht geprüft: %1", "Cables de elevación sin comprobar: %1",
      "Funi di sollevamento non verificate: %1", "Cabos de içamento não verificados: %1"}},
    {ProgramTextId::ClearanceHoistLinesFailed,
     {"Hoist lines failed: %1", "Échec de la vérification des câbles de levage : %1",
      "Prüfung der Hubseile fehlgeschlagen: %1",
      "Falló la comprobación de los cables de elevación: %1",
      "Verifica delle funi di sollevamento non riuscita: %1",
      "Falha na verificação dos cabos de içamento: %1"}},
    {ProgramTextId::CranesNotMeasuredAgainstEachOther,
     {"The cranes could not be measured against each other.",
      "Les grues n'ont pas pu être mesurées l'une par rapport à l'autre.",
      "Die Krane konnten nicht gegeneinander gemessen werden.",
      "No se pudieron medir las grúas entre sí.",
      "Non è stato possibile misurare le gru l'una rispetto all'altra.",
      "Não foi possível medir os guindastes entre si."}},
    {ProgramTextId::ClearanceNotTested,
     {"no test", "non testé", "ungeprüft", "sin prueba", "non testato", "sem teste"}},
    {ProgramTextId::ClearanceTestFailed,
     {"failed", "échec", "Fehler", "error", "errore", "falhou"}},
    {ProgramTextId::ClearanceCheckFailedPlain,
     {"The check failed.", "La vérification a échoué.", "Die Prüfung ist fehlgeschlagen.",
      "La comprobación falló.", "La verifica non è riuscita.", "A verificação falhou."}},
    {ProgramTextId::ClearanceNotCheckedPlain,
     {"Not checked.", "Non vérifié.", "Nicht geprüft.", "Sin comprobar.", "Non verificato.",
      "Não verificado."}},
    {ProgramTextId::NotEveryCraneMeasured,
     {"Not every crane on the site could be measured completely.",
      "Toutes les grues du chantier n'ont pas pu être mesurées entièrement.",
      "Nicht jeder Kran auf der Baustelle konnte vollständig gemessen werden.",
      "No todas las grúas de la obra se pudieron medir por completo.",
      "Non tutte le gru del cantiere sono state misurate per intero.",
      "Nem todos os guindastes do canteiro puderam ser medidos por completo."}},
    {ProgramTextId::ClearanceLoadNotShown,
     {"The load is not shown.", "La charge n'est pas affichée.", "Die Last wird nicht angezeigt.",
      "La carga no se muestra.", "Il carico non è visualizzato.", "A carga não é exibida."}},
    {ProgramTextId::ClearanceLoadSizeNotAboveZero,
     {"The load has a size that is not above 0, so it is not measured.",
      "La charge a une dimension qui n'est pas supérieure à 0 ; elle n'est donc pas mesurée.",
      "Die Last hat ein Maß, das nicht über 0 liegt; sie wird daher nicht gemessen.",
      "La carga tiene una dimensión que no es mayor que 0, por lo que no se mide.",
      "Il carico ha una dimensione non superiore a 0, quindi non viene misurato.",
      "A carga tem uma dimensão que não é maior que 0, por isso não é medida."}},
    {ProgramTextId::ClearanceRiggedPartNotNumbers,
     {"Rigged-load part %1 has corners that are not numbers, so it is not measured.",
      "La pièce %1 de la charge élinguée a des coins qui ne sont pas des nombres ; elle n'est "
      "donc pas mesurée.",
      "Teil %1 der angeschlagenen Last hat Ecken, die keine Zahlen sind; es wird daher nicht "
      "gemessen.",
      "La pieza %1 de la carga aparejada tiene esquinas que no son números, por lo que no se "
      "mide.",
      "La parte %1 del carico imbracato ha angoli che non sono numeri, quindi non viene "
      "misurata.",
      "A peça %1 da carga amarrada tem cantos que não são números, por isso não é medida."}},
    {ProgramTextId::ClearanceDrawingScaleNotAboveZero,
     {"The drawing scale is not above 0, so no clearance can be measured.",
      "L'échelle du dessin n'est pas supérieure à 0 ; aucun dégagement ne peut donc être mesuré.",
      "Der Zeichnungsmaßstab liegt nicht über 0; daher kann kein Abstand gemessen werden.",
      "La escala del dibujo no es mayor que 0, por lo que no se puede medir ninguna holgura.",
      "La scala del disegno non è superiore a 0, quindi non è possibile misurare alcuna distanza "
      "di sicurezza.",
      "A escala do desenho não é maior que 0, por isso nenhuma folga pode ser medida."}},
    {ProgramTextId::ClearancePartPointsNotNumbers,
     {"A crane part has points that are not numbers; its clearance cannot be measured.",
      "Une pièce de la grue a des points qui ne sont pas des nombres ; son dégagement ne peut pas "
      "être mesuré.",
      "Ein Kranteil hat Punkte, die keine Zahlen sind; sein Abstand kann nicht gemessen werden.",
      "Una pieza de la grúa tiene puntos que no son números; no se puede medir su holgura.",
      "Una parte della gru ha punti che non sono numeri; la sua distanza di sicurezza non può "
      "essere misurata.",
      "Uma peça do guindaste tem pontos que não são números; sua folga não pode ser medida."}},
    {ProgramTextId::ClearancePartCornersNotNumbers,
     {"A crane part has corners that are not numbers.",
      "Une pièce de la grue a des coins qui ne sont pas des nombres.",
      "Ein Kranteil hat Ecken, die keine Zahlen sind.",
      "Una pieza de la grúa tiene esquinas que no son números.",
      "Una parte della gru ha angoli che non sono numeri.",
      "Uma peça do guindaste tem cantos que não são números."}},
    {ProgramTextId::ClearanceCraneNotPosed,
     {"The crane could not be posed, so its clearance was not checked.",
      "La grue n'a pas pu être placée ; son dégagement n'a donc pas été vérifié.",
      "Der Kran konnte nicht gestellt werden; sein Abstand wurde daher nicht geprüft.",
      "No se pudo posicionar la grúa, por lo que no se comprobó su holgura.",
      "Non è stato possibile posizionare la gru, quindi la sua distanza di sicurezza non è stata "
      "verificata.",
      "Não foi possível posicionar o guindaste, por isso sua folga não foi verificada."}},
    {ProgramTextId::ClearanceDimensionEntryBeyond,
     {"Dimension entry %1 lies beyond the crane's %2 dimension entries.",
      "L'entrée de dimension %1 dépasse les %2 entrées de dimension de la grue.",
      "Maßeintrag %1 liegt jenseits der %2 Maßeinträge des Krans.",
      "La entrada de dimensión %1 está más allá de las %2 entradas de dimensión de la grúa.",
      "La voce di dimensione %1 va oltre le %2 voci di dimensione della gru.",
      "A entrada de dimensão %1 fica além das %2 entradas de dimensão do guindaste."}},
    {ProgramTextId::ClearanceDimensionEntryMissing,
     {"The crane's dimensions have no entry %1.",
      "Les dimensions de la grue n'ont pas d'entrée %1.",
      "Die Maße des Krans haben keinen Eintrag %1.",
      "Las dimensiones de la grúa no tienen la entrada %1.",
      "Le dimensioni della gru non hanno la voce %1.",
      "As dimensões do guindaste não têm a entrada %1."}},
    {ProgramTextId::ClearanceNotLatticeTruckLuffing,
     {"The crane's model is not that of a lattice truck crane with a luffing jib (dimension "
      "entries 1 to 178 on a carrier), so its clearance was not checked.",
      "Le modèle de la grue n'est pas celui d'une grue sur porteur à flèche treillis avec "
      "fléchette relevable (entrées de dimension 1 à 178 sur un porteur) ; son dégagement n'a "
      "donc pas été vérifié.",
      "Das Modell des Krans ist nicht das eines Gitter-Mobilkrans mit Wippspitze (Maßeinträge 1 "
      "bis 178 auf einem Unterwagen); sein Abstand wurde daher nicht geprüft.",
      "El modelo de la grúa no es el de una grúa de celosía sobre camión con plumín abatible "
      "(entradas de dimensión 1 a 178 sobre un chasis), por lo que no se comprobó su holgura.",
      "Il modello della gru non è quello di una gru a traliccio su autocarro con falcone a volata "
      "variabile (voci di dimensione da 1 a 178 su un carro), quindi la sua distanza di sicurezza "
      "non è stata verificata.",
      "O modelo do guindaste não é o de um guindaste treliçado sobre caminhão com jib basculante "
      "(entradas de dimensão 1 a 178 sobre um chassi), por isso sua folga não foi verificada."}},
    {ProgramTextId::CapacitySummaryUnreadable,
     {"%1 (its capacity summary cannot be read)",
      "%1 (son résumé des capacités ne peut pas être lu)",
      "%1 (seine Tragfähigkeitsübersicht kann nicht gelesen werden)",
      "%1 (no se puede leer su resumen de capacidades)",
      "%1 (il suo riepilogo delle portate non può essere letto)",
      "%1 (o resumo de capacidades não pode ser lido)"}},
    {ProgramTextId::RenameFolderPrompt,
     {"New Folder Name:", "Nouveau nom du dossier :", "Neuer Ordnername:",
      "Nuevo nombre de la carpeta:", "Nuovo nome della cartella:", "Novo nome da pasta:"}},
    {ProgramTextId::RenameFolderTitle,
     {"Rename Folder", "Renommer le dossier", "Ordner umbenennen", "Cambiar nombre de la carpeta",
      "Rinomina cartella", "Renomear pasta"}},
    {ProgramTextId::OwnFileNotSaved,
     {"Kestrand Veltrano could not save its own file %1 in the folder %2.\r\n\r\nThe crane data "
      "is not at fault: the program goes on without the file and makes it again the next time. "
      "Make sure the folder %2 can be written (that it exists, its permissions, the free space "
      "on its disk), then try again.",
      "Kestrand Veltrano n'a pas pu enregistrer son propre fichier %1 dans le dossier "
      "%2.\r\n\r\nLes données de grues ne sont pas en cause : le programme continue sans ce "
      "fichier et le refait la prochaine fois. Vérifiez que le dossier %2 est accessible en "
      "écriture (qu'il existe, ses droits, l'espace libre de son disque), puis réessayez.",
      "Kestrand Veltrano konnte seine eigene Datei %1 im Ordner %2 nicht speichern.\r\n\r\nDie "
      "Krandaten sind nicht schuld: Das Programm arbeitet ohne die Datei weiter und legt sie "
      "beim nächsten Mal neu an. Prüfen Sie, ob in den Ordner %2 geschrieben werden kann (ob er "
      "besteht, seine Rechte, den freien Platz auf seinem Datenträger), und versuchen Sie es "
      "erneut.",
      "Kestrand Veltrano no pudo guardar su propio archivo %1 en la carpeta %2.\r\n\r\nLos datos "
      "de grúas no tienen la culpa: el programa sigue sin el archivo y lo vuelve a crear la "
      "próxima vez. Compruebe que se puede escribir en la carpeta %2 (que existe, sus permisos, "
      "el espacio libre de su disco) y vuelva a intentarlo.",
      "Kestrand Veltrano non ha potuto salvare il proprio file %1 nella cartella "
      "%2.\r\n\r\nI dati delle gru non sono la causa: il programma continua senza il file e lo "
      "ricrea la prossima volta. Verificare che nella cartella %2 si possa scrivere (che esista, "
      "i suoi permessi, lo spazio libero sul disco), quindi riprovare.",
      "O Kestrand Veltrano não conseguiu gravar o seu próprio arquivo %1 na pasta "
      "%2.\r\n\r\nOs dados de guindastes não são a causa: o programa continua sem o arquivo e o "
      "refaz na próxima vez. Verifique se é possível gravar na pasta %2 (se ela existe, suas "
      "permissões, o espaço livre no disco) e tente novamente."}},
    {ProgramTextId::ClearanceNoPartTests,
     {"This crane type has no part tests.", "Ce type de grue n'a pas de vérification des pièces.",
      "Für diesen Krantyp gibt es keine Prüfung der Teile.",
      "Este tipo de grúa no tiene comprobación de piezas.",
      "Questo tipo di gru non ha verifiche delle parti.",
      "Este tipo de guindaste não tem verificação das peças."}},
    {ProgramTextId::ClearanceHoistLinesNotMeasured,
     {"The hoist lines and hook are not measured.",
      "Les câbles de levage et le crochet ne sont pas mesurés.",
      "Hubseile und Haken werden nicht gemessen.",
      "Los cables de elevación y el gancho no se miden.",
      "Le funi di sollevamento e il gancio non vengono misurati.",
      "Os cabos de içamento e o gancho não são medidos."}},
    {ProgramTextId::ClearanceLoadNotMeasured,
     {"The load is not measured.", "La charge n'est pas mesurée.", "Die Last wird nicht gemessen.",
      "La carga no se mide.", "Il carico non viene misurato.", "A carga não é medida."}},
    {ProgramTextId::ClearanceHoistPointsNotNumbers,
     {"The hoist lines or the hook have points that are not numbers.",
      "Les câbles de levage ou le crochet ont des points qui ne sont pas des nombres.",
      "Hubseile oder Haken haben Punkte, die keine Zahlen sind.",
      "Los cables de elevación o el gancho tienen puntos que no son números.",
      "Le funi di sollevamento o il gancio hanno punti che non sono numeri.",
      "Os cabos de içamento ou o gancho têm pontos que não são números."}},
    {ProgramTextId::FinderRadiusNotANumber,
     {"The load radius range needs a number for both its minimum and its maximum.",
      "La plage de portées doit avoir un nombre pour son minimum et pour son maximum.",
      "Der Ausladungsbereich braucht eine Zahl für sein Minimum und für sein Maximum.",
      "El rango del radio de carga necesita un número para su mínimo y para su máximo.",
      "L'intervallo del raggio di lavoro ha bisogno di un numero sia per il minimo sia per il "
      "massimo.",
      "A faixa do raio de operação precisa de um número para o mínimo e para o máximo."}},
    {ProgramTextId::FinderRadiusNegative,
     {"A load radius cannot be negative. Please enter a range of radii of 0 or more.",
      "Une portée ne peut pas être négative. Saisissez une plage de portées de 0 ou plus.",
      "Eine Ausladung kann nicht negativ sein. Geben Sie einen Bereich von Ausladungen ab 0 ein.",
      "Un radio de carga no puede ser negativo. Introduzca un rango de radios de 0 o más.",
      "Un raggio di lavoro non può essere negativo. Inserire un intervallo di raggi di lavoro da "
      "0 in su.",
      "Um raio de operação não pode ser negativo. Informe uma faixa de raios de operação de 0 ou "
      "mais."}},
    {ProgramTextId::FinderRadiusMinAboveMax,
     {"The minimum load radius is greater than the maximum load radius. Please enter the "
      "smaller radius as the minimum.",
      "La portée minimale est supérieure à la portée maximale. Saisissez la plus petite portée "
      "comme minimum.",
      "Die kleinste Ausladung ist größer als die größte Ausladung. Geben Sie die kleinere "
      "Ausladung als Minimum ein.",
      "El radio de carga mínimo es mayor que el radio de carga máximo. Introduzca el radio menor "
      "como mínimo.",
      "Il raggio di lavoro minimo è maggiore del raggio di lavoro massimo. Inserire il raggio "
      "minore come minimo.",
      "O raio de operação mínimo é maior que o raio de operação máximo. Informe o raio menor "
      "como mínimo."}},
    {ProgramTextId::AddedCraneNotMeasured,
     {"Crane %1 stands at %2: its clearances to the other cranes and the site could not be "
      "measured. Check that it stands clear of them before planning the lift.",
      "La grue %1 se trouve en %2 : ses dégagements par rapport aux autres grues et au chantier "
      "n'ont pas pu être mesurés. Vérifiez qu'elle en est dégagée avant de planifier le levage.",
      "Kran %1 steht bei %2: Sein Abstand zu den anderen Kranen und zur Baustelle konnte nicht "
      "gemessen werden. Prüfen Sie, ob er frei von ihnen steht, bevor Sie den Hub planen.",
      "La grúa %1 está en %2: no se pudieron medir sus holguras respecto a las otras grúas y a "
      "la obra. Compruebe que está libre de ellas antes de planificar el izado.",
      "La gru %1 si trova in %2: non è stato possibile misurare le sue distanze di sicurezza "
      "dalle altre gru e dal cantiere. Verificare che ne sia libera prima di pianificare il "
      "sollevamento.",
      "O guindaste %1 está em %2: não foi possível medir suas folgas em relação aos outros "
      "guindastes e ao canteiro. Verifique se ele está livre deles antes de planejar o "
      "içamento."}},
    {ProgramTextId::AddedCraneNotClear,
     {"Crane %1 stands at %2 and is not clear of the other cranes, their loads and the site "
      "(%3), and no clear place was found within %4. Move it before planning the lift.",
      "La grue %1 se trouve en %2 et n'est pas dégagée des autres grues, de leurs charges et du "
      "chantier (%3), et aucune place dégagée n'a été trouvée à moins de %4. Déplacez-la avant de "
      "planifier le levage.",
      "Kran %1 steht bei %2 und hat keinen Abstand zu den anderen Kranen, ihren Lasten und der "
      "Baustelle (%3), und im Umkreis von %4 wurde kein freier Platz gefunden. Versetzen Sie "
      "ihn, bevor Sie den Hub planen.",
      "La grúa %1 está en %2 y no tiene holgura respecto a las otras grúas, sus cargas y la obra "
      "(%3), y no se encontró un lugar libre a menos de %4. Muévala antes de planificar el "
      "izado.",
      "La gru %1 si trova in %2 e non ha distanza di sicurezza dalle altre gru, dai loro carichi "
      "e dal cantiere (%3), e non è stato trovato un posto libero entro %4. Spostarla prima di "
      "pianificare il sollevamento.",
      "O guindaste %1 está em %2 e não tem folga em relação aos outros guindastes, suas cargas e "
      "o canteiro (%3), e nenhum lugar livre foi encontrado a menos de %4. Mova-o antes de "
      "planejar o içamento."}},
    {ProgramTextId::AddedCraneFigures,
     {"crane to object %1, load to object %2, crane to crane %3",
      "grue-objet %1, charge-objet %2, grue-grue %3",
      "Kran zu Objekt %1, Last zu Objekt %2, Kran zu Kran %3",
      "grúa a objeto %1, carga a objeto %2, grúa a grúa %3",
      "gru-oggetto %1, carico-oggetto %2, gru-gru %3",
      "guindaste a objeto %1, carga a objeto %2, guindaste a guindaste %3"}},
};

// Ties the number of rows above to kStartAndClearanceRowCount while compiling, since the array
// itself would accept a row more or less without complaint. A new text needs its row and a count
// raised by one together; doing just one of the two breaks the build here. The check sees neither
// the ids nor the wordings, so a repeated id, or a placeholder dropped from one language, still
// compiles.
static_assert(std::size(kRows) == kStartAndClearanceRowCount);

} // namespace

// Stands outside the unnamed namespace so that other files can call it, while kRows stays private
// to this file and may share its name with the table of another. The caller chooses the row that
// suits its data: "The check stopped: %1" needs a reason, and the plain form serves when there is
// none, so no colon is left hanging. "Crane %1: " ends in a space so that a finding can follow
// directly. The three distances to objects and cranes form a list numbered from %1 again, apart
// from the numbering of the longer sentences about an added crane.
std::span<const Row> StartAndClearanceRows() {
    // Returns a view of the table, not a copy: the span takes its length from the array type, and
    // the rows live until the program ends, so the caller may keep it. Texts come out raw, with
    // "\r\n\r\n" still marking the blank line between two paragraphs and the placeholders still in
    // place. For entry 180 of a crane with 178 entries, the caller puts 180 for %1 and 178 for %2
    // to get "Dimension entry 180 lies beyond the crane's 178 dimension entries."
    return kRows;
}

} // namespace veltrano::program_text_rows
