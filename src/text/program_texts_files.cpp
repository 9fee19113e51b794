// The program's texts: the agreement, files that cannot be read, help, custom languages, the
// calculator's cycle and the file kinds.
#include "text/program_text_rows.h"

namespace veltrano::program_text_rows {

namespace {

// Each row pairs an id with six strings in a fixed order: English, French, German, Spanish,
// Italian, Portuguese. Adjacent literals join, so a comma lost between two languages merges them
// and moves later ones up a place: "&Redo" "&Rétablir" would become one English text, with German
// in the French slot. Keep the same %n markers across a row's languages.
// CustomLanguageDamagedNoReference uses %1 and %3 without %2, so its numbering matches
// CustomLanguageDamaged. The DamagedFile...Detail rows are lower-case fragments without a full
// stop, and DamagedFileKeptAs and DamagedFileNotCopied start with a space so they can follow
// another sentence.
constexpr Row kRows[] = {
    {ProgramTextId::Disclaimer,
     {"IMPORTANT - READ CAREFULLY BEFORE USING THIS PROGRAM.\r\n\r\n"
      "Kestrand Veltrano is a planning aid for qualified lifting personnel. The lift plans, "
      "capacities, clearances and outrigger loads it shows are computed from the crane data "
      "supplied with the program and from the values you enter. They do not replace the crane "
      "manufacturer's load charts, the operator's manual, the crane's rated capacity limiter or "
      "the judgement of a competent person.\r\n\r\n"
      "Before every lift the user must check the configuration, the load chart, the ground "
      "conditions and every load and clearance against the manufacturer's information and the "
      "conditions on site. The program's results depend on the accuracy of the data and of the "
      "input, and no warranty is given that they are free of error.\r\n\r\n"
      "By agreeing you accept that the responsibility for every lift rests with the user and "
      "the lift supervisor, and that the makers of this program are not liable for any damage, "
      "injury or loss arising from its use.",
      "IMPORTANT - LIRE ATTENTIVEMENT AVANT D'UTILISER CE PROGRAMME.\r\n\r\n"
      "Kestrand Veltrano est une aide à la planification destinée au personnel de levage "
      "qualifié. Les plans de levage, capacités, dégagements et charges sur les "
      "stabilisateurs qu'il affiche sont calculés à partir des données de grue fournies avec le "
      "programme et des valeurs que vous saisissez. Ils ne remplacent ni les abaques de charges du "
      "constructeur de la grue, ni le manuel de l'opérateur, ni le limiteur de moment de la "
      "grue, ni le jugement d'une personne compétente.\r\n\r\n"
      "Avant chaque levage, l'utilisateur doit vérifier la configuration, l'abaque de charges, "
      "l'état du "
      "sol ainsi que chaque charge et chaque dégagement au regard des informations du "
      "constructeur et des conditions du chantier. Les résultats du programme dépendent de "
      "l'exactitude des données et des saisies, et aucune garantie n'est donnée qu'ils soient "
      "exempts d'erreurs.\r\n\r\n"
      "En acceptant, vous reconnaissez que la responsabilité de chaque levage incombe à "
      "l'utilisateur et au responsable du levage, et que les auteurs de ce programme ne sont pas "
      "responsables des dommages, blessures ou pertes résultant de son utilisation.",
      "WICHTIG - VOR DER NUTZUNG DIESES PROGRAMMS SORGFÄLTIG LESEN.\r\n\r\n"
      "Kestrand Veltrano ist eine Planungshilfe für qualifiziertes Hebepersonal. Die "
      "angezeigten Hubpläne, Tragfähigkeiten, Abstände und Abstützkräfte werden aus den mit dem "
      "Programm gelieferten Krandaten und aus Ihren Eingaben berechnet. Sie ersetzen weder die "
      "Traglasttabellen des Kranherstellers noch die Betriebsanleitung, die "
      "Lastmomentbegrenzung des Krans oder das Urteil einer sachkundigen Person.\r\n\r\n"
      "Vor jedem Hub muss der Benutzer die Rüstung, die Traglasttabelle, die "
      "Bodenverhältnisse sowie jede Last und jeden Abstand anhand der Herstellerangaben und der "
      "Bedingungen vor Ort prüfen. Die Ergebnisse des Programms hängen von der Richtigkeit der "
      "Daten und der Eingaben ab; es wird keine Gewähr für ihre Fehlerfreiheit "
      "übernommen.\r\n\r\n"
      "Mit Ihrer Zustimmung erkennen Sie an, dass die Verantwortung für jeden Hub beim Benutzer "
      "und beim Hubverantwortlichen liegt und dass die Hersteller dieses Programms nicht für "
      "Schäden, Verletzungen oder Verluste haften, die aus seiner Nutzung entstehen.",
      "IMPORTANTE: LEA ATENTAMENTE ANTES DE UTILIZAR ESTE PROGRAMA.\r\n\r\n"
      "Kestrand Veltrano es una ayuda de planificación para personal de izado cualificado. Los "
      "planes de izado, capacidades, holguras y cargas en los estabilizadores que "
      "muestra se calculan a partir de los datos de grúa suministrados con el programa y de los "
      "valores que usted introduce. No sustituyen las tablas de cargas del fabricante de la grúa, "
      "el manual del operador, el limitador de capacidad de la grúa ni el criterio de una "
      "persona competente.\r\n\r\n"
      "Antes de cada izado, el usuario debe comprobar la configuración, la tabla de cargas, las "
      "condiciones del terreno y cada carga y holgura frente a la información del "
      "fabricante y las condiciones de la obra. Los resultados del programa dependen de la "
      "exactitud de los datos y de las entradas, y no se garantiza que estén libres de "
      "errores.\r\n\r\n"
      "Al aceptar, usted reconoce que la responsabilidad de cada izado recae en el usuario y en "
      "el supervisor del izado, y que los autores de este programa no son responsables de los "
      "daños, lesiones o pérdidas derivados de su uso.",
      "IMPORTANTE - LEGGERE ATTENTAMENTE PRIMA DI USARE QUESTO PROGRAMMA.\r\n\r\n"
      "Kestrand Veltrano è un ausilio alla pianificazione per personale di sollevamento "
      "qualificato. I piani di sollevamento, le portate, le distanze di sicurezza e i carichi "
      "sugli stabilizzatori che mostra sono calcolati dai dati della gru forniti con il "
      "programma e dai valori immessi. Non sostituiscono le tabelle di carico del costruttore "
      "della gru, il manuale dell'operatore, il limitatore di carico della gru né il giudizio di "
      "una persona competente.\r\n\r\n"
      "Prima di ogni sollevamento l'utente deve verificare la configurazione, la tabella di "
      "carico, le condizioni del terreno e ogni carico e distanza di sicurezza rispetto alle "
      "informazioni del costruttore e alle condizioni del cantiere. I risultati del programma "
      "dipendono dall'esattezza dei dati e dei valori immessi, e non si garantisce che siano "
      "privi di errori.\r\n\r\n"
      "Accettando, si riconosce che la responsabilità di ogni sollevamento spetta all'utente e "
      "al responsabile del sollevamento, e che gli autori di questo programma non rispondono di "
      "danni, lesioni o perdite derivanti dal suo uso.",
      "IMPORTANTE - LEIA COM ATENÇÃO ANTES DE USAR ESTE PROGRAMA.\r\n\r\n"
      "O Kestrand Veltrano é um auxílio de planejamento para profissionais de içamento "
      "qualificados. Os planos de içamento, capacidades, folgas e cargas nas patolas que ele "
      "mostra são calculados a partir dos dados de guindaste fornecidos com o programa e dos "
      "valores que você digita. Eles não substituem as tabelas de carga do fabricante do "
      "guindaste, o manual do operador, o limitador de capacidade do guindaste nem o julgamento "
      "de uma pessoa competente.\r\n\r\n"
      "Antes de cada içamento, o usuário deve verificar a configuração, a tabela de carga, as "
      "condições do solo e cada carga e folga com base nas informações do fabricante e nas "
      "condições do local. Os resultados do programa dependem da exatidão dos dados e dos "
      "valores digitados, e não há garantia de que estejam livres de erros.\r\n\r\n"
      "Ao concordar, você aceita que a responsabilidade por cada içamento é do usuário e do "
      "supervisor do içamento, e que os autores deste programa não respondem por danos, lesões "
      "ou perdas decorrentes do seu uso."}},
    {ProgramTextId::NoReleaseNotes,
     {"No Current Release Notes", "Aucune note de version actuelle",
      "Keine aktuellen Versionshinweise", "No hay notas de la versión actuales",
      "Nessuna nota di rilascio attuale", "Nenhuma nota de versão atual"}},
    {ProgramTextId::DamagedJobSite,
     {"The file \"%1\" is not a job site this program can read: %2.",
      "Le fichier « %1 » n'est pas un chantier que ce programme peut lire : %2.",
      "Die Datei „%1“ ist keine Baustelle, die dieses Programm lesen kann: %2.",
      "El archivo «%1» no es una obra que este programa pueda leer: %2.",
      "Il file «%1» non è un cantiere che questo programma possa leggere: %2.",
      "O arquivo \"%1\" não é um canteiro que este programa possa ler: %2."}},
    {ProgramTextId::DamagedProject,
     {"The file \"%1\" is not a project this program can read: %2.",
      "Le fichier « %1 » n'est pas un projet que ce programme peut lire : %2.",
      "Die Datei „%1“ ist kein Projekt, das dieses Programm lesen kann: %2.",
      "El archivo «%1» no es un proyecto que este programa pueda leer: %2.",
      "Il file «%1» non è un progetto che questo programma possa leggere: %2.",
      "O arquivo \"%1\" não é um projeto que este programa possa ler: %2."}},
    {ProgramTextId::DamagedFileLineDetail,
     {"line %1 does not hold what belongs there",
      "la ligne %1 ne contient pas ce qui doit y figurer",
      "Zeile %1 enthält nicht, was dort stehen muss",
      "la línea %1 no contiene lo que debe figurar en ella",
      "la riga %1 non contiene ciò che vi deve stare",
      "a linha %1 não contém o que deveria conter"}},
    {ProgramTextId::DamagedFileEndsDetail,
     {"the file ends at line %1, before all of it is read",
      "le fichier s'arrête à la ligne %1, avant d'avoir été lu en entier",
      "die Datei endet in Zeile %1, bevor alles gelesen ist",
      "el archivo termina en la línea %1, antes de leerlo por completo",
      "il file termina alla riga %1, prima di essere letto per intero",
      "o arquivo termina na linha %1, antes de ser lido por completo"}},
    {ProgramTextId::DamagedFileContentsDetail,
     {"its contents are not in the form this program writes",
      "son contenu n'a pas la forme que ce programme écrit",
      "ihr Inhalt hat nicht die Form, in der dieses Programm schreibt",
      "su contenido no tiene la forma en que este programa escribe",
      "il suo contenuto non ha la forma in cui questo programma scrive",
      "seu conteúdo não tem a forma em que este programa grava"}},
    {ProgramTextId::DamagedJobSpecification,
     {"The job specification file \"%1\" is not a job specification this program can read "
      "(%2). The job was left as it was.",
      "Le fichier de spécification du levage « %1 » n'est pas une spécification du levage que "
      "ce programme peut lire (%2). Le levage est resté tel quel.",
      "Die Datei „%1“ ist keine Hubspezifikation, die dieses Programm lesen kann (%2). Die "
      "Hubspezifikation blieb unverändert.",
      "El archivo «%1» no es una especificación del izado que este programa pueda leer (%2). "
      "La especificación del izado quedó como estaba.",
      "Il file «%1» non è una specifica di sollevamento che questo programma possa leggere "
      "(%2). La specifica di sollevamento è rimasta invariata.",
      "O arquivo \"%1\" não é uma especificação do içamento que este programa possa ler "
      "(%2). A especificação do içamento ficou como estava."}},
    {ProgramTextId::FileNotReadable,
     {"The file \"%1\" could not be read: %2", "Le fichier « %1 » n'a pas pu être lu : %2",
      "Die Datei „%1“ konnte nicht gelesen werden: %2", "No se pudo leer el archivo «%1»: %2",
      "Impossibile leggere il file «%1»: %2", "Não foi possível ler o arquivo \"%1\": %2"}},
    {ProgramTextId::GuideInEnglishOnly,
     {"The user's guide is written in English only; its page opens in English.",
      "Le guide de l'utilisateur n'existe qu'en anglais ; sa page s'ouvre en anglais.",
      "Das Benutzerhandbuch gibt es nur auf Englisch; die Seite wird auf Englisch geöffnet.",
      "La guía del usuario solo está escrita en inglés; su página se abre en inglés.",
      "La guida per l'utente è scritta solo in inglese; la pagina si apre in inglese.",
      "O guia do usuário existe somente em inglês; a página abre em inglês."}},
    {ProgramTextId::GuideNotFound,
     {"The user's guide (%1) and the help file \"%2\" cannot be found, so help topic %3 cannot "
      "be shown.",
      "Le guide de l'utilisateur (%1) et le fichier d'aide « %2 » sont introuvables : la "
      "rubrique d'aide %3 ne peut pas être affichée.",
      "Das Benutzerhandbuch (%1) und die Hilfedatei „%2“ wurden nicht gefunden; das Hilfethema "
      "%3 kann nicht angezeigt werden.",
      "No se encuentran la guía del usuario (%1) ni el archivo de ayuda «%2»; no se puede "
      "mostrar el tema de ayuda %3.",
      "La guida per l'utente (%1) e il file della guida «%2» non si trovano; l'argomento %3 "
      "non può essere mostrato.",
      "O guia do usuário (%1) e o arquivo de ajuda \"%2\" não foram encontrados; o tópico de "
      "ajuda %3 não pode ser mostrado."}},
    {ProgramTextId::HelpFileCannotBeOpened,
     {"The help file \"%1\" cannot be opened: %2",
      "Le fichier d'aide « %1 » ne peut pas être ouvert : %2",
      "Die Hilfedatei „%1“ kann nicht geöffnet werden: %2",
      "No se puede abrir el archivo de ayuda «%1»: %2",
      "Impossibile aprire il file della guida «%1»: %2",
      "Não é possível abrir o arquivo de ajuda \"%1\": %2"}},
    {ProgramTextId::CraneFoldersUnreadable,
     {"The crane library folders in %1 cannot be read: %2",
      "Les dossiers de la bibliothèque de grues dans %1 ne peuvent pas être lus : %2",
      "Die Ordner der Kranbibliothek in %1 können nicht gelesen werden: %2",
      "No se pueden leer las carpetas de la biblioteca de grúas en %1: %2",
      "Impossibile leggere le cartelle della libreria delle gru in %1: %2",
      "Não é possível ler as pastas da biblioteca de guindastes em %1: %2"}},
    {ProgramTextId::CraneFoldersOneEntryDamaged,
     {"The crane library folders file %1 is damaged: %2 entry could not be read (the first at "
      "line %3) and is left out of the library.",
      "Le fichier des dossiers de la bibliothèque de grues %1 est endommagé : %2 entrée n'a pas "
      "pu être lue (la première à la ligne %3) et reste hors de la bibliothèque.",
      "Die Ordnerdatei der Kranbibliothek %1 ist beschädigt: %2 Eintrag konnte nicht gelesen "
      "werden (der erste in Zeile %3) und fehlt in der Bibliothek.",
      "El archivo de carpetas de la biblioteca de grúas %1 está dañado: %2 entrada no se pudo "
      "leer (la primera en la línea %3) y queda fuera de la biblioteca.",
      "Il file delle cartelle della libreria delle gru %1 è danneggiato: %2 voce non è stata "
      "letta (la prima alla riga %3) ed è esclusa dalla libreria.",
      "O arquivo de pastas da biblioteca de guindastes %1 está danificado: %2 entrada não pôde "
      "ser lida (a primeira na linha %3) e ficou fora da biblioteca."}},
    {ProgramTextId::CraneFoldersEntriesDamaged,
     {"The crane library folders file %1 is damaged: %2 entries could not be read (the first at "
      "line %3) and are left out of the library.",
      "Le fichier des dossiers de la bibliothèque de grues %1 est endommagé : %2 entrées n'ont "
      "pas pu être lues (la première à la ligne %3) et restent hors de la bibliothèque.",
      "Die Ordnerdatei der Kranbibliothek %1 ist beschädigt: %2 Einträge konnten nicht gelesen "
      "werden (der erste in Zeile %3) und fehlen in der Bibliothek.",
      "El archivo de carpetas de la biblioteca de grúas %1 está dañado: %2 entradas no se "
      "pudieron leer (la primera en la línea %3) y quedan fuera de la biblioteca.",
      "Il file delle cartelle della libreria delle gru %1 è danneggiato: %2 voci non sono state "
      "lette (la prima alla riga %3) e sono escluse dalla libreria.",
      "O arquivo de pastas da biblioteca de guindastes %1 está danificado: %2 entradas não "
      "puderam ser lidas (a primeira na linha %3) e ficaram fora da biblioteca."}},
    {ProgramTextId::DamagedFileKeptAs,
     {" The damaged file is kept as %1.", " Le fichier endommagé est conservé sous %1.",
      " Die beschädigte Datei wird als %1 aufbewahrt.", " El archivo dañado se guarda como %1.",
      " Il file danneggiato è conservato come %1.", " O arquivo danificado foi guardado como %1."}},
    {ProgramTextId::DamagedFileNotCopied,
     {" The damaged file could not be copied aside (%1); save nothing before you have repaired or "
      "copied it.",
      " Le fichier endommagé n'a pas pu être copié à part (%1) ; n'enregistrez rien avant de "
      "l'avoir réparé ou copié.",
      " Die beschädigte Datei konnte nicht beiseitekopiert werden (%1); speichern Sie nichts, "
      "bevor Sie sie repariert oder kopiert haben.",
      " No se pudo copiar aparte el archivo dañado (%1); no guarde nada antes de haberlo "
      "reparado o copiado.",
      " Non è stato possibile copiare a parte il file danneggiato (%1); non salvare nulla prima "
      "di averlo riparato o copiato.",
      " Não foi possível copiar à parte o arquivo danificado (%1); não salve nada antes de "
      "repará-lo ou copiá-lo."}},
    {ProgramTextId::CraneFoldersPartlyRead,
     {"The crane library file (config.grp) could not be read completely; the folders read before "
      "the damage are shown.\n\n%1",
      "Le fichier de la bibliothèque de grues (config.grp) n'a pas pu être lu entièrement ; les "
      "dossiers lus avant le dommage sont affichés.\n\n%1",
      "Die Datei der Kranbibliothek (config.grp) konnte nicht vollständig gelesen werden; die "
      "vor der Beschädigung gelesenen Ordner werden angezeigt.\n\n%1",
      "El archivo de la biblioteca de grúas (config.grp) no se pudo leer por completo; se "
      "muestran las carpetas leídas antes del daño.\n\n%1",
      "Il file della libreria delle gru (config.grp) non è stato letto per intero; sono mostrate "
      "le cartelle lette prima del danno.\n\n%1",
      "O arquivo da biblioteca de guindastes (config.grp) não pôde ser lido por completo; são "
      "mostradas as pastas lidas antes do dano.\n\n%1"}},
    {ProgramTextId::JobSpecificationWeightsTooLarge,
     {"The job specification file \"%1\": the load and rigging weights add up to more than can "
      "be held. The job was left as it was.",
      "Fichier de spécification du levage « %1 » : la charge et les poids d'élingage dépassent "
      "ce qui peut être enregistré. Le levage est resté tel quel.",
      "Hubspezifikation „%1“: Last- und Anschlaggewichte ergeben zusammen mehr, als gespeichert "
      "werden kann. Die Hubspezifikation blieb unverändert.",
      "Archivo de especificación del izado «%1»: la carga y los pesos del aparejo suman más de "
      "lo que se puede guardar. La especificación del izado quedó como estaba.",
      "File della specifica di sollevamento «%1»: il carico e i pesi dell'imbracatura superano "
      "ciò che si può memorizzare. La specifica di sollevamento è rimasta invariata.",
      "Arquivo de especificação do içamento \"%1\": a carga e os pesos da amarração somam "
      "mais do que pode ser guardado. A especificação do içamento ficou como estava."}},
    {ProgramTextId::OwnerNameUnreadable,
     {"The owner name could not be read from %1: %2",
      "Le nom du propriétaire n'a pas pu être lu dans %1 : %2",
      "Der Name des Eigentümers konnte nicht aus %1 gelesen werden: %2",
      "No se pudo leer el nombre del propietario de %1: %2",
      "Impossibile leggere il nome del proprietario da %1: %2",
      "Não foi possível ler o nome do proprietário de %1: %2"}},
    {ProgramTextId::OwnerNameMissing,
     {"The owner name could not be read from %1: the file has no second line holding the name.",
      "Le nom du propriétaire n'a pas pu être lu dans %1 : le fichier n'a pas de deuxième ligne "
      "contenant le nom.",
      "Der Name des Eigentümers konnte nicht aus %1 gelesen werden: Die Datei hat keine zweite "
      "Zeile mit dem Namen.",
      "No se pudo leer el nombre del propietario de %1: el archivo no tiene una segunda línea "
      "con el nombre.",
      "Impossibile leggere il nome del proprietario da %1: il file non ha una seconda riga con il "
      "nome.",
      "Não foi possível ler o nome do proprietário de %1: o arquivo não tem uma segunda linha com "
      "o nome."}},
    {ProgramTextId::CustomLanguageNoReference,
     {"The custom language cannot be made: the reference language file \"%1\" cannot be read.",
      "La langue personnalisée ne peut pas être créée : le fichier de la langue de référence "
      "« %1 » ne peut pas être lu.",
      "Die eigene Sprache kann nicht angelegt werden: Die Datei der Bezugssprache „%1“ kann nicht "
      "gelesen werden.",
      "No se puede crear el idioma personalizado: no se puede leer el archivo del idioma de "
      "referencia «%1».",
      "Impossibile creare la lingua personalizzata: il file della lingua di riferimento «%1» non "
      "può essere letto.",
      "Não é possível criar o idioma personalizado: o arquivo do idioma de referência \"%1\" não "
      "pode ser lido."}},
    {ProgramTextId::CustomLanguageNotSaved,
     {"The custom language cannot be saved: %1",
      "La langue personnalisée ne peut pas être enregistrée : %1",
      "Die eigene Sprache kann nicht gespeichert werden: %1",
      "No se puede guardar el idioma personalizado: %1",
      "Impossibile salvare la lingua personalizzata: %1",
      "Não é possível salvar o idioma personalizado: %1"}},
    {ProgramTextId::CustomLanguageDamaged,
     {"The custom language file \"%1\" cannot be read.\r\n\r\nReplace it with a copy of the %2 "
      "texts? The damaged file is kept as \"%3\".",
      "Le fichier de langue personnalisée « %1 » ne peut pas être lu.\r\n\r\nLe remplacer par "
      "une copie des textes (%2) ? Le fichier endommagé est conservé sous « %3 ».",
      "Die Datei der eigenen Sprache „%1“ kann nicht gelesen werden.\r\n\r\nSoll sie durch "
      "eine Kopie der Texte (%2) ersetzt werden? Die beschädigte Datei wird als „%3“ "
      "aufbewahrt.",
      "No se puede leer el archivo del idioma personalizado «%1».\r\n\r\n¿Sustituirlo por una "
      "copia de los textos (%2)? El archivo dañado se guarda como «%3».",
      "Impossibile leggere il file della lingua personalizzata «%1».\r\n\r\nSostituirlo con "
      "una copia dei testi (%2)? Il file danneggiato è conservato come «%3».",
      "Não é possível ler o arquivo do idioma personalizado \"%1\".\r\n\r\nSubstituí-lo por "
      "uma cópia dos textos (%2)? O arquivo danificado foi guardado como \"%3\"."}},
    {ProgramTextId::CustomLanguageDamagedNoReference,
     {"The custom language file \"%1\" cannot be read.\r\n\r\nReplace it with a copy of the "
      "reference language's texts? The damaged file is kept as \"%3\".",
      "Le fichier de langue personnalisée « %1 » ne peut pas être lu.\r\n\r\nLe remplacer par "
      "une copie des textes de la langue de référence ? Le fichier endommagé est conservé sous "
      "« %3 ».",
      "Die Datei der eigenen Sprache „%1“ kann nicht gelesen werden.\r\n\r\nSoll sie durch "
      "eine Kopie der Texte der Bezugssprache ersetzt werden? Die beschädigte Datei wird als "
      "„%3“ aufbewahrt.",
      "No se puede leer el archivo del idioma personalizado «%1».\r\n\r\n¿Sustituirlo por una "
      "copia de los textos del idioma de referencia? El archivo dañado se guarda como «%3».",
      "Impossibile leggere il file della lingua personalizzata «%1».\r\n\r\nSostituirlo con "
      "una copia dei testi della lingua di riferimento? Il file danneggiato è conservato come "
      "«%3».",
      "Não é possível ler o arquivo do idioma personalizado \"%1\".\r\n\r\nSubstituí-lo por "
      "uma cópia dos textos do idioma de referência? O arquivo danificado foi guardado como "
      "\"%3\"."}},
    {ProgramTextId::EditorRedo,
     {"&Redo", "&Rétablir", "&Wiederherstellen", "&Rehacer", "&Ripeti", "&Refazer"}},
    {ProgramTextId::EditorTitleElevation,
     {"Job Site Editor (Elevation): ", "Éditeur de chantier (élévation) : ",
      "Baustelleneditor (Seitenansicht): ", "Editor de obra (alzado): ",
      "Editor del cantiere (alzato): ", "Editor do canteiro (elevação): "}},
    {ProgramTextId::EditorTitlePlan,
     {"Job Site Editor (Plan): ", "Éditeur de chantier (plan) : ",
      "Baustelleneditor (Draufsicht): ", "Editor de obra (planta): ",
      "Editor del cantiere (pianta): ", "Editor do canteiro (planta): "}},
    {ProgramTextId::CalcTimeToSwing,
     {"Time to swing = \t\t\t%1", "Temps d'orientation = \t%1", "Zeit zum Schwenken = \t%1",
      "Tiempo de giro = \t%1", "Tempo di rotazione = \t%1", "Tempo de giro = \t%1"}},
    {ProgramTextId::CalcTimeToDig,
     {"Time to dig = \t\t\t%1", "Temps de creusement = \t%1", "Zeit zum Graben = \t%1",
      "Tiempo de excavación = \t%1", "Tempo di scavo = \t%1", "Tempo de escavação = \t%1"}},
    {ProgramTextId::CalcTimeToHook,
     {"Time to raise or lower hook = \t\t%1", "Temps de levage ou de descente du crochet = \t%1",
      "Zeit zum Heben oder Senken des Hakens = \t%1", "Tiempo de subir o bajar el gancho = \t%1",
      "Tempo per alzare o abbassare il gancio = \t%1",
      "Tempo para subir ou descer o gancho = \t%1"}},
    {ProgramTextId::CalcTimeToBoom,
     {"Time to boom up or down = \t\t%1", "Temps de relevage ou d'abaissement de la flèche = \t%1",
      "Zeit zum Auf- oder Abwippen des Auslegers = \t%1", "Tiempo de subir o bajar la pluma = \t%1",
      "Tempo per alzare o abbassare il braccio = \t%1",
      "Tempo para subir ou descer a lança = \t%1"}},
    {ProgramTextId::CalcLowerToGround,
     {"Lowering Hook to Ground: \t\t\t%1", "Descente du crochet au sol : \t%1",
      "Haken auf Gelände absenken: \t%1", "Bajar el gancho al suelo: \t%1",
      "Discesa del gancio a terra: \t%1", "Descer o gancho até o solo: \t%1"}},
    {ProgramTextId::CalcLowerToDigPoint,
     {"Lowering Hook to Dig Point: \t\t\t%1", "Descente du crochet au point de creusement : \t%1",
      "Haken zur Grabstelle absenken: \t%1", "Bajar el gancho al punto de excavación: \t%1",
      "Discesa del gancio al punto di scavo: \t%1",
      "Descer o gancho até o ponto de escavação: \t%1"}},
    {ProgramTextId::CalcRaiseFromDigPoint,
     {"Raising Hook from Dig Point: \t\t\t%1",
      "Levage du crochet depuis le point de creusement : \t%1",
      "Haken aus der Grabstelle heben: \t%1", "Subir el gancho desde el punto de excavación: \t%1",
      "Salita del gancio dal punto di scavo: \t%1", "Subir o gancho do ponto de escavação: \t%1"}},
    {ProgramTextId::CalcRaiseFromGround,
     {"Raising Hook from Ground: \t\t\t%1", "Levage du crochet depuis le sol : \t%1",
      "Haken vom Gelände heben: \t%1", "Subir el gancho desde el suelo: \t%1",
      "Salita del gancio da terra: \t%1", "Subir o gancho do solo: \t%1"}},
    {ProgramTextId::CalcSwingToTarget,
     {"Swinging from Source to Target: \t\t%1", "Orientation de la source vers la cible : \t%1",
      "Schwenken von der Aufnahme zur Ablage: \t%1", "Girar del origen al destino: \t%1",
      "Rotazione dall'origine alla destinazione: \t%1", "Girar da origem ao destino: \t%1"}},
    {ProgramTextId::CalcBoomToTarget,
     {"Booming from Source Radius to Target Radius: \t%1",
      "Variation de portée de la source à la cible : \t%1",
      "Wippen von der Aufnahme- zur Ablageausladung: \t%1",
      "Mover la pluma del radio de origen al de destino: \t%1",
      "Braccio dal raggio d'origine a quello di destinazione: \t%1",
      "Mover a lança do raio de origem ao de destino: \t%1"}},
    {ProgramTextId::CalcReleaseLoad,
     {"Releasing Load: \t\t\t\t%1", "Dépose de la charge : \t%1", "Last absetzen: \t%1",
      "Soltar la carga: \t%1", "Rilascio del carico: \t%1", "Soltar a carga: \t%1"}},
    {ProgramTextId::CalcBoomToSource,
     {"Booming from Target Radius to Source Radius: \t%1",
      "Variation de portée de la cible à la source : \t%1",
      "Wippen von der Ablage- zur Aufnahmeausladung: \t%1",
      "Mover la pluma del radio de destino al de origen: \t%1",
      "Braccio dal raggio di destinazione a quello d'origine: \t%1",
      "Mover a lança do raio de destino ao de origem: \t%1"}},
    {ProgramTextId::CalcSwingToSource,
     {"Swinging from Target to Source: \t\t%1", "Orientation de la cible vers la source : \t%1",
      "Schwenken von der Ablage zur Aufnahme: \t%1", "Girar del destino al origen: \t%1",
      "Rotazione dalla destinazione all'origine: \t%1", "Girar do destino à origem: \t%1"}},
    {ProgramTextId::CalcReadyToRepeat,
     {"Ready to repeat...", "Prêt à recommencer...", "Bereit zur Wiederholung...",
      "Listo para repetir...", "Pronto a ripetere...", "Pronto para repetir..."}},
    {ProgramTextId::CalcMustBeAboveZero,
     {"%1 must be greater than zero.", "La valeur « %1 » doit être supérieure à zéro.",
      "Der Wert „%1“ muss größer als null sein.", "El valor «%1» debe ser mayor que cero.",
      "Il valore «%1» deve essere maggiore di zero.", "O valor \"%1\" deve ser maior que zero."}},
    {ProgramTextId::CalcHookSpeedNotAboveZero,
     {"Effective Winch Speed (mpm) must be greater than zero: check the Number of Reeves and the "
      "Winch Speed.",
      "La valeur « Vitesse effective du treuil (mpm) » doit être supérieure à zéro : vérifiez le "
      "nombre de brins et la vitesse du treuil.",
      "Der Wert „Wirksame Windengeschwindigkeit (mpm)“ muss größer als null sein: Prüfen Sie die "
      "Anzahl der Seilstränge und die Windengeschwindigkeit.",
      "El valor «Velocidad efectiva del cabrestante (mpm)» debe ser mayor que cero: compruebe el "
      "número de ramales y la velocidad del cabrestante.",
      "Il valore «Velocità effettiva dell'argano (mpm)» deve essere maggiore di zero: controllare "
      "il numero di tiri e la velocità dell'argano.",
      "O valor \"Velocidade efetiva do guincho (mpm)\" deve ser maior que zero: verifique o número "
      "de pernas e a velocidade do guincho."}},
    {ProgramTextId::CalcMustNotBeNegative,
     {"%1 must not be negative.", "La valeur « %1 » ne doit pas être négative.",
      "Der Wert „%1“ darf nicht negativ sein.", "El valor «%1» no debe ser negativo.",
      "Il valore «%1» non deve essere negativo.", "O valor \"%1\" não deve ser negativo."}},
    {ProgramTextId::CalcCalendarNegative,
     {"Working hours, days and weeks must not be negative.",
      "Les heures, jours et semaines de travail ne doivent pas être négatifs.",
      "Arbeitsstunden, Arbeitstage und Arbeitswochen dürfen nicht negativ sein.",
      "Las horas, los días y las semanas de trabajo no deben ser negativos.",
      "Le ore, i giorni e le settimane di lavoro non devono essere negativi.",
      "As horas, os dias e as semanas de trabalho não devem ser negativos."}},
    {ProgramTextId::CalcCycleTakesNoTime,
     {"One complete cycle takes no time with these entries, so no production can be worked out.",
      "Avec ces valeurs, un cycle complet ne prend aucun temps : aucune production ne peut être "
      "calculée.",
      "Mit diesen Eingaben dauert ein ganzes Arbeitsspiel keine Zeit, daher lässt sich keine "
      "Leistung ermitteln.",
      "Con estos valores un ciclo completo no dura nada, así que no se puede calcular la "
      "producción.",
      "Con questi valori un ciclo completo non richiede tempo, quindi non si può calcolare la "
      "produzione.",
      "Com estes valores um ciclo completo não leva tempo, portanto a produção não pode ser "
      "calculada."}},
    {ProgramTextId::LogoTagline,
     {"Lift planning for mobile and tower cranes",
      "Planification de levage pour grues mobiles et grues à tour",
      "Hubplanung für Mobil- und Turmdrehkrane",
      "Planificación de izados para grúas móviles y grúas torre",
      "Pianificazione dei sollevamenti per gru mobili e gru a torre",
      "Planejamento de içamentos para guindastes móveis e gruas de torre"}},
    {ProgramTextId::BannerTagline,
     {"Kestrand Veltrano lift planner", "Kestrand Veltrano, planification de levage",
      "Kestrand Veltrano Hubplanung", "Kestrand Veltrano, planificación de izados",
      "Kestrand Veltrano, pianificazione dei sollevamenti",
      "Kestrand Veltrano, planejamento de içamentos"}},
    {ProgramTextId::NoMastSections,
     {"You must select tower mast sections to continue!",
      "Choisissez des éléments de mât de la tour pour continuer !",
      "Bitte wählen Sie Mastschüsse für den Turm, um fortzufahren!",
      "Debe elegir tramos de mástil de la torre para continuar.",
      "Scegliere gli elementi dell'albero della torre per continuare.",
      "Escolha as seções do mastro da torre para continuar."}},
    {ProgramTextId::FilesJobSites,
     {"Job Sites", "Chantiers", "Baustellen", "Obras", "Cantieri", "Canteiros de obra"}},
    {ProgramTextId::FilesProject,
     {"Project", "Projet", "Projekt", "Proyecto", "Progetto", "Projeto"}},
    {ProgramTextId::FilesJobSpecs,
     {"Job Specs", "Spécifications de levage", "Hubspezifikationen", "Especificaciones de izado",
      "Specifiche di sollevamento", "Especificações de içamento"}},
    {ProgramTextId::FilesPngPictures,
     {"PNG Pictures", "Images PNG", "PNG-Bilder", "Imágenes PNG", "Immagini PNG", "Imagens PNG"}},
    {ProgramTextId::FilesWav,
     {"WAV Files", "Fichiers WAV", "WAV-Dateien", "Archivos WAV", "File WAV", "Arquivos WAV"}},
    {ProgramTextId::FilesCad,
     {"CAD Files", "Fichiers CAO", "CAD-Dateien", "Archivos CAD", "File CAD", "Arquivos CAD"}},
    {ProgramTextId::FilesAll,
     {"All Files", "Tous les fichiers", "Alle Dateien", "Todos los archivos", "Tutti i file",
      "Todos os arquivos"}},
    {ProgramTextId::FilesPictures,
     {"Pictures", "Images", "Bilder", "Imágenes", "Immagini", "Imagens"}},
    {ProgramTextId::FilesPdf,
     {"PDF files", "Fichiers PDF", "PDF-Dateien", "Archivos PDF", "File PDF", "Arquivos PDF"}},
    {ProgramTextId::FilesRiggingExports,
     {"Rigging project exports", "Exports de projets d'élingage", "Exporte von Anschlagprojekten",
      "Exportaciones de proyectos de aparejo", "Esportazioni di progetti di imbracatura",
      "Exportações de projetos de amarração"}},
    {ProgramTextId::FilesText,
     {"Text files", "Fichiers texte", "Textdateien", "Archivos de texto", "File di testo",
      "Arquivos de texto"}},
    // English as the mobile crane's texts have it; the other languages name
    // the tower crane's jib (Ausleger, flèche), not a fixed or luffing jib.
    {ProgramTextId::NoBrowserForAddress,
     {"No web browser could be started to show this page. Open its address in a web "
      "browser:\n\n%1",
      "Aucun navigateur web n'a pu être lancé pour afficher cette page. Ouvrez son adresse "
      "dans un navigateur web :\n\n%1",
      "Es konnte kein Webbrowser gestartet werden, um diese Seite anzuzeigen. Öffnen Sie ihre "
      "Adresse in einem Webbrowser:\n\n%1",
      "No se ha podido iniciar ningún navegador web para mostrar esta página. Abra su "
      "dirección en un navegador web:\n\n%1",
      "Non è stato possibile avviare un browser web per mostrare questa pagina. Aprire il suo "
      "indirizzo in un browser web:\n\n%1",
      "Não foi possível iniciar um navegador da web para mostrar esta página. Abra o endereço "
      "dela em um navegador da web:\n\n%1"}},
};

// std::size takes the length from the array's type, so a row added or removed without changing
// kFileAndHelpRowCount to match stops the build instead of showing up at run time. Only the number
// of rows is compared. Swapping one id for another, listing an id twice while dropping a different
// one, or joining two languages by losing a comma leaves the count as it was, so those edits need
// checking by eye.
static_assert(std::size(kRows) == kFileAndHelpRowCount);

} // namespace

// Gives other source files their way to the table, which has internal linkage because it sits in
// the unnamed namespace. The result is a pointer and a length over the rows themselves, in the
// order they are written above; no row or string is copied. The elements are const, so a caller
// can read but not change them. Because the table is constexpr, it is ready before any dynamic
// initialisation runs, and this can be called even while another file's global objects are being
// constructed.
std::span<const Row> FileAndHelpRows() {
    // The array converts to the span implicitly, and the length comes from its type, so it equals
    // the count asserted above and needs no separate argument. The span stays valid for the whole
    // run because the table has static storage duration. If the rows were moved into a non-static
    // local array or a temporary container here, the caller would be left with a dangling view.
    return kRows;
}

} // namespace veltrano::program_text_rows
