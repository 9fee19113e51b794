// The program's texts: a lift that is not rated, the crane that cannot be
// posed, the kinds of site object, the rigged load's refusals, the job file's
// notes, the printed page's list that is left off and the search's report of
// what it discarded.
#include "text/program_text_rows.h"

namespace veltrano::program_text_rows {

namespace {

// Keeps the six wordings of each text in one fixed order, English, French, German, Spanish,
// Italian, Portuguese, and lends the table out as a read-only view. A language is known only by
// its place. Neighbouring literals without a comma join into one text, so a lost comma fuses two
// languages and moves the later ones up a place. A placeholder means the same value in each
// language, though its position may move: with 7, 120 and 30, the English text on data columns
// names 7 first, the German one names 120, 30 and then 7.
constexpr Row kRows[] = {
    {ProgramTextId::LiftNotRated,
     {"The lift is not rated: %1", "Le levage n'est pas évalué : %1",
      "Der Hub ist nicht bewertet: %1", "El izado no está evaluado: %1",
      "Il sollevamento non è valutato: %1", "O içamento não está avaliado: %1"}},
    {ProgramTextId::CraneNotOnJobSite,
     {"crane %1 is not on the job site.", "la grue %1 n'est pas sur le chantier.",
      "Kran %1 steht nicht auf der Baustelle.", "la grúa %1 no está en la obra.",
      "la gru %1 non è nel cantiere.", "o guindaste %1 não está no canteiro."}},
    {ProgramTextId::ChartNotReadForCrane,
     {"The chart could not be read for the crane; it is read again when the lift is drawn.",
      "L'abaque n'a pas pu être lu pour la grue ; il est relu quand le levage est dessiné.",
      "Die Tabelle konnte für den Kran nicht gelesen werden; sie wird erneut gelesen, wenn der "
      "Hub gezeichnet wird.",
      "No se pudo leer la tabla para la grúa; se vuelve a leer cuando se dibuja el izado.",
      "Non è stato possibile leggere la tabella per la gru; viene riletta quando il "
      "sollevamento viene disegnato.",
      "Não foi possível ler a tabela para o guindaste; ela é lida novamente quando o içamento é "
      "desenhado."}},
    {ProgramTextId::ChartTooManyCapacities,
     {"It lists more than %1 capacities at one radius for the current boom.",
      "Il donne plus de %1 capacités à une même portée pour la flèche actuelle.",
      "Sie führt für den aktuellen Ausleger mehr als %1 Tragfähigkeiten bei einer Ausladung auf.",
      "Da más de %1 capacidades a un mismo radio para la pluma actual.",
      "Elenca più di %1 portate a uno stesso raggio per il braccio attuale.",
      "Lista mais de %1 capacidades em um mesmo raio para a lança atual."}},
    {ProgramTextId::ChartTooManyColumns,
     {"It lists more than %1 data columns for boom %2 at radius %3; only columns a to g can be "
      "chosen.",
      "Il donne plus de %1 colonnes de données pour la flèche de %2 à la portée de %3 ; seules "
      "les colonnes a à g peuvent être choisies.",
      "Sie führt für den Ausleger von %2 bei einer Ausladung von %3 mehr als %1 Datenspalten "
      "auf; nur die Spalten a bis g können gewählt werden.",
      "Da más de %1 columnas de datos para la pluma de %2 al radio de %3; solo pueden elegirse "
      "las columnas de la a a la g.",
      "Elenca più di %1 colonne di dati per il braccio di %2 al raggio di %3; si possono "
      "scegliere solo le colonne da a a g.",
      "Lista mais de %1 colunas de dados para a lança de %2 no raio de %3; só podem ser "
      "escolhidas as colunas de a a g."}},
    {ProgramTextId::CranePoseInputsMissing,
     {"The crane cannot be posed: its pose, lift values, model or dimensions are missing.",
      "La grue ne peut pas être placée : sa position, ses valeurs de levage, son modèle ou ses "
      "dimensions manquent.",
      "Der Kran kann nicht gestellt werden: Seine Stellung, seine Hubwerte, sein Modell oder "
      "seine Maße fehlen.",
      "No se puede posicionar la grúa: faltan su posición, sus valores del izado, su modelo o "
      "sus dimensiones.",
      "Non è possibile posizionare la gru: mancano la sua posizione, i valori del sollevamento, "
      "il modello o le dimensioni.",
      "Não é possível posicionar o guindaste: faltam sua posição, os valores do içamento, o "
      "modelo ou as dimensões."}},
    {ProgramTextId::CraneTypeWithoutModel,
     {"Crane type %1 has no model in this program, so the crane is not posed.",
      "Le type de grue %1 n'a pas de modèle dans ce programme ; la grue n'est donc pas placée.",
      "Der Krantyp %1 hat in diesem Programm kein Modell; der Kran wird daher nicht gestellt.",
      "El tipo de grúa %1 no tiene modelo en este programa, por lo que la grúa no se posiciona.",
      "Il tipo di gru %1 non ha un modello in questo programma, quindi la gru non viene "
      "posizionata.",
      "O tipo de guindaste %1 não tem modelo neste programa, por isso o guindaste não é "
      "posicionado."}},
    {ProgramTextId::CraneTypeWithoutDrawer,
     {"Crane type %1 has no drawing in this program, so the crane is not drawn.",
      "Le type de grue %1 n'a pas de dessin dans ce programme ; la grue n'est donc pas "
      "dessinée.",
      "Der Krantyp %1 hat in diesem Programm keine Zeichnung; der Kran wird daher nicht "
      "gezeichnet.",
      "El tipo de grúa %1 no tiene dibujo en este programa, por lo que la grúa no se dibuja.",
      "Il tipo di gru %1 non ha un disegno in questo programma, quindi la gru non viene "
      "disegnata.",
      "O tipo de guindaste %1 não tem desenho neste programa, por isso o guindaste não é "
      "desenhado."}},
    {ProgramTextId::SiteKindBox, {"box", "boîte", "Quader", "caja", "parallelepipedo", "caixa"}},
    {ProgramTextId::SiteKindXCylinder,
     {"X cylinder", "cylindre X", "X-Zylinder", "cilindro X", "cilindro X", "cilindro X"}},
    {ProgramTextId::SiteKindYCylinder,
     {"Y cylinder", "cylindre Y", "Y-Zylinder", "cilindro Y", "cilindro Y", "cilindro Y"}},
    {ProgramTextId::SiteKindZCylinder,
     {"Z cylinder", "cylindre Z", "Z-Zylinder", "cilindro Z", "cilindro Z", "cilindro Z"}},
    {ProgramTextId::SiteKindTextLabel,
     {"text label", "libellé", "Beschriftung", "etiqueta de texto", "etichetta di testo",
      "rótulo de texto"}},
    {ProgramTextId::SiteKindLine, {"line", "ligne", "Linie", "línea", "linea", "linha"}},
    {ProgramTextId::SiteKindXDimension,
     {"X dimension", "dimension X", "X-Maß", "dimensión X", "dimensione X", "dimensão X"}},
    {ProgramTextId::SiteKindYDimension,
     {"Y dimension", "dimension Y", "Y-Maß", "dimensión Y", "dimensione Y", "dimensão Y"}},
    {ProgramTextId::SiteKindZDimension,
     {"Z dimension", "dimension Z", "Z-Maß", "dimensión Z", "dimensione Z", "dimensão Z"}},
    {ProgramTextId::SiteKindWedge, {"wedge", "coin", "Keil", "cuña", "cuneo", "cunha"}},
    {ProgramTextId::SiteKindPyramid,
     {"pyramid", "pyramide", "Pyramide", "pirámide", "piramide", "pirâmide"}},
    {ProgramTextId::SiteKindSurface,
     {"surface", "surface", "Fläche", "superficie", "superficie", "superfície"}},
    {ProgramTextId::SiteObjectNotChecked,
     {"Site object %1 (%2) is not checked for clearance: its corners or angles are not numbers "
      "or lie out of range.",
      "L'objet %1 du chantier (%2) n'est pas vérifié pour le dégagement : ses coins ou ses "
      "angles ne sont pas des nombres ou sont hors limites.",
      "Das Baustellenobjekt %1 (%2) wird nicht auf Abstand geprüft: Seine Ecken oder Winkel "
      "sind keine Zahlen oder liegen außerhalb des Bereichs.",
      "El objeto %1 de la obra (%2) no se comprueba para la holgura: sus esquinas o ángulos no "
      "son números o están fuera de rango.",
      "L'oggetto %1 del cantiere (%2) non viene verificato per la distanza di sicurezza: i suoi "
      "vertici o angoli non sono numeri o sono fuori intervallo.",
      "O objeto %1 do canteiro (%2) não é verificado quanto à folga: seus cantos ou ângulos não "
      "são números ou estão fora do intervalo."}},
    {ProgramTextId::RiggedPartWithoutCrane,
     {"Rigged-load part %1 is not measured: it belongs to crane %2, which is not on the job "
      "site.",
      "La pièce %1 de la charge élinguée n'est pas mesurée : elle appartient à la grue %2, qui "
      "n'est pas sur le chantier.",
      "Das Teil %1 der angeschlagenen Last wird nicht gemessen: Es gehört zu Kran %2, der nicht "
      "auf der Baustelle steht.",
      "La pieza %1 de la carga aparejada no se mide: pertenece a la grúa %2, que no está en la "
      "obra.",
      "La parte %1 del carico imbracato non viene misurata: appartiene alla gru %2, che non è "
      "nel cantiere.",
      "A peça %1 da carga amarrada não é medida: pertence ao guindaste %2, que não está no "
      "canteiro."}},
    {ProgramTextId::RiggedLoadNotBuilt,
     {"The rigged load cannot be built: %1. It stays as it was.",
      "La charge élinguée ne peut pas être construite : %1. Elle reste telle qu'elle était.",
      "Die angeschlagene Last kann nicht aufgebaut werden: %1. Sie bleibt, wie sie war.",
      "No se puede construir la carga aparejada: %1. Se queda como estaba.",
      "Il carico imbracato non può essere costruito: %1. Resta com'era.",
      "Não é possível montar a carga amarrada: %1. Ela fica como estava."}},
    {ProgramTextId::RiggedGatherNotBelowHook,
     {"the hitch's gather height, %1, is not below the hook depth of %2",
      "la hauteur de rassemblement de l'élingage, %1, n'est pas sous la profondeur du crochet "
      "de %2",
      "die Sammelhöhe des Anschlags, %1, liegt nicht unter der Hakentiefe von %2",
      "la altura de reunión del aparejo, %1, no está por debajo de la profundidad del gancho de "
      "%2",
      "l'altezza di raccolta dell'imbracatura, %1, non è sotto la profondità del gancio di %2",
      "a altura de reunião da amarração, %1, não está abaixo da profundidade do gancho de %2"}},
    {ProgramTextId::RiggedFlangesTooThick,
     {"the load's flanges are thicker than its height",
      "les ailes de la charge sont plus épaisses que sa hauteur",
      "die Flansche der Last sind dicker als ihre Höhe",
      "las alas de la carga son más gruesas que su altura",
      "le ali del carico sono più spesse della sua altezza",
      "as abas da carga são mais grossas que sua altura"}},
    {ProgramTextId::RiggedWebTooThick,
     {"the load's web is thicker than its width",
      "l'âme de la charge est plus épaisse que sa "
      "largeur",
      "der Steg der Last ist dicker als ihre Breite",
      "el alma de la carga es más gruesa que su "
      "anchura",
      "l'anima del carico è più spessa della sua larghezza",
      "a alma da carga é mais grossa que sua largura"}},
    {ProgramTextId::RiggedStepLengthOutside,
     {"the load's step length must lie between 0 and its length",
      "la longueur du gradin de la charge doit être comprise entre 0 et sa longueur",
      "die Stufenlänge der Last muss zwischen 0 und ihrer Länge liegen",
      "la longitud del escalón de la carga debe estar entre 0 y su longitud",
      "la lunghezza del gradino del carico deve essere compresa tra 0 e la sua lunghezza",
      "o comprimento do degrau da carga deve ficar entre 0 e seu comprimento"}},
    {ProgramTextId::RiggedStepHeightOutside,
     {"the load's step height must lie between 0 and its height",
      "la hauteur du gradin de la charge doit être comprise entre 0 et sa hauteur",
      "die Stufenhöhe der Last muss zwischen 0 und ihrer Höhe liegen",
      "la altura del escalón de la carga debe estar entre 0 y su altura",
      "l'altezza del gradino del carico deve essere compresa tra 0 e la sua altezza",
      "a altura do degrau da carga deve ficar entre 0 e sua altura"}},
    {ProgramTextId::RiggedSlingsTooShort,
     {"the %1 are too short for their run: slings of %2 cannot span %3 (short by %4)",
      "les %1 sont trop courtes pour leur portée : des élingues de %2 ne peuvent pas couvrir %3 "
      "(il manque %4)",
      "die %1 sind für ihre Strecke zu kurz: Anschlagseile von %2 können %3 nicht überspannen "
      "(es fehlen %4)",
      "las %1 son demasiado cortas para su tramo: unas eslingas de %2 no pueden cubrir %3 "
      "(faltan %4)",
      "le %1 sono troppo corte per il loro tratto: brache di %2 non possono coprire %3 "
      "(mancano %4)",
      "as %1 são curtas demais para o seu vão: lingas de %2 não podem cobrir %3 (faltam %4)"}},
    {ProgramTextId::RiggedLowerSlings,
     {"lower slings", "élingues inférieures", "unteren Anschlagseile", "eslingas inferiores",
      "brache inferiori", "lingas inferiores"}},
    {ProgramTextId::RiggedUpperSlingsOfBar,
     {"upper slings of the spreader bar", "élingues supérieures du palonnier",
      "oberen Anschlagseile der Traverse", "eslingas superiores del balancín",
      "brache superiori del bilancino", "lingas superiores do balancim"}},
    {ProgramTextId::RiggedUpperSlingsOfBars,
     {"upper slings of the spreader bars", "élingues supérieures des palonniers",
      "oberen Anschlagseile der Traversen", "eslingas superiores de los balancines",
      "brache superiori dei bilancini", "lingas superiores dos balancins"}},
    {ProgramTextId::RiggedUpperSlingsOfTopBar,
     {"upper slings of the top bar", "élingues supérieures du palonnier du haut",
      "oberen Anschlagseile der oberen Traverse", "eslingas superiores del balancín superior",
      "brache superiori del bilancino superiore", "lingas superiores do balancim superior"}},
    {ProgramTextId::RiggedSlingsToLowerBars,
     {"slings from the top bar to the lower bars",
      "élingues du palonnier du haut aux palonniers du bas",
      "Anschlagseile von der oberen zu den unteren Traversen",
      "eslingas del balancín superior a los balancines inferiores",
      "brache dal bilancino superiore ai bilancini inferiori",
      "lingas do balancim superior aos balancins inferiores"}},
    {ProgramTextId::RiggedPickLevelsApart,
     {"the inner and outer lower slings cannot meet one pick level: they hang %1 and %2 below "
      "the bars",
      "les élingues inférieures intérieures et extérieures ne peuvent pas atteindre un même "
      "niveau de prise : elles pendent à %1 et %2 sous les palonniers",
      "die inneren und äußeren unteren Anschlagseile erreichen keine gemeinsame "
      "Anschlagpunkthöhe: Sie hängen %1 und %2 unter den Traversen",
      "las eslingas inferiores interiores y exteriores no pueden llegar a un mismo nivel de "
      "toma: cuelgan %1 y %2 por debajo de los balancines",
      "le brache inferiori interne ed esterne non possono raggiungere uno stesso livello di "
      "presa: pendono %1 e %2 sotto i bilancini",
      "as lingas inferiores internas e externas não podem chegar a um mesmo nível de pega: "
      "pendem %1 e %2 abaixo dos balancins"}},
    {ProgramTextId::RiggedLoadNoJobSite,
     {"The rigged load cannot be built: there is no job site to hang it on.",
      "La charge élinguée ne peut pas être construite : il n'y a pas de chantier où la "
      "suspendre.",
      "Die angeschlagene Last kann nicht aufgebaut werden: Es gibt keine Baustelle, an der sie "
      "hängen kann.",
      "No se puede construir la carga aparejada: no hay ninguna obra en la que colgarla.",
      "Il carico imbracato non può essere costruito: non c'è un cantiere a cui appenderlo.",
      "Não é possível montar a carga amarrada: não há canteiro onde pendurá-la."}},
    {ProgramTextId::RiggedSizeNotChanged,
     {"The rigged load's size cannot be changed: %1",
      "La taille de la charge élinguée ne peut pas être modifiée : %1",
      "Die Größe der angeschlagenen Last kann nicht geändert werden: %1",
      "No se puede cambiar el tamaño de la carga aparejada: %1",
      "La dimensione del carico imbracato non può essere modificata: %1",
      "Não é possível mudar o tamanho da carga amarrada: %1"}},
    {ProgramTextId::RiggedSizeNotAboveZero,
     {"a size must be above 0.", "une taille doit être supérieure à 0.",
      "eine Größe muss über 0 liegen.", "un tamaño debe ser mayor que 0.",
      "una dimensione deve essere maggiore di 0.", "um tamanho deve ser maior que 0."}},
    {ProgramTextId::RiggedNoSuchSize,
     {"there is no such size.", "cette taille n'existe pas.", "diese Größe gibt es nicht.",
      "ese tamaño no existe.", "questa dimensione non esiste.", "esse tamanho não existe."}},
    {ProgramTextId::RiggedBundleCountMissing,
     {"the bundle's number of items is missing.", "le nombre de pièces du faisceau manque.",
      "die Anzahl der Teile des Bündels fehlt.", "falta el número de piezas del haz.",
      "manca il numero di pezzi del fascio.", "falta o número de peças do feixe."}},
    {ProgramTextId::RiggedBundleCountNotWhole,
     {"the bundle's number of items, \"%1\", is not a whole number.",
      "le nombre de pièces du faisceau, « %1 », n'est pas un nombre entier.",
      "die Anzahl der Teile des Bündels, „%1“, ist keine ganze Zahl.",
      "el número de piezas del haz, «%1», no es un número entero.",
      "il numero di pezzi del fascio, «%1», non è un numero intero.",
      "o número de peças do feixe, “%1”, não é um número inteiro."}},
    {ProgramTextId::RiggedTypeWithoutSize,
     {"load type %1 has no such size.", "le type de charge %1 n'a pas cette taille.",
      "der Lasttyp %1 hat diese Größe nicht.", "el tipo de carga %1 no tiene ese tamaño.",
      "il tipo di carico %1 non ha questa dimensione.",
      "o tipo de carga %1 não tem esse tamanho."}},
    {ProgramTextId::RiggedNoDescriptionEntry,
     {"the load's description has no entry %1.",
      "la description de la charge n'a pas "
      "d'entrée %1.",
      "die Beschreibung der Last hat keinen Eintrag %1.",
      "la descripción de la carga no tiene la entrada %1.",
      "la descrizione del carico non ha la voce %1.",
      "a descrição da carga não tem a entrada %1."}},
    {ProgramTextId::JobSiteBackupNoWriter,
     {"The job site cannot be backed up: no job file writer is installed.",
      "Le chantier ne peut pas être sauvegardé : aucun enregistreur de fichiers de chantier "
      "n'est installé.",
      "Die Baustelle kann nicht gesichert werden: Es ist kein Schreiber für Baustellendateien "
      "eingerichtet.",
      "No se puede hacer una copia de seguridad de la obra: no hay instalado ningún escritor de "
      "archivos de obra.",
      "Non è possibile fare una copia di sicurezza del cantiere: non è installato alcun "
      "programma di scrittura dei file di cantiere.",
      "Não é possível fazer uma cópia de segurança do canteiro: nenhum gravador de arquivos de "
      "canteiro está instalado."}},
    {ProgramTextId::FolderNotMade,
     {"The folder %1 cannot be made: %2", "Le dossier %1 ne peut pas être créé : %2",
      "Der Ordner %1 kann nicht angelegt werden: %2", "No se puede crear la carpeta %1: %2",
      "Non è possibile creare la cartella %1: %2", "Não é possível criar a pasta %1: %2"}},
    {ProgramTextId::JobLineSimplified,
     {"%1 line was saved in the plain line form with the same slopes.",
      "%1 ligne a été enregistrée sous la forme de ligne simple avec les mêmes pentes.",
      "%1 Linie wurde in der einfachen Linienform mit denselben Neigungen gespeichert.",
      "%1 línea se guardó en la forma de línea simple con las mismas pendientes.",
      "%1 linea è stata salvata nella forma di linea semplice con le stesse pendenze.",
      "%1 linha foi salva na forma de linha simples com as mesmas inclinações."}},
    {ProgramTextId::JobLinesSimplified,
     {"%1 lines were saved in the plain line form with the same slopes.",
      "%1 lignes ont été enregistrées sous la forme de ligne simple avec les mêmes pentes.",
      "%1 Linien wurden in der einfachen Linienform mit denselben Neigungen gespeichert.",
      "%1 líneas se guardaron en la forma de línea simple con las mismas pendientes.",
      "%1 linee sono state salvate nella forma di linea semplice con le stesse pendenze.",
      "%1 linhas foram salvas na forma de linha simples com as mesmas inclinações."}},
    {ProgramTextId::JobObjectsLeftOut,
     {"Left out of the file, being of no kind a job file holds:",
      "Laissés hors du fichier, car d'aucun type qu'un fichier de chantier contient :",
      "Nicht in die Datei geschrieben, da von keiner Art, die eine Baustellendatei enthält:",
      "Dejados fuera del archivo, por no ser de ningún tipo que contenga un archivo de obra:",
      "Lasciati fuori dal file, perché di nessun tipo contenuto in un file di cantiere:",
      "Deixados fora do arquivo, por não serem de nenhum tipo que um arquivo de canteiro "
      "contém:"}},
    {ProgramTextId::JobObjectLeftOutItem,
     {"object %1 (type code %2)", "objet %1 (code de type %2)", "Objekt %1 (Typcode %2)",
      "objeto %1 (código de tipo %2)", "oggetto %1 (codice di tipo %2)",
      "objeto %1 (código de tipo %2)"}},
    {ProgramTextId::PageOneItemLeftOff,
     {"(continued: %1 more item not shown)", "(suite : %1 élément de plus non affiché)",
      "(Fortsetzung: %1 weiterer Eintrag nicht gezeigt)", "(continúa: %1 elemento más no mostrado)",
      "(continua: %1 altra voce non mostrata)", "(continua: mais %1 item não mostrado)"}},
    {ProgramTextId::PageItemsLeftOff,
     {"(continued: %1 more items not shown)", "(suite : %1 éléments de plus non affichés)",
      "(Fortsetzung: %1 weitere Einträge nicht gezeigt)",
      "(continúa: %1 elementos más no mostrados)", "(continua: altre %1 voci non mostrate)",
      "(continua: mais %1 itens não mostrados)"}},
    {ProgramTextId::PageOneItemAndCranesLeftOff,
     {"(continued: %1 more item, cranes %2 not shown)",
      "(suite : %1 élément de plus, grues %2 non affichés)",
      "(Fortsetzung: %1 weiterer Eintrag, Krane %2 nicht gezeigt)",
      "(continúa: %1 elemento más, grúas %2 no mostrados)",
      "(continua: %1 altra voce, gru %2 non mostrate)",
      "(continua: mais %1 item, guindastes %2 não mostrados)"}},
    {ProgramTextId::PageItemsAndCranesLeftOff,
     {"(continued: %1 more items, cranes %2 not shown)",
      "(suite : %1 éléments de plus, grues %2 non affichés)",
      "(Fortsetzung: %1 weitere Einträge, Krane %2 nicht gezeigt)",
      "(continúa: %1 elementos más, grúas %2 no mostrados)",
      "(continua: altre %1 voci, gru %2 non mostrate)",
      "(continua: mais %1 itens, guindastes %2 não mostrados)"}},
    {ProgramTextId::ResultsDiscardedFixed,
     {"  RESULTS DISCARDED :   ", "  RÉSULTATS ÉCARTÉS :   ", "  ERGEBNISSE VERWORFEN :   ",
      "  RESULTADOS DESCARTADOS :   ", "  RISULTATI SCARTATI :   ",
      "  RESULTADOS DESCARTADOS :   "}},
    {ProgramTextId::LiftOffsetTooGreat,
     {"LIFT OFFSET IS TOO GREAT FOR LOAD RADIUS BY",
      "LE DÉCALAGE DU LEVAGE EST TROP GRAND POUR LA PORTÉE DE",
      "DER HUBVERSATZ IST FÜR DIE AUSLADUNG ZU GROSS UM",
      "EL DESPLAZAMIENTO DEL IZADO ES DEMASIADO GRANDE PARA EL RADIO DE CARGA EN",
      "L'OFFSET DI SOLLEVAMENTO È TROPPO GRANDE PER IL RAGGIO DI LAVORO DI",
      "O OFFSET DO IÇAMENTO É GRANDE DEMAIS PARA O RAIO DE OPERAÇÃO EM"}},
    {ProgramTextId::AreaSquareFeet, {"%1 sq ft", "%1 ft²", "%1 ft²", "%1 ft²", "%1 ft²", "%1 ft²"}},
    {ProgramTextId::AreaSquareMetres, {"%1 sq m", "%1 m²", "%1 m²", "%1 m²", "%1 m²", "%1 m²"}},
    {ProgramTextId::RadiusBeyondReach,
     {"LOAD RADIUS BEYOND THE REACH OF BOOM AND JIB",
      "PORTÉE AU-DELÀ DE L'ATTEINTE DE LA FLÈCHE ET DE LA FLÉCHETTE",
      "AUSLADUNG JENSEITS DER REICHWEITE VON AUSLEGER UND SPITZE",
      "RADIO DE CARGA FUERA DEL ALCANCE DE LA PLUMA Y EL PLUMÍN",
      "RAGGIO DI LAVORO OLTRE LA PORTATA DEL BRACCIO E DEL FALCONE",
      "RAIO DE OPERAÇÃO ALÉM DO ALCANCE DA LANÇA E DO JIB"}},
    {ProgramTextId::ChartDoesNotRateAtRadius,
     {"LOAD CHART DOES NOT RATE THE LOAD AT THE RADIUS",
      "L'ABAQUE DE CHARGES NE DONNE PAS LA CHARGE À CETTE PORTÉE",
      "DIE TRAGLASTTABELLE BEWERTET DIE LAST BEI DIESER AUSLADUNG NICHT",
      "LA TABLA DE CARGAS NO EVALÚA LA CARGA A ESE RADIO",
      "LA TABELLA DI CARICO NON VALUTA IL CARICO A QUEL RAGGIO",
      "A TABELA DE CARGA NÃO AVALIA A CARGA NESSE RAIO"}},
    {ProgramTextId::SearchChartsNotSearched,
     {"Charts that could not be searched:", "Abaques qui n'ont pas pu être parcourus :",
      "Tabellen, die nicht durchsucht werden konnten:", "Tablas que no se pudieron examinar:",
      "Tabelle che non è stato possibile esaminare:", "Tabelas que não puderam ser examinadas:"}},
};

} // namespace

// The array takes its length from its initializer, so this compares the rows really written with
// the count the rest of the program is told, and a mismatch stops the build. Adding or removing a
// row therefore means changing kProjectAndLoadRowCount in the same step. Only rows are counted:
// one row deleted and another entered twice leaves the total unchanged and passes, and so does a
// row whose languages stand in the wrong order. Those have to be checked by eye.
static_assert(std::size(kRows) == kProjectAndLoadRowCount);

// Rows leave here with their placeholders unfilled, and the caller picks between singular and
// plural: 1 needs "%1 line was saved", 3 needs "%1 lines were saved". Some rows are pieces of a
// sentence. The refusal "cannot be built: %1. It stays as it was." brings its own full stop, so
// reasons such as the flanges being too thick have none, while the reasons about a size end with
// one because "cannot be changed: %1" does not. The sling names carry no article, and the German
// ones are inflected to follow "die" in the text on slings that are too short.
std::span<const Row> ProjectAndLoadRows() {
    // The array converts to a span made of its address and its length, so no row is copied and the
    // length cannot drift from the table. The view stays valid for the whole run because kRows has
    // static storage; turning it into a local array of this function would leave the caller with a
    // dangling view. The elements are const, so filling a placeholder has to happen in a string of
    // the caller's own.
    return kRows;
}

} // namespace veltrano::program_text_rows
