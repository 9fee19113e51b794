#include "text/program_texts.h"

#include "text/ui_text.h"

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
