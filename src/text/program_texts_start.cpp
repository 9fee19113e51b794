// The program's texts: the first start without a crane data folder, the About
// box's version and the clearance check's account of what it could not measure.
#include "text/program_text_rows.h"

namespace veltrano::program_text_rows {

namespace {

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
      "La grue n'a pas pu être positionnée ; son dégagement n'a donc pas été vérifié.",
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
};

static_assert(std::size(kRows) == kStartAndClearanceRowCount);

} // namespace

std::span<const Row> StartAndClearanceRows() {
    return kRows;
}

} // namespace veltrano::program_text_rows
