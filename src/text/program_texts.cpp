#include "text/program_texts.h"

#include "text/ui_text.h"
#include "util/number_text.h"

#include <array>
#include <vector>

namespace veltrano {

namespace {

// By UILanguage: English, French, German, Spanish, Italian, Brazilian Portuguese.
struct Row {
    ProgramTextId id;
    std::array<std::string_view, lang::Count> text;
};

constexpr Row kRows[] = {
    {ProgramTextId::NumberTwoReadings,
     {"%1: \"%2\" could mean %3 or %4: its separators do not stand where this computer writes "
      "them (decimal separator \"%5\"). Type the number again. Nothing was changed.",
      "%1 : « %2 » peut signifier %3 ou %4 : ses séparateurs ne sont pas placés comme cet "
      "ordinateur les écrit (séparateur décimal « %5 »). Saisissez de nouveau le nombre. Rien n'a "
      "été modifié.",
      "%1: „%2“ kann %3 oder %4 bedeuten: Die Trennzeichen stehen nicht dort, wo dieser Computer "
      "sie schreibt (Dezimaltrennzeichen „%5“). Bitte geben Sie die Zahl neu ein. Es wurde nichts "
      "geändert.",
      "%1: «%2» puede significar %3 o %4: sus separadores no están donde este equipo los escribe "
      "(separador decimal «%5»). Vuelva a escribir el número. No se ha cambiado nada.",
      "%1: «%2» può significare %3 o %4: i separatori non si trovano dove questo computer li "
      "scrive (separatore decimale «%5»). Digitare di nuovo il numero. Non è stato modificato "
      "nulla.",
      "%1: \"%2\" pode significar %3 ou %4: os separadores não estão onde este computador os "
      "escreve (separador decimal \"%5\"). Digite o número novamente. Nada foi alterado."}},
    {ProgramTextId::NumberOneReading,
     {"%1: \"%2\" is not a number as this computer writes one (decimal separator \"%5\"); it "
      "could mean %3. Type the number again. Nothing was changed.",
      "%1 : « %2 » n'est pas un nombre tel que cet ordinateur l'écrit (séparateur décimal « %5 ») "
      "; il pourrait signifier %3. Saisissez de nouveau le nombre. Rien n'a été modifié.",
      "%1: „%2“ ist keine Zahl in der Schreibweise dieses Computers (Dezimaltrennzeichen „%5“); "
      "gemeint sein könnte %3. Bitte geben Sie die Zahl neu ein. Es wurde nichts geändert.",
      "%1: «%2» no es un número tal como lo escribe este equipo (separador decimal «%5»); podría "
      "significar %3. Vuelva a escribir el número. No se ha cambiado nada.",
      "%1: «%2» non è un numero come lo scrive questo computer (separatore decimale «%5»); "
      "potrebbe significare %3. Digitare di nuovo il numero. Non è stato modificato nulla.",
      "%1: \"%2\" não é um número como este computador o escreve (separador decimal \"%5\"); "
      "poderia significar %3. Digite o número novamente. Nada foi alterado."}},
    {ProgramTextId::CraneRiggingColumn,
     {"Rigging", "Équipement", "Rüstzustand", "Equipamiento", "Allestimento", "Montagem"}},
    {ProgramTextId::WorkingAreaColumn,
     {"Working Area", "Zone de travail", "Arbeitsbereich", "Zona de trabajo", "Area di lavoro",
      "Área de trabalho"}},
    {ProgramTextId::SupportColumn,
     {"Support", "Appui", "Abstützung", "Apoyo", "Appoggio", "Apoio"}},
    {ProgramTextId::NotesColumn,
     {"Notes", "Remarques", "Hinweise", "Notas", "Note", "Observações"}},
    {ProgramTextId::TowerBase,
     {"Tower Base", "Base de la tour", "Turmfuß", "Base de la torre", "Base della torre",
      "Base da torre"}},
    {ProgramTextId::MastSections,
     {"Mast Sections", "Éléments de mât", "Mastschüsse", "Tramos de mástil", "Elementi dell'albero",
      "Seções do mastro"}},
    {ProgramTextId::SectionsOfLength,
     {"%1 sections:", "Éléments de %1 :", "Schüsse zu %1:", "Tramos de %1:", "Elementi da %1:",
      "Seções de %1:"}},
    {ProgramTextId::TowerJib, {"Jib", "Flèche", "Ausleger", "Pluma", "Braccio", "Lança"}},
    {ProgramTextId::TowerHeightColumn, {"Boom", "Tour", "Turm", "Torre", "Torre", "Torre"}},
    {ProgramTextId::CraneSearchChecksEveryChoice,
     {"The crane search checks every choice.", "La recherche de grue vérifie chaque choix.",
      "Die Kransuche prüft jede Auswahl.", "La búsqueda de grúas comprueba cada opción.",
      "La ricerca della gru verifica ogni scelta.", "A busca de guindastes verifica cada opção."}},
    {ProgramTextId::NoWebAddress,
     {"(no web address set up)", "(aucune adresse web configurée)",
      "(keine Webadresse eingerichtet)", "(no hay dirección web configurada)",
      "(nessun indirizzo web impostato)", "(nenhum endereço web configurado)"}},
    {ProgramTextId::CadVersionDefault,
     {"Default", "Par défaut", "Standard", "Predeterminado", "Predefinito", "Padrão"}},
    {ProgramTextId::EntryBelowZero,
     {"%1: %2 is below zero. Enter 0 or more. Nothing was changed.",
      "%1 : %2 est inférieur à zéro. Saisissez 0 ou plus. Rien n'a été modifié.",
      "%1: %2 liegt unter null. Geben Sie 0 oder mehr ein. Es wurde nichts geändert.",
      "%1: %2 es inferior a cero. Introduzca 0 o más. No se ha cambiado nada.",
      "%1: %2 è inferiore a zero. Immettere 0 o più. Non è stato modificato nulla.",
      "%1: %2 está abaixo de zero. Digite 0 ou mais. Nada foi alterado."}},
    {ProgramTextId::EntryMustBeAboveZero,
     {"%1: the value must be above 0. Nothing was changed.",
      "%1 : la valeur doit être supérieure à 0. Rien n'a été modifié.",
      "%1: Der Wert muss größer als 0 sein. Es wurde nichts geändert.",
      "%1: el valor debe ser mayor que 0. No se ha cambiado nada.",
      "%1: il valore deve essere maggiore di 0. Non è stato modificato nulla.",
      "%1: o valor deve ser maior que 0. Nada foi alterado."}},
    {ProgramTextId::EntryTooLarge,
     {"%1: %2 is more than %3, too large for any lift. Check the entry. Nothing was changed.",
      "%1 : %2 dépasse %3, trop grand pour tout levage. Vérifiez la saisie. Rien n'a été "
      "modifié.",
      "%1: %2 ist mehr als %3 und damit für jeden Hub zu groß. Prüfen Sie die Eingabe. Es wurde "
      "nichts geändert.",
      "%1: %2 supera %3, demasiado grande para cualquier izado. Compruebe la entrada. No se ha "
      "cambiado nada.",
      "%1: %2 supera %3, troppo grande per qualsiasi sollevamento. Controllare il valore. Non è "
      "stato modificato nulla.",
      "%1: %2 é mais que %3, grande demais para qualquer içamento. Verifique o valor. Nada foi "
      "alterado."}},
    {ProgramTextId::NoSupportPhone,
     {"(no support phone number set up)", "(aucun numéro d'assistance configuré)",
      "(keine Support-Telefonnummer eingerichtet)", "(no hay teléfono de asistencia configurado)",
      "(nessun numero di assistenza impostato)", "(nenhum telefone de suporte configurado)"}},
    {ProgramTextId::NoSupportEmail,
     {"(no support e-mail address set up)", "(aucune adresse e-mail d'assistance configurée)",
      "(keine Support-E-Mail-Adresse eingerichtet)",
      "(no hay correo electrónico de asistencia configurado)",
      "(nessun indirizzo e-mail di assistenza impostato)",
      "(nenhum e-mail de suporte configurado)"}},
    {ProgramTextId::LicenceNotice,
     {"Copyright \u00a9 Kestrand Veltrano. Free software under the GNU General Public License, "
      "version 3 or later (%1), without warranty. The licence text: %2",
      "Copyright \u00a9 Kestrand Veltrano. Logiciel libre sous GNU General Public License, version "
      "3 ou ultérieure (%1), sans garantie. Texte de la licence : %2",
      "Copyright \u00a9 Kestrand Veltrano. Freie Software unter der GNU General Public License, "
      "Version 3 oder später (%1), ohne Gewährleistung. Lizenztext: %2",
      "Copyright \u00a9 Kestrand Veltrano. Software libre bajo la GNU General Public License, "
      "versión 3 o posterior (%1), sin garantía. Texto de la licencia: %2",
      "Copyright \u00a9 Kestrand Veltrano. Software libero sotto la GNU General Public License, "
      "versione 3 o successiva (%1), senza garanzia. Testo della licenza: %2",
      "Copyright \u00a9 Kestrand Veltrano. Software livre sob a GNU General Public License, versão "
      "3 ou posterior (%1), sem garantia. Texto da licença: %2"}},
    {ProgramTextId::CadObjectsTitle,
     {"CAD Objects", "Objets CAO", "CAD-Objekte", "Objetos CAD", "Oggetti CAD", "Objetos CAD"}},
    {ProgramTextId::ObjectTypeFrame, {"Type", "Type", "Typ", "Tipo", "Tipo", "Tipo"}},
    {ProgramTextId::ObjectTilt,
     {"Tilt:", "Inclinaison :", "Neigung:", "Inclinación:", "Inclinazione:", "Inclinação:"}},
    {ProgramTextId::AddFolderAtTopLevel,
     {"Add New Folder at Top Level", "Ajouter un dossier au premier niveau",
      "Neuen Ordner auf oberster Ebene anlegen", "Añadir una carpeta en el nivel superior",
      "Aggiungi una cartella al livello principale", "Adicionar uma pasta no nível superior"}},
    {ProgramTextId::AddSubfolderToFolder,
     {"Add New Subfolder to an Existing Folder", "Ajouter un sous-dossier à un dossier existant",
      "Neuen Unterordner in einem vorhandenen Ordner anlegen",
      "Añadir una subcarpeta a una carpeta existente",
      "Aggiungi una sottocartella a una cartella esistente",
      "Adicionar uma subpasta a uma pasta existente"}},
    {ProgramTextId::FolderName,
     {"Folder Name", "Nom du dossier", "Ordnername", "Nombre de la carpeta", "Nome della cartella",
      "Nome da pasta"}},
    {ProgramTextId::CalcTitle,
     {"Duty Cycle Productivity Caclulator", "Calculateur de productivité du cycle de travail",
      "Leistungsrechner für das Arbeitsspiel", "Calculadora de productividad del ciclo de trabajo",
      "Calcolatore di produttività del ciclo di lavoro",
      "Calculadora de produtividade do ciclo de trabalho"}},
    {ProgramTextId::CalcSourceAcross,
     {"the source's distance across from the Crane Center Pin",
      "la distance horizontale de la source à l'axe de rotation de la grue",
      "den Querabstand der Aufnahme zur Drehmitte des Krans",
      "la distancia transversal del origen al eje de giro de la grúa",
      "la distanza trasversale dell'origine dall'asse di rotazione della gru",
      "a distância transversal da origem ao eixo de giro do guindaste"}},
    {ProgramTextId::CalcSourceUp,
     {"the source's distance up from the Crane Center Pin",
      "la distance de la source au-dessus de l'axe de rotation de la grue",
      "den Abstand der Aufnahme oberhalb der Drehmitte des Krans",
      "la distancia del origen por encima del eje de giro de la grúa",
      "la distanza dell'origine sopra l'asse di rotazione della gru",
      "a distância da origem acima do eixo de giro do guindaste"}},
    {ProgramTextId::CalcTargetDown,
     {"the target's distance down from the Crane Center Pin",
      "la distance de la cible au-dessous de l'axe de rotation de la grue",
      "den Abstand der Ablage unterhalb der Drehmitte des Krans",
      "la distancia del destino por debajo del eje de giro de la grúa",
      "la distanza della destinazione sotto l'asse di rotazione della gru",
      "a distância do destino abaixo do eixo de giro do guindaste"}},
    {ProgramTextId::CalcTargetAcross,
     {"the target's distance across from the Crane Center Pin",
      "la distance horizontale de la cible à l'axe de rotation de la grue",
      "den Querabstand der Ablage zur Drehmitte des Krans",
      "la distancia transversal del destino al eje de giro de la grúa",
      "la distanza trasversale della destinazione dall'asse di rotazione della gru",
      "a distância transversal do destino ao eixo de giro do guindaste"}},
    {ProgramTextId::CalcReeves,
     {"Number of Reeves", "Nombre de brins", "Anzahl der Seilstränge", "Número de ramales",
      "Numero di tiri", "Número de pernas"}},
    {ProgramTextId::CalcWinchSpeed,
     {"Winch Speed (mpm)", "Vitesse du treuil (mpm)", "Windengeschwindigkeit (mpm)",
      "Velocidad del cabrestante (mpm)", "Velocità dell'argano (mpm)",
      "Velocidade do guincho (mpm)"}},
    {ProgramTextId::CalcEffectiveWinchSpeed,
     {"Effective Winch Speed (mpm)", "Vitesse effective du treuil (mpm)",
      "Wirksame Windengeschwindigkeit (mpm)", "Velocidad efectiva del cabrestante (mpm)",
      "Velocità effettiva dell'argano (mpm)", "Velocidade efetiva do guincho (mpm)"}},
    {ProgramTextId::CalcSwingSpeed,
     {"Swing Speed (rpm)", "Vitesse d'orientation (rpm)", "Schwenkgeschwindigkeit (rpm)",
      "Velocidad de giro (rpm)", "Velocità di rotazione (rpm)", "Velocidade de giro (rpm)"}},
    {ProgramTextId::CalcBoomSpeed,
     {"Boom Speed (mpm)", "Vitesse de la flèche (mpm)", "Geschwindigkeit des Auslegers (mpm)",
      "Velocidad de la pluma (mpm)", "Velocità del braccio (mpm)", "Velocidade da lança (mpm)"}},
    {ProgramTextId::CalcBelowGround,
     {"Distance Below Ground (m)", "Distance sous le sol (m)", "Abstand unter Gelände (m)",
      "Distancia bajo el suelo (m)", "Distanza sotto il suolo (m)",
      "Distância abaixo do solo (m)"}},
    {ProgramTextId::CalcAboveGround,
     {"Distance Above Ground (m)", "Distance au-dessus du sol (m)", "Abstand über Gelände (m)",
      "Distancia sobre el suelo (m)", "Distanza sopra il suolo (m)",
      "Distância acima do solo (m)"}},
    {ProgramTextId::CalcHoursPerDay,
     {"Working Hours / Day", "Heures de travail / jour", "Arbeitsstunden / Tag",
      "Horas de trabajo / día", "Ore di lavoro / giorno", "Horas de trabalho / dia"}},
    {ProgramTextId::CalcDaysPerWeek,
     {"Working Days / Week", "Jours de travail / semaine", "Arbeitstage / Woche",
      "Días de trabajo / semana", "Giorni di lavoro / settimana", "Dias de trabalho / semana"}},
    {ProgramTextId::CalcWeeksPerYear,
     {"Working Weeks / Year", "Semaines de travail / an", "Arbeitswochen / Jahr",
      "Semanas de trabajo / año", "Settimane di lavoro / anno", "Semanas de trabalho / ano"}},
    {ProgramTextId::CalcOneCycle,
     {"One Complete Cycle", "Un cycle complet", "Ein ganzes Arbeitsspiel", "Un ciclo completo",
      "Un ciclo completo", "Um ciclo completo"}},
    {ProgramTextId::CalcPerDay,
     {"Production Per Day", "Production par jour", "Leistung pro Tag", "Producción por día",
      "Produzione al giorno", "Produção por dia"}},
    {ProgramTextId::CalcPerWeek,
     {"Production Per Week", "Production par semaine", "Leistung pro Woche",
      "Producción por semana", "Produzione alla settimana", "Produção por semana"}},
    {ProgramTextId::CalcPerMonth,
     {"Production Per Month", "Production par mois", "Leistung pro Monat", "Producción por mes",
      "Produzione al mese", "Produção por mês"}},
    {ProgramTextId::CalcPerYear,
     {"Production Per Year", "Production par an", "Leistung pro Jahr", "Producción por año",
      "Produzione all'anno", "Produção por ano"}},
    {ProgramTextId::CalcCenterPin,
     {"Crane Center Pin", "Axe de rotation de la grue", "Drehmitte des Krans",
      "Eje de giro de la grúa", "Asse di rotazione della gru", "Eixo de giro do guindaste"}},
    {ProgramTextId::CalcSource, {"Source", "Source", "Aufnahme", "Origen", "Origine", "Origem"}},
    {ProgramTextId::CalcTarget,
     {"Target", "Cible", "Ablage", "Destino", "Destinazione", "Destino"}},
    {ProgramTextId::CalcDistancesFromPin,
     {"Distances From Crane Center Pin (m)", "Distances à l'axe de rotation de la grue (m)",
      "Abstände zur Drehmitte des Krans (m)", "Distancias al eje de giro de la grúa (m)",
      "Distanze dall'asse di rotazione della gru (m)",
      "Distâncias ao eixo de giro do guindaste (m)"}},
    {ProgramTextId::CalcInputs,
     {"Production Inputs", "Données de production", "Eingaben zur Leistung", "Datos de producción",
      "Dati di produzione", "Dados de produção"}},
    {ProgramTextId::CalcCalculate,
     {"&Calculate Results ->", "&Calculer les résultats ->", "&Ergebnisse berechnen ->",
      "&Calcular resultados ->", "&Calcola i risultati ->", "&Calcular resultados ->"}},
    {ProgramTextId::CalcSpeeds,
     {"Speeds", "Vitesses", "Geschwindigkeiten", "Velocidades", "Velocità", "Velocidades"}},
    {ProgramTextId::CalcGroundDistances,
     {"Distances Above and Below Ground", "Distances au-dessus et au-dessous du sol",
      "Abstände über und unter Gelände", "Distancias sobre y bajo el suelo",
      "Distanze sopra e sotto il suolo", "Distâncias acima e abaixo do solo"}},
    {ProgramTextId::CalcOutputs,
     {"Production Outputs", "Résultats de production", "Ergebnisse zur Leistung",
      "Resultados de producción", "Risultati di produzione", "Resultados de produção"}},
    {ProgramTextId::CalcMinutes, {"minutes", "minutes", "Minuten", "minutos", "minuti", "minutos"}},
    {ProgramTextId::CalcAngle, {"Angle", "Angle", "Winkel", "Ángulo", "Angolo", "Ângulo"}},
    {ProgramTextId::CalcEnterValue,
     {"Please enter a value for %1.", "Veuillez saisir une valeur pour %1.",
      "Bitte geben Sie einen Wert für %1 ein.", "Introduzca un valor para %1.",
      "Immettere un valore per %1.", "Digite um valor para %1."}},
    {ProgramTextId::CalcNotANumber,
     {"The value for %1 is not a number: \"%2\".",
      "La valeur pour %1 n'est pas un nombre : \"%2\".", "Der Wert für %1 ist keine Zahl: \"%2\".",
      "El valor para %1 no es un número: \"%2\".", "Il valore per %1 non è un numero: \"%2\".",
      "O valor para %1 não é um número: \"%2\"."}},
    {ProgramTextId::CalcOnThePin,
     {"The source and the target must not lie on the Crane Center Pin: each needs a distance from "
      "it.",
      "La source et la cible ne doivent pas se trouver sur l'axe de rotation de la grue : chacune "
      "doit en être éloignée.",
      "Aufnahme und Ablage dürfen nicht in der Drehmitte des Krans liegen: Jede braucht einen "
      "Abstand davon.",
      "El origen y el destino no deben estar en el eje de giro de la grúa: cada uno necesita una "
      "distancia a él.",
      "L'origine e la destinazione non devono trovarsi sull'asse di rotazione della gru: ciascuna "
      "ne deve distare.",
      "A origem e o destino não podem ficar no eixo de giro do guindaste: cada um precisa de uma "
      "distância dele."}},
    {ProgramTextId::CalcNoRadii,
     {"The load radii could not be worked out from the distances.",
      "Les portées n'ont pas pu être calculées à partir des distances.",
      "Die Ausladungen konnten aus den Abständen nicht ermittelt werden.",
      "No se han podido calcular los radios de carga a partir de las distancias.",
      "Non è stato possibile ricavare i raggi di lavoro dalle distanze.",
      "Não foi possível calcular os raios de operação a partir das distâncias."}},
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
    {ProgramTextId::GuideCannotBeOpened,
     {"The user's guide \"%1\" cannot be opened: %2",
      "Le guide de l'utilisateur « %1 » ne peut pas être ouvert : %2",
      "Das Benutzerhandbuch „%1“ kann nicht geöffnet werden: %2",
      "No se puede abrir la guía del usuario «%1»: %2",
      "Impossibile aprire la guida per l'utente «%1»: %2",
      "Não é possível abrir o guia do usuário \"%1\": %2"}},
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
    {ProgramTextId::TowerJibLengthFtColumn,
     {"Jib Len (ft)", "Lg flèche (ft)", "Auslegerlg. (ft)", "Long. pluma (ft)", "Lg braccio (ft)",
      "Compr. lança (ft)"}},
    {ProgramTextId::TowerJibLengthMColumn,
     {"Jib Len (m)", "Lg flèche (m)", "Auslegerlg. (m)", "Long. pluma (m)", "Lg braccio (m)",
      "Compr. lança (m)"}},
    {ProgramTextId::TowerJibAngleColumn,
     {"Jib Off (°)", "Angle flèche (°)", "Auslegerwinkel (°)", "Áng. pluma (°)",
      "Angolo braccio (°)", "Âng. lança (°)"}},
    {ProgramTextId::TowerHeightItem,
     {"Boom Length: ", "Hauteur de tour : ", "Turmhöhe: ", "Altura de torre: ", "Altezza torre: ",
      "Altura da torre: "}},
    {ProgramTextId::TowerJibLengthItem,
     {"Luffing Jib Length", "Longueur de flèche", "Auslegerlänge", "Longitud de pluma",
      "Lunghezza braccio", "Comprimento da lança"}},
    {ProgramTextId::TowerJibAngleItem,
     {"Luffing Jib Offset", "Angle de flèche", "Auslegerwinkel", "Ángulo de pluma",
      "Angolo braccio", "Ângulo da lança"}},
    {ProgramTextId::TowerHeightHeading,
     {"Boom Length", "Hauteur de tour", "Turmhöhe", "Altura de torre", "Altezza torre",
      "Altura da torre"}},
    {ProgramTextId::TowerAngleHeading,
     {"Boom Angle", "Angle de la tour", "Turmwinkel", "Ángulo de la torre", "Angolo della torre",
      "Ângulo da torre"}},
    {ProgramTextId::TowerJibLengthHeading,
     {"Luff Jib Len", "Longueur de flèche", "Auslegerlänge", "Longitud de pluma",
      "Lunghezza braccio", "Comprimento da lança"}},
    {ProgramTextId::TowerJibAngleHeading,
     {"Luff Jib Off", "Angle de flèche", "Auslegerwinkel", "Ángulo de pluma", "Angolo braccio",
      "Ângulo da lança"}},
    {ProgramTextId::RiggingNumberTooLarge,
     {"The number is too large. Enter a smaller value.",
      "Le nombre est trop grand. Saisissez une valeur plus petite.",
      "Die Zahl ist zu groß. Geben Sie einen kleineren Wert ein.",
      "El número es demasiado grande. Introduzca un valor menor.",
      "Il numero è troppo grande. Inserire un valore più piccolo.",
      "O número é grande demais. Digite um valor menor."}},
    {ProgramTextId::RiggingChartPercentRange,
     {"The % of chart capacity must lie between 1 and 100; a larger value would rate the lift "
      "above its chart.",
      "Le % de la capacité de l'abaque doit être compris entre 1 et 100 ; une valeur plus grande "
      "classerait le levage au-dessus de son abaque.",
      "„% der Tragfähigkeit laut Tabelle“ muss zwischen 1 und 100 liegen; ein größerer Wert "
      "würde den Hub höher einstufen, als die Tabelle erlaubt.",
      "El % de la capacidad de la tabla debe estar entre 1 y 100; un valor mayor calificaría el "
      "izado por encima de su tabla.",
      "La % della portata da tabella deve essere compresa tra 1 e 100; un valore maggiore "
      "valuterebbe il sollevamento oltre la sua tabella.",
      "A % da capacidade da tabela deve estar entre 1 e 100; um valor maior classificaria o "
      "içamento acima da sua tabela."}},
    {ProgramTextId::RiggingJibDeductionNegative,
     {"The attached jib deduction cannot be negative: it would add capacity.",
      "La déduction pour fléchette montée ne peut pas être négative : elle ajouterait de la "
      "capacité.",
      "Der Abzug für die angebaute Spitze darf nicht negativ sein: Er würde Tragfähigkeit "
      "hinzufügen.",
      "La deducción por plumín montado no puede ser negativa: añadiría capacidad.",
      "La riduzione per falcone montato non può essere negativa: aggiungerebbe portata.",
      "A dedução do jib acoplado não pode ser negativa: ela acrescentaria capacidade."}},
    {ProgramTextId::RiggingWeightNegative,
     {"A rigging weight cannot be negative: it would lighten the load.",
      "Un poids d'élingage ne peut pas être négatif : il allégerait la charge.",
      "Ein Anschlaggewicht darf nicht negativ sein: Es würde die Last leichter machen.",
      "Un peso de aparejo no puede ser negativo: aligeraría la carga.",
      "Un peso dell'imbracatura non può essere negativo: alleggerirebbe il carico.",
      "Um peso de amarração não pode ser negativo: ele aliviaria a carga."}},
    {ProgramTextId::RiggingJibDeductionRequired,
     {"An attached jib is carried: its capacity deduction must be above 0. Switch the attached "
      "jib off first.",
      "Une fléchette montée est portée : sa déduction de capacité doit être supérieure à 0. "
      "Désactivez d'abord la fléchette montée.",
      "Eine angebaute Spitze wird mitgeführt: Ihr Tragfähigkeitsabzug muss über 0 liegen. "
      "Schalten Sie zuerst die angebaute Spitze ab.",
      "Se lleva un plumín montado: su deducción de capacidad debe ser mayor que 0. Desactive "
      "primero el plumín montado.",
      "È montato un falcone: la sua riduzione della portata deve essere maggiore di 0. "
      "Disattivare prima il falcone montato.",
      "Um jib acoplado é levado: a sua dedução de capacidade deve ser maior que 0. Desligue "
      "primeiro o jib acoplado."}},
    {ProgramTextId::RatingLoadWeightNegative,
     {"The load weight cannot be negative. Correct it before the lift is rated.",
      "Le poids de la charge ne peut pas être négatif. Corrigez-le avant que le levage soit "
      "évalué.",
      "Das Lastgewicht darf nicht negativ sein. Korrigieren Sie es, bevor der Hub bewertet wird.",
      "El peso de la carga no puede ser negativo. Corríjalo antes de evaluar el izado.",
      "Il peso del carico non può essere negativo. Correggerlo prima di valutare il "
      "sollevamento.",
      "O peso da carga não pode ser negativo. Corrija-o antes de avaliar o içamento."}},
    {ProgramTextId::RatingJibDeductionNegative,
     {"The attached jib deduction cannot be negative. Correct the rigging values before the "
      "lift is rated.",
      "La déduction pour fléchette montée ne peut pas être négative. Corrigez les valeurs "
      "d'élingage avant que le levage soit évalué.",
      "Der Abzug für die angebaute Spitze darf nicht negativ sein. Korrigieren Sie die "
      "Anschlagwerte, bevor der Hub bewertet wird.",
      "La deducción por plumín montado no puede ser negativa. Corrija los valores de aparejo "
      "antes de evaluar el izado.",
      "La riduzione per falcone montato non può essere negativa. Correggere i valori "
      "dell'imbracatura prima di valutare il sollevamento.",
      "A dedução do jib acoplado não pode ser negativa. Corrija os valores de amarração antes "
      "de avaliar o içamento."}},
    {ProgramTextId::RatingRiggingWeightNegative,
     {"A rigging weight cannot be negative. Correct the rigging values before the lift is "
      "rated.",
      "Un poids d'élingage ne peut pas être négatif. Corrigez les valeurs d'élingage avant que "
      "le levage soit évalué.",
      "Ein Anschlaggewicht darf nicht negativ sein. Korrigieren Sie die Anschlagwerte, bevor "
      "der Hub bewertet wird.",
      "Un peso de aparejo no puede ser negativo. Corrija los valores de aparejo antes de evaluar "
      "el izado.",
      "Un peso dell'imbracatura non può essere negativo. Correggere i valori dell'imbracatura "
      "prima di valutare il sollevamento.",
      "Um peso de amarração não pode ser negativo. Corrija os valores de amarração antes de "
      "avaliar o içamento."}},
    {ProgramTextId::RatingChartPercentRange,
     {"The % of chart capacity must lie between 0 and 100. Correct the rigging values before "
      "the lift is rated.",
      "Le % de la capacité de l'abaque doit être compris entre 0 et 100. Corrigez les valeurs "
      "d'élingage avant que le levage soit évalué.",
      "„% der Tragfähigkeit laut Tabelle“ muss zwischen 0 und 100 liegen. Korrigieren Sie die "
      "Anschlagwerte, bevor der Hub bewertet wird.",
      "El % de la capacidad de la tabla debe estar entre 0 y 100. Corrija los valores de "
      "aparejo antes de evaluar el izado.",
      "La % della portata da tabella deve essere compresa tra 0 e 100. Correggere i valori "
      "dell'imbracatura prima di valutare il sollevamento.",
      "A % da capacidade da tabela deve estar entre 0 e 100. Corrija os valores de amarração "
      "antes de avaliar o içamento."}},
    {ProgramTextId::PrintToPdfTitle,
     {"Print to PDF File", "Imprimer dans un fichier PDF", "In PDF-Datei drucken",
      "Imprimir en archivo PDF", "Stampa su file PDF", "Imprimir em arquivo PDF"}},
    {ProgramTextId::FinderPercentAtMost100,
     {"The percentage of the maximum capacity can be at most 100 %.",
      "Le pourcentage de la capacité maximale ne peut pas dépasser 100 %.",
      "Der Prozentsatz der größten Tragfähigkeit kann höchstens 100 % betragen.",
      "El porcentaje de la capacidad máxima puede ser como mucho 100 %.",
      "La percentuale della portata massima può essere al più 100 %.",
      "A porcentagem da capacidade máxima pode ser no máximo 100 %."}},
    {ProgramTextId::FinderLoadWeightNotAboveZero,
     {"The load weight is not above 0: enter the weight of the load in the job specification "
      "before looking for cranes.",
      "Le poids de la charge n'est pas supérieur à 0 : saisissez le poids de la charge dans la "
      "spécification du levage avant de chercher des grues.",
      "Das Lastgewicht ist nicht größer als 0: Geben Sie das Gewicht der Last in der "
      "Hubspezifikation ein, bevor Sie nach Kranen suchen.",
      "El peso de la carga no es mayor que 0: introduzca el peso de la carga en la "
      "especificación del izado antes de buscar grúas.",
      "Il peso del carico non è maggiore di 0: inserire il peso del carico nella specifica di "
      "sollevamento prima di cercare le gru.",
      "O peso da carga não é maior que 0: digite o peso da carga na especificação do içamento "
      "antes de procurar guindastes."}},
    {ProgramTextId::SearchGrossLoadWeightNotAboveZero,
     {"The gross load weight of the job is not above 0: enter the load weight before searching "
      "for cranes.",
      "Le poids brut de la charge n'est pas supérieur à 0 : saisissez le poids de la charge "
      "avant de chercher des grues.",
      "Das Bruttolastgewicht ist nicht größer als 0: Geben Sie das Lastgewicht ein, bevor Sie "
      "nach Kranen suchen.",
      "El peso bruto de la carga no es mayor que 0: introduzca el peso de la carga antes de "
      "buscar grúas.",
      "Il peso lordo del carico non è maggiore di 0: inserire il peso del carico prima di "
      "cercare le gru.",
      "O peso bruto da carga não é maior que 0: digite o peso da carga antes de procurar "
      "guindastes."}},
    {ProgramTextId::JobSpecLoadWeightNotAboveZero,
     {"The load weight is not above 0: enter the weight of the load before searching for "
      "cranes.",
      "Le poids de la charge n'est pas supérieur à 0 : saisissez le poids de la charge avant de "
      "chercher des grues.",
      "Das Lastgewicht ist nicht größer als 0: Geben Sie das Gewicht der Last ein, bevor Sie "
      "nach Kranen suchen.",
      "El peso de la carga no es mayor que 0: introduzca el peso de la carga antes de buscar "
      "grúas.",
      "Il peso del carico non è maggiore di 0: inserire il peso del carico prima di cercare le "
      "gru.",
      "O peso da carga não é maior que 0: digite o peso da carga antes de procurar "
      "guindastes."}},
    {ProgramTextId::ResetCraneListQuestion,
     {"Resetting the Crane List will erase any changes you have made.  Are you sure you want "
      "to reset the crane list?",
      "La réinitialisation de la liste des grues efface toutes vos modifications.  Voulez-vous "
      "vraiment réinitialiser la liste des grues ?",
      "Das Zurücksetzen der Kranliste löscht alle Ihre Änderungen.  Möchten Sie die Kranliste "
      "wirklich zurücksetzen?",
      "Al restablecer la lista de grúas se borrarán todos los cambios que haya hecho.  ¿Seguro "
      "que desea restablecer la lista de grúas?",
      "Il ripristino dell'elenco delle gru cancella tutte le modifiche apportate.  Ripristinare "
      "davvero l'elenco delle gru?",
      "Redefinir a lista de guindastes apagará todas as alterações que você fez.  Tem certeza "
      "de que deseja redefinir a lista de guindastes?"}},
    {ProgramTextId::ResetCraneListTitle,
     {"Reset Crane List", "Réinitialiser la liste des grues", "Kranliste zurücksetzen",
      "Restablecer la lista de grúas", "Ripristina l'elenco delle gru",
      "Redefinir a lista de guindastes"}},
    {ProgramTextId::FolderNameNotUnique,
     {"New folder name must be unique", "Le nom du nouveau dossier doit être unique",
      "Der Name des neuen Ordners muss eindeutig sein",
      "El nombre de la nueva carpeta debe ser único",
      "Il nome della nuova cartella deve essere univoco", "O nome da nova pasta deve ser único"}},
    {ProgramTextId::CraneDataFolderMissing,
     {"The crane data folder %1 is missing: it was removed or renamed while the program was "
      "running, and no crane data can be read from it.\r\n\r\nChoose another crane data folder?",
      "Le dossier des données de grues %1 est introuvable : il a été supprimé ou renommé "
      "pendant que le programme tournait, et aucune donnée de grue ne peut y être lue.\r\n\r\n"
      "Choisir un autre dossier des données de grues ?",
      "Der Krandatenordner %1 fehlt: Er wurde entfernt oder umbenannt, während das Programm "
      "lief, und es können keine Krandaten daraus gelesen werden.\r\n\r\nEinen anderen "
      "Krandatenordner wählen?",
      "Falta la carpeta de datos de grúas %1: se eliminó o se cambió de nombre mientras el "
      "programa se ejecutaba, y no se pueden leer datos de grúas de ella.\r\n\r\n¿Elegir otra "
      "carpeta de datos de grúas?",
      "La cartella dei dati delle gru %1 non c'è più: è stata rimossa o rinominata mentre il "
      "programma era in esecuzione, e non se ne possono leggere i dati delle gru.\r\n\r\n"
      "Scegliere un'altra cartella dei dati delle gru?",
      "A pasta de dados de guindastes %1 não existe mais: ela foi removida ou renomeada "
      "enquanto o programa estava em execução, e nenhum dado de guindaste pode ser lido "
      "dela.\r\n\r\nEscolher outra pasta de dados de guindastes?"}},
    {ProgramTextId::CraneDataFolderMissingTitle,
     {"Crane data folder missing", "Dossier des données de grues introuvable",
      "Krandatenordner fehlt", "Falta la carpeta de datos de grúas",
      "Cartella dei dati delle gru mancante", "Pasta de dados de guindastes ausente"}},
    {ProgramTextId::PictureNotSaved,
     {"The picture cannot be saved as \"%1\".", "L'image ne peut pas être enregistrée sous « %1 ».",
      "Das Bild kann nicht als „%1“ gespeichert werden.",
      "La imagen no se puede guardar como «%1».", "Impossibile salvare l'immagine come «%1».",
      "A imagem não pode ser salva como \"%1\"."}},
    {ProgramTextId::CannotReinstall,
     {"Kestrand Veltrano cannot reinstall its own files. To repair the program, reinstall it "
      "with the system's package manager (for example: sudo apt install --reinstall "
      "veltrano4).",
      "Kestrand Veltrano ne peut pas réinstaller ses propres fichiers. Pour réparer le "
      "programme, réinstallez-le avec le gestionnaire de paquets du système (par exemple : "
      "sudo apt install --reinstall veltrano4).",
      "Kestrand Veltrano kann seine eigenen Dateien nicht neu installieren. Um das Programm zu "
      "reparieren, installieren Sie es mit der Paketverwaltung des Systems neu (zum Beispiel: "
      "sudo apt install --reinstall veltrano4).",
      "Kestrand Veltrano no puede reinstalar sus propios archivos. Para reparar el programa, "
      "reinstálelo con el gestor de paquetes del sistema (por ejemplo: sudo apt install "
      "--reinstall veltrano4).",
      "Kestrand Veltrano non può reinstallare i propri file. Per riparare il programma, "
      "reinstallarlo con il gestore dei pacchetti del sistema (per esempio: sudo apt install "
      "--reinstall veltrano4).",
      "O Kestrand Veltrano não pode reinstalar os próprios arquivos. Para reparar o programa, "
      "reinstale-o com o gerenciador de pacotes do sistema (por exemplo: sudo apt install "
      "--reinstall veltrano4)."}},
    {ProgramTextId::CustomLanguageNotKeptAside,
     {"The damaged custom language file cannot be kept aside as \"%1\": %2",
      "Le fichier de langue personnalisée endommagé ne peut pas être mis de côté sous « %1 » : "
      "%2",
      "Die beschädigte benutzerdefinierte Sprachdatei kann nicht als „%1“ beiseitegelegt "
      "werden: %2",
      "El archivo de idioma personalizado dañado no se puede apartar como «%1»: %2",
      "Il file della lingua personalizzata danneggiato non può essere messo da parte come "
      "«%1»: %2",
      "O arquivo de idioma personalizado danificado não pode ser guardado como \"%1\": %2"}},
    {ProgramTextId::CustomLanguageSaveBeforeClosing,
     {"Save the changes to the custom language before closing?",
      "Enregistrer les modifications de la langue personnalisée avant de fermer ?",
      "Die Änderungen an der benutzerdefinierten Sprache vor dem Schließen speichern?",
      "¿Guardar los cambios del idioma personalizado antes de cerrar?",
      "Salvare le modifiche alla lingua personalizzata prima di chiudere?",
      "Salvar as alterações do idioma personalizado antes de fechar?"}},
    {ProgramTextId::LogsNotWritten,
     {"The log files cannot be written in the folder %1.\r\n\r\n%2\r\n\r\nThe program goes on "
      "without writing its logs.",
      "Les fichiers journaux ne peuvent pas être écrits dans le dossier %1.\r\n\r\n%2\r\n\r\n"
      "Le programme continue sans écrire ses journaux.",
      "Die Protokolldateien können im Ordner %1 nicht geschrieben werden.\r\n\r\n%2\r\n\r\n"
      "Das Programm läuft ohne Protokolle weiter.",
      "Los archivos de registro no se pueden escribir en la carpeta %1.\r\n\r\n%2\r\n\r\n"
      "El programa continúa sin escribir sus registros.",
      "I file di registro non possono essere scritti nella cartella %1.\r\n\r\n%2\r\n\r\n"
      "Il programma prosegue senza scrivere i registri.",
      "Os arquivos de log não podem ser gravados na pasta %1.\r\n\r\n%2\r\n\r\n"
      "O programa continua sem gravar seus logs."}},
    {ProgramTextId::LogsNotWrittenTitle,
     {"Logs not written", "Journaux non écrits", "Protokolle nicht geschrieben",
      "Registros no escritos", "Registri non scritti", "Logs não gravados"}},
    {ProgramTextId::NoRiggedLoad,
     {"No rigged load is defined yet: import one from the rigging program with %1.",
      "Aucune charge élinguée n'est encore définie : importez-en une depuis le programme "
      "d'élingage avec %1.",
      "Es ist noch keine angeschlagene Last festgelegt: Importieren Sie eine aus dem "
      "Anschlagprogramm mit %1.",
      "Aún no hay ninguna carga aparejada: importe una desde el programa de aparejo con %1.",
      "Non è ancora definito alcun carico imbracato: importarne uno dal programma di "
      "imbracatura con %1.",
      "Nenhuma carga amarrada foi definida ainda: importe uma do programa de amarração com "
      "%1."}},
    {ProgramTextId::CadViewNotPrinted,
     {"The 3-D view could not be printed: the printer \"%1\" is not ready.",
      "La vue 3D n'a pas pu être imprimée : l'imprimante « %1 » n'est pas prête.",
      "Die 3D-Ansicht konnte nicht gedruckt werden: Der Drucker „%1“ ist nicht bereit.",
      "No se pudo imprimir la vista 3D: la impresora «%1» no está preparada.",
      "Impossibile stampare la vista 3D: la stampante «%1» non è pronta.",
      "Não foi possível imprimir a vista 3D: a impressora \"%1\" não está pronta."}},
    {ProgramTextId::ObjectNameTaken,
     {"An object has already been saved with that name.  Would you like to overwrite the "
      "existing object?",
      "Un objet a déjà été enregistré sous ce nom.  Voulez-vous remplacer l'objet existant ?",
      "Unter diesem Namen wurde bereits ein Objekt gespeichert.  Möchten Sie das vorhandene "
      "Objekt überschreiben?",
      "Ya se ha guardado un objeto con ese nombre.  ¿Desea sobrescribir el objeto existente?",
      "Un oggetto è già stato salvato con questo nome.  Sovrascrivere l'oggetto esistente?",
      "Um objeto já foi salvo com esse nome.  Deseja substituir o objeto existente?"}},
    {ProgramTextId::ObjectDeleteQuestion,
     {"Delete \"%1\" from the object library?", "Supprimer « %1 » de la bibliothèque d'objets ?",
      "„%1“ aus der Objektbibliothek löschen?", "¿Eliminar «%1» de la biblioteca de objetos?",
      "Eliminare «%1» dalla libreria degli oggetti?", "Excluir \"%1\" da biblioteca de objetos?"}},
    {ProgramTextId::ObjectNotSaved,
     {"The object could not be saved in the library.",
      "L'objet n'a pas pu être enregistré dans la bibliothèque.",
      "Das Objekt konnte nicht in der Bibliothek gespeichert werden.",
      "No se pudo guardar el objeto en la biblioteca.",
      "Impossibile salvare l'oggetto nella libreria.",
      "Não foi possível salvar o objeto na biblioteca."}},
    {ProgramTextId::ObjectNotDeleted,
     {"The object could not be deleted from the library.",
      "L'objet n'a pas pu être supprimé de la bibliothèque.",
      "Das Objekt konnte nicht aus der Bibliothek gelöscht werden.",
      "No se pudo eliminar el objeto de la biblioteca.",
      "Impossibile eliminare l'oggetto dalla libreria.",
      "Não foi possível excluir o objeto da biblioteca."}},
    {ProgramTextId::ObjectLibraryUnreadable,
     {"The object library could not be read.", "La bibliothèque d'objets n'a pas pu être lue.",
      "Die Objektbibliothek konnte nicht gelesen werden.",
      "No se pudo leer la biblioteca de objetos.", "Impossibile leggere la libreria degli oggetti.",
      "Não foi possível ler a biblioteca de objetos."}},
    {ProgramTextId::TailSwingUnknown,
     {"The counterweight's tail swing of this crane is not known.",
      "Le rayon d'orientation arrière du contrepoids de cette grue n'est pas connu.",
      "Der Heckschwenkradius des Gegengewichts dieses Krans ist nicht bekannt.",
      "No se conoce el radio de giro trasero del contrapeso de esta grúa.",
      "Il raggio di rotazione posteriore del contrappeso di questa gru non è noto.",
      "O raio de giro traseiro do contrapeso deste guindaste não é conhecido."}},
    {ProgramTextId::MaxRadiusNeedsTower,
     {"Set as Max Radius needs a tower crane as the current crane; the arc is unchanged.",
      "Définir comme portée maximale demande une grue à tour comme grue active ; l'arc reste "
      "inchangé.",
      "Als größte Ausladung setzen braucht einen Turmdrehkran als aktuellen Kran; der Bogen "
      "bleibt unverändert.",
      "Fijar como radio máximo necesita una grúa torre como grúa actual; el arco no cambia.",
      "Imposta come raggio massimo richiede una gru a torre come gru corrente; l'arco resta "
      "invariato.",
      "Definir como raio máximo exige um guindaste de torre como guindaste atual; o arco não "
      "muda."}},
    {ProgramTextId::JibReachUnknown,
     {"The jib reach of this tower crane could not be worked out; the arc is unchanged.",
      "La portée de la flèche de cette grue à tour n'a pas pu être calculée ; l'arc reste "
      "inchangé.",
      "Die Reichweite des Auslegers dieses Turmdrehkrans konnte nicht ermittelt werden; der "
      "Bogen bleibt unverändert.",
      "No se pudo calcular el alcance de la pluma de esta grúa torre; el arco no cambia.",
      "Impossibile calcolare lo sbraccio del braccio di questa gru a torre; l'arco resta "
      "invariato.",
      "Não foi possível calcular o alcance da lança deste guindaste de torre; o arco não "
      "muda."}},
    {ProgramTextId::RiggingWeightsDropped,
     {"Changing the load weight will remove the following rigging weights: \r\n\r\n%1\r\n"
      "Press OK to continue, or Cancel to keep these rigging weights.",
      "La modification du poids de la charge supprimera les poids d'élingage suivants : "
      "\r\n\r\n%1\r\nCliquez sur OK pour continuer, ou sur Annuler pour garder ces poids "
      "d'élingage.",
      "Wenn Sie das Lastgewicht ändern, werden die folgenden Anschlaggewichte entfernt: "
      "\r\n\r\n%1\r\nKlicken Sie auf OK, um fortzufahren, oder auf Abbrechen, um diese "
      "Anschlaggewichte zu behalten.",
      "Al cambiar el peso de la carga se quitarán los siguientes pesos de aparejo: \r\n\r\n%1"
      "\r\nPulse Aceptar para continuar, o Cancelar para conservar estos pesos de aparejo.",
      "La modifica del peso del carico rimuoverà i seguenti pesi dell'imbracatura: \r\n\r\n%1"
      "\r\nPremere OK per continuare, oppure Annulla per mantenere questi pesi "
      "dell'imbracatura.",
      "Alterar o peso da carga removerá os seguintes pesos de amarração: \r\n\r\n%1\r\n"
      "Clique em OK para continuar, ou em Cancelar para manter esses pesos de amarração."}},
    {ProgramTextId::RiggingWeightsDroppedTitle,
     {"Change Rigging Weights", "Modifier les poids d'élingage", "Anschlaggewichte ändern",
      "Cambiar los pesos de aparejo", "Modifica i pesi dell'imbracatura",
      "Alterar os pesos de amarração"}},
    {ProgramTextId::EnterObjectScaleFt,
     {"Enter scale (ft): ", "Saisissez l'échelle (ft) : ", "Maßstab eingeben (ft): ",
      "Introduzca la escala (ft): ", "Inserire la scala (ft): ", "Digite a escala (ft): "}},
    {ProgramTextId::ScaleObjectsTitle,
     {"Scale Objects", "Mettre les objets à l'échelle", "Objekte skalieren", "Escalar objetos",
      "Scala oggetti", "Escalar objetos"}},
    {ProgramTextId::NotAScale,
     {"\"%1\" is not a scale: enter a number above 0 and at most 1000000. The objects are as "
      "they were.",
      "« %1 » n'est pas une échelle : saisissez un nombre supérieur à 0 et au plus 1000000. Les "
      "objets restent tels quels.",
      "„%1“ ist kein Maßstab: Geben Sie eine Zahl über 0 und höchstens 1000000 ein. Die Objekte "
      "bleiben, wie sie waren.",
      "«%1» no es una escala: introduzca un número mayor que 0 y como mucho 1000000. Los objetos "
      "quedan como estaban.",
      "«%1» non è una scala: inserire un numero maggiore di 0 e al più 1000000. Gli oggetti "
      "restano com'erano.",
      "\"%1\" não é uma escala: digite um número maior que 0 e no máximo 1000000. Os objetos "
      "ficam como estavam."}},
    {ProgramTextId::ReleaseNotesTitle,
     {"Release notes", "Notes de version", "Versionshinweise", "Notas de la versión",
      "Note di rilascio", "Notas da versão"}},
    {ProgramTextId::PrintNotRated,
     {"not rated", "non évaluée", "nicht bewertet", "sin evaluar", "non valutata", "não avaliada"}},
    {ProgramTextId::PrintChartUnreadable,
     {"the load chart cannot be read", "l'abaque de charges ne peut pas être lu",
      "die Traglasttabelle kann nicht gelesen werden", "no se puede leer la tabla de cargas",
      "la tabella di carico non può essere letta", "a tabela de carga não pode ser lida"}},
    {ProgramTextId::PrintNoChartList,
     {"the configuration has no chart list", "la configuration n'a pas de liste d'abaques",
      "die Konfiguration hat keine Tabellenliste", "la configuración no tiene lista de tablas",
      "la configurazione non ha un elenco di tabelle", "a configuração não tem lista de tabelas"}},
    {ProgramTextId::PrintNoChartRow,
     {"no chart row matches the lift", "aucune ligne de l'abaque ne correspond au levage",
      "keine Tabellenzeile passt zum Hub", "ninguna fila de la tabla corresponde al izado",
      "nessuna riga della tabella corrisponde al sollevamento",
      "nenhuma linha da tabela corresponde ao içamento"}},
    {ProgramTextId::PrintNoCapacity,
     {"the chart rates no capacity for the lift",
      "l'abaque ne donne aucune capacité pour le levage",
      "die Tabelle gibt für den Hub keine Tragfähigkeit an",
      "la tabla no da ninguna capacidad para el izado",
      "la tabella non dà alcuna portata per il sollevamento",
      "a tabela não dá nenhuma capacidade para o içamento"}},
    {ProgramTextId::HelpWindowCaption,
     {"Veltrano4 Help", "Aide de Veltrano4", "Veltrano4-Hilfe", "Ayuda de Veltrano4",
      "Guida di Veltrano4", "Ajuda do Veltrano4"}},
    {ProgramTextId::HelpBack, {"&Back", "&Précédent", "&Zurück", "&Atrás", "&Indietro", "&Voltar"}},
    {ProgramTextId::HelpForward,
     {"&Forward", "&Suivant", "&Vorwärts", "A&delante", "A&vanti", "&Avançar"}},
    {ProgramTextId::HelpContents,
     {"&Contents", "&Sommaire", "&Inhalt", "&Contenido", "&Sommario", "&Conteúdo"}},
    {ProgramTextId::HelpSearch,
     {"&Search", "&Rechercher", "&Suchen", "&Buscar", "Ce&rca", "&Pesquisar"}},
    {ProgramTextId::HelpSearchHint,
     {"Words to find in the guide", "Mots à chercher dans le guide",
      "Wörter, die im Handbuch gesucht werden", "Palabras que buscar en la guía",
      "Parole da cercare nella guida", "Palavras a procurar no guia"}},
    {ProgramTextId::HelpOpenInBrowser,
     {"Open in &Web Browser", "Ouvrir dans le &navigateur", "Im &Webbrowser öffnen",
      "Abrir en el &navegador", "Apri nel &browser", "Abrir no &navegador"}},
    {ProgramTextId::HelpPagesFound,
     {"%1 pages hold \"%2\".", "%1 pages contiennent « %2 ».", "%1 Seiten enthalten „%2“.",
      "%1 páginas contienen «%2».", "%1 pagine contengono «%2».", "%1 páginas contêm \"%2\"."}},
    {ProgramTextId::HelpNothingFound,
     {"No page of the guide holds \"%1\".", "Aucune page du guide ne contient « %1 ».",
      "Keine Seite des Handbuchs enthält „%1“.", "Ninguna página de la guía contiene «%1».",
      "Nessuna pagina della guida contiene «%1».", "Nenhuma página do guia contém \"%1\"."}},
    {ProgramTextId::HelpPageInEnglish,
     {"This page has not been translated; it is shown in English.",
      "Cette page n'est pas traduite ; elle s'affiche en anglais.",
      "Diese Seite ist nicht übersetzt; sie wird auf Englisch angezeigt.",
      "Esta página no está traducida; se muestra en inglés.",
      "Questa pagina non è tradotta; viene mostrata in inglese.",
      "Esta página não foi traduzida; é mostrada em inglês."}},
    {ProgramTextId::HelpOnePageFound,
     {"One page holds \"%1\".", "Une page contient « %1 ».", "Eine Seite enthält „%1“.",
      "Una página contiene «%1».", "Una pagina contiene «%1».", "Uma página contém \"%1\"."}},
    {ProgramTextId::CadUnitNamed,
     {"The drawing gives its lengths in %1.", "Le dessin donne ses longueurs en %1.",
      "Die Zeichnung gibt ihre Längen in %1 an.", "El dibujo da sus longitudes en %1.",
      "Il disegno indica le sue lunghezze in %1.", "O desenho dá seus comprimentos em %1."}},
    {ProgramTextId::CadUnitMetricDefault,
     {"The drawing names no unit; as a metric drawing its lengths are taken as %1.",
      "Le dessin ne nomme aucune unité ; comme dessin métrique, ses longueurs sont prises en %1.",
      "Die Zeichnung nennt keine Einheit; als metrische Zeichnung werden ihre Längen in %1 "
      "genommen.",
      "El dibujo no indica ninguna unidad; como dibujo métrico, sus longitudes se toman en %1.",
      "Il disegno non indica alcuna unità; come disegno metrico le sue lunghezze sono prese in %1.",
      "O desenho não indica nenhuma unidade; como desenho métrico, seus comprimentos são tomados "
      "em %1."}},
    {ProgramTextId::CadUnitDefault,
     {"The drawing names no unit; its lengths are taken as %1.",
      "Le dessin ne nomme aucune unité ; ses longueurs sont prises en %1.",
      "Die Zeichnung nennt keine Einheit; ihre Längen werden in %1 genommen.",
      "El dibujo no indica ninguna unidad; sus longitudes se toman en %1.",
      "Il disegno non indica alcuna unità; le sue lunghezze sono prese in %1.",
      "O desenho não indica nenhuma unidade; seus comprimentos são tomados em %1."}},
    {ProgramTextId::CadUnitYesNo,
     {"Yes takes them so; No lets you name another unit.",
      "Oui les prend ainsi ; Non vous permet de nommer une autre unité.",
      "Ja übernimmt sie so; mit Nein nennen Sie eine andere Einheit.",
      "Sí las toma así; No le permite indicar otra unidad.",
      "Sì le prende così; No consente di indicare un'altra unità.",
      "Sim os toma assim; Não permite indicar outra unidade."}},
    {ProgramTextId::CadUnitPrompt,
     {"The unit of the drawing's lengths (%1):", "L'unité des longueurs du dessin (%1) :",
      "Die Einheit der Längen der Zeichnung (%1):", "La unidad de las longitudes del dibujo (%1):",
      "L'unità delle lunghezze del disegno (%1):", "A unidade dos comprimentos do desenho (%1):"}},
    {ProgramTextId::CadUnitUnknown,
     {"\"%1\" is no unit of length the import knows; nothing was made.",
      "« %1 » n'est pas une unité de longueur connue de l'importation ; rien n'a été créé.",
      "„%1“ ist keine Längeneinheit, die der Import kennt; es wurde nichts erzeugt.",
      "«%1» no es una unidad de longitud que la importación conozca; no se ha creado nada.",
      "«%1» non è un'unità di lunghezza nota all'importazione; non è stato creato nulla.",
      "\"%1\" não é uma unidade de comprimento conhecida pela importação; nada foi criado."}},
    {ProgramTextId::CadObjectsMade,
     {"%1 objects were made from the drawing.", "%1 objets ont été créés à partir du dessin.",
      "%1 Objekte wurden aus der Zeichnung erzeugt.",
      "Se han creado %1 objetos a partir del dibujo.", "Sono stati creati %1 oggetti dal disegno.",
      "%1 objetos foram criados a partir do desenho."}},
    {ProgramTextId::CadLengthsTakenAs,
     {"Its lengths were taken as %1.", "Ses longueurs ont été prises en %1.",
      "Ihre Längen wurden in %1 genommen.", "Sus longitudes se tomaron en %1.",
      "Le sue lunghezze sono state prese in %1.", "Seus comprimentos foram tomados em %1."}},
    {ProgramTextId::CadOwnExport,
     {"The drawing is this program's own export: its objects stay where they were.",
      "Le dessin est une exportation de ce programme : ses objets restent où ils étaient.",
      "Die Zeichnung ist ein Export dieses Programms: Ihre Objekte bleiben, wo sie waren.",
      "El dibujo es una exportación de este programa: sus objetos quedan donde estaban.",
      "Il disegno è un'esportazione di questo programma: i suoi oggetti restano dove erano.",
      "O desenho é uma exportação deste programa: seus objetos ficam onde estavam."}},
    {ProgramTextId::CadObjectsRestored,
     {"%1 of them came back whole, as the export wrote them, with their clearance settings.",
      "%1 d'entre eux sont revenus entiers, tels que l'exportation les a écrits, avec leurs "
      "réglages de dégagement.",
      "%1 davon kamen vollständig zurück, wie der Export sie schrieb, mit ihren "
      "Abstandseinstellungen.",
      "%1 de ellos volvieron enteros, tal como los escribió la exportación, con sus ajustes de "
      "holgura.",
      "%1 di essi sono tornati interi, come li ha scritti l'esportazione, con le loro impostazioni "
      "di distanza di sicurezza.",
      "%1 deles voltaram inteiros, como a exportação os escreveu, com suas configurações de "
      "folga."}},
    {ProgramTextId::CadOnePassedOver,
     {"1 entity of the kind %2 was passed over.", "1 entité du type %2 a été ignorée.",
      "1 Element der Art %2 wurde übergangen.", "Se ha omitido 1 entidad del tipo %2.",
      "È stata tralasciata 1 entità del tipo %2.", "1 entidade do tipo %2 foi ignorada."}},
    {ProgramTextId::CadManyPassedOver,
     {"%1 entities of the kind %2 were passed over.", "%1 entités du type %2 ont été ignorées.",
      "%1 Elemente der Art %2 wurden übergangen.", "Se han omitido %1 entidades del tipo %2.",
      "Sono state tralasciate %1 entità del tipo %2.", "%1 entidades do tipo %2 foram ignoradas."}},
    {ProgramTextId::CadCraneEntitiesPassedOver,
     {"%1 crane entities were passed over.", "%1 entités de la grue ont été ignorées.",
      "%1 Kranelemente wurden übergangen.", "Se han omitido %1 entidades de la grúa.",
      "Sono state tralasciate %1 entità della gru.", "%1 entidades do guindaste foram ignoradas."}},
    {ProgramTextId::CadLimitReached,
     {"The conversion stopped at the limit of %1 objects on the site.",
      "La conversion s'est arrêtée à la limite de %1 objets sur le chantier.",
      "Die Umwandlung endete bei der Grenze von %1 Objekten auf der Baustelle.",
      "La conversión se detuvo en el límite de %1 objetos en la obra.",
      "La conversione si è fermata al limite di %1 oggetti nel cantiere.",
      "A conversão parou no limite de %1 objetos no canteiro."}},
    {ProgramTextId::CadNoLoadParts,
     {"The CAD drawing gave no parts for the load; the load is as it was.",
      "Le dessin CAO n'a donné aucune pièce pour la charge ; la charge reste telle qu'elle était.",
      "Die CAD-Zeichnung ergab keine Teile für die Last; die Last bleibt, wie sie war.",
      "El dibujo CAD no dio ninguna pieza para la carga; la carga queda como estaba.",
      "Il disegno CAD non ha dato alcuna parte per il carico; il carico resta com'era.",
      "O desenho CAD não deu nenhuma peça para a carga; a carga fica como estava."}},
    {ProgramTextId::CadUnitInches,
     {"inches", "pouces", "Zoll", "pulgadas", "pollici", "polegadas"}},
    {ProgramTextId::CadUnitFeet, {"feet", "pieds", "Fuß", "pies", "piedi", "pés"}},
    {ProgramTextId::CadUnitYards, {"yards", "verges", "Yard", "yardas", "iarde", "jardas"}},
    {ProgramTextId::CadUnitMillimetres,
     {"millimetres", "millimètres", "Millimeter", "milímetros", "millimetri", "milímetros"}},
    {ProgramTextId::CadUnitCentimetres,
     {"centimetres", "centimètres", "Zentimeter", "centímetros", "centimetri", "centímetros"}},
    {ProgramTextId::CadUnitDecimetres,
     {"decimetres", "décimètres", "Dezimeter", "decímetros", "decimetri", "decímetros"}},
    {ProgramTextId::CadUnitMetres, {"metres", "mètres", "Meter", "metros", "metri", "metros"}},
    {ProgramTextId::CadUnitUsSurveyFeet,
     {"US survey feet", "pieds d'arpentage US", "US-Survey-Fuß", "pies de agrimensura de EE. UU.",
      "piedi di rilevamento USA", "pés de levantamento dos EUA"}},
    {ProgramTextId::PrintNoPrintableArea,
     {"The printer reports no printable area.", "L'imprimante n'indique aucune zone imprimable.",
      "Der Drucker meldet keinen bedruckbaren Bereich.",
      "La impresora no indica ninguna zona imprimible.",
      "La stampante non indica alcuna area stampabile.",
      "A impressora não indica nenhuma área imprimível."}},
    {ProgramTextId::PrintPdfNotWritten,
     {"The PDF file \"%1\" could not be written. Choose another folder or name; nothing was "
      "printed.",
      "Le fichier PDF « %1 » n'a pas pu être écrit. Choisissez un autre dossier ou un autre nom ; "
      "rien n'a été imprimé.",
      "Die PDF-Datei „%1“ konnte nicht geschrieben werden. Wählen Sie einen anderen Ordner oder "
      "Namen; es wurde nichts gedruckt.",
      "No se pudo escribir el archivo PDF «%1». Elija otra carpeta u otro nombre; no se ha "
      "impreso nada.",
      "Non è stato possibile scrivere il file PDF «%1». Scegliere un'altra cartella o un altro "
      "nome; non è stato stampato nulla.",
      "Não foi possível gravar o arquivo PDF \"%1\". Escolha outra pasta ou outro nome; nada foi "
      "impresso."}},
    {ProgramTextId::PrintPageNotFinished,
     {"The page could not be finished on the printer; nothing was printed.",
      "La page n'a pas pu être achevée sur l'imprimante ; rien n'a été imprimé.",
      "Die Seite konnte auf dem Drucker nicht fertiggestellt werden; es wurde nichts gedruckt.",
      "No se pudo terminar la página en la impresora; no se ha impreso nada.",
      "Non è stato possibile completare la pagina sulla stampante; non è stato stampato nulla.",
      "Não foi possível concluir a página na impressora; nada foi impresso."}},
    {ProgramTextId::SearchChartsUnread,
     {"The search could not read every chart, so the list of cranes may be incomplete:",
      "La recherche n'a pas pu lire tous les abaques ; la liste des grues peut donc être "
      "incomplète :",
      "Die Suche konnte nicht alle Traglasttabellen lesen; die Liste der Krane kann daher "
      "unvollständig sein:",
      "La búsqueda no pudo leer todas las tablas de cargas; la lista de grúas puede estar "
      "incompleta:",
      "La ricerca non ha potuto leggere tutte le tabelle di carico; l'elenco delle gru può essere "
      "incompleto:",
      "A pesquisa não conseguiu ler todas as tabelas de carga; a lista de guindastes pode estar "
      "incompleta:"}},
    {ProgramTextId::SearchMoreUnread,
     {"... and %1 more.", "... et %1 de plus.", "... und %1 weitere.", "... y %1 más.",
      "... e altri %1.", "... e mais %1."}},
    {ProgramTextId::SearchOneBaseChartSkipped,
     {"%1 pedestal or tower chart was not searched: no base height was given.",
      "%1 abaque de socle ou de tour n'a pas été parcouru : aucune hauteur de base n'a été "
      "indiquée.",
      "%1 Sockel- oder Turmtabelle wurde nicht durchsucht: Es wurde keine Höhe des Unterbaus "
      "angegeben.",
      "%1 tabla de pedestal o de torre no se ha buscado: no se indicó la altura de la base.",
      "%1 tabella di piedistallo o di torre non è stata cercata: non è stata indicata l'altezza "
      "della base.",
      "%1 tabela de pedestal ou de torre não foi pesquisada: não foi informada a altura da "
      "base."}},
    {ProgramTextId::SearchBaseChartsSkipped,
     {"%1 pedestal or tower charts were not searched: no base height was given.",
      "%1 abaques de socle ou de tour n'ont pas été parcourus : aucune hauteur de base n'a été "
      "indiquée.",
      "%1 Sockel- oder Turmtabellen wurden nicht durchsucht: Es wurde keine Höhe des Unterbaus "
      "angegeben.",
      "%1 tablas de pedestal o de torre no se han buscado: no se indicó la altura de la base.",
      "%1 tabelle di piedistallo o di torre non sono state cercate: non è stata indicata "
      "l'altezza della base.",
      "%1 tabelas de pedestal ou de torre não foram pesquisadas: não foi informada a altura da "
      "base."}},
    {ProgramTextId::SearchNoDataFolder,
     {"The crane data folder is not set.", "Le dossier des données de grues n'est pas défini.",
      "Der Krandatenordner ist nicht festgelegt.", "La carpeta de datos de grúas no está definida.",
      "La cartella dei dati delle gru non è impostata.",
      "A pasta de dados dos guindastes não está definida."}},
    {ProgramTextId::SearchChartNotDataFile,
     {"The chart name is not a file of the crane data folder; it was not opened.",
      "Le nom de l'abaque n'est pas un fichier du dossier des données de grues ; il n'a pas été "
      "ouvert.",
      "Der Tabellenname ist keine Datei des Krandatenordners; sie wurde nicht geöffnet.",
      "El nombre de la tabla no es un archivo de la carpeta de datos de grúas; no se ha abierto.",
      "Il nome della tabella non è un file della cartella dei dati delle gru; non è stato "
      "aperto.",
      "O nome da tabela não é um arquivo da pasta de dados dos guindastes; não foi aberto."}},
    {ProgramTextId::ChartNotInDataFolder,
     {"The chart file is not in the crane data folder.",
      "Le fichier de l'abaque n'est pas dans le dossier des données de grues.",
      "Die Tabellendatei ist nicht im Krandatenordner.",
      "El archivo de la tabla no está en la carpeta de datos de grúas.",
      "Il file della tabella non è nella cartella dei dati delle gru.",
      "O arquivo da tabela não está na pasta de dados dos guindastes."}},
    {ProgramTextId::SearchConfigNotDataFile,
     {"The chart names the configuration file \"%1\", which is not a file of the crane data "
      "folder; it was not opened.",
      "L'abaque nomme le fichier de configuration « %1 », qui n'est pas un fichier du dossier des "
      "données de grues ; il n'a pas été ouvert.",
      "Die Tabelle nennt die Konfigurationsdatei „%1“, die keine Datei des Krandatenordners ist; "
      "sie wurde nicht geöffnet.",
      "La tabla nombra el archivo de configuración «%1», que no es un archivo de la carpeta de "
      "datos de grúas; no se ha abierto.",
      "La tabella indica il file di configurazione «%1», che non è un file della cartella dei dati "
      "delle gru; non è stato aperto.",
      "A tabela indica o arquivo de configuração \"%1\", que não é um arquivo da pasta de dados "
      "dos guindastes; não foi aberto."}},
    {ProgramTextId::SearchConfigMissing,
     {"The configuration file %1 named by the chart is not in the crane data folder.",
      "Le fichier de configuration %1 nommé par l'abaque n'est pas dans le dossier des données de "
      "grues.",
      "Die von der Tabelle genannte Konfigurationsdatei %1 ist nicht im Krandatenordner.",
      "El archivo de configuración %1 que nombra la tabla no está en la carpeta de datos de "
      "grúas.",
      "Il file di configurazione %1 indicato dalla tabella non è nella cartella dei dati delle "
      "gru.",
      "O arquivo de configuração %1 indicado pela tabela não está na pasta de dados dos "
      "guindastes."}},
    {ProgramTextId::SearchConfigUnknownType,
     {"The configuration file %1 has the unknown crane type %2.",
      "Le fichier de configuration %1 a le type de grue inconnu %2.",
      "Die Konfigurationsdatei %1 hat den unbekannten Krantyp %2.",
      "El archivo de configuración %1 tiene el tipo de grúa desconocido %2.",
      "Il file di configurazione %1 ha il tipo di gru sconosciuto %2.",
      "O arquivo de configuração %1 tem o tipo de guindaste desconhecido %2."}},
    {ProgramTextId::SearchIndexNotDataFile,
     {"The chart index names \"%1\", which is not a file of the crane data folder; it was not "
      "opened.",
      "L'index des abaques nomme « %1 », qui n'est pas un fichier du dossier des données de "
      "grues ; il n'a pas été ouvert.",
      "Das Tabellenverzeichnis nennt „%1“, das keine Datei des Krandatenordners ist; sie wurde "
      "nicht geöffnet.",
      "El índice de tablas nombra «%1», que no es un archivo de la carpeta de datos de grúas; no "
      "se ha abierto.",
      "L'indice delle tabelle indica «%1», che non è un file della cartella dei dati delle gru; "
      "non è stato aperto.",
      "O índice de tabelas indica \"%1\", que não é um arquivo da pasta de dados dos guindastes; "
      "não foi aberto."}},
    {ProgramTextId::SearchOneHiddenResult,
     {"The search found %1 crane configuration that can make the lift, but none has an excess "
      "capacity index from %2 to %3, so none is shown.\n\nWiden the range under %4.",
      "La recherche a trouvé %1 configuration de grue capable de faire le levage, mais aucune n'a "
      "un indice de capacité excédentaire de %2 à %3 ; aucune n'est donc affichée.\n\nÉlargissez "
      "la plage sous %4.",
      "Die Suche fand %1 Kranausführung, die den Hub ausführen kann, aber keine hat einen "
      "Index der Tragfähigkeitsreserve von %2 bis %3; darum wird keine angezeigt.\n\nErweitern Sie "
      "den "
      "Bereich unter %4.",
      "La búsqueda encontró %1 configuración de grúa que puede hacer el izado, pero ninguna tiene "
      "un índice de capacidad excedente de %2 a %3, por lo que no se muestra ninguna.\n\nAmplíe "
      "el intervalo en %4.",
      "La ricerca ha trovato %1 configurazione di gru che può eseguire il sollevamento, ma nessuna "
      "ha un indice di portata in eccesso da %2 a %3, quindi non ne viene mostrata "
      "nessuna.\n\nAllargare l'intervallo in %4.",
      "A pesquisa encontrou %1 configuração de guindaste que pode fazer o içamento, mas nenhuma "
      "tem um índice de capacidade excedente de %2 a %3, por isso nenhuma é mostrada.\n\nAmplie o "
      "intervalo em %4."}},
    {ProgramTextId::SearchHiddenResults,
     {"The search found %1 crane configurations that can make the lift, but none has an excess "
      "capacity index from %2 to %3, so none is shown.\n\nWiden the range under %4.",
      "La recherche a trouvé %1 configurations de grue capables de faire le levage, mais aucune "
      "n'a un indice de capacité excédentaire de %2 à %3 ; aucune n'est donc affichée.\n\n"
      "Élargissez la plage sous %4.",
      "Die Suche fand %1 Kranausführungen, die den Hub ausführen können, aber keine hat einen "
      "Index der Tragfähigkeitsreserve von %2 bis %3; darum wird keine angezeigt.\n\nErweitern Sie "
      "den "
      "Bereich unter %4.",
      "La búsqueda encontró %1 configuraciones de grúa que pueden hacer el izado, pero ninguna "
      "tiene un índice de capacidad excedente de %2 a %3, por lo que no se muestra ninguna.\n\n"
      "Amplíe el intervalo en %4.",
      "La ricerca ha trovato %1 configurazioni di gru che possono eseguire il sollevamento, ma "
      "nessuna ha un indice di portata in eccesso da %2 a %3, quindi non ne viene mostrata "
      "nessuna.\n\nAllargare l'intervallo in %4.",
      "A pesquisa encontrou %1 configurações de guindaste que podem fazer o içamento, mas nenhuma "
      "tem um índice de capacidade excedente de %2 a %3, por isso nenhuma é mostrada.\n\nAmplie o "
      "intervalo em %4."}},
    {ProgramTextId::CadReadingDrawing,
     {"Reading the CAD drawing ...", "Lecture du dessin CAO ...",
      "Die CAD-Zeichnung wird gelesen ...", "Leyendo el dibujo CAD ...",
      "Lettura del disegno CAD ...", "Lendo o desenho CAD ..."}},
    {ProgramTextId::SaveScreenPicture,
     {"Save Screen Picture", "Enregistrer l'image de l'écran", "Bildschirmbild speichern",
      "Guardar la imagen de la pantalla", "Salva l'immagine dello schermo",
      "Salvar a imagem da tela"}},
    {ProgramTextId::PrinterNotStarted,
     {"The printer could not be started.", "L'imprimante n'a pas pu être démarrée.",
      "Der Drucker konnte nicht gestartet werden.", "No se pudo iniciar la impresora.",
      "Non è stato possibile avviare la stampante.", "Não foi possível iniciar a impressora."}},
    {ProgramTextId::SidePicturesUnavailable,
     {"The side pictures are not available.", "Les images des faces ne sont pas disponibles.",
      "Die Seitenbilder sind nicht verfügbar.", "Las imágenes de los lados no están disponibles.",
      "Le immagini dei lati non sono disponibili.", "As imagens dos lados não estão disponíveis."}},
    {ProgramTextId::FinderConfigsMissing,
     {"These cranes were left out because their configuration file is missing from the crane "
      "data folder or cannot be read:",
      "Ces grues ont été écartées parce que leur fichier de configuration manque dans le dossier "
      "des données de grues ou ne peut pas être lu :",
      "Diese Krane wurden ausgelassen, weil ihre Konfigurationsdatei im Krandatenordner fehlt "
      "oder nicht gelesen werden kann:",
      "Estas grúas se han omitido porque su archivo de configuración falta en la carpeta de datos "
      "de grúas o no se puede leer:",
      "Queste gru sono state escluse perché il loro file di configurazione manca nella cartella "
      "dei dati delle gru o non può essere letto:",
      "Estes guindastes foram deixados de fora porque o arquivo de configuração falta na pasta de "
      "dados dos guindastes ou não pode ser lido:"}},
    {ProgramTextId::FinderDataUnused,
     {"Some crane data could not be used for the capacity summaries; the cranes concerned are "
      "judged without it:",
      "Certaines données de grues n'ont pas pu servir aux résumés de capacité ; les grues "
      "concernées sont jugées sans elles :",
      "Einige Krandaten konnten für die Tragfähigkeitsübersichten nicht verwendet werden; die "
      "betroffenen Krane werden ohne sie beurteilt:",
      "Algunos datos de grúas no se pudieron usar para los resúmenes de capacidad; las grúas "
      "afectadas se evalúan sin ellos:",
      "Alcuni dati delle gru non sono stati utilizzabili per i riepiloghi di portata; le gru "
      "interessate sono valutate senza di essi:",
      "Alguns dados de guindastes não puderam ser usados nos resumos de capacidade; os "
      "guindastes afetados são avaliados sem eles:"}},
    {ProgramTextId::FinderMoreLeftOff,
     {"and %1 more", "et %1 de plus", "und %1 weitere", "y %1 más", "e altri %1", "e mais %1"}},
    {ProgramTextId::ParamNotANumber,
     {"%1%2 is not a number; its value was not changed.",
      "%1%2 n'est pas un nombre ; sa valeur n'a pas été modifiée.",
      "%1%2 ist keine Zahl; der Wert wurde nicht geändert.",
      "%1%2 no es un número; su valor no se ha cambiado.",
      "%1%2 non è un numero; il suo valore non è stato modificato.",
      "%1%2 não é um número; o valor não foi alterado."}},
    {ProgramTextId::ParamTransitionTooLong,
     {"The transition distance cannot be longer than the fixed jib (%1); the stored transition "
      "distance was kept.",
      "La distance de transition ne peut pas dépasser la fléchette fixe (%1) ; la distance de "
      "transition enregistrée a été conservée.",
      "Der Übergangsabstand darf nicht länger als die feste Spitze sein (%1); der gespeicherte "
      "Übergangsabstand wurde beibehalten.",
      "La distancia de transición no puede ser mayor que el plumín fijo (%1); se ha conservado la "
      "distancia de transición guardada.",
      "La distanza di transizione non può superare il falcone fisso (%1); è stata mantenuta la "
      "distanza di transizione memorizzata.",
      "A distância de transição não pode ser maior que o jib fixo (%1); a distância de transição "
      "gravada foi mantida."}},
    {ProgramTextId::ParamOthersStored,
     {"The other values were stored.", "Les autres valeurs ont été enregistrées.",
      "Die anderen Werte wurden gespeichert.", "Los demás valores se han guardado.",
      "Gli altri valori sono stati memorizzati.", "Os demais valores foram gravados."}},
};

static_assert(std::size(kRows) == static_cast<std::size_t>(ProgramTextId::Count),
              "every program text has its row");

const std::vector<std::array<std::string, lang::Count>>& table() {
    static const auto rows = [] {
        std::vector<std::array<std::string, lang::Count>> t(std::size(kRows));
        for (const Row& r : kRows)
            for (int l = 0; l < lang::Count; ++l)
                t[static_cast<std::size_t>(r.id)][static_cast<std::size_t>(l)] =
                    std::string(r.text[static_cast<std::size_t>(l)]);
        return t;
    }();
    return rows;
}

} // namespace

const std::string& ProgramText(ProgramTextId id) {
    return ProgramText(id, texts().UILanguage);
}

const std::string& ProgramText(ProgramTextId id, std::int32_t language) {
    static const std::string empty;
    const auto n = static_cast<std::size_t>(id);
    if (n >= table().size()) return empty;
    if (language < 0 || language >= lang::Count) language = lang::English;
    return table()[n][static_cast<std::size_t>(language)];
}

std::string FileKindName(std::string_view english) {
    static constexpr ProgramTextId kKinds[] = {
        ProgramTextId::FilesJobSites, ProgramTextId::FilesProject,
        ProgramTextId::FilesJobSpecs, ProgramTextId::FilesPngPictures,
        ProgramTextId::FilesWav,      ProgramTextId::FilesCad,
        ProgramTextId::FilesAll,      ProgramTextId::FilesPictures,
        ProgramTextId::FilesPdf,      ProgramTextId::FilesRiggingExports,
        ProgramTextId::FilesText};
    for (ProgramTextId id : kKinds)
        if (EqualsNoCase(ProgramText(id, lang::English), english)) return ProgramText(id);
    return std::string(english);
}

std::string FillText(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < args.size()) {
                out += *(args.begin() + k);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace veltrano
