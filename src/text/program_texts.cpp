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
